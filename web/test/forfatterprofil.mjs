// What the authors' page's crash and tab tests share: a browser on a profile on disk that can be
// killed as a crash kills it (SIGKILL to the whole browser, every helper process with it) and
// started again on the same profile, and the page's store read from IndexedDB itself.

import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';

const VENT_MS = 20000;

// Kills the browser and every process it started (puppeteer starts it as a process group of its
// own), and waits until it is gone.
export async function draeb(browser) {
  const proces = browser.process();
  const vaek = new Promise((ok) => {
    if (proces.exitCode !== null || proces.signalCode !== null) ok();
    else proces.once('exit', ok);
  });
  process.kill(-proces.pid, 'SIGKILL');
  await vaek;
  browser.disconnect().catch(() => {});
}

// The page is ready: a world shown and checked.
export async function klar(side) {
  await side.waitForFunction(
    () => window.ruvovudForfatter?.tjekket > 0 && window.ruvovudForfatter.verdensId,
    { timeout: VENT_MS, polling: 50 },
  );
}

// Every world the page keeps, each with the texts of its versions, read from IndexedDB itself.
export function lageret(side) {
  return side.evaluate(
    () =>
      new Promise((ok, fejl) => {
        const aabning = indexedDB.open('ruvovud-forfatter');
        aabning.onerror = () => fejl(aabning.error);
        aabning.onsuccess = () => {
          const db = aabning.result;
          const t = db.transaction(['verdener', 'versioner']);
          const verdener = t.objectStore('verdener').getAll();
          const versioner = t.objectStore('versioner').getAll();
          t.oncomplete = () => {
            db.close();
            ok(
              verdener.result.map((v) => ({
                ...v,
                versioner: versioner.result
                  .filter((x) => x.id === v.id)
                  .map((x) => ({ nr: x.nr, tekster: x.tekster })),
              })),
            );
          };
        };
      }),
  );
}

// The bytes localStorage has written to the profile's disk so far.
export function localStoragePaaDisk(profil) {
  const mappe = path.join(profil, 'Default', 'Local Storage', 'leveldb');
  try {
    return Buffer.concat(
      readdirSync(mappe)
        .filter((f) => f.endsWith('.log') || f.endsWith('.ldb'))
        .map((f) => readFileSync(path.join(mappe, f))),
    );
  } catch {
    return Buffer.alloc(0);
  }
}

// Waits until everything the page has put in localStorage so far is on the profile's disk: a mark
// laid after it is there (the browser writes localStorage in batches, the newest state of each).
export async function localStorageSkrevet(side, profil) {
  const maerke = `maerke-${Date.now()}-${Math.random()}`;
  await side.evaluate((m) => localStorage.setItem('proeve-maerke', m), maerke);
  await new Promise((ok, fejl) => {
    const start = Date.now();
    const se = () => {
      if (localStoragePaaDisk(profil).includes(Buffer.from(maerke, 'latin1'))) ok();
      else if (Date.now() - start > 5 * 60 * 1000)
        fejl(new Error('localStorage never reached the disk'));
      else setTimeout(se, 100);
    };
    se();
  });
}
