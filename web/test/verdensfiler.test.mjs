// A world from elsewhere: the Latin-1 files and the editor's Unicode, zips, folders and share
// links, and the zip reader and the link decoder against broken and hostile input.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { test } from 'node:test';
import { deflateSync, unzipSync, zipSync } from 'fflate';

import { laesFil, tilLatin1, udenforLatin1 } from '../verden/tegnsaet.mjs';
import { crc32 } from '../verden/kontrolsum.mjs';
import { VerdensFejl, fraZip, harVerdenslink, tilZip, udvaelg } from '../verden/verdensfiler.mjs';
import { FORNUFTIG_LINK, fraLink, tilLink, verdensAftryk } from '../verden/verdenslink.mjs';

const latin1 = (tekst) => Uint8Array.from(tekst, (c) => c.charCodeAt(0));
const utf8 = (tekst) => new TextEncoder().encode(tekst);

const DAT = new URL('../../dat/', import.meta.url);
const skibetVerden = Object.fromEntries(
  readdirSync(DAT).map((navn) => [navn, new Uint8Array(readFileSync(new URL(navn, DAT)))]),
);

test('a file is read as Latin-1 unless it is UTF-8, which is converted and told', () => {
  const cases = [
    {
      navn: 'Latin-1 with Danish letters',
      bytes: latin1('1;H\xf8jre h\xe5nd;\xc6ble;\n'),
      tekst: '1;Højre hånd;Æble;\n',
      varUtf8: false,
    },
    { navn: 'plain ASCII', bytes: latin1('1;Stuen;\n'), tekst: '1;Stuen;\n', varUtf8: false },
    { navn: 'UTF-8', bytes: utf8('1;Højre hånd;\n'), tekst: '1;Højre hånd;\n', varUtf8: true },
    {
      navn: 'UTF-8 with a byte-order mark',
      bytes: Uint8Array.of(0xef, 0xbb, 0xbf, ...utf8('ø;\n')),
      tekst: 'ø;\n',
      varUtf8: true,
    },
    // As the game reads them: the mark is dropped whatever follows it, and only the first is a mark.
    {
      navn: 'Latin-1 after a byte-order mark',
      bytes: Uint8Array.of(0xef, 0xbb, 0xbf, ...latin1('1;\xe6;\n')),
      tekst: '1;æ;\n',
      varUtf8: false,
    },
    {
      navn: 'ASCII after a byte-order mark',
      bytes: Uint8Array.of(0xef, 0xbb, 0xbf, ...latin1('1;\n')),
      tekst: '1;\n',
      varUtf8: true,
    },
    {
      navn: 'a second byte-order mark',
      bytes: Uint8Array.of(0xef, 0xbb, 0xbf, 0xef, 0xbb, 0xbf, 0x61),
      tekst: '\ufeffa',
      varUtf8: true,
    },
    // 0x80-0x9f are Latin-1 control characters, not windows-1252's letters.
    {
      navn: 'Latin-1 control bytes',
      bytes: Uint8Array.of(0x80, 0x9f, 0x41),
      tekst: '\x80\x9fA',
      varUtf8: false,
    },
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
    {
      stier: { 'min-verden/dat/verden.csv': a, 'min-verden/dat/npc.csv': b },
      ventet: { 'verden.csv': a, 'npc.csv': b },
    },
    { stier: { 'verden.csv': a }, ventet: { 'verden.csv': a } },
    { stier: { 'verden.csv': b, 'dat/verden.csv': a }, ventet: { 'verden.csv': a } },
    {
      stier: { 'dat\\verden.csv': a, 'dat/noter.txt': b, 'dat/indledning.txt': b },
      ventet: { 'verden.csv': a, 'indledning.txt': b },
    },
  ];
  for (const c of cases)
    assert.deepEqual(udvaelg(c.stier), c.ventet, JSON.stringify(Object.keys(c.stier)));
  assert.throws(() => udvaelg({ 'dat/indledning.txt': a, 'x.csv': b }), VerdensFejl);
});

// Every refusal is a sentence of the page's own, never a library's English words.
const ENGELSK = /invalid|unexpected|unknown|compression|data|error|EOF/i;

