// The reading view: the same game as the terminal, shown as page text that the browser lays out
// at the reader's font size and a screen reader reads, with a labelled field to type in. It hears
// the game's output, questions and answers (samspil.js) and types into the same line editor as
// the terminal, so the history, the Latin-1 rules and the room on the line are the terminal's.

import {Skaermtekst, linjer} from './tekstlinjer.js';

// Screens kept on the page; older ones go, as rows leave a terminal's scrollback.
const MEST_SKAERME = 500;

export function lavLaesevisning(side) {

  const log = document.getElementById('log');
  const formular = document.getElementById('indtastning');
  const etiket = document.getElementById('etiket');
  const felt = document.getElementById('kommando');
  const knapper = {
    fortsaet: document.getElementById('fortsaet'),
    ja: document.getElementById('ja'),
    nej: document.getElementById('nej'),
  };

  const tekst = new Skaermtekst();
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

  const DELE = {
    skille: (t) => [ramme(t)],
    boksKant: (t) => [ramme(t)],
    boksTitel: (t) => {
      const [, venstre, titel, hoejre] = t.match(/^(\*+)( .* )(\*+)$/u);
      return [ramme(venstre), element('span', 'titel', [titel]), ramme(hoejre)];
    },
    boksLinje: (t) => {
      const [, venstre, indhold, hoejre] = t.match(/^(\* )(.*?)( *\*)$/u);
      return [ramme(venstre), element('span', 'indhold', [indhold]), ramme(hoejre)];
    },
  };
  function dele(linje) {
    const dele = DELE[linje.art]?.(linje.tekst) ?? [linje.tekst];
    if (linje.ekko !== null) dele.push(element('span', 'ekko', [linje.ekko]));
    return dele;
  }

  // Shows `linje` in `e`, which showed `foer`. Text that only grows is added to, so that a
  // screen reader hears only what is new.
  function vis(e, linje, foer) {
    const vokser = foer && foer.ekko === null && !DELE[foer.art] && !DELE[linje.art] &&
        linje.tekst.startsWith(foer.tekst);
    if (vokser) {
      if (linje.tekst !== foer.tekst) e.append(linje.tekst.slice(foer.tekst.length));
      if (linje.ekko !== null) e.append(element('span', 'ekko', [linje.ekko]));
    } else {
      e.replaceChildren(...dele(linje));
    }
    e.className = `linje ${linje.art}`;
    if (linje.art === 'skille') e.setAttribute('role', 'separator');
    else e.removeAttribute('role');
  }

  const sammeLinje = (a, b) => a.tekst === b.tekst && a.ekko === b.ekko && a.art === b.art;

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
      const nu = linjer(tekst.skaerme[i]);
      // A row that joined the line before once the rest of it came takes its element along.
      for (const e of skaerm.elementer.splice(nu.length)) e.remove();
      skaerm.linjer.length = Math.min(skaerm.linjer.length, nu.length);
      nu.forEach((linje, j) => {
        const foer = skaerm.linjer[j];
        if (foer && sammeLinje(foer, linje)) return;
        if (!foer) {
          skaerm.elementer.push(element('div'));
          skaerm.e.append(skaerm.elementer[j]);
        }
        vis(skaerm.elementer[j], linje, foer);
        skaerm.linjer[j] = linje;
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
    const sidste = linjer(tekst.skaerm).filter((l) => l.tekst.trim() !== '').at(-1);
    return sidste?.tekst.trim() || 'Svar';
  }
  const ETIKETTER = {
    kommando: () => 'Kommando',
    navn: () => 'Navn',
    jaNej: spoergsmaal,
    svar: spoergsmaal,
  };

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
  felt.addEventListener('keydown', (haendelse) => {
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
    udskrift(ny) {
      tekst.skriv(ny);
      nyeste = opdater() ?? nyeste;
      rul();
    },
    venter({slags, art, plads}) {
      venter = slags;
      const tast = slags === 'tast';
      const etiketten = tast ? () => 'Tryk Enter for at fortsætte' : ETIKETTER[art] ?? spoergsmaal;
      etiket.textContent = etiketten();
      visKnapper(...(tast ? ['fortsaet'] : art === 'jaNej' ? ['ja', 'nej'] : []));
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
      etiket.textContent = 'Spillet er slut';
      felt.readOnly = true;
      visKnapper();
    },
  });

  // Called when the view is shown: the line typed at the terminal comes along.
  function vist() {
    felt.value = side.linjeTekst() ?? felt.value;
    window.scrollTo(0, document.documentElement.scrollHeight);
  }

  // `raekker` tells the test how many rows the newest screen has had, as a terminal counts them.
  return {vist, felt, raekker: () => tekst.skaerm.length};
}
