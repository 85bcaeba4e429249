// The author's worlds in IndexedDB: side by side, kept at every change, across a reopened page,
// with versions that hold the state before what may be regretted, and a bin to undo a deletion.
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

function lager(indexedDB, tid, valg = {}) {
  let n = 0;
  return aabnLager({
    indexedDB,
    IDBKeyRange,
    nu: tid.nu,
    nytId: () => `v${(n += 1)}`,
    pause: MINUT,
    mellemrum: 10 * MINUT,
    mangeLinjer: 5,
    ...valg,
  });
}

const linjer = (n, ord = 'rum') =>
  Array.from({ length: n }, (_, i) => `${i + 1};${ord} ${i + 1};`).join('\n');
const grunde = async (l, id) => (await l.versioner(id)).map((v) => v.grund);

test('every change is kept at once, side by side with the other worlds, across a reopened page', async () => {
  const indexedDB = new IDBFactory();
  const tid = ur();
  const foerste = await lager(indexedDB, tid);
  const a = await foerste.opret({
    tekster: { 'verden.csv': '1;Stuen;' },
    navn: 'A',
    grund: 'ny tom verden',
  });
  tid.gaa(1000);
  await foerste.gem(a.id, { 'verden.csv': '1;Stuen;\n2;Loftet;' });
  tid.gaa(1000);
  const b = await foerste.opret({
    tekster: { 'verden.csv': '7;Skoven;' },
    navn: 'B',
    grund: 'åbnet fra b.zip',
    kilde: 'abc',
  });
  foerste.luk();

  const anden = await lager(indexedDB, tid);
  assert.deepEqual((await anden.hent(a.id)).tekster, { 'verden.csv': '1;Stuen;\n2;Loftet;' });
  assert.equal((await anden.hent(b.id)).kilde, 'abc');
  assert.deepEqual(
    (await anden.verdener()).map((v) => [v.navn, v.rum, v.tekster]),
    [
      ['B', 1, undefined],
      ['A', 2, undefined],
    ],
  );
  assert.deepEqual(await grunde(anden, a.id), ['ny tom verden']);
  assert.equal(await anden.hent('ukendt'), null);
  await assert.rejects(anden.gem('ukendt', {}), /findes ikke/);
});

test('a version holds the state before a change after a pause, a large deletion, or long work', async () => {
  const start = { 'verden.csv': linjer(8), 'npc.csv': 'Ole;1;' };
  const tilfaelde = [
    {
      hvad: 'a small change soon after',
      vent: 1000,
      nu: { ...start, 'npc.csv': 'Ole;2;' },
      grund: null,
    },
    {
      hvad: 'the first change after a pause',
      vent: MINUT,
      nu: { ...start, 'npc.csv': 'Ole;2;' },
      grund: 'før ændringer efter en pause',
    },
    {
      hvad: 'Ctrl+A and one key',
      vent: 1000,
      nu: { ...start, 'verden.csv': 'x' },
      grund: 'før 7 linjer i verden.csv blev slettet',
    },
    {
      hvad: 'a file emptied',
      vent: 1000,
      nu: { ...start, 'npc.csv': '' },
      grund: 'før npc.csv blev tømt',
    },
    {
      hvad: 'five lines cut',
      vent: 1000,
      nu: { ...start, 'verden.csv': linjer(3) },
      grund: 'før 5 linjer i verden.csv blev slettet',
    },
    { hvad: 'four lines cut', vent: 1000, nu: { ...start, 'verden.csv': linjer(4) }, grund: null },
  ];
  for (const t of tilfaelde) {
    const tid = ur();
    const l = await lager(new IDBFactory(), tid);
    const { id } = await l.opret({
      tekster: { ...start, 'npc.csv': 'Ole;0;' },
      navn: 'A',
      grund: 'ny',
    });
    tid.gaa(1000);
    await l.gem(id, start);
    tid.gaa(t.vent);
    const { version } = await l.gem(id, t.nu);
    assert.equal(version?.grund ?? null, t.grund, t.hvad);
    if (t.grund) assert.deepEqual(await l.hentVersion(id, version.nr), start, t.hvad);
    assert.deepEqual((await l.hent(id)).tekster, t.nu, t.hvad);
  }

  // Unbroken typing still leaves a version now and then, and an unchanged text none.
  const tid = ur();
  const l = await lager(new IDBFactory(), tid);
  const { id } = await l.opret({ tekster: { a: '' }, navn: 'A', grund: 'ny' });
  for (let i = 1; i <= 45; i += 1) {
    tid.gaa(30 * 1000);
    await l.gem(id, { a: 'x'.repeat(i) });
  }
  assert.deepEqual(await grunde(l, id), ['under arbejdet', 'under arbejdet', 'ny']);
  assert.equal((await l.gem(id, { a: 'x'.repeat(45) })).version, null);
});

