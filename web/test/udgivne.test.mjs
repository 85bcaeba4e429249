// Links and zips made by the pages of earlier versions (udgivne/, made by udgivne/lav.mjs with
// each version's own code), and zips of other tools, opened by the page of today: a format that
// changes keeps reading what was shared before.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { test } from 'node:test';

import { fraZip } from '../verden/verdensfiler.mjs';
import { fraLink, tilLink } from '../verden/verdenslink.mjs';

const UDGIVNE = new URL('udgivne/', import.meta.url);
const laes = (navn) => new Uint8Array(readFileSync(new URL(navn, UDGIVNE)));
const { navn, forfatter, udgaver } = JSON.parse(
  readFileSync(new URL('udgivne.json', UDGIVNE), 'utf8'),
);
const filer = Object.fromEntries(
  readdirSync(new URL('verden/', UDGIVNE)).map((fil) => [fil, laes(`verden/${fil}`)]),
);

test("every version's share link opens to its world, name and author", () => {
  for (const [udgave, { link }] of Object.entries(udgaver)) {
    const fragment = new TextDecoder().decode(laes(link));
    // The first links carried no name or author.
    const foerste = !/^verden=\d+\./.test(fragment);
    const ventet = foerste ? { filer, navn: '', forfatter: '' } : { filer, navn, forfatter };
    assert.deepEqual(fraLink(`#${fragment}`), ventet, `the link of ${udgave}`);
  }
});

test("every version's exported zip opens to its world", () => {
  for (const [udgave, { zip }] of Object.entries(udgaver)) {
    assert.deepEqual(fraZip(laes(zip)), filer, `the zip of ${udgave}`);
  }
});

// A folder with a Danish name, zipped by tools that name it in UTF-8 with the zip's flag for it
// (Python's zipfile) and without it (Info-ZIP, which stores the bytes as they are).
test('a zip whose folder has Danish letters opens, flagged UTF-8 or not', () => {
  for (const zip of ['dansk-mappe-utf8.zip', 'dansk-mappe-infozip.zip']) {
    assert.deepEqual(fraZip(laes(zip)), filer, zip);
  }
});

// A name of 200 characters, as long as a name may be, is kept whole; a longer one is cut to that
// length when the link is made, so that no link the page makes is refused by the page that opens it.
test("a world's name and author at and past the longest a name may be", () => {
  const cases = [
    { givet: 'Æ'.repeat(200), aabnet: 'Æ'.repeat(200) },
    { givet: 'ø'.repeat(250), aabnet: 'ø'.repeat(200) },
  ];
  for (const { givet, aabnet } of cases) {
    const aabnetLink = fraLink(tilLink(filer, { navn: givet, forfatter: givet }));
    assert.deepEqual(
      [aabnetLink.navn, aabnetLink.forfatter],
      [aabnet, aabnet],
      `${givet.length} characters`,
    );
  }
});
