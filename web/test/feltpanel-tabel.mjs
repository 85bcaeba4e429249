// The panel beside the editor against the format table the build wrote out of the checker
// (filformater.json): for every one of the twelve data files and every field of its layout, with
// the cursor in that field of the file's example line, the panel names each field as the table
// does, with its kind, meaning, range and example, and marks that field alone.
//
//   node web/test/feltpanel-tabel.mjs <page folder (build-web/side)>

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { DATAFILER } from '../verden/verdensfiler.mjs';
import { eksempellinje, panelIndhold } from '../forfatter/feltpanel.mjs';
import { feltTekst, feltnavne } from '../forfatter/felter.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: feltpanel-tabel.mjs <sidemappe>');
  process.exit(2);
}
const formater = JSON.parse(readFileSync(path.join(sideMappe, 'filformater.json'), 'utf8'));

test("the table has a layout for each of the world's data files", () => {
  assert.deepEqual(formater.map((f) => f.fil).sort(), [...DATAFILER].sort());
});

test('the panel names every field of every file as the table does', () => {
  const navne = feltnavne(formater);
  for (const format of formater) {
    const linje = eksempellinje(format);
    for (let nr = 1; nr <= format.felter.length; nr += 1) {
      const kolonne =
        linje
          .split(';')
          .slice(0, nr - 1)
          .join(';').length + (nr > 1 ? 1 : 0);
      const indhold = panelIndhold(format, linje, kolonne);
      const hvor = `${format.fil} felt ${nr}`;
      assert.deepEqual(
        indhold.felter.map((f) => [f.nr, f.navn, f.slags, f.betydning, f.omraade, f.eksempel]),
        format.felter.map((k, i) => [i + 1, k.navn, k.slags, k.betydning, k.omraade, k.eksempel]),
        hvor,
      );
      assert.deepEqual(
        indhold.felter.filter((f) => f.aktiv).map((f) => f.nr),
        [nr],
        hvor,
      );
      assert.equal(indhold.felter[nr - 1].vaerdi, format.felter[nr - 1].eksempel, hvor);
      assert.equal(
        feltTekst(navne, format.fil, linje, kolonne),
        `felt ${nr}: ${format.felter[nr - 1].navn}`,
        hvor,
      );
      for (const k of format.felter)
        assert.ok(k.slags && k.betydning && k.omraade && k.eksempel, `${format.fil} ${k.navn}`);
    }
    assert.equal(
      feltTekst(navne, format.fil, linje, linje.length),
      `linjens ende: alle ${format.felter.length} felter er skrevet`,
    );
  }
});