// A save that changes nothing (an editor's save with the same texts, an empty file added) is no
// change: after a pause it keeps no version of a state the author never left, nor dates the world.
test('saving the texts unchanged keeps no version, even after a pause', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid);
  const { id } = await l.opret({ tekster: { a: '1' }, navn: 'A', grund: 'ny' });
  tid.gaa(1000);
  const { verden } = await l.gem(id, { a: '2' });
  for (const samme of [{ a: '2' }, { a: '2', b: '' }]) {
    tid.gaa(10 * MINUT);
    assert.equal((await l.gem(id, samme)).version, null, JSON.stringify(samme));
  }
  assert.deepEqual(await grunde(l, id), ['ny']);
  assert.equal((await l.hent(id)).aendret, verden.aendret);
});

test('versions: same texts are kept once, a name always, and going back keeps what stood before', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid);
  const { id } = await l.opret({ tekster: { a: '1' }, navn: 'A', grund: 'ny' });
  assert.equal(await l.version(id, 'siden blev forladt'), 1);
  tid.gaa(1000);
  await l.gem(id, { a: '2' });
  assert.equal(await l.version(id, 'Før rotten', { navngivet: true }), 2);
  assert.equal(await l.version(id, 'Før rotten igen', { navngivet: true }), 3);
  assert.deepEqual(
    (await l.versioner(id)).map((v) => [v.nr, v.somNu, v.navngivet]),
    [
      [3, true, true],
      [2, true, true],
      [1, false, false],
    ],
  );

  const gendannet = await l.gendan(id, 1);
  assert.deepEqual(gendannet.tekster, { a: '1' });
  assert.deepEqual((await l.hent(id)).tekster, { a: '1' });
  // What stood before equals version 3, which already holds it.
  assert.deepEqual(await grunde(l, id), ['Før rotten igen', 'Før rotten', 'ny']);
  tid.gaa(1000);
  await l.gem(id, { a: '3' });
  await l.gendan(id, 2);
  const [nyeste] = await l.versioner(id);
  assert.deepEqual(
    [nyeste.grund, await l.hentVersion(id, nyeste.nr)],
    ['før version 2 blev hentet frem', { a: '3' }],
  );
  await assert.rejects(l.gendan(id, 99));
});

test('past the limit the closest automatic versions are thinned; the first, the newest and named ones stay', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid, { hoejst: 4, pause: Infinity, mellemrum: Infinity });
  const { id } = await l.opret({ tekster: { a: '0' }, navn: 'A', grund: 'ny' });
  // Versions at minutes 2, 3, 10, 11, 30 and 31, the second one named.
  for (const [i, minut] of [2, 3, 10, 11, 30, 31].entries()) {
    tid.gaa(minut * MINUT - (tid.nu() - 1_000_000));
    await l.gem(id, { a: String(i + 1) });
    await l.version(id, i === 1 ? 'Navngivet' : `automatisk ${minut}`, { navngivet: i === 1 });
  }
  assert.deepEqual(await grunde(l, id), [
    'automatisk 31',
    'automatisk 30',
    'automatisk 10',
    'Navngivet',
    'automatisk 2',
    'ny',
  ]);
});

