// What a screen reader hears of the game in the reading view: each turn once, as one piece of
// text in the game's order, in a live element of its own that nobody sees, while the page's text
// itself stays quiet. Drawn lines are left out, rows in columns are read as words, the player's
// own command is not read again, and the field's purpose is told when it changes.

// How a line of each kind is read: text, or nothing.
const LAES = {
  skille: () => '',
  boksKant: () => '',
  boksTitel: (t) => t.replace(/^\*+|\*+$/gu, '').trim(),
  boksLinje: (t) => somOrd(t.replace(/^\* |\*$/gu, '')),
  spalter: (t) => somOrd(t),
  tom: () => '',
};
// Columns as words: the bars between the items of a list a comma, and the gaps of the layout one
// blank; "Udgange  : | ned | syd" is read "Udgange: ned, syd".
function somOrd(tekst) {
  return tekst.replace(/\s*:\s*\|\s*/gu, ': ').replace(/\s+\|\s+/gu, ', ')
      .replace(/\s+:\s/gu, ': ').replace(/\s{2,}/gu, ' ').trim();
}

export function somTale(linje) {
  return (LAES[linje.art] ?? ((t) => t.trim()))(linje.tekst);
}

// The short reading: the lines that tell the state (the room's exits, things and people, a row in
// columns, and the prompt with the player's life) are read only when they differ from the last
// turn's line of the same name. `sidst` maps a line's name to what was read; it is updated.
const TILSTANDSLINJE = /^\s*([^:]+?)\s*:\s*\|/u;
export function kunDetNye(linjer, sidst) {
  return linjer.filter((linje, i) => {
    const navn = linje.tekst.match(TILSTANDSLINJE)?.[1] ??
        (i === linjer.length - 1 && /^\S*>$/u.test(linje.tekst) ? 'prompt' : null);
    if (navn === null) return true;
    const samme = sidst.get(navn) === linje.tekst;
    sidst.set(navn, linje.tekst);
    return !samme;
  });
}

// Hands `tekst` to the screen reader as one message: one new element in the live element, whose
// earlier message goes, so that the page's text is not doubled. A screen reader may take a message
// the same as the one before for the same message told twice, and say it once: one that is said
// again (the same room looked at twice) ends in a blank that says nothing.
export function sig(levende, tekst) {
  const forrige = levende.textContent;
  const besked = document.createElement('p');
  besked.textContent = tekst === forrige ? `${tekst}\u00a0` : tekst;
  levende.replaceChildren(besked);
}

// The new text of the screens since `maerke` ({skaerm, linje, laengde}: the screen's rows, the
// line in it, how much of that line was read), and the mark for next time. `skaerme` are the
// screens' rows, `linjerAf` their lines; a mark whose screen is gone starts at the oldest.
export function nytSiden(maerke, skaerme, linjerAf) {
  const fra = maerke ? Math.max(0, skaerme.indexOf(maerke.skaerm)) : 0;
  const nye = [];
  let nytMaerke = maerke;
  for (let i = fra; i < skaerme.length; ++i) {
    const linjer = linjerAf(skaerme[i]);
    const samme = maerke && i === fra && skaerme[i] === maerke.skaerm;
    const start = samme ? maerke.linje : 0;
    linjer.slice(start).forEach((linje, j) => {
      const forbi = samme && j === 0 ? maerke.laengde : 0;
      nye.push(forbi === 0 ? linje : {...linje, tekst: linje.tekst.slice(forbi)});
    });
    if (linjer.length > 0) {
      nytMaerke = {skaerm: skaerme[i], linje: linjer.length - 1, laengde: linjer.at(-1).tekst.length};
    }
  }
  return {nye, maerke: nytMaerke};
}
