// The authors' page: a world opened from wherever it comes, edited file by file, checked and drawn
// by the checker's Worker after each pause in typing, kept in the browser at every change, played
// in the game page, and exported, written back or shared. Every text of a world reaches the page
// as text (textContent), never as markup.

import { laesFil, tilLatin1 } from '../verden/tegnsaet.mjs';
import { FORNUFTIG_LINK, VERDENSFILER, fraLink, fraZip, harVerdenslink, tilLink, tilZip, udvaelg } from '../verden/verdensfiler.mjs';
import { feltnavne } from './felter.mjs';
import { lavKortvisning, rumLinje } from './kortvisning.mjs';
import { aabnLager, bedOmVedvarendeLager } from './lager.mjs';
import { lavOplaesning } from './oplaesning.mjs';
import { lavRedigering } from './redigering.mjs';
import { lavTjekker } from './tjekker.mjs';
import { tomVerden } from './tomverden.mjs';

// The pause in typing after which the world is checked and drawn again.
const TJEK_PAUSE_MS = 300;

const $ = (id) => document.getElementById(id);
const tid = (ms) => new Date(ms).toLocaleString('da-DK', { dateStyle: 'medium', timeStyle: 'medium' });

// What the page's tests (and a curious reader of the console) can see.
const tilstand = { tjek: null, kortRum: null, tjekket: 0, sidsteAendring: null, tjekMs: null, gemt: 0, verdensId: null, udenNet: false };
window.ruvovudForfatter = tilstand;

const besked = (tekst) => {
  $('besked').textContent = tekst;
};

const [formater, lager, vedvarende] = await Promise.all([
  fetch('filformater.json').then((svar) => svar.json()),
  aabnLager({ indexedDB }),
  bedOmVedvarendeLager(),
]);
const tjekker = lavTjekker(new Worker('forfatter-tjekker.js', { type: 'module' }));
let verden = null;
let mappe = null;

// --- Keeping every change ---

let gemmer = Promise.resolve();
let gemIgen = false;
function gem() {
  if (gemIgen) return;
  gemIgen = true;
  gemmer = gemmer.then(async () => {
    gemIgen = false;
    verden = await lager.gem(verden.id, redigering.tekster(), { navn: verden.navn });
    tilstand.gemt += 1;
    visGemt();
  }).catch((fejl) => besked(`Verdenen kunne ikke gemmes i browseren: ${fejl.message}. Eksportér den som zip.`));
}

function visGemt() {
  const eksport = verden.eksporteret
    ? `Sidst ${verden.eksporteret.hvordan === 'mappe' ? 'skrevet til mappen' : 'eksporteret som zip'} ${tid(verden.eksporteret.tid)}.`
    : 'Endnu ikke eksporteret.';
  const lovet = vedvarende ? '' : ' Browseren kan rydde sit lager, når pladsen slipper op: eksportér jævnligt.';
  $('gemt').textContent = `“${verden.navn}” er gemt i browseren ${tid(verden.aendret)}. ${eksport}${lovet}`;
}

async function visVersioner() {
  const valg = $('versioner');
  valg.replaceChildren(...(await lager.versioner(verden.id)).map((v) => new Option(`${v.nr}: ${tid(v.tid)} (${v.grund})`, String(v.nr))));
}

// IndexedDB writes are not done when a page is closed or reloaded the moment after a keystroke;
// the file being typed in is therefore also written at once, synchronously, as a draft. Written at
// every keystroke, the draft is always its file's newest text, so the next start takes it for the
// same world; going back to a version drops it.
const KLADDE = 'ruvovud-forfatter-kladde';
function skrivKladde(fil, tekst) {
  try {
    localStorage.setItem(KLADDE, JSON.stringify({ id: verden.id, fil, tekst }));
  } catch {
    // Too large for localStorage: IndexedDB keeps it a moment later.
  }
}
function medKladde(v) {
  try {
    const kladde = JSON.parse(localStorage.getItem(KLADDE));
    if (kladde?.id !== v.id) return v;
    return { ...v, tekster: { ...v.tekster, [kladde.fil]: kladde.tekst } };
  } catch {
    return v;
  }
}

// --- Checking and drawing ---

let tjekTimer = null;
let tjekNr = 0;
function tjekSnart() {
  clearTimeout(tjekTimer);
  tjekTimer = setTimeout(tjekNu, TJEK_PAUSE_MS);
}

async function tjekNu() {
  const nr = ++tjekNr;
  const aendring = tilstand.sidsteAendring;
  const tekster = redigering.tekster();
  const svar = await tjekker.tjek(tekster).catch((fejl) => {
    $('optaelling').textContent = `Tjekket kunne ikke køre: ${fejl.message}`;
    return null;
  });
  if (nr !== tjekNr || !svar) return;
  visTjek(svar);
  if (tilstand.sidsteAendring !== null) tilstand.tjekMs = performance.now() - tilstand.sidsteAendring;
  await kort.opdater((ting) => tjekker.kort(tekster, { ting }));
  // Checked and drawn as the world stood after the change `aendring` (a time), for the tests.
  tilstand.tjekketEfter = aendring;
  tilstand.tjekket += 1;
}

