// The page as a visitor meets it over a network, served compressed by the static server that
// scripts/play-in-browser.sh uses: every response comes compressed, a loading sign shows until
// the game asks, the manifest and icons make the page installable, and after one visit the game
// starts and plays with the server gone, saves included. A new build replaces the old at the next
// load. In the terminal, marked text is copied with Ctrl+C, Ctrl+V pastes into the line being
// typed, and a swipe scrolls through what has gone by. Prints what a cold load transfers and how
// soon the game asks, also on an emulated slow 4G network.
//
//   node web/test/offline.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM) and the npm packages of web/.

import { execFileSync } from 'node:child_process';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { VENT_MS, Proevebaenk, iagttagetFane, taellendeProxy } from './proevebaenk.mjs';

const [byggetSide] = process.argv.slice(2);
if (!byggetSide) {
  console.error('brug: offline.mjs <sidemappe>');
  process.exit(2);
}
const WEB = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
// Chrome's slow 4G, as its developer tools throttle it: 562.5 ms round trip, 1.47 Mbit/s down,
// 675 kbit/s up.
const LANGSOM_4G = {
  offline: false,
  latency: 562.5,
  downloadThroughput: 1474560 / 8,
  uploadThroughput: 675000 / 8,
};

// The terminal view, whose copy, paste and swiping are tested, though a touch screen opens in the
// reading view.
const SOEGNING = '?seed=7&visning=konsol';

const baenk = new Proevebaenk('offline');
const { midlertidig } = baenk;
// A copy, so that the test can build a new version of the page over it.
const sideMappe = path.join(midlertidig, 'side');
cpSync(byggetSide, sideMappe, { recursive: true, preserveTimestamps: true });

function fejlHvis(betingelse, besked) {
  if (betingelse) throw new Error(besked);
}

// --- Server and browser ---

// Notes when the loading sign's text is first painted, from the page's first moment.
function maalMaling() {
  window.henterMalet = null;
  new PerformanceObserver((liste) => {
    for (const post of liste.getEntries()) {
      if (post.identifier === 'henter') window.henterMalet ??= post.renderTime;
    }
  }).observe({ type: 'element', buffered: true });
}

async function nySide(kontekst) {
  const side = await iagttagetFane(kontekst);
  await side.setViewport({ width: 1000, height: 640, hasTouch: true });
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  await side.evaluateOnNewDocument(maalMaling);
  return side;
}

// --- Playing ---

// Waits as puppeteer does, and says what did not happen.
async function ventEllers(side, hvad, besked, ...argumenter) {
  try {
    await side.waitForFunction(hvad, { timeout: VENT_MS }, ...argumenter);
  } catch (fejl) {
    throw new Error(`${besked} (${fejl.message})`, { cause: fejl });
  }
}

const tilstand = (side) =>
  side.evaluate(() => {
    const { tilstand: t, terminal } = window.ruvovudSide;
    const buffer = terminal.buffer.active;
    const raekker = [];
    for (let i = 0; i < terminal.rows; ++i) {
      raekker.push(buffer.getLine(buffer.viewportY + i).translateToString(true));
    }
    return {
      venter: t.venter,
      laesninger: t.laesninger,
      foersteLaesning: t.foersteLaesning,
      raekker,
      markoerRaekke: raekker[buffer.cursorY],
    };
  });

// Waits until the game asks for a line. In a low window the loader's lines fill the screen, and
// the game first pauses with "mere"; those pauses are answered with a space.
async function ventPaaSpillet(side) {
  await ventEllers(
    side,
    () => window.ruvovudSide?.tilstand.venter,
    'the game did not ask for anything',
  );
  // The terminal takes over from its stand-in once the game waits.
  await ventEllers(
    side,
    () => document.body.dataset.terminal !== undefined,
    'the terminal did not take over from its stand-in',
  );
  await side.evaluate(() => window.ruvovudSide.terminal.focus());
  const foerst = await tilstand(side);
  for (let nu = foerst; nu.venter === 'tast';) {
    await side.keyboard.press(' ');
    await ventEllers(
      side,
      (k) => window.ruvovudSide.tilstand.laesninger > k,
      'the game did not go on after its pause',
      nu.laesninger,
    );
    nu = await tilstand(side);
  }
  return foerst;
}

