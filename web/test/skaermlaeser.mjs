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

import {execFileSync, spawn} from 'node:child_process';
import {copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

import {FORMAAL} from '../side/laesevisning.js';
import {Proevebaenk} from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: skaermlaeser.mjs <sidemappe>');
  process.exit(2);
}
const MAPPE = path.dirname(fileURLToPath(import.meta.url));
const VENT_MS = 20000;
// A player's pace: a key each 120 ms, and a turn is heard out before the next is typed.
const TASTEPAUSE_MS = 120;
const STILLE_MS = 1500;
// The game: a name, then commands; the game's key pauses come between, and each is a turn too.
const SPIL = ['Anna', 'h', 'u seddel', 'b kofte', 'stat', 'g ned', 'tal Bodil', 'u opslag',
  'g ost', 'se', 'u kniv', 'b kniv', 'g vest', 'se', 'stat'];
const MINDST_TURE = 15;

const baenk = new Proevebaenk('skaermlaeser');
const {midlertidig, oprydning} = baenk;
const vent = (ms) => new Promise((faerdig) => setTimeout(faerdig, ms));

// --- The desktop: display, session bus, accessibility bus, speech, Orca, Chromium ---

const hjem = path.join(midlertidig, 'hjem');
const miljoe = {...process.env, HOME: hjem, XDG_RUNTIME_DIR: path.join(midlertidig, 'koersel'),
  XDG_CONFIG_HOME: path.join(hjem, '.config'), GTK_MODULES: 'gail:atk-bridge', NO_AT_BRIDGE: '0',
  ACCESSIBILITY_ENABLED: '1', LANG: 'C.UTF-8'};

// Speech through espeak-ng to ALSA's device that plays nothing; speech-dispatcher would otherwise
// wait for a sound server that is not there, and Orca with it.
function forberedHjem() {
  mkdirSync(miljoe.XDG_RUNTIME_DIR, {recursive: true, mode: 0o700});
  mkdirSync(path.join(hjem, '.config/speech-dispatcher'), {recursive: true});
  writeFileSync(path.join(hjem, '.asoundrc'), 'pcm.!default { type null }\n');
  writeFileSync(path.join(hjem, '.config/speech-dispatcher/speechd.conf'), [
    'AudioOutputMethod "alsa"', 'AudioALSADevice "null"',
    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"', 'DefaultModule espeak-ng',
    `LogDir "${path.join(midlertidig, 'tale')}"`, ''].join('\n'));
}

// Starts a program of the desktop, stopped by its PID when the test ends. The test waits for it
// to be gone, so that Chromium writes no more into the folder that is removed after it.
function start(program, argumenter, valg = {}) {
  const proces = spawn(program, argumenter, {env: miljoe, stdio: 'ignore', ...valg});
  oprydning.push(() => stop(proces));
  return proces;
}

function stop(proces) {
  if (proces.exitCode !== null || proces.signalCode !== null) return Promise.resolve();
  const borte = new Promise((faerdig) => proces.once('exit', faerdig));
  proces.kill();
  const frist = setTimeout(() => proces.kill('SIGKILL'), 5000);
  return borte.finally(() => clearTimeout(frist));
}

// Xvfb names the display it found free on the descriptor it is given.
async function startSkaerm() {
  const xvfb = start('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x900x24', '-nolisten',
    'tcp'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const nummer = await new Promise((faerdig, fejl) => {
    xvfb.stdio[3].once('data', (data) => faerdig(String(data).trim()));
    xvfb.once('exit', () => fejl(new Error('Xvfb did not start')));
  });
  miljoe.DISPLAY = `:${nummer}`;
}

function startBusser() {
  const ud = execFileSync('dbus-launch', ['--sh-syntax'], {env: miljoe, encoding: 'utf8'});
  miljoe.DBUS_SESSION_BUS_ADDRESS = ud.match(/DBUS_SESSION_BUS_ADDRESS='([^']+)'/)[1];
  const pid = Number(ud.match(/DBUS_SESSION_BUS_PID=(\d+)/)[1]);
  oprydning.push(() => process.kill(pid));
  start('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately']);
}

