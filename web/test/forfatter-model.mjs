// A model-based test of the authors' page in headless Chromium on a profile on disk: seeded random
// sequences of what authors do (type, reload, open a second tab, close one, take over or work on a
// copy, go back to a version, open a zip or a link, pause, and kill the whole browser process at a
// random moment, then start it again on the same profile) are run against the real page, and
// after each sequence, and after each kill, the store is held against a small model of what must
// be kept:
//   - after a kill, every line typed more than one second before it is in its world or a version;
//   - otherwise every line typed in any tab is in its world or a version (no tab's text is lost to
//     another's);
//   - every version listed goes back to exactly its text.
//
// Each sequence runs on an origin of its own (a port of its own in front of the one server), so it
// starts from nothing and replays alone: sequence i runs with seed <seed>+i, and a failing one is
// run again by itself with
//
//   node web/test/forfatter-model.mjs <page folder (build-web/side)> 1 <its seed>
//
// The seed of a run is printed; without one, a run takes $RUVOVUD_SEED or the clock.

import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { zipSync } from 'fflate';

import { somFiler } from '../forfatter/eksport.mjs';
import { tilLink } from '../verden/verdenslink.mjs';
import { forfatter, nySkrivebordsside, tilFilensEnde } from './forfatterside.mjs';
import { draeb, klar, lageret, localStorageSkrevet } from './forfatterprofil.mjs';
import { Proevebaenk, taellendeProxy } from './proevebaenk.mjs';

const [sideMappe, antalArg = '200', froeArg] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: forfatter-model.mjs <sidemappe> [antal] [frø]');
  process.exit(2);
}
const ANTAL = Number(antalArg);
const FROE = Number(froeArg ?? process.env.RUVOVUD_SEED ?? Date.now() % 1_000_000);
// A tab in the background draws no frames: the waits look at the page's state every 50 ms instead.
const VENT = { timeout: 20000, polling: 50 };
// The page's promise: a key is on disk this long after it was pressed.
const HOLDBAR_MS = 1000;
const HANDLINGER_PR_SEKVENS = 4;

function tilfaeldig(froe) {
  let a = froe >>> 0;
  const naeste = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return { tal: (n) => Math.floor(naeste() * n), vaelg: (liste) => liste[Math.floor(naeste() * liste.length)], brok: naeste };
}

// Where the time goes, by kind of step: how many, and their ms.
const tider = {};

const ZIP_TEKST = '1;Hytten;En lille hytte.;0;0;0;0;0;0;1;\n';
const LINK_TEKST = '1;Stranden;En strand.;0;0;0;0;0;0;1;\n';

// One sequence on origin `adresse`: the model is what was typed where, and when.
class Sekvens {
  constructor({ baenk, browser, adresse, froe, profil, zip }) {
    Object.assign(this, { baenk, browser, adresse, froe, profil, zip });
    this.tal = tilfaeldig(froe);
    this.faner = [];
    // Every line typed and seen in its tab: {verden, linje, tid}.
    this.skrevet = [];
    this.log = [];
    this.naesteLinje = 0;
    this.lsSkrevet = false;
  }

  side() {
    return `${this.adresse}forfatter.html`;
  }

  async startBrowser() {
    this.browser = await this.baenk.startBrowser(this.profil);
    this.faner = [];
    await this.nyFane();
  }

  async luk() {
    await Promise.all(this.faner.map((s) => s.close().catch(() => {})));
  }

  async nyFane(adresse = this.side()) {
    const side = await nySkrivebordsside(this.browser);
    await side.goto(adresse);
    await klar(side);
    this.faner.push(side);
    return side;
  }

  // A line typed at the end of verden.csv in a tab; kept in the model once the tab shows it.
  async skriv(side) {
    const linje = `${90 + this.naesteLinje++};L${this.froe}x${this.naesteLinje};`;
    await side.bringToFront();
    const verden = (await forfatter(side)).verdensId;
    await tilFilensEnde(side, 'verden.csv');
    // A line at a time, as a paste or a phone's keyboard gives it: the page saves each change alike.
    await side.keyboard.press('Enter');
    await side.keyboard.sendCharacter(linje);
    const tid = Date.now();
    const { verdensId, tekster } = await forfatter(side);
    if (verdensId === verden && tekster['verden.csv'].split('\n').includes(linje)) this.skrevet.push({ verden, linje, tid });
    return linje;
  }