// Types a line and waits until the game asks again, answering its pauses with a space.
async function spil(side, linje, forventet) {
  const foer = (await tilstand(side)).laesninger;
  await side.keyboard.type(linje);
  await side.keyboard.press('Enter');
  for (let n = foer; ;) {
    await ventEllers(
      side,
      (k) => window.ruvovudSide.tilstand.laesninger > k,
      `the game did not answer "${linje}"`,
      n,
    );
    const nu = await tilstand(side);
    if (nu.venter !== 'tast') {
      const skaerm = nu.raekker.join('\n');
      fejlHvis(
        forventet && !skaerm.includes(forventet),
        `after "${linje}" the screen does not show "${forventet}":\n${skaerm}`,
      );
      return nu;
    }
    n = nu.laesninger;
    await side.keyboard.press(' ');
  }
}

// --- A cold load ---

// Opens the page in a fresh context (no cache, no service worker) and follows every response up
// to the first prompt: what was transferred, and how.
// With `stille` the player has asked for reduced motion, and the sign's ring stands still.
async function koldIndlaesning(browser, adresse, netvaerk, stille) {
  const kontekst = await browser.createBrowserContext();
  try {
    const side = await nySide(kontekst);
    await side.emulateMediaFeatures([
      { name: 'prefers-reduced-motion', value: stille ? 'reduce' : 'no-preference' },
    ]);
    const cdp = await side.createCDPSession();
    await cdp.send('Network.enable');
    if (netvaerk) await cdp.send('Network.emulateNetworkConditions', netvaerk);
    const svar = new Map();
    cdp.on('Network.responseReceived', ({ requestId, response }) => {
      const kodning = response.headers['Content-Encoding'] ?? response.headers['content-encoding'];
      svar.set(requestId, {
        url: response.url,
        type: response.mimeType,
        kodning,
        bytes: 0,
        filbytes: 0,
      });
    });
    cdp.on('Network.dataReceived', ({ requestId, dataLength }) => {
      if (svar.has(requestId)) svar.get(requestId).filbytes += dataLength;
    });
    cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
      if (svar.has(requestId)) svar.get(requestId).bytes = encodedDataLength;
    });
    await side.goto(`${adresse}${SOEGNING}`);
    const { foersteLaesning } = await ventPaaSpillet(side);
    const skilt = await side.evaluate(() => ({
      malet: window.henterMalet,
      skjult: getComputedStyle(document.getElementById('henter')).display === 'none',
      bevaegelse: getComputedStyle(document.querySelector('.henter-tegn')).animationName,
    }));
    fejlHvis(
      (skilt.bevaegelse === 'none') !== stille,
      `the loading sign's motion is "${skilt.bevaegelse}" where reduced motion is ${stille}`,
    );
    fejlHvis(
      !(skilt.malet > 0 && skilt.malet < foersteLaesning),
      `the loading sign was not painted before the first prompt (${skilt.malet} ms, prompt ` +
        `${foersteLaesning} ms)`,
    );
    fejlHvis(!skilt.skjult, 'the loading sign is still shown at the first prompt');
    const filer = [...svar.values()];
    const ukomprimeret = filer.filter((f) => !f.kodning && f.type !== 'image/png');
    fejlHvis(
      ukomprimeret.length > 0,
      `sent uncompressed: ${ukomprimeret.map((f) => f.url).join(', ')}`,
    );
    const sum = (hvad) => filer.reduce((i_alt, f) => i_alt + f[hvad], 0);
    const kodninger = [...new Set(filer.map((f) => f.kodning))].join('/');
    return {
      filer: filer.length,
      bytes: sum('bytes'),
      filbytes: sum('filbytes'),
      kodninger,
      skilt: skilt.malet,
      prompt: foersteLaesning,
    };
  } finally {
    await kontekst.close();
  }
}

