// The terminal view before its terminal (xterm.js) has loaded: a plain screen of the same size
// (terminalmaal.js) that shows what the game writes and takes the player's keys, so the game asks
// for the name as soon as it is ready, not once the terminal's code has crossed a slow network.
// To the page's half of the game (samspil.js) it is a terminal as any other; the terminal that
// takes over is given the same text and the line being typed, and keys typed here until then
// reach the game as typed.
//
// It knows what the game and the line editing write: text that wraps at the last column, carriage
// return, line end (which begins the row, as the terminal is set to), backspace, the cursor to the
// left and right, to a place, clearing a row or the screen; colours and the rest change nothing.

import { SKRIFTFAMILIE, terminalensStoerrelse } from './terminalmaal.js';

const STYKKE = /\x1b\[([0-9;?]*)([@-~])|\x1b[@-_]?|[\r\n\b]|[^\x1b\r\n\b]+/gu;

// The keys that type no letter, as a terminal sends them.
const TASTER = {
  Enter: '\r',
  Backspace: '\x7f',
  Delete: '\x1b[3~',
  ArrowUp: '\x1b[A',
  ArrowDown: '\x1b[B',
  ArrowRight: '\x1b[C',
  ArrowLeft: '\x1b[D',
  Home: '\x1b[H',
  End: '\x1b[F',
  Escape: '\x1b',
};

// Ctrl and a letter is that letter's control character, as at a terminal; Ctrl+C with text
// marked and Ctrl+V are left to the browser, to copy and to paste.
function styretegn(haendelse) {
  if (!haendelse.ctrlKey || haendelse.altKey || haendelse.metaKey) return null;
  const bogstav = haendelse.key.toLowerCase();
  if (!/^[a-z]$/u.test(bogstav) || bogstav === 'v') return null;
  if (bogstav === 'c' && String(document.getSelection()) !== '') return null;
  return String.fromCharCode(bogstav.charCodeAt(0) - 96);
}

// The screen's rows and the cursor, as a terminal of `kolonner` by `raekker` holds them.
export class Skaerm {
  constructor(kolonner, raekker) {
    this.kolonner = kolonner;
    this.raekker = Array.from({ length: raekker }, () => '');
    this.x = 0;
    this.y = 0;
  }

  skriv(tekst) {
    for (const [stykke, parametre, slags] of tekst.matchAll(STYKKE)) {
      if (slags !== undefined) this.styr(parametre, slags);
      else if (stykke === '\n') this.nyRaekke();
      else if (stykke === '\r') this.x = 0;
      else if (stykke === '\b') this.x = Math.max(0, Math.min(this.x, this.kolonner - 1) - 1);
      else if (!stykke.startsWith('\x1b')) this.tegn(stykke);
    }
  }

  // A letter on the last column leaves the cursor after it; the next letter begins a new row.
  tegn(tekst) {
    for (const bogstav of tekst) {
      if (this.x >= this.kolonner) this.nyRaekke();
      const raekke = this.raekker[this.y].padEnd(this.x);
      this.raekker[this.y] = raekke.slice(0, this.x) + bogstav + raekke.slice(this.x + 1);
      this.x += 1;
    }
  }

  nyRaekke() {
    this.x = 0;
    if (this.y < this.raekker.length - 1) {
      this.y += 1;
    } else {
      this.raekker.shift();
      this.raekker.push('');
    }
  }

  styr(parametre, slags) {
    const [a = 0, b = 0] = parametre.split(';').map((tal) => Number(tal) || 0);
    const x = Math.min(this.x, this.kolonner - 1);
    if (slags === 'C') this.x = Math.min(this.kolonner - 1, x + Math.max(1, a));
    else if (slags === 'D') this.x = Math.max(0, x - Math.max(1, a));
    else if (slags === 'H') this.flyt(Math.max(1, a) - 1, Math.max(1, b) - 1);
    else if (slags === 'K') this.ryd(a);
    else if (slags === 'J' && a === 2) this.raekker.fill('');
    else if (slags === 'J' && a === 0) {
      this.ryd(0);
      this.raekker.fill('', this.y + 1);
    }
  }

  flyt(y, x) {
    this.y = Math.min(y, this.raekker.length - 1);
    this.x = Math.min(x, this.kolonner - 1);
  }

  // From the cursor (0), up to it (1), or the whole row (2).
  ryd(hvad) {
    const raekke = this.raekker[this.y];
    if (hvad === 0) this.raekker[this.y] = raekke.slice(0, this.x);
    else if (hvad === 2) this.raekker[this.y] = '';
    else if (hvad === 1) this.raekker[this.y] = ' '.repeat(this.x + 1) + raekke.slice(this.x + 1);
  }
}

// A box not shown gets the size a terminal starts at, and keeps it, as the terminal does.
const START = { skrift: 16, kolonner: 80, raekker: 24, raekkehoejde: null };

// The stand-in, in `beholder` (the terminal's box), over the terminal until `fjern`.
export function lavForterminal(beholder) {
  const stoerrelse = terminalensStoerrelse(beholder) ?? START;
  const skaerm = new Skaerm(stoerrelse.kolonner, stoerrelse.raekker);

  const flade = document.createElement('div');
  flade.className = 'forterminal';
  const tekst = document.createElement('pre');
  tekst.style.font = `${stoerrelse.skrift}px ${SKRIFTFAMILIE}`;
  if (stoerrelse.raekkehoejde) tekst.style.lineHeight = `${stoerrelse.raekkehoejde}px`;
  const felt = document.createElement('textarea');
  felt.setAttribute('aria-label', 'Terminal: skriv kommandoer her');
  felt.setAttribute('aria-describedby', 'terminalnote');
  felt.autocapitalize = 'off';
  felt.spellcheck = false;
  flade.append(tekst, felt);
  beholder.append(flade);
  flade.addEventListener('click', () => {
    if (String(document.getSelection()) === '') felt.focus();
  });

  let modtager = () => {};
  felt.addEventListener('keydown', (haendelse) => {
    const tast =
      haendelse.ctrlKey || haendelse.altKey || haendelse.metaKey
        ? styretegn(haendelse)
        : TASTER[haendelse.key];
    if (!tast || haendelse.isComposing) return;
    haendelse.preventDefault();
    modtager(tast);
  });
  // Letters come as the field's text, typed, composed or pasted; a pasted line end is Enter.
  felt.addEventListener('input', (haendelse) => {
    if (haendelse.isComposing) return;
    const skrevet = felt.value.replace(/\r\n?|\n/gu, '\r');
    felt.value = '';
    if (skrevet) modtager(skrevet);
  });
  felt.addEventListener('compositionend', () => {
    const skrevet = felt.value;
    felt.value = '';
    if (skrevet) modtager(skrevet);
  });

  let tegnes = false;
  function tegn() {
    tegnes = false;
    const { raekker, x, y } = skaerm;
    const foer = raekker
      .slice(0, y)
      .map((r) => `${r}\n`)
      .join('');
    const raekke = raekker[y].padEnd(x + 1);
    const markoer = document.createElement('span');
    markoer.className = 'markoer';
    markoer.textContent = raekke[Math.min(x, skaerm.kolonner - 1)];
    const efter =
      raekke.slice(Math.min(x, skaerm.kolonner - 1) + 1) +
      raekker
        .slice(y + 1)
        .map((r) => `\n${r}`)
        .join('');
    tekst.replaceChildren(foer + raekke.slice(0, Math.min(x, skaerm.kolonner - 1)), markoer, efter);
  }

  return {
    cols: skaerm.kolonner,
    rows: skaerm.raekker.length,
    skaerm,
    write(data, faerdig) {
      skaerm.skriv(data);
      if (!tegnes) requestAnimationFrame(tegn);
      tegnes = true;
      faerdig?.();
    },
    onData(modtag) {
      modtager = modtag;
    },
    getSelection: () => {
      const markering = document.getSelection();
      return markering && tekst.contains(markering.anchorNode) ? String(markering) : '';
    },
    focus: () => felt.focus(),
    harFokus: () => document.activeElement === felt,
    fjern: () => flade.remove(),
  };
}
