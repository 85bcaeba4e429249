// The page's half of what the game tells and asks: the game's module hands the host each piece
// with its kind's name and each line it waits for with the line's kind by number
// (../spil/forbindelse.js), in Latin-1 both ways, and the host hands the game its world's files as
// Latin-1 bytes (../spil/vaert.js). The names and numbers are the game's own (src/fortaeller/,
// Linjeart.h among them), read here from its sources, so that a kind renamed or moved on one side
// alone is found without a browser.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

import { SPALTER } from '../side/fortalt.js';
import { FORMAAL } from '../side/laesevisning.js';
import { Linje } from '../side/linje.js';
import { start } from '../spil/vaert.js';

const kilde = (sti) => readFileSync(new URL(`../../${sti}`, import.meta.url), 'utf8');

// The enumerators of `enum class <navn>` in a header, in their order: their numbers.
function enumeratorer(header, navn) {
  const krop = kilde(header).match(new RegExp(`enum class ${navn} \\{([^}]*)\\}`))[1];
  return [...krop.matchAll(/^\s*(\w+),/gm)].map((m) => m[1]);
}

const LINJEARTER = enumeratorer('src/fortaeller/Linjeart.h', 'Linjeart');
const TEKSTARTER = enumeratorer('src/fortaeller/Fortaeller.h', 'Tekstart');
// Each kind's name as navn() gives it to the page.
const ARTSNAVNE = new Map(
  [...kilde('src/fortaeller/Fortaeller.cpp').matchAll(/case Tekstart::(\w+):\s*return "(\w+)";/g)]
    .map((m) => [m[1], m[2]]),
);

// The game's module around forbindelse.js, with a memory of its own and a host that notes what it
// is handed; `givet` holds the bytes of each line the game is given.
function spilletsModul() {
  const HEAPU8 = new Uint8Array(1 << 16);
  const hoert = [];
  const givet = [];
  const PLADS = 0x8000;
  const Module = {
    vaert: {
      fortael: (art, tekst) => hoert.push({ art, tekst }),
      laesLinje: (prompt, art) => hoert.push({ prompt, art }),
    },
  };
  vm.runInNewContext(kilde('web/spil/forbindelse.js'), {
    Module,
    HEAPU8,
    ExitStatus: class {},
    _ruvovud_linjeplads: (laengde) => {
      givet.push(laengde);
      return PLADS;
    },
    _ruvovud_giv: (harLinje) => {
      if (harLinje) givet.push([...HEAPU8.subarray(PLADS, PLADS + givet.pop())]);
    },
  });
  // Puts `bytes` in the module's memory: its address and length.
  let fri = 0;
  const iHukommelsen = (bytes) => {
    HEAPU8.set(bytes, fri);
    fri += bytes.length;
    return [fri - bytes.length, bytes.length];
  };
  return { vaert: Module.vaert, hoert, givet, iHukommelsen };
}

const latin1 = (tekst) => Uint8Array.from(tekst, (t) => t.charCodeAt(0));

test('every line the game waits for reaches the page by its own kind', () => {
  assert.deepEqual([...LINJEARTER].sort(), ['jaNej', 'kommando', 'navn', 'svar']);
  const { vaert, hoert, iHukommelsen } = spilletsModul();
  const prompt = iHukommelsen(latin1('Hvad hedder du? '));
  LINJEARTER.forEach((_, nummer) => vaert.venterPaaLinje(...prompt, nummer));
  assert.deepEqual(hoert, LINJEARTER.map((art) => ({ prompt: 'Hvad hedder du? ', art })));
  // The reading view tells the player what each field is for.
  for (const art of LINJEARTER) assert.ok(FORMAAL[art], art);
});

test('every kind of piece has a name of its own, and the page lays out only kinds the game has', () => {
  assert.deepEqual([...ARTSNAVNE.keys()], TEKSTARTER, 'navn() names every kind, in order');
  const navne = [...ARTSNAVNE.values()];
  assert.equal(new Set(navne).size, navne.length, navne.join());
  for (const art of SPALTER) assert.ok(navne.includes(art), art);
});

test('a piece and its kind reach the page as the Latin-1 the game tells, ÿ and all', () => {
  const { vaert, hoert, iHukommelsen } = spilletsModul();
  const alle = Uint8Array.from({ length: 256 }, (_, i) => i);
  for (const art of ARTSNAVNE.values()) {
    vaert.stykkeInd(...iHukommelsen(latin1(art)), ...iHukommelsen(alle));
  }
  const tekst = String.fromCharCode(...alle);
  assert.deepEqual(hoert, [...ARTSNAVNE.values()].map((art) => ({ art, tekst })));
  assert.equal(hoert[0].tekst.at(-1), 'ÿ');
});

test('a line reaches the game as Latin-1, a character beyond it as one \'?\'', () => {
  const { vaert, givet } = spilletsModul();
  vaert.giv('Åse ÿ€😀');
  assert.deepEqual(givet, [[0xc5, 0x73, 0x65, 0x20, 0xff, 0x3f, 0x3f]]);
});

test('the line field takes every Latin-1 letter up to ÿ, and nothing past it', () => {
  const linje = new Linje({ prompt: '', plads: 80, historik: null, skaerm: { skriv() {} }, faerdig() {} });
  for (const t of ['æ', 'ÿ', '€', '😀', 'Ā']) linje.tast(t);
  assert.deepEqual(linje.tegn, ['æ', 'ÿ']);
});

test('a world given as text reaches the game as Latin-1 bytes, a character beyond it as \'?\'', async () => {
  const spil = `data:text/javascript,${encodeURIComponent(
    'export default ({vaert}) => {'
    + '  globalThis.verdenGivet = vaert.filer;'
    + '  vaert.gemIBrowseren = async () => {};'
    + '  vaert.slut(0);'
    + '};',
  )}`;
  const { done } = start({ files: { 'verden.csv': '1;Æble ÿ€;\n' }, saves: 'memory', module: spil, io: {} });
  assert.equal(await done, 0);
  assert.deepEqual(globalThis.verdenGivet, [['/verden/dat/verden.csv', latin1('1;Æble ÿ?;\n')]]);
});

// A stand-in game that asks for one line; what the host does around that wait.
async function enLinje(io) {
  const spil = `data:text/javascript,${encodeURIComponent(
    'export default ({vaert}) => {'
    + '  globalThis.raekkerGivet = vaert.raekker();'
    + '  vaert.gemIBrowseren = () => new Promise((saa) => setTimeout(() => {'
    + '    globalThis.gemtIBrowseren = true; saa(); }, 10));'
    + '  vaert.giv = () => vaert.slut(0);'
    + '  vaert.laesLinje(">", 0);'
    + '};',
  )}`;
  globalThis.gemtIBrowseren = false;
  const { done } = start({ files: {}, saves: 'memory', module: spil, io });
  assert.equal(await done, 0);
}

test('the game waits for a line only once its saves are in the browser', async () => {
  let gemtFoerLinjen = null;
  await enLinje({ line: () => {
    gemtFoerLinjen = globalThis.gemtIBrowseren;
    return 'stat';
  } });
  assert.equal(gemtFoerLinjen, true);
});

// A page that names no height (the authors' test play) is scrolled, never paged.
test('a page that gives no row count is told none, so the game never pauses for it', async () => {
  await enLinje({ line: () => 'stat' });
  assert.equal(globalThis.raekkerGivet, 0);
  await enLinje({ line: () => 'stat', rows: () => 12 });
  assert.equal(globalThis.raekkerGivet, 12);
});
