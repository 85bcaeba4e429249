// A world from elsewhere and back: a zip or a folder's files become the world's files by name, each
// as its bytes, and the files become a zip again. A share link (verdenslink.mjs) carries the same
// zip, so a world travels in one format only. Everything read here is untrusted: sizes are capped
// before anything is unpacked, every file is held against its CRC-32, and every refusal says why
// in Danish.

import { unzipSync, zipSync } from 'fflate';

import { harVerdenslink } from './adresse.mjs';
import { DATAFILER, INDLEDNING } from './datafiler.mjs';
import { crc32, zippensKontrolsummer } from './kontrolsum.mjs';

export { DATAFILER, INDLEDNING, harVerdenslink };

export const VERDENSFILER = Object.freeze([...DATAFILER, INDLEDNING]);

// Far beyond any world written by hand (the shipped one is 44 kB), far below a browser's limits.
export const STOERSTE_VERDEN = 8 * 1024 * 1024;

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

// fflate's errors by their codes (its FlateErrorCode), in the page's words; fflate's own are English.
const ZIPFEJL = {
  0: 'filen er afkortet',
  13: 'filen er ikke en zip, der kan pakkes ud',
};
function zipfejl(fejl) {
  if (fejl.code === 14)
    return 'filen er pakket med en metode, som ikke kan pakkes ud her (kun "stored" og "deflate")';
  return ZIPFEJL[fejl.code] ?? 'filen er beskadiget: den kan ikke pakkes ud';
}

// Every world file unpacked must match the CRC-32 the zip recorded for it: fflate does not check.
function tjekKontrolsummer(zip, stier) {
  const summer = zippensKontrolsummer(zip);
  for (const [sti, bytes] of Object.entries(stier)) {
    if (summer?.get(sti) !== crc32(bytes)) {
      throw new VerdensFejl(
        `filen er beskadiget: ${sti} er ikke, hvad der blev pakket (kontrolsummen passer ikke)`,
      );
    }
  }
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
          throw new VerdensFejl(
            `verdenens filer fylder over ${STOERSTE_VERDEN / 1048576} MB udpakket`,
          );
        }
        return true;
      },
    });
  } catch (e) {
    if (e instanceof VerdensFejl) throw e;
    throw new VerdensFejl(zipfejl(e));
  }
  tjekKontrolsummer(bytes, stier);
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
