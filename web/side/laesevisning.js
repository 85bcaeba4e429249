// The reading view: the same game as the terminal, shown as page text that the browser lays out
// at the reader's font size and a screen reader reads, with a labelled field to type in. It hears
// the game's pieces of text with their kinds, and the questions and answers (samspil.js), and
// types into the same line editor as the terminal, so the history, the Latin-1 rules and the
// room on the line are the terminal's. A screen reader hears each turn once, as one message.

import {Fortalt, SPALTER, kunDetNye, nytSiden, somTale} from './fortalt.js';

// Screens kept on the page; older ones go, as rows leave a terminal's scrollback.
const MEST_SKAERME = 500;

// Hands `tekst` to the screen reader as one message: one new element in the live element, whose
// earlier message goes, so that the page's text is not doubled. A screen reader may take a message
// the same as the one before for the same message told twice, and say it once: one that is said
// again (the same room looked at twice) ends in a blank that says nothing.
function sig(levende, tekst) {
  const forrige = levende.textContent;
  const besked = document.createElement('p');
  besked.textContent = tekst === forrige ? `${tekst}\u00a0` : tekst;
  levende.replaceChildren(besked);
}

// What the field is for, told with the turn whenever it changes, with the buttons it has now.
export const FORMAAL = {
  kommando: 'Skriv en kommando.',
  navn: 'Skriv dit navn.',
  jaNej: 'Svar ja eller nej. Knapperne Ja og Nej står under feltet.',
  svar: 'Skriv dit svar.',
  tast: 'Tryk på en tast for at fortsætte. Enter og mellemrum fortsætter blot; et bogstav ' +
      'begynder næste kommando. Knappen Fortsæt står under feltet.',
  slut: 'Spillet er slut.',
};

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
  // What is on the page of each screen: its element, and the lines as last shown.
  const viste = [];
  let ture = 0;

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
  function boks({tekst, dele: del}) {
    const {ramme: kant, venstre = '', titel, indhold = tekst, hoejre = ''} = del ?? {};
    if (kant) return {klasse: 'boksKant', dele: [ramme(kant)]};
    if (titel) {
      return {klasse: 'boksTitel',
        dele: [ramme(venstre), element('span', 'titel', [titel]), ramme(hoejre)]};
    }
    if (venstre === '') return {klasse: 'spalter', dele: somPar(indhold)};
    return {klasse: 'boksLinje',
      dele: [ramme(venstre), element('span', 'indhold', somPar(indhold)), ramme(hoejre)]};
  }
  // How a line of each kind is shown: its look (a class of side.css) and its parts.
  function udseende(linje) {
    if (linje.art === 'separator') return {klasse: 'skille', dele: [ramme(linje.tekst)]};
    if (linje.art === 'boks') return boks(linje);
    if (SPALTER.has(linje.art)) return {klasse: 'spalter', dele: somPar(linje.tekst)};
    return {klasse: 'prosa', dele: [linje.tekst]};
  }

  // Shows `linje` in `e`. The loader's progress is the loading sign's (index.html), out of sight
  // and out of what is read.
  function vis(e, linje) {
    const {klasse, dele} = udseende(linje);
    if (linje.ekko !== null) dele.push(element('span', 'ekko', [linje.ekko]));
    e.replaceChildren(...dele);
    e.className = `linje ${klasse}`;
    e.dataset.art = linje.art;
    e.hidden = linje.art === 'indlaesning';
    if (linje.art === 'separator') e.setAttribute('role', 'separator');
    else e.removeAttribute('role');
  }

  const somVist = (linje) => `${linje.art}|${linje.tekst}|${linje.ekko}`;

  // A new screen is a section of its own under a heading a screen reader can jump to.
  function nySkaerm() {
    ture += 1;
    const overskrift = element('h2', 'skjult', [`Tur ${ture}`]);
    const e = element('div', 'tur', [overskrift]);
    log.append(e);
    viste.push({e, linjer: [], elementer: []});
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

  // The newest screen since the player last answered: the page shows it from its top.
  let nyeste = null;
  function rul() {
    if (document.body.dataset.visning !== 'laes') return;
    if (nyeste) nyeste.scrollIntoView({block: 'start'});
    else window.scrollTo(0, document.documentElement.scrollHeight);
  }

  // --- Typing ---

  let venter = null;
  let sendesNaarDerSpoerges = false;

  function spoergsmaal() {
    const sidste = tekst.skaerm.filter((l) => l.tekst.trim() !== '').at(-1);
    return sidste?.tekst.trim() || 'Svar';
  }
  const ETIKETTER = {
    kommando: () => 'Kommando',
    navn: () => 'Navn',
    jaNej: spoergsmaal,
    svar: spoergsmaal,
    tast: () => 'Tryk på en tast for at fortsætte – Enter og mellemrum fortsætter blot, et ' +
        'bogstav begynder næste kommando',
    slut: () => 'Spillet er slut',
  };

  // --- Reading aloud ---

  // How far the screen reader has been told, and what the field was for then.
  let laest = null;
  let formaal = null;
  const kort = document.getElementById('kortOplaesning');
  const KORT_NOEGLE = 'ruvovud.kort';
  try {
    kort.checked = localStorage.getItem(KORT_NOEGLE) === 'ja';
  } catch {
    // A browser that keeps nothing reads in full until the player asks otherwise.
  }
  kort.addEventListener('change', () => {
    try {
      localStorage.setItem(KORT_NOEGLE, kort.checked ? 'ja' : 'nej');
    } catch {
      // The choice holds for this page.
    }
  });
  // What the short reading last read of each state line; kept while it is off, so that turning
  // it on reads only what changes from then.
  const sidstLaest = new Map();

  function laesOp(nytFormaal) {
    const {nye, maerke} = nytSiden(laest, tekst.skaerme);
    laest = maerke;
    const nyt = kunDetNye(nye, sidstLaest);
    const dele = (kort.checked ? nyt : nye).map(somTale).filter((del) => del !== '');
    if (nytFormaal !== formaal) dele.push(FORMAAL[nytFormaal]);
    formaal = nytFormaal;
    if (dele.length > 0) sig(levende, dele.join('\n'));
  }

  function visFelt(hvad) {
    etiket.textContent = ETIKETTER[hvad]?.() ?? spoergsmaal();
    visKnapper(...({tast: ['fortsaet'], jaNej: ['ja', 'nej']}[hvad] ?? []));
    formular.dataset.formaal = hvad;
    laesOp(hvad);
  }

  function visKnapper(...synlige) {
    for (const [navn, knap] of Object.entries(knapper)) knap.hidden = !synlige.includes(navn);
  }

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
    if (venter === 'linje') overfoer();
  });
  // At a pause any key goes on, as its text says: Enter and space only go on, and a character
  // goes on and stays in the field, where it begins the next line. Keys that only change another
  // key, shortcuts and Tab, which leaves the field, are no key of the game's.
  const INGEN_TAST = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'Tab',
    'NumLock', 'ScrollLock', 'Dead', 'Unidentified', 'Process']);
  function vedPause(haendelse) {
    const genvej = haendelse.ctrlKey || haendelse.altKey || haendelse.metaKey;
    if (venter !== 'tast' || genvej || INGEN_TAST.has(haendelse.key)) return false;
    if (haendelse.key.length !== 1 || haendelse.key === ' ') haendelse.preventDefault();
    else felt.focus();
    side.tast('\r');
    return true;
  }
  // A key on the page itself, away from the field and the buttons, counts too.
  document.addEventListener('keydown', (haendelse) => {
    const paaSiden = haendelse.target === document.body || haendelse.target === log ||
        log.contains(haendelse.target);
    if (document.body.dataset.visning === 'laes' && paaSiden) vedPause(haendelse);
  });

  felt.addEventListener('keydown', (haendelse) => {
    if (vedPause(haendelse)) return;
    if (venter !== 'linje' || haendelse.altKey || haendelse.metaKey) return;
    // Ctrl-D on an empty line ends the read, as at the terminal.
    const slutInput = haendelse.ctrlKey && haendelse.key === 'd' && felt.value === '';
    const handling = slutInput ? () => side.tast('\x04') :
                                 !haendelse.ctrlKey && TASTER[haendelse.key];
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

  side.iagttag({
    stykke(stykke) {
      tekst.stykke(stykke);
    },
    udskrift() {
      nyeste = opdater() ?? nyeste;
      rul();
    },
    venter({slags, art, plads}) {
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
  return {vist, felt, raekker: side.raekker};
}
