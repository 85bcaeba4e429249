// The checker and the map compiled to WebAssembly against ruvovud-tjek and ruvovud-kort on the
// same files: the messages, the summary, the exit status and the DOT must be the native tools',
// word for word, on the shipped world and on worlds with faults.
//
//   node web/test/vaerktoejtest.mjs <page folder (build-web/side)> <native tools (build-tests/tools)>

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';

import { aabnVaerktoej } from '../forfatter/vaerktoej.mjs';
import { DATAFILER } from '../verden/verdensfiler.mjs';

const modulMappe = resolve(process.argv[2] ?? 'build-web/side');
const vaerktoejer = resolve(process.argv[3] ?? 'build-tests/tools');
const DAT = new URL('../../dat/', import.meta.url);
const latin1 = (tekst) => Uint8Array.from(tekst, (c) => c.charCodeAt(0));

let vaerktoej;
const mapper = [];

before(async () => {
  const { default: lavModul } = await import(
    pathToFileURL(join(modulMappe, 'ruvovud-vaerktoej.mjs')).href
  );
  vaerktoej = await aabnVaerktoej(lavModul, {
    wasmBinary: readFileSync(join(modulMappe, 'ruvovud-vaerktoej.wasm')),
  });
});

after(() => {
  for (const mappe of mapper) rmSync(mappe, { recursive: true, force: true });
});

const skibetVerden = () =>
  Object.fromEntries(
    readdirSync(DAT).map((navn) => [navn, new Uint8Array(readFileSync(new URL(navn, DAT)))]),
  );

// The files as a folder with dat/, where the native tools are run as an author would, from the
// folder above dat/.
function somMappe(filer) {
  const mappe = mkdtempSync(join(tmpdir(), 'ruvovud-vaerktoej-'));
  mapper.push(mappe);
  mkdirSync(join(mappe, 'dat'));
  for (const [navn, bytes] of Object.entries(filer)) writeFileSync(join(mappe, 'dat', navn), bytes);
  return mappe;
}

function koer(program, argumenter, mappe) {
  const r = spawnSync(join(vaerktoejer, program), argumenter, { cwd: mappe, encoding: 'utf8' });
  assert.equal(r.error, undefined, `${program}: ${r.error}`);
  return r;
}

// What ruvovud-tjek prints, rebuilt from the module's JSON as the page shows it.
function somTjek(svar) {
  const optaelling = `ruvovud-tjek: ${svar.optaelling}`;
  return {
    stdout: svar.fund
      .flatMap((f) => [f.somLinje, ...f.foelgeLinjer])
      .map((l) => `${l}\n`)
      .join(''),
    stderr: ['Verden i dat/:', ...svar.oversigt.map((l) => `  ${l}`), optaelling]
      .map((l) => `${l}\n`)
      .join(''),
    status: svar.udgangsstatus,
  };
}

function medAendring(filer, navn, aendr) {
  const tekst = Buffer.from(filer[navn]).toString('latin1');
  return { ...filer, [navn]: latin1(aendr(tekst)) };
}

function uden(filer, navn) {
  const { [navn]: _, ...rest } = filer;
  return rest;
}

const verdener = {
  'the shipped world': () => skibetVerden(),
  'an exit to a missing room': () =>
    medAendring(skibetVerden(), 'verden.csv', (t) =>
      t.replace(/^(\d+;[^;]*;[^;]*;)\d+;/m, '$1999;'),
    ),
  'a world saved as UTF-8': () => ({
    ...skibetVerden(),
    'verden.csv': new TextEncoder().encode(
      Buffer.from(skibetVerden()['verden.csv']).toString('latin1'),
    ),
  }),
  'no level table and no persons': () => uden(uden(skibetVerden(), 'level.csv'), 'npc.csv'),
  'broken numbers and a short line': () =>
    medAendring(skibetVerden(), 'monster.csv', (t) =>
      t.replace(/;\d+;/, ';1x;').replace(/\n/, '\n7;kort\n'),
    ),
  'a strange byte in the opening text': () => ({
    ...skibetVerden(),
    'indledning.txt': Uint8Array.of(0x48, 0x01, 0x0a),
  }),
  'one room only': () => ({ 'verden.csv': latin1('1;Stuen;Et rum;0;0;0;0;0;0;0;\n') }),
  'heaven as the start room, its follow-ons counted': () => ({
    ...skibetVerden(),
    'verden.csv': latin1(
      '2;Start;b;3;0;0;0;0;0;1;\n3000;Himlen;b;0;0;0;0;0;2;1;\n3;Gang;b;0;0;2;0;0;0;0;\n',
    ),
  }),
};

