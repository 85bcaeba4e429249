// Another tab plays this world and holds its save folder (../spil/vaert.js): the player is told so,
// in either view and aloud, and the game here begins by itself once the other tab lets go, unless
// the player would rather play here at once without saving to the browser.

const HOLDT =
  'Denne verden spilles allerede i en anden fane, som gemmer i browseren. Spillet ' +
  'begynder her af sig selv, når den anden fane lukkes eller dens spil slutter. Du kan også ' +
  'spille her med det samme uden at gemme i browseren; intet af den anden fanes spil går tabt.';
const UDEN = 'Spillet her gemmer ikke i browseren: det du gemmer, forsvinder, når fanen lukkes.';

// `io.savesHeld` of the player's page: resolves when the player chooses to play without saving.
export function naarMappenErHoldt(samspil) {
  return (fri) => {
    const knap = document.getElementById('udenGemning');
    samspil.meddel(HOLDT);
    const besked = document.createElement('p');
    besked.textContent = HOLDT;
    document.getElementById('oplaesning').replaceChildren(besked);
    knap.hidden = false;
    fri.then(() => {
      knap.hidden = true;
    });
    return new Promise((vaelg) => {
      knap.addEventListener(
        'click',
        () => {
          knap.hidden = true;
          samspil.meddel(UDEN);
          vaelg();
        },
        { once: true },
      );
    });
  };
}