// A first visit fetches each file once, the service worker's fetches counted: the worker keeps
// what the page already fetched, and fetches only the files the page did not need.
async function hverFilEnGang(browser, adresse) {
  const { server, optaelling, adresse: gennem } = await taellendeProxy(adresse);
  const kontekst = await browser.createBrowserContext();
  try {
    const side = await nySide(kontekst);
    await side.goto(`${gennem}${SOEGNING}`);
    await ventPaaSpillet(side);
    await side.evaluate(() => navigator.serviceWorker.ready);
    const noegler = await side.evaluate(async () => {
      const navn = (await caches.keys()).find((noegle) => noegle.includes('precache'));
      const lager = await caches.open(navn);
      return (await lager.keys()).map((forespoergsel) => new URL(forespoergsel.url).pathname);
    });
    // The page at the folder's address is index.html.
    const hentet = optaelling.filer.map((fil) => fil.replace(/\/$/u, '/index.html'));
    const igen = hentet.filter((fil, i) => hentet.indexOf(fil) !== i);
    fejlHvis(igen.length > 0, `fetched more than once on a first visit: ${igen.join(' ')}`);
    const mangler = noegler.filter((fil) => !hentet.includes(fil));
    fejlHvis(
      noegler.length === 0 || mangler.length > 0,
      `kept without being fetched: ${mangler.join(' ')} (kept ${noegler.length})`,
    );
    return optaelling.filer.length;
  } finally {
    await kontekst.close();
    server.close();
  }
}

// --- Installing ---

async function tjekManifest(side) {
  const cdp = await side.createCDPSession();
  const { url, errors, data } = await cdp.send('Page.getAppManifest');
  fejlHvis(!url.endsWith('/manifest.webmanifest'), `the page links no manifest (${url})`);
  fejlHvis(errors.length > 0, `the manifest has errors: ${JSON.stringify(errors)}`);
  const manifest = JSON.parse(data);
  fejlHvis(
    manifest.lang !== 'da' || manifest.display !== 'standalone' || !manifest.name,
    `the manifest lacks name, lang da or display standalone: ${data}`,
  );
  // Every icon is there, a PNG as large as it says; a maskable one among them.
  const ikoner = await side.evaluate(
    async (liste) =>
      Promise.all(
        liste.map(async (ikon) => {
          const svar = await fetch(ikon.src);
          const bytes = new DataView(await svar.arrayBuffer());
          const png = ikon.type === 'image/png';
          return {
            ...ikon,
            status: svar.status,
            maal: png ? `${bytes.getUint32(16)}x${bytes.getUint32(20)}` : ikon.sizes,
          };
        }),
      ),
    manifest.icons,
  );
  for (const ikon of ikoner) {
    fejlHvis(
      ikon.status !== 200 || ikon.maal !== ikon.sizes,
      `icon ${ikon.src}: status ${ikon.status}, ${ikon.maal} for ${ikon.sizes}`,
    );
  }
  fejlHvis(!ikoner.some((i) => i.purpose === 'maskable'), 'no maskable icon');
  for (const maal of ['192x192', '512x512']) {
    fejlHvis(!ikoner.some((i) => i.sizes === maal), `no icon of ${maal}`);
  }
  const favicon = await side.evaluate(async () => {
    const link = document.querySelector('link[rel=icon][href="favicon.ico"]');
    const svar = await fetch('/favicon.ico');
    return { linket: Boolean(link), status: svar.status, type: svar.headers.get('content-type') };
  });
  fejlHvis(
    !favicon.linket || favicon.status !== 200 || favicon.type !== 'image/x-icon',
    `favicon.ico: ${JSON.stringify(favicon)}`,
  );
}

async function ventPaaServiceWorker(side) {
  await ventEllers(
    side,
    () => navigator.serviceWorker.controller !== null,
    'no service worker took charge of the page',
  );
  const cdp = await side.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  fejlHvis(
    installabilityErrors.length > 0,
    `the browser would not install the page: ${JSON.stringify(installabilityErrors)}`,
  );
}

