// The author's worlds in the browser's IndexedDB, side by side: every change is kept at once, each
// world keeps versions to go back to, and a deleted world waits in a bin until the bin is emptied.
// No DOM: the page hands in its indexedDB (the tests a fake).
//
// A world is {id, navn, tekster: {fil: tekst}, rev, oprettet, aendret, eksporteret: {tid, hvordan} |
// null, slettet: tid | null, kilde: string | null}; its texts are the editor's Unicode, so nothing
// typed is lost before the author mends it. `kilde` names where it came from (a link's digest), so
// that the same link arriving twice does not make two copies. `rev` counts the states of its texts
// (the page numbers each keystroke; worlds kept before there was a count are at 0): of two stores
// of one world, the higher revision is the newer, whatever either store's clock or flush said.
//
// Nothing a write does not take is dropped: a write that does not follow the revision it was typed
// on (another tab wrote in between), or a draft older than the stored world, keeps the texts it does
// not take as a version first.
//
// A version is {id, nr, tid, grund, navngivet, tekster}: the world's texts as they stood, kept
// *before* what might be regretted (the first change after a pause, a change that removes many
// lines, going back to another version) and when the page is left, so the state before any edit
// is always there to go back to.

const DB_NAVN = 'ruvovud-forfatter';
const VERDENER = 'verdener';
const VERSIONER = 'versioner';

function svar(anmodning) {
  return new Promise((ok, fejl) => {
    anmodning.onsuccess = () => ok(anmodning.result);
    anmodning.onerror = () => fejl(anmodning.error);
  });
}

const revision = (verden) => verden?.rev ?? 0;

function faerdig(transaktion) {
  return new Promise((ok, fejl) => {
    transaktion.oncomplete = () => ok();
    transaktion.onerror = () => fejl(transaktion.error);
    transaktion.onabort = () => fejl(transaktion.error ?? new Error('gemningen blev afbrudt'));
  });
}

function aabnDb(indexedDB) {
  const anmodning = indexedDB.open(DB_NAVN, 1);
  anmodning.onupgradeneeded = () => {
    const db = anmodning.result;
    db.createObjectStore(VERDENER, { keyPath: 'id' });
    db.createObjectStore(VERSIONER, { keyPath: ['id', 'nr'] });
  };
  return svar(anmodning);
}

export function sammeTekster(a, b) {
  const navne = new Set([...Object.keys(a ?? {}), ...Object.keys(b ?? {})]);
  return [...navne].every((navn) => (a?.[navn] ?? '') === (b?.[navn] ?? ''));
}

const antalLinjer = (tekst) =>
  tekst ? tekst.split('\n').filter((l) => l.trim() !== '').length : 0;

// Why the change from `foer` to `nu` is worth a version of `foer` first: a file emptied, or many
// of its lines gone at once (Ctrl+A and a key, a block cut away). Null when nothing much went.
export function stortTab(foer, nu, mangeLinjer) {
  for (const [fil, tekst] of Object.entries(foer)) {
    const havde = antalLinjer(tekst);
    const har = antalLinjer(nu[fil]);
    if (havde > 0 && har === 0) return `før ${fil} blev tømt`;
    if (havde - har >= mangeLinjer) return `før ${havde - har} linjer i ${fil} blev slettet`;
  }
  return null;
}

// The rooms of a world, for the list: the lines of verden.csv that begin with a room's number.
export const antalRum = (tekster) =>
  (tekster?.['verden.csv'] ?? '').split('\n').filter((l) => /^\s*\d+\s*;/.test(l)).length;

function resume({ tekster, ...rest }) {
  return { ...rest, rum: antalRum(tekster) };
}