// --- What Orca says ---

const orcaLog = path.join(midlertidig, 'orca.log');
// Orca's echo of each key typed is said apart, with a blank before its settings.
const TALE = /SPEECH OUTPUT: '(.*)'( ?)\{/u;

function ytringer() {
  if (!existsSync(orcaLog)) return [];
  return readFileSync(orcaLog, 'utf8').split('\n').flatMap((linje) => {
    const fundet = linje.match(TALE);
    return fundet && fundet[2] === '' ? [fundet[1].replace(/\s+/gu, ' ').trim()] : [];
  });
}

async function ventPaa(hvad, besked) {
  const frist = Date.now() + VENT_MS;
  while (!hvad()) {
    if (Date.now() > frist) throw new Error(besked);
    await vent(100);
  }
}

// Waits until Orca has said something since `antal` utterances and then been quiet a while.
async function naarOrcaTier(antal, hvad) {
  await ventPaa(() => ytringer().length > antal, `Orca said nothing after ${hvad}`);
  for (let nu = ytringer().length; ;) {
    await vent(STILLE_MS);
    const senere = ytringer().length;
    if (senere === nu) return;
    nu = senere;
  }
}

function startOrca() {
  // Orca's output module for speech-dispatcher has a list of punctuation of its own; read text is
  // all that counts here.
  start('/usr/bin/python3', [path.join(MAPPE, 'orca-linje.py'), orcaLog, '--replace']);
  return ventPaa(() => ytringer().includes('Screen reader on.'), 'Orca did not start');
}

async function startChromium() {
  const chromium = start(process.env.CHROMIUM || '/usr/bin/chromium', ['--no-sandbox',
    '--force-renderer-accessibility', '--remote-debugging-port=0',
    '--remote-debugging-address=127.0.0.1', `--user-data-dir=${path.join(midlertidig, 'profil')}`,
    '--no-first-run', '--disable-gpu', '--disable-quic', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--window-size=1280,900', 'about:blank'],
  {stdio: ['ignore', 'ignore', 'pipe']});
  const adresse = await new Promise((faerdig, fejl) => {
    let tekst = '';
    chromium.stderr.on('data', (data) => {
      tekst += data;
      const fundet = tekst.match(/DevTools listening on (ws:\S+)/u);
      if (fundet) faerdig(fundet[1]);
    });
    chromium.once('exit', () => fejl(new Error('Chromium did not start')));
  });
  return puppeteer.connect({browserWSEndpoint: adresse, defaultViewport: null});
}

// --- Playing ---

// Keys as a player types them, to the window that has the focus.
function skriv(tekst) {
  if (tekst !== '') {
    execFileSync('xdotool', ['type', '--delay', String(TASTEPAUSE_MS), tekst], {env: miljoe});
  }
}
const tryk = (tast) => execFileSync('xdotool', ['key', tast], {env: miljoe});

const spilTilstand = (side) => side.evaluate(() => ({
  ...window.ruvovudSide.tilstand,
  besked: document.getElementById('oplaesning').textContent.replace(/\s+/gu, ' ').trim(),
  formaal: document.getElementById('indtastning').dataset.formaal,
}));

// One turn: what the player did, the page's message for it, and what Orca said after the keys.
async function tur(side, handling, hvad) {
  const foer = await spilTilstand(side);
  const antal = ytringer().length;
  handling();
  await side.waitForFunction((n) => {
    const {laesninger, slut} = window.ruvovudSide.tilstand;
    return laesninger > n || slut !== null;
  }, {timeout: VENT_MS}, foer.laesninger);
  await naarOrcaTier(antal, `"${hvad}"`);
  const nu = await spilTilstand(side);
  return {hvad, besked: nu.besked, formaal: nu.formaal, sagt: ytringer().slice(antal)};
}

// Plays the game from a page with nothing kept; every turn, with what Orca said before the first.
async function spilEnGang(browser, adresse) {
  const [side] = await browser.pages();
  const cdp = await side.createCDPSession();
  await cdp.send('Storage.clearDataForOrigin', {origin: new URL(adresse).origin,
    storageTypes: 'all'});
  // The keys go to the page, not to the address bar, which has the focus in a new window.
  execFileSync('xdotool', ['mousemove', '640', '450', 'click', '1'], {env: miljoe});
  const foer = ytringer().length;
  await side.goto(`${adresse}?seed=7&visning=laes`);
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter, {timeout: VENT_MS});
  await naarOrcaTier(foer, 'the page opened');
  const ture = [{hvad: 'the start', ...await spilTilstand(side), sagt: ytringer().slice(foer)}];
  for (const linje of SPIL) {
    ture.push(await tur(side, () => {
      skriv(linje);
      tryk('Return');
    }, linje));
    while ((await spilTilstand(side)).venter === 'tast') {
      ture.push(await tur(side, () => tryk('space'), 'a key at the pause'));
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
  if (spoergsmaal.length !== 1 || spilTekst.length > 0 ||
      foer.filter((y) => y.includes('Indlæser')).length > 1) {
    throw new Error(`before the name question Orca said:\n${start.sagt.join('\n')}`);
  }
}

// Each turn is said once, as the page's one message, and nothing of the game besides; the command
// typed is not said again; the field's new purpose is in the message.
function kraevTur({hvad, besked, formaal, sagt}, forrigeFormaal) {
  const fejl = (grund) => new Error(`after "${hvad}" ${grund}; Orca said:\n${sagt.join('\n')}`);
  if (sagt.length !== 1 || sagt[0] !== besked) throw fejl(`not once the message "${besked}"`);
  if (hvad.length > 1 && sagt[0].includes(`>${hvad}`)) throw fejl('the command is said again');
  if (formaal !== forrigeFormaal && !sagt[0].endsWith(FORMAAL[formaal])) {
    throw fejl(`the field's new purpose (${formaal}) is not told`);
  }
}

// $RUVOVUD_ORCA_LOG keeps Orca's log there, to see what it heard and said.
oprydning.push(() => {
  if (process.env.RUVOVUD_ORCA_LOG && existsSync(orcaLog)) {
    copyFileSync(orcaLog, process.env.RUVOVUD_ORCA_LOG);
  }
});

await baenk.koer(async () => {
  forberedHjem();
  await startSkaerm();
  startBusser();
  await startOrca();
  const browser = await startChromium();
  oprydning.push(() => browser.disconnect());
  const {adresse} = await baenk.startServer(sideMappe);

  const spil = [];
  for (let gang = 1; gang <= 2; ++gang) {
    const ture = await spilEnGang(browser, adresse);
    if (ture.length < MINDST_TURE + 1) throw new Error(`only ${ture.length - 1} turns`);
    kraevStille(ture[0]);
    ture.slice(1).forEach((t, i) => kraevTur(t, ture[i].formaal));
    // Where the focus is said as the page opens depends on when Orca hears of it; the game's
    // text from the first message on must sound the same.
    const fraSpillet = [ture[0].sagt.slice(ture[0].sagt.indexOf(ture[0].besked)),
      ...ture.slice(1).map((t) => t.sagt)];
    spil.push(fraSpillet.map((sagt) => sagt.join('\n')));
    console.log(`screen reader test: game ${gang}: ${ture.length - 1} turns, each spoken once, ` +
        'in order');
  }
  const forskellig = spil[0].findIndex((sagt, i) => sagt !== spil[1][i]);
  if (forskellig >= 0 || spil[0].length !== spil[1].length) {
    throw new Error(`the second game sounds otherwise at turn ${forskellig}:\n` +
        `${spil[0][forskellig]}\n---\n${spil[1][forskellig]}`);
  }
  console.log('screen reader test: both games sound the same');
});
