// The authors' page loses nothing to a browser crash or to a second tab, in headless Chromium on a
// profile on disk.
//
// A crash: a line typed and on disk in localStorage, a second line typed and in IndexedDB, and the
// whole browser killed before localStorage writes again (it writes late, a minute apart at most):
// the next start shows the second line, not the older draft, which it keeps as a version. A tab
// closed while its write waits: the next start takes the draft, and keeps the older store.
//
// Two tabs on one world: the second is told at once and follows the first, read only, showing its
// text live; a key pressed there changes nothing; it takes over, and the first follows; the first
// goes on in a copy of its own; a third tab follows, and writes once the writing tab closes. A tab
// asked for the world back while it is still taking it (its lock come, the store not yet read)
// takes it first and then hands it on: only the tab that asked last writes. No line typed in any
// tab is lost.
//
//   node web/test/forfatter-nedbrud.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM) and the npm packages of web/.

import assert from 'node:assert/strict';
import path from 'node:path';

import { forfatter, nySkrivebordsside, tilFilensEnde } from './forfatterside.mjs';
import { draeb, klar, lageret, localStorageSkrevet } from './forfatterprofil.mjs';
import { VENT_MS, Proevebaenk } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: forfatter-nedbrud.mjs <sidemappe>');
  process.exit(2);
}
// A tab in the background draws no frames: the waits look at the page's state every 50 ms instead.

// A background tab draws nothing, so a click there would wait for ever: the tab comes to the front.
async function skrivSidst(side, linje) {
  await side.bringToFront();
  await tilFilensEnde(side, 'verden.csv');
  await side.keyboard.type(`\n${linje}`);
}

// Waits until the store holds `linje` in world `id`'s verden.csv.
async function iLageret(side, id, linje) {
  await side.waitForFunction(
    async (id, linje) => {
      const db = await new Promise((ok) => {
        const a = indexedDB.open('ruvovud-forfatter');
        a.onsuccess = () => ok(a.result);
      });
      const verden = await new Promise((ok) => {
        const hent = db.transaction('verdener').objectStore('verdener').get(id);
        hent.onsuccess = () => ok(hent.result);
      });
      db.close();
      return verden?.tekster['verden.csv'].includes(linje);
    },
    { timeout: VENT_MS, polling: 50 },
    id,
    linje,
  );
}

const verdenCsv = async (side) => (await forfatter(side)).tekster['verden.csv'];

async function nedbrud(baenk, adresse) {
  const profil = path.join(baenk.midlertidig, 'nedbrud');
  const browser = await baenk.startBrowser('nedbrud');
  const side = await nySkrivebordsside(browser);
  await side.goto(`${adresse}forfatter.html`);
  await klar(side);
  const { verdensId: id } = await forfatter(side);
  await skrivSidst(side, '2;Foerste;');
  await iLageret(side, id, '2;Foerste;');
  await localStorageSkrevet(side, profil);
  await skrivSidst(side, '3;Anden;');
  await iLageret(side, id, '3;Anden;');
  await draeb(browser);

  const igen = await nySkrivebordsside(await baenk.startBrowser('nedbrud'));
  await igen.goto(`${adresse}forfatter.html`);
  await klar(igen);
  await igen.evaluate(() => window.ruvovudForfatter.foerst());
  assert.equal((await forfatter(igen)).verdensId, id);
  assert.match(
    await verdenCsv(igen),
    /2;Foerste;\n3;Anden;/,
    'the line in IndexedDB is there after the crash',
  );
  const [gemt] = (await lageret(igen)).filter((v) => v.id === id);
  assert.match(gemt.tekster['verden.csv'], /3;Anden;/);
  // The draft on disk, older than the store, is not taken but kept, and the author is told.
  assert.ok(
    gemt.versioner.some((v) => /2;Foerste;$/.test(v.tekster['verden.csv'])),
    'the older draft is kept as a version',
  );
  assert.match(
    await igen.$eval('#besked', (e) => e.textContent),
    /to udgaver af verdenen.*gemt som version/,
  );
}

