// The authors' page keeps every world and every state of it, in headless Chromium. With world A
// open and typed in, a new empty world, the shipped world, a zip, a good link (the page reloaded,
// the link followed again) and a damaged one are opened: each good one is a new world beside A, A
// keeps every keystroke, and a broken zip or link changes nothing and says why in Danish. "Spil verdenen" twice with an edit
// between plays the edited world from its start, in view with the focus in the game, and the game's
// spoken text is said again by the page itself. After Ctrl+A, Delete and a reload, undo goes on;
// in a new tab the state before the deletion is one click away.
//
//   node web/test/forfatter-verdener.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM) and the npm packages of web/.

import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { zipSync } from 'fflate';

import { nySkrivebordsside, tast, tilFilensEnde } from './forfatterside.mjs';
import { VENT_MS, Proevebaenk, iagttagetFane, seSiderne } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: forfatter-verdener.mjs <sidemappe>');
  process.exit(2);
}
const baenk = new Proevebaenk('forfatter-verdener');

const tilstand = (side) =>
  side.evaluate(() => ({ ...window.ruvovudForfatter, tekster: window.ruvovudForfatter.tekster() }));
const antalVerdener = (side) => side.$$eval('#verdensliste tbody tr', (r) => r.length);
const fejlen = (side) => side.$eval('#fejl', (e) => e.textContent);

// The world as the browser keeps it, read from IndexedDB itself once the page's saves are done.
async function lagret(side, id) {
  await side.evaluate(() => window.ruvovudForfatter.foerst());
  return side.evaluate(
    (id) =>
      new Promise((ok, fejl) => {
        const aabning = indexedDB.open('ruvovud-forfatter');
        aabning.onerror = () => fejl(aabning.error);
        aabning.onsuccess = () => {
          const hent = aabning.result.transaction('verdener').objectStore('verdener').get(id);
          hent.onsuccess = () => {
            aabning.result.close();
            ok(hent.result);
          };
        };
      }),
    id,
  );
}

async function klar(side) {
  await side.waitForFunction(
    () => window.ruvovudForfatter?.tjekket > 0 && window.ruvovudForfatter.verdensId,
    { timeout: VENT_MS },
  );
}

// Waits until the page has another world open than `id`, and returns its state.
async function nyVerden(side, id, handling) {
  await handling();
  await side.waitForFunction(
    (id) => window.ruvovudForfatter.verdensId !== id,
    { timeout: VENT_MS },
    id,
  );
  return tilstand(side);
}

async function skrivISlutningen(side, fil, tekst) {
  await tilFilensEnde(side, fil);
  await side.keyboard.type(tekst);
}

// "Spil verdenen", and the game in the new frame it starts: waiting for the player's name.
async function proevespil(side) {
  await side.evaluate(() => document.getElementById('spilramme')?.setAttribute('data-brugt', ''));
  await side.click('#spil');
  await side.waitForFunction(
    () => {
      const ramme = document.getElementById('spilramme');
      return (
        !ramme?.hasAttribute('data-brugt') &&
        ramme?.contentWindow?.ruvovudSide?.tilstand.venter === 'linje'
      );
    },
    { timeout: VENT_MS },
  );
  // Once the game has spoken, the focus has been to the line naming the version and come back.
  await side.waitForFunction(
    () =>
      document.getElementById('spil-oplaesning').textContent !== '' &&
      document.activeElement?.id !== 'spil-version',
    { timeout: VENT_MS },
  );
  const ramme = await (await side.$('#spilramme')).contentFrame();
  await ramme.evaluate(() => {
    window.spilletsTekst = '';
    window.ruvovudSide.iagttag({
      udskrift: (t) => {
        window.spilletsTekst += t;
      },
    });
  });
  return ramme;
}