test('the newest version stays when it is the one closest to the one before it', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid, { hoejst: 2, pause: Infinity, mellemrum: Infinity });
  const { id } = await l.opret({ tekster: { a: '0' }, navn: 'A', grund: 'ny' });
  for (const [i, minut] of [10, 20, 21].entries()) {
    tid.gaa(minut * MINUT - (tid.nu() - 1_000_000));
    await l.gem(id, { a: String(i + 1) });
    await l.version(id, `automatisk ${minut}`);
  }
  assert.deepEqual(await grunde(l, id), ['automatisk 21', 'automatisk 20', 'ny']);
});

test('a world is renamed, copied, exported, and deleted to a bin that is undone or emptied', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid);
  const a = await l.opret({ tekster: { 'verden.csv': '1;Stuen;' }, navn: 'A', grund: 'ny' });
  tid.gaa(1000);
  const b = await l.opret({
    tekster: { 'verden.csv': '1;Hal;\n2;Kælder;' },
    navn: 'B',
    grund: 'ny',
  });
  tid.gaa(1000);
  await l.omdoeb(a.id, 'Alfa');
  const kopi = await l.dupliker(a.id, 'Kopi af Alfa');
  assert.deepEqual((await l.hent(kopi.id)).tekster, { 'verden.csv': '1;Stuen;' });
  assert.deepEqual(await grunde(l, kopi.id), ['kopi af “Alfa”']);
  assert.deepEqual((await l.markerEksport(b.id, 'zip')).eksporteret, {
    tid: tid.nu(),
    hvordan: 'zip',
  });
  tid.gaa(1000);
  await l.gem(b.id, { 'verden.csv': '1;Hal;\n2;Kælder;\n3;Tårn;' });
  assert.deepEqual((await l.hent(b.id)).eksporteret, { tid: tid.nu() - 1000, hvordan: 'zip' });

  await l.slet(a.id);
  tid.gaa(1000);
  await l.slet(b.id);
  assert.deepEqual(
    (await l.verdener()).map((v) => v.navn),
    ['Kopi af Alfa'],
  );
  assert.deepEqual(
    (await l.papirkurv()).map((v) => [v.navn, v.rum]),
    [
      ['B', 3],
      ['Alfa', 1],
    ],
  );
  await l.fortrydSletning(a.id);
  assert.deepEqual((await l.verdener()).map((v) => v.navn).sort(), ['Alfa', 'Kopi af Alfa']);
  assert.equal(await l.toemPapirkurv(), 1);
  assert.deepEqual(
    [await l.hent(b.id), await l.versioner(b.id), await l.papirkurv()],
    [null, [], []],
  );
  assert.deepEqual((await l.hent(a.id)).tekster, { 'verden.csv': '1;Stuen;' });
});

test('persistent storage is asked for where the browser has it', async () => {
  const cases = [
    { storage: undefined, ventet: false },
    {
      storage: { persisted: async () => true, persist: async () => assert.fail('asked twice') },
      ventet: true,
    },
    { storage: { persisted: async () => false, persist: async () => true }, ventet: true },
    {
      storage: {
        persist: async () => {
          throw new Error('nej');
        },
      },
      ventet: false,
    },
  ];
  for (const c of cases) assert.equal(await bedOmVedvarendeLager(c.storage), c.ventet);
});

