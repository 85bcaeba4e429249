// The authors' page: the author's worlds side by side ("Mine verdener"), a new one from wherever
// it comes, the open one edited file by file, checked and drawn by the checker's Worker after each
// pause in typing, kept in the browser at every change with versions to go back to, played in the
// game page, and exported, written back or shared. Every text of a world reaches the page as text
// (textContent), never as markup.

import { harVerdenslink } from '../verden/adresse.mjs';
import { tilLatin1 } from '../verden/tegnsaet.mjs';
import { FORNUFTIG_LINK, VERDENSFILER, tilLink, tilZip } from '../verden/verdensfiler.mjs';
import * as aabning from './aabning.mjs';
import { lavBeskeder } from './beskeder.mjs';
import { gemHistorik, hentHistorik } from './historik.mjs';
import { feltnavne } from './felter.mjs';
import { rumLinje, tegnKort } from './kortvisning.mjs';
import { aabnLager, bedOmVedvarendeLager } from './lager.mjs';
import { lavProevespil } from './proevespil.mjs';
import { lavRedigering } from './redigering.mjs';
import { lavTjekker } from './tjekker.mjs';
import { lavVerdensliste } from './verdensliste.mjs';
import { lavVersioner } from './versioner.mjs';

// The pause in typing after which the world is checked and drawn again.
const TJEK_PAUSE_MS = 300;

const $ = (id) => document.getElementById(id);
const tid = (ms) => new Date(ms).toLocaleString('da-DK', { dateStyle: 'medium', timeStyle: 'medium' });

// What the page's tests (and a curious reader of the console) can see.
const tilstand = { tjek: null, kortRum: null, tjekket: 0, sidsteAendring: null, tjekMs: null, gemt: 0, verdensId: null, udenNet: false };
window.ruvovudForfatter = tilstand;

const beskeder = lavBeskeder({ besked: $('besked'), fejl: $('fejl') });

const [formater, lager, vedvarende] = await Promise.all([
  fetch('filformater.json').then((svar) => svar.json()),
  aabnLager({ indexedDB }),
  bedOmVedvarendeLager(),
]);
const tjekker = lavTjekker(new Worker('forfatter-tjekker.js', { type: 'module' }));
let verden = null;
// The folder each world opened from a folder is written back to, while the page is open.
const mapper = new Map();

async function proev(handling) {
  try {
    await handling();
  } catch (fejl) {
    beskeder.fejl(fejl.message);
  }
}

// --- Keeping every change ---

let gemmer = Promise.resolve();
let gemIgen = false;
let foersteGemning = true;
function gem() {
  if (gemIgen) return;
  gemIgen = true;
  gemmer = gemmer.then(async () => {
    gemIgen = false;
    const { verden: gemt, version } = await lager.gem(verden.id, redigering.tekster());
    verden = gemt;
    tilstand.gemt += 1;
    visGemt(version);
    if (foersteGemning) beskeder.sig(`Alt, hvad du skriver, gemmes i browseren ved hvert tastetryk.${vedvarende ? '' : ' Eksportér jævnligt.'}`);
    else if (version?.grund.includes('slettet')) beskeder.sig(`Det, der stod før, er gemt som version ${version.nr}.`);
    foersteGemning = false;
    liste.aendret(verden.id, verden.aendret);
    if (version) await versioner.vis();
  }).catch((fejl) => beskeder.fejl(`Verdenen kunne ikke gemmes i browseren: ${fejl.message}. Eksportér den som zip.`));
}
// The saves under way, done.
const foerst = () => gemmer;

