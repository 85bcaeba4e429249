// What the game has told, as the reading view keeps it and a screen reader hears it. The game
// hands the page each piece of its text with what kind of text it is (../spil/vaert.js, `piece`),
// whole, never broken for a width; here the pieces become screens (a cleared screen starts the
// next) of lines, each line of the kind of the piece that began it, with the player's answer at
// its end. No page here, so that node can test it too (web/test/fortalt.test.mjs).

// A line of a box has its row's parts beside its text (`dele`).
const nyLinje = (art) => ({ art, tekst: '', ekko: null, dele: null });

export class Fortalt {
  constructor() {
    this.skaerme = [[nyLinje('prosa')]];
  }

  get skaerm() {
    return this.skaerme.at(-1);
  }
  get linje() {
    return this.skaerm.at(-1);
  }

  // One piece, `{kind, text}`, a box's with its `rows` in their parts. Besides the game's kinds:
  // "ryd" clears the screen, "raekke" begins a line unless the line is empty. The request for a
  // key at a pause and a "besked" (the page's own word) are lines of their own.
  stykke({ kind, text, rows }) {
    if (kind === 'ryd') this.nySkaerm();
    else if (kind === 'raekke') this.nyRaekke();
    else if (kind === 'pause' || kind === 'besked') {
      this.nyRaekke();
      this.tilfoej(kind, text);
      this.nyRaekke();
    } else {
      this.tilfoej(kind, text, rows);
    }
  }

  // The game's line ends begin new lines; text on an empty line gives it its kind, and a box's row
  // its parts, `dele[i]` for the text's line `i`. The separator is as wide as the game's screen,
  // where what follows it wraps to the next row: here it is a line of its own.
  tilfoej(art, tekst, dele = null) {
    if (this.linje.art === 'separator' && art !== 'separator') this.nyRaekke();
    tekst.split('\n').forEach((del, i) => {
      if (i > 0) this.skaerm.push(nyLinje(art));
      if (del === '') return;
      if (this.linje.tekst === '') this.linje.art = art;
      this.linje.tekst += del;
      if (dele) this.linje.dele = dele[i];
    });
  }

  // The player's answer ends the line it was typed on.
  ekko(tekst) {
    this.linje.ekko = tekst;
    this.skaerm.push(nyLinje('prosa'));
  }

  nyRaekke() {
    if (this.linje.tekst !== '') this.skaerm.push(nyLinje('prosa'));
  }

  // Clearing a screen nothing was told on starts no new one. (An answer always ends its line.)
  nySkaerm() {
    if (this.skaerm.length > 1 || this.linje.tekst !== '') this.skaerme.push([nyLinje('prosa')]);
  }
}

// The rows that list what a room holds and the player's lists: pairs of a name and what it is.
export const SPALTER = new Set(['udgange', 'personer', 'monstre', 'ting', 'liste']);

// Pairs as words: the bars between the items of a list a comma, and the gaps of the layout one
// blank; "Udgange  : | ned | syd" is read "Udgange: ned, syd".
function somOrd(tekst) {
  return tekst
    .replace(/\s*:\s*\|\s*/gu, ': ')
    .replace(/\s+\|\s+/gu, ', ')
    .replace(/\s+:\s/gu, ': ')
    .replace(/\s{2,}/gu, ' ')
    .trim();
}

// How a line of each kind is read: what is drawn (the separator, a box's frame) and the loader's
// progress, which the page shows as its loading sign, say nothing.
// A box's row is read by its parts: its title, or its text without the frame.
const LAES = {
  separator: () => '',
  indlaesning: () => '',
  boks: (t, dele) => (dele ? (dele.titel?.trim() ?? somOrd(dele.indhold ?? '')) : somOrd(t)),
};
export function somTale(linje) {
  const laes = LAES[linje.art] ?? (SPALTER.has(linje.art) ? somOrd : (t) => t.trim());
  return laes(linje.tekst, linje.dele);
}

// The short reading: the lines that tell the state (the room's exits, persons, monsters and
// things, and the prompt with the player's life) are read only when they differ from the last
// line of their kind. `sidst` maps a kind to what was read; it is updated.
const TILSTAND = new Set(['udgange', 'personer', 'monstre', 'ting', 'prompt']);
export function kunDetNye(linjer, sidst) {
  return linjer.filter((linje) => {
    if (!TILSTAND.has(linje.art) || linje.tekst.trim() === '') return true;
    const samme = sidst.get(linje.art) === linje.tekst;
    sidst.set(linje.art, linje.tekst);
    return !samme;
  });
}

// The new text of `skaerme` since `maerke` ({skaerm, linje, laengde}: the screen, the line in it,
// how much of that line was read), and the mark for next time; a mark whose screen is gone
// starts at the oldest.
export function nytSiden(maerke, skaerme) {
  const fra = maerke ? Math.max(0, skaerme.indexOf(maerke.skaerm)) : 0;
  const nye = [];
  let nytMaerke = maerke;
  for (let i = fra; i < skaerme.length; ++i) {
    const linjer = skaerme[i];
    const samme = maerke && skaerme[i] === maerke.skaerm;
    const start = samme ? maerke.linje : 0;
    linjer.slice(start).forEach((linje, j) => {
      const forbi = samme && j === 0 ? maerke.laengde : 0;
      nye.push(forbi === 0 ? linje : { ...linje, tekst: linje.tekst.slice(forbi) });
    });
    nytMaerke = {
      skaerm: skaerme[i],
      linje: linjer.length - 1,
      laengde: linjer.at(-1).tekst.length,
    };
  }
  return { nye, maerke: nytMaerke };
}
