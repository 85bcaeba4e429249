// The page's half of the game, whichever view shows it: the game's text as a terminal would show
// it, the line editing and history of a terminal's line editor (linje.js), and the hand-over of
// lines and key presses to the game through its host (../spil/vaert.js), which waits for them.
// The terminal itself is loaded only when its view is shown (terminalvisning.js); until then
// the text it would have shown is kept for it.

import { HISTORIK_NOEGLE, Linje, hentHistorik } from './linje.js';

// The game lays its text out for a terminal of this many columns, or for a terminal view that
// holds fewer.
const KOLONNER = 80;
// Escape sequences arrive whole from the terminal; everything else one character at a time.
const TAST = /\x1b\[[0-9;]*[~A-Za-z]|\x1bO[A-Za-z]|[\s\S]/gu;
// What a terminal shown late is given of the text before it: about its scrollback's worth.
const MEST_UDSKRIFT = 400000;

// The text a terminal shows, written to the terminal once one is shown and kept until then, with
// the rows of its newest screen so far.
function lavSkaerm() {
  let terminal = null;
  // Everything a terminal is given, kept for a terminal shown later, and the rows of its newest
  // screen so far.
  let udskrift = [];
  let udskriftLaengde = 0;
  let raekker = 1;
  function gem(tekst) {
    udskrift.push(tekst);
    udskriftLaengde += tekst.length;
    if (udskriftLaengde > MEST_UDSKRIFT) {
      udskrift = [udskrift.join('').slice(-MEST_UDSKRIFT / 2)];
      udskriftLaengde = udskrift[0].length;
    }
    for (const [tegn] of tekst.matchAll(/\x1b\[2J|\n/gu)) raekker = tegn === '\n' ? raekker + 1 : 1;
  }
  function tilSkaerm(tekst) {
    gem(tekst);
    return terminal ? new Promise((faerdig) => terminal.write(tekst, faerdig)) : Promise.resolve();
  }
  // A terminal now shown is given the text so far, and what follows.
  function tilslut(nyTerminal) {
    terminal = nyTerminal;
    terminal.write(udskrift.join(''));
  }

  return {
    gem,
    tilSkaerm,
    tilslut,
    raekker: () => raekker,
    get terminal() {
      return terminal;
    },
  };
}

// Tells the rest of the page (the loading sign) that the game shows something to read.
const fortaelVist = () => document.dispatchEvent(new Event('ruvovud:vist'));

// The views hear what the game does: `stykke` with each piece of its text and its kind,
// `udskrift` with the terminal's text whenever the game waits or ends, `venter` when it waits
// for the player, `svar` when the player answered (with the line, or null when the player ended
// the input), `tast` for every key the player gives, `slut` when the game is over.
function lavIagttagere() {
  const iagttagere = [];
  return {
    fortael(hvad, ...data) {
      for (const iagttager of iagttagere) iagttager[hvad]?.(...data);
    },
    iagttag: (iagttager) => iagttagere.push(iagttager),
  };
}

// The game's output, gathered as the host gives it and handed on to the views and the screen
// `vist` when the game waits or ends, and the page's own words among it.
function lavUdskrift({ fortael, vist }) {
  let ud = '';
  // Hands the output to the views and resolves once a terminal shown has taken it in.
  function toemUd() {
    const tekst = ud;
    ud = '';
    fortael('udskrift', tekst);
    return vist.tilSkaerm(tekst);
  }
  // A word from the page itself, not from the game, set apart in colour.
  async function meddel(tekst) {
    fortael('stykke', { kind: 'besked', text: tekst });
    ud += `\r\n\x1b[33m${tekst}\x1b[0m\r\n`;
    await toemUd();
    fortaelVist();
  }
  return {
    tilfoej: (tekst) => {
      ud += tekst;
    },
    toemUd,
    meddel,
  };
}

// The keys the player gives, handed to the game one at a time while it waits for the player and
// kept for it while it does not.
function lavVenten({ tilstand, fortael, toemUd }) {
  const ventendeTaster = [];
  let modtager = null;

  function givTaster() {
    while (modtager && ventendeTaster.length > 0) modtager(ventendeTaster.shift());
  }
  // Keys, as typed at a terminal: a string of them, split here, or one key an argument.
  function tast(...taster) {
    ventendeTaster.push(...taster);
    fortael('tast');
    givTaster();
  }

  // Flushes the output, then waits for the player through `modtag`, which gets each key and calls
  // `faerdig` with the answer. What the views are told, `hvad`, is asked for once the terminal
  // shows the output.
  async function ventPaaSpiller(slags, modtag, hvad = () => ({})) {
    await toemUd();
    return new Promise((faerdig) => {
      const svar = (vaerdi) => {
        modtager = null;
        tilstand.venter = null;
        fortael('svar', slags, vaerdi);
        faerdig(vaerdi);
      };
      modtager = modtag(svar);
      tilstand.venter = slags;
      fortael('venter', { slags, ...hvad() });
      tilstand.laesninger += 1;
      tilstand.foersteLaesning ??= performance.now();
      fortaelVist();
      givTaster();
    });
  }

  return { tast, ventPaaSpiller };
}

// What the game asks the player: a line, edited as in a terminal's line editor with the history of
// commands, or a key. The line being edited is drawn on the terminal of `vist`, if one is shown;
// what is kept for a terminal shown later is the line as it was ended.
function lavSpoergsmaal({ ventPaaSpiller, vist, kolonner }) {
  // Keys that ended a pause and begin the next line.
  const forudTastet = [];
  let linjen = null;
  let historik = hentHistorik();
  window.addEventListener('storage', (haendelse) => {
    if (haendelse.key === HISTORIK_NOEGLE) historik = hentHistorik();
  });
  const skaerm = {
    skriv: (tekst) => vist.terminal?.write(tekst),
    markering: () => vist.terminal?.getSelection() ?? '',
  };

  // `art` is what the game asks for (../spil/forbindelse.js); a command goes into the history.
  // The prompt is the text before the cursor on its row, so its length is the cursor's column.
  function laesLinje(prompt, art) {
    return ventPaaSpiller(
      'linje',
      (faerdig) => {
        const kolonne = [...prompt].length % kolonner();
        linjen = new Linje({
          prompt,
          plads: kolonner() - 1 - kolonne,
          skaerm,
          historik: art === 'kommando' ? historik : null,
          faerdig: (tekst) => {
            linjen = null;
            if (tekst !== null) vist.gem(`${tekst}\r\n`);
            faerdig(tekst);
          },
        });
        const linje = linjen;
        for (const t of forudTastet.splice(0)) linje.tast(t);
        return (t) => linje.tast(t);
      },
      () => ({ prompt, art, plads: linjen.plads }),
    );
  }

  // Like a terminal's raw read: one key ends the wait, and the keys typed after it wait for what
  // the game asks next. A printable key begins the next line, where the game keeps it at a
  // terminal; Enter, space and the other keys only go on.
  function ventPaaTast() {
    return ventPaaSpiller('tast', (faerdig) => (t) => {
      if (t.codePointAt(0) > 0x20 && t !== '\x7f') forudTastet.push(t);
      faerdig();
    });
  }

  return {
    laesLinje,
    ventPaaTast,
    // The line being typed, or null when the game asks for none.
    linjeTekst: () => (linjen ? linjen.tegn.join('') : null),
    // Draws the line being typed again, on a terminal just shown.
    visLinjen: () => linjen?.vis(),
  };
}

export function lavSamspil() {
  // What the test (and a curious reader of the console) can see of the page's state.
  // `terminal` is true once a terminal shows the text so far.
  const tilstand = {
    venter: null,
    laesninger: 0,
    foersteLaesning: null,
    slut: null,
    terminal: false,
  };
  const { fortael, iagttag } = lavIagttagere();
  const vist = lavSkaerm();
  let visning = null;
  const kolonner = () => (visning === 'konsol' && vist.terminal ? vist.terminal.cols : KOLONNER);
  // The rows the game fills before it pauses with "mere": the terminal's height. The reading view
  // is a page the reader scrolls, where text cannot run away unread, so there it never pauses.
  const sidehoejde = () => (visning === 'konsol' && vist.terminal ? vist.terminal.rows : 0);
  const { tilfoej, toemUd, meddel } = lavUdskrift({ fortael, vist });
  const { tast, ventPaaSpiller } = lavVenten({ tilstand, fortael, toemUd });
  const { laesLinje, ventPaaTast, linjeTekst, visLinjen } = lavSpoergsmaal({
    ventPaaSpiller,
    vist,
    kolonner,
  });

  async function spilSlut(status) {
    await meddel(
      status === 0
        ? 'Spillet er slut. Genindlæs siden for at spille igen.'
        : `Spillet stoppede med status ${status}.`,
    );
    tilstand.slut = status;
    fortael('slut', status);
  }

  // A terminal now shown takes the text so far and the keys from here on; resolves once it shows
  // the text.
  function tilslutTerminal(nyTerminal) {
    nyTerminal.onData((data) => tast(...data.match(TAST)));
    vist.tilslut(nyTerminal);
    visLinjen();
    return new Promise((faerdig) =>
      nyTerminal.write('', () => {
        tilstand.terminal = true;
        faerdig();
      }),
    );
  }

  // What the host asks of the page (../spil/vaert.js).
  const io = {
    text: tilfoej,
    piece: (stykke) => fortael('stykke', stykke),
    line: ({ prompt, kind }) => laesLinje(prompt, kind),
    key: ventPaaTast,
    end: spilSlut,
    message: meddel,
    columns: kolonner,
    rows: sidehoejde,
  };

  return {
    io,
    tilstand,
    meddel,
    laesLinje,
    ventPaaTast,
    spilSlut,
    tast,
    linjeTekst,
    sidehoejde,
    kolonner,
    raekker: vist.raekker,
    tilslutTerminal,
    iagttag,
    get terminal() {
      return vist.terminal;
    },
    set visning(valgt) {
      visning = valgt;
    },
  };
}
