// CRC-32 as zip and gzip compute it, and the CRC-32 a zip records for each of its files, so that
// what is unpacked can be held against what was packed. fflate computes CRC-32s when it packs but
// neither checks them when it unpacks nor exports its table.

const TABEL = Uint32Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c;
});

export function crc32(bytes) {
  let c = 0xffffffff;
  for (let i = 0; i < bytes.length; i += 1) c = TABEL[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const SLUTPOST = 0x06054b50;
const ZIP64_SLUTPOST = 0x06064b50;
const ZIP64_FINDER = 0x07064b50;
const CENTRALPOST = 0x02014b50;
const UTF8_NAVNE = 0x800;

const latin1 = (bytes) => String.fromCharCode(...bytes);
const utf8 = new TextDecoder();

// The CRC-32 of every file in the zip's central directory, by name as fflate names them. The
// zip's structure is taken as fflate takes it (a zip fflate cannot read has already been refused);
// a directory that runs past the end of the file gives null.
export function zippensKontrolsummer(zip) {
  const data = new DataView(zip.buffer, zip.byteOffset, zip.byteLength);
  let slut = zip.length - 22;
  while (slut >= 0 && data.getUint32(slut, true) !== SLUTPOST) slut -= 1;
  if (slut < 0) return null;
  let antal = data.getUint16(slut + 10, true);
  let post = data.getUint32(slut + 16, true);
  if (slut >= 20 && data.getUint32(slut - 20, true) === ZIP64_FINDER) {
    const zip64 = Number(data.getBigUint64(slut - 12, true));
    if (zip64 + 56 <= zip.length && data.getUint32(zip64, true) === ZIP64_SLUTPOST) {
      antal = Number(data.getBigUint64(zip64 + 32, true));
      post = Number(data.getBigUint64(zip64 + 48, true));
    }
  }
  const summer = new Map();
  for (let i = 0; i < antal; i += 1) {
    if (post + 46 > zip.length || data.getUint32(post, true) !== CENTRALPOST) return null;
    const navnelaengde = data.getUint16(post + 28, true);
    const navnebytes = zip.subarray(post + 46, post + 46 + navnelaengde);
    const navn =
      data.getUint16(post + 8, true) & UTF8_NAVNE ? utf8.decode(navnebytes) : latin1(navnebytes);
    summer.set(navn, data.getUint32(post + 16, true));
    post += 46 + navnelaengde + data.getUint16(post + 30, true) + data.getUint16(post + 32, true);
  }
  return summer;
}
