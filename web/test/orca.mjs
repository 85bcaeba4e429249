// A desktop a screen reader reads, for the pages' tests in Chromium: a display of its own (Xvfb),
// a session bus and the accessibility bus, speech to a sound device that plays nothing, Orca
// writing what it says and the states it is in to its debug log a line at a time (orca-linje.py),
// and Chromium with its accessibility on (and without its offer to translate a Danish page, which
// Orca would read out). Display, ports and folders are taken free, so that several such desktops
// run side by side; everything started is stopped by its PID when the test's bench tidies up.
//
// Orca takes any other process named "orca" of the same user for a second screen reader of one
// desktop: it will not start beside one, and with --replace it kills them all, the user's own
// screen reader among them. The test's Orca therefore runs in a PID namespace of its own, where it
// sees (and could signal) no process but its own and its speech server's.
//
// Needs the Debian packages orca, xvfb, xdotool, speech-dispatcher(-espeak-ng), dbus-x11,
// at-spi2-core, python3-pyatspi, util-linux (unshare) and chromium; as another user than root,
// a kernel that lets users make namespaces.

import { execFileSync, spawn } from 'node:child_process';
import {
  closeSync,
  copyFileSync,
  existsSync,
  mkdirSync,
  openSync,
  readFileSync,
  readSync,
  writeFileSync,
} from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { VENT_MS } from './proevebaenk.mjs';

