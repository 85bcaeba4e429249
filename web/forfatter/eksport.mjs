// A world out of the browser: as a zip to download, or written back to the folder it was opened
// from. Each is recorded on the world and kept as a version.

import { tilLatin1 } from '../verden/tegnsaet.mjs';
import { tilZip } from '../verden/verdensfiler.mjs';

// The world's files as the game reads them; an empty opening text is no opening of the world's own.
export function somFiler(tekster) {
  const filer = {};
  for (const [navn, tekst] of Object.entries(tekster)) {
    if (navn === 'indledning.txt' && tekst === '') continue;
    filer[navn] = tilLatin1(tekst);
  }
  return filer;
}

// `foerst()` waits for the saves under way. Each returns the world as recorded.
export function lavEksport({ lager, foerst }) {
  return {
    async tilZip(id) {
      await foerst();
      const v = await lager.hent(id);
      const zip = new Blob([tilZip(somFiler(v.tekster))], { type: 'application/zip' });
      const link = Object.assign(document.createElement('a'), {
        href: URL.createObjectURL(zip),
        download: `${v.navn}.zip`,
      });
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
      const markeret = await lager.markerEksport(id, 'zip');
      await lager.version(id, 'eksporteret');
      return markeret;
    },
    async tilMappe(id, mappe) {
      await foerst();
      const v = await lager.hent(id);
      for (const [navn, bytes] of Object.entries(somFiler(v.tekster))) {
        const skriver = await (await mappe.getFileHandle(navn, { create: true })).createWritable();
        await skriver.write(bytes);
        await skriver.close();
      }
      const markeret = await lager.markerEksport(id, 'mappe');
      await lager.version(id, 'skrevet til mappen');
      return markeret;
    },
  };
}
