// A world's files are Latin-1 bytes; the editor holds Unicode text. Reading takes a file saved as
// UTF-8 by a modern editor too, and says so; writing names every character Latin-1 has no byte for.

const BOM = [0xef, 0xbb, 0xbf];
// The mark is taken off before decoding, so the decoder keeps any that follows as a character.
const strengUtf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

function harBom(bytes) {
  return BOM.every((b, i) => bytes[i] === b);
}

// The text of valid UTF-8, or null. Latin-1 text with a Danish letter is never valid UTF-8 unless
// two letters happen to form a UTF-8 sequence, which Danish words do not.
function somUtf8(bytes) {
  try {
    return strengUtf8.decode(bytes);
  } catch {
    return null;
  }
}

// Latin-1 byte by byte. TextDecoder's "latin1" is windows-1252, which maps 0x80-0x9f elsewhere.
function fraLatin1(bytes) {
  let tekst = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    tekst += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return tekst;
}

// The file's text, and whether it came as UTF-8 (converted, so the author can be told once). It
// reads as the game reads it: a byte-order mark is no part of the text, and Latin-1 after one is
// an editor's slip, read as Latin-1 still; text that is all ASCII counts as UTF-8 only after one.
export function laesFil(bytes) {
  const maerke = harBom(bytes);
  const indhold = maerke ? bytes.subarray(BOM.length) : bytes;
  if (!indhold.some((b) => b >= 0x80)) return { tekst: fraLatin1(indhold), varUtf8: maerke };
  const utf8 = somUtf8(indhold);
  if (utf8 === null) return { tekst: fraLatin1(indhold), varUtf8: false };
  return { tekst: utf8, varUtf8: true };
}

// Every character past Latin-1, with its line (from 1) and column (from 0, in UTF-16 units, as
// the editor counts).
export function udenforLatin1(tekst) {
  const fund = [];
  let linje = 1;
  let linjestart = 0;
  for (let i = 0; i < tekst.length;) {
    const kode = tekst.codePointAt(i);
    const bredde = kode > 0xffff ? 2 : 1;
    if (kode === 0x0a) {
      linje += 1;
      linjestart = i + 1;
    } else if (kode > 0xff) {
      fund.push({ linje, kolonne: i - linjestart, tegn: String.fromCodePoint(kode) });
    }
    i += bredde;
  }
  return fund;
}

// The text as Latin-1 bytes; a character past Latin-1 becomes "?" (udenforLatin1 names it).
export function tilLatin1(tekst) {
  const bytes = [];
  for (const tegn of tekst) {
    const kode = tegn.codePointAt(0);
    bytes.push(kode > 0xff ? 0x3f : kode);
  }
  return Uint8Array.from(bytes);
}
