// The game's host: starts the game compiled to WebAssembly (ruvovud.js, built by Emscripten as an
// ES module) on a world, and hands its output (as a terminal's text, and as pieces of text with
// their kinds), its questions, its pauses and its end to whoever shows it, through `io`. It knows
// nothing of pages, so the player's page (../side/) and the world authors' page both play through
// it. Its calls are described in web/README-modules.md.

// Beside the bundle that holds this module, as the build lays the page out.
const SPILLETS_MODUL = new URL('./ruvovud.js', import.meta.url);
// Where a world given as files is put; the game finds its dat/ folder there.
const VERDEN = '/verden';
// The bundled world's saves; a world given a key of its own keeps its saves in a folder beside it,
// which IDBFS keeps in an IndexedDB database of its own (named by the folder).
const GEMMER = '/gemmer';

// The game reads its world as Latin-1 bytes: a text gives one byte a character, and a character
// beyond Latin-1, which no world file can hold, becomes '?', as the game's own input does.
function somBytes(indhold) {
  if (indhold instanceof Uint8Array) return indhold;
  if (indhold instanceof ArrayBuffer) return new Uint8Array(indhold);
  if (typeof indhold !== 'string') throw new TypeError('a world file is a string or bytes');
  return Uint8Array.from(indhold, (t) => (t.charCodeAt(0) <= 0xff ? t.charCodeAt(0) : 0x3f));
}

// `files` as [path in the game's file system, bytes]: each name is a file of the world's dat/
// folder, such as "verden.csv", and stays inside it.
function verdensfiler(files) {
  if (!files) return [];
  const par = files instanceof Map ? [...files] : Object.entries(files);
  return par.map(([navn, indhold]) => {
    const dele = navn.split('/');
    if (navn === '' || dele.some((del) => del === '' || del === '.' || del === '..')) {
      throw new Error(`"${navn}" is no file name inside the world's dat/ folder`);
    }
    return [`${VERDEN}/dat/${navn}`, somBytes(indhold)];
  });
}

// The browser's save folder is one tab's at a time (a Web Lock named by the folder, held while the
// game lasts and let go with the tab): two games on one folder each overwrite the other's saves.
// Resolves with how this game keeps its saves: 'browser', or 'laes' (read from the browser and
// never written back) when the player would rather not wait for the tab that holds the folder.
async function gemmestedFor(saves, mappe, io, done) {
  const laase = globalThis.navigator?.locks;
  if (saves !== 'browser' || !laase) return saves;
  const hold = (valg) =>
    new Promise((faaet) => {
      laase
        .request(`ruvovud${mappe}`, valg, (laas) => {
          faaet(laas !== null);
          return laas && done;
        })
        .catch(() => faaet(false));
    });
  if (await hold({ ifAvailable: true })) return 'browser';
  const opgiv = new AbortController();
  const fri = hold({ signal: opgiv.signal });
  const udenGemning = io.savesHeld?.(fri) ?? new Promise(() => {});
  const valgt = await Promise.race([fri.then(() => 'browser'), udenGemning.then(() => 'laes')]);
  if (valgt === 'laes') opgiv.abort();
  return valgt;
}

// A box's row put together again from its parts, as the terminal shows it.
const boksraekke = ({ ramme, venstre = '', titel, indhold = '', hoejre = '' }) =>
  ramme ?? `${venstre}${titel ?? indhold}${hoejre}`;

// A record's text: a piece's as it is, a box's rows put together.
function tekstAf({ tekst = '', raekker }) {
  return raekker ? raekker.map((r) => `${boksraekke(r)}\n`).join('') : tekst;
}

// A record of a piece as the page hears it: its kind, its text, and a box's rows in their parts.
function somStykke(post) {
  const stykke = { kind: post.art, text: tekstAf(post) };
  return post.raekker ? { ...stykke, rows: post.raekker } : stykke;
}