// --- The terminal ---

const tekstForMarkoeren = (nu) => nu.markoerRaekke.trimEnd();

async function tryk(side, taster, tast, indstillinger = {}) {
  for (const t of taster) await side.keyboard.down(t);
  await side.keyboard.press(tast, indstillinger);
  for (const t of [...taster].reverse()) await side.keyboard.up(t);
}

// Keys reach the terminal, and its text the clipboard, a moment after they are pressed.
async function naarDetSker(side, hvad, ...argumenter) {
  try {
    await side.waitForFunction(hvad, { timeout: 3000 }, ...argumenter);
  } catch {
    // What the screen or the clipboard then holds tells what went wrong.
  }
}

async function udklipsholder(side, forventet) {
  await naarDetSker(side, async (f) => (await navigator.clipboard.readText()) === f, forventet);
  return side.evaluate(() => navigator.clipboard.readText());
}

// In the page: whether a row on the screen holds the text.
const raekkeMed = (tekst) => {
  const { terminal } = window.ruvovudSide;
  const buffer = terminal.buffer.active;
  for (let i = 0; i < terminal.rows; ++i) {
    if (
      buffer
        .getLine(buffer.viewportY + i)
        .translateToString(true)
        .includes(tekst)
    )
      return true;
  }
  return false;
};

// Marks what has been typed on the line and copies it: the copy holds it, the line stays.
async function tjekKopier(side) {
  await side.keyboard.type('abc');
  for (const taster of [['Control'], ['Control', 'Shift']]) {
    await side.evaluate(() => navigator.clipboard.writeText(''));
    const foer = await tilstand(side);
    await side.evaluate(() => {
      const { terminal } = window.ruvovudSide;
      const buffer = terminal.buffer.active;
      terminal.select(buffer.cursorX - 3, buffer.baseY + buffer.cursorY, 3);
    });
    await tryk(side, taster, 'c');
    const kopi = await udklipsholder(side, 'abc');
    const nu = await tilstand(side);
    fejlHvis(kopi !== 'abc', `${taster.join('+')}+C copied "${kopi}", not the marked "abc"`);
    fejlHvis(
      tekstForMarkoeren(nu) !== tekstForMarkoeren(foer) || nu.laesninger !== foer.laesninger,
      `${taster.join('+')}+C with marked text changed the line: "${nu.markoerRaekke}"`,
    );
  }
  // Without marked text Ctrl+C breaks off the line, as before.
  await side.evaluate(() => window.ruvovudSide.terminal.clearSelection());
  await tryk(side, ['Control'], 'c');
  await naarDetSker(side, raekkeMed, 'abc^C');
  const nu = await tilstand(side);
  fejlHvis(
    !nu.raekker.some((r) => r.endsWith('abc^C')) || tekstForMarkoeren(nu).endsWith('abc'),
    `Ctrl+C without marked text did not break off the line:\n${nu.raekker.join('\n')}`,
  );
}

async function indsaet(side, tekst) {
  await side.evaluate((t) => navigator.clipboard.writeText(t), tekst);
  await tryk(side, ['Control'], 'v', { commands: ['Paste'] });
}

// Pastes into the line being typed: letters beyond Latin-1 are left out as when typed, a tab is a
// space, other control characters are no editing keys, and a line end ends the line.
async function tjekIndsaet(side) {
  const foer = await tilstand(side);
  await indsaet(side, 'Mette\x15\tvon Holm\u20ac!');
  await naarDetSker(side, raekkeMed, 'Mette von Holm!');
  const nu = await tilstand(side);
  fejlHvis(
    !tekstForMarkoeren(nu).endsWith('Mette von Holm!') || nu.laesninger !== foer.laesninger,
    `Ctrl+V did not paste into the line: "${nu.markoerRaekke}"`,
  );
  await spil(side, '', 'Kammeret');
  const efterNavn = (await tilstand(side)).laesninger;
  await indsaet(side, 'stat\r\n');
  await ventEllers(
    side,
    (n) => window.ruvovudSide.tilstand.laesninger > n,
    'a pasted line with its line end was not sent',
    efterNavn,
  );
  await naarDetSker(side, raekkeMed, 'Navn       : Mette von Holm!');
  fejlHvis(
    !(await side.evaluate(raekkeMed, 'Navn       : Mette von Holm!')),
    'a pasted line with its line end did not reach the game as a command',
  );
}

