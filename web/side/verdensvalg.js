// The world the game's page plays: the bundled one, or one from elsewhere, from a share link in
// the address (#verden=...) or a world zip the player opens or drops on the page, which becomes
// such a link. The code that unpacks a world is fetched only then. A link that cannot be opened
// is told, and nothing is played: a damaged link must never pass for the world it was.

import { harVerdenslink } from '../verden/adresse.mjs';

const hentUdpakker = () =>
  Promise.all([import('../verden/verdenslink.mjs'), import('../verden/verdensfiler.mjs')]).then(
    ([link, filer]) => ({ ...link, ...filer }),
  );
// Beyond this a browser may refuse the address.
const STOERSTE_ADRESSE = 2_000_000;
// The answer for a link that was refused.
export const AFVIST = Symbol('afvist');

// The world in the address as {filer, navn, forfatter, aftryk} (aftryk names its content, see
// verdenslink.mjs), null for the bundled world, or AFVIST once the player has been told why not.
export async function verdenFraAdressen(samspil) {
  if (!harVerdenslink(location.hash)) return null;
  const { fraLink, verdensAftryk } = await hentUdpakker();
  try {
    const verden = fraLink(location.hash);
    return { ...verden, aftryk: verdensAftryk(verden.filer) };
  } catch (fejl) {
    await samspil.meddel(`Verdenen i linket kan ikke åbnes. ${fejl.message} Intet er spillet.`);
    return AFVIST;
  }
}

async function aabnZip(fil, samspil) {
  const { fraZip, tilLink } = await hentUdpakker();
  try {
    const link = tilLink(fraZip(new Uint8Array(await fil.arrayBuffer())), {
      navn: fil.name.replace(/\.zip$/i, ''),
    });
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
