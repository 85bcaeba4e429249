// Two tabs on one world's browser saves: the first holds the save folder while it plays. A second
// tab is told so, aloud too, and either plays without saving to the browser, which reads the first
// tab's saves and never writes over them, or waits and starts by itself once the first tab closes.
// A tab on another world, or in a browser without Web Locks, starts at once. A save the game has
// told of outlives the whole browser killed the moment after.
//
//   node web/test/faner.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM) and the npm packages of web/.

import { readFileSync, readdirSync } from 'node:fs';

import { tilLink } from '../verden/verdenslink.mjs';
import { draeb } from './forfatterprofil.mjs';
import { VENT_MS, Proevebaenk, iagttagetFane } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: faner.mjs <sidemappe>');
  process.exit(2);
}
const baenk = new Proevebaenk('faner');

function fejlHvis(betingelse, besked) {
  if (betingelse) throw new Error(besked);
}

async function ventEllers(side, hvad, besked, ...argumenter) {
  try {
    await side.waitForFunction(hvad, { timeout: VENT_MS }, ...argumenter);
  } catch (fejl) {
    throw new Error(`${besked} (${fejl.message})`, { cause: fejl });
  }
}

// The bundled world from a link: a world of its own, with a save folder of its own.
const DAT = new URL('../../dat/', import.meta.url);
const LINK = tilLink(
  Object.fromEntries(
    readdirSync(DAT).map((navn) => [navn, new Uint8Array(readFileSync(new URL(navn, DAT)))]),
  ),
  { navn: 'Fra et link' },
);

// `udenLaase`: a browser without Web Locks.
async function aabn(kontekst, adresse, verden = '', udenLaase = false) {
  const side = await iagttagetFane(kontekst);
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  if (udenLaase) {
    await side.evaluateOnNewDocument(() =>
      Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }),
    );
  }
  await side.goto(`${adresse}?seed=7&visning=laes${verden}`);
  return side;
}

const spilletSpoerger = (side, besked) =>
  ventEllers(side, () => window.ruvovudSide?.tilstand.venter === 'linje', besked);

// Types a line, and waits until the game asks for the next, past its pauses, showing `forventet`.
async function spil(side, linje, forventet) {
  let n = await side.evaluate(() => window.ruvovudSide.tilstand.laesninger);
  await side.evaluate((l) => window.ruvovudSide.tast(...l, '\r'), linje);
  for (;;) {
    await ventEllers(
      side,
      (k) => window.ruvovudSide.tilstand.laesninger > k,
      `the game did not answer "${linje}"`,
      n,
    );
    const t = await side.evaluate(() => window.ruvovudSide.tilstand);
    if (t.venter !== 'tast') break;
    n = t.laesninger;
    await side.evaluate(() => window.ruvovudSide.tast(' '));
  }
  const log = await side.$eval('#log', (e) => e.textContent);
  fejlHvis(!log.includes(forventet), `after "${linje}" the log lacks "${forventet}"`);
}

// Every file of the bundled world's save folder as IndexedDB holds it, with its time.
const gemtIBrowseren = (side) =>
  side.evaluate(
    () =>
      new Promise((faerdig, fejl) => {
        const aabning = indexedDB.open('/gemmer');
        aabning.onerror = () => fejl(aabning.error);
        aabning.onsuccess = () => {
          const filer = {};
          const markoer = aabning.result
            .transaction('FILE_DATA')
            .objectStore('FILE_DATA')
            .openCursor();
          markoer.onsuccess = () => {
            const post = markoer.result;
            if (!post) {
              aabning.result.close();
              faerdig(JSON.stringify(filer));
              return;
            }
            filer[post.key] = [post.value.timestamp, Array.from(post.value.contents ?? [])];
            post.continue();
          };
        };
      }),
  );

