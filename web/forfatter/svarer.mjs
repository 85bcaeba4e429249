// What the checker's Worker answers, apart from the Worker itself so that it can be tested: a
// question {nr, hvad: 'tjek' | 'kort', tekster: {fil: Unicode text}, ting} gets {nr, svar} or
// {nr, fejl}. The texts go to the tools as the Latin-1 files they will be saved as.

import { tilLatin1 } from '../verden/tegnsaet.mjs';

function somFiler(tekster) {
  return Object.fromEntries(
    Object.entries(tekster).map(([navn, tekst]) => [navn, tilLatin1(tekst)]),
  );
}

export function lavSvarer(vaerktoej) {
  return ({ nr, hvad, tekster, ting = false }) => {
    try {
      const filer = somFiler(tekster);
      if (hvad === 'tjek') return { nr, svar: vaerktoej.tjek(filer) };
      if (hvad === 'kort') return { nr, svar: vaerktoej.kort(filer, { ting }) };
      return { nr, fejl: `ukendt spørgsmål "${hvad}"` };
    } catch (e) {
      return { nr, fejl: String(e.message ?? e) };
    }
  };
}