// The line under the buttons, shown at every save (spoken only at the first save of a visit, and
// when a version was kept before a large deletion, which the author may be looking for).
function visGemt(version = null) {
  const eksport = verden.eksporteret
    ? `Sidst ${verden.eksporteret.hvordan === 'mappe' ? 'skrevet til mappen' : 'eksporteret som zip'} ${tid(verden.eksporteret.tid)}.`
    : 'Endnu ikke eksporteret.';
  const lovet = vedvarende ? '' : ' Browseren kan rydde sit lager, når pladsen slipper op: eksportér jævnligt.';
  const foer = version ? ` Det, der stod før, er gemt som version ${version.nr} (${version.grund}).` : '';
  $('gemt').textContent = `“${verden.navn}” er gemt i browseren ${tid(verden.aendret)}. ${eksport}${lovet}${foer}`;
  $('aaben-verden').textContent = `Åben verden: “${verden.navn}”`;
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
  const [svar, dot] = await Promise.all([tjekker.tjek(tekster), tjekker.kort(tekster)]).catch((fejl) => {
    $('optaelling').textContent = `Tjekket kunne ikke køre: ${fejl.message}`;
    return [null, null];
  });
  if (nr !== tjekNr || !svar) return;
  visTjek(svar);
  if (tilstand.sidsteAendring !== null) tilstand.tjekMs = performance.now() - tilstand.sidsteAendring;
  tilstand.kortRum = await tegnKort($('kort'), dot, (id) => {
    const linje = rumLinje(redigering.tekster()['verden.csv'] ?? '', id);
    gaaTil('verden.csv', linje ?? 1);
  }).catch((fejl) => {
    $('kort').textContent = `Kortet kunne ikke tegnes: ${fejl.message}`;
    return null;
  });
  // Checked and drawn as the world stood after the change `aendring` (a time), for the tests.
  tilstand.tjekketEfter = aendring;
  tilstand.tjekket += 1;
}

