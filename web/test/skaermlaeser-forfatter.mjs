// The authors' page as a blind author hears it: Orca reads Chromium on a display of its own (see
// orca.mjs), and what it says is read from its debug log. From a new world the author types a line
// whose exit leads to a room that does not exist: the checker's message (its count and its first
// finding) is heard once, and the map drawn again meanwhile is not read out. Then
// "Spil verdenen" plays the world in the page, and each turn of a scripted game is heard once, as
// the game's one message for it, in the game's order. The line that says the world is kept in the
// browser is heard at most once in all that time.
//
//   node web/test/skaermlaeser-forfatter.mjs <page folder (build-web/side)>

import { Skrivebord } from './orca.mjs';
import { VENT_MS, Proevebaenk, seSiderne } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: skaermlaeser-forfatter.mjs <sidemappe>');
  process.exit(2);
}
// A room whose exit north leads to room 7, which the world does not have.
const LINJE_MED_FEJL = '2;Loftet;Et lille loft.;7;0;0;0;0;1;0;';
// The game: a name, then commands; a pause for a key is a turn too.
const SPIL = ['Anna', 'se', 'stat', 'g op', 'se', 'g ned', 'stat'];

const baenk = new Proevebaenk('skaermlaeser-forfatter');
const skrivebord = new Skrivebord(baenk);

const taltOm = (sagt, tekst) => sagt.filter((y) => y.includes(tekst)).length;

// What the map holds for a screen reader to read when the author goes there: its name and each
// room's, and the texts drawn on it.
const kortetsTekster = (side) =>
  side.$$eval('#kort [aria-label], #kort text', (elementer) =>
    elementer
      .map((e) => (e.getAttribute('aria-label') ?? e.textContent).replace(/\s+/gu, ' ').trim())
      .filter((t) => t !== ''),
  );

// The map, drawn again as the world changes, is not read out meanwhile: nothing said from `sagt`
// is any of its texts as they were `foer` or are now.
async function kraevKortetTavst(side, foer, sagt, hvornaar) {
  const kort = new Set([...foer, ...(await kortetsTekster(side))]);
  const fraKortet = sagt.filter((y) => kort.has(y) || y.startsWith('Kort over verdenen'));
  if (fraKortet.length > 0)
    throw new Error(`the map was read out ${hvornaar}:\n${fraKortet.join('\n')}`);
}

// The game page that plays the world, in a frame of the authors' page or a page of its own.
async function spillet(browser) {
  const frist = Date.now() + VENT_MS;
  for (;;) {
    for (const side of await browser.pages()) {
      for (const ramme of side.frames()) {
        if (
          await ramme
            .evaluate(() => window.ruvovudSide?.tilstand.venter === 'linje')
            .catch(() => false)
        )
          return ramme;
      }
    }
    if (Date.now() > frist) throw new Error('"Spil verdenen" started no game');
    await new Promise((r) => setTimeout(r, 200));
  }
}

const spilTilstand = (ramme) =>
  ramme.evaluate(() => ({
    ...window.ruvovudSide.tilstand,
    besked: document.getElementById('oplaesning').textContent.replace(/\s+/gu, ' ').trim(),
  }));

// The author types only where Orca passes the keys to the field, not takes them as its commands.
async function iFokustilstand(hvad) {
  await skrivebord.ventPaa(
    () => skrivebord.iFokustilstand(),
    `Orca took the keys of ${hvad} as its own commands (browse mode)`,
  );
}

// One turn: the game's message for it, and what Orca said after the keys, until it had said the
// message and heard all the authors' page, whose live region says the game's messages again, did.
async function tur(side, ramme, handling, hvad) {
  const foer = await spilTilstand(ramme);
  const antal = skrivebord.ytringer().length;
  await handling();
  await ramme.waitForFunction(
    (n) => {
      const { laesninger, slut } = window.ruvovudSide.tilstand;
      return laesninger > n || slut !== null;
    },
    { timeout: VENT_MS },
    foer.laesninger,
  );
  const { besked } = await spilTilstand(ramme);
  const sagt = await skrivebord.hoer(side, antal, besked, `"${hvad}"`);
  if (
    sagt.filter((y) => y === besked).length !== 1 ||
    sagt.some((y) => y !== besked && besked.includes(y) && y.length > 20)
  ) {
    throw new Error(
      `after "${hvad}" the game's message "${besked}" was not said once; Orca said:\n${sagt.join('\n')}`,
    );
  }
  return sagt;
}

