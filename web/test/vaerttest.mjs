// The game's host (web/spil/vaert.js) as another page uses it: a world given as files in memory is
// the world played, a faulty one is reported as the native game reports it, and names that would
// leave the world's folder are refused. Beside the terminal's bytes, the game's text comes as
// pieces with their kinds, whole, saying the same. The player's lines reach the game as Latin-1,
// a game that stops is told once, and nothing is told after the end.
//
//   node web/test/vaerttest.mjs <page folder (build-web/side)>
//
// Run it from the folder that holds dat/. Needs /usr/bin/chromium (or $CHROMIUM).

import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { VENT_MS, Proevebaenk } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: vaerttest.mjs <sidemappe>');
  process.exit(2);
}
const WEB = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');

const baenk = new Proevebaenk('vaert');
// The host and the game's module beside it, as a bundle and the game lie in a page's folder.
const mappe = path.join(baenk.midlertidig, 'side');

// The bundled world as files by name, Latin-1 text; `aendr` changes them as the case needs.
function verden(aendr = (filer) => filer) {
  const filer = {};
  for (const navn of readdirSync('dat'))
    filer[navn] = readFileSync(path.join('dat', navn), 'latin1');
  return aendr(filer);
}

// Plays `svar` through the host in a page, in a window of `raekker` rows (0: one that never
// pages), and gives what the game wrote, the pieces it told ([kind, text]), how it ended, and the
// order of it all (`forloeb`: 'tekst', 'stykke', 'linje', 'besked', and 'tast' … 'tast givet'
// around each key, given a moment after it was asked for, as a player gives it; 'slut' when
// `done` resolved, and whatever the host did a moment after). An answer `{kast: besked}` is the
// page failing to answer. `modul` is the game's module, if not the game itself.
function spil(side, { filer, svar, raekker = 0, modul }) {
  return side.evaluate(
    async (filer, svar, raekker, modul) => {
      const { start } = await import('./vaert.js');
      let tekst = '';
      const stykker = [];
      const forloeb = [];
      let spurgt = 0;
      try {
        const { done } = start({
          files: filer,
          saves: 'memory',
          seed: 7,
          module: modul && new URL(modul, location.href),
          io: {
            text: (vist) => {
              forloeb.push('tekst');
              tekst += vist;
            },
            piece: ({ kind, text }) => {
              forloeb.push('stykke');
              stykker.push([kind, text]);
            },
            line: async () => {
              forloeb.push('linje');
              const linje = svar[spurgt++] ?? null;
              if (linje?.kast) throw new Error(linje.kast);
              return linje;
            },
            key: async () => {
              forloeb.push('tast');
              await new Promise((givet) => setTimeout(givet, 5));
              forloeb.push('tast givet');
            },
            rows: () => raekker,
            message: (besked) => {
              forloeb.push('besked');
              tekst += `[${besked}]`;
            },
          },
        });
        const status = await done;
        forloeb.push('slut');
        await new Promise((efter) => setTimeout(efter, 100));
        return { tekst, stykker, status, spurgt, forloeb };
      } catch (fejl) {
        return { undtagelse: fejl.message };
      }
    },
    filer,
    svar,
    raekker,
    modul,
  );
}

// A stand-in for the game's module that aborts on the first line it is given, as Emscripten's
// abort does: its `onAbort` tells the host, then the abort's error fails the step.
const AFBRYDES = `export default async ({vaert}) => {
  vaert.gemIBrowseren = async () => {};
  vaert.giv = () => {
    vaert.fejl('Spillet stoppede med en fejl: Aborted(x)');
    throw new Error('Aborted(x)');
  };
  vaert.udgave([{skaerm: '>'}, {vent: 'linje', art: 'kommando', prompt: '>'}]);
};
`;