// Holds IndexedDB's worlds in a write of its own from another page of the origin, so that the
// authors' page's writes wait; resolves with how to let go.
async function holdLageret(browser, adresse) {
  const holder = await browser.newPage();
  await holder.goto(`${adresse}filformater.json`);
  await holder.evaluate(
    () =>
      new Promise((holdt) => {
        const aabning = indexedDB.open('ruvovud-forfatter');
        aabning.onsuccess = () => {
          const verdener = aabning.result
            .transaction('verdener', 'readwrite')
            .objectStore('verdener');
          window.slip = false;
          // The write lasts as long as it has a request under way.
          const igen = () => {
            if (!window.slip) verdener.count().onsuccess = igen;
          };
          igen();
          holdt();
        };
      }),
  );
  return () =>
    holder.evaluate(() => {
      window.slip = true;
    });
}

// A tab closed the moment after a key, its write to IndexedDB not done: the next start takes the
// draft, the newer of the two, and the older store's text is kept as a version.
async function lukketFoerSkrivning(baenk, adresse) {
  const browser = await baenk.startBrowser('lukket');
  const side = await nySkrivebordsside(browser);
  await side.goto(`${adresse}forfatter.html`);
  await klar(side);
  const { verdensId: id } = await forfatter(side);
  await skrivSidst(side, '2;Gemt;');
  await iLageret(side, id, '2;Gemt;');
  const slip = await holdLageret(browser, adresse);
  await skrivSidst(side, '3;Kun i kladden;');
  await side.close();
  await slip();

  const igen = await nySkrivebordsside(browser);
  await igen.goto(`${adresse}forfatter.html`);
  await klar(igen);
  await igen.evaluate(() => window.ruvovudForfatter.foerst());
  assert.match(
    await verdenCsv(igen),
    /2;Gemt;\n3;Kun i kladden;$/,
    'the start takes the newer draft',
  );
  const [gemt] = (await lageret(igen)).filter((v) => v.id === id);
  assert.match(gemt.tekster['verden.csv'], /3;Kun i kladden;$/);
  assert.ok(
    gemt.versioner.some((v) => /2;Gemt;$/.test(v.tekster['verden.csv'])),
    'the older store is kept as a version',
  );
}

