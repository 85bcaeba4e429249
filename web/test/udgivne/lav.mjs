// Makes the link and the zip of the small world in verden/ with the page's code of one version,
// as that version's page made them, for udgivne.test.mjs to open with the page of today. Run it
// in a checkout of that version (a temporary git worktree with web/node_modules beside it):
//
//   node web/test/udgivne/lav.mjs <that checkout> <commit>
//
// It writes <commit>.link and <commit>.zip here, unless a fixture already holds the same bytes,
// and names the version in udgivne.json either way, with the world's name and author.

import { existsSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [udtjek, udgave] = process.argv.slice(2);
const HER = path.dirname(new URL(import.meta.url).pathname);
const NAVN = 'Hulen under Møllen, ÿ 😀';
const FORFATTER = 'Åse Ødegård';

const filer = Object.fromEntries(
  readdirSync(path.join(HER, 'verden')).map((navn) => [navn, new Uint8Array(readFileSync(path.join(HER, 'verden', navn)))]),
);
const modul = (navn) => import(pathToFileURL(path.join(udtjek, 'web', 'verden', navn)).href);
const { tilZip } = await modul('verdensfiler.mjs');
// Before the links had a version of their own, the files' module made them.
const { tilLink } = existsSync(path.join(udtjek, 'web', 'verden', 'verdenslink.mjs'))
  ? await modul('verdenslink.mjs')
  : await modul('verdensfiler.mjs');

const fortegnelse = path.join(HER, 'udgivne.json');
const udgivne = existsSync(fortegnelse)
  ? JSON.parse(readFileSync(fortegnelse, 'utf8'))
  : { navn: NAVN, forfatter: FORFATTER, udgaver: {} };

// The fixture file that holds `bytes`, written now when none does.
function fixtur(endelse, bytes) {
  const ens = readdirSync(HER).find((f) => f.endsWith(endelse) && Buffer.compare(readFileSync(path.join(HER, f)), bytes) === 0);
  if (ens) return ens;
  writeFileSync(path.join(HER, `${udgave}${endelse}`), bytes);
  return `${udgave}${endelse}`;
}

const link = fixtur('.link', Buffer.from(tilLink(filer, { navn: NAVN, forfatter: FORFATTER })));
// Fixed in time, as the page's export would be at that moment.
const zip = fixtur('.zip', Buffer.from(tilZip(filer, { tid: new Date(2026, 11, 13) })));
udgivne.udgaver[udgave] = { link, zip };
writeFileSync(fortegnelse, `${JSON.stringify(udgivne, null, 2)}\n`);
