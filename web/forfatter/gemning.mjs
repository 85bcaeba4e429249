// Keeping every change of the open world: each change is written to the store, one write after
// the other, and the file being typed in also at once, synchronously, as a draft.
//
// IndexedDB writes are not done when a page is closed or reloaded the moment after a keystroke.
// Written at every keystroke, the draft is always its file's newest text, so the next start takes
// it for the same world; going back to a version drops it.

const KLADDE = 'ruvovud-forfatter-kladde';

// `tekster()`: the editor's texts; `verden()`: the open world; `naarGemt({verden, version})` after
// each write (the version kept before it, or null); `naarFejl(fejl)` when one fails.
export function lavGemning({ lager, tekster, verden, naarGemt, naarFejl }) {
  let gemmer = Promise.resolve();
  let gemIgen = false;

  return {
    // A write after those under way; changes made before it starts join it.
    gem() {
      if (gemIgen) return;
      gemIgen = true;
      gemmer = gemmer.then(async () => {
        gemIgen = false;
        await naarGemt(await lager.gem(verden().id, tekster()));
      }).catch(naarFejl);
    },
    // The writes under way, done.
    foerst: () => gemmer,
    skrivKladde(fil, tekst) {
      try {
        localStorage.setItem(KLADDE, JSON.stringify({ id: verden().id, fil, tekst }));
      } catch {
        // Too large for localStorage: IndexedDB keeps it a moment later.
      }
    },
    // World `v` with the draft of its last keystroke, when there is one.
    medKladde(v) {
      try {
        const kladde = JSON.parse(localStorage.getItem(KLADDE));
        if (kladde?.id !== v.id) return v;
        return { ...v, tekster: { ...v.tekster, [kladde.fil]: kladde.tekst } };
      } catch {
        return v;
      }
    },
    glemKladde() {
      localStorage.removeItem(KLADDE);
    },
  };
}
