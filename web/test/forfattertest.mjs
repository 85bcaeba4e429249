// The authors' page driven as an author would, in headless Chromium: from an empty world, types
// a world of three rooms, a knife, a rat and Ole who watches it, with an exit to a missing room
// planted; the page must mark it with ruvovud-tjek's own message, word for word, on the exported
// files. Mended, the map shows three rooms and a click on a room goes to its line. The world is
// played in the page to Ole's reward with the native game's text on the exported files (same
// seed, same script), and again from a share link in a fresh browser profile. A reload in the
// middle of editing loses nothing; after one visit the page works offline; axe-core finds nothing
// serious or critical with messages shown. Then it measures what the README quotes.
//
//   node web/test/forfattertest.mjs <native build (build-tests)> <page folder (build-web/side)> [picture]
//
// Needs /usr/bin/chromium (or $CHROMIUM) and the npm packages of web/.

import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { unzipSync, zipSync } from 'fflate';

import { axeOvertraedelser, efterTjek, forfatter, tilFilensEnde } from './forfatterside.mjs';
import { VENT_MS, Proevebaenk, iagttagetFane, taellendeProxy } from './proevebaenk.mjs';

const [bygning, sideMappe, billede] = process.argv.slice(2);
if (!bygning || !sideMappe) {
  console.error('brug: forfattertest.mjs <bygning> <sidemappe> [billede.png]');
  process.exit(2);
}
const FROE = '7';

// The guide's small world, with the exit north from Stuen planted to lead to room 4.
const VERDEN = {
  'verden.csv':
    '3000;Himlen;Du svæver på en sky. En trappe fører ned.;0;0;0;0;0;1;1;\n' +
    '1;Stuen;En lav stue med en kamin. En dør fører mod nord.;2;0;0;0;3000;0;1;\n' +
    '2;Loftet;Et støvet loft fuld af gammelt skrammel.;0;0;1;0;0;0;0;\n',
  'ting-vaaben.csv': '1;kniv;1;4;1;0;En lille køkkenkniv.;\n',
  'vLink.csv': '1;1;\n',
  'monster.csv': '1;rotte;10;0;0;3;20;1;0;1;6;1;2;0;\n',
  'npc.csv':
    'Ole;1;1;2;Der er en rotte på loftet. Jag den væk!;Tak! Her er lidt for hjulpen. ;God dag igen.;Ole er en gammel mand.;50;\n',
};
const MED_FEJL = VERDEN['verden.csv'].replace(
  'kamin. En dør fører mod nord.;2;',
  'kamin. En dør fører mod nord.;4;',
);
const MANUSKRIPT = [
  'Test',
  'b kniv',
  'g nord',
  'a rotte',
  'a rotte',
  'a rotte',
  'g syd',
  'tal Ole',
  'slut',
];

const baenk = new Proevebaenk('forfatter');
const { midlertidig } = baenk;

// --- The authors' page ---

async function nySide(browser, adresse) {
  const side = await iagttagetFane(browser);
  await side.setViewport({ width: 1200, height: 900 });
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  if (adresse) await aabnForfatter(side, adresse);
  return side;
}

async function aabnForfatter(side, adresse) {
  await side.goto(adresse);
  await visKortet(side);
}

// The map is drawn once its section has come into view, and again after each check from then on.
async function visKortet(side) {
  await side.waitForFunction(() => window.ruvovudForfatter?.tjekket > 0, { timeout: VENT_MS });
  await side.$eval('.kortsektion', (e) => e.scrollIntoView());
  await side.waitForFunction(() => window.ruvovudForfatter.kortRum !== null, { timeout: VENT_MS });
}

async function tryk(side, selektor) {
  await side.focus(selektor);
  await side.keyboard.press('Enter');
}

// Opens the file in the editor and types `tekst` over what it held, as an author at a keyboard.
async function skrivFil(side, navn, tekst) {
  await side.select('#fil', navn);
  await side.click('#editor .cm-content');
  await side.keyboard.down('Control');
  await side.keyboard.press('a');
  await side.keyboard.up('Control');
  await side.keyboard.press('Backspace');
  await side.keyboard.type(tekst);
}

