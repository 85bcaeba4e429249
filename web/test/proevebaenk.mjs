// What the page's tests in Chromium share: a temporary folder, the page served by the same static
// server the play script uses (precompressed files and all), a headless Chromium, and a run that
// tidies all of it away however the test ends.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

// How long a test waits for a state before it fails: far beyond what a machine busy with other work
// takes, so it is reached only when the state never comes. A test waits for states, never for time.
export const VENT_MS = 120000;

const WEB = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');

// Watches the game's page and the authors' page in every document `side` opens from now on, and in
// the frames those hold: what each page hands to a listener as it starts is kept where the tests
// read it, the game page's samspil as window.ruvovudSide and its reading view as
// window.ruvovudLaesevisning, the authors' page's state as window.ruvovudForfatter. Before the
// first visit; a page that another page opens is not watched until it is loaded again.
export function seSiderne(side) {
  return side.evaluateOnNewDocument(() => {
    const se = (vindue) => {
      const lyt = (haendelse, gem) =>
        vindue.addEventListener(haendelse, ({ detail }) => gem(detail), { capture: true });
      lyt('ruvovud-side', ({ samspil, laesevisning }) => {
        vindue.ruvovudSide = samspil;
        vindue.ruvovudLaesevisning = laesevisning;
      });
      lyt('ruvovud-forfatter', (tilstand) => {
        vindue.ruvovudForfatter = tilstand;
      });
    };
    se(window);
    // Chrome does not always run this script in a frame's page (the authors' test play): such a
    // page is watched from the page that holds it once it has loaded, and asked again.
    new MutationObserver((aendringer) => {
      for (const { addedNodes } of aendringer)
        for (const ramme of addedNodes) {
          if (ramme.tagName !== 'IFRAME') continue;
          ramme.addEventListener('load', () => {
            se(ramme.contentWindow);
            ramme.contentDocument?.dispatchEvent(new Event('ruvovud-side?'));
          });
        }
    }).observe(document, { childList: true, subtree: true });
  });
}

// A new tab of `kilde` (a browser or one of its contexts), watched as seSiderne says.
export async function iagttagetFane(kilde) {
  const side = await kilde.newPage();
  await seSiderne(side);
  return side;
}

export class Proevebaenk {
  // `navn` names the test in its messages and its temporary folder.
  constructor(navn) {
    this.navn = navn;
    this.midlertidig = mkdtempSync(path.join(tmpdir(), `ruvovud-${navn}-`));
    this.oprydning = [];
  }

  // Serves `mappe` on a free port of 127.0.0.1; its address, and how to stop it early.
  async startServer(mappe) {
    const server = spawn(process.execPath, [path.join(WEB, 'test/statisk-server.mjs'), mappe], {
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    const stop = () => server.kill();
    this.oprydning.push(stop);
    const adresse = await new Promise((faerdig, fejl) => {
      let tekst = '';
      server.stdout.on('data', (data) => {
        tekst += data;
        const fundet = tekst.match(/http:\/\/127\.0\.0\.1:(\d+)/);
        if (fundet) faerdig(`http://127.0.0.1:${fundet[1]}/`);
      });
      server.on('exit', () => fejl(new Error('the static server stopped')));
    });
    return { adresse, stop };
  }

  // Without the background-networking flags, Chromium's calls home fill a closed network. Each
  // `profil` is a browser profile of its own, as on another machine.
  async startBrowser(profil = 'chromium') {
    const browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      userDataDir: path.join(this.midlertidig, profil),
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    });
    this.oprydning.push(() => browser.close());
    return browser;
  }

  // Runs the test, reports a failure through the exit status, and tidies up, last started first.
  async koer(test) {
    try {
      await test();
    } catch (fejl) {
      console.error(`${this.navn} test FAILED: ${fejl.message}`);
      process.exitCode = 1;
    } finally {
      for (const ryd of this.oprydning.reverse()) {
        try {
          await ryd();
        } catch {
          // Already gone.
        }
      }
      // A browser's helpers may still be closing their files for a moment after it is gone.
      rmSync(this.midlertidig, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    }
  }
}

// A proxy that counts the bytes the server sends, whoever asked (the page, its Workers or its
// service worker), and which files were asked for; `svar` holds each answer's file, when it was
// asked for (ms since the epoch), its bytes and whether it has all been sent (`sendt`).
// `besvaret(tid)` resolves once every answer asked for by then has been sent, or cut off.
export function taellendeProxy(maal) {
  const ventende = [];
  const optaelling = {
    bytes: 0,
    filer: [],
    svar: [],
    besvaret: (tid) =>
      new Promise((klar) => {
        ventende.push({ tid, klar });
        tjekVentende();
      }),
  };
  const tjekVentende = () => {
    for (const venter of [...ventende]) {
      if (optaelling.svar.some((s) => s.tid <= venter.tid && !s.sendt)) continue;
      ventende.splice(ventende.indexOf(venter), 1);
      venter.klar();
    }
  };
  const server = http.createServer((ind, ud) => {
    const fil = ind.url.replace(/\?.*/u, '');
    const svar = { fil, tid: Date.now(), bytes: 0, sendt: false };
    const sendt = () => {
      svar.sendt = true;
      tjekVentende();
    };
    const videre = http.request(
      new URL(ind.url, maal),
      { method: ind.method, headers: ind.headers },
      (fra) => {
        ud.writeHead(fra.statusCode, fra.headers);
        fra.on('data', (stykke) => {
          optaelling.bytes += stykke.length;
          svar.bytes += stykke.length;
        });
        fra.pipe(ud);
      },
    );
    videre.on('error', sendt);
    ud.on('close', sendt);
    optaelling.filer.push(fil);
    optaelling.svar.push(svar);
    ind.pipe(videre);
  });
  return new Promise((faerdig) =>
    server.listen(0, '127.0.0.1', () =>
      faerdig({ server, optaelling, adresse: `http://127.0.0.1:${server.address().port}/` }),
    ),
  );
}