const MAPPE = path.dirname(fileURLToPath(import.meta.url));
const KIG_MS = 50;
// A person's pace: a key each 120 ms.
const TASTEPAUSE_MS = 120;
// Orca's echo of each key typed is said apart, with a blank before its settings.
const TALE = /SPEECH OUTPUT: '(.*)'( ?)\{/u;
const TILSTAND = /RUVOVUD: (behandlet|levende kø|levende siges|fokustilstand) (.*)$/u;
const MERKE = 'ruvovud-merke';

export class Skrivebord {
  // `baenk`: the test's Proevebaenk, whose temporary folder and tidying the desktop shares.
  constructor(baenk) {
    this.oprydning = baenk.oprydning;
    this.midlertidig = baenk.midlertidig;
    const hjem = path.join(this.midlertidig, 'hjem');
    this.hjem = hjem;
    this.miljoe = {
      ...process.env,
      HOME: hjem,
      XDG_RUNTIME_DIR: path.join(this.midlertidig, 'koersel'),
      XDG_CONFIG_HOME: path.join(hjem, '.config'),
      XDG_DATA_HOME: path.join(hjem, '.local/share'),
      GTK_MODULES: 'gail:atk-bridge',
      NO_AT_BRIDGE: '0',
      ACCESSIBILITY_ENABLED: '1',
      LANG: 'C.UTF-8',
    };
    this.log = new Orcalog(path.join(this.midlertidig, 'orca.log'));
    this.merker = 0;
    // $RUVOVUD_ORCA_LOG keeps Orca's log there, to see what it heard and said.
    this.oprydning.push(() => {
      if (process.env.RUVOVUD_ORCA_LOG && existsSync(this.log.fil)) {
        copyFileSync(this.log.fil, process.env.RUVOVUD_ORCA_LOG);
      }
    });
  }

  // The whole desktop, Orca speaking; resolves to Chromium, connected.
  async start() {
    await this.startSession();
    await this.startOrca(this.iEgetPidrum());
    const browser = await this.startChromium();
    this.oprydning.push(() => browser.disconnect());
    return browser;
  }

  // A desktop session of another user's kind, Orca started there as a desktop starts it, in no
  // namespace: the screen reader the tests must leave alone. Resolves to Orca's PID.
  async startNabo() {
    await this.startSession();
    return (await this.startOrca([PYTHON, ORCA_LINJE, this.log.fil])).pid;
  }

  async startSession() {
    this.forberedHjem();
    await this.startSkaerm();
    this.startBusser();
    await this.ventPaa(() => this.harRegistret(), 'the accessibility bus did not start');
  }

  // Whether the accessibility bus is up and its registry answers, which Orca asks for the desktop
  // at its start: an Orca started before that finds no desktop and ends. The question to the
  // registry starts it, as the accessibility bus starts it for anyone; the launcher's own name is
  // only asked about, since a question to it while no one owns it would start a second launcher.
  harRegistret() {
    const spoerg = (bus, ...besked) =>
      execFileSync('dbus-send', [bus, '--print-reply=literal', ...besked], {
        env: this.miljoe,
        encoding: 'utf8',
        stdio: ['ignore', 'pipe', 'ignore'],
      }).trim();
    try {
      const ejet = spoerg(
        '--session',
        '--dest=org.freedesktop.DBus',
        '/org/freedesktop/DBus',
        'org.freedesktop.DBus.NameHasOwner',
        'string:org.a11y.Bus',
      );
      if (!ejet.endsWith('true')) return false;
      const adresse = spoerg(
        '--session',
        '--dest=org.a11y.Bus',
        '/org/a11y/bus',
        'org.a11y.Bus.GetAddress',
      );
      spoerg(
        `--bus=${adresse}`,
        '--dest=org.a11y.atspi.Registry',
        '/org/a11y/atspi/accessible/root',
        'org.freedesktop.DBus.Peer.Ping',
      );
      return true;
    } catch {
      return false;
    }
  }

  // Speech through espeak-ng to ALSA's device that plays nothing; speech-dispatcher would otherwise
  // wait for a sound server that is not there, and Orca with it. Orca does not read a page out from
  // its top as it loads (its default): the author stops that with a key at a moment of Orca's
  // choosing, and a field focused meanwhile stays in browse mode.
  forberedHjem() {
    mkdirSync(this.miljoe.XDG_RUNTIME_DIR, { recursive: true, mode: 0o700 });
    mkdirSync(path.join(this.hjem, '.config/speech-dispatcher'), { recursive: true });
    mkdirSync(path.join(this.miljoe.XDG_DATA_HOME, 'orca'), { recursive: true });
    writeFileSync(path.join(this.hjem, '.asoundrc'), 'pcm.!default { type null }\n');
    writeFileSync(
      path.join(this.hjem, '.config/speech-dispatcher/speechd.conf'),
      [
        'AudioOutputMethod "alsa"',
        'AudioALSADevice "null"',
        'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"',
        'DefaultModule espeak-ng',
        `LogDir "${path.join(this.midlertidig, 'tale')}"`,
        '',
      ].join('\n'),
    );
    writeFileSync(
      path.join(this.miljoe.XDG_DATA_HOME, 'orca/orca-customizations.py'),
      'import orca.settings\norca.settings.sayAllOnLoad = False\n',
    );
  }

  // Starts a program of the desktop, stopped by its PID when the test ends. The test waits for it
  // to be gone, so that Chromium writes no more into the folder that is removed after it.
  startProgram(program, argumenter, valg = {}, stopper = stop) {
    const proces = spawn(program, argumenter, { env: this.miljoe, stdio: 'ignore', ...valg });
    this.oprydning.push(() => stopper(proces));
    return proces;
  }

  // Xvfb names the display it found free on the descriptor it is given.
  async startSkaerm() {
    const xvfb = this.startProgram(
      'Xvfb',
      ['-displayfd', '3', '-screen', '0', '1280x900x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] },
    );
    const nummer = await new Promise((faerdig, fejl) => {
      xvfb.stdio[3].once('data', (data) => faerdig(String(data).trim()));
      xvfb.once('exit', () => fejl(new Error('Xvfb did not start')));
    });
    this.miljoe.DISPLAY = `:${nummer}`;
  }

  startBusser() {
    const ud = execFileSync('dbus-launch', ['--sh-syntax'], { env: this.miljoe, encoding: 'utf8' });
    this.miljoe.DBUS_SESSION_BUS_ADDRESS = ud.match(/DBUS_SESSION_BUS_ADDRESS='([^']+)'/)[1];
    const pid = Number(ud.match(/DBUS_SESSION_BUS_PID=(\d+)/)[1]);
    this.oprydning.push(() => process.kill(pid));
    this.startProgram('/usr/libexec/at-spi-bus-launcher', ['--launch-immediately']);
  }

  // Orca as the first process of a PID namespace with its own /proc; as another user than root,
  // in a user namespace that keeps the user's own ID, which the session bus checks. When the
  // namespace's first process ends, the kernel ends all the others in it.
  iEgetPidrum() {
    const bruger = process.getuid() === 0 ? [] : ['--map-current-user'];
    return [
      'unshare',
      ...bruger,
      '--pid',
      '--fork',
      '--mount-proc',
      '--kill-child=SIGKILL',
      PYTHON,
      ORCA_LINJE,
      this.log.fil,
    ];
  }

  async startOrca([program, ...argumenter]) {
    let ud = '';
    const orca = this.startProgram(
      program,
      argumenter,
      { stdio: ['ignore', 'pipe', 'pipe'] },
      program === 'unshare' ? stopPidrum : stop,
    );
    orca.stdout.on('data', (data) => (ud += data));
    orca.stderr.on('data', (data) => (ud += data));
    await this.ventPaa(() => {
      if (orca.exitCode !== null) throw new Error(`Orca stopped at its start:\n${ud}`);
      return this.ytringer().includes('Screen reader on.');
    }, 'Orca did not start');
    return orca;
  }

  async startChromium() {
    const chromium = this.startProgram(
      process.env.CHROMIUM || '/usr/bin/chromium',
      [
        '--no-sandbox',
        '--force-renderer-accessibility',
        '--remote-debugging-port=0',
        '--remote-debugging-address=127.0.0.1',
        `--user-data-dir=${path.join(this.midlertidig, 'profil')}`,
        '--no-first-run',
        '--disable-gpu',
        '--disable-quic',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--disable-features=Translate',
        '--window-size=1280,900',
        'about:blank',
      ],
      { stdio: ['ignore', 'ignore', 'pipe'] },
    );
    const adresse = await new Promise((faerdig, fejl) => {
      let tekst = '';
      chromium.stderr.on('data', (data) => {
        tekst += data;
        const fundet = tekst.match(/DevTools listening on (ws:\S+)/u);
        if (fundet) faerdig(fundet[1]);
      });
      chromium.once('exit', () => fejl(new Error('Chromium did not start')));
    });
    return puppeteer.connect({ browserWSEndpoint: adresse, defaultViewport: null });
  }

  // --- What Orca says, and the states it is in ---

  // Everything Orca has said, in order, its echo of typed keys aside.
  ytringer() {
    return this.log.laes().ytringer;
  }

  // Whether Orca passes keys to the focused field (focus mode) rather than taking them as its own
  // commands for reading the page (browse mode).
  iFokustilstand() {
    return this.log.laes().fokustilstand === 'True';
  }

  // `besked`: what failed, or a function that tells it when it has.
  async ventPaa(hvad, besked) {
    const frist = Date.now() + VENT_MS;
    while (!hvad()) {
      if (Date.now() > frist) throw new Error(typeof besked === 'function' ? besked() : besked);
      await vent(KIG_MS);
    }
  }

  // Waits until Orca has heard all that the document `dokument` (a page or a frame) has done so
  // far and spoken all it took from it: a name the test changes there now is handled after the
  // document's earlier changes, and the live regions' messages are then all spoken.
  async harHoertAlt(dokument, hvad) {
    const navn = `${MERKE}-${++this.merker}`;
    await dokument.evaluate(
      (id, ny) => {
        let merke = document.getElementById(id);
        if (!merke) {
          // Out of sight and out of the page's reading order, but in the accessibility tree.
          merke = document.createElement('span');
          merke.id = id;
          merke.setAttribute('role', 'group');
          merke.style.cssText = 'position:fixed;left:-10000px;width:1px;height:1px;overflow:hidden';
          document.body.append(merke);
        }
        merke.setAttribute('aria-label', ny);
      },
      MERKE,
      navn,
    );
    await this.ventPaa(() => {
      const log = this.log.laes();
      return log.behandlet.has(navn) && log.levendeKoe === 0;
    }, `Orca did not get through what the page did after ${hvad}`);
  }

  // Waits until Orca has said `tekst` since utterance `antal`, then until it has heard all the
  // document did; what it said since `antal`. A message from a live region must come from a polite
  // one, which waits for the reader to pause, not cut into what is being read.
  async hoer(dokument, antal, tekst, hvad) {
    await this.ventPaa(
      () => this.ytringer().slice(antal).includes(tekst),
      () =>
        `after ${hvad} Orca did not say "${tekst}"; Orca said:\n` +
        `${this.ytringer().slice(antal).join('\n')}`,
    );
    await this.harHoertAlt(dokument, hvad);
    const { ytringer, levende } = this.log.laes();
    const paatraengende = levende.find(
      (l) => l.ytring >= antal && ytringer[l.ytring] === tekst && l.hoeflighed !== 'polite',
    );
    if (paatraengende) {
      throw new Error(
        `after ${hvad} "${tekst}" came from a live region that is ` +
          `${paatraengende.hoeflighed}, not polite`,
      );
    }
    return ytringer.slice(antal);
  }

  // --- Keys, as a person types them, to the window that has the focus ---

  skriv(tekst) {
    if (tekst !== '') {
      execFileSync('xdotool', ['type', '--delay', String(TASTEPAUSE_MS), tekst], {
        env: this.miljoe,
      });
    }
  }

  // Key by key into the page's focused field, each key once the field holds the one before: keys
  // sent while a loaded machine still handles the last can reach the field in another order.
  async skrivIFelt(side, tekst) {
    for (let i = 1; i <= tekst.length; i++) {
      this.skriv(tekst[i - 1]);
      await side
        .waitForFunction(
          (v) => document.activeElement?.value === v,
          { timeout: VENT_MS, polling: 50 },
          tekst.slice(0, i),
        )
        .catch(() => {
          throw new Error(`the field did not come to hold "${tekst.slice(0, i)}" as it was typed`);
        });
    }
  }

  tryk(...taster) {
    execFileSync('xdotool', ['key', ...taster], { env: this.miljoe });
  }

  // The keys go to the page, not to the address bar, which has the focus in a new window.
  klikISiden() {
    execFileSync('xdotool', ['mousemove', '640', '450', 'click', '1'], { env: this.miljoe });
  }
}

const PYTHON = '/usr/bin/python3';
const ORCA_LINJE = path.join(MAPPE, 'orca-linje.py');

export const vent = (ms) => new Promise((faerdig) => setTimeout(faerdig, ms));

// Orca's debug log, read on from where it was last read: it grows by thousands of lines a turn.
class Orcalog {
  constructor(fil) {
    this.fil = fil;
    this.laest = 0;
    this.rest = '';
    // `levende`: each live region's message Orca took to speak, how urgent its region is, and the
    // utterance it is then.
    this.tilstand = {
      ytringer: [],
      behandlet: new Set(),
      levendeKoe: 0,
      levende: [],
      fokustilstand: 'False',
    };
  }

  laes() {
    if (!existsSync(this.fil)) return this.tilstand;
    const fd = openSync(this.fil, 'r');
    try {
      const stykke = Buffer.alloc(1 << 20);
      for (let n; (n = readSync(fd, stykke, 0, stykke.length, this.laest)) > 0;) {
        this.laest += n;
        this.rest += stykke.toString('utf8', 0, n);
      }
    } finally {
      closeSync(fd);
    }
    const linjer = this.rest.split('\n');
    this.rest = linjer.pop();
    linjer.forEach((linje) => this.tag(linje));
    return this.tilstand;
  }

  tag(linje) {
    const tale = linje.match(TALE);
    if (tale && tale[2] === '') this.tilstand.ytringer.push(tale[1].replace(/\s+/gu, ' ').trim());
    const tilstand = linje.match(TILSTAND);
    if (!tilstand) return;
    const [, hvad, vaerdi] = tilstand;
    if (hvad === 'behandlet') this.tilstand.behandlet.add(vaerdi);
    else if (hvad === 'levende kø') this.tilstand.levendeKoe = Number(vaerdi);
    else if (hvad === 'levende siges') {
      this.tilstand.levende.push({ hoeflighed: vaerdi, ytring: this.tilstand.ytringer.length });
    } else this.tilstand.fokustilstand = vaerdi;
  }
}

// The PID of the process `pid` started, or none when it has started none or has ended.
function barnAf(pid) {
  try {
    return (
      Number(readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(' ')[0]) || null
    );
  } catch {
    return null;
  }
}

function stop(proces, signal = (navn) => proces.kill(navn)) {
  if (proces.exitCode !== null || proces.signalCode !== null) return Promise.resolve();
  const borte = new Promise((faerdig) => proces.once('exit', faerdig));
  signal('SIGTERM');
  const frist = setTimeout(() => signal('SIGKILL'), 5000);
  return borte.finally(() => clearTimeout(frist));
}

// unshare waits for the namespace's first process and lets SIGTERM by; that process (Orca) ends
// on it, and unshare with it once the namespace is empty. Without it, unshare ends as it is killed,
// and takes the namespace with it.
function stopPidrum(unshare) {
  const orca = barnAf(unshare.pid);
  return stop(unshare, (navn) => {
    if (orca === null) unshare.kill('SIGKILL');
    else if (unshare.exitCode === null) process.kill(orca, navn);
  });
}
