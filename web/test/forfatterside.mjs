// What the authors' page tests do as an author does: read the page's state, type in a file,
// press keys together, wait for the check that follows an edit, and ask axe-core about the page.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

import { iagttagetFane } from './proevebaenk.mjs';

const VENT_MS = 20000;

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
  const side = await iagttagetFane(browser);
  await side.setViewport({ width: 1200, height: 900 });
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  return side;
}

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
// Every rule of WCAG 2.2 up to AAA, and axe's own good practice.
const AXE_REGLER = [
  'wcag2a',
  'wcag2aa',
  'wcag2aaa',
  'wcag21a',
  'wcag21aa',
  'wcag22aa',
  'best-practice',
];

// What axe-core finds against those rules on the page as it stands, each as its rule and the
// elements it found; none on a page that passes.
export async function axeOvertraedelser(side) {
  await side.addScriptTag({ content: AXE });
  const { violations } = await side.evaluate(
    (tags) =>
      window.axe.run(document, {
        runOnly: { type: 'tag', values: tags },
        resultTypes: ['violations'],
      }),
    AXE_REGLER,
  );
  return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
}
