// The editor's names of the fields and the panel that teaches a line, from the layouts the build
// writes out of the checker's table; the IDs offered where a field wants one.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { feltTekst, feltnavne } from '../forfatter/felter.mjs';
import { eksempellinje, panelIndhold } from '../forfatter/feltpanel.mjs';
import { ider } from '../forfatter/fuldfoerelse.mjs';

// The shape filformater.json has; feltpanel-tabel.mjs checks the panel against the built file.
const felt = (navn, eksempel, henviser = null) => ({
  navn,
  tal: true,
  slags: 'tal',
  betydning: `om ${navn}`,
  omraade: 'helt tal',
  eksempel,
  henviser,
});
const MONSTER = {
  fil: 'monster.csv',
  enLinje: 'en monsterart',
  omLinjerne: 'Kataloget.',
  felter: ['ID', 'art', 'AC', 'rustning', 'livsterninger', 'bonusliv', 'THAC0'].map((navn, i) =>
    felt(navn, String(i)),
  ),
};
const MLINK = {
  fil: 'mlink.csv',
  enLinje: 'et monster i et rum',
  omLinjerne: '',
  felter: [felt('monster-ID', '1', 'monster.csv'), felt('rum-ID', '1', 'verden.csv')],
};
const formater = feltnavne([MONSTER, MLINK]);

test('the cursor names the field it stands in, counted as the game cuts the line', () => {
  const linje = '1;Rotte;7;0;1;2;19;';
  const cases = [
    { fil: 'monster.csv', kolonne: 0, ventet: 'felt 1: ID' },
    { fil: 'monster.csv', kolonne: 1, ventet: 'felt 1: ID' },
    { fil: 'monster.csv', kolonne: 2, ventet: 'felt 2: art' },
    { fil: 'monster.csv', kolonne: linje.indexOf('19'), ventet: 'felt 7: THAC0' },
    { fil: 'mlink.csv', kolonne: 3, ventet: 'felt 2: rum-ID' },
    { fil: 'indledning.txt', kolonne: 3, ventet: '' },
  ];
  for (const c of cases)
    assert.equal(feltTekst(formater, c.fil, linje, c.kolonne), c.ventet, `${c.fil}:${c.kolonne}`);
});

test("past the last field the cursor is at the line's end, or in text the game does not read", () => {
  const cases = [
    { linje: '1;1;', kolonne: 4, ventet: 'linjens ende: alle 2 felter er skrevet' },
    { linje: '1;1;\r', kolonne: 4, ventet: 'linjens ende: alle 2 felter er skrevet' },
    {
      linje: '1;1;x',
      kolonne: 4,
      ventet: 'efter linjens 2 felter: spillet læser ikke det, der står her',
    },
    {
      linje: '1;1;x',
      kolonne: 5,
      ventet: 'efter linjens 2 felter: spillet læser ikke det, der står her',
    },
    {
      linje: '1;1;;',
      kolonne: 5,
      ventet: 'efter linjens 2 felter: spillet læser ikke det, der står her',
    },
  ];
  for (const c of cases)
    assert.equal(feltTekst(formater, 'mlink.csv', c.linje, c.kolonne), c.ventet, JSON.stringify(c));
});

test("the panel lists every field with what the line holds there, the cursor's marked", () => {
  const indhold = panelIndhold(MONSTER, '1;Rotte;7', 3);
  assert.equal(indhold.overskrift, 'monster.csv: hver linje er en monsterart');
  assert.deepEqual(
    indhold.felter.map((f) => f.navn),
    MONSTER.felter.map((f) => f.navn),
  );
  assert.deepEqual(
    indhold.felter.map((f) => f.aktiv),
    [false, true, false, false, false, false, false],
  );
  assert.deepEqual(
    indhold.felter.map((f) => f.vaerdi),
    ['1', 'Rotte', '7', null, null, null, null],
  );
  assert.equal(indhold.tomLinje, false);
  assert.deepEqual(
    panelIndhold(MONSTER, '1;Rotte;', 8)
      .felter.map((f) => f.vaerdi)
      .slice(0, 3),
    ['1', 'Rotte', null],
  );
  const tom = panelIndhold(MLINK, '', 0);
  assert.equal(tom.tomLinje, true);
  assert.equal(tom.eksempel, '1;1;');
  assert.equal(eksempellinje(MONSTER), '0;1;2;3;4;5;6;');
  assert.equal(panelIndhold(undefined, 'tekst', 0), null);
});

test("the IDs on offer are each line's first field, once, with its name", () => {
  const tekst = '3000;Himlen;b;\n1;Stuen;b;\r\n\nx;ikke et ID;\n1;igen;\n -7;Kælder\n';
  assert.deepEqual(ider(tekst), [
    { id: '3000', navn: 'Himlen' },
    { id: '1', navn: 'Stuen' },
    { id: '-7', navn: 'Kælder' },
  ]);
});
