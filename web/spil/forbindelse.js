// Ties the game's module to its host (vaert.js), which hands it its settings as `Module.vaert`:
// standard output and errors go to the host, the world's files and the seed are in place before
// main runs, and the save folder lives in the browser's IndexedDB, so that saves survive a
// reload, or in memory only, as the host asks: empty, or ('laes') as the browser holds them.

Module.stdin = () => null;
Module.stdout = (byte) => Module.vaert.skriv(byte & 0xff);
Module.stderr = (byte) => Module.vaert.skrivFejl(byte & 0xff);

// The game's Latin-1 text of `laengde` bytes at `adresse`, a piece at a time, as a spread of a
// long text would overflow the stack.
function latin1(adresse, laengde) {
  let tekst = '';
  for (let fra = adresse; fra < adresse + laengde; fra += 8192) {
    tekst += String.fromCharCode(...HEAPU8.subarray(fra, Math.min(fra + 8192, adresse + laengde)));
  }
  return tekst;
}

// A piece of the game's text and its kind's name (src/fortaeller/Side.cpp).
Module.vaert.stykkeInd = (art, artLaengde, tekst, laengde) =>
  Module.vaert.fortael(latin1(art, artLaengde), latin1(tekst, laengde));

// Each file is [path, bytes]. (Emscripten's minifier here takes no destructuring in a loop.)
function skrivFiler(filer) {
  for (const fil of filer) {
    FS.mkdirTree(fil[0].slice(0, fil[0].lastIndexOf('/')));
    FS.writeFile(fil[0], fil[1]);
  }
}

// What the browser holds of the save folder, kept as files in memory, never written back: IDBFS
// keeps its database by the folder's name, so it is read there and then let go.
function beholdILageret(mappe) {
  const filer = FS.readdir(mappe).map((navn) => `${mappe}/${navn}`)
      .filter((sti) => FS.isFile(FS.stat(sti).mode)).map((sti) => [sti, FS.readFile(sti)]);
  FS.unmount(mappe);
  skrivFiler(filer);
}

// The bundled world's loader has a preRun step of its own, so this one is added beside it.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const {froe, filer, gemmer, gemmemappe: mappe} = Module.vaert;
  if (froe !== null) ENV.RUVOVUD_SEED = froe;
  skrivFiler(filer);
  FS.mkdir(mappe);
  ENV.RUVOVUD_GEMMER = mappe;
  if (gemmer === 'memory') return;
  FS.mount(IDBFS, {}, mappe);
  addRunDependency('gemmer');
  FS.syncfs(true, (fejl) => {
    if (fejl) Module.vaert.meddel(`Gemte spil kunne ikke hentes fra browseren: ${fejl}`);
    if (gemmer === 'laes') beholdILageret(mappe);
    removeRunDependency('gemmer');
  });
});

// Waits for the player's next line and writes it as Latin-1 into the game's buffer `buf` of `max`
// bytes; the length, or -1 at the end of input. `art` is the kind of line the game asks for, as
// the numbers of `konsol::Linjeart` (LINJEART below). The prompt is the Latin-1 text before the
// cursor, at `prompt`.
const LINJEART = ['svar', 'kommando', 'navn', 'jaNej'];
Module.vaert.laesLinjeInd = async (prompt, promptLaengde, art, buf, max) => {
  const foran = latin1(prompt, promptLaengde);
  const linje = await Module.vaert.laesLinje(foran, LINJEART[art]);
  if (linje === null) return -1;
  const tegn = [...linje].slice(0, max);
  tegn.forEach((t, i) => {
    const kode = t.codePointAt(0);
    HEAPU8[buf + i] = kode <= 0xff ? kode : 0x3f;
  });
  return tegn.length;
};

// Writes whatever the game has saved since the last call through to IndexedDB.
Module.vaert.gemIBrowseren = () =>
  new Promise((faerdig) => {
    if (Module.vaert.gemmer !== 'browser') {
      faerdig();
      return;
    }
    FS.syncfs(false, (fejl) => {
      if (fejl) Module.vaert.meddel(`Spillet kunne ikke gemmes i browseren: ${fejl}`);
      faerdig();
    });
  });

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

Module.onExit = (status) => Module.vaert.slut(status);
Module.onAbort = (hvad) => Module.vaert.fejl(`Spillet stoppede med en fejl: ${hvad}`);
