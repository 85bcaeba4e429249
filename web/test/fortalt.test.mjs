// The reading view's keeping of what the game told: pieces with their kinds as screens of lines,
// and what a screen reader hears of them.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Fortalt, kunDetNye, nytSiden, somTale } from '../side/fortalt.js';

const SKILLE = `>${'-'.repeat(78)}<`;

// Pieces as [kind, text], an answer as {ekko}; the screens as "kind|text|answer" a line.
function fortalt(...stykker) {
  const tekst = new Fortalt();
  for (const stykke of stykker) {
    if (Array.isArray(stykke)) tekst.stykke({ kind: stykke[0], text: stykke[1] ?? '' });
    else tekst.ekko(stykke.ekko);
  }
  return tekst;
}
const somTekst = (tekst) =>
  tekst.skaerme.map((skaerm) =>
    skaerm.map((l) => `${l.art}|${l.tekst}${l.ekko === null ? '' : `|${l.ekko}`}`),
  );

test('pieces become screens of lines of their kinds', async (t) => {
  const rum =
    'Rum: Krostuen i Den Gyldne Gås. Lave, sodede bjælker, en knitrende ild i kaminen ' +
    'og duften af øl og stegt flæsk.';
  const tilfaelde = [
    [
      'a cleared screen starts the next',
      [['prosa', 'a\n'], ['ryd'], ['prosa', 'b']],
      [['prosa|a', 'prosa|'], ['prosa|b']],
    ],
    [
      'clearing an empty screen starts none',
      [['ryd'], ['prosa', 'b'], ['ryd'], ['ryd'], ['prosa', 'c']],
      [['prosa|b'], ['prosa|c']],
    ],
    [
      'a long description stays one line, whatever the width',
      [['rumbeskrivelse', `\n${rum}`]],
      [['prosa|', `rumbeskrivelse|${rum}`]],
    ],
    [
      'a row of the room and its line end',
      [
        ['separator', `\n${SKILLE}`],
        ['udgange', 'Udgange  : | ned'],
        ['udgange', '\n'],
        ['ting', '\nTing     : | kniv'],
        ['prompt', '\n10/10>'],
      ],
      [
        [
          'prosa|',
          `separator|${SKILLE}`,
          'udgange|Udgange  : | ned',
          'udgange|',
          'ting|Ting     : | kniv',
          'prompt|10/10>',
        ],
      ],
    ],
    [
      'text on an empty line gives it its kind',
      [
        ['prosa', 'x\n'],
        ['spoergsmaal', 'Ja/Nej? '],
      ],
      [['prosa|x', 'spoergsmaal|Ja/Nej? ']],
    ],
    [
      'a new row only where the line holds something',
      [['raekke'], ['prosa', 'a'], ['raekke'], ['raekke'], ['prosa', 'b']],
      [['prosa|a', 'prosa|b']],
    ],
    [
      'a pause asks on a line of its own',
      [
        ['prosa', 'a'],
        ['pause', 'Tryk . . . '],
        ['prosa', 'b'],
      ],
      [['prosa|a', 'pause|Tryk . . . ', 'prosa|b']],
    ],
    [
      "the player's line ends the line it was typed on",
      [['prompt', '10/10>'], { ekko: 'g nord' }, ['rumnavn', 'Rum']],
      [['prompt|10/10>|g nord', 'rumnavn|Rum']],
    ],
    [
      'an empty answer still ends the line',
      [['spoergsmaal', 'Navn: '], { ekko: '' }, ['prosa', 'x']],
      [['spoergsmaal|Navn: |', 'prosa|x']],
    ],
    [
      'a word of the page stands on a line of its own',
      [
        ['prosa', 'a'],
        ['besked', 'Spillet er slut.'],
        ['prosa', 'b'],
      ],
      [['prosa|a', 'besked|Spillet er slut.', 'prosa|b']],
    ],
    [
      "the loader's row and the blank line after it stay the loader's",
      [
        ['indlaesning', 'Indlæser verden '],
        ['indlaesning', '..'],
        ['indlaesning', '\nverden er klar!\n'],
        ['spoergsmaal', '\nVelkomme'],
      ],
      [
        [
          'indlaesning|Indlæser verden ..',
          'indlaesning|verden er klar!',
          'indlaesning|',
          'spoergsmaal|Velkomme',
        ],
      ],
    ],
  ];
  for (const [hvad, stykker, forventet] of tilfaelde) {
    await t.test(hvad, () => assert.deepEqual(somTekst(fortalt(...stykker)), forventet));
  }
});

