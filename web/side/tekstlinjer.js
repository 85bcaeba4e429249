// The game's output as the reading view shows it: the text the terminal would show, kept as
// screens (a cleared screen starts the next) of rows, and the rows turned back into the lines the
// game wrote before they were broken for the width they were laid out for, each with what kind of
// line it is. No page here, so that node can test it too (web/test/tekstlinjer.test.mjs).

const KOLONNER = 80;

// Escape sequences whole, carriage returns and line ends alone, and the text between them.
const STYKKE = /\x1b\[([0-9;?]*)([@-~])|\x1b[@-_]?|\r|\n|[^\x1b\r\n]+/gu;

// One row as the terminal holds it; `ekko` is the line the player typed at its end, `bredde` the
// columns the game laid it out for.
const nyRaekke = (bredde) => ({tekst: '', ekko: null, bredde});

// What the game has written so far, screen by screen. A screen is an array of rows; its last
// row is where the cursor stands.
export class Skaermtekst {
  // `kolonner` is the width the game lays out for now; it may change between writes.
  constructor(kolonner = KOLONNER) {
    this.kolonner = kolonner;
    this.skaerme = [[nyRaekke(kolonner)]];
    this.kolonne = 0;
  }

  get skaerm() {
    return this.skaerme.at(-1);
  }
  get raekke() {
    return this.skaerm.at(-1);
  }

  skriv(tekst) {
    for (const [stykke, parametre, slags] of tekst.matchAll(STYKKE)) {
      if (slags !== undefined) this.styr(parametre, slags);
      else if (stykke === '\n') this.linjeskift();
      else if (stykke === '\r') this.kolonne = 0;
      else if (!stykke.startsWith('\x1b')) this.tegn(stykke);
    }
  }

  // The player ended a line: it shows after the prompt, and the cursor goes to the next row.
  ekko(tekst) {
    this.raekke.ekko = tekst;
    this.linjeskift();
  }

  tegn(tekst) {
    const {raekke, kolonne} = this;
    raekke.bredde = this.kolonner;
    const foran = raekke.tekst.slice(0, kolonne).padEnd(kolonne);
    raekke.tekst = foran + tekst + raekke.tekst.slice(kolonne + tekst.length);
    this.kolonne += tekst.length;
  }

  linjeskift() {
    this.skaerm.push(nyRaekke(this.kolonner));
    this.kolonne = 0;
  }

  // Clearing the screen starts a new one, unless nothing has been written on this one yet;
  // clearing a row empties it from the cursor (K) or wholly (2K). Colours and the rest change
  // nothing the reader sees.
  styr(parametre, slags) {
    if (slags === 'J' && parametre === '2') this.nySkaerm();
    else if (slags === 'H') this.kolonne = 0;
    else if (slags === 'K' && parametre === '2') this.raekke.tekst = '';
    else if (slags === 'K' && (parametre === '' || parametre === '0')) {
      this.raekke.tekst = this.raekke.tekst.slice(0, this.kolonne);
    }
  }

  nySkaerm() {
    const tom = this.skaerm.length === 1 && this.raekke.tekst === '' && this.raekke.ekko === null;
    if (!tom) this.skaerme.push([nyRaekke(this.kolonner)]);
    this.kolonne = 0;
  }
}

// Lines drawn as pictures: the separator between the room and what is in it, the frames of the
// help and information boxes, and rows laid out in columns (two blanks in a row, a bar, or a
// colon standing alone). Everything else is prose, which the page may break where it likes.
const ARTER = [
  ['skille', /^>-+<$/u],
  ['boksTitel', /^\*{2,} .*\S.* \*{2,}$/u],
  ['boksKant', /^\*{2,}$/u],
  ['boksLinje', /^\* .*\*$/u],
  ['tom', /^$/u],
  ['spalter', /\S {2,}\S|^ | \| | : /u],
];
export function art(tekst) {
  return ARTER.find(([, moenster]) => moenster.test(tekst))?.[0] ?? 'prosa';
}

// Longer "words" are rows of dots the game writes a few at a time as it loads, and a row of them
// may have begun on a row of its own though the first dots would have fitted on the last.
const LAENGSTE_ORD = 20;
const foersteOrd = (tekst) => tekst.split(' ', 1)[0];

// How the layout for the row's width broke the game's line before `naeste`: ' ' where it broke at a blank
// (which it dropped), '' where a word longer than a row was cut, or null where the game itself
// ended the line. The layout breaks a row only when the next word does not fit on it.
function brud(forrige, naeste) {
  if (forrige.ekko !== null || art(forrige.tekst) !== 'prosa' || art(naeste.tekst) !== 'prosa') {
    return null;
  }
  const bredde = forrige.bredde ?? KOLONNER;
  if (forrige.tekst.length === bredde && !forrige.tekst.includes(' ')) return '';
  const ord = foersteOrd(naeste.tekst).length;
  return ord <= LAENGSTE_ORD && forrige.tekst.length + 1 + ord > bredde ? ' ' : null;
}

// The rows of a screen as the game's lines: {tekst, ekko, art}. A prose line the layout broke
// is whole again.
export function linjer(raekker) {
  const ud = [];
  raekker.forEach((raekke, i) => {
    const mellem = i > 0 ? brud(raekker[i - 1], raekke) : null;
    if (mellem === null) {
      ud.push({tekst: raekke.tekst, ekko: raekke.ekko, art: art(raekke.tekst)});
    } else {
      const linje = ud.at(-1);
      linje.tekst += mellem + raekke.tekst;
      linje.ekko = raekke.ekko;
    }
  });
  return ud;
}
