// The kinds of pieces and of lines the game tells the page by name, read from the game's own
// sources (src/fortaeller/), and what the page must agree with them on: the page's build stops
// when they disagree (byg-side.mjs), so that a kind renamed or added on one side alone never
// ships; the page's tests read the same (test/forbindelse.test.mjs).

import { readFileSync } from 'node:fs';

// The game's sources that hold the kinds, by what each holds.
export const KILDER = {
  linjearter: 'src/fortaeller/Linjeart.h',
  tekstarter: 'src/fortaeller/Fortaeller.h',
  navne: 'src/fortaeller/Fortaeller.cpp',
};

// The texts of KILDER, by the same keys.
export const laesKilderne = () =>
  Object.fromEntries(
    Object.entries(KILDER).map(([hvad, sti]) => [
      hvad,
      readFileSync(new URL(`../${sti}`, import.meta.url), 'utf8'),
    ]),
  );

// The enumerators of `enum class <navn>` in a header, in their order: their numbers.
function enumeratorer(header, navn) {
  const krop = header.match(new RegExp(`enum class ${navn} \\{([^}]*)\\}`))?.[1] ?? '';
  return [...krop.matchAll(/^\s*(\w+),/gm)].map((m) => m[1]);
}

// Each enumerator's name as navn() gives it to the page, in the order navn() gives them.
const navne = (kilde, enumeration) =>
  new Map(
    [...kilde.matchAll(new RegExp(`case ${enumeration}::(\\w+):\\s*return "(\\w+)";`, 'g'))].map(
      (m) => [m[1], m[2]],
    ),
  );

// The game's kinds in `kilder` (texts by the keys of KILDER): each enumeration's enumerators and
// the name navn() gives each.
export function spilletsArter(kilder) {
  return {
    tekstarter: enumeratorer(kilder.tekstarter, 'Tekstart'),
    linjearter: enumeratorer(kilder.linjearter, 'Linjeart'),
    artsnavne: navne(kilder.navne, 'Tekstart'),
    linjenavne: navne(kilder.navne, 'Linjeart'),
  };
}

// What the game in `kilder` and the page disagree on, a sentence each; none when they agree.
// `spalter`: the kinds of piece the page lays out in columns; `formaal`: what the page says each
// kind of line is for, by the kind's name.
export function uenigheder(kilder, { spalter, formaal }) {
  const { tekstarter, linjearter, artsnavne, linjenavne } = spilletsArter(kilder);
  const fejl = [];
  for (const [enumeratorerne, givne, hvad] of [
    [tekstarter, artsnavne, 'Tekstart'],
    [linjearter, linjenavne, 'Linjeart'],
  ]) {
    if ([...givne.keys()].join() !== enumeratorerne.join())
      fejl.push(
        `navn() names ${[...givne.keys()].join(', ')} of ${hvad}, whose kinds are ${enumeratorerne.join(', ')}`,
      );
  }
  const artsnavnene = [...artsnavne.values()];
  for (const navn of new Set(artsnavnene.filter((n, i) => artsnavnene.indexOf(n) !== i)))
    fejl.push(`two kinds of piece are both named "${navn}"`);
  for (const art of spalter)
    if (!artsnavnene.includes(art))
      fejl.push(`the page lays out pieces of kind "${art}", which the game has no kind of`);
  for (const art of linjenavne.values())
    if (!Object.hasOwn(formaal, art))
      fejl.push(`the game asks for a line of kind "${art}", whose purpose the page does not say`);
  return fejl;
}
