// A desktop a screen reader reads, for the pages' tests in Chromium: a display of its own (Xvfb),
// a session bus and the accessibility bus, speech to a sound device that plays nothing, Orca
// writing what it says to its debug log a line at a time, and Chromium with its accessibility on
// (and without its offer to translate a Danish page, which Orca would read out).
// Everything started is stopped by its PID when the test's bench tidies up.
//
// Needs the Debian packages orca, xvfb, xdotool, speech-dispatcher(-espeak-ng), dbus-x11,
// at-spi2-core, python3-pyatspi and chromium.

import {execFileSync, spawn} from 'node:child_process';
import {copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const MAPPE = path.dirname(fileURLToPath(import.meta.url));
const VENT_MS = 20000;
// A person's pace: a key each 120 ms; Orca has said all when it has been quiet this long.
const TASTEPAUSE_MS = 120;
const STILLE_MS = 1500;
// Orca's echo of each key typed is said apart, with a blank before its settings.
const TALE = /SPEECH OUTPUT: '(.*)'( ?)\{/u;

export const vent = (ms) => new Promise((faerdig) => setTimeout(faerdig, ms));

export class Skrivebord {
  // `baenk`: the test's Proevebaenk, whose temporary folder and tidying the desktop shares.
  constructor(baenk) {
    this.oprydning = baenk.oprydning;
    this.midlertidig = baenk.midlertidig;
    const hjem = path.join(this.midlertidig, 'hjem');
    this.hjem = hjem;
    this.miljoe = {...process.env, HOME: hjem, XDG_RUNTIME_DIR: path.join(this.midlertidig, 'koersel'),
      XDG_CONFIG_HOME: path.join(hjem, '.config'), GTK_MODULES: 'gail:atk-bridge', NO_AT_BRIDGE: '0',
      ACCESSIBILITY_ENABLED: '1', LANG: 'C.UTF-8'};
    this.orcaLog = path.join(this.midlertidig, 'orca.log');
    // $RUVOVUD_ORCA_LOG keeps Orca's log there, to see what it heard and said.
    this.oprydning.push(() => {
      if (process.env.RUVOVUD_ORCA_LOG && existsSync(this.orcaLog)) {
        copyFileSync(this.orcaLog, process.env.RUVOVUD_ORCA_LOG);
      }
    });
  }

  // The whole desktop, Orca speaking; resolves to Chromium, connected.
  async start() {
    this.forberedHjem();
    await this.startSkaerm();
    this.startBusser();
    await this.startOrca();
    const browser = await this.startChromium();
    this.oprydning.push(() => browser.disconnect());
    return browser;
  }

  // Speech through espeak-ng to ALSA's device that plays nothing; speech-dispatcher would otherwise
  // wait for a sound server that is not there, and Orca with it.
  forberedHjem() {
    mkdirSync(this.miljoe.XDG_RUNTIME_DIR, {recursive: true, mode: 0o700});
    mkdirSync(path.join(this.hjem, '.config/speech-dispatcher'), {recursive: true});
    writeFileSync(path.join(this.hjem, '.asoundrc'), 'pcm.!default { type null }\n');
    writeFileSync(path.join(this.hjem, '.config/speech-dispatcher/speechd.conf'), [
      'AudioOutputMethod "alsa"', 'AudioALSADevice "null"',
      'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"', 'DefaultModule espeak-ng',
      `LogDir "${path.join(this.midlertidig, 'tale')}"`, ''].join('\n'));
  }

  // Starts a program of the desktop, stopped by its PID when the test ends. The test waits for it
  // to be gone, so that Chromium writes no more into the folder that is removed after it.
  startProgram(program, argumenter, valg = {}) {
    const proces = spawn(program, argumenter, {env: this.miljoe, stdio: 'ignore', ...valg});
    this.oprydning.push(() => stop(proces));
    return proces;
  }

  // Xvfb names the display it found free on the descriptor it is given.
  async startSkaerm() {
    const xvfb = this.startProgram('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x900x24',
      '-nolisten', 'tcp'], {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    const nummer = await new Promise((faerdig, fejl) => {
      xvfb.stdio[3].once('data', (data) => faerdig(String(data).trim()));
      xvfb.once('exit', () => fejl(new Error('Xvfb did not start')));
    });
    this.miljoe.DISPLAY = `:${nummer}`;
  }

  startBusser() {
    const ud = execFileSync('dbus-launch', ['--sh-syntax'], {env: this.miljoe, encoding: 'utf8'});
    this.miljoe.DBUS_SESSION_BUS_ADDRESS = ud.match(/DBUS_SESSION_BUS_ADDRESS='([^']+)'/)[1];
    const pid = Number(ud.match(/DBUS_SESSION_BUS_PID=(\d+)/)[1]);
    this.oprydning.push(() => process.kill(pid));
    this.startProgram('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately']);
  }

  startOrca() {
    // Orca's output module for speech-dispatcher has a list of punctuation of its own; read text
    // is all that counts here.
    this.startProgram('/usr/bin/python3', [path.join(MAPPE, 'orca-linje.py'), this.orcaLog,
      '--replace']);
    return this.ventPaa(() => this.ytringer().includes('Screen reader on.'), 'Orca did not start');
  }

  async startChromium() {
    const chromium = this.startProgram(process.env.CHROMIUM || '/usr/bin/chromium', ['--no-sandbox',
      '--force-renderer-accessibility', '--remote-debugging-port=0',
      '--remote-debugging-address=127.0.0.1',
      `--user-data-dir=${path.join(this.midlertidig, 'profil')}`, '--no-first-run', '--disable-gpu',
      '--disable-quic', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-features=Translate', '--window-size=1280,900', 'about:blank'],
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

  // --- What Orca says ---

  // Everything Orca has said, in order, its echo of typed keys aside.
  ytringer() {
    if (!existsSync(this.orcaLog)) return [];
    return readFileSync(this.orcaLog, 'utf8').split('\n').flatMap((linje) => {
      const fundet = linje.match(TALE);
      return fundet && fundet[2] === '' ? [fundet[1].replace(/\s+/gu, ' ').trim()] : [];
    });
  }

  // Whether Orca passes keys to the focused field (focus mode) rather than taking them as its own
  // commands for reading the page (browse mode), as its log last said.
  iFokustilstand() {
    if (!existsSync(this.orcaLog)) return false;
    const tilstande = readFileSync(this.orcaLog, 'utf8').match(/_inFocusMode: (True|False)/gu) ?? [];
    return tilstande.at(-1) === '_inFocusMode: True';
  }

  async ventPaa(hvad, besked) {
    const frist = Date.now() + VENT_MS;
    while (!hvad()) {
      if (Date.now() > frist) throw new Error(besked);
      await vent(100);
    }
  }

  // Waits until Orca has said something since `antal` utterances and then been quiet a while.
  async naarOrcaTier(antal, hvad) {
    await this.ventPaa(() => this.ytringer().length > antal, `Orca said nothing after ${hvad}`);
    for (let nu = this.ytringer().length; ;) {
      await vent(STILLE_MS);
      const senere = this.ytringer().length;
      if (senere === nu) return;
      nu = senere;
    }
  }

  // --- Keys, as a person types them, to the window that has the focus ---

  skriv(tekst) {
    if (tekst !== '') {
      execFileSync('xdotool', ['type', '--delay', String(TASTEPAUSE_MS), tekst], {env: this.miljoe});
    }
  }

  tryk(...taster) {
    execFileSync('xdotool', ['key', ...taster], {env: this.miljoe});
  }

  // The keys go to the page, not to the address bar, which has the focus in a new window.
  klikISiden() {
    execFileSync('xdotool', ['mousemove', '640', '450', 'click', '1'], {env: this.miljoe});
  }
}

function stop(proces) {
  if (proces.exitCode !== null || proces.signalCode !== null) return Promise.resolve();
  const borte = new Promise((faerdig) => proces.once('exit', faerdig));
  proces.kill();
  const frist = setTimeout(() => proces.kill('SIGKILL'), 5000);
  return borte.finally(() => clearTimeout(frist));
}
