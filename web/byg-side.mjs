// Finishes the built page folder for serving, once the page is found to name the kinds of what the
// game tells as the game does (arter.mjs): bundles the page's modules (side/hoved.js and what
// it imports) with esbuild, the terminal's in a part of its own that is fetched only when the
// terminal is shown and the game waits for the player, and beside them the authors' page (forfatter/hoved.mjs) and its checker's
// Worker; packs the shipped world as verden.zip for the authors' page; renders the authors' guide
// beside it (vejledning.mjs); draws the icons from ikon.svg, generates the service worker that
// keeps every file of the game's page for offline play and the authors' page's files once that
// page has been visited, and writes a gzip and a brotli copy beside each file that shrinks, for a
// server that sends precompressed files.
//
//   node web/byg-side.mjs <page folder (build-web/side)>

import { createHash } from 'node:crypto';
import {
  existsSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { Resvg } from '@resvg/resvg-js';
import { build } from 'esbuild';
import pngTilIco from 'png-to-ico';
import { injectManifest } from 'workbox-build';
import { laesKilderne, uenigheder } from './arter.mjs';
import { SPALTER } from './side/fortalt.js';
import { FORMAAL } from './side/oplaesning.js';
import { tilZip } from './verden/verdensfiler.mjs';
import { VEJLEDNINGENS_FILER, skrivVejledning } from './vejledning.mjs';

const MAPPE = path.dirname(fileURLToPath(import.meta.url));
const PAKKET = /\.(gz|br)$/;
// Files that gain from compression; pictures in PNG are compressed already.
// The icon's own background, which a maskable icon spreads to its edges.
const BAGGRUND = '#101418';
const PAKBAR = /\.(html|m?js|json|css|wasm|data|svg|ico|webmanifest|txt)$/;

function tegnPng(svg, bredde) {
  return new Resvg(svg, { fitTo: { mode: 'width', value: bredde } }).render().asPng();
}

// A maskable icon is cut to a circle or any other shape by the system: the picture keeps to the
// middle and the background fills the whole square.
function somMaskerbar(svg) {
  const indlejret = svg.replace('<svg ', '<svg x="8" y="8" width="48" height="48" ');
  return (
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">' +
    `<rect width="64" height="64" fill="${BAGGRUND}"/>${indlejret}</svg>`
  );
}

async function tegnIkoner(side) {
  const svg = readFileSync(path.join(MAPPE, 'ikon.svg'), 'utf8');
  writeFileSync(path.join(side, 'ikon.svg'), svg);
  writeFileSync(path.join(side, 'ikon-192.png'), tegnPng(svg, 192));
  writeFileSync(path.join(side, 'ikon-512.png'), tegnPng(svg, 512));
  writeFileSync(path.join(side, 'ikon-maskerbar-512.png'), tegnPng(somMaskerbar(svg), 512));
  const ico = await pngTilIco([16, 32, 48].map((bredde) => tegnPng(svg, bredde)));
  writeFileSync(path.join(side, 'favicon.ico'), ico);
}

// The page's entry is side.js; the parts it loads later are del-*.js beside it, named by their
// content, so that a new build's parts never meet an old page's. Any other script in the folder
// is left from an earlier build (an old part, or a file the page no longer has) and goes, so that
// neither the service worker nor a release carries it.
const EGNE_SKRIPTER = ['ruvovud.js', 'sw.js'];
// The authors' page's entry is forfatter.js and its Worker's forfatter-tjekker.js, which imports the
// compiled checker as it lies beside it.
async function bundtSiden(side) {
  const { metafile } = await build({
    entryPoints: {
      'side': path.join(MAPPE, 'side/hoved.js'),
      'forfatter': path.join(MAPPE, 'forfatter/hoved.mjs'),
      'forfatter-tjekker': path.join(MAPPE, 'forfatter/tjekker.worker.mjs'),
    },
    external: ['./ruvovud-vaerktoej.mjs'],
    bundle: true,
    splitting: true,
    format: 'esm',
    target: 'es2022',
    minify: true,
    legalComments: 'none',
    chunkNames: 'del-[hash]',
    outdir: side,
    metafile: true,
    logLevel: 'warning',
  });
  const lavet = new Set([
    ...Object.keys(metafile.outputs).map((ud) => path.basename(ud)),
    ...EGNE_SKRIPTER,
  ]);
  for (const fil of filerI(side, /\.js$/)) {
    if (!lavet.has(path.basename(fil))) rmSync(fil);
  }
  return metafile;
}

// What only the authors' page fetches: its own files and every part of the bundle that the game's
// page never imports, not even later. The game's page does not grow by them: the service worker
// keeps them when the authors' page asks (forfatter-filer.json), not at the game's first visit.
const FORFATTERS_FILER = [
  'forfatter.html',
  'forfatter.css',
  'forfatter.webmanifest',
  'forfatter-filer.json',
  'filformater.json',
  'verden.zip',
  'ruvovud-vaerktoej.mjs',
  'ruvovud-vaerktoej.wasm',
  ...VEJLEDNINGENS_FILER,
];
function forfattersFiler(side, metafile) {
  // The part that unpacks a world from elsewhere is fetched by the game's page only for such a
  // world, which comes over the network anyway; it is kept when first fetched.
  const udpakker = (ud) =>
    Object.keys(metafile.outputs[ud]?.inputs ?? {}).some((input) =>
      input.endsWith('verden/verdensfiler.mjs'),
    ) ||
    (metafile.outputs[ud]?.imports ?? []).some(
      ({ path: del, kind }) => kind === 'import-statement' && udpakker(del),
    );
  const spillets = new Set();
  const naa = (ud) => {
    if (spillets.has(ud)) return;
    spillets.add(ud);
    for (const { path: del, kind } of metafile.outputs[ud]?.imports ?? []) {
      if (!(kind === 'dynamic-import' && udpakker(del))) naa(del);
    }
  };
  naa(Object.keys(metafile.outputs).find((ud) => path.basename(ud) === 'side.js'));
  const dele = Object.keys(metafile.outputs).filter((ud) => !spillets.has(ud));
  const filer = [...FORFATTERS_FILER, ...dele.map((ud) => path.basename(ud))];
  writeFileSync(path.join(side, 'forfatter-filer.json'), `${JSON.stringify(filer)}\n`);
  return filer;
}

// The shipped world, for an author to start from; the same zip an author exports.
function pakVerden(side) {
  const dat = path.join(MAPPE, '..', 'dat');
  const filer = Object.fromEntries(
    readdirSync(dat).map((navn) => [navn, new Uint8Array(readFileSync(path.join(dat, navn)))]),
  );
  writeFileSync(path.join(side, 'verden.zip'), tilZip(filer, { tid: new Date(2000, 0, 1) }));
}

// The page is what the player installs: every file is kept at the first visit, and a new build
// takes over at once (see side/offline.js for what the open page does then). The worker
// (arbejder/sw.js) takes the files from what the page already fetched when their content is the
// one listed, so each file's revision is the SHA-256 of its content. The world authors' page is
// not kept with it: the worker asks the network first for its files, so an author always gets
// the newest build, and keeps a copy for use without one.
const sha256 = (fil) => createHash('sha256').update(readFileSync(fil)).digest('hex');

async function lavServiceWorker(side, forfatters) {
  const midlertidig = mkdtempSync(path.join(tmpdir(), 'ruvovud-sw-'));
  try {
    const bundtet = path.join(midlertidig, 'sw.js');
    await build({
      entryPoints: [path.join(MAPPE, 'arbejder/sw.js')],
      bundle: true,
      format: 'iife',
      target: 'es2022',
      minify: true,
      legalComments: 'none',
      define: {
        'process.env.NODE_ENV': '"production"',
        'self.__FORFATTERS_FILER': JSON.stringify(forfatters),
      },
      outfile: bundtet,
      logLevel: 'warning',
    });
    const { count, size, warnings } = await injectManifest({
      swSrc: bundtet,
      swDest: path.join(side, 'sw.js'),
      globDirectory: side,
      globPatterns: ['**/*'],
      globIgnores: ['**/*.gz', '**/*.br', 'sw.js', ...forfatters],
      maximumFileSizeToCacheInBytes: 16 * 1024 * 1024,
      manifestTransforms: [
        (filer) => ({
          manifest: filer.map((fil) => ({ ...fil, revision: sha256(path.join(side, fil.url)) })),
          warnings: [],
        }),
      ],
    });
    if (warnings.length > 0) throw new Error(warnings.join('\n'));
    console.log(`byg-side: the service worker keeps ${count} files, ${size} bytes`);
  } finally {
    rmSync(midlertidig, { recursive: true, force: true });
  }
}

// A compressed copy is as old as its file or younger; an older one, or one whose file is gone or
// is no longer compressed, is stale. Only the files changed since the last build are compressed
// again, which at brotli's highest quality takes seconds for the game and the terminal.
const erFrisk = (kopi, fil) =>
  PAKBAR.test(fil) && existsSync(fil) && statSync(kopi).mtimeMs >= statSync(fil).mtimeMs;

function pak(fil) {
  const indhold = readFileSync(fil);
  const gz = gzipSync(indhold, { level: 9 });
  const br = brotliCompressSync(indhold, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_SIZE_HINT]: indhold.length,
    },
  });
  // A copy that does not shrink would only cost the server a choice.
  if (gz.length < indhold.length) writeFileSync(`${fil}.gz`, gz);
  if (br.length < indhold.length) writeFileSync(`${fil}.br`, br);
}

const filerI = (side, moenster) =>
  readdirSync(side)
    .filter((navn) => moenster.test(navn))
    .map((navn) => path.join(side, navn));

function pakSammen(side) {
  for (const kopi of filerI(side, PAKKET)) {
    if (!erFrisk(kopi, kopi.replace(PAKKET, ''))) rmSync(kopi);
  }
  for (const fil of filerI(side, PAKBAR)) {
    if (!existsSync(`${fil}.gz`) && !existsSync(`${fil}.br`)) pak(fil);
  }
}

const side = process.argv[2];
if (!side) {
  console.error('brug: byg-side.mjs <sidemappe>');
  process.exit(2);
}
// Nothing is built of a page that names a kind of what the game tells otherwise than the game.
const uenige = uenigheder(laesKilderne(), { spalter: SPALTER, formaal: FORMAAL });
if (uenige.length > 0) {
  console.error(`byg-side: the page and the game disagree on the kinds:\n  ${uenige.join('\n  ')}`);
  process.exit(1);
}
const metafile = await bundtSiden(side);
pakVerden(side);
skrivVejledning(path.join(MAPPE, '..', 'docs'), side);
await tegnIkoner(side);
await lavServiceWorker(side, forfattersFiler(side, metafile));
pakSammen(side);
