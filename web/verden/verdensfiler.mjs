// A world from elsewhere and back: a zip, a folder's files or a share link (#verden=...) become
// the world's files by name, each as its bytes, and the files become a zip or a link again. The
// link carries the same zip, so a world travels in one format only. Everything read here is
// untrusted: sizes are capped before anything is unpacked, and every refusal says why in Danish.

import { Inflate, deflateSync, unzipSync, zipSync } from 'fflate';

import { LINKMAERKE, harVerdenslink } from './adresse.mjs';

export { harVerdenslink };

// The data files, in the order the game reads them, and the world's own opening.
export const DATAFILER = Object.freeze([
  'verden.csv',
  'ting-armor.csv',
  'ting-skjold.csv',
  'ting-vaaben.csv',
  'monster.csv',
  'ting.csv',
  'npc.csv',
  'mlink.csv',
  'vLink.csv',
  'rLink.csv',
  'sLink.csv',
  'level.csv',
]);
export const INDLEDNING = 'indledning.txt';
export const VERDENSFILER = Object.freeze([...DATAFILER, INDLEDNING]);

// Far beyond any world written by hand (the shipped one is 44 kB), far below a browser's limits.
export const STOERSTE_VERDEN = 8 * 1024 * 1024;
// A link longer than this is cut by mail and chat programs; the zip is offered instead.
export const FORNUFTIG_LINK = 65536;

export class VerdensFejl extends Error {}

// The world's files among `stier` (path → bytes): those named as a world file, in a dat/ folder
// when there is one; a folder above dat/ or dat/ itself is taken alike.
export function udvaelg(stier) {
  const kandidater = new Map();
  for (const [sti, bytes] of Object.entries(stier)) {
    const dele = sti.replaceAll('\\', '/').split('/').filter(Boolean);
    const navn = dele.at(-1);
    if (!VERDENSFILER.includes(navn)) continue;
    const iDat = dele.at(-2) === 'dat';
    // A copy in a dat/ folder wins over one elsewhere, then the shallowest.
    const rang = (iDat ? 0 : 1000) + dele.length;
    const foer = kandidater.get(navn);
    if (!foer || rang < foer.rang) kandidater.set(navn, { rang, bytes });
  }
  if (![...kandidater.keys()].some((navn) => DATAFILER.includes(navn))) {
    throw new VerdensFejl('her er ingen af verdenens filer (verden.csv, monster.csv, ...)');
  }
  const filer = {};
  for (const navn of VERDENSFILER) {
    if (kandidater.has(navn)) filer[navn] = kandidater.get(navn).bytes;
  }
  return filer;
}

export function fraZip(bytes) {
  let samlet = 0;
  let stier;
  try {
    stier = unzipSync(bytes, {
      filter(fil) {
        const navn = fil.name.split('/').at(-1);
        if (!VERDENSFILER.includes(navn)) return false;
        samlet += fil.originalSize;
        if (samlet > STOERSTE_VERDEN) {
          throw new VerdensFejl(`verdenens filer fylder over ${STOERSTE_VERDEN / 1048576} MB udpakket`);
        }
        return true;
      },
    });
  } catch (e) {
    if (e instanceof VerdensFejl) throw e;
    throw new VerdensFejl('filen er ikke en zip, der kan pakkes ud');
  }
  return udvaelg(stier);
}

// The world as a zip holding dat/, which unpacks to a folder the game and the tools take.
export function tilZip(filer, { tid = new Date(), niveau = 9 } = {}) {
  const dat = {};
  for (const navn of VERDENSFILER) {
    if (filer[navn]) dat[`dat/${navn}`] = [filer[navn], { mtime: tid }];
  }
  return zipSync(dat, { level: niveau });
}

function base64url(bytes) {
  let binaer = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binaer += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binaer).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

function fraBase64url(tekst) {
  if (!/^[A-Za-z0-9_-]*$/.test(tekst)) {
    throw new VerdensFejl('linket er beskadiget: det rummer tegn, et verdenslink ikke har');
  }
  let binaer;
  try {
    binaer = atob(tekst.replaceAll('-', '+').replaceAll('_', '/'));
  } catch {
    throw new VerdensFejl('linket er afkortet eller beskadiget');
  }
  return Uint8Array.from(binaer, (c) => c.charCodeAt(0));
}

// Inflates at most STOERSTE_VERDEN bytes, so a small hostile link cannot fill the memory.
function pakUd(komprimeret) {
  const stykker = [];
  let laengde = 0;
  let faerdig = false;
  const inflate = new Inflate((stykke, sidste) => {
    laengde += stykke.length;
    if (laengde > STOERSTE_VERDEN) throw new VerdensFejl('linkets verden er for stor');
    stykker.push(stykke);
    faerdig = sidste;
  });
  try {
    inflate.push(komprimeret, true);
  } catch (e) {
    if (e instanceof VerdensFejl) throw e;
    throw new VerdensFejl('linket er beskadiget: det kan ikke pakkes ud');
  }
  if (!faerdig) throw new VerdensFejl('linket er afkortet');
  const ud = new Uint8Array(laengde);
  let i = 0;
  for (const stykke of stykker) {
    ud.set(stykke, i);
    i += stykke.length;
  }
  return ud;
}

// The link's fragment ("verden=..." after the '#' of the game page's address). The zip inside is
// stored uncompressed and compressed as a whole, so the files share one dictionary.
export function tilLink(filer) {
  return LINKMAERKE + base64url(deflateSync(tilZip(filer, { tid: new Date(2000, 0, 1), niveau: 0 }), { level: 9 }));
}

export function fraLink(fragment) {
  const tekst = fragment.replace(/^#/, '');
  if (!tekst.startsWith(LINKMAERKE)) throw new VerdensFejl('linket bærer ingen verden');
  const kode = tekst.slice(LINKMAERKE.length);
  if (kode.length > (STOERSTE_VERDEN * 4) / 3) throw new VerdensFejl('linket er for langt');
  return fraZip(pakUd(fraBase64url(kode)));
}
