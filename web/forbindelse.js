// Ties the game's module to the page (side.js): standard output and errors go to the terminal,
// a seed in the address seeds the game, and the save folder lives in the browser's IndexedDB so
// that saves survive a reload.
'use strict';

const GEMMER = '/gemmer';

Module.side = globalThis.ruvovudSide;
Module.stdin = () => null;
Module.stdout = (byte) => Module.side.skriv(byte & 0xff);
Module.stderr = Module.stdout;

// The bundled world's loader has a preRun step of its own, so this one is added beside it.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const froe = new URLSearchParams(location.search).get('seed');
  if (froe !== null) ENV.RUVOVUD_SEED = froe;
  FS.mkdir(GEMMER);
  FS.mount(IDBFS, {}, GEMMER);
  ENV.RUVOVUD_GEMMER = GEMMER;
  addRunDependency('gemmer');
  FS.syncfs(true, (fejl) => {
    if (fejl) Module.side.meddel(`Gemte spil kunne ikke hentes fra browseren: ${fejl}`);
    removeRunDependency('gemmer');
  });
});

// Waits for the player's next line and writes it as Latin-1 into the game's buffer `buf` of `max`
// bytes; the length, or -1 at the end of input. `art` is the kind of line the game asks for, as
// the numbers of `konsol::Linjeart` (LINJEART below); a command goes into the history. The prompt
// is the Latin-1 text before the cursor, at `prompt`.
const LINJEART = ['svar', 'kommando', 'navn', 'jaNej'];
Module.side.laesLinjeInd = async (prompt, promptLaengde, art, buf, max) => {
  const foran = String.fromCharCode(...HEAPU8.subarray(prompt, prompt + promptLaengde));
  const linje = await Module.side.laesLinje(foran, LINJEART[art]);
  if (linje === null) return -1;
  const tegn = [...linje].slice(0, max);
  tegn.forEach((t, i) => {
    const kode = t.codePointAt(0);
    HEAPU8[buf + i] = kode <= 0xff ? kode : 0x3f;
  });
  return tegn.length;
};

// Writes whatever the game has saved since the last call through to IndexedDB.
Module.side.gemIBrowseren = () =>
  new Promise((faerdig) =>
    FS.syncfs(false, (fejl) => {
      if (fejl) Module.side.meddel(`Spillet kunne ikke gemmes i browseren: ${fejl}`);
      faerdig();
    }));

// Once main has waited for the player it returns through Asyncify, where Emscripten no longer
// ends the program for it; this ends it as a return from main would have.
Module.postRun = Module.postRun || [];
Module.postRun.push(() => {
  if (!Asyncify.currData) return;
  Asyncify.whenDone().then((status) => {
    try {
      exit(status);
    } catch (udgang) {
      if (!(udgang instanceof ExitStatus)) throw udgang;
    }
  }, (udgang) => {
    if (!(udgang instanceof ExitStatus)) throw udgang;
  });
});

Module.onExit = (status) => Module.side.spilSlut(status);
Module.onAbort = (hvad) => Module.side.meddel(`Spillet stoppede med en fejl: ${hvad}`);
