// The world the game's page plays: the bundled one, or one from elsewhere, from a share link in
// the address (#verden=...) or a world zip the player opens or drops on the page, which becomes
// such a link. The code that unpacks a world is fetched only then. A world that cannot be opened
// is told, and the bundled world is played.

import {harVerdenslink} from '../verden/adresse.mjs';

const hentUdpakker = () => import('../verden/verdensfiler.mjs');
// Beyond this a browser may refuse the address.
const STOERSTE_ADRESSE = 2_000_000;

// The world's files from the address, or null for the bundled world.
export async function verdenFraAdressen(samspil) {
  if (!harVerdenslink(location.hash)) return null;
  const {fraLink} = await hentUdpakker();
  try {
    return fraLink(location.hash);
  } catch (fejl) {
    await samspil.meddel(`Verdenen i linket kan ikke åbnes: ${fejl.message}. Spillets egen verden spilles.`);
    return null;
  }
}

async function aabnZip(fil, samspil) {
  const {fraZip, tilLink} = await hentUdpakker();
  try {
    const link = tilLink(fraZip(new Uint8Array(await fil.arrayBuffer())));
    if (link.length > STOERSTE_ADRESSE) throw new Error('verdenen er for stor til sidens adresse');
    location.hash = link;
    location.reload();
  } catch (fejl) {
    await samspil.meddel(`${fil.name} kan ikke åbnes: ${fejl.message}`);
  }
}

// The file picker in the page's bar, and a zip dropped anywhere on the page.
export function tagImodVerdener(samspil) {
  const vaelger = document.getElementById('verdensfil');
  vaelger?.addEventListener('change', () => {
    if (vaelger.files[0]) aabnZip(vaelger.files[0], samspil);
  });
  document.addEventListener('dragover', (e) => e.preventDefault());
  document.addEventListener('drop', (e) => {
    const fil = [...(e.dataTransfer?.files ?? [])].find((f) => /\.zip$/i.test(f.name));
    if (!fil) return;
    e.preventDefault();
    aabnZip(fil, samspil);
  });
}