async function toFaner(baenk, adresse) {
  const browser = await baenk.startBrowser('faner');
  const a = await nySkrivebordsside(browser);
  await a.goto(`${adresse}forfatter.html`);
  await klar(a);
  const { verdensId: id } = await forfatter(a);
  const b = await nySkrivebordsside(browser);
  await b.goto(`${adresse}forfatter.html`);
  await klar(b);
  assert.equal((await forfatter(b)).verdensId, id);

  // A line in A, then one in B, as two tabs were used before: B follows A and takes no keys.
  await skrivSidst(a, '2;Fra A;');
  await skrivSidst(b, '3;Fra B;');
  await iLageret(a, id, '2;Fra A;');
  await b.waitForFunction(
    () => window.ruvovudForfatter.tekster()['verden.csv'].includes('2;Fra A;'),
    { timeout: VENT_MS, polling: 50 },
  );
  await Promise.all([a, b].map((s) => s.evaluate(() => window.ruvovudForfatter.foerst())));
  const [gemt] = (await lageret(a)).filter((v) => v.id === id);
  assert.match(gemt.tekster['verden.csv'], /2;Fra A;/, 'the line typed in the first tab is kept');
  assert.doesNotMatch(await verdenCsv(b), /3;Fra B;/, 'the following tab takes no keys');
  assert.equal(await b.$eval('#fanebesked', (e) => e.hidden), false, 'the second tab is told');
  assert.match(await b.$eval('#fanetekst', (e) => e.textContent), /åben i en anden fane/);
  assert.deepEqual([(await forfatter(a)).skriver, (await forfatter(b)).skriver], [true, false]);
  assert.equal(
    await b.$eval('#gendan', (e) => e.disabled),
    true,
    'the following tab cannot go back to a version',
  );

  // B takes over; A, which had typed a line the moment before, its writes still waiting, first
  // writes them all, then follows.
  const slip = await holdLageret(browser, adresse);
  await skrivSidst(a, '4;Lige foer;');
  await b.bringToFront();
  await b.click('#overtag');
  await slip();
  await b.waitForFunction(() => window.ruvovudForfatter.skriver, { timeout: VENT_MS, polling: 50 });
  await a.waitForFunction(() => !window.ruvovudForfatter.skriver, {
    timeout: VENT_MS,
    polling: 50,
  });
  assert.match(await verdenCsv(b), /2;Fra A;\n4;Lige foer;/);
  await skrivSidst(b, '5;Fra B igen;');
  await a.waitForFunction(
    () => window.ruvovudForfatter.tekster()['verden.csv'].includes('5;Fra B igen;'),
    { timeout: VENT_MS, polling: 50 },
  );
  assert.equal(
    await a.$eval('#fanebesked', (e) => e.hidden),
    false,
    'the first tab is told it follows',
  );

  // A goes on in a copy of its own: both worlds keep every line.
  await a.bringToFront();
  await a.click('#kopi-her');
  await a.waitForFunction(
    (id) => window.ruvovudForfatter.verdensId !== id && window.ruvovudForfatter.skriver,
    { timeout: VENT_MS, polling: 50 },
    id,
  );
  const kopi = (await forfatter(a)).verdensId;
  await skrivSidst(a, '6;I kopien;');
  await skrivSidst(b, '7;I B;');
  await iLageret(a, kopi, '6;I kopien;');
  await iLageret(b, id, '7;I B;');
  const alle = await lageret(a);
  assert.match(
    alle.find((v) => v.id === id).tekster['verden.csv'],
    /2;Fra A;\n4;Lige foer;\n5;Fra B igen;\n7;I B;$/,
  );
  assert.match(
    alle.find((v) => v.id === kopi).tekster['verden.csv'],
    /2;Fra A;\n4;Lige foer;\n5;Fra B igen;\n6;I kopien;$/,
  );

  // A third tab follows B; B closes, and the third tab writes by itself, from all B wrote.
  const c = await nySkrivebordsside(browser);
  await c.goto(`${adresse}forfatter.html`);
  await klar(c);
  await c.evaluate(async (id) => {
    const knap = [...document.querySelectorAll(`#verdensliste tr[data-id="${id}"] button`)].find(
      (k) => k.textContent === 'Åbn',
    );
    knap?.click();
  }, id);
  await c.waitForFunction(
    (id) => window.ruvovudForfatter.verdensId === id,
    { timeout: VENT_MS, polling: 50 },
    id,
  );
  assert.equal((await forfatter(c)).skriver, false, 'a third tab on the world B writes follows');
  await skrivSidst(b, '8;Sidst i B;');
  await b.close();
  await c.waitForFunction(() => window.ruvovudForfatter.skriver, { timeout: VENT_MS, polling: 50 });
  assert.match(
    await verdenCsv(c),
    /7;I B;\n8;Sidst i B;$/,
    'the tab that writes after B has all B wrote',
  );
  assert.equal(await c.$eval('#fanebesked', (e) => e.hidden), true);
}

// A page of the authors' page that counts the worlds' locks it is given (`laaseFaaet`) and hears
// what the tabs say to each other (`hoert`, after the page itself has heard it), for the test to
// wait on.
async function lyttendeFane(browser, adresse) {
  const side = await nySkrivebordsside(browser);
  await side.evaluateOnNewDocument(() => {
    const bed = LockManager.prototype.request;
    window.laaseFaaet = 0;
    LockManager.prototype.request = function (navn, ...resten) {
      const naarFaaet = resten.pop();
      return bed.call(this, navn, ...resten, (laas) => {
        if (laas) window.laaseFaaet += 1;
        return naarFaaet(laas);
      });
    };
  });
  await side.goto(`${adresse}forfatter.html`);
  await klar(side);
  await side.evaluate(() => {
    window.hoert = [];
    new BroadcastChannel('ruvovud-forfatter').onmessage = ({ data }) =>
      window.hoert.push(data.type);
  });
  return side;
}