// Starts one game and returns {done}, a promise of its exit status (null when it stopped with an
// error, which `io.message` has told). See web/README-modules.md for `files`, `saves`, `savesKey`, `seed`,
// `module` and the calls `io` answers.
export function start({
  files = null,
  saves = 'browser',
  savesKey = null,
  seed = null,
  io,
  module = SPILLETS_MODUL,
}) {
  if (!['browser', 'memory'].includes(saves)) throw new Error(`saves: "${saves}"`);
  if (savesKey !== null && !/^[a-z0-9]{1,64}$/.test(savesKey))
    throw new Error(`savesKey: "${savesKey}"`);
  const filer = verdensfiler(files);
  let faerdig;
  const done = new Promise((saadan) => {
    faerdig = saadan;
  });

  // The game runs in steps and never waits: each step tells at once all it has to tell up to the
  // line it waits for next, with the pauses for a key on the way. What it tells is handed on in
  // order, in `raekkefoelge`: each pause, and the line, first when what came before it has been
  // read, and the saves are written through to the browser before each.
  const raekkefoelge = [];
  let afvikler = false;
  async function afvikl() {
    if (afvikler) return;
    afvikler = true;
    while (raekkefoelge.length > 0) {
      try {
        await raekkefoelge.shift()();
      } catch (grund) {
        // An abort has told its own words already; anything else is said here.
        stop(`Spillet stoppede med en fejl: ${grund?.message ?? grund}`);
      }
    }
    afvikler = false;
  }
  function saaHer(skridt) {
    toemUd();
    raekkefoelge.push(skridt);
    afvikl();
  }
  // A step where the player may close the tab (a wait, the end) comes after the game's saves are
  // in the browser.
  const gemtOgSaa = (skridt) =>
    saaHer(async () => {
      await vaert.gemIBrowseren();
      await skridt();
    });

  // What the terminal shows goes on together whenever a piece, a wait or the end follows it.
  let ud = '';
  function toemUd() {
    if (ud !== '') {
      const tekst = ud;
      raekkefoelge.push(() => io.text(tekst));
    }
    ud = '';
  }
  let stoppet = false;
  function stop(besked) {
    if (stoppet) return;
    stoppet = true;
    saaHer(() => {
      io.message?.(besked);
      faerdig(null);
    });
  }

  // What the game's module (forbindelse.js and the console's calls) asks of its host.
  const vaert = {
    froe: seed === null ? null : String(seed),
    filer,
    gemmer: saves,
    gemmemappe: savesKey === null ? GEMMER : `${GEMMER}-${savesKey}`,
    udgave: (poster) => poster.forEach(tagImod),
    // A word from the host about the browser, said when it happens.
    meddel: (tekst) => io.message?.(tekst),
    fejl: stop,
    kolonner: () => io.columns?.() ?? 80,
    raekker: () => io.rows?.() ?? 0,
    slut: (status) =>
      gemtOgSaa(() => {
        io.end?.(status);
        faerdig(status);
      }),
  };
  // One record of what the game told (src/konsol/Udbakke.h): the terminal's text, then the
  // piece, or the wait, it is.
  function tagImod(post) {
    // The terminal shows a piece's text, unless the console laid it out otherwise.
    ud += post.skaerm ?? tekstAf(post);
    if (post.vent === 'tast') {
      gemtOgSaa(() => io.key());
    } else if (post.vent === 'linje') {
      const { prompt, art: kind } = post;
      gemtOgSaa(async () => vaert.giv(await io.line({ prompt, kind })));
    } else if (post.art) {
      const stykke = somStykke(post);
      saaHer(() => io.piece?.(stykke));
    }
  }
  gemmestedFor(saves, vaert.gemmemappe, io, done)
    .then((gemmer) => {
      vaert.gemmer = gemmer;
      return import(/* the game's own module, beside the page's */ String(module));
    })
    .then(({ default: lavSpil }) =>
      lavSpil({ vaert, arguments: filer.length > 0 ? ['--verden', VERDEN] : [] }),
    )
    .catch((fejl) => stop(`Spillet kunne ikke startes: ${fejl?.message ?? fejl}`));
  return { done };
}