test('an exported zip holds dat/ and opens to the same files', () => {
  const zip = tilZip(skibetVerden);
  assert.deepEqual(fraZip(zip), skibetVerden);
  const navne = Object.keys(unzipSync(zip));
  assert.ok(
    navne.every((n) => n.startsWith('dat/')),
    navne.join(),
  );
});

// Zip programs may give each file a comment; the directory's entries are longer by it.
test('a zip whose files carry comments opens to the same files', () => {
  const [forste, ...andre] = Object.entries(skibetVerden);
  const zip = zipSync({
    [`dat/${forste[0]}`]: [forste[1], { comment: 'rummene' }],
    ...Object.fromEntries(andre.map(([navn, bytes]) => [`dat/${navn}`, [bytes, { comment: 'x' }]])),
  });
  assert.deepEqual(fraZip(zip), skibetVerden);
});

test('a zip that is damaged, cut short or not a zip is refused in Danish', () => {
  const stored = zipSync(
    { 'dat/verden.csv': latin1('1;Stuen;Et rum;\n'), 'dat/npc.csv': latin1('1;Ole;\n') },
    { level: 0 },
  );
  const indholdRettet = stored.slice();
  indholdRettet[30 + 'dat/verden.csv'.length + 2] ^= 0x01;
  // The central directory's CRC-32 of the first file, 16 bytes into its entry.
  const crcRettet = stored.slice();
  const central = stored.findLastIndex(
    (_, i) =>
      stored[i] === 0x50 &&
      stored[i + 1] === 0x4b &&
      stored[i + 2] === 1 &&
      stored[i + 3] === 2 &&
      i < stored.length - 60,
  );
  crcRettet[central + 16] ^= 0x80;
  const ukendtMetode = zipSync({ 'dat/verden.csv': latin1('1;Stuen;\n') }, { level: 0 });
  ukendtMetode.set([20, 0], 8);
  ukendtMetode.set([20, 0], ukendtMetode.length - 22 - 46 - 'dat/verden.csv'.length + 10);
  const cases = [
    { navn: 'a byte of a file changed', bytes: indholdRettet, ventet: /kontrolsum/ },
    { navn: 'a recorded CRC-32 changed', bytes: crcRettet, ventet: /kontrolsum/ },
    { navn: 'cut short', bytes: stored.subarray(0, stored.length - 30), ventet: /ikke en zip/ },
    { navn: 'an unknown way of packing', bytes: ukendtMetode, ventet: /metode/ },
    { navn: 'a zip in name only', bytes: latin1('PK\x03\x04 not really'), ventet: /ikke en zip/ },
    { navn: 'a text file', bytes: latin1('1;Stuen;'), ventet: /ikke en zip/ },
  ];
  for (const c of cases) {
    assert.throws(
      () => fraZip(c.bytes),
      (e) => e instanceof VerdensFejl && c.ventet.test(e.message) && !ENGELSK.test(e.message),
      c.navn,
    );
  }
});

// The same zip with its end directory in the zip64 form, as some tools write it for any size.
function somZip64(zip) {
  const data = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  const slut = zip.length - 22;
  const antal = data.getUint16(slut + 10, true);
  const stoerrelse = data.getUint32(slut + 12, true);
  const central = data.getUint32(slut + 16, true);
  const ud = new Uint8Array(slut + 56 + 20 + 22);
  const v = new DataView(ud.buffer);
  ud.set(zip.subarray(0, slut));
  v.setUint32(slut, 0x06064b50, true);
  v.setBigUint64(slut + 4, 44n, true);
  v.setBigUint64(slut + 24, BigInt(antal), true);
  v.setBigUint64(slut + 32, BigInt(antal), true);
  v.setBigUint64(slut + 40, BigInt(stoerrelse), true);
  v.setBigUint64(slut + 48, BigInt(central), true);
  v.setUint32(slut + 56, 0x07064b50, true);
  v.setBigUint64(slut + 64, BigInt(slut), true);
  v.setUint32(slut + 72, 1, true);
  ud.set(zip.subarray(slut), slut + 76);
  v.setUint16(slut + 76 + 8, 0xffff, true);
  v.setUint16(slut + 76 + 10, 0xffff, true);
  v.setUint32(slut + 76 + 16, 0xffffffff, true);
  return ud;
}

