// The reading view's log: the game's screens as page text, a section under a heading for each
// screen, a line's look by its kind (side.css), the frames of boxes and the separator drawn by the
// page to its width and kept out of what a screen reader reads.

import { SPALTER } from './fortalt.js';

// Screens kept on the page; older ones go, as rows leave a terminal's scrollback.
const MEST_SKAERME = 500;

// A new element `navn` of the class `klasse`, holding `indhold`.
function element(navn, klasse, indhold = []) {
  const e = document.createElement(navn);
  if (klasse) e.className = klasse;
  e.append(...indhold);
  return e;
}
// The characters that draw a picture stay in the text (it copies as the terminal's), but are
// neither read aloud nor, mostly, shown: the page draws the picture to the screen's width.
function ramme(tegn) {
  const e = element('span', 'ramme', [tegn]);
  e.setAttribute('aria-hidden', 'true');
  return e;
}

// A row in columns is pairs, a name and what it is ("gem [navn]     gem spillet", "Navn  : Anna"):
// each pair is kept whole where the row must break, and breaks inside only when it is wider than
// the line. The blanks stay in the text, so it copies as the terminal's.
function somPar(tekst) {
  const celler = tekst.split(/(\s{2,})/u);
  const ud = [];
  for (let i = 0; i < celler.length; i += 2) {
    const [noegle, mellem = '', vaerdi = ''] = celler.slice(i, i + 3);
    if (i > 0) ud.push(celler[i - 1]);
    if (noegle === '') continue;
    const [, kolon = '', resten = vaerdi] = vaerdi.match(/^(: )(.*)$/u) ?? [];
    const par = element('span', 'par', [element('span', 'noegle', [noegle])]);
    if (vaerdi !== '') {
      par.append(mellem + kolon, element('span', 'vaerdi', [resten]));
      i += 2;
    }
    ud.push(par);
  }
  return ud;
}

// A box's row, in the parts the game gave: its frame, its title, or a row between its sides or
// without them.
function boks({ tekst, dele: del }) {
  const { ramme: kant, venstre = '', titel, indhold = '', hoejre = '' } = del ?? { indhold: tekst };
  if (kant) return { klasse: 'boksKant', dele: [ramme(kant)] };
  if (titel) {
    return {
      klasse: 'boksTitel',
      dele: [ramme(venstre), element('span', 'titel', [titel]), ramme(hoejre)],
    };
  }
  if (venstre === '') return { klasse: 'spalter', dele: somPar(indhold) };
  return {
    klasse: 'boksLinje',
    dele: [ramme(venstre), element('span', 'indhold', somPar(indhold)), ramme(hoejre)],
  };
}
// How a line of each kind is shown: its look (a class of side.css) and its parts.
function udseende(linje) {
  if (linje.art === 'separator') return { klasse: 'skille', dele: [ramme(linje.tekst)] };
  if (linje.art === 'boks') return boks(linje);
  if (SPALTER.has(linje.art)) return { klasse: 'spalter', dele: somPar(linje.tekst) };
  return { klasse: 'prosa', dele: [linje.tekst] };
}

// Shows `linje` in `e`. The loader's progress is the loading sign's (index.html), out of sight
// and out of what is read.
function vis(e, linje) {
  const { klasse, dele } = udseende(linje);
  if (linje.ekko !== null) dele.push(element('span', 'ekko', [linje.ekko]));
  e.replaceChildren(...dele);
  e.className = `linje ${klasse}`;
  e.dataset.art = linje.art;
  e.hidden = linje.art === 'indlaesning';
  if (linje.art === 'separator') e.setAttribute('role', 'separator');
  else e.removeAttribute('role');
}

// Brings `log` up to `tekst` (a Fortalt) each time it is called: returns the newest screen's
// element when a new screen began.
export function lavLog(log, tekst) {
  // What is on the page of each screen: its element, and the lines as last shown.
  const viste = [];
  let ture = 0;

  const somVist = (linje) => `${linje.art}|${linje.tekst}|${linje.ekko}`;

  // A new screen is a section of its own under a heading a screen reader can jump to.
  function nySkaerm() {
    ture += 1;
    const overskrift = element('h2', 'skjult', [`Tur ${ture}`]);
    const e = element('div', 'tur', [overskrift]);
    log.append(e);
    viste.push({ e, linjer: [], elementer: [] });
    return e;
  }

  // Brings the page up to the text: the last screen shown is finished, newer screens follow.
  // Everything changes at once, so a screen reader hears each turn as one piece.
  function opdater() {
    let ny = null;
    const foerste = Math.max(0, viste.length - 1);
    for (let i = foerste; i < tekst.skaerme.length; ++i) {
      if (i === viste.length) ny = nySkaerm();
      const skaerm = viste[i];
      tekst.skaerme[i].forEach((linje, j) => {
        if (skaerm.linjer[j] === somVist(linje)) return;
        if (j === skaerm.elementer.length) {
          skaerm.elementer.push(element('div'));
          skaerm.e.append(skaerm.elementer[j]);
        }
        vis(skaerm.elementer[j], linje);
        skaerm.linjer[j] = somVist(linje);
      });
    }
    while (viste.length > MEST_SKAERME) {
      viste.shift().e.remove();
      tekst.skaerme.shift();
    }
    return ny;
  }

  return opdater;
}
