// A shared world as the friend who gets the link meets it: in a browser profile of its own, the
// game's page names the world in its bar and title, keeps its saves apart from the bundled
// world's, refuses a damaged link without playing anything, and "Skriv en verden" takes the world
// to the authors' page. Then the authors' share box: the author's name in the link, the field
// named by its length, and a link marked out of date once the world changes; and a zip opened on
// the game page, named by its file or, with a wrong CRC-32, refused.
//
//   node web/test/verdenslink.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM).

import assert from 'node:assert/strict';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';

import { tilZip } from '../verden/verdensfiler.mjs';
import { fraLink, tilLink } from '../verden/verdenslink.mjs';
import { VENT_MS, Proevebaenk, iagttagetFane } from './proevebaenk.mjs';

const sideMappe = process.argv[2] ?? 'build-web/side';
const DAT = new URL('../../dat/', import.meta.url);
const VERDEN = Object.fromEntries(
  readdirSync(DAT).map((navn) => [navn, new Uint8Array(readFileSync(new URL(navn, DAT)))]),
);
const NAVN = 'Hulen under Møllen';
const LINK = tilLink(VERDEN, { navn: NAVN, forfatter: 'Ea' });
const latin1 = (bytes) => String.fromCharCode(...bytes);

async function nySide(browser, adresse) {
  // Watched on the game's page and on the authors' page the world is taken on to.
  const side = await iagttagetFane(browser);
  side.setDefaultTimeout(VENT_MS);
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  await side.goto(adresse);
  return side;
}

const log = (side) => side.$eval('#log', (e) => e.textContent);

// Answers the game's next line with `linje` and every key pause after it with a key.
async function svar(side, linje) {
  const foer = await side.evaluate(() => window.ruvovudSide.tilstand.laesninger);
  await side.evaluate((t) => window.ruvovudSide.tast(...t), [...linje, '\r']);
  await side.waitForFunction(
    (n) => {
      const t = window.ruvovudSide.tilstand;
      return (t.laesninger > n && t.venter !== null) || t.slut !== null;
    },
    {},
    foer,
  );
  while ((await side.evaluate(() => window.ruvovudSide.tilstand.venter)) === 'tast') {
    await svar(side, '');
  }
}

// A game on the page begun as Ea: the answers after the name, and the text of the game.
async function spil(side, ...linjer) {
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter === 'linje');
  for (const linje of ['Ea', ...linjer]) await svar(side, linje);
  return log(side);
}

async function denDelteVerdenHedderSitNavn(browser, adresse) {
  const side = await nySide(browser, `${adresse}?visning=laes#${LINK}`);
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter === 'linje');
  assert.equal(
    await side.$eval('#verdensnavn', (e) => (e.hidden ? '' : e.textContent)),
    `«${NAVN}» af Ea`,
  );
  assert.equal(await side.title(), `«${NAVN}» af Ea · ruvovud`);
  // "Skriv en verden" takes this world to the authors' page, which opens it as a world of its own.
  assert.equal(
    await side.$eval('#tilForfatter', (e) => e.href),
    `${adresse}forfatter.html#${LINK}`,
  );
  await Promise.all([side.waitForNavigation(), side.click('#tilForfatter')]);
  await side.waitForFunction(() => window.ruvovudForfatter?.tjekket > 0);
  const tekster = await side.evaluate(() => window.ruvovudForfatter.tekster());
  for (const [navn, bytes] of Object.entries(VERDEN))
    assert.equal(tekster[navn], latin1(bytes), navn);
  assert.match(await side.$eval('#gemt', (e) => e.textContent), new RegExp(`“${NAVN}”`));
  // Taken once: a reload opens the world kept, not the link again.
  assert.equal(await side.evaluate(() => location.hash), '');
  // A damaged link opened there replaces nothing: the world last worked on is open again.
  await side.goto(`${adresse}forfatter.html#${LINK.slice(0, -40)}`);
  await side.waitForFunction(() => document.getElementById('fejl').textContent !== '');
  assert.match(
    await side.$eval('#fejl', (e) => e.textContent),
    /Linket er beskadiget eller ikke kopieret helt.*Intet er ændret/,
  );
  assert.equal(await side.evaluate(() => location.hash), '');
  assert.match(await side.$eval('#gemt', (e) => e.textContent), new RegExp(`“${NAVN}”`));
  return side;
}

async function etBeskadigetLinkSpillerIntet(browser, adresse) {
  const midt = Math.floor(LINK.length / 2);
  const skiftet = LINK[midt] === 'A' ? 'B' : 'A';
  const side = await nySide(
    browser,
    `${adresse}?visning=laes#${LINK.slice(0, midt)}${skiftet}${LINK.slice(midt + 1)}`,
  );
  await side.waitForFunction(() =>
    document.getElementById('log').textContent.includes('Intet er spillet'),
  );
  assert.match(
    await log(side),
    /Linket er beskadiget.*Bed den, der delte verdenen, om linket igen/s,
  );
  assert.equal(
    await side.$eval('#verdensnavn a', (e) => [e.textContent, e.href].join(' ')),
    `Spil spillets egen verden ${adresse}?visning=laes`,
  );
  assert.equal(await side.title(), 'ruvovud');
  // The bundled game would ask for a name within a second or two; nothing may ask.
  await new Promise((vent) => setTimeout(vent, 4000));
  assert.equal(await side.evaluate(() => window.ruvovudSide.tilstand.laesninger), 0);
  assert.equal(await side.evaluate(() => window.ruvovudSide.tilstand.venter), null);
  await side.close();
}