test('the checker in WebAssembly says what ruvovud-tjek says, word for word', () => {
  for (const [navn, lav] of Object.entries(verdener)) {
    const filer = lav();
    const native = koer('ruvovud-tjek', [], somMappe(filer));
    const svar = vaerktoej.tjek(filer);
    assert.deepEqual(
      somTjek(svar),
      { stdout: native.stdout, stderr: native.stderr, status: native.status },
      navn,
    );
    assert.ok(
      svar.fund.every((f) => f.linje >= 0 && DATAFILER.concat('indledning.txt').includes(f.fil)),
      navn,
    );
    // The editor marks by `alvor`: it must be the kind the native line names.
    assert.ok(
      svar.fund.every((f) => f.somLinje.includes(`: ${f.alvor}: `)),
      navn,
    );
  }
});

test('the map in WebAssembly is the DOT ruvovud-kort writes', () => {
  for (const [navn, lav] of Object.entries(verdener)) {
    const filer = lav();
    const mappe = somMappe(filer);
    for (const ting of [false, true]) {
      const native = koer('ruvovud-kort', ting ? ['--ting'] : [], mappe);
      assert.equal(
        vaerktoej.kort(filer, { ting }),
        native.stdout,
        `${navn}${ting ? ' --ting' : ''}`,
      );
    }
  }
});

test('each check sees only the files it is given', () => {
  const fuld = vaerktoej.tjek(skibetVerden());
  const tom = vaerktoej.tjek({});
  assert.equal(
    tom.fund.filter((f) => f.tekst.startsWith('filen findes ikke')).length,
    DATAFILER.length,
  );
  assert.deepEqual(vaerktoej.tjek(skibetVerden()), fuld);
  assert.throws(() => vaerktoej.tjek({ '../x': latin1('') }), /filnavn/);
});

test('the layouts written for the editor name the data files in the order the game reads them', () => {
  const formater = JSON.parse(readFileSync(join(modulMappe, 'filformater.json'), 'utf8'));
  assert.deepEqual(
    formater.map((f) => f.fil),
    DATAFILER,
  );
  const monster = formater.find((f) => f.fil === 'monster.csv');
  assert.equal(monster.felter[6].navn, 'træfkrav, THAC0');
  // The table's texts for authors are Latin-1 in the checker and UTF-8 on the page.
  assert.match(monster.felter[2].betydning, /lavere sværere\.$/);
  assert.equal(monster.felter[3].slags, 'ID på en rustning (ting-armor.csv)');
});

test("the Worker's answers take the editor's text as the Latin-1 files it is saved as", async () => {
  const { lavSvarer } = await import('../forfatter/svarer.mjs');
  const svar = lavSvarer(vaerktoej);
  const tekst = '1;Højre hånd;Et rum;0;0;0;0;0;0;0;\n2;Køkken – nord;Et rum;0;0;0;0;0;0;0;\n';
  const ventet = vaerktoej.tjek({ 'verden.csv': latin1(tekst.replace('–', '?')) });
  assert.deepEqual(svar({ nr: 1, hvad: 'tjek', tekster: { 'verden.csv': tekst } }), {
    nr: 1,
    svar: ventet,
  });
  assert.match(svar({ nr: 2, hvad: 'kort', tekster: { 'verden.csv': tekst } }).svar, /^digraph/);
  assert.match(svar({ nr: 3, hvad: 'noget', tekster: {} }).fejl, /ukendt/);
  assert.match(svar({ nr: 4, hvad: 'tjek', tekster: { '/etc/x': '' } }).fejl, /filnavn/);
});

test('an empty world has its twelve files and no error, only the warnings that it has no monsters yet', async () => {
  const { tomVerden } = await import('../forfatter/tomverden.mjs');
  const { tilLatin1 } = await import('../verden/tegnsaet.mjs');
  const tekster = tomVerden();
  assert.deepEqual(Object.keys(tekster), DATAFILER);
  const svar = vaerktoej.tjek(
    Object.fromEntries(Object.entries(tekster).map(([n, t]) => [n, tilLatin1(t)])),
  );
  assert.deepEqual(
    svar.fund.map((f) => [f.fil, f.alvor]),
    [
      ['monster.csv', 'advarsel'],
      ['mlink.csv', 'advarsel'],
    ],
  );
  assert.match(svar.oversigt[0], /startrum: rum 1 "Stuen"/);
});
