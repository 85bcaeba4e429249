// The terminal view's terminal (xterm.js), loaded once the game first waits for the player, or
// when the view is first chosen after that: until then a stand-in shows the game
// (forterminal.js), and this terminal takes over its text, the line being typed and the focus.
// A terminal of 80 columns, or as many as a narrow screen holds in readable letters
// (terminalmaal.js), that takes the game's text so far and the player's keys (samspil.js), and
// sits in the page like the rest of it: the page's colours, a cursor that keeps still when the
// reader asks for less motion, a Danish name, and Tab that leaves it, since the game has no use
// for Tab.

import { Terminal } from '@xterm/xterm';

import { strygForAtRulle } from './beroering.js';
import { kopierOgIndsaet } from './udklip.js';

// The terminal's own style sheet, which the reading view has no use for.
function hentStil() {
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = 'xterm.css';
  const hentet = new Promise((faerdig) => {
    link.onload = faerdig;
    link.onerror = faerdig;
  });
  document.head.append(link);
  return hentet;
}

// The terminal takes the page's colours (side.css), dark or light as the system is.
function farver(terminal) {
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

function foelgSiden(terminal, beholder) {
  terminal.textarea?.setAttribute('aria-label', 'Terminal: skriv kommandoer her');
  terminal.textarea?.setAttribute('aria-describedby', 'terminalnote');
  // xterm would send Tab to the game; held back here, it moves the focus on as on any page, and
  // forward to the way into the reading view first, which the note on the terminal promises.
  beholder.addEventListener(
    'keydown',
    (haendelse) => {
      const bareTab = !haendelse.ctrlKey && !haendelse.altKey && !haendelse.metaKey;
      if (haendelse.key !== 'Tab' || !bareTab) return;
      haendelse.stopPropagation();
      if (haendelse.shiftKey) return;
      haendelse.preventDefault();
      document.getElementById('tilLaesevisning').focus();
    },
    true,
  );

  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => farver(terminal));
  farver(terminal);

  const mindreBevaegelse = matchMedia('(prefers-reduced-motion: reduce)');
  const blink = () => {
    terminal.options.cursorBlink = !mindreBevaegelse.matches;
  };
  mindreBevaegelse.addEventListener('change', blink);
  blink();
}

// Opens the terminal in `beholder`, shown, and ties it to the game in place of `forterminal`
// (the stand-in, or null); returns what the view switch needs of it. `maal` is terminalmaal.js,
// handed over from the page's bundle, where the stand-in has it: imported here as well, it would be
// a part of its own that the page fetches before it can start.
export async function aabnTerminal(samspil, { beholder, forterminal, maal }) {
  const { KOLONNER, SKRIFTFAMILIE, terminalensStoerrelse } = maal;
  await hentStil();
  const terminal = new Terminal({
    cols: KOLONNER,
    rows: 24,
    fontSize: 16,
    fontFamily: SKRIFTFAMILIE,
    scrollback: 1000,
    convertEol: true,
  });
  terminal.open(beholder);
  foelgSiden(terminal, beholder);

  function tilpasVindue() {
    const stoerrelse = terminalensStoerrelse(beholder);
    if (!stoerrelse) return;
    terminal.options.fontSize = stoerrelse.skrift;
    terminal.resize(stoerrelse.kolonner, stoerrelse.raekker);
  }
  tilpasVindue();
  window.addEventListener('resize', tilpasVindue);

  kopierOgIndsaet(terminal);
  strygForAtRulle(terminal);
  await samspil.tilslutTerminal(terminal);
  // Keys typed into the stand-in until now have reached the game; from here on they go here.
  if (forterminal) {
    const fokus = forterminal.harFokus();
    forterminal.fjern();
    if (fokus) terminal.focus();
  }
  return { terminal, tilpasVindue };
}
