// Where a world comes from: an empty one, the game's own, a zip, a folder or a link. Each source
// gives what the store makes a new world of ({tekster, navn, grund, kilde}) and a note for the
// author, or fails with a Danish sentence that names the file; nothing is opened until it has
// been read whole, so a broken file or link changes nothing.

import { laesFil } from '../verden/tegnsaet.mjs';
import { VERDENSFILER, VerdensFejl, fraZip, udvaelg } from '../verden/verdensfiler.mjs';
import { fraLink } from '../verden/verdenslink.mjs';
import { tomVerden } from './tomverden.mjs';

// Bytes by file name to the editor's texts, and a note of the files that came as UTF-8.
function somTekster(filer) {
  const tekster = {};
  const utf8 = [];
  for (const [navn, bytes] of Object.entries(filer)) {
    const { tekst, varUtf8 } = laesFil(bytes);
    tekster[navn] = tekst;
    if (varUtf8) utf8.push(navn);
  }
  const note = utf8.length
    ? `${utf8.join(', ')} var skrevet i UTF-8 og er omsat; filerne gemmes som Latin-1, som spillet læser dem.`
    : '';
  return { tekster, note };
}

// The reader's own reason when it has one in Danish; another library's words are not shown.
function aarsag(fejl, ellers) {
  return fejl instanceof VerdensFejl ? fejl.message : ellers;
}

export function tom() {
  return { tekster: tomVerden(), navn: 'Ny verden', grund: 'ny tom verden', note: '' };
}

export async function spilletsVerden(hent = fetch) {
  let bytes;
  try {
    const svar = await hent('verden.zip');
    if (!svar.ok) throw new Error(String(svar.status));
    bytes = new Uint8Array(await svar.arrayBuffer());
  } catch {
    throw new Error(
      'Spillets verden kunne ikke hentes. Er siden uden net, så prøv igen, når den har været åbnet med net. Intet er ændret.',
    );
  }
  return {
    ...somTekster(fraZip(bytes)),
    navn: 'Kopi af spillets verden',
    grund: 'spillets verden',
  };
}

export async function fraZipFil(fil) {
  try {
    const filer = fraZip(new Uint8Array(await fil.arrayBuffer()));
    return {
      ...somTekster(filer),
      navn: fil.name.replace(/\.zip$/i, ''),
      grund: `åbnet fra ${fil.name}`,
    };
  } catch (fejl) {
    throw new Error(
      `${fil.name} kan ikke åbnes: ${aarsag(fejl, 'filen kunne ikke læses')}. Intet er ændret.`,
      {
        cause: fejl,
      },
    );
  }
}

// A share link's fragment, named as the link names it; `kilde` tells the same link again. The
// link decoder's reason is a whole sentence that says how to get a whole link.
export async function fraLinket(fragment) {
  let verden;
  try {
    verden = fraLink(fragment);
  } catch (fejl) {
    throw new Error(
      `Verdenen i linket kan ikke åbnes. ${aarsag(fejl, 'Linket er beskadiget; bed om det igen.')} Intet er ændret.`,
      {
        cause: fejl,
      },
    );
  }
  return {
    ...somTekster(verden.filer),
    navn: verden.navn || 'Delt verden',
    grund: 'åbnet fra et link',
    kilde: await fingeraftryk(fragment),
  };
}

async function fingeraftryk(tekst) {
  if (!globalThis.crypto?.subtle) return tekst;
  const sum = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(tekst));
  return [...new Uint8Array(sum)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// A folder on disk (a handle from the directory picker): its world files, or those of its dat/.
export async function fraMappe(haandtag) {
  try {
    const stier = await laesMappe(haandtag);
    const iDat = Object.keys(stier).some((sti) => sti.startsWith('dat/'));
    return {
      ...somTekster(udvaelg(stier)),
      navn: haandtag.name,
      grund: `åbnet fra mappen ${haandtag.name}`,
      mappe: iDat ? await haandtag.getDirectoryHandle('dat') : haandtag,
    };
  } catch (fejl) {
    throw new Error(
      `Mappen ${haandtag.name} kan ikke åbnes: ${aarsag(fejl, 'den kunne ikke læses')}. Intet er ændret.`,
      {
        cause: fejl,
      },
    );
  }
}

async function laesMappe(haandtag, sti = '') {
  const stier = {};
  for await (const [navn, indgang] of haandtag.entries()) {
    if (indgang.kind === 'file' && VERDENSFILER.includes(navn)) {
      stier[`${sti}${navn}`] = new Uint8Array(await (await indgang.getFile()).arrayBuffer());
    } else if (indgang.kind === 'directory' && navn === 'dat' && sti === '') {
      Object.assign(stier, await laesMappe(indgang, 'dat/'));
    }
  }
  return stier;
}
