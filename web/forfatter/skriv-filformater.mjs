// Writes the layouts of the data files out as JSON from the checker's own table, so that the
// editor names the fields as the guide does: node skriv-filformater.mjs vaerktoej.mjs ud.json
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { resolve } from 'node:path';
import { aabnVaerktoej } from './vaerktoej.mjs';

const [modulSti, udSti] = process.argv.slice(2);
const { default: lavModul } = await import(pathToFileURL(resolve(modulSti)).href);
const wasmBinary = readFileSync(modulSti.replace(/\.mjs$/, '.wasm'));
const vaerktoej = await aabnVaerktoej(lavModul, { wasmBinary });
writeFileSync(udSti, `${JSON.stringify(vaerktoej.filformater(), null, 1)}\n`);
