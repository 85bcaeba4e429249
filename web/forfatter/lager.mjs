// The author's worlds in the browser's IndexedDB: every change is kept at once, and earlier
// versions are kept to go back to. No DOM: the page hands in its indexedDB (the tests a fake).
//
// A world is {id, navn, tekster: {fil: tekst}, aendret, eksporteret: {tid, hvordan} | null}; its
// texts are the editor's Unicode, so nothing typed is lost before the author mends it.

const DB_NAVN = 'ruvovud-forfatter';
const VERDENER = 'verdener';
const VERSIONER = 'versioner';

function svar(anmodning) {
  return new Promise((ok, fejl) => {
    anmodning.onsuccess = () => ok(anmodning.result);
    anmodning.onerror = () => fejl(anmodning.error);
  });
}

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

// `mellemrum`: a change this long after the newest version starts a new one, so an afternoon's
// work leaves a trail to go back along; `hoejst` versions are kept per world, the oldest dropped.
export async function aabnLager({ indexedDB, IDBKeyRange: raekke = globalThis.IDBKeyRange, nu = () => Date.now(), mellemrum = 5 * 60 * 1000, hoejst = 200 }) {
  const db = await aabnDb(indexedDB);
  const verdensVersioner = (id) => raekke.bound([id, 0], [id, Infinity]);

  async function nyesteVersion(lagre, id) {
    const markoer = await svar(lagre.openCursor(verdensVersioner(id), 'prev'));
    return markoer?.value ?? null;
  }

  async function tilfoejVersion(lagre, verden, grund) {
    const nyeste = await nyesteVersion(lagre, verden.id);
    const nr = (nyeste?.nr ?? 0) + 1;
    lagre.put({ id: verden.id, nr, tid: nu(), grund, tekster: verden.tekster });
    const noegler = await svar(lagre.getAllKeys(verdensVersioner(verden.id)));
    for (const noegle of noegler.slice(0, Math.max(0, noegler.length - hoejst))) lagre.delete(noegle);
  }

  // Runs `arbejde` in one transaction over both stores and waits until it is written.
  async function iTransaktion(arbejde) {
    const t = db.transaction([VERDENER, VERSIONER], 'readwrite');
    const klar = faerdig(t);
    const resultat = await arbejde(t.objectStore(VERDENER), t.objectStore(VERSIONER));
    await klar;
    return resultat;
  }

  return {
    // Keeps the world's texts as they are now; a new version, named for `grund`, when the newest
    // is `mellemrum` old or there is none.
    gem(id, tekster, { navn, grund = 'arbejde' } = {}) {
      return iTransaktion(async (verdener, versioner) => {
        const foer = await svar(verdener.get(id));
        const verden = { eksporteret: null, ...foer, id, navn: navn ?? foer?.navn ?? id, tekster, aendret: nu() };
        verdener.put(verden);
        const nyeste = await nyesteVersion(versioner, id);
        if (!nyeste || nu() - nyeste.tid >= mellemrum) await tilfoejVersion(versioner, verden, grund);
        return verden;
      });
    },
    // A version of the world as it is now, named for why (opened, exported, ...).
    milepael(id, grund) {
      return iTransaktion(async (verdener, versioner) => {
        const verden = await svar(verdener.get(id));
        if (verden) await tilfoejVersion(versioner, verden, grund);
      });
    },
    // Makes version `nr` the world's texts; what stood before is kept as a version first.
    gendan(id, nr) {
      return iTransaktion(async (verdener, versioner) => {
        const [verden, version] = await Promise.all([svar(verdener.get(id)), svar(versioner.get([id, nr]))]);
        if (!verden || !version) throw new Error(`version ${nr} findes ikke`);
        await tilfoejVersion(versioner, verden, `før gendannelse af version ${nr}`);
        const gendannet = { ...verden, tekster: version.tekster, aendret: nu() };
        verdener.put(gendannet);
        return gendannet;
      });
    },
    markerEksport(id, hvordan) {
      return iTransaktion(async (verdener) => {
        const verden = await svar(verdener.get(id));
        if (!verden) return null;
        verden.eksporteret = { tid: nu(), hvordan };
        verdener.put(verden);
        return verden;
      });
    },
    async hent(id) {
      return (await svar(db.transaction(VERDENER).objectStore(VERDENER).get(id))) ?? null;
    },
    async verdener() {
      const alle = await svar(db.transaction(VERDENER).objectStore(VERDENER).getAll());
      return alle.map(({ tekster, ...rest }) => rest).sort((a, b) => b.aendret - a.aendret);
    },
    // The world's versions, newest first, without their texts.
    async versioner(id) {
      const alle = await svar(db.transaction(VERSIONER).objectStore(VERSIONER).getAll(verdensVersioner(id)));
      return alle.map(({ tekster, ...rest }) => rest).reverse();
    },
    async hentVersion(id, nr) {
      return (await svar(db.transaction(VERSIONER).objectStore(VERSIONER).get([id, nr])))?.tekster ?? null;
    },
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
