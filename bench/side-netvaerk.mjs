// What a first visit to the page costs on a slow network: the bytes sent (the page's and its
// service worker's, counted at a proxy in front of the static server) and the time from the
// address to the name question, in Chromium with the network emulated as slow 3G (400 kbit/s,
// 400 ms) and fast 4G (4 Mbit/s, 20 ms). Each is a median of a few cold visits, beside the time
// the same network takes for the game's own WebAssembly alone, fetched in the same run: the
// floor no page can beat; its compressed size as sent is printed with it.
//
//   node bench/side-netvaerk.mjs build-web/side [visits, 3]
//
// A benchmark, not a test: it fails only when the page does not load.

import {Proevebaenk, iagttagetFane, taellendeProxy} from '../web/test/proevebaenk.mjs';

const [sideMappe, antalTekst = '3'] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: side-netvaerk.mjs <sidemappe> [besoeg]');
  process.exit(2);
}
const BESOEG = Number(antalTekst);
const NETVAERK = {
  'slow 3G': {offline: false, latency: 400, downloadThroughput: 400000 / 8,
    uploadThroughput: 400000 / 8},
  'fast 4G': {offline: false, latency: 20, downloadThroughput: 4000000 / 8,
    uploadThroughput: 3000000 / 8},
};

const median = (tal) => [...tal].sort((a, b) => a - b)[Math.floor(tal.length / 2)];

// One cold visit: a context with nothing kept, the network emulated for the page and its worker.
async function besoeg(browser, adresse, optaelling, netvaerk, visning) {
  const kontekst = await browser.createBrowserContext();
  try {
    const side = await iagttagetFane(kontekst);
    const cdp = await side.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', netvaerk);
    optaelling.bytes = 0;
    optaelling.filer = [];
    const start = Date.now();
    await side.goto(`${adresse}?visning=${visning}`);
    await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter, {timeout: 120000});
    const prompt = Date.now() - start;
    // The worker has what it keeps once it runs; its own fetches are counted at the proxy.
    await side.evaluate(() => navigator.serviceWorker.ready);
    await optaelling.besvaret(Date.now());
    const igen = optaelling.filer.filter((fil, i) => optaelling.filer.indexOf(fil) !== i);
    return {prompt, bytes: optaelling.bytes, filer: optaelling.filer.length, igen};
  } finally {
    await kontekst.close();
  }
}

async function kunSpillet(browser, adresse, netvaerk) {
  const kontekst = await browser.createBrowserContext();
  try {
    const side = await kontekst.newPage();
    await side.goto(`${adresse}manifest.webmanifest`);
    const cdp = await side.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', netvaerk);
    return await side.evaluate(async () => {
      const start = performance.now();
      const svar = await fetch('ruvovud.wasm', {cache: 'no-store'});
      await svar.arrayBuffer();
      const tid = performance.now() - start;
      return {tid, bytes: performance.getEntriesByName(svar.url).at(-1).encodedBodySize};
    });
  } finally {
    await kontekst.close();
  }
}

const baenk = new Proevebaenk('netvaerk');
await baenk.koer(async () => {
  const {adresse: serverAdresse} = await baenk.startServer(sideMappe);
  const {server, optaelling, adresse} = await taellendeProxy(serverAdresse);
  baenk.oprydning.push(() => server.close());
  const browser = await baenk.startBrowser();
  for (const [navn, netvaerk] of Object.entries(NETVAERK)) {
    const gulve = [];
    for (let i = 0; i < BESOEG; ++i) gulve.push(await kunSpillet(browser, adresse, netvaerk));
    const gulv = median(gulve.map((g) => g.tid));
    console.log(`${navn}: the game's WebAssembly alone, ${(gulve[0].bytes / 1024).toFixed(1)} KB ` +
        `compressed, in ${(gulv / 1000).toFixed(2)} s (median of ${BESOEG})`);
    for (const visning of ['laes', 'konsol']) {
      const maalt = [];
      for (let i = 0; i < BESOEG; ++i) {
        maalt.push(await besoeg(browser, adresse, optaelling, netvaerk, visning));
      }
      const prompt = median(maalt.map((m) => m.prompt));
      const kb = median(maalt.map((m) => m.bytes)) / 1024;
      const igen = [...new Set(maalt.flatMap((m) => m.igen))];
      console.log(`${navn}, ${visning === 'laes' ? 'reading view' : 'terminal view'}: ` +
          `first visit ${kb.toFixed(0)} KB in ${maalt[0].filer} requests, name question after ` +
          `${(prompt / 1000).toFixed(2)} s (median of ${BESOEG}), ${(prompt / gulv).toFixed(2)} ` +
          `times the game's WebAssembly alone (${(gulv / 1000).toFixed(2)} s); fetched twice: ` +
          `${igen.length > 0 ? igen.join(' ') : 'none'}`);
    }
  }
});
