// Ties the game's module to its host (vaert.js), which hands it its settings as `Module.vaert`:
// what the game tells goes to the host in one go each time it waits, the world's files and the
// seed are in place before main runs, and the save folder lives in the browser's IndexedDB, so that saves survive a
// reload, or in memory only, as the host asks: empty, or ('laes') as the browser holds them.

Module.stdin = () => null;

// The game's Latin-1 text of `laengde` bytes at `adresse`, a piece at a time, as a spread of a
// long text would overflow the stack.
function latin1(adresse, laengde) {
  let tekst = '';
  for (let fra = adresse; fra < adresse + laengde; fra += 8192) {
    tekst += String.fromCharCode(...HEAPU8.subarray(fra, Math.min(fra + 8192, adresse + laengde)));
  }
  return tekst;
}

// All the game told since it last waited, and what it waits for: a JSON array in Latin-1 of
// `laengde` bytes at `adresse` (src/konsol/Udbakke.h).
Module.vaert.udgaveInd = (adresse, laengde) =>
  Module.vaert.udgave(JSON.parse(latin1(adresse, laengde)));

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
  const filer = FS.readdir(mappe)
    .map((navn) => `${mappe}/${navn}`)
    .filter((sti) => FS.isFile(FS.stat(sti).mode))
    .map((sti) => [sti, FS.readFile(sti)]);
  FS.unmount(mappe);
  skrivFiler(filer);
}

// The bundled world's loader has a preRun step of its own, so this one is added beside it.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const { froe, filer, gemmer, gemmemappe: mappe } = Module.vaert;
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
    else gemtIBrowseren = gemmemappen();
    removeRunDependency('gemmer');
  });
});

// Gives the game the player's line (null: the input has ended), as Latin-1, with the window's
// size, and runs it until it waits again or is over. Its end comes out of it as Emscripten's
// ExitStatus, once `onExit` has told the host.
Module.vaert.giv = (linje) => {
  const { kolonner, raekker } = Module.vaert;
  try {
    if (linje === null) {
      _ruvovud_giv(false, kolonner(), raekker());
      return;
    }
    const tegn = [...linje];
    const plads = _ruvovud_linjeplads(tegn.length);
    tegn.forEach((t, i) => {
      const kode = t.codePointAt(0);
      HEAPU8[plads + i] = kode <= 0xff ? kode : 0x3f;
    });
    _ruvovud_giv(true, kolonner(), raekker());
  } catch (udgang) {
    if (!(udgang instanceof ExitStatus)) throw udgang;
  }
};

// The save folder's files as they stand: each a new node (a new inode) when the game writes it
// anew and renames it into place, a new time and size when written where it lies.
function gemmemappen() {
  const mappe = Module.vaert.gemmemappe;
  return FS.readdir(mappe)
    .map((navn) => {
      const { ino, mtime, size } = FS.stat(`${mappe}/${navn}`);
      return `${navn}:${ino}:${mtime.getTime()}:${size}`;
    })
    .join('/');
}
let gemtIBrowseren = null;

// Writes what the game has saved since the last call through to IndexedDB, and nothing when it
// has saved nothing: the host calls it whenever the game waits for the player.
Module.vaert.gemIBrowseren = () =>
  new Promise((faerdig) => {
    // Only a game that keeps its saves in the browser writes there; a folder emptied is a change.
    const nu = Module.vaert.gemmer === 'browser' ? gemmemappen() : null;
    if (nu === null || nu === gemtIBrowseren) {
      faerdig();
      return;
    }
    FS.syncfs(false, (fejl) => {
      if (fejl) Module.vaert.meddel(`Spillet kunne ikke gemmes i browseren: ${fejl}`);
      else gemtIBrowseren = nu;
      faerdig();
    });
  });

Module.onExit = (status) => Module.vaert.slut(status);
Module.onAbort = (hvad) =>
  Module.vaert.fejl(`Spillet stoppede med en fejl${hvad ? `: ${hvad}` : '.'}`);
