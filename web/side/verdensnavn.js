// The page names the world it plays, in its bar and its title, so a friend who opens a link sees
// whose world it is; "Skriv en verden" then takes that world to the authors' page. A link that
// was refused leaves a way to the bundled world instead.

const SPILLET = 'ruvovud';

// «Navn» af Forfatter, «Navn», or nothing for a world without a name.
export function verdensTitel({ navn, forfatter }) {
  if (!navn) return '';
  return forfatter ? `«${navn}» af ${forfatter}` : `«${navn}»`;
}

// `verden`: the world from the address (verdensvalg.js), null for the bundled one.
export function navngivVerden(verden) {
  if (!verden) return;
  const titel = verdensTitel(verden) || 'En delt verden';
  const felt = document.getElementById('verdensnavn');
  felt.textContent = titel;
  felt.hidden = false;
  document.title = `${titel} · ${SPILLET}`;
  document.getElementById('tilForfatter').href = `forfatter.html${location.hash}`;
}

// After a refused link: no game asks for anything, and the bar leads to the bundled world.
export function visVejTilSpilletsVerden() {
  document.getElementById('etiket').textContent = 'Intet spilles';
  document.getElementById('kommando').disabled = true;
  const felt = document.getElementById('verdensnavn');
  const vej = Object.assign(document.createElement('a'), {
    href: location.pathname + location.search,
    textContent: 'Spil spillets egen verden',
  });
  felt.replaceChildren(vej);
  felt.hidden = false;
}