async function hentEksport(side, mappe) {
  const cdp = await side.createCDPSession();
  mkdirSync(mappe, { recursive: true });
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: mappe,
    eventsEnabled: true,
  });
  const hentet = new Promise((klar, ellers) => {
    cdp.on('Browser.downloadProgress', (e) => {
      if (e.state === 'completed') klar();
      else if (e.state === 'canceled') ellers(new Error("the export's download was cancelled"));
    });
    setTimeout(() => ellers(new Error('the export was not downloaded')), VENT_MS).unref();
  });
  await tryk(side, '#eksport');
  await hentet;
  const zip = readdirSync(mappe).find((n) => n.endsWith('.zip'));
  const filer = unzipSync(readFileSync(path.join(mappe, zip)));
  for (const [sti, bytes] of Object.entries(filer)) {
    assert.match(sti, /^dat\/[A-Za-z-]+\.(csv|txt)$/, 'the zip holds dat/');
    mkdirSync(path.join(mappe, 'verden', 'dat'), { recursive: true });
    writeFileSync(path.join(mappe, 'verden', sti), bytes);
  }
  await side.waitForFunction(
    () => /eksporteret som zip/.test(document.getElementById('gemt').textContent),
    { timeout: VENT_MS },
  );
  return path.join(mappe, 'verden');
}

// What the page shows of the check, as ruvovud-tjek prints it.
function sidensTjek(side) {
  return side.evaluate(() => ({
    // Each message's button, then the line that counts what follows from it, as the tool prints them.
    stdout: [...document.querySelectorAll('#meddelelser button, #meddelelser li > p')]
      .map((k) => `${k.textContent}\n`)
      .join(''),
    stderr: [
      'Verden i dat/:',
      ...[...document.querySelectorAll('#oversigt li')].map((l) => `  ${l.textContent}`),
      document.getElementById('optaelling').textContent,
    ]
      .map((l) => `${l}\n`)
      .join(''),
  }));
}

function nativeTjek(mappe) {
  const r = spawnSync(path.resolve(bygning, 'tools/ruvovud-tjek'), [], {
    cwd: mappe,
    encoding: 'utf8',
  });
  return { stdout: r.stdout, stderr: r.stderr };
}

// The map of the mended world as a screen reader has it: one list of rooms, one stop for Tab, with
// arrow keys inside; each room named with its exits in Danish and the rooms they reach; Enter goes
// to the room's line; nothing of the picture's own text.
async function kortForSkaermlaeser(side) {
  const fokus = () =>
    side.evaluate(() => ({
      navn: document.activeElement.getAttribute('aria-label'),
      iKortet: document.getElementById('kort').contains(document.activeElement),
    }));
  const ventet = [
    'Rum 3000: Himlen, himmel, sikkert. Udgange: ned til Stuen.',
    'Rum 1: Stuen, start, sikkert. Personer: Ole. Udgange: nord til Loftet; op til Himlen.',
    'Rum 2: Loftet. Monstre: rotte. Udgange: syd til Stuen.',
  ];
  const traeet = await side.accessibility.snapshot({ root: await side.$('#kort svg') });
  assert.equal(traeet.role, 'listbox');
  assert.deepEqual(
    traeet.children.map((b) => [b.role, b.name]),
    ventet.map((navn) => ['option', navn]),
  );
  // Drawn again (the items shown, then not), the map keeps the room clicked last.
  for (const vist of [true, false]) {
    await side.click('#kort-ting');
    await side.waitForFunction(
      (v) => document.querySelector('#kort svg')?.textContent.includes('Ting:') === v,
      { timeout: VENT_MS },
      vist,
    );
  }
  await side.focus('#kort-ting');
  await side.keyboard.press('Tab');
  assert.deepEqual(
    await fokus(),
    { navn: ventet[2], iKortet: true },
    'Tab comes to the room clicked last',
  );
  await side.keyboard.press('ArrowUp');
  await side.keyboard.press('ArrowUp');
  assert.deepEqual(await fokus(), { navn: ventet[0], iKortet: true });
  await side.keyboard.press('ArrowDown');
  await side.keyboard.press('Tab');
  assert.equal((await fokus()).iKortet, false, 'one Tab leaves the map');
  await side.keyboard.down('Shift');
  await side.keyboard.press('Tab');
  await side.keyboard.up('Shift');
  assert.deepEqual(await fokus(), { navn: ventet[1], iKortet: true }, 'back to the room last on');
  await side.select('#fil', 'npc.csv');
  await side.keyboard.press('Enter');
  assert.equal(await side.$eval('#fil', (e) => e.value), 'verden.csv');
  assert.match(await side.$eval('#felt', (e) => e.textContent), /^linje 2,/);
}