test("a box's rows keep the parts the game gave them, line by line", () => {
  const rows = [{ ramme: '*****' }, { venstre: '* ', indhold: 'a', hoejre: ' *' }, {}];
  const tekst = new Fortalt();
  tekst.stykke({ kind: 'boks', text: '*****\n* a *\n\n', rows });
  assert.deepEqual(
    tekst.skaerm.map(({ tekst: t, dele }) => [t, dele]),
    [
      ['*****', rows[0]],
      ['* a *', rows[1]],
      ['', null],
      ['', null],
    ],
  );
});

test('each kind is read as its words, drawn lines and the loader as nothing', async (t) => {
  const tilfaelde = [
    ['separator', SKILLE, ''],
    ['indlaesning', 'Indlæser verden ....', ''],
    ['boks', '***********', '', { ramme: '***********' }],
    [
      'boks',
      '******** info ********',
      'info',
      { venstre: '********', titel: ' info ', hoejre: '********' },
    ],
    [
      'boks',
      '* a <fjenden>  angribes fjenden.   *',
      'a <fjenden> angribes fjenden.',
      { venstre: '* ', indhold: 'a <fjenden>  angribes fjenden.', hoejre: '   *' },
    ],
    ['boks', 'Liv        : 10/10', 'Liv: 10/10', { indhold: 'Liv        : 10/10' }],
    ['udgange', 'Udgange  : | ned | syd', 'Udgange: ned, syd'],
    ['personer', 'Personer : | (x2) Bodil', 'Personer: (x2) Bodil'],
    ['liste', 'gem [navn]     gem spillet', 'gem [navn] gem spillet'],
    ['rumbeskrivelse', '  Rum: Kammeret.  ', 'Rum: Kammeret.'],
    // Prose keeps its own blanks and colons: only rows in columns are pairs.
    ['prosa', 'Bodil siger: | ja  nej', 'Bodil siger: | ja  nej'],
  ];
  for (const [art, tekst, laest, dele = null] of tilfaelde) {
    await t.test(`${art}: ${tekst}`, () => assert.equal(somTale({ art, tekst, dele }), laest));
  }
});

test('the short reading leaves out a state line like the last of its kind', () => {
  const sidst = new Map();
  const tur = (...linjer) =>
    kunDetNye(
      linjer.map(([art, tekst]) => ({ art, tekst })),
      sidst,
    ).map((l) => l.tekst);
  assert.deepEqual(
    tur(
      ['rumnavn', 'Rum: A'],
      ['udgange', 'Udgange  : | ned'],
      ['udgange', ''],
      ['ting', 'Ting     : | kniv'],
      ['prompt', '10/10>'],
    ),
    ['Rum: A', 'Udgange  : | ned', '', 'Ting     : | kniv', '10/10>'],
  );
  assert.deepEqual(
    tur(
      ['rumnavn', 'Rum: A'],
      ['udgange', 'Udgange  : | ned'],
      ['udgange', ''],
      ['ting', 'Ting     : | kniv'],
      ['prompt', '10/10>'],
    ),
    ['Rum: A', ''],
  );
  assert.deepEqual(tur(['ting', 'Ting     : | ost'], ['prompt', '9/10>']), [
    'Ting     : | ost',
    '9/10>',
  ]);
  assert.deepEqual(tur(['prosa', 'Udgange  : | ned'], ['ting', 'Ting     : | kniv']), [
    'Udgange  : | ned',
    'Ting     : | kniv',
  ]);
});

test('what is new since the last reading: the rest of a line, then the lines after it', () => {
  const tekst = fortalt(['prosa', 'Du rammer']);
  const laest = [];
  let maerke = null;
  const ture = [[], [['prosa', ' trolden.\nDen falder.']], [['ryd'], ['rumnavn', 'Rum: B']]];
  for (const stykker of ture) {
    for (const [kind, text = ''] of stykker) tekst.stykke({ kind, text });
    const nyt = nytSiden(maerke, tekst.skaerme);
    laest.push(nyt.nye.map((l) => l.tekst));
    maerke = nyt.maerke;
  }
  assert.deepEqual(laest, [['Du rammer'], [' trolden.', 'Den falder.'], ['', 'Rum: B']]);
});
