// The line editing and history a terminal's line editor gives, for the line the game asks for.
// What it draws goes to a screen of the terminal's kind (samspil.js), whether or not a terminal
// shows it now.

export const HISTORIK_NOEGLE = 'ruvovud.historik';
const HISTORIK_MEST = 1000;

export function hentHistorik() {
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

// Only what the game's Latin-1 letters can hold is taken; the rest would reach it as '?'.
function kanSkrives(t) {
  const kode = t.codePointAt(0);
  return t.length === 1 && ((kode >= 0x20 && kode < 0x7f) || (kode >= 0xa0 && kode <= 0xff));
}

// One line being typed: the text, the cursor in it, and where it may go in the history. `skaerm`
// draws (`skriv`) and tells what is marked on it (`markering`).
export class Linje {
  constructor({ prompt, plads, historik, skaerm, faerdig }) {
    this.prompt = prompt;
    this.tegn = [];
    this.markoer = 0;
    this.plads = plads;
    this.historik = historik;
    this.historikSted = historik ? historik.length : 0;
    this.kladde = [];
    this.skaerm = skaerm;
    this.faerdig = faerdig;
  }

  tast(t) {
    const handling = {
      '\r': () => this.afslut(),
      '\n': () => this.afslut(),
      '\x04': () => (this.tegn.length === 0 ? this.afslutInput() : this.slet(this.markoer)),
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
    this.erstat(
      [...this.tegn.slice(0, this.markoer), t, ...this.tegn.slice(this.markoer)],
      this.markoer + 1,
    );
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

  // Draws the line on a screen that shows the prompt, as on a terminal shown in the middle of it.
  vis() {
    const tilbage = this.tegn.length - this.markoer;
    this.skaerm.skriv(this.tegn.join('') + (tilbage > 0 ? `\x1b[${tilbage}D` : ''));
  }

  // Redraws the line from its first column and puts the cursor where it belongs.
  erstat(tegn, markoer) {
    let ud = this.markoer > 0 ? `\x1b[${this.markoer}D` : '';
    ud += tegn.join('') + '\x1b[K';
    if (tegn.length > markoer) ud += `\x1b[${tegn.length - markoer}D`;
    this.skaerm.skriv(ud);
    this.tegn = tegn;
    this.markoer = markoer;
  }

  afslut() {
    const tekst = this.tegn.join('');
    this.skaerm.skriv('\r\n');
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
    const markering = this.skaerm.markering();
    if (markering) {
      navigator.clipboard?.writeText(markering).catch(() => {});
      return;
    }
    this.flyt(this.tegn.length);
    this.skaerm.skriv(`^C\r\n${this.prompt}`);
    this.tegn = [];
    this.markoer = 0;
  }
}
