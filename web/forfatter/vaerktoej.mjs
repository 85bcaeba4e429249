// The checker and the map of ruvovud-tjek and ruvovud-kort, compiled to WebAssembly, over a world
// held as files in memory. No DOM: the Worker, the build and the tests use it alike.

const MAPPE = '/verden';
const DAT = `${MAPPE}/dat`;

// A world's files by name ("verden.csv", "indledning.txt", ...), each a Uint8Array of its bytes.
// The module's folder then holds exactly these, so a file left out is missing to the checker too.
function skrivVerden(modul, filer) {
  const fs = modul.FS;
  if (!fs.analyzePath(DAT).exists) {
    fs.mkdirTree(DAT);
  }
  for (const navn of fs.readdir(DAT)) {
    if (navn !== '.' && navn !== '..') fs.unlink(`${DAT}/${navn}`);
  }
  for (const [navn, bytes] of Object.entries(filer)) {
    if (!/^[A-Za-z0-9._-]+$/.test(navn)) throw new Error(`ugyldigt filnavn "${navn}"`);
    fs.writeFile(`${DAT}/${navn}`, bytes);
  }
}

function kald(modul, navn, ...argumenter) {
  const typer = argumenter.map((a) => (typeof a === 'number' ? 'number' : 'string'));
  return modul.UTF8ToString(modul.ccall(navn, 'number', typer, argumenter));
}

// The world's readers may give up on a hostile world; that comes back as an answer, not a throw
// out of the module.
function somSvar(tekst) {
  if (tekst.startsWith('{"undtagelse"')) {
    throw new Error(`vaerktoejet gav op: ${JSON.parse(tekst).undtagelse}`);
  }
  return tekst;
}

// `lavModul` is the compiled module's default export; `valg` may hold its `wasmBinary`, where
// there is no page to fetch it from.
export async function aabnVaerktoej(lavModul, valg = {}) {
  const modul = await lavModul({ print: () => {}, printErr: () => {}, ...valg });
  return {
    // The checker's findings: {laeselig, fejl, advarsler, optaelling, udgangsstatus, fund: [{fil,
    // linje, alvor, tekst, somLinje, foelgeLinjer}], oversigt: [...]}, with somLinje and the
    // follow-ons' lines as ruvovud-tjek prints them without --alle.
    tjek(filer) {
      skrivVerden(modul, filer);
      return JSON.parse(somSvar(kald(modul, 'ruvovud_tjek', MAPPE)));
    },
    // The map as ruvovud-kort writes it, in DOT.
    kort(filer, { ting = false } = {}) {
      skrivVerden(modul, filer);
      return somSvar(kald(modul, 'ruvovud_kort', DAT, ting ? 1 : 0));
    },
    filformater() {
      return JSON.parse(somSvar(kald(modul, 'ruvovud_filformater')));
    },
  };
}
