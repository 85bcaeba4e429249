// The reading view: the same game as the terminal, shown as page text that the browser lays out
// at the reader's font size and a screen reader reads, with a labelled field to type in. It hears
// the game's pieces of text with their kinds, and the questions and answers (samspil.js), and
// types into the same line editor as the terminal, so the history, the Latin-1 rules and the
// room on the line are the terminal's. A screen reader hears each turn once, as one message.

import { Fortalt } from './fortalt.js';
import { lavLog } from './laeselog.js';
import { lavOplaesning } from './oplaesning.js';

export { FORMAAL } from './oplaesning.js';

// At a pause any key goes on, as its text says: Enter and space only go on, and a character
// goes on and stays in the field, where it begins the next line. Keys that only change another
// key, shortcuts and Tab, which leaves the field, are no key of the game's.
const INGEN_TAST = new Set([
  'Shift',
  'Control',
  'Alt',
  'AltGraph',
  'Meta',
  'CapsLock',
  'Tab',
  'NumLock',
  'ScrollLock',
  'Dead',
  'Unidentified',
  'Process',
]);

// The player's keys and buttons in the reading view, handed to the game (`side`): `venter()` is
// what the game waits for, `send` sends the field's line, `overfoer` hands the editor the field.
function lytTilTaster({ side, felt, log, formular, knapper, venter, send, overfoer }) {
  function bladIHistorik(tast) {
    side.tast(tast);
    felt.value = side.linjeTekst();
    felt.setSelectionRange(felt.value.length, felt.value.length);
  }

  const TASTER = {
    ArrowUp: () => bladIHistorik('\x1b[A'),
    ArrowDown: () => bladIHistorik('\x1b[B'),
  };

  formular.addEventListener('submit', (haendelse) => {
    haendelse.preventDefault();
    send();
  });
  felt.addEventListener('input', () => {
    if (venter() === 'linje') overfoer();
  });
  function vedPause(haendelse) {
    const genvej = haendelse.ctrlKey || haendelse.altKey || haendelse.metaKey;
    if (venter() !== 'tast' || genvej || INGEN_TAST.has(haendelse.key)) return false;
    if (haendelse.key.length !== 1 || haendelse.key === ' ') haendelse.preventDefault();
    else felt.focus();
    side.tast('\r');
    return true;
  }
  // A key on the page itself, away from the field and the buttons, counts too.
  document.addEventListener('keydown', (haendelse) => {
    const paaSiden =
      haendelse.target === document.body ||
      haendelse.target === log ||
      log.contains(haendelse.target);
    if (document.body.dataset.visning === 'laes' && paaSiden) vedPause(haendelse);
  });

  felt.addEventListener('keydown', (haendelse) => {
    if (vedPause(haendelse)) return;
    if (venter() !== 'linje' || haendelse.altKey || haendelse.metaKey) return;
    // Ctrl-D on an empty line ends the read, as at the terminal.
    const slutInput = haendelse.ctrlKey && haendelse.key === 'd' && felt.value === '';
    const handling = slutInput
      ? () => side.tast('\x04')
      : !haendelse.ctrlKey && TASTER[haendelse.key];
    if (!handling) return;
    haendelse.preventDefault();
    handling();
  });
  // A button hides once it is used; the field takes the focus, ready for the next question.
  knapper.fortsaet.addEventListener('click', () => {
    felt.focus();
    side.tast('\r');
  });
  for (const svar of ['ja', 'nej']) {
    knapper[svar].addEventListener('click', () => {
      felt.focus();
      felt.value = knapper[svar].textContent;
      send();
    });
  }
}

