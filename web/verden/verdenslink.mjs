// A world as a share link and back: the fragment "verden=2.<code>" after the '#' of a page's
// address. The code is base64url of
//
//   CRC-32 (4 bytes, big-endian) | length (4 bytes, big-endian) | deflate(content)
//
// where the content is the world's name and author as one line of JSON, then the world's zip (its
// files stored, so that deflate compresses them with one dictionary). The version before the dot
// and the CRC-32 of the version and the content let a link that was damaged or cut short in a
// mail or a chat be refused instead of played as another world. A link from before the version
// ("verden=<code>", base64url of the deflated zip alone) still opens: the zip's own CRC-32s check
// each file, and it has no name or author.
//
//   fraLink('#verden=2.…') -> {filer: {'verden.csv': Uint8Array, …}, navn: 'Hulen', forfatter: 'Ea' | ''}
//   tilLink(filer, {navn, forfatter}) -> 'verden=2.…'

import { Inflate, deflateSync } from 'fflate';

import { LINKMAERKE } from './adresse.mjs';
import { crc32 } from './kontrolsum.mjs';
import { STOERSTE_VERDEN, VerdensFejl, fraZip, tilZip } from './verdensfiler.mjs';

// A link longer than this is cut by mail and chat programs; the zip is offered instead.
export const FORNUFTIG_LINK = 65536;
export const LINKVERSION = '2';
// A name or an author's name longer than this is no name a person gave.
export const LAENGSTE_NAVN = 200;

const HOVED = 8;
const HEL_IGEN = 'Bed den, der delte verdenen, om linket igen, og kopiér det helt med.';
// A link cut short and a link with a character changed look alike to the decoder (a changed
// character often runs the stream past its end), so one sentence tells both.
const BESKADIGET = `Linket er beskadiget eller ikke kopieret helt. ${HEL_IGEN}`;
const ANDEN_VERSION = `Linket er beskadiget eller lavet af en nyere udgave af siden. ${HEL_IGEN}`;

const tekst = new TextEncoder();
const fraUtf8 = new TextDecoder('utf-8', { fatal: true });

function base64url(bytes) {
  let binaer = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    binaer += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(binaer).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
}

function fraBase64url(kode) {
  if (!/^[A-Za-z0-9_-]*$/.test(kode)) throw new VerdensFejl(BESKADIGET);
  try {
    return Uint8Array.from(atob(kode.replaceAll('-', '+').replaceAll('_', '/')), (c) =>
      c.charCodeAt(0),
    );
  } catch {
    throw new VerdensFejl(BESKADIGET);
  }
}

// The version and the content, as the CRC-32 covers them.
const kontrolsum = (indhold) => crc32(samlet([tekst.encode(LINKVERSION), indhold]));

function samlet(stykker) {
  const ud = new Uint8Array(stykker.reduce((n, s) => n + s.length, 0));
  let i = 0;
  for (const s of stykker) {
    ud.set(s, i);
    i += s.length;
  }
  return ud;
}

// Inflates at most `laengde` bytes, the length the link states: more, or a stream that stops
// before its end, is a damaged link. (Fewer bytes than stated fail the checksum.)
function pakUd(komprimeret, laengde) {
  const stykker = [];
  let faaet = 0;
  let faerdig = false;
  const inflate = new Inflate((stykke, sidste) => {
    faaet += stykke.length;
    if (faaet > laengde) throw new VerdensFejl(BESKADIGET);
    stykker.push(stykke);
    faerdig = sidste;
  });
  try {
    inflate.push(komprimeret, true);
  } catch {
    // fflate's own words are English; every way a stream fails here is a damaged link.
    throw new VerdensFejl(BESKADIGET);
  }
  if (!faerdig) throw new VerdensFejl(BESKADIGET);
  return samlet(stykker);
}