test('a start takes the newest of the stored world and its draft, and keeps the other as a version', async () => {
  const gemt = { 'verden.csv': '1;Stuen;\n2;Loftet;' };
  const aeldre = { 'verden.csv': '1;Stuen;' };
  const nyere = { 'verden.csv': '1;Stuen;\n2;Loftet;\n3;Kaelderen;' };
  const tilfaelde = [
    { hvad: 'no draft', kladde: null, tager: gemt, gemmer: null },
    {
      hvad: 'a draft the store has',
      kladde: { rev: 2, tid: 5, tekster: gemt },
      tager: gemt,
      gemmer: null,
    },
    {
      hvad: 'an older draft left on disk by a crash',
      kladde: { rev: 1, tid: 5, tekster: aeldre },
      tager: gemt,
      gemmer: aeldre,
    },
    {
      hvad: 'a draft of the time before revisions',
      kladde: { rev: -1, tid: null, tekster: nyere },
      tager: gemt,
      gemmer: nyere,
    },
    {
      hvad: 'a newer draft whose write did not finish',
      kladde: { rev: 3, tid: 5, tekster: nyere },
      tager: nyere,
      gemmer: gemt,
    },
    {
      hvad: 'a draft of the stored revision with other texts',
      kladde: { rev: 2, tid: 5, tekster: nyere },
      tager: gemt,
      gemmer: nyere,
    },
  ];
  for (const t of tilfaelde) {
    const tid = ur();
    const l = await lager(new IDBFactory(), tid);
    const { id } = await l.opret({ tekster: { 'verden.csv': '' }, navn: 'A', grund: 'ny' });
    await l.gem(id, aeldre, { rev: 1, basis: 0 });
    await l.gem(id, gemt, { rev: 2, basis: 1 });
    const foer = (await l.versioner(id)).length;
    const { verden, version } = await l.tagNyeste(id, t.kladde);
    assert.deepEqual([verden.tekster, (await l.hent(id)).tekster], [t.tager, t.tager], t.hvad);
    assert.equal(verden.rev, Math.max(2, t.kladde?.rev ?? 0), t.hvad);
    const versioner = await l.versioner(id);
    if (t.gemmer) {
      assert.ok(version, t.hvad);
      assert.deepEqual(await l.hentVersion(id, version.nr), t.gemmer, t.hvad);
    } else {
      assert.equal(versioner.length, foer, `${t.hvad}: no version`);
    }
    // Taken again, nothing more is kept: what a version holds is not kept twice.
    await l.tagNyeste(id, t.kladde);
    assert.equal((await l.versioner(id)).length, versioner.length, `${t.hvad}, taken twice`);
  }
});

test('a start keeps no version of a draft that an older version already holds', async () => {
  const l = await lager(new IDBFactory(), ur());
  const { id } = await l.opret({ tekster: { 'verden.csv': '1;Stuen;' }, navn: 'A', grund: 'ny' });
  await l.gem(id, { 'verden.csv': '1;Stuen;\n2;Loftet;' }, { rev: 1, basis: 0 });
  await l.version(id, 'eksporteret');
  const foer = await grunde(l, id);
  const { verden, version } = await l.tagNyeste(id, {
    rev: 0,
    tid: 5,
    tekster: { 'verden.csv': '1;Stuen;' },
  });
  assert.deepEqual([verden.tekster, version], [{ 'verden.csv': '1;Stuen;\n2;Loftet;' }, null]);
  assert.deepEqual(await grunde(l, id), foer);
});

test('a write typed on another revision than the stored one keeps the stored texts as a version', async () => {
  const tid = ur();
  const l = await lager(new IDBFactory(), tid);
  const { id } = await l.opret({ tekster: { 'verden.csv': '1;Stuen;' }, navn: 'A', grund: 'ny' });
  await l.gem(id, { 'verden.csv': '1;Stuen;\n2;Fra A;' }, { rev: 1, basis: 0 });
  const { verden, version } = await l.gem(
    id,
    { 'verden.csv': '1;Stuen;\n3;Fra B;' },
    { rev: 1, basis: 0 },
  );
  assert.deepEqual(verden.tekster, { 'verden.csv': '1;Stuen;\n3;Fra B;' });
  assert.equal(verden.rev, 2, 'the write is newer than both');
  assert.equal(version.grund, 'skrevet i en anden fane');
  assert.deepEqual(await l.hentVersion(id, version.nr), { 'verden.csv': '1;Stuen;\n2;Fra A;' });
  // Following the stored revision, a write keeps no such version.
  assert.equal(
    (await l.gem(id, { 'verden.csv': '1;Stuen;\n3;Fra B;\n4;Mere;' }, { rev: 3, basis: 2 }))
      .version,
    null,
  );
});
