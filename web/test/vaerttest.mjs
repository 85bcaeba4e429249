// The game's host (web/spil/vaert.js) as another page uses it: a world given as files in memory is
// the world played, a faulty one is reported as the native game reports it, and names that would
// leave the world's folder are refused.
//
//   node web/test/vaerttest.mjs <page folder (build-web/side)>
//
// Run it from the folder that holds dat/. Needs /usr/bin/chromium (or $CHROMIUM).

import {copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {Proevebaenk} from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: vaerttest.mjs <sidemappe>');
  process.exit(2);
}
const WEB = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const VENT_MS = 15000;

const baenk = new Proevebaenk('vaert');
// The host and the game's module beside it, as a bundle and the game lie in a page's folder.
const mappe = path.join(baenk.midlertidig, 'side');

// The bundled world as files by name, Latin-1 text; `aendr` changes them as the case needs.
function verden(aendr = (filer) => filer) {
  const filer = {};
  for (const navn of readdirSync('dat')) filer[navn] = readFileSync(path.join('dat', navn), 'latin1');
  return aendr(filer);
}

// Plays `svar` through the host in a page and gives what the game wrote and how it ended.
function spil(side, filer, svar) {
  return side.evaluate(async (filer, svar) => {
    const {start} = await import('./vaert.js');
    const afkoder = new TextDecoder();
    let tekst = '';
    let spurgt = 0;
    try {
      const {done} = start({files: filer, saves: 'memory', seed: 7, io: {
        text: (bytes) => {
          tekst += afkoder.decode(bytes, {stream: true});
        },
        line: async () => svar[spurgt++] ?? null,
        key: async () => {},
        message: (besked) => {
          tekst += `[${besked}]`;
        },
      }});
      const status = await done;
      return {tekst, status, spurgt};
    } catch (fejl) {
      return {undtagelse: fejl.message};
    }
  }, filer, svar);
}

const TILFAELDE = [
  {
    hvad: 'a world given as files is the world played',
    filer: verden((f) => ({...f, 'verden.csv': f['verden.csv'].replace(
        ';Kammeret p\xe5 kroen Den', ';Kammeret i pr\xf8ven Den')})),
    svar: ['Test', 'se'],
    passer: ({tekst, status}) => status === 0 && tekst.includes('Rum: Kammeret i prøven'),
  },
  {
    hvad: 'a world without its world file is reported, and the game ends',
    filer: verden((f) => {
      const {'verden.csv': _, ...resten} = f;
      return resten;
    }),
    svar: [],
    passer: ({tekst, status}) => status !== 0 && status !== null && tekst.includes('verden.csv'),
  },
  {
    hvad: 'a name that leaves the world\'s folder is refused',
    filer: {'../verden.csv': 'x'},
    svar: [],
    passer: ({undtagelse}) => /no file name inside/u.test(undtagelse ?? ''),
  },
];

await baenk.koer(async () => {
  mkdirSync(mappe);
  copyFileSync(path.join(WEB, 'spil/vaert.js'), path.join(mappe, 'vaert.js'));
  for (const fil of ['ruvovud.js', 'ruvovud.wasm', 'ruvovud.data']) {
    copyFileSync(path.join(sideMappe, fil), path.join(mappe, fil));
  }
  writeFileSync(path.join(mappe, 'index.html'), '<!DOCTYPE html><title>vaert</title>');
  const {adresse} = await baenk.startServer(mappe);
  const browser = await baenk.startBrowser();
  for (const {hvad, filer, svar, passer} of TILFAELDE) {
    const side = await browser.newPage();
    side.setDefaultTimeout(VENT_MS);
    await side.goto(adresse);
    const udfald = await spil(side, filer, svar);
    if (!passer(udfald)) {
      throw new Error(`${hvad}: ${JSON.stringify(udfald).slice(-1500)}`);
    }
    console.log(`vaert test: ${hvad}`);
    await side.close();
  }
});
