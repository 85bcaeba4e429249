// The test play: the game's own page in a frame, started afresh on the world as it stands each
// time "Spil verdenen" is chosen, brought into view with the focus in the game. The game page
// itself plays the world, so it plays as it does for anyone; a test play keeps its saves to itself
// (?proeve), and a seed given to this page goes on to it. Each play is of a version of its own, so
// the author knows what was played.
//
// A screen reader speaks a live region only from the document in front, not from a frame that
// has not got the focus in the screen reader's eyes, so the game page's own spoken text (its
// element #oplaesning, silenced in the frame) is said again, word for word, in this page's live
// region #spil-oplaesning as it changes. With "på en side for sig" (kept for the next visit), or
// its link under the game, the version is played on a page of its own, as a shared link is,
// where the game speaks for itself and a screen reader takes its keys as on the game page.

const $ = (id) => document.getElementById(id);

// Repeats each message the game in `ramme` hands its screen reader, as it is: a message the game
// says again differs by a blank that says nothing (laesevisning.js), which goes with it. Returns
// the observer that does it, to disconnect, or null when the frame holds no game.
function gentagOplaesning(ramme) {
  const levende = ramme.contentDocument?.getElementById('oplaesning');
  if (!levende) return null;
  levende.setAttribute('aria-live', 'off');
  let sidst = '';
  const iagttager = new MutationObserver(() => {
    const tekst = levende.textContent;
    if (!tekst.trim() || tekst === sidst) return;
    if (!sidst) fokusIgen(ramme);
    sidst = tekst;
    $('spil-oplaesning').replaceChildren(
      Object.assign(document.createElement('p'), { textContent: tekst }),
    );
  });
  iagttager.observe(levende, { childList: true, subtree: true, characterData: true });
  return iagttager;
}

// The game page puts the focus in its own field as it starts, while its frame still loads. A
// screen reader may take that focus before it knows the frame's document, and then reads the
// page instead of passing the keys to the field; focusing the field again is no change to it.
// So once the game speaks for the first time, the focus goes to the line that says which
// version plays, which the screen reader reads, and a frame later back to the field, a move into
// a document it knows. A key typed meanwhile brings the focus back at once and is handed on to
// the field. Nothing is done once the author has gone elsewhere.
function fokusIgen(ramme) {
  const felt = ramme.contentDocument?.activeElement;
  if (document.activeElement !== ramme || !felt || felt === ramme.contentDocument.body) return;
  const version = $('spil-version');
  const tilbage = () => {
    version.removeEventListener('keydown', tastTilbage);
    if (document.activeElement === version) felt.focus();
  };
  const tastTilbage = (haendelse) => {
    tilbage();
    giVidere(felt, haendelse);
  };
  version.addEventListener('keydown', tastTilbage);
  version.focus();
  requestAnimationFrame(() => requestAnimationFrame(tilbage));
}

// A key typed elsewhere, given to the game's field as if typed there: first to the game page's
// own handling of keys, then, unless that took it, what the key does in a field (a character
// written, one taken back, a line sent).
function giVidere(felt, haendelse) {
  haendelse.preventDefault();
  const { key, code, ctrlKey, altKey, metaKey, shiftKey } = haendelse;
  const kopi = new KeyboardEvent('keydown', {
    key,
    code,
    ctrlKey,
    altKey,
    metaKey,
    shiftKey,
    bubbles: true,
    cancelable: true,
  });
  if (!felt.dispatchEvent(kopi)) return;
  const dokument = felt.ownerDocument;
  if (key.length === 1 && !ctrlKey && !altKey && !metaKey)
    dokument.execCommand('insertText', false, key);
  else if (key === 'Backspace') dokument.execCommand('delete');
  else if (key === 'Enter') felt.form?.requestSubmit();
}

// The frame the test play is in: `spil(adresse, hvad)` plays the game page at `adresse` (its
// fragment the world) in a new frame in place of the last; `hvad` says which version.
function lavSpilramme() {
  let ramme = null;
  let iagttager = null;
  return function spil(adresse, hvad) {
    iagttager?.disconnect();
    $('spil-oplaesning').replaceChildren();
    const ny = Object.assign(document.createElement('iframe'), {
      id: 'spilramme',
      title: `Prøvespil af ${hvad}`,
      src: adresse,
    });
    ny.addEventListener('load', () => {
      iagttager = gentagOplaesning(ny);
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
  };
}

// "På en side for sig", as the author left it on the last visit.
function huskIFane() {
  const I_FANE = 'ruvovud-forfatter-spil-i-fane';
  $('spil-i-fane').checked = localStorage.getItem(I_FANE) === 'ja';
  $('spil-i-fane').addEventListener('change', () =>
    localStorage.setItem(I_FANE, $('spil-i-fane').checked ? 'ja' : 'nej'),
  );
}

// The game page's address for a test play of the world at `fragment`, with this page's seed.
function proevensAdresse(fragment) {
  const froe = new URLSearchParams(location.search).get('seed');
  return new URL(
    `./?proeve${froe ? `&seed=${encodeURIComponent(froe)}` : ''}#${fragment}`,
    location.href,
  ).href;
}

// `verden()`: the open world; `link(nr)`: its link fragment as the editor holds it, named as
// version `nr`; `foerst()` waits for the saves under way; `naarStartet(hvad, iFane)` says which
// plays, and whether on a page of its own.
export function lavProevespil({ lager, foerst, proev, verden, link, naarStartet }) {
  const spil = lavSpilramme();
  huskIFane();
  $('spil').addEventListener('click', () =>
    proev(async () => {
      // A page of its own is opened at once, while the click still allows it.
      const fane = $('spil-i-fane').checked ? window.open('about:blank', '_blank') : null;
      await foerst();
      const nr = await lager.version(verden().id, 'prøvespillet');
      const adresse = proevensAdresse(link(nr));
      const hvad = `version ${nr} af “${verden().navn}”`;
      if (fane) fane.location.replace(adresse);
      else spil(adresse, hvad);
      await naarStartet(hvad, fane !== null);
    }),
  );
}