  async alleGemt() {
    await Promise.all(this.faner.map((s) => s.evaluate(() => window.ruvovudForfatter.foerst())));
  }

  // Every line the model holds is in its world or one of the world's versions.
  async tjek(hvorfor) {
    await this.alleGemt();
    const lager = await lageret(this.faner[0]);
    for (const { verden, linje } of this.skrevet) {
      const v = lager.find((x) => x.id === verden);
      const i = (tekster) => (tekster?.['verden.csv'] ?? '').split('\n').includes(linje);
      assert.ok(v && (i(v.tekster) || v.versioner.some((x) => i(x.tekster))), `${hvorfor}: the line ${linje} typed in world ${verden} is neither in it nor in a version`);
    }
  }

  // The whole browser killed, at once or while a line is being typed; started again on the same
  // profile. Lines typed within the last second may be gone; the rest must not.
  async draeb() {
    const side = this.tal.vaelg(this.faner);
    // Half the kills come after a pause of the author's, which is what the second is about; the
    // other half while a line is being typed.
    if (this.tal.brok() < 0.5) await new Promise((ok) => setTimeout(ok, this.tal.tal(1500)));
    const underSkrivning = this.tal.brok() < 0.5;
    const skrivning = underSkrivning ? this.skriv(side).catch(() => null) : null;
    if (underSkrivning) await new Promise((ok) => setTimeout(ok, this.tal.tal(300)));
    const tid = Date.now();
    await draeb(this.browser);
    await skrivning;
    this.skrevet = this.skrevet.filter((s) => s.tid < tid - HOLDBAR_MS);
    await this.startBrowser();
    await this.tjek('after a browser kill');
  }

  // The steps open to the author now, with their weights: [name, weight, step].
  async muligheder(side) {
    // A page that knows nothing of tabs lets every tab write.
    const skriver = (await forfatter(side)).skriver ?? true;
    const laenge = (linjer) => this.faner.length >= linjer;
    return [
      ['type', 40, true, () => this.skriv(side)],
      ['reload', 8, true, async () => {
        await side.reload();
        await klar(side);
      }],
      ['second tab', 10, !laenge(3), async () => {
        await this.nyFane();
      }],
      ['close a tab', 5, laenge(2), async () => {
        this.faner.splice(this.faner.indexOf(side), 1);
        await side.close({ runBeforeUnload: true });
      }],
      ['take over', 25, !skriver, async () => {
        await side.bringToFront();
        await side.click('#overtag');
        await side.waitForFunction(() => window.ruvovudForfatter.skriver, VENT);
      }],
      ['work on a copy', 8, !skriver, async () => {
        const id = (await forfatter(side)).verdensId;
        await side.bringToFront();
        await side.click('#kopi-her');
        await side.waitForFunction((id) => window.ruvovudForfatter.skriver && window.ruvovudForfatter.verdensId !== id, VENT, id);
      }],
      ['go back to a version', 8, skriver, () => this.gendan(side)],
      ['open a zip', 4, true, () => this.nyVerden(side, async () => (await side.$('#aabn-zip')).uploadFile(this.zip))],
      ['open a link', 3, true, () => {
        // A world of its own each time: the same link again opens the copy it made before.
        const link = tilLink(somFiler({ 'verden.csv': `${LINK_TEKST}2;Link ${this.naesteLinje++};\n` }), { navn: `Link ${this.froe}` });
        return this.nyVerden(side, () => side.goto(`${this.side()}#${link}`));
      }],
      // The author pauses until localStorage is on disk: once, as the browser writes it a minute
      // apart after the first time.
      ['pause until localStorage is on disk', 3, !this.lsSkrevet, () => {
        this.lsSkrevet = true;
        return localStorageSkrevet(side, path.join(this.baenk.midlertidig, this.profil));
      }],
      ['kill the browser', 7, true, () => this.draeb()],
    ].filter(([, , mulig]) => mulig);
  }

  // One step chosen at random from those open; its name and what it gave.
  async handling() {
    const side = this.tal.vaelg(this.faner);
    const muligheder = await this.muligheder(side);
    let r = this.tal.tal(muligheder.reduce((sum, [, vaegt]) => sum + vaegt, 0));
    const [hvad, , , skridt] = muligheder.find(([, vaegt]) => (r -= vaegt) < 0);
    return [hvad, (await skridt()) ?? null];
  }