test('a zip with a zip64 end directory is read, and its CRC-32s held to, as any other', () => {
  const filer = { 'verden.csv': latin1('1;Stuen;Et rum;\n'), 'npc.csv': latin1('1;Ole;\n') };
  const zip = tilZip(filer, { niveau: 0 });
  assert.deepEqual(fraZip(somZip64(zip)), filer);
  const rettet = zip.slice();
  rettet[30 + 'dat/verden.csv'.length + 2] ^= 0x01;
  assert.throws(() => fraZip(somZip64(rettet)), /kontrolsum/);
});

test('the CRC-32 is the one zip and gzip use', () => {
  assert.equal(crc32(latin1('123456789')), 0xcbf43926);
  assert.equal(crc32(new Uint8Array()), 0);
});

test('a share link carries the whole world, its name and its author, and opens to the same', () => {
  const link = tilLink(skibetVerden, { navn: 'Hulen under Møllen', forfatter: 'Ea' });
  assert.ok(harVerdenslink(`#${link}`));
  assert.match(link, /^verden=2\.[A-Za-z0-9_-]+$/);
  assert.ok(link.length < FORNUFTIG_LINK, `${link.length} tegn`);
  const ventet = { filer: skibetVerden, navn: 'Hulen under Møllen', forfatter: 'Ea' };
  assert.deepEqual(fraLink(`#${link}`), ventet);
  assert.deepEqual(fraLink(link), ventet);
  assert.deepEqual(fraLink(tilLink({ 'verden.csv': latin1('1;Stuen;\n') })), {
    filer: { 'verden.csv': latin1('1;Stuen;\n') },
    navn: '',
    forfatter: '',
  });
  // Blanks typed around a name are no part of it.
  assert.deepEqual(
    fraLink(tilLink(skibetVerden, { navn: '  Hulen under Møllen ', forfatter: ' Ea  ' })),
    ventet,
  );
  // The content's name for the saves: the files decide it, not what the world is called.
  assert.equal(verdensAftryk(fraLink(link).filer), verdensAftryk(skibetVerden));
  assert.notEqual(
    verdensAftryk({ ...skibetVerden, 'npc.csv': latin1('') }),
    verdensAftryk(skibetVerden),
  );
});

test('a link from before the checksum opens, and one damaged in its zip is refused', () => {
  const gammelt = `verden=${Buffer.from(deflateSync(tilZip(skibetVerden, { niveau: 0 }), { level: 9 })).toString('base64url')}`;
  assert.deepEqual(fraLink(gammelt), { filer: skibetVerden, navn: '', forfatter: '' });
  // A byte of the first file's stored text, which its CRC-32 then no longer matches.
  const zip = tilZip(skibetVerden, { tid: new Date(2000, 0, 1), niveau: 0 });
  zip[Buffer.from(zip).indexOf(Buffer.from(Object.values(skibetVerden)[0]))] ^= 1;
  const beskadiget = `verden=${Buffer.from(deflateSync(zip, { level: 9 })).toString('base64url')}`;
  assert.throws(() => fraLink(beskadiget), /beskadiget/);
  assert.throws(() => fraLink(gammelt.slice(0, -20)), /beskadiget/);
});

// A small deterministic generator, so a failure names the case that made it.
function* tilfaeldige(frø) {
  let x = frø;
  for (;;) {
    x = (x * 1103515245 + 12345) >>> 0;
    yield x;
  }
}
const ALFABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_';

// Refused with a Danish sentence that says how to get a whole link, or opened to exactly `ventet`.
function afvistEllerUaendret(link, ventet) {
  let aabnet;
  try {
    aabnet = fraLink(link);
  } catch (e) {
    assert.ok(e instanceof VerdensFejl, `${link.slice(0, 40)}: ${e}`);
    assert.match(e.message, /^Linket er .*Bed den, der delte verdenen, om/);
    assert.doesNotMatch(e.message, ENGELSK);
    return 'afvist';
  }
  assert.deepEqual(aabnet, ventet, 'a damaged link opened to another world');
  return 'uændret';
}