// The versions of each world, inside a transaction's store of them (`lagre`). `raekke`: the key
// ranges (IDBKeyRange); `hoejst`: automatic versions kept per world.
function lavVersionsspor({ raekke, nu, hoejst }) {
  const alleAf = (id) => raekke.bound([id, 0], [id, Infinity]);

  async function nyeste(lagre, id) {
    const markoer = await svar(lagre.openCursor(alleAf(id), 'prev'));
    return markoer?.value ?? null;
  }

  // Keeps `tekster` as world `id`'s next version, unless the newest holds the same (a version
  // the author names is kept even then). The version's number.
  async function tilfoej(lagre, id, tekster, grund, navngivet = false) {
    const forrige = await nyeste(lagre, id);
    if (forrige && !navngivet && sammeTekster(forrige.tekster, tekster)) return forrige.nr;
    const nr = (forrige?.nr ?? 0) + 1;
    lagre.put({ id, nr, tid: nu(), grund, navngivet, tekster });
    for (const v of overtallige(await svar(lagre.getAll(alleAf(id))), hoejst))
      lagre.delete([id, v.nr]);
    return nr;
  }

  // Keeps `tekster`, what a start does not take, as a version of world `id` unless one of its
  // versions already holds them. The version's number, or null.
  async function bevar(lagre, id, tekster, grund) {
    const alle = await svar(lagre.getAll(alleAf(id)));
    if (alle.some((v) => sammeTekster(v.tekster, tekster))) return null;
    return tilfoej(lagre, id, tekster, grund);
  }

  return { alleAf, nyeste, tilfoej, bevar };
}

// The automatic versions to drop from `alle` (a world's versions, oldest first), the one closest
// in time to the one before it first, until no more than `hoejst` are left: a long afternoon keeps
// its trail, only thinner. The first, the newest and those the author named always stay.
function overtallige(alle, hoejst) {
  const tilbage = [...alle];
  const automatiske = tilbage.filter((v, i) => !v.navngivet && i > 0 && i < tilbage.length - 1);
  const droppes = [];
  let over = tilbage.filter((v, i) => !v.navngivet && i > 0).length - hoejst;
  while (over > 0 && automatiske.length > 0) {
    const foer = (v) => tilbage[tilbage.indexOf(v) - 1].tid;
    const taettest = automatiske.reduce((a, b) => (b.tid - foer(b) < a.tid - foer(a) ? b : a));
    droppes.push(taettest);
    tilbage.splice(tilbage.indexOf(taettest), 1);
    automatiske.splice(automatiske.indexOf(taettest), 1);
    over -= 1;
  }
  return droppes;
}

// Why a change to `tekster` keeps the world's state `foer` as a version, or null; `nyeste` is the
// world's newest version (see aabnLager for the rest).
function grundTilVersion({ nu, pause, mellemrum, mangeLinjer }, foer, tekster, nyeste) {
  const tab = stortTab(foer.tekster, tekster, mangeLinjer);
  if (tab) return tab;
  if (nu() - foer.aendret >= pause) return 'før ændringer efter en pause';
  if (!nyeste || nu() - nyeste.tid >= mellemrum) return 'under arbejdet';
  return null;
}

// Runs `arbejde` in one transaction over both stores of `db` and waits until it is on disk: a
// write the author was told of must outlive a browser or a machine that stops the moment after.
async function iTransaktion(db, arbejde) {
  const t = db.transaction([VERDENER, VERSIONER], 'readwrite', { durability: 'strict' });
  const klar = faerdig(t);
  const resultat = await arbejde(t.objectStore(VERDENER), t.objectStore(VERSIONER));
  await klar;
  return resultat;
}

async function kraev(verdener, id) {
  const verden = await svar(verdener.get(id));
  if (!verden) throw new Error('verdenen findes ikke længere i browseren');
  return verden;
}

// The writes, each in a transaction of its own over the worlds (`verdener`) and their versions
// (`versioner`); `lager` holds the store's settings and its versions' `spor`.

function nyVerden(
  { spor, nu, nytId },
  verdener,
  versioner,
  { tekster, navn, grund, kilde = null },
) {
  const verden = {
    id: nytId(),
    navn,
    tekster,
    rev: 0,
    oprettet: nu(),
    aendret: nu(),
    eksporteret: null,
    slettet: null,
    kilde,
  };
  verdener.put(verden);
  return spor.tilfoej(versioner, verden.id, tekster, grund).then(() => verden);
}

