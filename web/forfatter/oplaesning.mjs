// Reads the checker's news aloud once: when its count changes, the count and the first message
// (file, line, the field it names, and its words) go to a polite live region, which a screen
// reader says when the author pauses. An unchanged count says nothing again.

// "verden.csv, linje 3: fejl: felt 6 (bonus) er ..." for the checker's finding `f`.
export const somOplaesning = (f) =>
  `${f.fil}${f.linje ? `, linje ${f.linje}` : ''}: ${f.alvor}: ${f.tekst}`;

export function lavOplaesning(element) {
  let sidste = null;
  return (svar) => {
    if (svar.optaelling === sidste) return;
    sidste = svar.optaelling;
    const [foerste] = svar.fund.filter((f) => f.alvor !== 'oplysning');
    element.textContent = foerste
      ? `${svar.optaelling}. Først: ${somOplaesning(foerste)}`
      : svar.optaelling;
  };
}
