// One tab writes a world at a time. The tab that opens a world holds the world's Web Lock while it
// has it open; another tab that opens the same world follows it: read only, showing the writing
// tab's text as each keystroke is saved, until it takes over, the writing tab closes or goes to
// another world (the lock passes by itself, even from a crashed tab), or the author works on a
// copy. The tabs speak over a BroadcastChannel; the lock alone says who writes.
//
// Taking over is a handing over: the writing tab finishes taking the world if it has only just
// been given it (`afgiv` waits for that), stops taking keys, writes what it has, and only then lets
// the asking tab steal the lock, so no keystroke of either is written over.

const laasNavn = (id) => `ruvovud-forfatter-verden:${id}`;

const afbrudt = (fejl) => fejl?.name === 'AbortError';

// Only a place in the queue can be given up, by `hold.slip()`; a lock asked for at once has no
// queue. `valg` as Web Locks takes it.
function somKoeplads(hold, valg) {
  if (valg.ifAvailable || valg.steal) return valg;
  const stop = new AbortController();
  hold.slip = () => stop.abort();
  return { ...valg, signal: stop.signal };
}

// The lock of the world open here. `aaben()`: that world, {id, ejer, slip() (lets its lock, or its
// place in the queue, go), gives (being handed over)}, or null; `bed(id, valg, naarFaaet)` asks for
// world `id`'s lock (`valg` as Web Locks takes it); while held, this tab writes. Resolves with
// whether it came, after `naarFaaet()` when it did. Stolen, it makes this tab follow. `foelg(id)`
// waits in the queue for the lock; when it comes, this tab writes.
function lavLaasen({ locks, naarEjer, naarFoelger }) {
  let aaben = null;

  function bed(id, valg, naarFaaet = () => {}) {
    const hold = { id, ejer: false, slip: () => {} };
    const koe = somKoeplads(hold, valg);
    aaben = hold;
    return new Promise((svar) => {
      locks
        .request(laasNavn(id), koe, (laas) => {
          if (!laas || aaben !== hold) {
            svar(false);
            return null;
          }
          hold.ejer = true;
          const holdt = new Promise((slip) => {
            hold.slip = slip;
          });
          naarFaaet();
          svar(true);
          return holdt;
        })
        .catch((fejl) => {
          svar(false);
          if (afbrudt(fejl) && hold.ejer && aaben === hold) {
            foelg(id);
            naarFoelger(id, 'overtaget');
          }
        });
    });
  }

  const foelg = (id) => bed(id, {}, () => naarEjer(id, 'fri'));

  return { aaben: () => aaben, bed, foelg };
}

// Hands the world this tab writes (`hold`) to tab `til`: what is typed is written first, then the
// lock goes and this tab follows.
async function gaaFra(hold, til, { laasen, kanal, afgiv, naarFoelger }) {
  hold.gives = true;
  try {
    await afgiv(hold.id);
  } finally {
    kanal.postMessage({ type: 'givet', id: hold.id, til });
    if (laasen.aaben() === hold) {
      hold.slip();
      laasen.foelg(hold.id);
      naarFoelger(hold.id, 'givet');
    }
  }
}

// What the other tabs say of the world open here: the writing tab's text, a tab that now follows,
// a tab that asks for the world, the world handed to this tab (`fane`).
function lytTilFanerne({ kanal, fane, laasen, naarEjer, naarTekst, naarFulgt, giv }) {
  kanal.addEventListener('message', ({ data: besked }) => {
    const aaben = laasen.aaben();
    if (!aaben || besked?.id !== aaben.id) return;
    if (besked.type === 'tekst' && !aaben.ejer) naarTekst(besked);
    if (besked.type === 'foelger' && aaben.ejer) naarFulgt();
    // Asked by two tabs at once, it goes to the first.
    if (besked.type === 'giv' && aaben.ejer && !aaben.gives) giv(aaben, besked.fra);
    if (besked.type === 'givet' && besked.til === fane && !aaben.ejer) {
      aaben.slip();
      laasen.bed(besked.id, { steal: true }, () => naarEjer(besked.id, 'overtaget'));
    }
  });
}

// `naarEjer(id, hvorfor)`: this tab now writes world `id` ('overtaget' when it asked, 'fri' when the
// writing tab let go); `naarFoelger(id, hvorfor)`: it follows ('overtaget' when another tab took
// the world over, 'givet' when this tab handed it over); `naarTekst({id, rev, tekster})`: the
// writing tab saved; `afgiv(id)`: stop taking keys in world `id` and write what is typed, before
// another tab takes over; `naarFulgt()`: another tab has opened the world this tab writes.
export function lavFaner({
  locks = navigator.locks,
  kanal = new BroadcastChannel('ruvovud-forfatter'),
  fane = crypto.randomUUID(),
  naarEjer,
  naarFoelger,
  naarTekst,
  afgiv,
  naarFulgt,
}) {
  const laasen = lavLaasen({ locks, naarEjer, naarFoelger });
  const { aaben } = laasen;
  const giv = (hold, til) => gaaFra(hold, til, { laasen, kanal, afgiv, naarFoelger });
  lytTilFanerne({ kanal, fane, laasen, naarEjer, naarTekst, naarFulgt, giv });

  return {
    // Opens world `id` here: 'ejer' when this tab writes it, 'foelger' when another tab does.
    async aabn(id) {
      if (aaben()?.id === id) return aaben().ejer ? 'ejer' : 'foelger';
      aaben()?.slip();
      if (await laasen.bed(id, { ifAvailable: true })) return 'ejer';
      laasen.foelg(id);
      kanal.postMessage({ type: 'foelger', id });
      return 'foelger';
    },
    // Asks the writing tab to hand the open world over.
    overtag() {
      if (aaben() && !aaben().ejer) kanal.postMessage({ type: 'giv', id: aaben().id, fra: fane });
    },
    // The world as this tab has just saved it, for the tabs that follow.
    del(verden) {
      if (aaben()?.ejer && aaben().id === verden.id)
        kanal.postMessage({
          type: 'tekst',
          id: verden.id,
          rev: verden.rev,
          tekster: verden.tekster,
        });
    },
    // Whether this tab writes world `id`.
    ejer: (id) => Boolean(aaben()?.ejer && aaben().id === id),
  };
}