// A tab asks for the world back while the tab it went to is still reading the store to take it:
// the taking ends before the handing over begins, so that the tab that asked last is the only one
// that writes, and a line typed there stays in the world's text.
async function tilbageUnderOvertagelse(baenk, adresse) {
  const browser = await baenk.startBrowser('tilbage');
  const a = await lyttendeFane(browser, adresse);
  const { verdensId: id } = await forfatter(a);
  const b = await lyttendeFane(browser, adresse);
  await skrivSidst(a, '2;Fra A;');
  await iLageret(a, id, '2;Fra A;');
  await a.evaluate(() => window.ruvovudForfatter.foerst());

  const slip = await holdLageret(browser, adresse);
  const laaseFoer = await b.evaluate(() => window.laaseFaaet);
  await b.bringToFront();
  await b.click('#overtag');
  await b.waitForFunction(
    (n) => window.laaseFaaet > n,
    { timeout: VENT_MS, polling: 50 },
    laaseFoer,
  );
  const { tjekket } = await forfatter(b);
  await b.evaluate(() => {
    window.hoert.length = 0;
  });
  await a.bringToFront();
  await a.click('#overtag');
  await b.waitForFunction(() => window.hoert.includes('giv'), { timeout: VENT_MS, polling: 50 });
  await slip();
  await a.waitForFunction(() => window.ruvovudForfatter.skriver, { timeout: VENT_MS, polling: 50 });
  // B is done with taking the world: whatever it shows, it has shown.
  await b.waitForFunction(
    (n) => window.ruvovudForfatter.tjekket > n,
    { timeout: VENT_MS, polling: 50 },
    tjekket,
  );

  // A line typed in each tab, B first, and kept in the model when the tab shows it.
  const vist = [];
  for (const [side, linje] of [
    [b, '3;B efter at have givet;'],
    [a, '4;A, som bad sidst;'],
  ]) {
    await skrivSidst(side, linje);
    await side.evaluate(() => window.ruvovudForfatter.foerst());
    if ((await verdenCsv(side)).split('\n').includes(linje)) vist.push(linje);
  }
  const [gemt] = (await lageret(a)).filter((v) => v.id === id);
  for (const linje of vist)
    assert.ok(
      gemt.tekster['verden.csv'].split('\n').includes(linje),
      `${linje}, shown where it was typed, is in the world's text, not only in a version`,
    );
  assert.deepEqual(vist, ['4;A, som bad sidst;'], 'only the tab that asked last takes keys');
  assert.deepEqual([(await forfatter(a)).skriver, (await forfatter(b)).skriver], [true, false]);
  await b.waitForFunction(
    () => window.ruvovudForfatter.tekster()['verden.csv'].endsWith('4;A, som bad sidst;'),
    { timeout: VENT_MS, polling: 50 },
  );
  assert.equal(
    await b.$eval('#fanebesked', (e) => e.hidden),
    false,
    'the tab that handed the world on is told it follows',
  );
}

const baenk = new Proevebaenk('forfatter-nedbrud');
await baenk.koer(async () => {
  const { adresse } = await baenk.startServer(sideMappe);
  const tilfaelde = [
    ['a browser crash', nedbrud],
    ['a tab closed before its write', lukketFoerSkrivning],
    ['two tabs on one world', toFaner],
    ['a world asked back while it is being taken', tilbageUnderOvertagelse],
  ];
  for (const [navn, koer] of tilfaelde) {
    try {
      await koer(baenk, adresse);
      console.log(`forfatter-nedbrud: ${navn}: passed`);
    } catch (fejl) {
      throw new Error(`${navn}: ${fejl.message}`, { cause: fejl });
    }
  }
});
