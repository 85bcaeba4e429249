// A model-based test of the authors' page in headless Chromium on a profile on disk: seeded random
// sequences of what authors do (type, reload, open a second tab, close one, take over or work on a
// copy, go back to a version, open a zip or a link, pause, and kill the whole browser process at a
// random moment, then start it again on the same profile) are run against the real page, and
// after each sequence, and after each kill, the store is held against a small model of what must
// be kept:
//   - after a kill, every line typed more than one second before it is in its world or a version;
//   - no tab's text is lost to another tab's: a line typed in any tab stays in its world's text,
//     the only place the author sees it, until the author goes back to a version (which keeps it
//     in one); a version that another tab's write, or a start, pushed it into does not count;
//   - every version listed goes back to exactly its text.
// (The second holds after a kill too, for the lines the first keeps: a start takes the newest of
// the store and the draft, so nothing older than a second may leave the world for a version.)
//
// A loss needs a pattern, not just any steps, so most sequences begin with one: a crash (a line
// typed, localStorage on disk, more typed, the browser killed a moment later, when the draft on
// disk is older than the store), or two tabs on one world typed in by turns; the rest are steps
// chosen at random. Kills come where they matter, not at every turn: a restart costs seconds.
//
// Each sequence runs on an origin of its own (a port of its own in front of the one server), so it
// starts from nothing and replays alone: sequence i runs with seed <seed>+i, and a failing one is
// run again by itself with
//
//   node web/test/forfatter-model.mjs <page folder (build-web/side)> 1 <its seed>
//
// The seed of a run is printed; without one, a run takes $RUVOVUD_SEED or the clock. The sequences
// share out over a few browsers, each on a profile of its own, so that one waiting for
// localStorage to reach the disk (the browser writes it some seconds after a change) or starting
// again after a kill leaves the others running; $MODEL_BROWSERE sets how many.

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
const BROWSERE = Math.max(1, Math.min(Number(process.env.MODEL_BROWSERE ?? 5), ANTAL));
// A crash pattern's kill comes after a pause of the author's up to this long, so that the lines
// typed just before are sometimes within the second and mostly not.
const PAUSE_FOER_NEDBRUD_MS = 2500;

