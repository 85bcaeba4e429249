// The test play: the game's own page in a frame, started afresh on the world as it stands each
// time "Spil verdenen" is chosen, brought into view with the focus in the game. The game page
// itself plays the world, so it plays as it does for anyone; a test play keeps its saves to itself
// (?proeve), and a seed given to this page goes on to it. Each play is of a version of its own, so
// the author knows what was played.
//
// A screen reader speaks a live region only from the document in front, never from a frame, so
// the game page's own spoken text (its element #oplaesning) is said again, word for word, in this
// page's live region #spil-oplaesning as it changes. The same version can also be opened as a
// page of its own, where the game speaks for itself.

import { sig } from '../side/oplaesning.js';

const $ = (id) => document.getElementById(id);

// `verden()`: the open world; `link(nr)`: its link fragment as the editor holds it, named as
// version `nr`; `foerst()` waits for the saves under way; `naarStartet(hvad)` says which plays.
export function lavProevespil({ lager, foerst, proev, verden, link, naarStartet }) {
  let ramme = null;
  let iagttager = null;

  // Repeats each message the game in `ramme` hands its screen reader.
  function gentagOplaesning(nyRamme) {
    const levende = nyRamme.contentDocument?.getElementById('oplaesning');
    if (!levende) return;
    iagttager = new MutationObserver(() => {
      const tekst = levende.textContent.trim();
      if (tekst) sig($('spil-oplaesning'), tekst);
    });
    iagttager.observe(levende, { childList: true, subtree: true, characterData: true });
  }

  // Plays the game page at `adresse` (its fragment the world); `hvad` says which version.
  function spil(adresse, hvad) {
    iagttager?.disconnect();
    $('spil-oplaesning').replaceChildren();
    const ny = Object.assign(document.createElement('iframe'), { id: 'spilramme', title: `Prøvespil af ${hvad}`, src: adresse });
    ny.addEventListener('load', () => {
      gentagOplaesning(ny);
      ny.focus();
    });
    if (ramme) ramme.replaceWith(ny);
    else $('spil-fane').after(ny);
    ramme = ny;
    $('spil-tom').hidden = true;
    $('spil-version').textContent = `Spiller ${hvad}.`;
    $('spil-version').hidden = false;
    $('spil-fane-link').href = adresse;
    $('spil-fane').hidden = false;
    $('spilsektion').scrollIntoView({ block: 'start' });
    ny.focus();
  }

  $('spil').addEventListener('click', () => proev(async () => {
    await foerst();
    const nr = await lager.version(verden().id, 'prøvespillet');
    const froe = new URLSearchParams(location.search).get('seed');
    const adresse = new URL(`./?proeve${froe ? `&seed=${encodeURIComponent(froe)}` : ''}#${link(nr)}`, location.href).href;
    const hvad = `version ${nr} af “${verden().navn}”`;
    spil(adresse, hvad);
    await naarStartet(hvad);
  }));
}
