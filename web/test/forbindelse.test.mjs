// The page's half of what the game tells and asks: the game's module hands the host all it told
// since it last waited, each piece with its kind's name and the line it waits for with the line's
// kind's name, in one JSON array of Latin-1 (../spil/forbindelse.js, src/konsol/Udbakke.h); the
// player's line goes back in Latin-1, and the host hands the game its world's files as Latin-1
// bytes (../spil/vaert.js). The names are the game's own (src/fortaeller/), read here from its
// sources, so that a kind renamed or added on one side alone is found without a browser.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';

import { laesKilderne, spilletsArter, uenigheder } from '../arter.mjs';
import { Fortalt, SPALTER } from '../side/fortalt.js';
import { FORMAAL } from '../side/laesevisning.js';
import { Linje } from '../side/linje.js';
import { start } from '../spil/vaert.js';

const kilde = (sti) => readFileSync(new URL(`../../${sti}`, import.meta.url), 'utf8');

const KILDERNE = laesKilderne();
const {
  linjearter: LINJEARTER,
  tekstarter: TEKSTARTER,
  artsnavne: ARTSNAVNE,
  linjenavne: LINJENAVNE,
} = spilletsArter(KILDERNE);
const SIDENS = { spalter: SPALTER, formaal: FORMAAL };

