// The ways a world comes in, wired: the buttons at the top and a link arriving in the address.
// Each makes a new world beside the others through `aabnNy`; what cannot be read is told, and
// nothing changes.

import { harVerdenslink } from '../verden/adresse.mjs';
import * as aabning from './aabning.mjs';
import { somDansk } from './beskeder.mjs';

const $ = (id) => document.getElementById(id);

// `aabnNy(kilde)` makes and opens a world from a source of aabning.mjs; `aabnVerden(v, hvad)` opens
// a world already kept. The returned function opens the link in the address, when there is one.
export function tagImodVerdener({ lager, aabnNy, aabnVerden, beskeder, proev }) {
  $('ny-tom').addEventListener('click', () => proev(() => aabnNy(aabning.tom)));
  $('ny-skibet').addEventListener('click', () =>
    proev(() => aabnNy(() => aabning.spilletsVerden())),
  );
  $('aabn-zip-knap').addEventListener('click', () => $('aabn-zip').click());
  $('aabn-zip').addEventListener('change', (e) =>
    proev(async () => {
      const [fil] = e.target.files;
      e.target.value = '';
      if (fil) await aabnNy(() => aabning.fraZipFil(fil));
    }),
  );
  $('aabn-mappe').addEventListener('click', () =>
    proev(async () => {
      if (!window.showDirectoryPicker) {
        beskeder.fejl('Denne browser kan ikke åbne en mappe. Pak mappen i en zip, og åbn den.');
        return;
      }
      const haandtag = await window.showDirectoryPicker({ mode: 'readwrite' }).catch((fejl) => {
        if (fejl?.name === 'AbortError') throw fejl;
        throw new Error(`Mappen kunne ikke åbnes: ${somDansk(fejl)}. Intet er ændret.`);
      });
      await aabnNy(() => aabning.fraMappe(haandtag));
    }),
  );

  // A link arriving here (from the game page's "Skriv en verden", or pasted into the address)
  // becomes a new world once: the link leaves the address when it is kept, and an unchanged copy
  // of the same link already in the list is opened in its place.
  async function aabnLinket() {
    if (!harVerdenslink(location.hash)) return;
    try {
      const ny = await aabning.fraLinket(location.hash);
      const kopi = (await lager.verdener()).find(
        (v) => v.kilde === ny.kilde && v.aendret === v.oprettet,
      );
      if (kopi)
        await aabnVerden(
          await lager.hent(kopi.id),
          `Verdenen fra linket står allerede i Mine verdener som “${kopi.navn}” og er åbnet`,
        );
      else await aabnNy(async () => ny);
    } finally {
      history.replaceState(null, '', location.pathname + location.search);
    }
  }
  window.addEventListener('hashchange', () => proev(aabnLinket));
  return aabnLinket;
}
