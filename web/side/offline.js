// Registers the service worker that the build generates (sw.js): it keeps every file of the page
// at the first visit, so that the game starts and plays without a network afterwards. A new
// build's worker takes over as soon as it has fetched the new files. A page the player has not
// yet typed into is then loaded again at once, so it shows the new build; a game under way goes
// on, and the next load is the new build.

export function brugUdenNet(samspil) {
  if (!('serviceWorker' in navigator)) return;
  const varStyret = Boolean(navigator.serviceWorker.controller);
  let skrevetI = false;
  samspil.iagttag({
    tast() {
      skrevetI = true;
    },
  });
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (varStyret && !skrevetI) location.reload();
  });
  // After the page's own load, so that keeping the files does not slow the first start.
  const registrer = () => navigator.serviceWorker.register('sw.js').catch((fejl) => {
    console.warn(`Siden kan ikke gemmes til brug uden net: ${fejl}`);
  });
  if (document.readyState === 'complete') registrer();
  else window.addEventListener('load', registrer);
}