async function gemTekster(lager, verdener, versioner, id, tekster, { rev, basis }) {
  const foer = await kraev(verdener, id);
  const fulgte = basis === undefined || revision(foer) === basis;
  const nyRev = Math.max(rev ?? revision(foer) + 1, revision(foer) + (fulgte ? 0 : 1));
  if (sammeTekster(foer.tekster, tekster)) return { verden: foer, version: null };
  const grund = fulgte
    ? grundTilVersion(lager, foer, tekster, await lager.spor.nyeste(versioner, id))
    : 'skrevet i en anden fane';
  const nr = grund ? await lager.spor.tilfoej(versioner, id, foer.tekster, grund) : null;
  const verden = { ...foer, tekster, rev: nyRev, aendret: lager.nu() };
  verdener.put(verden);
  return { verden, version: nr && { nr, grund } };
}

async function tagNyeste({ spor, nu }, verdener, versioner, id, kladde) {
  const gemt = await kraev(verdener, id);
  if (!kladde || sammeTekster(gemt.tekster, kladde.tekster)) return { verden: gemt, version: null };
  if ((kladde.rev ?? -1) <= revision(gemt)) {
    const grund = 'en ældre kladde fra browserens lager';
    const nr = await spor.bevar(versioner, id, kladde.tekster, grund);
    return { verden: gemt, version: nr && { nr, grund } };
  }
  const grund = 'før en nyere kladde blev taget';
  const nr = await spor.bevar(versioner, id, gemt.tekster, grund);
  const verden = { ...gemt, tekster: kladde.tekster, rev: kladde.rev, aendret: kladde.tid ?? nu() };
  verdener.put(verden);
  return { verden, version: nr && { nr, grund } };
}

async function gendan({ spor, nu }, verdener, versioner, id, nr) {
  const [verden, version] = await Promise.all([
    svar(verdener.get(id)),
    svar(versioner.get([id, nr])),
  ]);
  if (!verden || !version) throw new Error(`version ${nr} findes ikke`);
  await spor.tilfoej(versioner, id, verden.tekster, `før version ${nr} blev hentet frem`);
  const gendannet = {
    ...verden,
    tekster: version.tekster,
    rev: revision(verden) + 1,
    aendret: nu(),
  };
  verdener.put(gendannet);
  return gendannet;
}

// Changes fields of the world other than its texts, which keeps its versions as they are.
async function aendr(verdener, id, felter) {
  const verden = { ...(await kraev(verdener, id)) };
  Object.assign(verden, felter(verden));
  verdener.put(verden);
  return verden;
}

async function toemPapirkurv({ spor }, verdener, versioner) {
  const slettede = (await svar(verdener.getAll())).filter((v) => v.slettet);
  for (const v of slettede) {
    verdener.delete(v.id);
    versioner.delete(spor.alleAf(v.id));
  }
  return slettede.length;
}

// What the page reads of the store, each in a read-only transaction of its own.
function lavLaesning(db, spor) {
  const alleVerdener = () => svar(db.transaction(VERDENER).objectStore(VERDENER).getAll());
  return {
    async hent(id) {
      return (await svar(db.transaction(VERDENER).objectStore(VERDENER).get(id))) ?? null;
    },
    // The worlds not in the bin, the last changed first, without their texts but with their rooms
    // counted; `papirkurv` those in the bin, the last deleted first.
    async verdener() {
      return (await alleVerdener())
        .filter((v) => !v.slettet)
        .map(resume)
        .sort((a, b) => b.aendret - a.aendret);
    },
    async papirkurv() {
      return (await alleVerdener())
        .filter((v) => v.slettet)
        .map(resume)
        .sort((a, b) => b.slettet - a.slettet);
    },
    // The world's versions, newest first, without their texts; `somNu` marks those that hold what
    // the world holds now, which there is no point in going back to.
    async versioner(id) {
      const t = db.transaction([VERDENER, VERSIONER]);
      const [verden, alle] = await Promise.all([
        svar(t.objectStore(VERDENER).get(id)),
        svar(t.objectStore(VERSIONER).getAll(spor.alleAf(id))),
      ]);
      return alle
        .map(({ tekster, ...rest }) => ({ ...rest, somNu: sammeTekster(tekster, verden?.tekster) }))
        .reverse();
    },
    async hentVersion(id, nr) {
      return (
        (await svar(db.transaction(VERSIONER).objectStore(VERSIONER).get([id, nr])))?.tekster ??
        null
      );
    },
  };
}