test('a real link with one character changed anywhere is refused or opens to the same world', () => {
  const ventet = { filer: skibetVerden, navn: 'Spillets verden', forfatter: 'Ea' };
  const link = tilLink(skibetVerden, ventet);
  const tal = tilfaeldige(34);
  const udfald = { afvist: 0, uændret: 0 };
  for (let i = 0; i < 1000; i += 1) {
    const hvor = 'verden='.length + (tal.next().value % (link.length - 'verden='.length));
    const nyt = ALFABET[tal.next().value % ALFABET.length];
    udfald[afvistEllerUaendret(link.slice(0, hvor) + nyt + link.slice(hvor + 1), ventet)] += 1;
  }
  // A change in the last character's unused bits, or to the same character, changes nothing.
  assert.ok(udfald.afvist > 950, JSON.stringify(udfald));
});

test('a real link cut short anywhere is refused', () => {
  const link = tilLink(skibetVerden, { navn: 'Spillets verden' });
  const steder = [
    ...Array.from(
      { length: 300 },
      (_, i) => 'verden='.length + Math.floor((i * (link.length - 'verden='.length)) / 300),
    ),
    ...Array.from({ length: 12 }, (_, i) => link.length - 1 - i),
  ];
  for (const laengde of steder) {
    assert.equal(afvistEllerUaendret(link.slice(0, laengde), null), 'afvist', `cut to ${laengde}`);
  }
});

test('a zip bomb is refused before it is unpacked', () => {
  const stor = new Uint8Array(9 * 1024 * 1024);
  const zip = zipSync({ 'dat/verden.csv': stor }, { level: 9 });
  assert.throws(() => fraZip(zip), /MB/);
  // A link that claims, or inflates to, far more than any world is stopped while it inflates.
  const hoved = (laengde) =>
    Buffer.from([
      0,
      0,
      0,
      0,
      laengde >>> 24,
      (laengde >>> 16) & 0xff,
      (laengde >>> 8) & 0xff,
      laengde & 0xff,
    ]);
  const nuller = deflateSync(new Uint8Array(64 * 1024 * 1024), { level: 9 });
  for (const laengde of [64 * 1024 * 1024, 1000]) {
    assert.throws(
      () => fraLink(`verden=2.${Buffer.concat([hoved(laengde), nuller]).toString('base64url')}`),
      VerdensFejl,
    );
  }
});

test('the link decoder answers every broken or hostile link with its own refusal', () => {
  const ventet = {
    filer: { 'verden.csv': latin1('1;Stuen;Et rum;0;0;0;0;0;0;0;\n') },
    navn: 'Stuen',
    forfatter: '',
  };
  const godt = tilLink(ventet.filer, ventet);
  const kode = godt.slice('verden=2.'.length);
  const tal = tilfaeldige(27);
  const links = [
    'verden=',
    'verden=A',
    'verden=2.',
    'verden=2.A',
    'verden=2.%%%',
    'verden=<script>',
    'verden=2.<script>',
    godt.slice(0, -5),
  ];
  for (let i = 0; i < 2000; i += 1) {
    const tegn = [...kode];
    const aendringer = 1 + (tal.next().value % 4);
    for (let j = 0; j < aendringer; j += 1) {
      const hvor = tal.next().value % tegn.length;
      tegn[hvor] = ALFABET[tal.next().value % ALFABET.length];
    }
    links.push(`verden=2.${tegn.join('').slice(0, tegn.length - (tal.next().value % 3))}`);
  }
  for (const link of links) afvistEllerUaendret(link, ventet);
  assert.throws(() => fraLink('noget=andet'), VerdensFejl);
  // Whole links, checksum and all, whose name line no page of ours writes.
  const zip = tilZip(ventet.filer, { niveau: 0 });
  for (const om of [
    '{"navn":"x"}',
    '{"navn":"x","forfatter":7}',
    `{"navn":"x","forfatter":"${'E'.repeat(201)}"}`,
    '[]',
    '{"navn":"x","forfatter":""}{',
    'ingen JSON',
  ]) {
    const indhold = Buffer.concat([Buffer.from(`${om}\n`), zip]);
    const hoved = Buffer.alloc(8);
    hoved.writeUInt32BE(crc32(Buffer.concat([Buffer.from('2'), indhold])), 0);
    hoved.writeUInt32BE(indhold.length, 4);
    assert.throws(
      () =>
        fraLink(`verden=2.${Buffer.concat([hoved, deflateSync(indhold)]).toString('base64url')}`),
      (e) => e instanceof VerdensFejl && /^Linket er beskadiget/.test(e.message),
      om,
    );
  }
});
