// A world from elsewhere: the Latin-1 files and the editor's Unicode, zips, folders and share
// links, and the link decoder against broken and hostile input.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { test } from 'node:test';
import { deflateSync, unzipSync, zipSync } from 'fflate';

import { laesFil, tilLatin1, udenforLatin1 } from '../verden/tegnsaet.mjs';
import {
  FORNUFTIG_LINK,
  VerdensFejl,
  fraLink,
  fraZip,
  harVerdenslink,
  tilLink,
  tilZip,
  udvaelg,
} from '../verden/verdensfiler.mjs';

const latin1 = (tekst) => Uint8Array.from(tekst, (c) => c.charCodeAt(0));
const utf8 = (tekst) => new TextEncoder().encode(tekst);

const DAT = new URL('../../dat/', import.meta.url);
const skibetVerden = Object.fromEntries(
  readdirSync(DAT).map((navn) => [navn, new Uint8Array(readFileSync(new URL(navn, DAT)))]),
);

test('a file is read as Latin-1 unless it is UTF-8, which is converted and told', () => {
  const cases = [
    { navn: 'Latin-1 with Danish letters', bytes: latin1('1;H\xf8jre h\xe5nd;\xc6ble;\n'), tekst: '1;Højre hånd;Æble;\n', varUtf8: false },
    { navn: 'plain ASCII', bytes: latin1('1;Stuen;\n'), tekst: '1;Stuen;\n', varUtf8: false },
    { navn: 'UTF-8', bytes: utf8('1;Højre hånd;\n'), tekst: '1;Højre hånd;\n', varUtf8: true },
    { navn: 'UTF-8 with a byte-order mark', bytes: Uint8Array.of(0xef, 0xbb, 0xbf, ...utf8('ø;\n')), tekst: 'ø;\n', varUtf8: true },
    // 0x80-0x9f are Latin-1 control characters, not windows-1252's letters.
    { navn: 'Latin-1 control bytes', bytes: Uint8Array.of(0x80, 0x9f, 0x41), tekst: '\x80\x9fA', varUtf8: false },
  ];
  for (const c of cases) {
    assert.deepEqual(laesFil(c.bytes), { tekst: c.tekst, varUtf8: c.varUtf8 }, c.navn);
  }
});

test('text goes back to the same Latin-1 bytes, and a character past Latin-1 is found at its line', () => {
  const bytes = latin1('1;H\xf8jre h\xe5nd;\xff;\r\n2;Stuen;\n');
  assert.deepEqual(tilLatin1(laesFil(bytes).tekst), bytes);
  const tekst = '1;Stuen;\n2;Køkken – nord;\n3;€ og 😀;\n';
  assert.deepEqual(udenforLatin1(tekst), [
    { linje: 2, kolonne: 9, tegn: '–' },
    { linje: 3, kolonne: 2, tegn: '€' },
    { linje: 3, kolonne: 7, tegn: '😀' },
  ]);
  assert.deepEqual(tilLatin1('€ø😀'), Uint8Array.of(0x3f, 0xf8, 0x3f));
});

test('the world is found among the paths of a zip or a folder, dat/ first', () => {
  const a = latin1('a');
  const b = latin1('b');
  const cases = [
    { stier: { 'dat/verden.csv': a }, ventet: { 'verden.csv': a } },
    { stier: { 'min-verden/dat/verden.csv': a, 'min-verden/dat/npc.csv': b }, ventet: { 'verden.csv': a, 'npc.csv': b } },
    { stier: { 'verden.csv': a }, ventet: { 'verden.csv': a } },
    { stier: { 'verden.csv': b, 'dat/verden.csv': a }, ventet: { 'verden.csv': a } },
    { stier: { 'dat\\verden.csv': a, 'dat/noter.txt': b, 'dat/indledning.txt': b }, ventet: { 'verden.csv': a, 'indledning.txt': b } },
  ];
  for (const c of cases) assert.deepEqual(udvaelg(c.stier), c.ventet, JSON.stringify(Object.keys(c.stier)));
  assert.throws(() => udvaelg({ 'dat/indledning.txt': a, 'x.csv': b }), VerdensFejl);
});

test('an exported zip holds dat/ and opens to the same files', () => {
  const zip = tilZip(skibetVerden);
  assert.deepEqual(fraZip(zip), skibetVerden);
  const navne = Object.keys(unzipSync(zip));
  assert.ok(navne.every((n) => n.startsWith('dat/')), navne.join());
  assert.throws(() => fraZip(latin1('PK\x03\x04 not really')), VerdensFejl);
  assert.throws(() => fraZip(latin1('1;Stuen;')), VerdensFejl);
});

test('a share link carries the whole world and opens to the same bytes', () => {
  const link = tilLink(skibetVerden);
  assert.ok(harVerdenslink(`#${link}`));
  assert.match(link, /^verden=[A-Za-z0-9_-]+$/);
  assert.ok(link.length < FORNUFTIG_LINK, `${link.length} tegn`);
  assert.deepEqual(fraLink(`#${link}`), skibetVerden);
  assert.deepEqual(fraLink(link), skibetVerden);
});

test('a zip bomb is refused before it is unpacked', () => {
  const stor = new Uint8Array(9 * 1024 * 1024);
  const zip = zipSync({ 'dat/verden.csv': stor }, { level: 9 });
  assert.throws(() => fraZip(zip), /MB/);
  const link = `verden=${Buffer.from(deflateSync(zipSync({ 'dat/verden.csv': stor }, { level: 0 }))).toString('base64url')}`;
  assert.throws(() => fraLink(link), VerdensFejl);
  // A link that inflates to far more than any world is stopped while it inflates.
  const nuller = `verden=${Buffer.from(deflateSync(new Uint8Array(64 * 1024 * 1024), { level: 9 })).toString('base64url')}`;
  assert.throws(() => fraLink(nuller), /for stor/);
});

// A small deterministic generator, so a failure names the case that made it.
function* tilfaeldige(frø) {
  let x = frø;
  for (;;) {
    x = (x * 1103515245 + 12345) >>> 0;
    yield x;
  }
}

test('the link decoder answers every broken or hostile link with its own refusal', () => {
  const godt = tilLink({ 'verden.csv': latin1('1;Stuen;Et rum;0;0;0;0;0;0;0;\n') });
  const kode = godt.slice('verden='.length);
  const tal = tilfaeldige(27);
  const alfabet = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';
  const links = ['verden=', 'verden=A', 'verden=%%%', 'verden=<script>', 'noget=andet', godt.slice(0, -5)];
  for (let i = 0; i < 2000; i += 1) {
    const tegn = [...kode];
    const aendringer = 1 + (tal.next().value % 4);
    for (let j = 0; j < aendringer; j += 1) {
      const hvor = tal.next().value % tegn.length;
      tegn[hvor] = alfabet[tal.next().value % alfabet.length];
    }
    links.push(`verden=${tegn.join('').slice(0, tegn.length - (tal.next().value % 3))}`);
  }
  let aabnet = 0;
  for (const link of links) {
    try {
      const filer = fraLink(link);
      assert.ok(Object.values(filer).every((b) => b instanceof Uint8Array), link);
      aabnet += 1;
    } catch (e) {
      assert.ok(e instanceof VerdensFejl, `${link}: ${e}`);
    }
  }
  // Most changes break the stream or the zip's checksums; the decoder must survive all of them.
  assert.ok(aabnet < links.length);
});