// --- Playing ---

// What a terminal shows of a game, as text to compare: escapes and whitespace aside, the prompt
// that the native game's line editor writes again before the typed line once, and the page's own
// word at the end (not the game's) left out.
const somTekst = (tekst) =>
  tekst
    .replace(/\x1b\[[0-9;?]*[A-Za-z]/g, '')
    .replace(/([^\r\n]+)\r\1/g, '$1')
    .replace('Spillet er slut. Genindlæs siden for at spille igen.', '')
    .replace(/\s+/g, '');

// The native game at a terminal (script(1) gives it one) of the page's width, on the exported
// files, with the same seed, given the keys the page was given (`trin`, from spilManuskript), each
// once the native game shows what the page showed when it asked for them; then until it shows what
// the page showed at its end (`sidens`). Where the two part, what the native game showed so far is
// returned for the comparison to name.
async function nativtSpil(mappe, trin, sidens) {
  const programmet = path.resolve(bygning, 'ruvovud');
  const spil = spawn(
    'script',
    ['-qfec', `stty cols 80 rows 500; exec ${programmet} --verden ${mappe}`, '/dev/null'],
    {
      env: {
        ...process.env,
        RUVOVUD_SEED: FROE,
        HOME: midlertidig,
        RUVOVUD_GEMMER: path.join(midlertidig, 'gemmer'),
        TERM: 'xterm',
        LANG: 'C.UTF-8',
        LC_ALL: 'C.UTF-8',
      },
    },
  );
  baenk.oprydning.push(() => spil.kill());
  let ud = '';
  spil.stdout.setEncoding('utf8');
  spil.stdout.on('data', (data) => {
    ud += data;
  });
  const fraNavnet = () => {
    const tekst = somTekst(ud);
    const navn = tekst.indexOf(NAVNESPOERGSMAAL);
    return navn < 0 ? null : tekst.slice(navn + NAVNESPOERGSMAAL.length);
  };
  // Whether the native game comes to show `tekst` (and `klar` holds), looked at whenever it writes
  // or ends.
  const viser = (tekst, klar = () => true) =>
    new Promise((svar) => {
      const vist = () => fraNavnet() === tekst && klar();
      const tjek = () => {
        if (!vist() && spil.exitCode === null && spil.signalCode === null) return;
        ryd();
        svar(vist());
      };
      const frist = setTimeout(() => {
        ryd();
        svar(false);
      }, VENT_MS);
      const ryd = () => {
        clearTimeout(frist);
        spil.stdout.off('data', tjek);
        spil.off('exit', tjek);
      };
      spil.stdout.on('data', tjek);
      spil.on('exit', tjek);
      tjek();
    });
  // A line typed before the line editor has taken the terminal would be echoed by the terminal as
  // well as by the editor: the editor has it once it has drawn its prompt over the game's.
  const redigerer = /libedit/.test(spawnSync('ldd', [programmet], { encoding: 'utf8' }).stdout);
  const editorensPrompt = () => /([^\r\n]+)\r\1$/.test(ud.replace(/\x1b\[[0-9;?]*[A-Za-z]/g, ''));
  for (const { taster, foer } of trin) {
    const linje = taster.endsWith('\r') && redigerer;
    if (!(await viser(foer, linje ? editorensPrompt : () => true))) break;
    spil.stdin.write(taster);
  }
  await viser(sidens);
  spil.kill();
  return somTekst(ud);
}

// Plays the script in the game page in `ramme` (a page or a frame) and returns the game's text
// from the name question on, as the native game's.
async function spilManuskript(ramme) {
  await ramme.waitForFunction(() => window.ruvovudSide?.tilstand.venter === 'linje', {
    timeout: VENT_MS,
  });
  await ramme.evaluate(() => {
    window.spilletsTekst = '';
    window.ruvovudSide.iagttag({
      udskrift: (t) => {
        window.spilletsTekst += t;
      },
      svar: (slags, linje) => {
        if (slags === 'linje' && linje) window.spilletsTekst += linje;
      },
    });
  });
  const trin = [];
  const svar = async (taster) => {
    trin.push({
      taster: taster.join(''),
      foer: somTekst(await ramme.evaluate(() => window.spilletsTekst)),
    });
    const foer = await ramme.evaluate(() => window.ruvovudSide.tilstand.laesninger);
    await ramme.evaluate((t) => window.ruvovudSide.tast(...t), taster);
    await ramme.waitForFunction(
      (n) =>
        window.ruvovudSide.tilstand.laesninger > n || window.ruvovudSide.tilstand.slut !== null,
      { timeout: VENT_MS },
      foer,
    );
  };
  for (const linje of MANUSKRIPT) {
    await svar([...linje, '\r']);
    // A pause for a key gets one, as a player gives it.
    while ((await ramme.evaluate(() => window.ruvovudSide.tilstand.venter)) === 'tast')
      await svar([' ']);
  }
  await ramme.waitForFunction(() => window.ruvovudSide.tilstand.slut !== null, {
    timeout: VENT_MS,
  });
  return { tekst: somTekst(await ramme.evaluate(() => window.spilletsTekst)), trin };
}

const NAVNESPOERGSMAAL = 'hvadskalnavnetvaere:';

function kraevSammeSpil(sidens, native, hvor) {
  const fraNavnet = native.slice(native.indexOf(NAVNESPOERGSMAAL) + NAVNESPOERGSMAAL.length);
  assert.ok(
    fraNavnet.includes('Tak!Hererlidtforhjulpen.dufaar:50EP'),
    `${hvor}: the native game reaches Ole's reward; its text ends: ${fraNavnet.slice(-600)}`,
  );
  assert.ok(sidens.includes('Tak!Hererlidtforhjulpen.dufaar:50EP'), `${hvor}: Ole's reward`);
  assert.equal(sidens, fraNavnet, `${hvor}: the game's text is the native game's`);
}

// --- Figures ---

// Bytes over the network until `klar` holds and every request made by then is answered, as on a
// first visit: nothing from the browser's cache (which profiles share; the test has been on the
// page before) nor from a service worker. `klar` must be a state the page's own loading ends in,
// or what is asked for just as it comes is counted in one run and not the next. The icons the
// browser fetches for the tab are left out: it asks for them at its own pace.
async function foersteBesoeg(browser, adresse, klar) {
  const kontekst = await browser.createBrowserContext();
  const side = await iagttagetFane(kontekst);
  const cdp = await side.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.setBypassServiceWorker', { bypass: true });
  let bytes = 0;
  // The requests not yet answered in full; counted once they are.
  const aabne = new Set();
  let alleBesvaret = () => {};
  const besvaret = (e) => {
    aabne.delete(e.requestId);
    if (aabne.size === 0) alleBesvaret();
  };
  const browserensEgne = new Set();
  cdp.on('Network.requestWillBeSent', (e) => {
    if (e.initiator.type === 'other' && e.type !== 'Document') browserensEgne.add(e.requestId);
    aabne.add(e.requestId);
  });
  // A response's headers are left out: the server's ETags hold the files' inode numbers, whose
  // length differs from one checkout to the next.
  const hovedBytes = new Map();
  cdp.on('Network.responseReceived', (e) => {
    hovedBytes.set(e.requestId, e.response.encodedDataLength);
  });
  cdp.on('Network.loadingFinished', (e) => {
    if (!browserensEgne.has(e.requestId)) {
      bytes += e.encodedDataLength - (hovedBytes.get(e.requestId) ?? 0);
    }
    besvaret(e);
  });
  cdp.on('Network.loadingFailed', besvaret);
  await side.goto(adresse);
  await side.waitForFunction(klar, { timeout: VENT_MS });
  if (aabne.size > 0) {
    await new Promise((klar, ellers) => {
      alleBesvaret = klar;
      setTimeout(
        () => ellers(new Error(`${aabne.size} requests of the first visit were never answered`)),
        VENT_MS,
      ).unref();
    });
  }
  await kontekst.close();
  return bytes;
}

// The authors' page's first visit, as everything the server sends (to the page, its Worker and its
// service worker) for what was asked for until `tid` (ms since the epoch), each file counted whole.
const sendtFoer = (svar, tid) =>
  svar.filter((s) => s.tid <= tid).reduce((sum, s) => sum + s.bytes, 0);

// Through the counting proxy, in a profile of its own: what the page fetched until the editor took
// keys, and until the map was drawn when the author scrolled to it at once. The copy for use
// without a network, which the page begins after the editor takes keys, is left out (the page
// sees no service worker), so that the map's figure is the map's.
async function forfattersFoersteBesoeg(browser, optaelling, adresse) {
  const fra = optaelling.svar.length;
  const kontekst = await browser.createBrowserContext();
  const side = await iagttagetFane(kontekst);
  await side.evaluateOnNewDocument(() => delete Navigator.prototype.serviceWorker);
  await side.setViewport({ width: 1200, height: 900 });
  await side.goto(adresse);
  await side.waitForFunction(() => window.ruvovudForfatter?.tarTaster, { timeout: VENT_MS });
  const tarTaster = await side.evaluate(() => window.ruvovudForfatter.tarTaster);
  await visKortet(side);
  const kortet = Date.now();
  await optaelling.besvaret(kortet);
  await kontekst.close();
  const svar = optaelling.svar.slice(fra);
  return {
    tilTaster: sendtFoer(svar, tarTaster),
    tilKortet: sendtFoer(svar, kortet),
    filerTilTaster: svar.filter((s) => s.tid <= tarTaster).map((s) => s.fil),
  };
}

// What an author's first visit may cost until the editor takes keys; the map's library waits
// until the map is shown.
const FORFATTERSIDEN_TIL_TASTER = 250000;
// The game page's first visit, its files' bytes as sent: 235,236 before the layers, the tables
// and the outbox; 244,899 after them, 242,762 once the command table was constant data; 246,441
// with answers for the words players typed and the prayer out of heaven, which players of the
// page use. The 7.5 KB the layers cost over the first figure are to be won back; nothing else
// may grow it. The count does not depend on timing (it always holds the terminal the page loads
// once the game waits) nor on the checkout (the responses' headers are left out).
const SPILSIDEN_FOER_FORFATTERE = 246500;
const median = (tal) => [...tal].sort((a, b) => a - b)[Math.floor(tal.length / 2)];

await baenk.koer(async () => {
  const { adresse } = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();
  const forfatterAdresse = `${adresse}forfatter.html?seed=${FROE}`;
  let side = await nySide(browser, forfatterAdresse);

  // From an empty world, the author types the world with the planted fault.
  await efterTjek(side, () => tryk(side, '#ny-tom'));
  await efterTjek(side, async () => {
    await skrivFil(side, 'verden.csv', MED_FEJL);
    for (const [navn, tekst] of Object.entries(VERDEN).slice(1)) await skrivFil(side, navn, tekst);
  });
  const medFejl = await forfatter(side);
  assert.deepEqual(Object.fromEntries(Object.keys(VERDEN).map((n) => [n, medFejl.tekster[n]])), {
    ...VERDEN,
    'verden.csv': MED_FEJL,
  });
  const fejlen = medFejl.tjek.fund.find((f) => f.alvor === 'fejl');
  assert.deepEqual(
    [fejlen.fil, fejlen.linje, fejlen.tekst],
    ['verden.csv', 2, 'udgangen mod nord fører til rum 4, som ikke findes; udgangen bruges ikke'],
  );

  // The page reports what ruvovud-tjek reports on the exported files, word for word.
  const eksportMedFejl = await hentEksport(side, path.join(midlertidig, 'eksport-1'));
  assert.deepEqual(await sidensTjek(side), nativeTjek(eksportMedFejl));

  // The message is marked at its line, and a click on it goes there.
  await side.select('#fil', 'verden.csv');
  await side.evaluate(() =>
    [...document.querySelectorAll('#meddelelser li.fejl button')][0].click(),
  );
  assert.match(await side.$eval('#felt', (e) => e.textContent), /^linje 2, felt 1: rum-ID/);
  assert.ok(await side.$('#editor .cm-lintRange-error'), 'the fault is marked in the editor');
  assert.ok(await side.$('#editor .cm-lint-marker-error'), 'the fault is marked beside its line');

  // axe-core, its AAA rules too, with a world open, messages, the map and the versions shown.
  assert.deepEqual(await axeOvertraedelser(side), [], 'axe-core');

  // The field the cursor stands in is named from the checker's table.
  await side.select('#fil', 'monster.csv');
  await side.click('#editor .cm-content');
  await side.keyboard.down('Control');
  await side.keyboard.press('Home');
  await side.keyboard.up('Control');
  for (let i = 0; i < '1;rotte;10;0;0;3;'.length; i += 1) await side.keyboard.press('ArrowRight');
  assert.equal(await side.$eval('#felt', (e) => e.textContent), 'linje 1, felt 7: træfkrav, THAC0');

  // Mended, the map shows three rooms; a click on Loftet goes to its line.
  const mended = await efterTjek(side, () => skrivFil(side, 'verden.csv', VERDEN['verden.csv']));
  assert.equal(mended.tjek.fejl, 0);
  assert.equal(mended.kortRum, 3);
  assert.equal(await side.$$eval('#kort g.node[data-rum]', (k) => k.length), 3);
  await side.select('#fil', 'npc.csv');
  await side.click('#kort g.node[data-rum="2"]');
  assert.equal(await side.$eval('#fil', (e) => e.value), 'verden.csv');
  assert.match(await side.$eval('#felt', (e) => e.textContent), /^linje 3,/);
  await kortForSkaermlaeser(side);
  if (billede) await side.screenshot({ path: billede, fullPage: true });

  // The export: ruvovud-tjek reports what the page reported, and the native game plays it.
  const eksport = await hentEksport(side, path.join(midlertidig, 'eksport-2'));
  assert.deepEqual(await sidensTjek(side), nativeTjek(eksport));

  // Played in the page to Ole's reward, with the native game's text.
  await tryk(side, '#spil');
  await side.waitForFunction(
    () => document.getElementById('spilramme')?.contentWindow?.ruvovudSide,
    { timeout: VENT_MS },
  );
  const ramme = side.frames().find((f) => f.url().includes('proeve'));
  const sidens = await spilManuskript(ramme);
  const nativt = await nativtSpil(eksport, sidens.trin, sidens.tekst);
  kraevSammeSpil(sidens.tekst, nativt, 'the page');

  // A reload in the middle of editing loses nothing, nor does a tab that dies the moment after a
  // keystroke.
  const lise = `${VERDEN['npc.csv']}Lise;1;0;0;Hej.;Tak.;Hej igen.;Lise`;
  await skrivFil(side, 'npc.csv', lise);
  await side.reload();
  await side.waitForFunction(() => window.ruvovudForfatter?.tjekket > 0, { timeout: VENT_MS });
  assert.equal((await forfatter(side)).tekster['npc.csv'], lise);
  await tilFilensEnde(side, 'npc.csv');
  const cdp = await side.createCDPSession();
  await side.keyboard.type(';');
  // The tab is gone once the page has crashed: an answer to the command itself may never come.
  const nedbrudt = new Promise((saadan) => side.once('error', saadan));
  cdp.send('Page.crash').catch(() => {});
  await nedbrudt;
  const efterNedbrud = await nySide(browser, forfatterAdresse);
  assert.equal((await forfatter(efterNedbrud)).tekster['npc.csv'], `${lise};`);
  await side.close();
  side = efterNedbrud;
  await efterTjek(side, () => skrivFil(side, 'npc.csv', VERDEN['npc.csv']));

  // A share link, opened in a fresh profile, plays the world.
  await tryk(side, '#del');
  const link = await side.$eval('#link', (e) => e.value);
  assert.ok(link.startsWith(`${adresse}#verden=`), link.slice(0, 80));
  const andenBrowser = await baenk.startBrowser('anden-profil');
  const delt = await iagttagetFane(andenBrowser);
  await delt.goto(link.replace('#', `?seed=${FROE}#`));
  kraevSammeSpil((await spilManuskript(delt)).tekst, nativt, 'the share link');
  // The exported zip, opened on the game's page ("Åbn en verden"), plays the world there, in a
  // profile that has kept no game.
  const zipSide = await iagttagetFane(await andenBrowser.createBrowserContext());
  await zipSide.goto(`${adresse}?seed=${FROE}`);
  await zipSide.waitForFunction(() => window.ruvovudSide?.tilstand.venter === 'linje', {
    timeout: VENT_MS,
  });
  await zipSide.evaluate(() => {
    window.foerZippen = true;
  });
  const eksportZip = path.join(
    path.dirname(eksport),
    readdirSync(path.dirname(eksport)).find((n) => n.endsWith('.zip')),
  );
  await (await zipSide.$('#verdensfil')).uploadFile(eksportZip);
  await zipSide.waitForFunction(
    () =>
      !window.foerZippen &&
      location.hash.startsWith('#verden=') &&
      window.ruvovudSide?.tilstand.venter === 'linje',
    { timeout: VENT_MS },
  );
  kraevSammeSpil((await spilManuskript(zipSide)).tekst, nativt, 'the zip opened on the game page');
  // On the authors' page the link opens a copy to edit.
  const kopi = await nySide(andenBrowser, link.replace(`${adresse}#`, `${adresse}forfatter.html#`));
  const kopiens = (await forfatter(kopi)).tekster;
  assert.deepEqual(Object.fromEntries(Object.keys(VERDEN).map((n) => [n, kopiens[n]])), VERDEN);

  // Offline after one visit.
  await side.waitForFunction(() => window.ruvovudForfatter.udenNet, { timeout: VENT_MS });
  await side.setOfflineMode(true);
  await side.reload();
  await visKortet(side);
  assert.equal((await forfatter(side)).kortRum, 3, 'the map offline');
  await side.setOfflineMode(false);

  // A zip from elsewhere: a file in UTF-8 is converted and told, a stray byte reaches the checker
  // as the native tool sees it.
  const fremmed = path.join(midlertidig, 'fremmed');
  const raa = {
    'dat/verden.csv': Buffer.from(VERDEN['verden.csv'].replace('Stuen', 'St\x80uen'), 'latin1'),
    'dat/npc.csv': Buffer.from(VERDEN['npc.csv'], 'utf8'),
  };
  for (const [sti, bytes] of Object.entries(raa)) {
    mkdirSync(path.join(fremmed, 'dat'), { recursive: true });
    writeFileSync(path.join(fremmed, sti), bytes);
  }
  writeFileSync(path.join(midlertidig, 'fremmed.zip'), zipSync(raa));
  const aabnet = await efterTjek(side, async () =>
    (await side.$('#aabn-zip')).uploadFile(path.join(midlertidig, 'fremmed.zip')),
  );
  assert.equal(aabnet.tekster['npc.csv'], VERDEN['npc.csv']);
  assert.match(
    await side.$eval('#besked', (e) => e.textContent),
    /npc\.csv var skrevet i UTF-8 og er omsat/,
  );
  const verdensLinjer = (tekst) => tekst.split('\n').filter((l) => l.startsWith('dat/verden.csv'));
  const fremmedNativt = verdensLinjer(nativeTjek(fremmed).stdout);
  assert.ok(
    fremmedNativt.some((l) => l.includes('0x80')),
    fremmedNativt.join('\n'),
  );
  assert.deepEqual(verdensLinjer((await sidensTjek(side)).stdout), fremmedNativt);

  // A folder, opened and written back. The origin's private file system stands in for the folder a
  // picker would give, through the same calls: headless Chromium shows no picker.
  const latin1 = (tekst) => [...Buffer.from(tekst, 'latin1')];
  await side.evaluate(
    async (filer) => {
      const mappe = await (
        await navigator.storage.getDirectory()
      ).getDirectoryHandle('min-verden', { create: true });
      const dat = await mappe.getDirectoryHandle('dat', { create: true });
      for (const [navn, bytes] of Object.entries(filer)) {
        const skriver = await (await dat.getFileHandle(navn, { create: true })).createWritable();
        await skriver.write(new Uint8Array(bytes));
        await skriver.close();
      }
      window.showDirectoryPicker = async () => mappe;
    },
    Object.fromEntries(Object.entries(VERDEN).map(([navn, tekst]) => [navn, latin1(tekst)])),
  );
  const fraMappen = await efterTjek(side, () => tryk(side, '#aabn-mappe'));
  for (const [navn, tekst] of Object.entries(VERDEN))
    assert.equal(fraMappen.tekster[navn], tekst, `${navn} from the folder`);
  const rettet = VERDEN['npc.csv'].replace('en gammel mand.', 'en gammel mand på 90 år.');
  await efterTjek(side, () => skrivFil(side, 'npc.csv', rettet));
  await tryk(side, '#skriv-mappe');
  await side.waitForFunction(
    () => /skrevet til mappen/.test(document.getElementById('gemt').textContent),
    { timeout: VENT_MS },
  );
  const skrevet = await side.evaluate(async () => {
    const dat = await (
      await (await navigator.storage.getDirectory()).getDirectoryHandle('min-verden')
    ).getDirectoryHandle('dat');
    return [
      ...new Uint8Array(await (await (await dat.getFileHandle('npc.csv')).getFile()).arrayBuffer()),
    ];
  });
  assert.deepEqual(skrevet, latin1(rettet), 'the folder holds the edit, in Latin-1');

  // --- Figures for the README ---
  await efterTjek(side, () => tryk(side, '#ny-skibet'));
  await tryk(side, '#del');
  const skibetLink = await side.$eval('#link', (e) => e.value);
  const tider = [];
  for (let i = 0; i < 5; i += 1) {
    await side.select('#fil', 'verden.csv');
    await side.click('#editor .cm-content');
    const efter = await efterTjek(side, () => side.keyboard.type(i % 2 ? 'x' : ' '));
    tider.push(efter.tjekMs);
  }
  const proxy = await taellendeProxy(adresse);
  baenk.oprydning.push(() => proxy.server.close());
  const forfatterBesoeg = await forfattersFoersteBesoeg(
    browser,
    proxy.optaelling,
    `${proxy.adresse}forfatter.html?seed=${FROE}`,
  );
  const spilBytes = await foersteBesoeg(
    browser,
    `${adresse}?seed=${FROE}`,
    // The terminal (xterm.js) the page loads once the game first waits, open with its style sheet.
    () => document.querySelector('.xterm-screen') !== null,
  );
  console.log(
    `forfattertest: the shipped world's share link is ${skibetLink.length} characters (${skibetLink.length - adresse.length} after the page's address)`,
  );
  console.log(
    `forfattertest: keystroke to the checker's marks on the shipped world: median ${Math.round(median(tider))} ms of 5, the ${300} ms pause in typing included`,
  );
  console.log(
    `forfattertest: first visit, over the network: the authors' page ${forfatterBesoeg.tilTaster} bytes until the editor takes keys, ${forfatterBesoeg.tilKortet} bytes until the map is drawn (the copy for use offline aside); the game's page ${spilBytes} bytes`,
  );
  assert.ok(
    forfatterBesoeg.tilTaster <= FORFATTERSIDEN_TIL_TASTER,
    `the authors' page costs ${forfatterBesoeg.tilTaster} bytes until the editor takes keys: ${forfatterBesoeg.filerTilTaster.join(' ')}`,
  );
  // The game's page as it was before there was an authors' page, less what the game's steps took
  // off: what only authors use must not make the players' first visit dearer.
  assert.ok(
    spilBytes <= SPILSIDEN_FOER_FORFATTERE,
    `the game's page grew to ${spilBytes} bytes, from ${SPILSIDEN_FOER_FORFATTERE}`,
  );
  console.log('forfattertest: passed');
});
