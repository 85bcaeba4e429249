// The page's half of the game: a terminal of 80 columns, the line editing and history a
// terminal's line editor gives, and the hand-over of lines and key presses to the game, which
// waits for them (src/konsol/KonsolWeb.cpp, src/konsol/LinjeredigeringWeb.cpp).
'use strict';

(() => {
  const KOLONNER = 80;
  const MINDST_RAEKKER = 16;
  const HISTORIK_NOEGLE = 'ruvovud.historik';
  const HISTORIK_MEST = 1000;
  // Escape sequences arrive whole from the terminal; everything else one character at a time.
  const TAST = /\x1b\[[0-9;]*[~A-Za-z]|\x1bO[A-Za-z]|[\s\S]/gu;

  const terminal = new Terminal({
    cols: KOLONNER,
    rows: 24,
    fontSize: 16,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace',
    cursorBlink: true,
    scrollback: 1000,
    convertEol: true,
    theme: {background: '#101418', foreground: '#d8d8d0', cursor: '#e8c060'},
  });
  const tilpasning = new FitAddon.FitAddon();
  terminal.loadAddon(tilpasning);
  const beholder = document.getElementById('terminal');
  terminal.open(beholder);

  // The game is laid out for 80 columns: the font shrinks until they fit, the rows fill the rest.
  // A terminal that is not shown keeps its size until it is shown again.
  function tilpasVindue() {
    if (beholder.clientWidth === 0) return;
    for (let stoerrelse = 16; stoerrelse >= 8; --stoerrelse) {
      terminal.options.fontSize = stoerrelse;
      const forslag = tilpasning.proposeDimensions();
      if (!forslag || forslag.cols >= KOLONNER || stoerrelse === 8) {
        const raekker = forslag ? Math.max(MINDST_RAEKKER, forslag.rows) : 24;
        terminal.resize(KOLONNER, raekker);
        return;
      }
    }
  }
  tilpasVindue();
  window.addEventListener('resize', tilpasVindue);
  terminal.focus();

  // What the test (and a curious reader of the console) can see of the page's state.
  const tilstand = {venter: null, laesninger: 0, foersteLaesning: null, slut: null};

  // Other views of the same game (laesevisning.js) hear what the terminal is given: `udskrift`
  // with the game's bytes, `venter` when the game waits for the player, `svar` when the player
  // answered (with the line, or null when the player ended the input), `slut` when the game is
  // over.
  const iagttagere = [];
  function fortael(hvad, ...data) {
    for (const iagttager of iagttagere) iagttager[hvad]?.(...data);
  }

  let udBytes = [];
  function skriv(byte) {
    udBytes.push(byte);
  }
  // Hands the game's output to the terminal and resolves once the terminal has taken it in.
  function toemUd() {
    const bytes = new Uint8Array(udBytes);
    udBytes = [];
    fortael('udskrift', bytes);
    return new Promise((faerdig) => terminal.write(bytes, faerdig));
  }
  // Tells the rest of the page (the loading sign) that the terminal shows something to read.
  const fortaelVist = () => document.dispatchEvent(new Event('ruvovud:vist'));
  // A word from the page itself, not from the game, set apart in colour.
  async function meddel(tekst) {
    udBytes.push(...new TextEncoder().encode(`\r\n\x1b[33m${tekst}\x1b[0m\r\n`));
    await toemUd();
    fortaelVist();
  }

  function hentHistorik() {
    try {
      const gemt = JSON.parse(localStorage.getItem(HISTORIK_NOEGLE) || '[]');
      return Array.isArray(gemt) ? gemt.filter((l) => typeof l === 'string') : [];
    } catch {
      return [];
    }
  }
  function gemHistorik(historik) {
    try {
      localStorage.setItem(HISTORIK_NOEGLE, JSON.stringify(historik.slice(-HISTORIK_MEST)));
    } catch {
      // A browser that keeps nothing still lets the player play.
    }
  }

  // One line being typed: the text, the cursor in it, and where it may go in the history.
  class Linje {
    constructor(prompt, plads, historik, faerdig) {
      this.prompt = prompt;
      this.tegn = [];
      this.markoer = 0;
      this.plads = plads;
      this.historik = historik;
      this.historikSted = historik ? historik.length : 0;
      this.kladde = [];
      this.faerdig = faerdig;
    }

    tast(t) {
      const handling = {
        '\r': () => this.afslut(),
        '\n': () => this.afslut(),
        '\x04': () => this.tegn.length === 0 ? this.afslutInput() : this.slet(this.markoer),
        '\x03': () => this.afbryd(),
        '\x7f': () => this.slet(this.markoer - 1),
        '\b': () => this.slet(this.markoer - 1),
        '\x1b[3~': () => this.slet(this.markoer),
        '\x1b[D': () => this.flyt(this.markoer - 1),
        '\x02': () => this.flyt(this.markoer - 1),
        '\x1b[C': () => this.flyt(this.markoer + 1),
        '\x06': () => this.flyt(this.markoer + 1),
        '\x1b[H': () => this.flyt(0),
        '\x1bOH': () => this.flyt(0),
        '\x1b[1~': () => this.flyt(0),
        '\x01': () => this.flyt(0),
        '\x1b[F': () => this.flyt(this.tegn.length),
        '\x1bOF': () => this.flyt(this.tegn.length),
        '\x1b[4~': () => this.flyt(this.tegn.length),
        '\x05': () => this.flyt(this.tegn.length),
        '\x0b': () => this.erstat(this.tegn.slice(0, this.markoer), this.markoer),
        '\x15': () => this.erstat(this.tegn.slice(this.markoer), 0),
        '\x17': () => this.sletOrdFoer(),
        '\x1b[A': () => this.bladIHistorik(-1),
        '\x10': () => this.bladIHistorik(-1),
        '\x1b[B': () => this.bladIHistorik(1),
        '\x0e': () => this.bladIHistorik(1),
      }[t];
      if (handling) handling();
      else if (kanSkrives(t)) this.indsaet(t);
    }

    indsaet(t) {
      if (this.tegn.length >= this.plads) return;
      this.erstat([...this.tegn.slice(0, this.markoer), t, ...this.tegn.slice(this.markoer)],
          this.markoer + 1);
    }
    slet(sted) {
      if (sted < 0 || sted >= this.tegn.length) return;
      this.erstat([...this.tegn.slice(0, sted), ...this.tegn.slice(sted + 1)], sted);
    }
    sletOrdFoer() {
      let start = this.markoer;
      while (start > 0 && this.tegn[start - 1] === ' ') --start;
      while (start > 0 && this.tegn[start - 1] !== ' ') --start;
      this.erstat([...this.tegn.slice(0, start), ...this.tegn.slice(this.markoer)], start);
    }
    flyt(sted) {
      this.erstat(this.tegn, Math.max(0, Math.min(this.tegn.length, sted)));
    }
    bladIHistorik(retning) {
      if (!this.historik) return;
      const sted = this.historikSted + retning;
      if (sted < 0 || sted > this.historik.length) return;
      if (this.historikSted === this.historik.length) this.kladde = this.tegn;
      this.historikSted = sted;
      const tekst = sted === this.historik.length ? this.kladde : [...this.historik[sted]];
      this.erstat(tekst.slice(0, this.plads), Math.min(tekst.length, this.plads));
    }

    // Redraws the line from its first column and puts the cursor where it belongs.
    erstat(tegn, markoer) {
      let ud = this.markoer > 0 ? `\x1b[${this.markoer}D` : '';
      ud += tegn.join('') + '\x1b[K';
      if (tegn.length > markoer) ud += `\x1b[${tegn.length - markoer}D`;
      terminal.write(ud);
      this.tegn = tegn;
      this.markoer = markoer;
    }

    afslut() {
      const tekst = this.tegn.join('');
      terminal.write('\r\n');
      if (this.historik && tekst !== '' && tekst !== this.historik.at(-1)) {
        this.historik.push(tekst);
        gemHistorik(this.historik);
      }
      this.faerdig(tekst);
    }
    // As at a terminal: nothing is shown, and the game's answer follows on the same row.
    afslutInput() {
      this.faerdig(null);
    }
    afbryd() {
      const markering = terminal.getSelection();
      if (markering) {
        navigator.clipboard?.writeText(markering).catch(() => {});
        return;
      }
      this.flyt(this.tegn.length);
      terminal.write(`^C\r\n${this.prompt}`);
      this.tegn = [];
      this.markoer = 0;
    }
  }

  // Only what the game's Latin-1 letters can hold is taken; the rest would reach it as '?'.
  function kanSkrives(t) {
    const kode = t.codePointAt(0);
    return t.length === 1 && ((kode >= 0x20 && kode < 0x7f) || (kode >= 0xa0 && kode <= 0xff));
  }

  const ventendeTaster = [];
  let modtager = null;
  let historik = hentHistorik();

  terminal.onData((data) => {
    ventendeTaster.push(...data.match(TAST));
    givTaster();
  });
  window.addEventListener('storage', (haendelse) => {
    if (haendelse.key === HISTORIK_NOEGLE) historik = hentHistorik();
  });

  // Keys from another view, as if typed at the terminal.
  function tast(...taster) {
    ventendeTaster.push(...taster);
    givTaster();
  }

  function givTaster() {
    while (modtager && ventendeTaster.length > 0) modtager(ventendeTaster.shift());
  }

  // Flushes the output, then waits for the player through `modtag`, which gets each key and calls
  // `faerdig` with the answer.
  // What the other views are told, `hvad`, is asked for once the terminal shows the output.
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
      fortael('venter', {slags, ...hvad()});
      tilstand.laesninger += 1;
      tilstand.foersteLaesning ??= performance.now();
      fortaelVist();
      givTaster();
    });
  }

  let linjen = null;

  // `art` is what the game asks for (forbindelse.js); a command goes into the history.
  function laesLinje(prompt, art) {
    return ventPaaSpiller('linje', (faerdig) => {
      const plads = KOLONNER - 1 - terminal.buffer.active.cursorX;
      const medHistorik = art === 'kommando';
      const linje = new Linje(prompt, plads, medHistorik ? historik : null, (tekst) => {
        linjen = null;
        faerdig(tekst);
      });
      linjen = linje;
      return (t) => linje.tast(t);
    }, () => ({prompt, art, plads: linjen.plads}));
  }

  // The line being typed, or null when the game asks for none.
  function linjeTekst() {
    return linjen ? linjen.tegn.join('') : null;
  }

  // Like a terminal's raw read: one key ends the wait, and whatever else was typed is dropped.
  function ventPaaTast() {
    return ventPaaSpiller('tast', (faerdig) => () => {
      ventendeTaster.length = 0;
      faerdig();
    });
  }

  // The game syncs each save it writes, which Emscripten carries through to IndexedDB at once;
  // what else it left in the save folder is written through at the end.
  async function spilSlut(status) {
    await side.gemIBrowseren();
    await meddel(status === 0 ? 'Spillet er slut. Genindlæs siden for at spille igen.' :
                                `Spillet stoppede med status ${status}.`);
    tilstand.slut = status;
    fortael('slut', status);
  }

  // forbindelse.js adds gemIBrowseren, which writes the save folder through to IndexedDB.
  const side = {skriv, meddel, laesLinje, ventPaaTast, spilSlut, terminal, tilstand, tast,
    linjeTekst, tilpasVindue, iagttag: (iagttager) => iagttagere.push(iagttager)};
  window.ruvovudSide = side;
})();