// The game's module around forbindelse.js, with a memory of its own and a host that notes what it
// is handed; `givet` holds the bytes of each line the game is given.
function spilletsModul() {
  const HEAPU8 = new Uint8Array(1 << 16);
  const hoert = [];
  const givet = [];
  const PLADS = 0x8000;
  const Module = {
    vaert: {
      udgave: (poster) => hoert.push(...poster),
      kolonner: () => 80,
      raekker: () => 0,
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
    _ruvovud_giv: (harLinje, kolonner, raekker) => {
      if (harLinje) givet.push([...HEAPU8.subarray(PLADS, PLADS + givet.pop())]);
      givet.push({ kolonner, raekker });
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

test('every line the game waits for has a name the page knows', () => {
  assert.deepEqual([...LINJENAVNE.keys()], LINJEARTER, 'navn() names every kind of line, in order');
  assert.deepEqual([...LINJENAVNE.values()].sort(), ['jaNej', 'kommando', 'navn', 'svar']);
  // The reading view tells the player what each field is for.
  for (const art of LINJENAVNE.values()) assert.ok(FORMAAL[art], art);
});

test('every kind of piece has a name of its own, and the page lays out only kinds the game has', () => {
  assert.deepEqual([...ARTSNAVNE.keys()], TEKSTARTER, 'navn() names every kind, in order');
  const navne = [...ARTSNAVNE.values()];
  assert.equal(new Set(navne).size, navne.length, navne.join());
  for (const art of SPALTER) assert.ok(navne.includes(art), art);
});

test('the page build agrees with the game on every kind', () => {
  assert.deepEqual(uenigheder(KILDERNE, SIDENS), []);
});

// A kind changed on one side alone, as the page build's check must find it: what changes, and a
// word of what the check says.
const UENIGE = [
  {
    hvad: 'a kind of line renamed in navn()',
    kilder: { navne: (k) => k.replace('return "jaNej";', 'return "jaEllerNej";') },
    siger: /"jaEllerNej", whose purpose/,
  },
  {
    hvad: 'a kind of piece added to the enum alone',
    kilder: { tekstarter: (k) => k.replace('  pause,', '  pause,\n  kort,') },
    siger: /kinds are .*pause, kort/,
  },
  {
    hvad: 'a kind of piece renamed in navn() that the page lays out',
    kilder: { navne: (k) => k.replace('return "udgange";', 'return "udgang";') },
    siger: /pieces of kind "udgange"/,
  },
  {
    hvad: 'two kinds of piece given one name',
    kilder: { navne: (k) => k.replace('return "rumbeskrivelse";', 'return "rumnavn";') },
    siger: /both named "rumnavn"/,
  },
];
for (const { hvad, kilder, siger } of UENIGE) {
  test(`the page build stops at ${hvad}`, () => {
    const aendret = { ...KILDERNE };
    for (const [fil, aendring] of Object.entries(kilder)) {
      aendret[fil] = aendring(KILDERNE[fil]);
      assert.notEqual(
        aendret[fil],
        KILDERNE[fil],
        `${hvad}: the case no longer changes the source`,
      );
    }
    const fejl = uenigheder(aendret, SIDENS);
    assert.equal(fejl.length, 1, fejl.join('\n'));
    assert.match(fejl[0], siger);
  });
}

// What the game told, as src/konsol/Udbakke.cpp writes it: JSON whose strings hold Latin-1 bytes
// as they are and escape the control characters, a quote and a backslash.
const somUdbakken = (poster) => latin1(JSON.stringify(poster));

test('what the game told reaches the page in one go, as the Latin-1 the game tells, ÿ and all', () => {
  const { vaert, hoert, iHukommelsen } = spilletsModul();
  const tekst = String.fromCharCode(...Array.from({ length: 256 }, (_, i) => i));
  const poster = [
    ...[...ARTSNAVNE.values()].map((art) => ({ art, tekst })),
    { art: 'boks', raekker: [{ ramme: '***' }, { venstre: '* ', indhold: 'Åse', hoejre: ' *' }] },
    { skaerm: '\x1b[2J\x1b[H' },
    { vent: 'linje', art: 'kommando', prompt: '10/10>' },
  ];
  vaert.udgaveInd(...iHukommelsen(somUdbakken(poster)));
  // Parsed in the module's own realm, whose objects are not this one's.
  assert.deepEqual(structuredClone(hoert), poster);
  assert.equal(hoert[0].tekst.at(-1), 'ÿ');
});

test("the game is given the window's size with each line, and with the end of input", () => {
  const { vaert, givet } = spilletsModul();
  vaert.kolonner = () => 41;
  vaert.raekker = () => 12;
  vaert.giv('x');
  vaert.giv(null);
  assert.deepEqual(givet, [[0x78], { kolonner: 41, raekker: 12 }, { kolonner: 41, raekker: 12 }]);
});

test("a line reaches the game as Latin-1, a character beyond it as one '?'", () => {
  const { vaert, givet } = spilletsModul();
  vaert.giv('Åse ÿ€😀');
  assert.deepEqual(givet[0], [0xc5, 0x73, 0x65, 0x20, 0xff, 0x3f, 0x3f]);
});

test('the line field takes every Latin-1 letter up to ÿ, and nothing past it', () => {
  const linje = new Linje({
    prompt: '',
    plads: 80,
    historik: null,
    skaerm: { skriv() {} },
    faerdig() {},
  });
  for (const t of ['æ', 'ÿ', '€', '😀', 'Ā']) linje.tast(t);
  assert.deepEqual(linje.tegn, ['æ', 'ÿ']);
});

test("a world given as text reaches the game as Latin-1 bytes, a character beyond it as '?'", async () => {
  const spil = `data:text/javascript,${encodeURIComponent(
    'export default ({vaert}) => {' +
      '  globalThis.verdenGivet = vaert.filer;' +
      '  vaert.gemIBrowseren = async () => {};' +
      '  vaert.slut(0);' +
      '};',
  )}`;
  const { done } = start({
    files: { 'verden.csv': '1;Æble ÿ€;\n' },
    saves: 'memory',
    module: spil,
    io: {},
  });
  assert.equal(await done, 0);
  assert.deepEqual(globalThis.verdenGivet, [['/verden/dat/verden.csv', latin1('1;Æble ÿ?;\n')]]);
});

// A stand-in game that asks for one line; what the host does around that wait.
async function enLinje(io) {
  const spil = `data:text/javascript,${encodeURIComponent(
    'export default ({vaert}) => {' +
      '  globalThis.raekkerGivet = vaert.raekker();' +
      '  vaert.gemIBrowseren = () => new Promise((saa) => setTimeout(() => {' +
      '    globalThis.gemtIBrowseren = true; saa(); }, 10));' +
      '  vaert.giv = () => vaert.slut(0);' +
      '  vaert.udgave([{vent: "linje", art: "kommando", prompt: ">"}]);' +
      '};',
  )}`;
  globalThis.gemtIBrowseren = false;
  const { done } = start({ files: {}, saves: 'memory', module: spil, io });
  assert.equal(await done, 0);
}

test('the game waits for a line only once its saves are in the browser', async () => {
  let gemtFoerLinjen = null;
  await enLinje({
    line: () => {
      gemtFoerLinjen = globalThis.gemtIBrowseren;
      return 'stat';
    },
  });
  assert.equal(gemtFoerLinjen, true);
});

// A page that names no height (the authors' test play) is scrolled, never paged.
test('a page that gives no row count is told none, so the game never pauses for it', async () => {
  await enLinje({ line: () => 'stat' });
  assert.equal(globalThis.raekkerGivet, 0);
  await enLinje({ line: () => 'stat', rows: () => 12 });
  assert.equal(globalThis.raekkerGivet, 12);
});

// The page narrator's own layout, which the reading view follows: every kind it tells by a name of
// its own begins a line of its own at least.
test('each kind of layout the page narrator tells is one the reading view lays out', () => {
  const layout = [
    ...kilde('src/forsider/side/Side.cpp').matchAll(/udbakke::layout\("(\w+)"\)/g),
  ].map((m) => m[1]);
  assert.deepEqual([...new Set(layout)].sort(), ['raekke', 'ryd']);
  for (const art of layout) {
    const tekst = new Fortalt();
    for (const stykke of [
      { kind: 'prosa', text: 'a' },
      { kind: art, text: '' },
      { kind: 'prosa', text: 'b' },
    ]) {
      tekst.stykke(stykke);
    }
    assert.deepEqual(
      tekst.skaerme
        .flat()
        .map((l) => l.tekst)
        .filter((t) => t),
      ['a', 'b'],
      art,
    );
  }
});

// What the host makes of the game's records: the terminal's text, whole, with the console's own
// bytes where it gave them, and the pieces with a box's rows in their parts.
test('a box reaches the terminal whole and the reading view in its parts; a piece laid out otherwise is shown as laid out', async () => {
  const rows = [{ ramme: '***' }, { venstre: '* ', indhold: 'a', hoejre: ' *' }, {}];
  const poster = [
    { art: 'boks', raekker: rows },
    { art: 'prosa', tekst: 'b c', skaerm: 'b\nc' },
  ];
  const spil = `data:text/javascript,${encodeURIComponent(
    `export default ({vaert}) => { vaert.gemIBrowseren = async () => {}; vaert.udgave(${JSON.stringify(poster)}); vaert.slut(0); };`,
  )}`;
  let tekst = '';
  const stykker = [];
  const io = {
    text: (t) => {
      tekst += t;
    },
    piece: (p) => stykker.push(p),
  };
  const { done } = start({ files: {}, saves: 'memory', module: spil, io });
  assert.equal(await done, 0);
  assert.equal(tekst, '***\n* a *\n\nb\nc');
  assert.deepEqual(stykker, [
    { kind: 'boks', text: '***\n* a *\n\n', rows },
    { kind: 'prosa', text: 'b c' },
  ]);
});