function visTjek(svar) {
  tilstand.tjek = svar;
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

function gaaTil(fil, linje) {
  $('fil').value = fil;
  redigering.vis(fil, linje);
  redigering.fokus();
}

// --- The editor ---

$('fil').replaceChildren(...VERDENSFILER.map((navn) => new Option(navn, navn)));
const redigering = lavRedigering({
  sted: $('editor'),
  feltnavne: feltnavne(formater),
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

// --- The worlds, side by side ---

const versioner = lavVersioner({
  lager,
  verden: () => verden,
  foerst,
  tid,
  proev,
  beskeder,
  naarGendannet(gendannet) {
    localStorage.removeItem(KLADDE);
    vis(gendannet);
  },
});

const liste = lavVerdensliste({
  tid,
  proev,
  handlinger: {
    async aabn(id) {
      await foerst();
      const v = await lager.hent(id);
      await aabnVerden(v, `“${v.navn}” er åbnet`);
    },
    async omdoeb(id, navn) {
      const omdoebt = await lager.omdoeb(id, navn);
      if (id === verden.id) {
        verden = { ...verden, navn };
        visGemt();
      }
      await visListe();
      beskeder.sig(`Verdenen hedder nu “${omdoebt.navn}”.`);
    },
    async dupliker(id) {
      await foerst();
      const kopi = await lager.dupliker(id, `Kopi af ${(await lager.hent(id)).navn}`);
      await visListe();
      beskeder.sig(`“${kopi.navn}” står nu i Mine verdener; den åbne verden er den samme.`);
    },
    eksporter: (id) => eksporter(id),
    async slet(id) {
      await foerst();
      const slettet = await lager.slet(id);
      let og = '';
      if (id === verden.id) {
        const [naeste] = await lager.verdener();
        if (naeste) await vis(await lager.hent(naeste.id));
        else await vis(await lager.opret(aabning.tom()));
        og = ` “${verden.navn}” er åbnet i stedet.`;
      }
      await visListe();
      $('mine-verdener').querySelector('summary').focus();
      beskeder.sig(`“${slettet.navn}” er lagt i papirkurven, hvor sletningen kan fortrydes.${og}`);
    },
    async fortryd(id) {
      const tilbage = await lager.fortrydSletning(id);
      await visListe();
      beskeder.sig(`“${tilbage.navn}” er tilbage i Mine verdener.`);
    },
    async toem() {
      const antal = await lager.toemPapirkurv();
      await visListe();
      $('mine-verdener').querySelector('summary').focus();
      beskeder.sig(`Papirkurven er tømt; ${antal === 1 ? 'én verden er' : `${antal} verdener er`} slettet for altid.`);
    },
  },
});

async function visListe() {
  liste.vis(await lager.verdener(), await lager.papirkurv(), verden?.id);
}

// Shows world `v` in the editor as the open one, its undo going on from `historik`.
async function vis(v, historik = {}) {
  verden = v;
  tilstand.verdensId = v.id;
  localStorage.setItem('ruvovud-forfatter-sidste', v.id);
  redigering.aabn(v.tekster, 'verden.csv', historik);
  $('fil').value = 'verden.csv';
  visGemt();
  $('skriv-mappe').hidden = !mapper.has(v.id);
  await Promise.all([versioner.vis(), visListe()]);
  tjekNu();
}

// Opens world `v`, the focus in its first file, and says so.
async function aabnVerden(v, hvad, note = '') {
  await vis(v);
  redigering.fokus();
  beskeder.sig(`${hvad}. ${note ? `${note} ` : ''}Fokus er i editoren, i filen verden.csv.`);
}

// A world from `kilde` (see aabning.mjs) as a new world beside the others. A source that cannot be
// read has changed nothing; its reason is shown.
async function aabnNy(kilde) {
  const ny = await kilde();
  await foerst();
  const forrige = verden?.navn;
  const oprettet = await lager.opret(ny);
  if (ny.mappe) mapper.set(oprettet.id, ny.mappe);
  const ogForrige = forrige ? `; “${forrige}” er gemt i Mine verdener` : '';
  await aabnVerden(oprettet, `“${oprettet.navn}” er åbnet som en ny verden${ogForrige}`, ny.note);
}

$('ny-tom').addEventListener('click', () => proev(() => aabnNy(aabning.tom)));
$('ny-skibet').addEventListener('click', () => proev(() => aabnNy(() => aabning.spilletsVerden())));
$('aabn-zip-knap').addEventListener('click', () => $('aabn-zip').click());
$('aabn-zip').addEventListener('change', (e) => proev(async () => {
  const [fil] = e.target.files;
  e.target.value = '';
  if (fil) await aabnNy(() => aabning.fraZipFil(fil));
}));
$('aabn-mappe').addEventListener('click', () => proev(async () => {
  if (!window.showDirectoryPicker) {
    beskeder.fejl('Denne browser kan ikke åbne en mappe. Pak mappen i en zip, og åbn den.');
    return;
  }
  const haandtag = await window.showDirectoryPicker({ mode: 'readwrite' });
  await aabnNy(() => aabning.fraMappe(haandtag));
}));

// --- Export, write back, share ---

// The world's files as the game reads them; an empty opening text is no opening of the world's own.
function somFiler(tekster) {
  const filer = {};
  for (const [navn, tekst] of Object.entries(tekster)) {
    if (navn === 'indledning.txt' && tekst === '') continue;
    filer[navn] = tilLatin1(tekst);
  }
  return filer;
}

async function eksporter(id) {
  await foerst();
  const v = await lager.hent(id);
  const zip = new Blob([tilZip(somFiler(v.tekster))], { type: 'application/zip' });
  const link = Object.assign(document.createElement('a'), { href: URL.createObjectURL(zip), download: `${v.navn}.zip` });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  const markeret = await lager.markerEksport(id, 'zip');
  await lager.version(id, 'eksporteret');
  if (id === verden.id) {
    verden = markeret;
    visGemt();
    await versioner.vis();
  }
  await visListe();
  beskeder.sig(`“${v.navn}” er eksporteret som ${v.navn}.zip.`);
}
$('eksport').addEventListener('click', () => proev(() => eksporter(verden.id)));

$('skriv-mappe').addEventListener('click', () => proev(async () => {
  const mappe = mapper.get(verden.id);
  for (const [navn, bytes] of Object.entries(somFiler(redigering.tekster()))) {
    const skriver = await (await mappe.getFileHandle(navn, { create: true })).createWritable();
    await skriver.write(bytes);
    await skriver.close();
  }
  await foerst();
  verden = await lager.markerEksport(verden.id, 'mappe');
  await lager.version(verden.id, 'skrevet til mappen');
  visGemt();
  await Promise.all([versioner.vis(), visListe()]);
  beskeder.sig(`“${verden.navn}” er skrevet til mappen ${mappe.name}.`);
}));

const spilletsAdresse = (parametre = '') => new URL(`./${parametre}`, location.href).href;

$('del').addEventListener('click', () => {
  const adresse = `${spilletsAdresse()}#${tilLink(somFiler(redigering.tekster()))}`;
  if (adresse.length > FORNUFTIG_LINK) {
    $('linkboks').hidden = true;
    beskeder.fejl(`Verdenen er for stor til et link (${adresse.length} tegn). Eksportér den som zip, og send filen i stedet.`);
    return;
  }
  $('link').value = adresse;
  $('linkboks').hidden = false;
  beskeder.sig(`Linket er ${adresse.length} tegn langt. Den, der åbner det, spiller verdenen.`);
  $('link').focus();
  $('link').select();
});
$('kopier').addEventListener('click', () => proev(async () => {
  await navigator.clipboard.writeText($('link').value);
  beskeder.sig('Linket er kopieret.');
}));

// --- Play ---

// The game page itself plays the world, so it plays as it does for anyone; a test play keeps
// its saves to itself (?proeve), and a seed given to this page goes on to it. Each play is of a
// version of its own, so the author knows what was played.
const proevespil = lavProevespil();
$('spil').addEventListener('click', () => proev(async () => {
  await foerst();
  const nr = await lager.version(verden.id, 'prøvespillet');
  const froe = new URLSearchParams(location.search).get('seed');
  const adresse = `${spilletsAdresse(`?proeve${froe ? `&seed=${encodeURIComponent(froe)}` : ''}`)}#${tilLink(somFiler(redigering.tekster()))}`;
  const hvad = `version ${nr} af “${verden.navn}”`;
  proevespil.spil(adresse, hvad);
  await versioner.vis();
  beskeder.sig(`Spillet er startet på ${hvad}, som den står nu. Fokus er i spillet.`);
}));

// --- Start: a world from a link as a new one, else the world last worked on, else a new one ---

// A link arriving here (from the game page's "Skriv en verden", or pasted into the address) becomes
// a new world once: the link leaves the address when it is kept, and an unchanged copy of the same
// link already in the list is opened in its place. A link that cannot be read changes nothing.
async function aabnLinket() {
  const fragment = location.hash;
  try {
    const ny = await aabning.fraLinket(fragment);
    const kopi = (await lager.verdener()).find((v) => v.kilde === ny.kilde && v.aendret === v.oprettet);
    if (kopi) await aabnVerden(await lager.hent(kopi.id), `Verdenen fra linket står allerede i Mine verdener som “${kopi.navn}” og er åbnet`);
    else await aabnNy(async () => ny);
  } finally {
    history.replaceState(null, '', location.pathname + location.search);
  }
}

// The world last worked on, with the draft of its last keystroke; else the newest; else a new one.
async function fortsaet() {
  const sidste = await lager.hent(localStorage.getItem('ruvovud-forfatter-sidste') ?? '');
  if (sidste && !sidste.slettet) {
    const medUdkast = medKladde(sidste);
    await vis(medUdkast, hentHistorik(sidste.id));
    if (medUdkast !== sidste) gem();
    return;
  }
  const [nyeste] = await lager.verdener();
  if (nyeste) await vis(await lager.hent(nyeste.id));
  else await vis(await lager.opret(aabning.tom()));
}

try {
  if (harVerdenslink(location.hash)) await aabnLinket();
} catch (fejl) {
  beskeder.fejl(fejl.message);
}
if (!verden) await proev(fortsaet);
window.addEventListener('pagehide', () => gemHistorik(verden.id, redigering.historik()));
window.addEventListener('hashchange', () => {
  if (harVerdenslink(location.hash)) proev(aabnLinket);
});
tilstand.foerst = foerst;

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