const oplaes = lavOplaesning($('oplaesning'));
function visTjek(svar) {
  tilstand.tjek = svar;
  oplaes(svar);
  $('optaelling').textContent = `ruvovud-tjek: ${svar.optaelling}`;
  $('oversigt').replaceChildren(...svar.oversigt.map((linje) => Object.assign(document.createElement('li'), { textContent: linje })));
  $('meddelelser').replaceChildren(
    ...svar.fund.map((f) => {
      const punkt = document.createElement('li');
      punkt.className = f.alvor;
      const knap = Object.assign(document.createElement('button'), { type: 'button', textContent: f.somLinje });
      knap.addEventListener('click', () => gaaTil(f.fil, f.linje));
      // What follows from the problem is counted under it, as ruvovud-tjek counts it.
      const foelger = f.foelgeLinjer.map((linje) => Object.assign(document.createElement('p'), { textContent: linje }));
      punkt.append(knap, ...foelger);
      return punkt;
    }),
  );
  redigering.visFund(svar.fund);
}

const kort = lavKortvisning({
  sektion: document.querySelector('.kortsektion'),
  sted: $('kort'),
  knapper: { mindre: $('kort-mindre'), stoerre: $('kort-stoerre'), hele: $('kort-hele'), ting: $('kort-ting') },
  gaaTilRum(id) {
    gaaTil('verden.csv', rumLinje(redigering.tekster()['verden.csv'] ?? '', id) ?? 1);
  },
  naarTegnet(rum) {
    tilstand.kortRum = rum;
  },
});

function gaaTil(fil, linje) {
  $('fil').value = fil;
  redigering.vis(fil, linje);
  redigering.fokus();
}

// --- The editor ---

$('fil').replaceChildren(...VERDENSFILER.map((navn) => new Option(navn, navn)));
const redigering = lavRedigering({
  sted: $('editor'),
  formater: feltnavne(formater),
  panel: $('feltpanel'),
  ombryd: $('ombryd'),
  naarAendret(fil, tekst) {
    skrivKladde(fil, tekst);
    tilstand.sidsteAendring = performance.now();
    gem();
    tjekSnart();
  },
  naarFelt(tekst, linje) {
    $('felt').textContent = tekst ? `linje ${linje}, ${tekst}` : `linje ${linje}`;
  },
});
$('fil').addEventListener('change', () => redigering.vis($('fil').value));
tilstand.tekster = () => redigering.tekster();

// --- Opening ---

async function aabn(tekster, navn, grund) {
  verden = await lager.gem(crypto.randomUUID(), tekster, { navn, grund });
  tilstand.verdensId = verden.id;
  localStorage.setItem('ruvovud-forfatter-sidste', verden.id);
  vis(verden);
}

function vis(v) {
  redigering.aabn(v.tekster);
  // When the author can first type, for the page's weight until then.
  tilstand.tarTaster ??= Date.now();
  $('fil').value = 'verden.csv';
  visGemt();
  visVersioner();
  $('skriv-mappe').hidden = mappe === null;
  tjekNu();
}

// Bytes by file name to the editor's texts; a file that came as UTF-8 is told once.
function somTekster(filer) {
  const tekster = {};
  const utf8 = [];
  for (const [navn, bytes] of Object.entries(filer)) {
    const { tekst, varUtf8 } = laesFil(bytes);
    tekster[navn] = tekst;
    if (varUtf8) utf8.push(navn);
  }
  besked(utf8.length ? `${utf8.join(', ')} var skrevet i UTF-8 og er omsat; filerne gemmes som Latin-1, som spillet læser dem.` : '');
  return tekster;
}

// The world's files as the game reads them; an empty opening text is no opening of the world's own.
function somFiler() {
  const filer = {};
  for (const [navn, tekst] of Object.entries(redigering.tekster())) {
    if (navn === 'indledning.txt' && tekst === '') continue;
    filer[navn] = tilLatin1(tekst);
  }
  return filer;
}

async function proev(handling) {
  try {
    await handling();
  } catch (fejl) {
    besked(fejl.message);
  }
}

$('ny-tom').addEventListener('click', () => proev(() => {
  mappe = null;
  return aabn(tomVerden(), 'Ny verden', 'ny tom verden');
}));
$('ny-skibet').addEventListener('click', () => proev(async () => {
  const svar = await fetch('verden.zip');
  mappe = null;
  await aabn(somTekster(fraZip(new Uint8Array(await svar.arrayBuffer()))), 'Kopi af spillets verden', 'spillets verden');
}));
$('aabn-zip').addEventListener('change', (e) => proev(async () => {
  const [fil] = e.target.files;
  if (!fil) return;
  mappe = null;
  await aabn(somTekster(fraZip(new Uint8Array(await fil.arrayBuffer()))), fil.name.replace(/\.zip$/i, ''), `åbnet fra ${fil.name}`);
  e.target.value = '';
}));

