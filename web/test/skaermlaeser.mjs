// The reading view as a blind player hears it: a real screen reader (Orca) reads Chromium on a
// display of its own (Xvfb), and what it says is read from its debug log. A scripted game of more
// than 15 turns is typed key by key, as a player types, and played twice. Each turn must be
// spoken exactly once, as the one message the page gave it, in the game's order; the command
// typed is not spoken again; before the name question nothing but the page's own one status line
// and Orca's words for where the focus is; the field's purpose is said when it changes; and the
// second game must sound as the first.
//
//   node web/test/skaermlaeser.mjs <page folder (build-web/side)>
//
// Needs the Debian packages orca, xvfb, xdotool, speech-dispatcher(-espeak-ng), dbus-x11,
// at-spi2-core, python3-pyatspi and chromium. Speech goes to a sound device that plays nothing.

import { FORMAAL } from '../side/laesevisning.js';
import { Skrivebord } from './orca.mjs';
import { VENT_MS, Proevebaenk, seSiderne } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: skaermlaeser.mjs <sidemappe>');
  process.exit(2);
}
// The game: a name, then commands; the game's key pauses come between, and each is a turn too.
const SPIL = [
  'Anna',
  'h',
  'u seddel',
  'b kofte',
  'stat',
  'g ned',
  'tal Bodil',
  'u opslag',
  'g ost',
  'se',
  'u kniv',
  'b kniv',
  'g vest',
  'se',
  'stat',
];
const MINDST_TURE = 15;

const baenk = new Proevebaenk('skaermlaeser');
const skrivebord = new Skrivebord(baenk);

// --- Playing ---

const spilTilstand = (side) =>
  side.evaluate(() => ({
    ...window.ruvovudSide.tilstand,
    besked: document.getElementById('oplaesning').textContent.replace(/\s+/gu, ' ').trim(),
    formaal: document.getElementById('indtastning').dataset.formaal,
  }));

// One turn: what the player did, the page's message for it, and what Orca said after the keys,
// until it had said the message and heard all the page did.
async function tur(side, handling, hvad) {
  const foer = await spilTilstand(side);
  const antal = skrivebord.ytringer().length;
  await handling();
  await side.waitForFunction(
    (n) => {
      const { laesninger, slut } = window.ruvovudSide.tilstand;
      return laesninger > n || slut !== null;
    },
    { timeout: VENT_MS },
    foer.laesninger,
  );
  const nu = await spilTilstand(side);
  const sagt = await skrivebord.hoer(side, antal, nu.besked, `"${hvad}"`);
  return { hvad, besked: nu.besked, formaal: nu.formaal, sagt };
}

// The player types a line only where Orca passes the keys to the field.
async function skrivLinje(side, linje) {
  await skrivebord.ventPaa(
    () => skrivebord.iFokustilstand(),
    `Orca took the keys of "${linje}" as its own commands (browse mode)`,
  );
  await skrivebord.skrivIFelt(side, linje);
  skrivebord.tryk('Return');
}

// Plays the game from a page with nothing kept; every turn, with what Orca said before the first.
async function spilEnGang(browser, adresse) {
  const [side] = await browser.pages();
  const cdp = await side.createCDPSession();
  await cdp.send('Storage.clearDataForOrigin', {
    origin: new URL(adresse).origin,
    storageTypes: 'all',
  });
  skrivebord.klikISiden();
  const foer = skrivebord.ytringer().length;
  await side.goto(`${adresse}?seed=7&visning=laes`);
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter, { timeout: VENT_MS });
  const start = await spilTilstand(side);
  const ture = [
    {
      hvad: 'the start',
      ...start,
      sagt: await skrivebord.hoer(side, foer, start.besked, 'the page opened'),
    },
  ];
  for (const linje of SPIL) {
    ture.push(await tur(side, () => skrivLinje(side, linje), linje));
    while ((await spilTilstand(side)).venter === 'tast') {
      ture.push(await tur(side, () => skrivebord.tryk('space'), 'a key at the pause'));
    }
  }
  return ture;
}

// --- Judging ---

// Before the name question: Orca's words for where the focus is, at most one status line of the
// page, and the question itself, spoken once.
function kraevStille(start) {
  const spoergsmaal = start.sagt.filter((y) => y === start.besked);
  const foer = start.sagt.slice(0, start.sagt.indexOf(start.besked));
  const spilTekst = foer.filter((y) => /\.{3}|:\.|Velkomme|navn/iu.test(y) && y !== 'Navn entry.');
  if (
    spoergsmaal.length !== 1 ||
    spilTekst.length > 0 ||
    foer.filter((y) => y.includes('Indlæser')).length > 1
  ) {
    throw new Error(`before the name question Orca said:\n${start.sagt.join('\n')}`);
  }
}

// Each turn is said once, as the page's one message, and nothing of the game besides; the command
// typed is not said again; the field's new purpose is in the message.
function kraevTur({ hvad, besked, formaal, sagt }, forrigeFormaal) {
  const fejl = (grund) => new Error(`after "${hvad}" ${grund}; Orca said:\n${sagt.join('\n')}`);
  if (sagt.length !== 1 || sagt[0] !== besked) throw fejl(`not once the message "${besked}"`);
  if (hvad.length > 1 && sagt[0].includes(`>${hvad}`)) throw fejl('the command is said again');
  if (formaal !== forrigeFormaal && !sagt[0].endsWith(FORMAAL[formaal])) {
    throw fejl(`the field's new purpose (${formaal}) is not told`);
  }
}

await baenk.koer(async () => {
  const browser = await skrivebord.start();
  await seSiderne((await browser.pages())[0]);
  const { adresse } = await baenk.startServer(sideMappe);

  const spil = [];
  for (let gang = 1; gang <= 2; ++gang) {
    const ture = await spilEnGang(browser, adresse);
    if (ture.length < MINDST_TURE + 1) throw new Error(`only ${ture.length - 1} turns`);
    kraevStille(ture[0]);
    ture.slice(1).forEach((t, i) => kraevTur(t, ture[i].formaal));
    // Where the focus is said as the page opens depends on when Orca hears of it; the game's
    // text from the first message on must sound the same.
    const fraSpillet = [
      ture[0].sagt.slice(ture[0].sagt.indexOf(ture[0].besked)),
      ...ture.slice(1).map((t) => t.sagt),
    ];
    spil.push(fraSpillet.map((sagt) => sagt.join('\n')));
    console.log(
      `screen reader test: game ${gang}: ${ture.length - 1} turns, each spoken once, ` + 'in order',
    );
  }
  const forskellig = spil[0].findIndex((sagt, i) => sagt !== spil[1][i]);
  if (forskellig >= 0 || spil[0].length !== spil[1].length) {
    throw new Error(
      `the second game sounds otherwise at turn ${forskellig}:\n` +
        `${spil[0][forskellig]}\n---\n${spil[1][forskellig]}`,
    );
  }
  console.log('screen reader test: both games sound the same');
});
