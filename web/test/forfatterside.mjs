// What the authors' page tests do as an author does: read the page's state, type in a file,
// press keys together, and wait for the check that follows an edit.

const VENT_MS = 20000;

// Watches the authors' page in every document `side` opens from now on: the state the page hands
// to a listener as it starts is kept as window.ruvovudForfatter, which the tests read. Before the
// first visit.
export function seForfatter(side) {
  return side.evaluateOnNewDocument(() => {
    document.addEventListener('ruvovud-forfatter', (haendelse) => {
      window.ruvovudForfatter = haendelse.detail;
    });
  });
}

// The page's state for its tests, with the editor's texts by file.
export const forfatter = (side) =>
  side.evaluate(() => ({
    ...window.ruvovudForfatter,
    tekster: window.ruvovudForfatter.tekster?.(),
  }));

// Waits for the check that follows what `handling` changes.
export async function efterTjek(side, handling) {
  const foer = (await forfatter(side)).tjekket;
  await handling();
  await side.waitForFunction(
    (n) => {
      const t = window.ruvovudForfatter;
      return t.tjekket > n && t.tjekketEfter === t.sidsteAendring;
    },
    { timeout: VENT_MS },
    foer,
  );
  return forfatter(side);
}

// Presses the keys together, as Ctrl+Shift+M: held in order, let go in the opposite order.
export async function tast(side, ...taster) {
  for (const t of taster) await side.keyboard.down(t);
  for (const t of [...taster].reverse()) await side.keyboard.up(t);
}

// Opens the file in the editor with the cursor at its end.
export async function tilFilensEnde(side, navn) {
  await side.select('#fil', navn);
  await side.click('#editor .cm-content');
  await tast(side, 'Control', 'End');
}

// A page in a desktop's window, its scripts' errors told on the test's own output.
export async function nySkrivebordsside(browser) {
  const side = await browser.newPage();
  await seForfatter(side);
  await side.setViewport({ width: 1200, height: 900 });
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  return side;
}
