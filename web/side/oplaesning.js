// What a screen reader hears of the reading view: each turn once, as one message, in full or,
// when the player asks for the short reading (kept for the next visit), without the state lines
// that did not change.

import { kunDetNye, nytSiden, somTale } from './fortalt.js';

// What the field is for, told with the turn whenever it changes, with the buttons it has now.
export const FORMAAL = {
  kommando: 'Skriv en kommando.',
  navn: 'Skriv dit navn.',
  jaNej: 'Svar ja eller nej. Knapperne Ja og Nej står under feltet.',
  svar: 'Skriv dit svar.',
  tast:
    'Tryk på en tast for at fortsætte. Enter og mellemrum fortsætter blot; et bogstav ' +
    'begynder næste kommando. Knappen Fortsæt står under feltet.',
  slut: 'Spillet er slut.',
};

// Hands `tekst` to the screen reader as one message: one new element in the live element, whose
// earlier message goes, so that the page's text is not doubled. A screen reader may take a message
// the same as the one before for the same message told twice, and say it once: one that is said
// again (the same room looked at twice) ends in a blank that says nothing.
function sig(levende, tekst) {
  const forrige = levende.textContent;
  const besked = document.createElement('p');
  besked.textContent = tekst === forrige ? `${tekst}\u00a0` : tekst;
  levende.replaceChildren(besked);
}

// The check box `valg`, checked as the player left it on the last visit, kept under `noegle`.
function husketValg(valg, noegle) {
  try {
    valg.checked = localStorage.getItem(noegle) === 'ja';
  } catch {
    // A browser that keeps nothing reads in full until the player asks otherwise.
  }
  valg.addEventListener('change', () => {
    try {
      localStorage.setItem(noegle, valg.checked ? 'ja' : 'nej');
    } catch {
      // The choice holds for this page.
    }
  });
  return valg;
}

// Returns `laesOp(formaal)`, which tells the screen reader what is new in `tekst` (a Fortalt)
// since it was last called, and what the field is for when that changed.
export function lavOplaesning(levende, tekst) {
  // How far the screen reader has been told, and what the field was for then.
  let laest = null;
  let formaal = null;
  const kort = husketValg(document.getElementById('kortOplaesning'), 'ruvovud.kort');
  // What the short reading last read of each state line; kept while it is off, so that turning
  // it on reads only what changes from then.
  const sidstLaest = new Map();

  function laesOp(nytFormaal) {
    const { nye, maerke } = nytSiden(laest, tekst.skaerme);
    laest = maerke;
    const nyt = kunDetNye(nye, sidstLaest);
    const dele = (kort.checked ? nyt : nye).map(somTale).filter((del) => del !== '');
    if (nytFormaal !== formaal) dele.push(FORMAAL[nytFormaal]);
    formaal = nytFormaal;
    if (dele.length > 0) sig(levende, dele.join('\n'));
  }

  return laesOp;
}
