// Keeping every change of the open world: each keystroke is the world's next revision, laid at once,
// synchronously, in localStorage as the world's draft and written to the store, one write after the
// other, each one on disk within moments of its key.
//
// IndexedDB writes are not done when a page is closed or reloaded the moment after a keystroke:
// the draft has it, for the next start. localStorage reaches the disk late, though (up to a minute
// after the key in Chromium), so after a browser crash the draft left on disk may be older than
// the store: the start takes whichever has the higher revision and keeps the other as a version
// (lager.tagNyeste). Each world has a draft of its own, so that a tab on another world never
// writes over this one's; it stays while the world is open in the tab that writes it (a draft
// taken away would reach the disk as late as one laid), and goes when the tab leaves the world.

const KLADDE = 'ruvovud-forfatter-kladde:';
// Before worlds had revisions there was one draft for all of them, its revision unknown.
const GAMMEL_KLADDE = 'ruvovud-forfatter-kladde';

// `tekster()`: the editor's texts; `verden()`: the open world; `naarGemt({verden, version})` after
// each write (the version kept before it, or null); `naarFejl(fejl)` when one fails; `nu()`: the
// clock.
export function lavGemning({ lager, tekster, verden, naarGemt, naarFejl, nu = () => Date.now() }) {
  let gemmer = Promise.resolve();
  let gemIgen = false;
  // The revision of the editor's texts, and the stored one they were typed on.
  let rev = 0;
  let basis = 0;

  function gem() {
    if (gemIgen) return;
    gemIgen = true;
    gemmer = gemmer
      .then(async () => {
        gemIgen = false;
        const gemt = await lager.gem(verden().id, tekster(), { rev, basis });
        basis = gemt.verden.rev;
        rev = Math.max(rev, basis);
        await naarGemt(gemt);
      })
      .catch(naarFejl);
  }

  return {
    // A write after those under way; changes made before it starts join it.
    gem,
    // The editor's texts changed: the next revision, as a draft at once and in the store soon.
    aendret() {
      rev += 1;
      try {
        localStorage.setItem(
          KLADDE + verden().id,
          JSON.stringify({ rev, tid: nu(), tekster: tekster() }),
        );
      } catch {
        // Too large for localStorage: IndexedDB keeps it a moment later.
      }
      gem();
    },
    // The writes under way, done.
    foerst: () => gemmer,
    // World `v` is the one now shown, as the store has it.
    aabnet(v) {
      rev = v.rev ?? 0;
      basis = rev;
    },
    // The draft of world `v` left by an earlier page, as {rev, tid, tekster}, or null. A draft of
    // the time before revisions counts as older than any stored world.
    kladde(v) {
      try {
        const kladde = JSON.parse(localStorage.getItem(KLADDE + v.id));
        if (kladde?.tekster) return kladde;
        const gammel = JSON.parse(localStorage.getItem(GAMMEL_KLADDE));
        if (gammel?.id === v.id)
          return { rev: -1, tid: null, tekster: { ...v.tekster, [gammel.fil]: gammel.tekst } };
      } catch {
        // Unreadable: the store has the world.
      }
      return null;
    },
    // World `id`'s draft has been weighed against the store (taken or kept as a version), or this
    // tab, which wrote it, leaves the world with every write done.
    glemKladde(id) {
      localStorage.removeItem(KLADDE + id);
      try {
        if (JSON.parse(localStorage.getItem(GAMMEL_KLADDE))?.id === id)
          localStorage.removeItem(GAMMEL_KLADDE);
      } catch {
        localStorage.removeItem(GAMMEL_KLADDE);
      }
    },
  };
}