// A folder on disk: where the browser can open one, the same folder is written back to.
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
$('aabn-mappe').addEventListener('click', () => proev(async () => {
  if (!window.showDirectoryPicker) {
    besked('Denne browser kan ikke åbne en mappe. Pak mappen i en zip, og åbn den.');
    return;
  }
  const haandtag = await window.showDirectoryPicker({ mode: 'readwrite' });
  const stier = await laesMappe(haandtag);
  const iDat = Object.keys(stier).some((sti) => sti.startsWith('dat/'));
  mappe = iDat ? await haandtag.getDirectoryHandle('dat') : haandtag;
  await aabn(somTekster(udvaelg(stier)), haandtag.name, `åbnet fra mappen ${haandtag.name}`);
}));
$('skriv-mappe').addEventListener('click', () => proev(async () => {
  for (const [navn, bytes] of Object.entries(somFiler())) {
    const skriver = await (await mappe.getFileHandle(navn, { create: true })).createWritable();
    await skriver.write(bytes);
    await skriver.close();
  }
  await gemmer;
  verden = await lager.markerEksport(verden.id, 'mappe');
  await lager.milepael(verden.id, 'skrevet til mappen');
  visGemt();
  visVersioner();
}));

// --- Export, share, play, versions ---

$('eksport').addEventListener('click', () => proev(async () => {
  const zip = new Blob([tilZip(somFiler())], { type: 'application/zip' });
  const link = Object.assign(document.createElement('a'), { href: URL.createObjectURL(zip), download: `${verden.navn}.zip` });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  await gemmer;
  verden = await lager.markerEksport(verden.id, 'zip');
  await lager.milepael(verden.id, 'eksporteret');
  visGemt();
  visVersioner();
}));

const spilletsAdresse = (parametre = '') => new URL(`./${parametre}`, location.href).href;

$('del').addEventListener('click', () => {
  const adresse = `${spilletsAdresse()}#${tilLink(somFiler())}`;
  if (adresse.length > FORNUFTIG_LINK) {
    $('linkboks').hidden = true;
    besked(`Verdenen er for stor til et link (${adresse.length} tegn). Eksportér den som zip, og send filen i stedet.`);
    return;
  }
  $('link').value = adresse;
  $('linkboks').hidden = false;
  besked(`Linket er ${adresse.length} tegn langt. Den, der åbner det, spiller verdenen.`);
  $('link').focus();
  $('link').select();
});
$('kopier').addEventListener('click', () => proev(async () => {
  await navigator.clipboard.writeText($('link').value);
  besked('Linket er kopieret.');
}));

// The game page itself plays the world, so it plays as it does for anyone; a test play keeps
// its saves to itself (?proeve), and a seed given to this page goes on to it.
$('spil').addEventListener('click', () => {
  const froe = new URLSearchParams(location.search).get('seed');
  const ramme = $('spilramme');
  ramme.src = `${spilletsAdresse(`?proeve${froe ? `&seed=${encodeURIComponent(froe)}` : ''}`)}#${tilLink(somFiler())}`;
  ramme.hidden = false;
  $('spil-tom').hidden = true;
  ramme.focus();
});

$('gendan').addEventListener('click', () => proev(async () => {
  const nr = Number($('versioner').value);
  if (!nr) return;
  await gemmer;
  localStorage.removeItem(KLADDE);
  verden = await lager.gendan(verden.id, nr);
  vis(verden);
  besked(`Version ${nr} er hentet frem; det, der stod før, er gemt som en version.`);
}));

// --- Start: a shared world, else the world last worked on, else an empty one ---

async function start() {
  if (harVerdenslink(location.hash)) {
    const tekster = somTekster(fraLink(location.hash));
    history.replaceState(null, '', location.pathname + location.search);
    await aabn(tekster, 'Delt verden', 'åbnet fra et link');
    return;
  }
  const sidste = await lager.hent(localStorage.getItem('ruvovud-forfatter-sidste') ?? '');
  if (sidste) {
    verden = medKladde(sidste);
    tilstand.verdensId = verden.id;
    vis(verden);
    if (verden !== sidste) gem();
  } else {
    await aabn(tomVerden(), 'Ny verden', 'ny tom verden');
  }
}
await proev(start);
if (!verden) await aabn(tomVerden(), 'Ny verden', 'ny tom verden');

// Offline after one visit: the service worker keeps the game's page at once and this page's files
// when asked, here, once the page has what it needs.
async function gemTilBrugUdenNet() {
  await navigator.serviceWorker.register('sw.js');
  await navigator.serviceWorker.ready;
  const filer = await (await fetch('forfatter-filer.json')).json();
  await (await caches.open('ruvovud-forfatter')).addAll(filer);
  tilstand.udenNet = true;
}
if ('serviceWorker' in navigator) {
  gemTilBrugUdenNet().catch((fejl) => console.warn(`Siden kan ikke gemmes til brug uden net: ${fejl}`));
}
