// Characters Latin-1 has no byte for: the editor marks each, and the checker's list names each
// line with one and counts them, so that what is marked is also read out. The checker itself
// sees the files as they will be saved, with "?" in their place, and so cannot.

import { udenforLatin1 } from '../verden/tegnsaet.mjs';

export const tegnTekst = (tegn) =>
  `tegnet "${tegn}" (U+${tegn.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}) findes ikke i Latin-1; filen gemmes med "?" i stedet`;

// One finding per character, in the shape of the checker's findings; `side` marks it as the page's.
export function tegnfund(tekster) {
  return Object.entries(tekster).flatMap(([fil, tekst]) =>
    udenforLatin1(tekst).map(({ linje, tegn }) => {
      const tekstDel = tegnTekst(tegn);
      return {
        fil,
        linje,
        alvor: 'advarsel',
        tekst: tekstDel,
        somLinje: `dat/${fil}:${linje}: advarsel: ${tekstDel}`,
        foelgeLinjer: [],
        side: true,
      };
    }),
  );
}

// Where the page's finding `f` goes among the checker's `fund`, whose order stays as it is: after
// the last of its file at its line or before, else after the last of a file read before its own
// (`filer`: the world's files in the order the game reads them).
function plads(fund, f, filer) {
  const foer = (g) =>
    g.fil === f.fil ? g.linje <= f.linje : filer.indexOf(g.fil) < filer.indexOf(f.fil);
  let i = fund.length;
  while (i > 0 && !foer(fund[i - 1])) i -= 1;
  return i;
}

// The checker's answer with the page's findings among its own, and counted beside its count.
export function medTegnfund(svar, tekster, filer) {
  const egne = tegnfund(tekster);
  if (egne.length === 0) return svar;
  const fund = [...svar.fund];
  for (const f of egne) fund.splice(plads(fund, f, filer), 0, f);
  return {
    ...svar,
    fund,
    tegn: egne.length,
    optaelling: `${svar.optaelling}; siden: ${egne.length} tegn uden for Latin-1, gemt som "?"`,
  };
}