function tilfaeldig(froe) {
  let a = froe >>> 0;
  const naeste = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    tal: (n) => Math.floor(naeste() * n),
    vaelg: (liste) => liste[Math.floor(naeste() * liste.length)],
    brok: naeste,
  };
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
    // Every line typed and seen in its tab: {verden, linje, tid, bevaret}, `bevaret` once the
    // author has gone back to a version of its world, which keeps the line in a version.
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
    // A browser started anew writes the origin's localStorage soon after its first change again.
    this.lsSkrevet = false;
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
    if (verdensId === verden && tekster['verden.csv'].split('\n').includes(linje))
      this.skrevet.push({ verden, linje, tid, bevaret: false });
    return linje;
  }

  async alleGemt() {
    await Promise.all(this.faner.map((s) => s.evaluate(() => window.ruvovudForfatter.foerst())));
  }

  // Every line the model holds is in its world's text, or, once the author went back to a version
  // of the world, in the world or one of its versions. A tab closed the moment after a key leaves
  // that key in its world's draft, for the next time the world is opened: a world that lacks a
  // line is opened again first, as the author would come back to it.
  async tjek(hvorfor) {
    await this.alleGemt();
    let mangler = this.mangler(await lageret(this.faner[0]));
    if (mangler.length === 0) return;
    for (const id of new Set(mangler.map(({ s }) => s.verden))) await this.aabnIgen(id);
    await this.alleGemt();
    mangler = this.mangler(await lageret(this.faner[0]));
    for (const { s, iVersion } of mangler) {
      assert.fail(
        `${hvorfor}: the line ${s.linje} typed in world ${s.verden} is ${iVersion ? 'no longer in it, only in a version it was pushed into' : 'neither in it nor in a version'}`,
      );
    }
  }

  // The lines of the model that `lager` (the store as lageret reads it) does not keep as it must.
  mangler(lager) {
    return this.skrevet.flatMap((s) => {
      const v = lager.find((x) => x.id === s.verden);
      const i = (tekster) => (tekster?.['verden.csv'] ?? '').split('\n').includes(s.linje);
      const iVersion = v?.versioner.some((x) => i(x.tekster)) ?? false;
      return v && (i(v.tekster) || (s.bevaret && iVersion)) ? [] : [{ s, iVersion }];
    });
  }

  // World `id` opened in a new tab, as the page opens the world last opened.
  async aabnIgen(id) {
    await this.faner[0].evaluate((id) => localStorage.setItem('ruvovud-forfatter-sidste', id), id);
    await this.trin('open the world again', async () => {
      await this.nyFane();
    });
  }

  // The whole browser killed, at once or while a line is being typed; started again on the same
  // profile. Lines typed within the last second may be gone; the rest must not. `pause`: the
  // author's pause before it, which is what the second is about: by default half the kills come
  // after one.
  async draeb(pause = this.tal.brok() < 0.5 ? this.tal.tal(1500) : 0) {
    const side = this.tal.vaelg(this.faner);
    await new Promise((ok) => setTimeout(ok, pause));
    // Half the kills come while a line is being typed.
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
      [
        'reload',
        8,
        true,
        async () => {
          await side.reload();
          await klar(side);
        },
      ],
      [
        'second tab',
        10,
        !laenge(3),
        async () => {
          await this.nyFane();
        },
      ],
      [
        'close a tab',
        5,
        laenge(2),
        async () => {
          this.faner.splice(this.faner.indexOf(side), 1);
          await side.close({ runBeforeUnload: true });
        },
      ],
      [
        'take over',
        25,
        !skriver,
        async () => {
          await side.bringToFront();
          await side.click('#overtag');
          await side.waitForFunction(() => window.ruvovudForfatter.skriver, VENT);
        },
      ],
      [
        'work on a copy',
        8,
        !skriver,
        async () => {
          const id = (await forfatter(side)).verdensId;
          await side.bringToFront();
          await side.click('#kopi-her');
          await side.waitForFunction(
            (id) => window.ruvovudForfatter.skriver && window.ruvovudForfatter.verdensId !== id,
            VENT,
            id,
          );
        },
      ],
      ['go back to a version', 8, skriver, () => this.gendan(side)],
      [
        'open a zip',
        4,
        true,
        () => this.nyVerden(side, async () => (await side.$('#aabn-zip')).uploadFile(this.zip)),
      ],
      [
        'open a link',
        3,
        true,
        () => {
          // A world of its own each time: the same link again opens the copy it made before.
          const link = tilLink(
            somFiler({ 'verden.csv': `${LINK_TEKST}2;Link ${this.naesteLinje++};\n` }),
            { navn: `Link ${this.froe}` },
          );
          return this.nyVerden(side, () => side.goto(`${this.side()}#${link}`));
        },
      ],
      ['pause until localStorage is on disk', 3, !this.lsSkrevet, () => this.tilDisken(side)],
      ['kill the browser', 3, true, () => this.draeb()],
    ].filter(([, , mulig]) => mulig);
  }

  // The author pauses until localStorage is on disk: once, as the browser writes it a minute
  // apart after the first time.
  tilDisken(side) {
    this.lsSkrevet = true;
    return localStorageSkrevet(side, path.join(this.baenk.midlertidig, this.profil));
  }

  // A step, timed by its kind and logged with what it gave.
  async trin(hvad, skridt) {
    const t = Date.now();
    // Logged before it runs: a step that fails names itself.
    const logget = [hvad, null];
    this.log.push(logget);
    logget[1] = (await skridt()) ?? null;
    tider[hvad] = [(tider[hvad]?.[0] ?? 0) + 1, (tider[hvad]?.[1] ?? 0) + Date.now() - t];
  }

  // One step chosen at random from those open but the kinds in `uden`.
  async handling(uden = []) {
    const side = this.tal.vaelg(this.faner);
    const muligheder = (await this.muligheder(side)).filter(([hvad]) => !uden.includes(hvad));
    let r = this.tal.tal(muligheder.reduce((sum, [, vaegt]) => sum + vaegt, 0));
    const [hvad, , , skridt] = muligheder.find(([, vaegt]) => (r -= vaegt) < 0);
    await this.trin(hvad, skridt);
  }

  // A crash with a draft on disk older than the store: a line typed, localStorage on disk, a line
  // more (the store has it, the disk's draft does not, for a minute), a few steps, and the kill.
  async nedbrudsmoenster() {
    const side = this.faner[0];
    await this.trin('type', () => this.skriv(side));
    await this.trin('pause until localStorage is on disk', () => this.tilDisken(side));
    await this.trin('type', () => this.skriv(side));
    for (let i = this.tal.tal(3); i > 0; i -= 1)
      await this.handling(['kill the browser', 'pause until localStorage is on disk']);
    await this.trin('kill the browser', () => this.draeb(this.tal.tal(PAUSE_FOER_NEDBRUD_MS)));
  }

  // Two tabs on one world typed in by turns, then steps at random; a kill ends a tenth of them.
  async tofanemoenster() {
    await this.trin('second tab', async () => {
      await this.nyFane();
    });
    for (const side of [this.faner[0], this.faner[1], this.faner[0]])
      await this.trin('type', () => this.skriv(side));
    for (let i = 0; i < HANDLINGER_PR_SEKVENS - 1; i += 1)
      await this.handling(['kill the browser']);
    if (this.tal.brok() < 0.1) await this.trin('kill the browser', () => this.draeb());
  }

  async nyVerden(side, aabn) {
    const id = (await forfatter(side)).verdensId;
    await side.bringToFront();
    await aabn();
    await side.waitForFunction(
      (id) =>
        window.ruvovudForfatter?.verdensId &&
        window.ruvovudForfatter.verdensId !== id &&
        window.ruvovudForfatter.tjekket > 0,
      VENT,
      id,
    );
    return (await forfatter(side)).verdensId;
  }

  // Goes back to a version chosen at random: the world then holds exactly the version's texts.
  async gendan(side) {
    await side.bringToFront();
    const numre = await side.$$eval('#versioner option', (o) => o.map((x) => x.value));
    if (numre.length === 0) return null;
    const nr = this.tal.vaelg(numre);
    const id = (await forfatter(side)).verdensId;
    const version = (await lageret(side))
      .find((v) => v.id === id)
      .versioner.find((v) => String(v.nr) === nr);
    await side.select('#versioner', nr);
    // The message of an earlier return to the same version is not this one's.
    await side.$eval('#besked', (e) => {
      e.textContent = '';
    });
    await side.click('#gendan');
    await side.waitForFunction(
      (nr) =>
        document.getElementById('fejl').textContent ||
        document.getElementById('besked').textContent.includes(`Version ${nr} er hentet frem`),
      VENT,
      nr,
    );
    assert.equal(
      await side.$eval('#fejl', (e) => e.textContent),
      '',
      `going back to version ${nr}`,
    );
    await this.alleGemt();
    assert.deepEqual(
      (await forfatter(side)).tekster,
      version.tekster,
      `version ${nr} shows exactly its text`,
    );
    assert.deepEqual(
      (await lageret(side)).find((v) => v.id === id).tekster,
      version.tekster,
      `version ${nr} is kept as exactly its text`,
    );
    for (const s of this.skrevet) if (s.verden === id) s.bevaret = true;
    return nr;
  }

  async koer() {
    await this.trin('start', async () => {
      await this.nyFane();
    });
    const moenster = this.tal.brok();
    if (moenster < 0.2) await this.nedbrudsmoenster();
    else if (moenster < 0.75) await this.tofanemoenster();
    else for (let i = 0; i < HANDLINGER_PR_SEKVENS; i += 1) await this.handling();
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
  let koert = 0;
  let naeste = 0;
  // One browser per profile for the sequences it takes in turn, started again after each kill.
  const bane = async (profil) => {
    let browser = await baenk.startBrowser(profil);
    for (let i = naeste++; i < ANTAL; i = naeste++) {
      const { server: proxy, adresse } = await taellendeProxy(server);
      const sekvens = new Sekvens({ baenk, browser, adresse, froe: FROE + i, profil, zip });
      try {
        await sekvens.koer();
      } catch (fejl) {
        fejlede += 1;
        console.error(
          `forfatter-model: sequence ${i} with seed ${FROE + i} FAILED: ${process.env.MODEL_STAK ? fejl.stack : fejl.message}\n  steps: ${JSON.stringify(sekvens.log)}`,
        );
      } finally {
        await sekvens.luk();
        if (sekvens.browser.connected) browser = sekvens.browser;
        else browser = await baenk.startBrowser(profil);
        proxy.close();
        proxy.closeAllConnections();
      }
      koert += 1;
      if (koert % 25 === 0)
        console.log(
          `forfatter-model: ${koert} sequences run, ${fejlede} failed, ${Math.round((Date.now() - start) / 1000)} s`,
        );
    }
  };
  await Promise.all(Array.from({ length: BROWSERE }, (_, n) => bane(`profil-${n}`)));
  console.log(`forfatter-model: time by step (ms): ${JSON.stringify(tider)}`);
  console.log(
    `forfatter-model: ${ANTAL - fejlede} passed, ${fejlede} failed (${Math.round((Date.now() - start) / 1000)} s)`,
  );
  if (fejlede) throw new Error(`${fejlede} of ${ANTAL} sequences lost text`);
});
