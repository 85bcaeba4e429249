// The authors' page: the author's worlds side by side ("Mine verdener"), a new one from wherever
// it comes, the open one edited file by file, checked and drawn by the checker's Worker after each
// pause in typing, kept in the browser at every change with versions to go back to, played in the
// game page, and exported, written back or shared. Every text of a world reaches the page as text
// (textContent), never as markup.

import { VERDENSFILER } from '../verden/verdensfiler.mjs';
import { tilLink } from '../verden/verdenslink.mjs';
import { tom } from './aabning.mjs';
import { tagImodVerdener } from './aabneknapper.mjs';
import { lavBeskeder, somDansk } from './beskeder.mjs';
import { lavDeling } from './deling.mjs';
import { lavEksport, somFiler } from './eksport.mjs';
import { lavFaner } from './faner.mjs';
import { feltnavne } from './felter.mjs';
import { lavGemning } from './gemning.mjs';
import { gemHistorik, hentHistorik } from './historik.mjs';
import { lavKortvisning, rumLinje } from './kortvisning.mjs';
import { aabnLager, bedOmVedvarendeLager } from './lager.mjs';
import { lavOplaesning } from './oplaesning.mjs';
import { lavProevespil } from './proevespil.mjs';
import { lavRedigering } from './redigering.mjs';
import { lavTjekker } from './tjekker.mjs';
import { lavVerdensliste } from './verdensliste.mjs';
import { lavVersioner } from './versioner.mjs';

// The pause in typing after which the world is checked and drawn again.
const TJEK_PAUSE_MS = 300;

const $ = (id) => document.getElementById(id);
const tid = (ms) =>
  new Date(ms).toLocaleString('da-DK', { dateStyle: 'medium', timeStyle: 'medium' });

// What the page has done, for whoever watches it (the page's tests): handed once, before the page
// starts, to a listener for "ruvovud-forfatter" on the document, and kept up to date. The page
// itself reads none of it back but the time of the last change.
const tilstand = {
  tjek: null,
  kortRum: null,
  tjekket: 0,
  sidsteAendring: null,
  tjekMs: null,
  gemt: 0,
  verdensId: null,
  udenNet: false,
  skriver: false,
};
document.dispatchEvent(new CustomEvent('ruvovud-forfatter', { detail: tilstand }));

const beskeder = lavBeskeder({ besked: $('besked'), fejl: $('fejl') });

const [formater, lager, vedvarende] = await Promise.all([
  fetch('filformater.json').then((svar) => svar.json()),
  aabnLager({ indexedDB }),
  bedOmVedvarendeLager(),
]);
const tjekker = lavTjekker(() => new Worker('forfatter-tjekker.js', { type: 'module' }));
let verden = null;
// The folder each world opened from a folder is written back to, while the page is open.
const mapper = new Map();

// Runs what the author asked for; a failure is told. A file or folder picker closed without a
// choice is no failure.
async function proev(handling) {
  try {
    await handling();
  } catch (fejl) {
    if (fejl?.name === 'AbortError') return;
    beskeder.fejl(
      fejl instanceof DOMException
        ? `Det kunne ikke lade sig gøre: ${somDansk(fejl)}.`
        : fejl.message,
    );
  }
}

// --- Keeping every change ---

let foersteGemning = true;
const gemning = lavGemning({
  lager,
  tekster: () => redigering.tekster(),
  verden: () => verden,
  async naarGemt({ verden: gemt, version }) {
    if (gemt.id !== verden?.id) return;
    verden = gemt;
    faner.del(gemt);
    tilstand.gemt += 1;
    visGemt(version);
    if (foersteGemning)
      beskeder.sig(
        `Alt, hvad du skriver, gemmes i browseren ved hvert tastetryk.${vedvarende ? '' : ' Eksportér jævnligt.'}`,
      );
    else if (version?.grund.includes('slettet'))
      beskeder.sig(`Det, der stod før, er gemt som version ${version.nr}.`);
    foersteGemning = false;
    liste.aendret(verden.id, verden.aendret);
    if (version) await versioner.vis();
  },
  naarFejl: (fejl) =>
    beskeder.fejl(
      `Verdenen kunne ikke gemmes i browseren: ${somDansk(fejl)}. Eksportér den som zip.`,
    ),
});
const { foerst } = gemning;