// Swipes over the terminal of a phone on its side: down brings back earlier rows, up goes forward
// again, a row for each row's height the finger moves.
async function tjekStryg(side) {
  await side.setViewport({ width: 844, height: 390, hasTouch: true });
  await spil(side, 'h');
  const maal = await side.evaluate(() => {
    const { terminal } = window.ruvovudSide;
    const skaerm = terminal.element.querySelector('.xterm-screen').getBoundingClientRect();
    return {
      x: skaerm.x + skaerm.width / 2,
      y: skaerm.y + skaerm.height / 3,
      raekke: skaerm.height / terminal.rows,
      bund: terminal.buffer.active.baseY,
    };
  });
  fejlHvis(maal.bund < 10, `too little has gone by to scroll (${maal.bund} rows)`);
  // Half a row more than the rows asked for, which must not count.
  const stryg = async (raekker) => {
    const laengde = (raekker + Math.sign(raekker) / 2) * maal.raekke;
    await side.touchscreen.touchStart(maal.x, maal.y);
    for (let i = 1; i <= 10; ++i) {
      await side.touchscreen.touchMove(maal.x, maal.y + (laengde * i) / 10);
    }
    await side.touchscreen.touchEnd();
    return side.evaluate(() => window.ruvovudSide.terminal.buffer.active.viewportY);
  };
  const efterNed = await stryg(6);
  fejlHvis(
    efterNed !== maal.bund - 6,
    `a swipe of 6 rows down shows row ${efterNed}, ` + `not ${maal.bund - 6}`,
  );
  const efterOp = await stryg(-4);
  fejlHvis(
    efterOp !== maal.bund - 2,
    `a swipe of 4 rows up shows row ${efterOp}, ` + `not ${maal.bund - 2}`,
  );
}

// --- A new build ---

// Builds the page again with a mark in it, as a new version would be deployed, and reloads once:
// the page, which nothing was typed into, shows the new version by itself.
function bygNyUdgave(maerke) {
  const indeks = path.join(sideMappe, 'index.html');
  writeFileSync(
    indeks,
    readFileSync(indeks, 'utf8').replace(
      /<head>(\n  <meta name="ruvovud-udgave"[^>]*>)?/u,
      `<head>\n  <meta name="ruvovud-udgave" content="${maerke}">`,
    ),
  );
  execFileSync(process.execPath, [path.join(WEB, 'byg-side.mjs'), sideMappe], { stdio: 'ignore' });
}
const udgave = (side) =>
  side.evaluate(() => document.querySelector('meta[name="ruvovud-udgave"]')?.content ?? null);

async function tjekNyUdgave(side, adresse) {
  bygNyUdgave('ny');
  await side.goto(`${adresse}${SOEGNING}`);
  await ventEllers(
    side,
    () => document.querySelector('meta[name="ruvovud-udgave"]'),
    'the new build did not replace the old one at the next load',
  );
  await ventPaaSpillet(side);
}

