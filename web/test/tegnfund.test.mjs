// What the editor marks, the checker's list lists and counts: characters Latin-1 lacks, placed
// among the checker's findings by file and line without moving them; and the count and the first
// message are read out once per change of the count.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { lavOplaesning } from '../forfatter/oplaesning.mjs';
import { medTegnfund } from '../forfatter/tegnfund.mjs';

const FILER = ['verden.csv', 'monster.csv', 'npc.csv'];
const fund = (fil, linje, alvor = 'advarsel', tekst = 'x') => ({
  fil,
  linje,
  alvor,
  tekst,
  somLinje: `dat/${fil}:${linje}: ${alvor}: ${tekst}`,
  foelgeLinjer: [],
});

test('a character outside Latin-1 is listed at its file and line and counted', () => {
  const svar = {
    optaelling: '0 fejl og 2 advarsler',
    fejl: 0,
    advarsler: 2,
    fund: [fund('verden.csv', 2), fund('npc.csv', 0), fund('npc.csv', 4)],
  };
  const tekster = { 'verden.csv': 'a\nb\nc „d“\n', 'monster.csv': '', 'npc.csv': 'x\ny – z\n' };
  const ud = medTegnfund(svar, tekster, FILER);
  assert.deepEqual(
    ud.fund.map((f) => `${f.fil}:${f.linje}`),
    ['verden.csv:2', 'verden.csv:3', 'verden.csv:3', 'npc.csv:0', 'npc.csv:2', 'npc.csv:4'],
  );
  assert.equal(
    ud.fund[1].somLinje,
    'dat/verden.csv:3: advarsel: tegnet "„" (U+201E) findes ikke i Latin-1; filen gemmes med "?" i stedet',
  );
  assert.equal(
    ud.optaelling,
    '0 fejl og 2 advarsler; siden: 3 tegn uden for Latin-1, gemt som "?"',
  );
  assert.equal(ud.tegn, 3);
  assert.equal(
    medTegnfund(svar, { 'verden.csv': 'æøå€'.slice(0, 3) }, FILER),
    svar,
    'Latin-1 letters are no finding',
  );
});

test('the count and its first message are read out once, when the count changes', () => {
  const region = { textContent: '' };
  const oplaes = lavOplaesning(region);
  const svar = {
    optaelling: '1 fejl og 0 advarsler',
    fund: [
      fund('verden.csv', 0, 'oplysning'),
      fund('npc.csv', 4, 'fejl', 'felt 2 (rum-ID) er "x"'),
    ],
  };
  oplaes(svar);
  assert.equal(
    region.textContent,
    '1 fejl og 0 advarsler. Først: npc.csv, linje 4: fejl: felt 2 (rum-ID) er "x"',
  );
  region.textContent = '';
  oplaes({ ...svar });
  assert.equal(region.textContent, '', 'the same count is not said again');
  oplaes({ optaelling: '0 fejl og 0 advarsler', fund: [] });
  assert.equal(region.textContent, '0 fejl og 0 advarsler');
});
