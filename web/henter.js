// The loading sign (index.html, henter.css): it shows from the first paint and goes once the
// terminal shows the game waiting for the player, or a word from the page, such as an error, in
// its place.
'use strict';

document.addEventListener('ruvovud:vist', () => {
  document.getElementById('henter').hidden = true;
}, {once: true});