await baenk.koer(async () => {
  const browser = await skrivebord.start();
  const { adresse } = await baenk.startServer(sideMappe);
  const [side] = await browser.pages();
  await seSiderne(side);
  skrivebord.klikISiden();
  await side.goto(`${adresse}forfatter.html?seed=7`);
  await side.waitForFunction(() => window.ruvovudForfatter?.tjekket > 0, { timeout: VENT_MS });
  const foerTom = await side.evaluate(() => window.ruvovudForfatter.tjekket);
  await side.click('#ny-tom');
  await side.waitForFunction(
    (n) => window.ruvovudForfatter.tjekket > n,
    { timeout: VENT_MS },
    foerTom,
  );
  await skrivebord.harHoertAlt(side, 'the new world');
  const fraStart = skrivebord.ytringer().length;

  // Into the editor (from the field before it, as the page may have put the focus there already),
  // where Orca, hearing that the focus is in a field to type in, passes the keys to it; then the
  // line typed at the end of verden.csv.
  await side.focus('#fil');
  await skrivebord.harHoertAlt(side, 'the focus in the file list');
  await side.focus('#editor .cm-content');
  await skrivebord.harHoertAlt(side, 'the focus in the editor');
  await iFokustilstand('the author in the editor');
  const foerLinjen = await side.evaluate(() => window.ruvovudForfatter.tjekket);
  const kortFoer = await kortetsTekster(side);
  const antal = skrivebord.ytringer().length;
  // The new world's verden.csv ends with a line break: its end is an empty line.
  skrivebord.tryk('ctrl+End');
  skrivebord.skriv(LINJE_MED_FEJL);
  await side.waitForFunction(
    (n) => {
      const t = window.ruvovudForfatter;
      return t.tjekket > n && t.tjek.fejl > 0 && t.tjekketEfter === t.sidsteAendring;
    },
    { timeout: VENT_MS },
    foerLinjen,
  );
  const { optaelling, fejlen, budskab } = await side.evaluate(() => {
    const { tjek } = window.ruvovudForfatter;
    return {
      optaelling: tjek.optaelling,
      fejlen: tjek.fund.find((f) => f.alvor === 'fejl').tekst,
      budskab: document.getElementById('oplaesning').textContent.replace(/\s+/gu, ' ').trim(),
    };
  });
  const efterLinjen = await skrivebord.hoer(side, antal, budskab, 'the line typed');
  // The map drawn again elsewhere on the page is not read out while the author types.
  await kraevKortetTavst(side, kortFoer, efterLinjen, 'while the author typed');
  // The page's words for the check: its count and its first message.
  if (
    !fejlen.includes('rum 7') ||
    !budskab.includes(optaelling) ||
    taltOm(efterLinjen, optaelling) !== 1 ||
    efterLinjen.filter((y) => y === budskab).length !== 1
  ) {
    throw new Error(
      `the checker's message "${budskab}" was not said once; Orca said:\n${efterLinjen.join('\n')}`,
    );
  }
  console.log("screen reader test of the authors' page: the checker's message is said once");

  // "Spil verdenen", and the game played turn by turn.
  const foerSpillet = skrivebord.ytringer().length;
  await side.click('#spil');
  const ramme = await spillet(browser);
  const start = await spilTilstand(ramme);
  const vedStart = await skrivebord.hoer(side, foerSpillet, start.besked, '"Spil verdenen"');
  if (vedStart.filter((y) => y === start.besked).length !== 1) {
    throw new Error(
      `the game's first question "${start.besked}" was not said once; Orca said:\n${vedStart.join('\n')}`,
    );
  }
  let ture = 0;
  for (const linje of SPIL) {
    await tur(
      side,
      ramme,
      async () => {
        await iFokustilstand(`"${linje}"`);
        skrivebord.skriv(linje);
        skrivebord.tryk('Return');
      },
      linje,
    );
    ture += 1;
    while ((await spilTilstand(ramme)).venter === 'tast') {
      await tur(side, ramme, () => skrivebord.tryk('space'), 'a key at the pause');
      ture += 1;
    }
  }
  console.log(
    `screen reader test of the authors' page: ${ture} turns of "Spil verdenen", each said once, in order`,
  );

  await kraevKortetTavst(side, kortFoer, skrivebord.ytringer().slice(fraStart), 'during the game');

  // The line that says the world is kept: at most once from the new world to the game's end.
  const gemt = await side.$eval('#gemt', (e) => e.textContent.replace(/\s+/gu, ' ').trim());
  const hvorGemt = gemt.slice(gemt.indexOf('er gemt'), gemt.indexOf('er gemt') + 20);
  const sagt = skrivebord.ytringer().slice(fraStart);
  if (!gemt.includes('er gemt') || taltOm(sagt, hvorGemt) > 1) {
    throw new Error(
      `the save line "${gemt}" was said ${taltOm(sagt, hvorGemt)} times:\n${sagt.join('\n')}`,
    );
  }
  console.log("screen reader test of the authors' page: passed");
});