// The line under the buttons, shown at every save (spoken only at the first save of a visit, and
// when a version was kept before a large deletion, which the author may be looking for).
function visGemt(version = null) {
  const eksport = verden.eksporteret
    ? `Sidst ${verden.eksporteret.hvordan === 'mappe' ? 'skrevet til mappen' : 'eksporteret som zip'} ${tid(verden.eksporteret.tid)}.`
    : 'Endnu ikke eksporteret.';
  const lovet = vedvarende
    ? ''
    : ' Browseren kan rydde sit lager, når pladsen slipper op: eksportér jævnligt.';
  const foer = version
    ? ` Det, der stod før, er gemt som version ${version.nr} (${version.grund}).`
    : '';
  $('gemt').textContent =
    `“${verden.navn}” er gemt i browseren ${tid(verden.aendret)}. ${eksport}${lovet}${foer}`;
  $('aaben-verden').textContent = `Åben verden: “${verden.navn}”`;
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
  if (tilstand.sidsteAendring !== null)
    tilstand.tjekMs = performance.now() - tilstand.sidsteAendring;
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
  $('oversigt').replaceChildren(
    ...svar.oversigt.map((linje) =>
      Object.assign(document.createElement('li'), { textContent: linje }),
    ),
  );
  $('meddelelser').replaceChildren(
    ...svar.fund.map((f) => {
      const punkt = document.createElement('li');
      punkt.className = f.alvor;
      const knap = Object.assign(document.createElement('button'), {
        type: 'button',
        textContent: f.somLinje,
      });
      knap.addEventListener('click', () => gaaTil(f.fil, f.linje));
      // What follows from the problem is counted under it, as ruvovud-tjek counts it.
      const foelger = f.foelgeLinjer.map((linje) =>
        Object.assign(document.createElement('p'), { textContent: linje }),
      );
      punkt.append(knap, ...foelger);
      return punkt;
    }),
  );
  redigering.visFund(svar.fund);
}

const kort = lavKortvisning({
  sektion: document.querySelector('.kortsektion'),
  sted: $('kort'),
  knapper: {
    mindre: $('kort-mindre'),
    stoerre: $('kort-stoerre'),
    hele: $('kort-hele'),
    ting: $('kort-ting'),
  },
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
  naarAendret() {
    gemning.aendret();
    deling.aendret();
    tilstand.sidsteAendring = performance.now();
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
    gemning.glemKladde(gendannet.id);
    return vis(gendannet);
  },
});

const eksport = lavEksport({ lager, foerst });
async function eksporter(id) {
  const markeret = await eksport.tilZip(id);
  if (id === verden.id) {
    verden = markeret;
    visGemt();
    await versioner.vis();
  }
  await liste.vis();
  beskeder.sig(`“${markeret.navn}” er eksporteret som ${markeret.navn}.zip.`);
}

const liste = lavVerdensliste({
  lager,
  foerst,
  beskeder,
  proev,
  tid,
  side: {
    aaben: () => verden,
    aabn: (v, hvad) => aabnVerden(v, hvad),
    vis: (v) => vis(v),
    omdoebt(v) {
      verden = { ...verden, navn: v.navn };
      visGemt();
    },
    eksporter,
  },
});

// --- One tab writes a world; another follows it, takes over, or works on a copy ---

const FOELGER = {
  aabnet:
    'Verdenen er åben i en anden fane, hvor der skrives i den. Her følger du med i det, der skrives der, men kan ikke skrive selv.',
  overtaget:
    'En anden fane skriver nu i verdenen; alt, hvad du skrev her, er gemt. Her følger du med i det, der skrives der.',
  givet:
    'Den anden fane skriver nu i verdenen; alt, hvad du skrev her, er gemt. Her følger du med i det, der skrives der.',
};

// Shows whether this tab writes the open world or follows another tab that does.
function visRolle(skriver, hvorfor) {
  tilstand.skriver = skriver;
  redigering.skrivebeskyt(!skriver);
  $('gendan').disabled = !skriver;
  $('fanebesked').hidden = skriver;
  if (!skriver) {
    $('fanetekst').textContent =
      `${FOELGER[hvorfor]} Vælg "Skriv her i stedet" for at skrive her, eller "Arbejd på en kopi her" for at skrive i en kopi for sig.`;
    beskeder.sig(FOELGER[hvorfor]);
  }
}

// The world as the store and this page's draft of it have it, the newest of the two, and the
// other kept as a version; said when a version was kept.
async function nyesteAf(v) {
  const { verden: nyeste, version } = await lager.tagNyeste(v.id, gemning.kladde(v));
  gemning.glemKladde(v.id);
  if (version)
    beskeder.sig(
      `Browseren havde to udgaver af verdenen; den nyeste er åbnet, og den anden er gemt som version ${version.nr}.`,
    );
  return nyeste;
}

// The worlds being shown (vis, and taking the world this tab was given): a hand-over waits for
// them, so that a tab given the world reads the newest text and shows it before it gives the world
// on, and neither takes keys nor writes once it has.
const visninger = new Set();
function underVisning(visning) {
  const vist = visning();
  const glem = () => visninger.delete(vist);
  visninger.add(vist);
  vist.then(glem, glem);
  return vist;
}

