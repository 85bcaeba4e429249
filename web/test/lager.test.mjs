// The author's worlds in IndexedDB: kept at every change, across a reopened page, with versions
// to go back to.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { IDBFactory, IDBKeyRange } from 'fake-indexeddb';

import { aabnLager, bedOmVedvarendeLager } from '../forfatter/lager.mjs';

const MINUT = 60 * 1000;

function ur() {
  let tid = 1_000_000;
  return { nu: () => tid, gaa: (ms) => (tid += ms) };
}

async function lager(indexedDB, tid, valg = {}) {
  return aabnLager({ indexedDB, IDBKeyRange, nu: tid.nu, mellemrum: 5 * MINUT, ...valg });
}

test('every change is kept at once and survives a reopened page', async () => {
  const indexedDB = new IDBFactory();
  const tid = ur();
  const foerste = await lager(indexedDB, tid);
  await foerste.gem('v1', { 'verden.csv': '1;Stuen;' }, { navn: 'Min verden', grund: 'ny tom verden' });
  tid.gaa(1000);
  await foerste.gem('v1', { 'verden.csv': '1;Stuen;Et rum;' });
  foerste.luk();

  const anden = await lager(indexedDB, tid);
  const verden = await anden.hent('v1');
  assert.equal(verden.navn, 'Min verden');
  assert.deepEqual(verden.tekster, { 'verden.csv': '1;Stuen;Et rum;' });
  assert.equal(verden.aendret, tid.nu());
  assert.deepEqual((await anden.verdener()).map((v) => v.id), ['v1']);
  assert.deepEqual((await anden.versioner('v1')).map((v) => v.grund), ['ny tom verden']);
  assert.equal(await anden.hent('ukendt'), null);
});

test('versions are taken as time passes, and going back keeps what stood before', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid);
  await l.gem('v', { a: '1' });
  tid.gaa(MINUT);
  await l.gem('v', { a: '2' });
  tid.gaa(5 * MINUT);
  await l.gem('v', { a: '3' });
  tid.gaa(MINUT);
  await l.gem('v', { a: '4' });
  // Version 1 holds the first text; the minute-old change joined nothing; 5 minutes on, a new one.
  assert.deepEqual((await l.versioner('v')).map((v) => [v.nr, v.grund]), [[2, 'arbejde'], [1, 'arbejde']]);
  assert.deepEqual(await l.hentVersion('v', 1), { a: '1' });
  assert.deepEqual(await l.hentVersion('v', 2), { a: '3' });

  const gendannet = await l.gendan('v', 1);
  assert.deepEqual(gendannet.tekster, { a: '1' });
  assert.deepEqual((await l.hent('v')).tekster, { a: '1' });
  const [nyeste] = await l.versioner('v');
  assert.equal(nyeste.grund, 'før gendannelse af version 1');
  assert.deepEqual(await l.hentVersion('v', nyeste.nr), { a: '4' });
  await assert.rejects(l.gendan('v', 99));
});

test('milestones and exports are recorded, and the oldest versions go past the limit', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid, { hoejst: 3 });
  await l.gem('v', { a: '0' });
  for (let i = 1; i <= 4; i += 1) {
    tid.gaa(MINUT);
    await l.gem('v', { a: String(i) });
    await l.milepael('v', `eksport ${i}`);
  }
  assert.deepEqual((await l.versioner('v')).map((v) => v.grund), ['eksport 4', 'eksport 3', 'eksport 2']);
  const verden = await l.markerEksport('v', 'zip');
  assert.deepEqual(verden.eksporteret, { tid: tid.nu(), hvordan: 'zip' });
  await l.gem('v', { a: '5' });
  assert.deepEqual((await l.hent('v')).eksporteret, { tid: tid.nu(), hvordan: 'zip' });
  // Worlds do not share versions.
  await l.gem('w', { b: '1' });
  assert.deepEqual((await l.versioner('w')).map((v) => v.nr), [1]);
});

test('persistent storage is asked for where the browser has it', async () => {
  const cases = [
    { storage: undefined, ventet: false },
    { storage: { persisted: async () => true, persist: async () => assert.fail('asked twice') }, ventet: true },
    { storage: { persisted: async () => false, persist: async () => true }, ventet: true },
    { storage: { persist: async () => { throw new Error('nej'); } }, ventet: false },
  ];
  for (const c of cases) assert.equal(await bedOmVedvarendeLager(c.storage), c.ventet);
});
