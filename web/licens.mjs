// Writes the page's licence notice: the game's own licence, then the name, version and licence
// text of each npm package the page ships, as each package brings it.
//
//   node licens.mjs <notice to write> <the game's LICENSE> <node_modules> <package>...

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [ud, egen, moduler, ...pakker] = process.argv.slice(2);

function licenstekst(mappe) {
  const fil = readdirSync(mappe).find((navn) => /^(licen[cs]e|copying)(\.|$)/i.test(navn));
  if (!fil) throw new Error(`${mappe} brings no licence file`);
  return readFileSync(join(mappe, fil), 'utf8').trim();
}

const afsnit = [`ruvovud\n\n${readFileSync(egen, 'utf8').trim()}`];
for (const pakke of pakker) {
  const mappe = join(moduler, pakke);
  const { name, version, license } = JSON.parse(readFileSync(join(mappe, 'package.json'), 'utf8'));
  afsnit.push(`${name} ${version} (${license})\n\n${licenstekst(mappe)}`);
}
writeFileSync(ud, `${afsnit.join(`\n\n${'-'.repeat(72)}\n\n`)}\n`);