const faner = lavFaner({
  naarEjer: (id, hvorfor) =>
    underVisning(async () => {
      if (verden?.id !== id) return;
      await foerst();
      const nyeste = await nyesteAf(await lager.hent(id));
      // Gone while it was read: another world opened here, or a tab took this one.
      if (!faner.ejer(id)) return;
      await vis(nyeste, {}, true);
      beskeder.sig(
        hvorfor === 'fri'
          ? 'Den anden fane har lukket verdenen; du kan skrive i den her nu.'
          : 'Du skriver nu i verdenen her.',
      );
      redigering.fokus();
    }),
  naarFoelger(id, hvorfor) {
    if (verden?.id === id) visRolle(false, hvorfor);
  },
  naarTekst({ rev, tekster }) {
    verden = { ...verden, rev, tekster };
    redigering.erstat(tekster);
    tjekSnart();
  },
  async afgiv(id) {
    await Promise.allSettled(visninger);
    // A world this tab went on to meanwhile is its own to write.
    if (verden?.id === id) redigering.skrivebeskyt(true);
    await foerst();
  },
  naarFulgt() {
    beskeder.sig('Verdenen er også åbnet i en anden fane, som følger med i det, du skriver her.');
  },
});
$('overtag').addEventListener('click', () => faner.overtag());
$('kopi-her').addEventListener('click', () =>
  proev(async () => {
    const kopi = await lager.dupliker(verden.id, `Kopi af ${verden.navn}`);
    await aabnVerden(
      kopi,
      `“${kopi.navn}” er åbnet, en kopi for sig; den anden fane skriver videre i “${verden.navn}”`,
    );
  }),
);

// Shows world `v` in the editor as the open one, its undo going on from `historik`: written here,
// from the newest of the store and the draft, unless another tab writes it. `haves` when this tab
// already holds the world's lock.
function vis(v, historik = {}, haves = false) {
  return underVisning(() => visNu(v, historik, haves));
}

async function visNu(v, historik, haves) {
  deling.skjul();
  if (verden && verden.id !== v.id && tilstand.skriver) {
    await foerst();
    gemning.glemKladde(verden.id);
  }
  const skriver = haves || (await faner.aabn(v.id)) === 'ejer';
  if (skriver && !haves) v = await nyesteAf(v);
  verden = v;
  gemning.aabnet(v);
  tilstand.verdensId = v.id;
  localStorage.setItem('ruvovud-forfatter-sidste', v.id);
  redigering.aabn(v.tekster, 'verden.csv', historik);
  visRolle(skriver, 'aabnet');
  // When the author can first type, for the page's weight until then.
  tilstand.tarTaster ??= Date.now();
  $('fil').value = 'verden.csv';
  visGemt();
  $('skriv-mappe').hidden = !mapper.has(v.id);
  await Promise.all([versioner.vis(), liste.vis()]);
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

const aabnLinket = tagImodVerdener({ lager, aabnNy, aabnVerden, beskeder, proev });

// --- Export, write back, share ---

$('eksport').addEventListener('click', () => proev(() => eksporter(verden.id)));
$('skriv-mappe').addEventListener('click', () =>
  proev(async () => {
    const mappe = mapper.get(verden.id);
    verden = await eksport.tilMappe(verden.id, mappe);
    visGemt();
    await Promise.all([versioner.vis(), liste.vis()]);
    beskeder.sig(`“${verden.navn}” er skrevet til mappen ${mappe.name}.`);
  }),
);

const deling = lavDeling({
  $,
  filer: () => somFiler(redigering.tekster()),
  navn: () => verden.navn,
  adresse: new URL('./', location.href).href,
  beskeder,
});

// --- Play ---

lavProevespil({
  lager,
  foerst,
  proev,
  verden: () => verden,
  // The game page names the world in its bar, in either view: with the version, as it plays it.
  link: (nr) => tilLink(somFiler(redigering.tekster()), { navn: `${verden.navn}, version ${nr}` }),
  naarStartet(hvad, iFane) {
    beskeder.sig(
      iFane
        ? `Spillet er åbnet på en side for sig med ${hvad}, som den står nu.`
        : `Spillet er startet på ${hvad}, som den står nu. Fokus er i spillet.`,
    );
    return versioner.vis();
  },
});

// --- Start: a world from a link as a new one, else the world last worked on, else a new one ---

// The world last worked on (the newest of the store and its draft); else the newest; else a new one.
async function fortsaet() {
  const sidste = await lager.hent(localStorage.getItem('ruvovud-forfatter-sidste') ?? '');
  if (sidste && !sidste.slettet) {
    await vis(sidste, hentHistorik(sidste.id));
    return;
  }
  const [nyeste] = await lager.verdener();
  if (nyeste) await vis(await lager.hent(nyeste.id));
  else await vis(await lager.opret(tom()));
}

await proev(aabnLinket);
if (!verden) await proev(fortsaet);
window.addEventListener('pagehide', () => gemHistorik(verden.id, redigering.historik()));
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
  gemTilBrugUdenNet().catch((fejl) =>
    console.warn(`Siden kan ikke gemmes til brug uden net: ${fejl}`),
  );
}
