// The format taught where it is written, in headless Chromium: for each of the twelve data files
// the panel beside the editor names the fields the format table names, and on an empty file a
// button writes the table's example line; a field that wants an ID offers the IDs the world has;
// a character Latin-1 lacks is marked, listed and counted; the checker's news and F8 are spoken
// through the page's live texts; the editor names its keys and itself; line wrapping is kept
// across a reload; the authors' guide is served beside the page and kept for use offline.
//
//   node web/test/forfatter-format.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM) and the npm packages of web/.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';

import {
  efterTjek,
  forfatter,
  nySkrivebordsside,
  tast,
  tilFilensEnde as tilFil,
} from './forfatterside.mjs';
import { VENT_MS, Proevebaenk } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: forfatter-format.mjs <sidemappe>');
  process.exit(2);
}
const formater = JSON.parse(readFileSync(path.join(sideMappe, 'filformater.json'), 'utf8'));
const baenk = new Proevebaenk('forfatter-format');

const tekst = (side, selektor) => side.$eval(selektor, (e) => e.textContent);

await baenk.koer(async () => {
  const { adresse } = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();
  const side = await nySkrivebordsside(browser);
  await side.goto(`${adresse}forfatter.html`);
  await side.waitForFunction(() => window.ruvovudForfatter?.tjekket > 0, { timeout: VENT_MS });
  await efterTjek(side, async () => {
    await side.focus('#ny-tom');
    await side.keyboard.press('Enter');
  });

  // The editor names itself and its keys.
  const editor = await side.$eval('#editor .cm-content', (e) => ({
    rolle: e.getAttribute('role'),
    navn: e.getAttribute('aria-label'),
    beskrivelse: document.getElementById(e.getAttribute('aria-describedby'))?.textContent ?? '',
  }));
  assert.equal(editor.rolle, 'textbox');
  assert.equal(editor.navn, 'Redigering af filen verden.csv');
  for (const ord of ['F8', 'Ctrl+Shift+M', 'Ctrl+F', 'Linjens felter'])
    assert.ok(editor.beskrivelse.includes(ord), `the editor's description names ${ord}`);

  // Every file's panel names the table's fields; on the empty line the button writes the example.
  for (const format of formater) {
    await tilFil(side, format.fil);
    const foer = (await forfatter(side)).tekster[format.fil];
    if (foer !== '' && !foer.endsWith('\n')) await side.keyboard.press('Enter');
    const navne = await side.$$eval('#feltpanel li strong', (s) => s.map((e) => e.textContent));
    assert.deepEqual(
      navne,
      format.felter.map((k, i) => `${i + 1}. ${k.navn}`),
      format.fil,
    );
    const eksempel = `${format.felter.map((k) => k.eksempel).join(';')};`;
    await side.click('#feltpanel button');
    const efter = await forfatter(side);
    assert.ok(
      efter.tekster[format.fil].endsWith(eksempel),
      `${format.fil}: the example line is written`,
    );
    assert.match(
      await tekst(side, '#felt'),
      /linjens ende: alle \d+ felter er skrevet/,
      format.fil,
    );
    assert.equal(
      await side.$$eval('#feltpanel li[aria-current="true"]', (l) => l.length),
      0,
      `${format.fil}: past the last field`,
    );
  }

  // An ID field offers the world's IDs, with their names; the typed digits narrow them.
  await tilFil(side, 'ting.csv');
  await side.keyboard.press('Enter');
  await side.keyboard.type('2;fjer;En fjer.;');
  await tast(side, 'Control', 'Space');
  await side.waitForSelector('.cm-tooltip-autocomplete li', { timeout: VENT_MS });
  const tilbudt = await side.$$eval('.cm-tooltip-autocomplete li', (l) =>
    l.map((e) => e.textContent),
  );
  assert.deepEqual(tilbudt.sort(), ['1Stuen', '3000Himlen']);
  await side.keyboard.type('30');
  await side.waitForFunction(
    () =>
      document.querySelectorAll('.cm-tooltip-autocomplete li[aria-selected]').length === 1 &&
      document.querySelectorAll('.cm-tooltip-autocomplete li').length === 1,
    { timeout: VENT_MS },
  );
  // The list takes Enter only a moment after it changes, so that a key meant for the text is not
  // taken as a choice.
  await new Promise((r) => setTimeout(r, 300));
  await side.keyboard.press('Enter');
  const ting = (await forfatter(side)).tekster['ting.csv'];
  assert.ok(
    ting.endsWith('\n2;fjer;En fjer.;3000'),
    `the chosen ID is written: ${JSON.stringify(ting)}`,
  );

  // A field the checker names is named with its fault; another field of the line is not.
  await side.keyboard.press('Enter');
  const raekke = ting.split('\n').length + 1;
  await efterTjek(side, () => side.keyboard.type('3;sten;En sten.;1x;'));
  await side.keyboard.press('ArrowLeft');
  assert.equal(
    await tekst(side, '#felt'),
    `linje ${raekke}, felt 4: rum-ID – fejl: felt 4 (rum-ID) er "1x", som ikke er et tal; spillet læser 1`,
  );
  await side.keyboard.press('Home');
  await side.keyboard.press('ArrowRight');
  await side.keyboard.press('ArrowRight');
  assert.equal(await tekst(side, '#felt'), `linje ${raekke}, felt 2: navn`);

  // A quotation mark Latin-1 lacks: marked, listed, counted, and read out with the new count.
  await tilFil(side, 'verden.csv');
  const svar = await efterTjek(side, () => side.keyboard.type('\n2;„Loftet“;b;0;0;0;0;0;1;0;'));
  const listet = await side.$$eval('#meddelelser li button', (k) => k.map((e) => e.textContent));
  const linje = svar.tekster['verden.csv'].split('\n').findIndex((l) => l.includes('„')) + 1;
  for (const tegn of ['„', '“']) {
    const kode = tegn.codePointAt(0).toString(16).toUpperCase();
    assert.ok(
      listet.includes(
        `dat/verden.csv:${linje}: advarsel: tegnet "${tegn}" (U+${kode}) findes ikke i Latin-1; filen gemmes med "?" i stedet`,
      ),
      `${tegn} is listed: ${listet.join('\n')}`,
    );
  }
  assert.match(
    await tekst(side, '#optaelling'),
    /; siden: 2 tegn uden for Latin-1, gemt som "\?"$/,
  );
  const markeret = await side.$$eval('#editor .cm-lintRange', (m) => m.map((e) => e.textContent));
  assert.ok(markeret.includes('“'), `the character is marked: ${markeret}`);
  const oplaest = await tekst(side, '#oplaesning');
  const foerste = svar.tjek.fund.find((f) => f.alvor !== 'oplysning');
  assert.ok(
    oplaest.startsWith(`${svar.tjek.optaelling}. Først: ${foerste.fil}`) &&
      oplaest.endsWith(foerste.tekst),
    `read out: ${oplaest}`,
  );

  // The field under the cursor is named with its fault, and F8 says the next message.
  await side.keyboard.press('Home');
  await side.keyboard.press('ArrowRight');
  await side.keyboard.press('ArrowRight');
  await side.keyboard.press('ArrowRight');
  const feltlinje = await tekst(side, '#felt');
  assert.ok(
    feltlinje.startsWith(`linje ${linje}, felt 2: titel – advarsel: tegnet "„"`),
    `the field with its fault: ${feltlinje}`,
  );
  for (let i = 0; i < '„Loftet“;'.length; i += 1) await side.keyboard.press('ArrowRight');
  const felt3 = await tekst(side, '#felt');
  assert.ok(
    felt3.startsWith(`linje ${linje}, felt 3: beskrivelse`) && !felt3.includes('tegnet'),
    `another field of the line: ${felt3}`,
  );
  await tast(side, 'Control', 'Home');
  await side.keyboard.press('F8');
  const sagt = await tekst(side, '#felt');
  assert.ok(
    svar.tjek.fund.some((f) => f.fil === 'verden.csv' && sagt.includes(f.tekst)),
    `F8 says a message: ${sagt}`,
  );

  // The list of messages (Ctrl+Shift+M) names its chosen message as the list's active option.
  await tast(side, 'Control', 'Shift', 'KeyM');
  const valgt = await side.waitForFunction(
    () => {
      const liste = document.querySelector('.cm-panel-lint ul[role="listbox"]');
      const id = liste?.getAttribute('aria-activedescendant');
      return document.activeElement === liste && id && document.getElementById(id)?.textContent;
    },
    { timeout: VENT_MS },
  );
  const lest = await valgt.jsonValue();
  assert.ok(
    svar.tjek.fund.some((f) => f.fil === 'verden.csv' && lest.includes(f.tekst)),
    `the list reads a message: ${lest}`,
  );
  await side.keyboard.press('Escape');

  // Wrapping long lines is the author's choice, kept across a reload.
  assert.equal(await side.$('#editor .cm-lineWrapping'), null);
  await side.click('#ombryd');
  assert.ok(await side.$('#editor .cm-lineWrapping'), 'long lines wrap');
  await side.reload();
  await side.waitForFunction(() => window.ruvovudForfatter?.tjekket > 0, { timeout: VENT_MS });
  assert.ok(await side.$eval('#ombryd', (e) => e.checked), 'the choice is kept');
  assert.ok(await side.$('#editor .cm-lineWrapping'), 'long lines still wrap');

  // The guide is served beside the page, linked from it, and kept with the page's files.
  const link = await side.$eval('a[href="vejledning.html"]', (a) => a.href);
  const vejledning = await side.evaluate(async (a) => (await fetch(a)).text(), link);
  assert.match(vejledning, /<h1>Writing a world<\/h1>/);
  assert.match(vejledning, /<code>verden.csv<\/code>/);
  const kept = await side.evaluate(async () => (await fetch('forfatter-filer.json')).json());
  for (const fil of ['vejledning.html', 'kort.svg', 'kort-fejl.png'])
    assert.ok(kept.includes(fil), `${fil} is kept for use offline`);
  console.log('forfatter-format: passed');
});