  async nyVerden(side, aabn) {
    const id = (await forfatter(side)).verdensId;
    await side.bringToFront();
    await aabn();
    await side.waitForFunction((id) => window.ruvovudForfatter?.verdensId && window.ruvovudForfatter.verdensId !== id && window.ruvovudForfatter.tjekket > 0, VENT, id);
    return (await forfatter(side)).verdensId;
  }

  // Goes back to a version chosen at random: the world then holds exactly the version's texts.
  async gendan(side) {
    await side.bringToFront();
    const numre = await side.$$eval('#versioner option', (o) => o.map((x) => x.value));
    if (numre.length === 0) return null;
    const nr = this.tal.vaelg(numre);
    const id = (await forfatter(side)).verdensId;
    const version = (await lageret(side)).find((v) => v.id === id).versioner.find((v) => String(v.nr) === nr);
    await side.select('#versioner', nr);
    // The message of an earlier return to the same version is not this one's.
    await side.$eval('#besked', (e) => {
      e.textContent = '';
    });
    await side.click('#gendan');
    await side.waitForFunction((nr) => document.getElementById('fejl').textContent || document.getElementById('besked').textContent.includes(`Version ${nr} er hentet frem`), VENT, nr);
    assert.equal(await side.$eval('#fejl', (e) => e.textContent), '', `going back to version ${nr}`);
    await this.alleGemt();
    assert.deepEqual((await forfatter(side)).tekster, version.tekster, `version ${nr} shows exactly its text`);
    assert.deepEqual((await lageret(side)).find((v) => v.id === id).tekster, version.tekster, `version ${nr} is kept as exactly its text`);
    return nr;
  }

  async koer() {
    const t = Date.now();
    await this.nyFane();
    tider.start = [(tider.start?.[0] ?? 0) + 1, (tider.start?.[1] ?? 0) + Date.now() - t];
    for (let i = 0; i < HANDLINGER_PR_SEKVENS; i += 1) {
      const t = Date.now();
      this.log.push(await this.handling());
      const [hvad] = this.log.at(-1);
      tider[hvad] = [(tider[hvad]?.[0] ?? 0) + 1, (tider[hvad]?.[1] ?? 0) + Date.now() - t];
    }
    await this.tjek('at the end');
  }
}

const baenk = new Proevebaenk('forfatter-model');
await baenk.koer(async () => {
  console.log(`forfatter-model: ${ANTAL} sequences, seed ${FROE}`);
  const { adresse: server } = await baenk.startServer(sideMappe);
  const zip = path.join(baenk.midlertidig, 'lille.zip');
  writeFileSync(zip, zipSync({ 'dat/verden.csv': Buffer.from(ZIP_TEKST, 'latin1') }));
  const start = Date.now();
  let fejlede = 0;
  // One browser for the sequences, started again after each kill.
  let browser = await baenk.startBrowser('profil');
  for (let i = 0; i < ANTAL; i += 1) {
    const { server: proxy, adresse } = await taellendeProxy(server);
    const sekvens = new Sekvens({ baenk, browser, adresse, froe: FROE + i, profil: 'profil', zip });
    try {
      await sekvens.koer();
    } catch (fejl) {
      fejlede += 1;
      console.error(`forfatter-model: sequence with seed ${FROE + i} FAILED: ${process.env.MODEL_STAK ? fejl.stack : fejl.message}\n  steps: ${JSON.stringify(sekvens.log)}`);
    } finally {
      await sekvens.luk();
      if (sekvens.browser.connected) browser = sekvens.browser;
      else browser = await baenk.startBrowser('profil');
      proxy.close();
      proxy.closeAllConnections();
    }
    if ((i + 1) % 25 === 0) console.log(`forfatter-model: ${i + 1} sequences run, ${fejlede} failed, ${Math.round((Date.now() - start) / 1000)} s`);
  }
  console.log(`forfatter-model: time by step (ms): ${JSON.stringify(tider)}`);
  console.log(`forfatter-model: ${ANTAL - fejlede} passed, ${fejlede} failed (${Math.round((Date.now() - start) / 1000)} s)`);
  if (fejlede) throw new Error(`${fejlede} of ${ANTAL} sequences lost text`);
});
