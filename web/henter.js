// The loading sign (index.html, henter.css): it shows from the first paint, fills its bar as far
// as Emscripten reports the download of the world, and goes once the terminal shows the game
// waiting for the player, or a word from the page, such as an error, in its place.
'use strict';

(() => {
  const skilt = document.getElementById('henter');
  const bjaelke = document.getElementById('henter-fremskridt');

  // Emscripten's status lines read "Downloading data... (bytes/total)" while it fetches.
  globalThis.Module = globalThis.Module || {};
  Module.setStatus = (status) => {
    const hentet = /\((\d+)\/(\d+)\)/.exec(status);
    if (!hentet || Number(hentet[2]) === 0) return;
    bjaelke.max = Number(hentet[2]);
    bjaelke.value = Number(hentet[1]);
  };

  document.addEventListener('ruvovud:vist', () => {
    skilt.hidden = true;
  }, {once: true});
})();
