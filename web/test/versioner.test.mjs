// The authors' page's versions box: which versions it keeps for the author and when, on a page of
// its own elements only (no browser), with a store that notes what it is asked to keep.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { lavVersioner } from '../forfatter/versioner.mjs';

// An element with what the box uses of one: listeners that can be fired, a value, focus.
function element() {
  const lyttere = {};
  return {
    value: '',
    fokus: false,
    addEventListener: (navn, lytter) => (lyttere[navn] ??= []).push(lytter),
    affyr: (navn, haendelse = {}) => Promise.all((lyttere[navn] ?? []).map((l) => l(haendelse))),
    focus() {
      this.fokus = true;
    },
    replaceChildren(...boern) {
      this.boern = boern;
    },
  };
}

// The page, its world (`verden` may be set to null: none open) and what the store was asked to keep.
function side({ verden = { id: 'v1' } } = {}) {
  const elementer = {};
  const dokument = element();
  dokument.visibilityState = 'visible';
  dokument.getElementById = (id) => (elementer[id] ??= element());
  globalThis.document = dokument;
  globalThis.window = element();
  globalThis.Option = class {
    constructor(tekst, vaerdi) {
      Object.assign(this, { tekst, vaerdi });
    }
  };
  const holdt = [];
  const fejl = [];
  const tilstand = { verden };
  lavVersioner({
    lager: {
      versioner: async () => [],
      version: async (id, grund, valg = {}) => {
        holdt.push({ id, grund, ...valg });
        return holdt.length;
      },
    },
    verden: () => tilstand.verden,
    foerst: async () => {},
    tid: String,
    naarGendannet: async () => {},
    beskeder: { sig() {}, fejl: (tekst) => fejl.push(tekst) },
    proev: (handling) => handling(),
  });
  return { $: dokument.getElementById, dokument, vindue: globalThis.window, holdt, fejl, tilstand };
}

test('a version is kept under a name only when the author gives one', async () => {
  const cases = [
    { navn: '', holdt: [] },
    { navn: '   ', holdt: [] },
    { navn: ' Før rotten ', holdt: [{ id: 'v1', grund: 'Før rotten', navngivet: true }] },
  ];
  for (const c of cases) {
    const { $, holdt, fejl } = side();
    $('versionsnavn').value = c.navn;
    await $('gem-version').affyr('click');
    assert.deepEqual(holdt, c.holdt, JSON.stringify(c.navn));
    assert.equal(fejl.length, c.holdt.length === 0 ? 1 : 0, JSON.stringify(c.navn));
    assert.equal($('versionsnavn').fokus, c.holdt.length === 0, 'the empty field takes the focus');
  }
});

test('Enter in the name field keeps the named version; another key keeps none', async () => {
  const { $, holdt } = side();
  $('versionsnavn').value = 'Før rotten';
  await $('versionsnavn').affyr('keydown', { key: 'a' });
  assert.deepEqual(holdt, []);
  await $('versionsnavn').affyr('keydown', { key: 'Enter' });
  assert.deepEqual(holdt, [{ id: 'v1', grund: 'Før rotten', navngivet: true }]);
});

test('the world is kept as a version when the page is hidden or left, not when it is shown', async () => {
  const { dokument, vindue, holdt, tilstand } = side();
  await dokument.affyr('visibilitychange');
  assert.deepEqual(holdt, [], 'shown');
  dokument.visibilityState = 'hidden';
  await dokument.affyr('visibilitychange');
  await vindue.affyr('pagehide');
  assert.deepEqual(holdt, [
    { id: 'v1', grund: 'siden blev forladt' },
    { id: 'v1', grund: 'siden blev forladt' },
  ]);
  // With no world open there is nothing to keep.
  tilstand.verden = null;
  await dokument.affyr('visibilitychange');
  await vindue.affyr('pagehide');
  assert.equal(holdt.length, 2);
});