// Returns `visFelt(hvad)`, which names the field for what the game asks (`hvad`: a kind of line,
// "tast" or "slut"), shows the buttons that answer it, and reads the turn out.
function lavEtiket({ etiket, formular, knapper, tekst, laesOp }) {
  function spoergsmaal() {
    const sidste = tekst.skaerm.filter((l) => l.tekst.trim() !== '').at(-1);
    return sidste?.tekst.trim() || 'Svar';
  }
  const ETIKETTER = {
    kommando: () => 'Kommando',
    navn: () => 'Navn',
    jaNej: spoergsmaal,
    svar: spoergsmaal,
    tast: () =>
      'Tryk på en tast for at fortsætte – Enter og mellemrum fortsætter blot, et ' +
      'bogstav begynder næste kommando',
    slut: () => 'Spillet er slut',
  };

  function visFelt(hvad) {
    etiket.textContent = ETIKETTER[hvad]?.() ?? spoergsmaal();
    visKnapper(...({ tast: ['fortsaet'], jaNej: ['ja', 'nej'] }[hvad] ?? []));
    formular.dataset.formaal = hvad;
    laesOp(hvad);
  }

  function visKnapper(...synlige) {
    for (const [navn, knap] of Object.entries(knapper)) knap.hidden = !synlige.includes(navn);
  }

  return visFelt;
}

export function lavLaesevisning(side) {
  const log = document.getElementById('log');
  const formular = document.getElementById('indtastning');
  const etiket = document.getElementById('etiket');
  const felt = document.getElementById('kommando');
  const levende = document.getElementById('oplaesning');
  const knapper = {
    fortsaet: document.getElementById('fortsaet'),
    ja: document.getElementById('ja'),
    nej: document.getElementById('nej'),
  };

  const tekst = new Fortalt();
  const opdater = lavLog(log, tekst);
  const laesOp = lavOplaesning(levende, tekst);

  // The newest screen since the player last answered: the page shows it from its top.
  let nyeste = null;
  function rul() {
    if (document.body.dataset.visning !== 'laes') return;
    if (nyeste) nyeste.scrollIntoView({ block: 'start' });
    else window.scrollTo(0, document.documentElement.scrollHeight);
  }

  // --- Typing ---

  let venter = null;
  let sendesNaarDerSpoerges = false;

  const visFelt = lavEtiket({ etiket, formular, knapper, tekst, laesOp });

  // The field holds the line the terminal's editor holds; what the editor does not take (a
  // character outside Latin-1, more than the row has room for) leaves the field too.
  function overfoer() {
    const markoer = felt.selectionStart;
    side.tast('\x05', '\x15', ...felt.value);
    const taget = side.linjeTekst();
    if (taget !== felt.value) {
      felt.value = taget;
      felt.setSelectionRange(Math.min(markoer, taget.length), Math.min(markoer, taget.length));
    }
  }

  function send() {
    if (venter === 'linje') {
      overfoer();
      felt.value = '';
      side.tast('\r');
    } else if (venter === 'tast') {
      // At a pause Enter goes on; what is typed waits for the next question.
      side.tast('\r');
    } else {
      sendesNaarDerSpoerges = true;
    }
  }

  lytTilTaster({ side, felt, log, formular, knapper, venter: () => venter, send, overfoer });

  side.iagttag({
    stykke(stykke) {
      tekst.stykke(stykke);
    },
    udskrift() {
      nyeste = opdater() ?? nyeste;
      rul();
    },
    venter({ slags, art, plads }) {
      venter = slags;
      const tast = slags === 'tast';
      visFelt(tast ? 'tast' : art);
      // The field's label may take more rows now; the text above it stays in sight.
      rul();
      if (tast) return;
      felt.maxLength = plads;
      if (felt.value !== '') overfoer();
      if (sendesNaarDerSpoerges) {
        sendesNaarDerSpoerges = false;
        send();
      }
    },
    svar(slags, linje) {
      venter = null;
      nyeste = null;
      if (slags === 'linje' && linje !== null) tekst.ekko(linje);
    },
    slut() {
      venter = null;
      nyeste = opdater() ?? nyeste;
      rul();
      visFelt('slut');
      felt.readOnly = true;
    },
  });

  // Called when the view is shown: the line typed at the terminal comes along.
  function vist() {
    felt.value = side.linjeTekst() ?? felt.value;
    window.scrollTo(0, document.documentElement.scrollHeight);
  }

  // `raekker` tells the test how many rows the newest screen has had, as a terminal counts them.
  return { vist, felt, raekker: side.raekker };
}
