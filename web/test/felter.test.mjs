// The editor's names of the fields, from the layouts the build writes out of the checker's table.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { feltTekst, feltnavne } from '../forfatter/felter.mjs';

// The shape filformater.json has; the browser test checks the page against the built file.
const navne = feltnavne([
  { fil: 'monster.csv', felter: ['ID', 'art', 'AC', 'rustning', 'livsterninger', 'bonusliv', 'THAC0'].map((navn) => ({ navn, tal: true })) },
  { fil: 'mlink.csv', felter: [{ navn: 'monster', tal: true }, { navn: 'rum', tal: true }] },
]);

test('the cursor names the field it stands in, counted as the game cuts the line', () => {
  const linje = '1;Rotte;7;0;1;2;19;';
  const cases = [
    { fil: 'monster.csv', kolonne: 0, ventet: 'felt 1: ID' },
    { fil: 'monster.csv', kolonne: 1, ventet: 'felt 1: ID' },
    { fil: 'monster.csv', kolonne: 2, ventet: 'felt 2: art' },
    { fil: 'monster.csv', kolonne: linje.indexOf('19'), ventet: 'felt 7: THAC0' },
    { fil: 'monster.csv', kolonne: linje.length, ventet: 'felt 8: efter linjens felter, spillet læser det ikke' },
    { fil: 'mlink.csv', kolonne: 3, ventet: 'felt 2: rum' },
    { fil: 'indledning.txt', kolonne: 3, ventet: '' },
  ];
  for (const c of cases) assert.equal(feltTekst(navne, c.fil, linje, c.kolonne), c.ventet, `${c.fil}:${c.kolonne}`);
});