// A save of the linked world is there for the linked world and not for the bundled one.
async function hverVerdenHarSineGemte(browser, adresse) {
  const linket = await nySide(browser, `${adresse}?visning=laes&seed=7#${LINK}`);
  assert.match(await spil(linket, 'gem delt', 'slut'), /gemt/);
  await linket.waitForFunction(() => window.ruvovudSide.tilstand.slut !== null);
  await linket.close();
  const skibet = await nySide(browser, `${adresse}?visning=laes&seed=7`);
  const iSkibet = await spil(skibet, 'hent delt');
  assert.doesNotMatch(iSkibet, /er hentet|anden verden/);
  await skibet.close();
  const igen = await nySide(browser, `${adresse}?visning=laes&seed=7#${LINK}`);
  assert.match(await spil(igen, 'hent delt'), /"delt" er hentet/);
  await igen.close();
}

async function delingsboksen(side, adresse) {
  // The author's name, given once the box is shown, makes the link anew as the field is left.
  await side.click('#del');
  assert.equal(await side.evaluate(() => document.activeElement.id), 'kopier');
  await side.type('#forfatternavn', 'Ea Holm');
  await side.keyboard.press('Tab');
  // Tab passes the link's field by: its thousands of characters are not read on the way.
  assert.equal(await side.evaluate(() => document.activeElement.id), 'kopier');
  await side.waitForFunction(
    () =>
      document.getElementById('link').value.length > 0 &&
      !document.getElementById('linkstatus').textContent.includes('ændret'),
  );
  const link = await side.$eval('#link', (e) => e.value);
  assert.ok(link.startsWith(`${adresse}#verden=2.`), link.slice(0, 60));
  const { navn, forfatter } = fraLink(link.slice(link.indexOf('#')));
  assert.deepEqual({ navn, forfatter }, { navn: NAVN, forfatter: 'Ea Holm' });
  const laengde = link.length.toLocaleString('da-DK');
  assert.equal(
    await side.$eval('#link', (e) => e.getAttribute('aria-label')),
    `Link til verdenen, ${laengde} tegn`,
  );
  assert.equal(
    await side.evaluate(() => localStorage.getItem('ruvovud-forfatter-navn')),
    'Ea Holm',
  );

  // A change to the world leaves the link on show marked out of date until it is made again.
  await side.click('#editor .cm-content');
  await side.keyboard.type('x');
  await side.waitForFunction(() =>
    document.getElementById('linkboks').classList.contains('foraeldet'),
  );
  assert.equal(await side.$eval('#lav-igen', (e) => e.hidden), false);
  assert.match(await side.$eval('#linkstatus', (e) => e.textContent), /ændret/);
  await side.click('#lav-igen');
  const nyt = await side.$eval('#link', (e) => e.value);
  assert.notEqual(nyt, link);
  assert.equal(await side.$eval('#linkboks', (e) => e.classList.contains('foraeldet')), false);
  assert.equal(await side.$eval('#lav-igen', (e) => e.hidden), true);
  // Another world open: the link on show was not its.
  await side.click('#ny-tom');
  await side.waitForFunction(() => document.getElementById('linkboks').hidden);
}

// A zip opened on the game page is named by its file; one whose CRC-32 does not match changes
// nothing and is told in Danish.
async function enZipPaaSpilletsSide(browser, adresse, mappe) {
  const god = path.join(mappe, 'Bodils kælder.zip');
  writeFileSync(god, tilZip(VERDEN));
  const beskadiget = path.join(mappe, 'beskadiget.zip');
  const bytes = tilZip(VERDEN, { niveau: 0 });
  bytes[30 + 'dat/verden.csv'.length + 5] ^= 0x20;
  writeFileSync(beskadiget, bytes);
  const side = await nySide(browser, `${adresse}?visning=laes`);
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter === 'linje');
  await (await side.$('#verdensfil')).uploadFile(beskadiget);
  await side.waitForFunction(() =>
    document.getElementById('log').textContent.includes('beskadiget.zip kan ikke åbnes'),
  );
  assert.match(
    await log(side),
    /beskadiget\.zip kan ikke åbnes: filen er beskadiget: dat\/verden\.csv .*kontrolsum/,
  );
  assert.equal(await side.evaluate(() => location.hash), '');
  await (await side.$('#verdensfil')).uploadFile(god);
  await side.waitForFunction(
    () => document.getElementById('verdensnavn')?.textContent === '«Bodils kælder»',
  );
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter === 'linje');
  assert.equal(await side.title(), '«Bodils kælder» · ruvovud');
  await side.close();
}

const baenk = new Proevebaenk('verdenslink');
await baenk.koer(async () => {
  const { adresse } = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser('ven');
  const forfatterside = await denDelteVerdenHedderSitNavn(browser, adresse);
  await delingsboksen(forfatterside, adresse);
  await etBeskadigetLinkSpillerIntet(browser, adresse);
  await hverVerdenHarSineGemte(browser, adresse);
  await enZipPaaSpilletsSide(browser, adresse, baenk.midlertidig);
  console.log(
    'verdenslink: the shared world is named, kept apart, written on and shared again; a damaged link plays nothing',
  );
});