// Told, on the page and in its live region, with the game not started.
async function tjekFortalt(side, hvem) {
  await ventEllers(
    side,
    () => !document.getElementById('udenGemning').hidden,
    `${hvem} was not offered to play without saving`,
  );
  const { log, oplaest, laesninger } = await side.evaluate(() => ({
    log: document.getElementById('log').textContent,
    oplaest: document.getElementById('oplaesning').textContent,
    laesninger: window.ruvovudSide.tilstand.laesninger,
  }));
  for (const [hvor, tekst] of [
    ['page', log],
    ['live region', oplaest],
  ]) {
    fejlHvis(
      !tekst.includes('spilles allerede i en anden fane'),
      `${hvem}'s ${hvor} does not tell of the other tab: "${tekst}"`,
    );
  }
  fejlHvis(laesninger !== 0, `${hvem}'s game began on a folder another tab holds`);
}

async function koer() {
  const { adresse } = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();
  const kontekst = browser.defaultBrowserContext();

  const foerste = await aabn(kontekst, adresse);
  await spilletSpoerger(foerste, "the first tab's game did not ask for a name");
  await spil(foerste, 'Mette', 'Kammeret');
  await spil(foerste, 'g ned', 'Rum:');
  await spil(foerste, 'gem', 'Spillet er gemt');
  const gemt = await gemtIBrowseren(foerste);

  const udenGemning = await aabn(kontekst, adresse);
  const venter = await aabn(kontekst, adresse);
  await tjekFortalt(udenGemning, 'the second tab');
  await tjekFortalt(venter, 'the waiting tab');
  // Another world's saves are not held.
  const andenVerden = await aabn(kontekst, adresse, `#${LINK}`);
  await spilletSpoerger(andenVerden, 'a tab on another world did not start');
  await andenVerden.close();
  // A browser without Web Locks plays as before.
  const gammel = await aabn(kontekst, adresse, '', true);
  await spilletSpoerger(gammel, 'a tab without Web Locks did not start');
  await gammel.close();

  // Without saving to the browser: the first tab's saves are read, and whatever is saved here
  // stays here.
  await udenGemning.bringToFront();
  await udenGemning.click('#udenGemning');
  await spilletSpoerger(udenGemning, 'the tab without browser saves did not start');
  await spil(udenGemning, 'Nej', '');
  await spil(udenGemning, 'Mette', 'Kammeret');
  await spil(udenGemning, 'hent', 'er hentet');
  await spil(udenGemning, 'gem', 'Spillet er gemt');
  fejlHvis(
    (await gemtIBrowseren(foerste)) !== gemt,
    "the tab without browser saves wrote over the first tab's saves",
  );

  // The waiting tab starts once the first lets go, on the saves the first tab left, though the tab
  // without browser saves, which asked before it, still plays.
  fejlHvis(
    (await venter.evaluate(() => window.ruvovudSide.tilstand.laesninger)) !== 0,
    'the waiting tab began while the first tab played',
  );
  await venter.bringToFront();
  await foerste.close();
  await spilletSpoerger(venter, 'the waiting tab did not start when the first tab closed');
  fejlHvis(
    !(await venter.$eval('#udenGemning', (e) => e.hidden)),
    'the waiting tab still offers to play without saving',
  );
  await spil(venter, 'Nej', '');
  await spil(venter, 'Mette', 'Kammeret');
  await spil(venter, 'hent', 'er hentet');
  await udenGemning.close();
  console.log("tab test: a second tab is told, keeps off the first tab's saves, and waits");

  // A save the game has told of is in the browser the moment it asks for the next line: the whole
  // browser killed then, its next start has the save as it was.
  await spil(venter, 'g op', 'Rum:');
  await spil(venter, 'gem', 'Spillet er gemt');
  const foerNedbrud = await gemtIBrowseren(venter);
  await draeb(browser);
  const igen = await aabn((await baenk.startBrowser()).defaultBrowserContext(), adresse);
  await spilletSpoerger(igen, 'the game did not start after the browser was killed');
  fejlHvis(
    (await gemtIBrowseren(igen)) !== foerNedbrud,
    'the save told of before the crash is not in the browser after it',
  );
  console.log('tab test: a save told of outlives a browser killed the moment after');
}

await baenk.koer(koer);
