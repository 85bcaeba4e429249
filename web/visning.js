// Which of the two views of the game the page shows, and what the terminal view needs to sit in
// the page like the rest of it: the page's colours, a cursor that keeps still when the reader
// asks for less motion, a Danish name, and Tab that leaves it, since the game has no use for Tab.
'use strict';

(() => {
  const side = window.ruvovudSide;
  const NOEGLE = 'ruvovud.visning';
  const VISNINGER = ['laes', 'konsol'];
  // Below this width the terminal's 80 columns need a font too small to read.
  const SMAL_ELLER_TRYK = '(max-width: 799px), (pointer: coarse)';

  function gemtVisning() {
    try {
      return localStorage.getItem(NOEGLE);
    } catch {
      return null;
    }
  }
  function gemVisning(visning) {
    try {
      localStorage.setItem(NOEGLE, visning);
    } catch {
      // A browser that keeps nothing still shows the view chosen now.
    }
  }

  // The address decides, then the player's last choice, then the screen.
  function foerstVisning() {
    const valgt = [new URLSearchParams(location.search).get('visning'), gemtVisning()];
    return valgt.find((v) => VISNINGER.includes(v)) ??
        (matchMedia(SMAL_ELLER_TRYK).matches ? 'laes' : 'konsol');
  }

  const valg = document.querySelectorAll('input[name="visning"]');

  function vis(visning) {
    document.body.dataset.visning = visning;
    for (const knap of valg) knap.checked = knap.value === visning;
    if (visning === 'konsol') side.tilpasVindue();
    else window.ruvovudLaesevisning.vist();
  }

  for (const knap of valg) {
    knap.addEventListener('change', () => {
      gemVisning(knap.value);
      vis(knap.value);
    });
  }

  // --- The terminal in the page ---

  const terminal = side.terminal;
  const beholder = document.getElementById('terminal');
  terminal.textarea?.setAttribute('aria-label', 'Terminal: skriv kommandoer her');

  // xterm would send Tab to the game; held back here, it moves the focus on as on any page.
  beholder.addEventListener('keydown', (haendelse) => {
    const bareTab = !haendelse.ctrlKey && !haendelse.altKey && !haendelse.metaKey;
    if (haendelse.key === 'Tab' && bareTab) haendelse.stopPropagation();
  }, true);

  // The terminal takes the page's colours (side.css), dark or light as the system is.
  function farver() {
    const stil = getComputedStyle(document.documentElement);
    const farve = (navn) => stil.getPropertyValue(navn).trim();
    terminal.options.theme = {
      background: farve('--bund'),
      foreground: farve('--tekst'),
      cursor: farve('--markoer'),
      cursorAccent: farve('--bund'),
      selectionBackground: farve('--markering'),
      yellow: farve('--meddelelse'),
    };
  }
  const moerk = matchMedia('(prefers-color-scheme: dark)');
  moerk.addEventListener('change', farver);
  farver();

  const mindreBevaegelse = matchMedia('(prefers-reduced-motion: reduce)');
  const blink = () => {
    terminal.options.cursorBlink = !mindreBevaegelse.matches;
  };
  mindreBevaegelse.addEventListener('change', blink);
  blink();

  vis(foerstVisning());
  if (document.body.dataset.visning === 'konsol') terminal.focus();
  else window.ruvovudLaesevisning.felt.focus();
})();
