// The reading view's reading of the game's output: screens, rows and the lines they came from.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import {test} from 'node:test';

import {Skaermtekst, linjer} from '../side/tekstlinjer.js';

const SKILLE = `>${'-'.repeat(78)}<`;

function skaerme(...stykker) {
  const tekst = new Skaermtekst();
  for (const stykke of stykker) {
    if (typeof stykke === 'string') tekst.skriv(stykke);
    else tekst.ekko(stykke.ekko);
  }
  return tekst.skaerme.map((skaerm) => skaerm.map((r) => r.tekst + (r.ekko ?? '')));
}

test('the output becomes screens of rows as a terminal shows them', async (t) => {
  const tilfaelde = [
    ['a cleared screen starts the next', ['a\n\x1b[2J\x1b[Hb'], [['a', ''], ['b']]],
    ['clearing an empty screen starts none', ['\x1b[2J\x1b[Hb\x1b[2J\x1b[2J\x1b[Hc'],
      [['b'], ['c']]],
    ['a carriage return writes over the row', ['mere . . .\rx'], [['xere . . .']]],
    ['erasing to the end of the row', ['mere . . .\r\x1b[Kx'], [['x']]],
    ['erasing the whole row keeps the cursor', ['ab\x1b[2Kc'], [['  c']]],
    ['colours change no text', ['\r\n\x1b[33mSpillet er slut.\x1b[0m\r\n'],
      [['', 'Spillet er slut.', '']]],
    ['the player\'s line ends the row it was typed on', ['10/10>', {ekko: 'g nord'}, 'Rum'],
      [['10/10>g nord', 'Rum']]],
    ['an empty answer still ends the row', ['Navn: ', {ekko: ''}, 'x'], [['Navn: ', 'x']]],
  ];
  for (const [hvad, stykker, forventet] of tilfaelde) {
    await t.test(hvad, () => assert.deepEqual(skaerme(...stykker), forventet));
  }
});

test('Danish letters split between two writes arrive whole', () => {
  const tekst = new Skaermtekst();
  const afkoder = new TextDecoder('utf-8');
  const bytes = new TextEncoder().encode('Gås øl');
  tekst.skriv(afkoder.decode(bytes.subarray(0, 2), {stream: true}));
  tekst.skriv(afkoder.decode(bytes.subarray(2), {stream: true}));
  assert.equal(tekst.raekke.tekst, 'Gås øl');
});

test('rows laid out for a narrow terminal view become the game\'s lines again', () => {
  const tekst = new Skaermtekst(40);
  tekst.skriv('Rum: Krostuen i Den Gyldne Gås. Lave,\nsodede bjælker.\n');
  tekst.kolonner = 80;
  tekst.skriv('Rum: Krostuen i Den Gyldne Gås. Lave,\nsodede bjælker.');
  assert.deepEqual(linjer(tekst.skaerm).map((l) => l.tekst), [
    'Rum: Krostuen i Den Gyldne Gås. Lave, sodede bjælker.',
    'Rum: Krostuen i Den Gyldne Gås. Lave,', 'sodede bjælker.']);
});

const raekker = (...tekster) => tekster.map((tekst) => ({tekst, ekko: null}));
const somTekst = (ud) => ud.map((l) => `${l.art}|${l.tekst}${l.ekko === null ? '' : `|${l.ekko}`}`);

test('rows broken for 80 columns become the game\'s lines again', async (t) => {
  const rum = [
    'Rum: Krostuen i Den Gyldne Gås. Lave, sodede bjælker, en knitrende ild i kaminen',
    'og duften af øl og stegt flæsk. Køkkenet ligger mod øst, døren mod syd går ud',
    'til torvet, og trappen fører op til kamrene.',
  ];
  const tilfaelde = [
    ['a room described in one line, broken at blanks', [...rum, SKILLE],
      [`prosa|${rum.join(' ')}`, `skille|${SKILLE}`]],
    ['short lines the game ended itself stay apart', [
      'Du er ikke saa klar i hovedet, det sidste som du kan huske',
      'er at du hoere en stemme sige.'],
    ['prosa|Du er ikke saa klar i hovedet, det sidste som du kan huske',
      'prosa|er at du hoere en stemme sige.']],
    ['a word longer than a row is whole again', [`Hent:${'.'.repeat(75)}`, '.'.repeat(48),
      `Link:${'.'.repeat(75)}`],
    [`prosa|Hent:${'.'.repeat(123)}`, `prosa|Link:${'.'.repeat(75)}`]],
    ['a row of loading dots that began a row of its own', [`Mobs:${'.'.repeat(46)}`,
      `indsaetTing:${'.'.repeat(22)}`],
    [`prosa|Mobs:${'.'.repeat(46)}`, `prosa|indsaetTing:${'.'.repeat(22)}`]],
    ['columns are never joined', [`${'x'.repeat(70)} y`, 'Udgange  : | nord',
      'Personer : | Bodil'],
    [`prosa|${'x'.repeat(70)} y`, 'spalter|Udgange  : | nord', 'spalter|Personer : | Bodil']],
    ['the frame of a box', ['***** hjaelp *****', '* u <Ting>   undersoeger en ting.  *',
      '*                   *', '*****'],
    ['boksTitel|***** hjaelp *****', 'boksLinje|* u <Ting>   undersoeger en ting.  *',
      'boksLinje|*                   *', 'boksKant|*****']],
    ['empty rows stay', ['a', '', 'b'], ['prosa|a', 'tom|', 'prosa|b']],
    ['a next word that would have fitted on the row means the game ended the line',
      [`${'ord '.repeat(18)}ab`, 'fem12 mere'],
      [`prosa|${'ord '.repeat(18)}ab`, 'prosa|fem12 mere']],
    ['a next word one too long for the row means the layout broke it',
      [`${'ord '.repeat(18)}abc`, 'fem12 mere'],
      [`prosa|${'ord '.repeat(18)}abc fem12 mere`]],
  ];
  for (const [hvad, ind, forventet] of tilfaelde) {
    await t.test(hvad, () => assert.deepEqual(somTekst(linjer(raekker(...ind))), forventet));
  }
});

test('a line the player ended is never joined to the next', () => {
  const lang = `${'ord '.repeat(19)}x>`;
  const ud = linjer([{tekst: lang, ekko: 'a'}, {tekst: 'Du rammer', ekko: null}]);
  assert.deepEqual(somTekst(ud), [`prosa|${lang}|a`, 'prosa|Du rammer']);
});

test('a long prompt broken for 80 columns keeps the answer at its end', () => {
  const ud = linjer([{tekst: `${'ord '.repeat(19)}Vil`, ekko: null},
    {tekst: 'du (Ja/Nej)? ', ekko: 'Ja'}]);
  assert.deepEqual(somTekst(ud), [`prosa|${'ord '.repeat(19)}Vil du (Ja/Nej)? |Ja`]);
});
