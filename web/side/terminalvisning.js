// The terminal view, loaded only when it is first shown: a terminal of 80 columns, or as many as
// a narrow screen holds in readable letters, that takes the game's text so far and the player's keys (samspil.js), and sits in the page like the rest of
// it: the page's colours, a cursor that keeps still when the reader asks for less motion, a
// Danish name, and Tab that leaves it, since the game has no use for Tab.

import {FitAddon} from '@xterm/addon-fit';
import {Terminal} from '@xterm/xterm';

import {strygForAtRulle} from './beroering.js';
import {kopierOgIndsaet} from './udklip.js';

const KOLONNER = 80;
const MINDST_RAEKKER = 16;
// Letters no smaller than this; a narrower screen gets fewer columns, for which the game lays its
// text out as it does for a narrow terminal.
const MINDST_SKRIFT = 14;
const MINDST_KOLONNER = 20;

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
  beholder.addEventListener('keydown', (haendelse) => {
    const bareTab = !haendelse.ctrlKey && !haendelse.altKey && !haendelse.metaKey;
    if (haendelse.key !== 'Tab' || !bareTab) return;
    haendelse.stopPropagation();
    if (haendelse.shiftKey) return;
    haendelse.preventDefault();
    document.getElementById('tilLaesevisning').focus();
  }, true);

  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => farver(terminal));
  farver(terminal);

  const mindreBevaegelse = matchMedia('(prefers-reduced-motion: reduce)');
  const blink = () => {
    terminal.options.cursorBlink = !mindreBevaegelse.matches;
  };
  mindreBevaegelse.addEventListener('change', blink);
  blink();
}

// Opens the terminal in `beholder`, shown, and ties it to the game; returns what the view switch
// needs of it.
export async function aabnTerminal(samspil, beholder) {
  await hentStil();
  const terminal = new Terminal({
    cols: KOLONNER,
    rows: 24,
    fontSize: 16,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    scrollback: 1000,
    convertEol: true,
  });
  const tilpasning = new FitAddon();
  terminal.loadAddon(tilpasning);
  terminal.open(beholder);
  foelgSiden(terminal, beholder);

  // 80 columns while the font, shrinking, keeps readable; else as many as fit at the smallest
  // readable font. The rows fill the rest. A terminal that is not shown keeps its size until it
  // is shown again.
  function tilpasVindue() {
    if (beholder.clientWidth === 0) return;
    for (let stoerrelse = 16; stoerrelse >= MINDST_SKRIFT; --stoerrelse) {
      terminal.options.fontSize = stoerrelse;
      const forslag = tilpasning.proposeDimensions();
      if (!forslag || forslag.cols >= KOLONNER || stoerrelse === MINDST_SKRIFT) {
        const kolonner = forslag ? Math.max(MINDST_KOLONNER, Math.min(KOLONNER, forslag.cols)) : 80;
        const raekker = forslag ? Math.max(MINDST_RAEKKER, forslag.rows) : 24;
        terminal.resize(kolonner, raekker);
        return;
      }
    }
  }
  tilpasVindue();
  window.addEventListener('resize', tilpasVindue);

  kopierOgIndsaet(terminal);
  strygForAtRulle(terminal);
  await samspil.tilslutTerminal(terminal);
  return {terminal, tilpasVindue};
}