function tilfoejHoved(indhold) {
  const hoved = new DataView(new ArrayBuffer(HOVED));
  hoved.setUint32(0, kontrolsum(indhold));
  hoved.setUint32(4, indhold.length);
  return samlet([new Uint8Array(hoved.buffer), deflateSync(indhold, { level: 9 })]);
}

const rensNavn = (navn) =>
  String(navn ?? '')
    .trim()
    .slice(0, LAENGSTE_NAVN);

// The link's fragment (without '#'); `navn` and `forfatter` are shown by the page that opens it.
export function tilLink(filer, { navn = '', forfatter = '' } = {}) {
  const om = tekst.encode(
    `${JSON.stringify({ navn: rensNavn(navn), forfatter: rensNavn(forfatter) })}\n`,
  );
  const zip = tilZip(filer, { tid: new Date(2000, 0, 1), niveau: 0 });
  return `${LINKMAERKE}${LINKVERSION}.${base64url(tilfoejHoved(samlet([om, zip])))}`;
}

// The name line: two strings, each a name a person could have given.
function laesOm(linje) {
  let om;
  try {
    om = JSON.parse(fraUtf8.decode(linje));
  } catch {
    throw new VerdensFejl(BESKADIGET);
  }
  const gyldigt = (v) => typeof v === 'string' && v.length <= LAENGSTE_NAVN;
  if (!gyldigt(om?.navn) || !gyldigt(om?.forfatter)) throw new VerdensFejl(BESKADIGET);
  return { navn: om.navn, forfatter: om.forfatter };
}

// The world in the fragment ("#verden=..." or "verden=..."): {filer, navn, forfatter}, or a
// VerdensFejl whose message, a whole Danish sentence, says what is wrong and what to do.
export function fraLink(fragment) {
  const adresse = fragment.replace(/^#/, '');
  if (!adresse.startsWith(LINKMAERKE)) throw new VerdensFejl('Adressen bærer ingen verden.');
  const rest = adresse.slice(LINKMAERKE.length);
  const punktum = rest.indexOf('.');
  if (punktum < 0) return fraFoersteLink(rest);
  if (rest.slice(0, punktum) !== LINKVERSION) throw new VerdensFejl(ANDEN_VERSION);
  const kode = rest.slice(punktum + 1);
  if (kode.length > (STOERSTE_VERDEN * 4) / 3) throw new VerdensFejl(BESKADIGET);
  const bytes = fraBase64url(kode);
  if (bytes.length <= HOVED) throw new VerdensFejl(BESKADIGET);
  const hoved = new DataView(bytes.buffer, bytes.byteOffset, HOVED);
  const laengde = hoved.getUint32(4);
  if (laengde > STOERSTE_VERDEN) throw new VerdensFejl(BESKADIGET);
  const indhold = pakUd(bytes.subarray(HOVED), laengde);
  if (kontrolsum(indhold) !== hoved.getUint32(0)) throw new VerdensFejl(BESKADIGET);
  const linjeslut = indhold.indexOf(0x0a);
  if (linjeslut < 0) throw new VerdensFejl(BESKADIGET);
  return {
    ...laesOm(indhold.subarray(0, linjeslut)),
    filer: fraZip(indhold.subarray(linjeslut + 1)),
  };
}

// The first links: the deflated zip alone, whose files the zip's CRC-32s hold.
function fraFoersteLink(kode) {
  if (kode.length > (STOERSTE_VERDEN * 4) / 3) throw new VerdensFejl(BESKADIGET);
  const zip = pakUd(fraBase64url(kode), STOERSTE_VERDEN);
  try {
    return { navn: '', forfatter: '', filer: fraZip(zip) };
  } catch {
    throw new VerdensFejl(BESKADIGET);
  }
}

// A short name for the world's content, the same for the same files whatever the world is called:
// the page keeps a linked world's saves under it.
export function verdensAftryk(filer) {
  return crc32(tilZip(filer, { tid: new Date(2000, 0, 1), niveau: 0 }))
    .toString(16)
    .padStart(8, '0');
}