// A game under way in the reading view is never reloaded by a new build: the page offers it, the
// game goes on, and the player takes the new build by the offer.
async function tjekNyUdgaveUnderSpillet(side, adresse) {
  await side.goto(`${adresse}?seed=7&visning=laes`);
  await ventEllers(
    side,
    () => window.ruvovudSide?.tilstand.venter === 'linje',
    'the reading view did not ask',
  );
  await side.evaluate(() => {
    window.sammeSide = true;
  });
  const laesevisningSvar = async (linje) => {
    const foer = await side.evaluate(() => window.ruvovudSide.tilstand.laesninger);
    await side.type('#kommando', linje);
    await side.keyboard.press('Enter');
    await ventEllers(
      side,
      (n) => window.ruvovudSide.tilstand.laesninger > n,
      `the reading view did not answer "${linje}"`,
      foer,
    );
  };
  await laesevisningSvar('Nej');
  bygNyUdgave('nyere');
  await side.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await ventEllers(
    side,
    () => !document.getElementById('nyUdgave').hidden,
    'a new build under a game was not offered',
  );
  await laesevisningSvar('Mette');
  const [samme, vist] = await side.evaluate(() => [
    window.sammeSide,
    document.getElementById('log').textContent,
  ]);
  fejlHvis(
    !samme || !vist.includes('Mette') || (await udgave(side)) !== 'ny',
    'the game under way did not go on with the old build',
  );
  await side.click('#nyUdgave');
  await ventEllers(
    side,
    () => document.querySelector('meta[name="ruvovud-udgave"]')?.content === 'nyere',
    'the offer did not take the new build',
  );
  await side.goto(`${adresse}${SOEGNING}`);
  await ventPaaSpillet(side);
}

// --- Offline ---

async function genindlaes(side) {
  await side.reload();
  return ventPaaSpillet(side);
}

async function tjekOffline(side) {
  const { foersteLaesning } = await genindlaes(side);
  await spil(side, 'Mette', 'Kammeret');
  await spil(side, 'g ned', 'Rum:');
  await spil(side, 'gem', 'Spillet er gemt');
  // The save is in the browser, and is fetched after a reload, still without a network.
  await genindlaes(side);
  await spil(side, 'Nej');
  await spil(side, 'Mette');
  await spil(side, 'hent', 'er hentet');
  return foersteLaesning;
}

async function koer() {
  const server = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();

  const gange = await hverFilEnGang(browser, server.adresse);
  console.log(`offline test: first visit: ${gange} requests, each file once`);
  const kold = await koldIndlaesning(browser, server.adresse, null, false);
  console.log(
    `offline test: cold load: ${kold.filer} files, ${kold.bytes} bytes ` +
      `(${kold.kodninger}) for ${kold.filbytes} bytes of files ` +
      `(${(kold.bytes / kold.filbytes).toFixed(2)}), loading sign painted ` +
      `${Math.round(kold.skilt)} ms, first prompt ${Math.round(kold.prompt)} ms`,
  );
  const langsom = await koldIndlaesning(browser, server.adresse, LANGSOM_4G, true);
  console.log(
    `offline test: cold load on slow 4G: loading sign painted ` +
      `${Math.round(langsom.skilt)} ms, first prompt ${Math.round(langsom.prompt)} ms`,
  );

  const kontekst = browser.defaultBrowserContext();
  await kontekst.overridePermissions(new URL(server.adresse).origin, [
    'clipboard-read',
    'clipboard-write',
    'clipboard-sanitized-write',
  ]);
  const side = await nySide(kontekst);
  await side.goto(`${server.adresse}${SOEGNING}`);
  await ventPaaSpillet(side);
  await tjekManifest(side);
  await ventPaaServiceWorker(side);
  const genindlaest = await genindlaes(side);
  console.log(`offline test: reload: first prompt ${Math.round(genindlaest.foersteLaesning)} ms`);

  await tjekKopier(side);
  await tjekIndsaet(side);
  await tjekStryg(side);
  await tjekNyUdgave(side, server.adresse);
  await tjekNyUdgaveUnderSpillet(side, server.adresse);

  // Only what the service worker keeps may be used: the browser's cache could be gone by now.
  server.stop();
  const cdp = await side.createCDPSession();
  await cdp.send('Network.clearBrowserCache');
  await side.setOfflineMode(true);
  const offline = await tjekOffline(side);
  console.log(
    `offline test: reload with no network and no server: first prompt ` +
      `${Math.round(offline)} ms; played, saved and fetched the save`,
  );
}

await baenk.koer(koer);
