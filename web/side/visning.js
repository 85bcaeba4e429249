// Which of the two views of the game the page shows. The reading view is always there; the
// terminal view shows a stand-in at once (forterminal.js), and the terminal's code is fetched the
// first time its view is shown once the game waits for the player: before, it would share a slow
// network with the game's own, which the player waits for.

import { lavForterminal } from './forterminal.js';
import { KOLONNER, SKRIFTFAMILIE, terminalensStoerrelse } from './terminalmaal.js';

const NOEGLE = 'ruvovud.visning';
const VISNINGER = ['laes', 'konsol'];
// Below this width the terminal's 80 columns need a font too small to read.
const SMAL_ELLER_TRYK = '(max-width: 799px), (pointer: coarse)';

function gemtVisning() {
  try {
    return localStorage.getItem(NOEGLE);
  } catch {
    return null;
  }
}
function gemVisning(visning) {
  try {
    localStorage.setItem(NOEGLE, visning);
  } catch {
    // A browser that keeps nothing still shows the view chosen now.
  }
}

// The address decides, then the player's last choice, then the screen.
function foersteVisning() {
  const valgt = [new URLSearchParams(location.search).get('visning'), gemtVisning()];
  return (
    valgt.find((v) => VISNINGER.includes(v)) ??
    (matchMedia(SMAL_ELLER_TRYK).matches ? 'laes' : 'konsol')
  );
}

// Shows the first view, and resolves once it is ready to show the game; the terminal that takes
// over from the stand-in comes later. `body[data-terminal]` says that it has.
export async function vaelgVisning(samspil, laesevisning) {
  const valg = document.querySelectorAll('input[name="visning"]');
  const beholder = document.getElementById('terminal');
  const spilletVenter = new Promise((naar) => {
    document.addEventListener('ruvovud:vist', naar, { once: true });
  });
  const maal = { KOLONNER, SKRIFTFAMILIE, terminalensStoerrelse };
  let forterminal = null;
  let terminalen = null;
  const hentTerminal = () => {
    terminalen ??= spilletVenter
      .then(() => import('./terminalvisning.js'))
      .then(({ aabnTerminal }) => aabnTerminal(samspil, { beholder, forterminal, maal }))
      .then((aaben) => {
        document.body.dataset.terminal = '';
        return aaben;
      });
    return terminalen;
  };
  // Until the terminal shows the game, the stand-in does, and the game sizes its text to it.
  function visForterminal() {
    if (forterminal || document.body.dataset.terminal !== undefined) return;
    forterminal = lavForterminal(beholder);
    samspil.tilslutTerminal(forterminal);
  }

  async function vis(visning) {
    document.body.dataset.visning = visning;
    samspil.visning = visning;
    for (const knap of valg) knap.checked = knap.value === visning;
    if (visning === 'laes') {
      laesevisning.vist();
      return;
    }
    visForterminal();
    try {
      (await hentTerminal()).tilpasVindue();
    } catch (fejl) {
      // Without a network, and with the terminal's part of a build that is gone, the game goes on
      // where it can be read.
      terminalen = null;
      await vis('laes');
      samspil.meddel(`Terminalen kunne ikke hentes (${fejl.message}); prøv igen senere.`);
    }
  }

  for (const knap of valg) {
    knap.addEventListener('change', () => {
      gemVisning(knap.value);
      vis(knap.value);
    });
  }
  // From the reading view's input bar, which stays in sight however long the page grows.
  document.getElementById('tilTerminal').addEventListener('click', async () => {
    gemVisning('konsol');
    const vist = vis('konsol');
    forterminal?.focus();
    await vist;
    (await hentTerminal()).terminal.focus();
  });
  // The way in for a player who cannot see the terminal: the choice is kept as any other.
  document.getElementById('tilLaesevisning').addEventListener('click', async () => {
    gemVisning('laes');
    await vis('laes');
    laesevisning.felt.focus();
  });

  vis(foersteVisning());
  if (document.body.dataset.visning === 'laes') laesevisning.felt.focus();
  else forterminal.focus();
}
