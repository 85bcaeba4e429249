// Registers the service worker that the build generates (sw.js): it keeps every file of the page
// at the first visit, so that the game starts and plays without a network afterwards. A new
// build's worker takes over as soon as it has fetched the new files. A page with a game at rest
// (nothing typed yet, or the game over, its autosave written) is then loaded again at once, so it
// shows the new build; a game under way is never reloaded: the page offers the new build with a
// button, for the player to take when they choose.

export function brugUdenNet(samspil) {
  if (!('serviceWorker' in navigator)) return;
  const varStyret = Boolean(navigator.serviceWorker.controller);
  let iGang = false;
  samspil.iagttag({
    tast() {
      iGang = samspil.tilstand.slut === null;
    },
    slut() {
      iGang = false;
    },
  });
  const knap = document.getElementById('nyUdgave');
  knap.addEventListener('click', () => location.reload());
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!varStyret) return;
    if (iGang) knap.hidden = false;
    else location.reload();
  });
  // Once the game first waits for the player: by then the page has all it fetched for the start,
  // which the worker takes from the browser's cache, and the files it still fetches (the other
  // view's, the icons) no longer share a slow network with the game's own.
  let registreret = false;
  samspil.iagttag({
    venter() {
      if (registreret) return;
      registreret = true;
      navigator.serviceWorker.register('sw.js').catch((fejl) => {
        console.warn(`Siden kan ikke gemmes til brug uden net: ${fejl}`);
      });
    },
  });
}