// Where the test play stands and where the focus is, after the name is typed at the keyboard.
async function spilNavnet(side, ramme) {
  const iSyne = await side.$eval('#spilramme', (e) => {
    const { top, bottom } = e.getBoundingClientRect();
    return top >= 0 && top < innerHeight && bottom > 0;
  });
  const fokus = await side.evaluate(() => document.activeElement?.id);
  const fokusIRammen = await ramme.evaluate(
    () =>
      document.hasFocus() &&
      document.activeElement?.matches('#kommando, .xterm-helper-textarea, .forterminal textarea'),
  );
  // The name, then a key at each pause, to the first room.
  for (
    let taster = 'Test\n';
    taster;
    taster = (await ramme.evaluate(() => window.ruvovudSide.tilstand.venter)) === 'tast' ? ' ' : ''
  ) {
    const foer = await ramme.evaluate(() => window.ruvovudSide.tilstand.laesninger);
    await side.keyboard.type(taster);
    await ramme.waitForFunction(
      (n) => window.ruvovudSide.tilstand.laesninger > n,
      { timeout: VENT_MS },
      foer,
    );
  }
  return { iSyne, fokus, fokusIRammen, tekst: await ramme.evaluate(() => window.spilletsTekst) };
}

await baenk.koer(async () => {
  const { adresse } = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();
  const side = await nySkrivebordsside(browser);
  const forfatter = `${adresse}forfatter.html`;
  await side.goto(forfatter);
  await klar(side);

  // World A: a new empty world, with an opening text and a room typed in.
  const a = await nyVerden(side, (await tilstand(side)).verdensId, () => side.click('#ny-tom'));
  assert.match(
    await side.$eval('#besked', (e) => e.textContent),
    /“Ny verden” er åbnet som en ny verden.*Fokus er i editoren/,
  );
  assert.equal(
    await side.evaluate(() => document.activeElement?.closest('#editor') !== null),
    true,
    'the focus is in the editor',
  );
  await skrivISlutningen(side, 'indledning.txt', 'Velkommen til A.');
  await skrivISlutningen(side, 'verden.csv', '2;Loftet;Et loft.;0;0;1;0;0;0;0;');
  const aTekster = (await tilstand(side)).tekster;

  // A new empty world the moment after the last keystroke, then the shipped world, a zip and a
  // broken zip: three new worlds beside A, which keeps every keystroke, and the broken one changes
  // nothing.
  const b = await nyVerden(side, a.verdensId, () => side.click('#ny-tom'));
  assert.deepEqual(
    (await lagret(side, a.verdensId)).tekster,
    aTekster,
    'every keystroke of A is kept',
  );
  const skibet = await nyVerden(side, b.verdensId, () => side.click('#ny-skibet'));
  assert.ok(skibet.tekster['verden.csv'].split('\n').length > 20, 'the shipped world is open');
  const zip = path.join(baenk.midlertidig, 'lille.zip');
  writeFileSync(
    zip,
    zipSync({
      'dat/verden.csv': Buffer.from('1;Hytten;En lille hytte.;0;0;0;0;0;0;1;\n', 'latin1'),
    }),
  );
  const fraZip = await nyVerden(side, skibet.verdensId, async () =>
    (await side.$('#aabn-zip')).uploadFile(zip),
  );
  assert.equal(fraZip.tekster['verden.csv'], '1;Hytten;En lille hytte.;0;0;0;0;0;0;1;\n');
  const skrald = path.join(baenk.midlertidig, 'skrald.zip');
  writeFileSync(skrald, 'ikke en zip');
  await (await side.$('#aabn-zip')).uploadFile(skrald);
  await side.waitForFunction(() => document.getElementById('fejl').textContent !== '', {
    timeout: VENT_MS,
  });
  assert.equal(
    await fejlen(side),
    'skrald.zip kan ikke åbnes: filen er ikke en zip, der kan pakkes ud. Intet er ændret.',
  );
  assert.equal((await tilstand(side)).verdensId, fraZip.verdensId);
  assert.equal(await antalVerdener(side), 5);
  // A folder picker closed without a choice is no failure; the browser refusing one is told in Danish.
  await side.evaluate(() => {
    window.fejlTekster = [];
    new MutationObserver(() =>
      window.fejlTekster.push(document.getElementById('fejl').textContent),
    ).observe(document.getElementById('fejl'), {
      childList: true,
      characterData: true,
      subtree: true,
    });
  });
  for (const navn of ['AbortError', 'NotAllowedError']) {
    await side.evaluate((navn) => {
      window.showDirectoryPicker = async () => {
        throw new DOMException('The user aborted a request.', navn);
      };
    }, navn);
    await side.click('#aabn-mappe');
  }
  await side.waitForFunction(() => window.fejlTekster.length > 0, { timeout: VENT_MS });
  assert.deepEqual(await side.evaluate(() => window.fejlTekster), [
    'Mappen kunne ikke åbnes: browseren gav ikke lov. Intet er ændret.',
  ]);
  assert.equal((await tilstand(side)).verdensId, fraZip.verdensId);

  // A link arriving at the page is a new world, once; a reload makes no second copy.
  await side.click('#del');
  const fragment = (await side.$eval('#link', (e) => e.value)).split('#')[1];
  await side.goto('about:blank');
  await side.goto(`${forfatter}#${fragment}`);
  await klar(side);
  const fraLink = await tilstand(side);
  assert.notEqual(fraLink.verdensId, fraZip.verdensId);
  assert.equal(fraLink.tekster['verden.csv'], fraZip.tekster['verden.csv']);
  assert.equal(await side.evaluate(() => location.hash), '');
  await side.reload();
  await klar(side);
  assert.deepEqual(
    [(await tilstand(side)).verdensId, (await tilstand(side)).tekster],
    [fraLink.verdensId, fraLink.tekster],
  );
  assert.equal(await antalVerdener(side), 6);
  // The same link followed again opens the unchanged copy; once the copy is changed, a new one.
  const foelgLinket = async () => {
    await side.goto('about:blank');
    await side.goto(`${forfatter}#${fragment}`);
    await klar(side);
    return tilstand(side);
  };
  assert.equal((await foelgLinket()).verdensId, fraLink.verdensId);
  assert.equal(await antalVerdener(side), 6);
  await skrivISlutningen(side, 'verden.csv', '2;Skuret;');
  const rettet = (await tilstand(side)).tekster;
  const fraLinkIgen = await foelgLinket();
  assert.notEqual(fraLinkIgen.verdensId, fraLink.verdensId);
  assert.equal(await antalVerdener(side), 7);
  // The copy, left the moment after its last keystroke, has every one when it is opened again:
  // the store's write may not have finished as the page went, and then the draft has them.
  const aabnFraListen = (fra, id) =>
    nyVerden(side, fra, () =>
      side.evaluate(
        (id) => document.querySelector(`#verdensliste tr[data-id="${id}"] button`).click(),
        id,
      ),
    );
  assert.deepEqual((await aabnFraListen(fraLinkIgen.verdensId, fraLink.verdensId)).tekster, rettet);
  await aabnFraListen(fraLink.verdensId, fraLinkIgen.verdensId);

  // A link cut short changes nothing and says why, whether it arrives with the page or later.
  for (const kom of [
    (f) => side.goto(`${forfatter}#${f}`),
    (f) =>
      side.evaluate((f) => {
        location.hash = f;
      }, f),
  ]) {
    await side.goto('about:blank');
    await side.goto(forfatter);
    await klar(side);
    await kom(fragment.slice(0, -100));
    await side.waitForFunction(() => document.getElementById('fejl').textContent !== '', {
      timeout: VENT_MS,
    });
    assert.match(
      await fejlen(side),
      /^Verdenen i linket kan ikke åbnes\. Linket er .+ Bed den, der delte verdenen, om linket igen.+ Intet er ændret\.$/,
    );
    assert.equal((await tilstand(side)).verdensId, fraLinkIgen.verdensId);
    assert.equal(await antalVerdener(side), 7);
  }

  // In the list: A renamed at the keyboard, the focus back on its button; the zip's world deleted,
  // taken back from the bin, deleted and the bin emptied; the open world deleted, another opens.
  const knapI = (id, tekst) =>
    side.evaluateHandle(
      (id, tekst) =>
        [...document.querySelectorAll(`#verdensliste tr[data-id="${id}"] button`)].find(
          (k) => k.textContent === tekst,
        ),
      id,
      tekst,
    );
  const listen = () =>
    side.$$eval('#verdensliste tbody tr', (r) => r.map((x) => x.cells[0].textContent));
  const iListen = (id) =>
    side.$$eval('#verdensliste tbody tr', (r, id) => r.some((x) => x.dataset.id === id), id);
  await side.click('#mine-verdener summary');
  await (await knapI(a.verdensId, 'Omdøb')).click();
  await side.keyboard.type('Alfa\n');
  await side.waitForFunction(() => document.activeElement?.textContent === 'Omdøb', {
    timeout: VENT_MS,
  });
  assert.ok((await listen()).includes('Alfa'));
  await (await knapI(fraZip.verdensId, 'Slet')).click();
  await side.waitForFunction(() => document.getElementById('antal-slettede').textContent === '1', {
    timeout: VENT_MS,
  });
  assert.equal(await iListen(fraZip.verdensId), false);
  await side.click('#papirkurv summary');
  await side.click('#slettede button');
  await side.waitForFunction(() => document.getElementById('antal-slettede').textContent === '0', {
    timeout: VENT_MS,
  });
  assert.equal(await iListen(fraZip.verdensId), true);
  await (await knapI(fraZip.verdensId, 'Slet')).click();
  await side.waitForFunction(() => document.getElementById('antal-slettede').textContent === '1', {
    timeout: VENT_MS,
  });
  await side.click('#toem-papirkurv');
  await side.waitForFunction(() => document.getElementById('antal-slettede').textContent === '0', {
    timeout: VENT_MS,
  });
  assert.equal(await lagret(side, fraZip.verdensId), undefined);
  const efterSletning = await nyVerden(side, fraLinkIgen.verdensId, async () =>
    (await knapI(fraLinkIgen.verdensId, 'Slet')).click(),
  );
  assert.equal(
    efterSletning.verdensId,
    await side.$eval('#verdensliste tr[aria-current]', (r) => r.dataset.id),
  );
  assert.equal(await antalVerdener(side), 5);

  // A, opened from the list, holds every keystroke.
  await nyVerden(side, efterSletning.verdensId, () =>
    side.click(`#verdensliste tr[data-id="${a.verdensId}"] button`),
  );
  assert.deepEqual((await tilstand(side)).tekster, aTekster);

  // Two test plays with an edit between them: the second plays the edit, in view and in focus,
  // the first in the terminal and the second in the reading view, whose words the page repeats.
  // The room's name and description are changed; the game shows the description.
  await side.evaluate(() => localStorage.setItem('ruvovud.visning', 'konsol'));
  const foerste = await spilNavnet(side, await proevespil(side));
  assert.deepEqual(
    [foerste.iSyne, foerste.fokus, foerste.fokusIRammen],
    [true, 'spilramme', true],
    'the first play',
  );
  assert.match(foerste.tekst, /En lav stue/);
  await side.evaluate(() => window.scrollTo(0, 0));
  const stuen = (await tilstand(side)).tekster['verden.csv'];
  await side.select('#fil', 'verden.csv');
  await side.click('#editor .cm-content');
  await tast(side, 'Control', 'a');
  await side.keyboard.type(stuen.replace('Stuen;En lav stue', 'Køkkenet;Et lille køkken'));
  await side.evaluate(() => localStorage.setItem('ruvovud.visning', 'laes'));
  const anden = await spilNavnet(side, await proevespil(side));
  assert.deepEqual(
    [anden.iSyne, anden.fokus, anden.fokusIRammen],
    [true, 'spilramme', true],
    'the second play',
  );
  assert.match(anden.tekst, /Et lille køkken/);
  assert.doesNotMatch(anden.tekst, /Ukendt ord/);
  const version = (await side.$eval('#spil-version', (e) => e.textContent)).match(
    /^Spiller version (\d+) af “Alfa”\.$/,
  )?.[1];
  assert.ok(version, 'the page names the version played');
  const ramme = await (await side.$('#spilramme')).contentFrame();
  assert.equal(
    await ramme.$eval('#verdensnavn', (e) => e.textContent),
    `«Alfa, version ${version}»`,
  );
  await side.waitForFunction(
    () => /Et lille køkken/.test(document.getElementById('spil-oplaesning').textContent),
    { timeout: VENT_MS },
  );
  // A key typed while the focus is on the line naming the version goes on to the game: the frames
  // that bring the focus back are held until the name is typed (the waits poll on a timer meanwhile).
  await side.evaluate(() => {
    const raf = window.requestAnimationFrame;
    const holdt = [];
    window.requestAnimationFrame = (f) => holdt.push(f);
    window.slipBillederne = () => {
      window.requestAnimationFrame = raf;
      holdt.forEach((f) => raf(f));
    };
    document.getElementById('spilramme').setAttribute('data-brugt', '');
  });
  await side.click('#spil');
  await side.waitForFunction(
    () =>
      document.activeElement?.id === 'spil-version' &&
      !document.getElementById('spilramme').hasAttribute('data-brugt'),
    { timeout: VENT_MS, polling: 50 },
  );
  const tredje = await (await side.$('#spilramme')).contentFrame();
  const foerNavnet = await tredje.evaluate(() => window.ruvovudSide.tilstand.laesninger);
  await side.keyboard.type('Test\n');
  await tredje.waitForFunction(
    (n) => window.ruvovudSide.tilstand.laesninger > n,
    { timeout: VENT_MS, polling: 50 },
    foerNavnet,
  );
  assert.equal(
    await side.evaluate(() => document.activeElement?.id),
    'spilramme',
    'the first key took the focus back to the game',
  );
  assert.match(
    await tredje.$eval('#log', (e) => e.textContent),
    /Velkomme Test /,
    'the name reached the game whole',
  );
  await side.evaluate(() => window.slipBillederne());
  // "På en side for sig": the same version, unchanged since, as a page of its own, as a link opens.
  await side.click('#spil-i-fane');
  await side.click('#spil');
  const fane = await (
    await browser.waitForTarget((t) => t.url().includes('?proeve'), { timeout: VENT_MS })
  ).page();
  // A tab the page opens is watched from its next load: the link holds the version, so that load
  // plays the same.
  await seSiderne(fane);
  await fane.reload();
  await fane.waitForFunction(
    () => location.search.startsWith('?proeve') && window.ruvovudSide?.tilstand.venter === 'linje',
    { timeout: VENT_MS },
  );
  assert.equal(
    await fane.$eval('#verdensnavn', (e) => e.textContent),
    `«Alfa, version ${version}»`,
  );
  await fane.close();
  await side.click('#spil-i-fane');

  // Ctrl+A, Delete and a reload: undo goes on in the same tab; in a new tab the state before is
  // one click away.
  const foerSletning = (await tilstand(side)).tekster;
  const sletAlt = async (s) => {
    await s.select('#fil', 'verden.csv');
    await s.click('#editor .cm-content');
    await tast(s, 'Control', 'a');
    await s.keyboard.press('Delete');
    await s.evaluate(() => window.ruvovudForfatter.foerst());
  };
  await sletAlt(side);
  await side.reload();
  await klar(side);
  assert.equal((await tilstand(side)).tekster['verden.csv'], '');
  await side.click('#editor .cm-content');
  await tast(side, 'Control', 'z');
  assert.deepEqual((await tilstand(side)).tekster, foerSletning, 'undo after a reload');
  await sletAlt(side);
  await side.close();
  const nyFane = await iagttagetFane(browser);
  await nyFane.goto(forfatter);
  await klar(nyFane);
  assert.equal((await tilstand(nyFane)).tekster['verden.csv'], '');
  await nyFane.click('#gendan');
  await nyFane.waitForFunction(
    (t) => window.ruvovudForfatter.tekster()['verden.csv'] === t,
    { timeout: VENT_MS },
    foerSletning['verden.csv'],
  );
  assert.deepEqual((await tilstand(nyFane)).tekster, foerSletning);
  assert.equal(
    (await lagret(nyFane, a.verdensId)).tekster['verden.csv'],
    foerSletning['verden.csv'],
  );

  console.log('forfatter-verdener: passed');
});