// `pause`: the first change after this long without one keeps the state before it as a version;
// `mellemrum`: during long unbroken work, a version at least this often; `mangeLinjer`: a change
// that removes this many lines of a file keeps the state before it. `hoejst`: automatic versions
// kept per world; beyond it the closest together are thinned out, while the first (where the
// world came from), the newest and those the author named are kept.
export async function aabnLager({
  indexedDB,
  IDBKeyRange: raekke = globalThis.IDBKeyRange,
  nu = () => Date.now(),
  nytId = () => crypto.randomUUID(),
  pause = 60 * 1000,
  mellemrum = 10 * 60 * 1000,
  mangeLinjer = 5,
  hoejst = 100,
}) {
  const db = await aabnDb(indexedDB);
  const spor = lavVersionsspor({ raekke, nu, hoejst });
  const lager = { spor, nu, nytId, pause, mellemrum, mangeLinjer };
  // `skriv(handling, ...)`: handling(lager, verdener, versioner, ...) in a transaction of its own.
  const skriv = (handling, ...argumenter) =>
    iTransaktion(db, (verdener, versioner) => handling(lager, verdener, versioner, ...argumenter));
  const aendrFelter = (id, felter) => iTransaktion(db, (verdener) => aendr(verdener, id, felter));
  return {
    // A new world beside the others, its first version named for `grund` (where it came from).
    opret: ({ tekster, navn, grund, kilde }) => skriv(nyVerden, { tekster, navn, grund, kilde }),
    // Keeps the world's texts as they are now, at revision `rev`, typed on the stored revision
    // `basis`; the state before, as a version first when the change may be one to regret, or when
    // it is not the state `basis` names (another tab wrote in between: its texts stay, as a
    // version). The world, and the version kept (its number and why) or null.
    gem: (id, tekster, { rev, basis } = {}) => skriv(gemTekster, id, tekster, { rev, basis }),
    // World `id` as the newest of the store and `kladde` ({rev, tid, tekster}, the page's draft of
    // it, or null) has it; the other is kept as a version. The world, and that version or null.
    tagNyeste: (id, kladde) => skriv(tagNyeste, id, kladde),
    // A version of the world as it is now, for why (exported, the page left, a name the author
    // gave it). Its number.
    version: (id, grund, { navngivet = false } = {}) =>
      skriv(async (_, verdener, versioner) =>
        spor.tilfoej(versioner, id, (await kraev(verdener, id)).tekster, grund, navngivet),
      ),
    // Makes version `nr` the world's texts; what stood before is kept as a version first.
    gendan: (id, nr) => skriv(gendan, id, nr),
    markerEksport: (id, hvordan) =>
      aendrFelter(id, () => ({ eksporteret: { tid: nu(), hvordan } })),
    omdoeb: (id, navn) => aendrFelter(id, () => ({ navn })),
    // To the bin, and back.
    slet: (id) => aendrFelter(id, () => ({ slettet: nu() })),
    fortrydSletning: (id) => aendrFelter(id, () => ({ slettet: null })),
    // A copy of the world as it is now, a new world with a history of its own.
    dupliker: (id, navn) =>
      skriv(async (_, verdener, versioner) => {
        const kilde = await kraev(verdener, id);
        return nyVerden(lager, verdener, versioner, {
          tekster: kilde.tekster,
          navn,
          grund: `kopi af “${kilde.navn}”`,
        });
      }),
    // Deletes the worlds in the bin for good, with their versions. How many went.
    toemPapirkurv: () => skriv(toemPapirkurv),
    ...lavLaesning(db, spor),
    luk() {
      db.close();
    },
  };
}

// Asks the browser not to clear the author's worlds when it runs short of space. True when granted.
export async function bedOmVedvarendeLager(storage = globalThis.navigator?.storage) {
  if (!storage?.persist) return false;
  try {
    return (await storage.persisted?.()) || (await storage.persist());
  } catch {
    return false;
  }
}