// The pieces tell what the terminal's bytes show, nothing left out or told twice: the same words
// in the same order, whatever the layout, the escapes and the blanks.
const somOrd = (tekst) => tekst.replace(/\x1b\[[0-9;?]*[@-~]/gu, '').replace(/\s+/gu, '');
const sammeOrd = ({ tekst, stykker }) =>
  somOrd(tekst) === somOrd(stykker.map(([, t]) => t).join(''));
// The piece of `kind` that holds `tekst`, whole.
const fortalt = ({ stykker }, kind, tekst) =>
  stykker.some(([k, t]) => k === kind && t.includes(tekst));

// A world whose first room's description is longer than any screen.
const LANG_BESKRIVELSE = verden((f) => ({
  ...f,
  'verden.csv': f['verden.csv'].replace(
    ';Kammeret p\xe5 kroen Den',
    `;Kammeret ${'l\xe6ngere '.repeat(2000)}Den`,
  ),
}));

const TILFAELDE = [
  {
    hvad: 'a world given as files is the world played',
    filer: verden((f) => ({
      ...f,
      'verden.csv': f['verden.csv'].replace(
        ';Kammeret p\xe5 kroen Den',
        ';Kammeret i pr\xf8ven Den',
      ),
    })),
    svar: ['Test', 'se'],
    passer: (udfald) =>
      udfald.status === 0 &&
      udfald.tekst.includes('Rum: Kammeret i prøven') &&
      sammeOrd(udfald) &&
      fortalt(
        udfald,
        'rumbeskrivelse',
        'Rum: Kammeret i prøven Den ' +
          'Gyldne Gås. Du ligger i en smal seng under et skråt loft, og dit hoved dunker.',
      ) &&
      fortalt(udfald, 'udgange', 'Udgange  : | ned') &&
      fortalt(udfald, 'prompt', '\n10/10>') &&
      fortalt(udfald, 'pause', 'Tryk på en vilkårlig tast'),
  },
  {
    hvad: 'a line reaches the game as Latin-1, each character beyond it as one ?',
    filer: verden(),
    svar: ['\xc5se \xd8deg\xe5rd \u20ac\u{1f600}\xff'],
    passer: ({ status, tekst }) =>
      status === 0 && tekst.includes('Velkomme Åse Ødegård ??ÿ vi haaber'),
  },
  {
    hvad: 'a page that fails to answer stops the game, told once, after what the game wrote',
    filer: verden(),
    svar: ['Test', { kast: 'ingen forbindelse' }],
    passer: ({ status, tekst, forloeb }) =>
      status === null &&
      tekst.endsWith('10/10>[Spillet stoppede med en fejl: ingen forbindelse]') &&
      forloeb.filter((h) => h === 'besked').length === 1,
  },
  {
    hvad: "a game that aborts is stopped with the abort's own words, told once",
    filer: null,
    svar: ['se'],
    modul: './afbrydes.js',
    passer: ({ status, tekst }) =>
      status === null && tekst === '>[Spillet stoppede med en fejl: Aborted(x)]',
  },
  {
    hvad: 'a description longer than any screen is one piece, whole, on a cleared screen',
    filer: LANG_BESKRIVELSE,
    svar: ['Test'],
    passer: (udfald) =>
      sammeOrd(udfald) &&
      udfald.stykker.some(
        ([kind], i) =>
          kind === 'ryd' &&
          udfald.stykker[i + 1]?.[0] === 'rumbeskrivelse' &&
          udfald.stykker[i + 1][1].startsWith(`\nRum: Kammeret ${'længere '.repeat(2000)}Den`),
      ),
  },
  {
    hvad: 'in a short window the game waits at each page: nothing comes between a key asked for and given',
    filer: LANG_BESKRIVELSE,
    svar: ['Test', 'se'],
    raekker: 10,
    passer: ({ forloeb, status, tekst }) =>
      status === 0 &&
      tekst.includes('-- mere') &&
      forloeb.filter((h) => h === 'tast').length > 20 &&
      forloeb.every((h, i) => h !== 'tast' || forloeb[i + 1] === 'tast givet'),
  },
  {
    hvad: 'a world without its world file is reported, and the game ends',
    filer: verden((f) => {
      const { 'verden.csv': _, ...resten } = f;
      return resten;
    }),
    svar: [],
    passer: (udfald) =>
      udfald.status !== 0 &&
      udfald.status !== null &&
      udfald.tekst.includes('verden.csv') &&
      sammeOrd(udfald) &&
      fortalt(udfald, 'fejl', 'verden.csv'),
  },
  {
    hvad: "a name that leaves the world's folder is refused",
    filer: { '../verden.csv': 'x' },
    svar: [],
    passer: ({ undtagelse }) => /no file name inside/u.test(undtagelse ?? ''),
  },
];

await baenk.koer(async () => {
  mkdirSync(mappe);
  copyFileSync(path.join(WEB, 'spil/vaert.js'), path.join(mappe, 'vaert.js'));
  for (const fil of ['ruvovud.js', 'ruvovud.wasm', 'ruvovud.data']) {
    copyFileSync(path.join(sideMappe, fil), path.join(mappe, fil));
  }
  writeFileSync(path.join(mappe, 'index.html'), '<!DOCTYPE html><title>vaert</title>');
  writeFileSync(path.join(mappe, 'afbrydes.js'), AFBRYDES);
  const { adresse } = await baenk.startServer(mappe);
  const browser = await baenk.startBrowser();
  for (const { hvad, passer, ...tilfaelde } of TILFAELDE) {
    const side = await browser.newPage();
    side.setDefaultTimeout(VENT_MS);
    await side.goto(adresse);
    const udfald = await spil(side, tilfaelde);
    // Once the game is over, or has stopped, the host says no more.
    const { forloeb = ['slut'] } = udfald;
    if (forloeb.indexOf('slut') !== forloeb.length - 1 || !passer(udfald)) {
      throw new Error(`${hvad}: ${JSON.stringify(udfald).slice(-1500)}`);
    }
    console.log(`vaert test: ${hvad}`);
    await side.close();
  }
});
