// Plays the same scripted game twice, step by step: in the page in headless Chromium and in the
// native game in tmux on a terminal of the same size, and requires both screens (text and
// cursor) to agree after every step. Then it saves, reloads the page and restarts the native
// game, fetches the save in both and plays on.
//
//   node web/test/browsertest.mjs <native ruvovud> <page folder (build-web/side)> [screenshot]
//
// Run it from the folder that holds dat/. Needs /usr/bin/chromium (or $CHROMIUM), tmux, python3.

import {spawn, execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const [spilProgram, sideMappe, skaermbillede] = process.argv.slice(2);
if (!spilProgram || !sideMappe) {
  console.error('brug: browsertest.mjs <ruvovud> <sidemappe> [skaermbillede.png]');
  process.exit(2);
}
const FROE = '7';
const VENT_MS = 10000;
const MAPPE = path.dirname(fileURLToPath(import.meta.url));
// One command a line, ended by Enter; {Up}, {Left}, {Right}, {Home}, {End}, {BSpace} and {C-d}
// in a line are keys.
const MANUSKRIPT = readFileSync(path.join(MAPPE, 'spil.txt'), 'utf8').split('\n').filter((l) => l);

const midlertidig = mkdtempSync(path.join(tmpdir(), 'ruvovud-browser-'));
const tmuxSokkel = `ruvovud-browsertest-${process.pid}`;
const oprydning = [];

function tmux(...argumenter) {
  return execFileSync('tmux', ['-L', tmuxSokkel, '-u', ...argumenter], {encoding: 'utf8'});
}

async function startServer() {
  const server = spawn('python3',
      ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', sideMappe],
      {stdio: ['ignore', 'pipe', 'ignore']});
  oprydning.push(() => server.kill());
  return new Promise((faerdig, fejl) => {
    let tekst = '';
    server.stdout.on('data', (data) => {
      tekst += data;
      const fundet = tekst.match(/port (\d+)/);
      if (fundet) faerdig(`http://127.0.0.1:${fundet[1]}/`);
    });
    server.on('exit', () => fejl(new Error('the static server stopped')));
  });
}

async function startBrowser() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: path.join(midlertidig, 'chromium'),
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  oprydning.push(() => browser.close());
  const side = await browser.newPage();
  await side.setViewport({width: 1000, height: 640});
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  return side;
}

// --- The page ---

async function aabnSide(side, adresse, igen = false) {
  if (igen) await side.reload();
  else await side.goto(`${adresse}?seed=${FROE}`);
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter, {timeout: VENT_MS});
  await side.evaluate(() => window.ruvovudSide.terminal.focus());
  return side.evaluate(() => window.ruvovudSide.tilstand.foersteLaesning);
}

function sidensSkaerm(side) {
  return side.evaluate(() => {
    const {terminal, tilstand} = window.ruvovudSide;
    const buffer = terminal.buffer.active;
    const raekker = [];
    for (let i = 0; i < terminal.rows; ++i) {
      // Blanks written at a row's end count as nothing, as in tmux's capture.
      raekker.push(buffer.getLine(buffer.viewportY + i).translateToString(true).replace(/ +$/, ''));
    }
    return {raekker, x: buffer.cursorX, y: buffer.cursorY, venter: tilstand.venter,
      laesninger: tilstand.laesninger, slut: tilstand.slut};
  });
}

// The keys a line may hold, named as tmux names them, and as the browser does.
const TASTER = {Up: 'ArrowUp', Left: 'ArrowLeft', Right: 'ArrowRight', Home: 'Home', End: 'End',
  BSpace: 'Backspace', Enter: 'Enter', Space: ' '};

// A line of the script as what is typed: text, or a key in braces ({C-d} is Ctrl-D). Enter ends
// the line, unless Ctrl-D did.
function somTaster(linje) {
  const dele = linje.split(/\{([A-Za-z-]+)\}/).map((del, i) => i % 2 ? {tast: del} : {tekst: del});
  const taster = dele.filter((del) => del.tast || del.tekst);
  return taster.at(-1)?.tast === 'C-d' ? taster : [...taster, {tast: 'Enter'}];
}

async function trykPaaSiden(side, tast) {
  if (!tast.startsWith('C-')) return side.keyboard.press(TASTER[tast]);
  await side.keyboard.down('Control');
  await side.keyboard.press(tast.slice(2));
  await side.keyboard.up('Control');
}

// Types a step and waits until the game asks again.
async function tastPaaSiden(side, taster) {
  const foer = await side.evaluate(() => window.ruvovudSide.tilstand.laesninger);
  for (const {tast, tekst} of taster) {
    if (tast) await trykPaaSiden(side, tast);
    else await side.keyboard.type(tekst);
  }
  await side.waitForFunction(
      (n) => {
        const {laesninger, slut} = window.ruvovudSide.tilstand;
        return laesninger > n || slut !== null;
      },
      {timeout: VENT_MS}, foer);
}

// --- The native game in tmux ---

// Starts the native game afresh, as the page starts it on a reload. Saves, autosave and line
// history are kept between starts, in the test's own folder.
function startSpilITmux(raekker) {
  const miljoe = {RUVOVUD_SEED: FROE, RUVOVUD_GEMMER: path.join(midlertidig, 'gemmer'),
    HOME: midlertidig, XDG_DATA_HOME: path.join(midlertidig, 'data'), LANG: 'C.UTF-8',
    LC_ALL: 'C.UTF-8'};
  const opsaetning = path.join(midlertidig, 'tmux.conf');
  writeFileSync(opsaetning, 'set -g status off\nset -g remain-on-exit on\n');
  tmux('-f', opsaetning, 'new-session', '-d', '-s', 'spil', '-x', '80', '-y', String(raekker),
      ...Object.entries(miljoe).flatMap(([k, v]) => ['-e', `${k}=${v}`]),
      path.resolve(spilProgram));
}

// Ends the native game as a closed page ends the one in the browser: at once, saving nothing.
function draebSpilITmux() {
  const pid = Number(tmux('display-message', '-p', '-t', 'spil', '#{pane_pid}').trim());
  if (!tmux('display-message', '-p', '-t', 'spil', '#{pane_dead}').startsWith('1')) {
    process.kill(pid, 'SIGKILL');
  }
  tmux('kill-session', '-t', 'spil');
}

function tmuxSkaerm() {
  const raekker = tmux('capture-pane', '-p', '-t', 'spil').split('\n');
  raekker.pop();
  const [x, y] = tmux('display-message', '-p', '-t', 'spil', '#{cursor_x} #{cursor_y}')
      .trim().split(' ').map(Number);
  return {raekker, x, y};
}

function tastITmux(taster) {
  for (const {tast, tekst} of taster) {
    if (tast) tmux('send-keys', '-t', 'spil', tast);
    else tmux('send-keys', '-t', 'spil', '-l', '--', tekst);
  }
}

// Both games must have ended well. The native one has ended, its autosave written, once its
// terminal is closed; tmux tells its exit status when it has collected it, which can take long.
async function beggeSlut(status) {
  if (status !== 0) throw new Error(`the game in the page ended with status ${status}`);
  const paneSpurgt = (format) => tmux('display-message', '-p', '-t', 'spil', format).trim();
  const frist = Date.now() + VENT_MS;
  while (paneSpurgt('#{pane_dead}') !== '1') {
    if (Date.now() > frist) throw new Error('the native game did not end with the page\'s');
    await new Promise((r) => setTimeout(r, 25));
  }
  const tmuxStatus = paneSpurgt('#{pane_dead_status}');
  if (tmuxStatus !== '' && tmuxStatus !== '0') {
    throw new Error(`the native game ended with status ${tmuxStatus}`);
  }
}

// --- Comparing ---

const sammeSkaerm = (a, b) =>
  a.x === b.x && a.y === b.y && a.raekker.length === b.raekker.length &&
  a.raekker.every((r, i) => r === b.raekker[i]);

function forskel(a, b, [navnA, navnB] = ['side', 'tmux']) {
  const linjer = [];
  for (let i = 0; i < Math.max(a.raekker.length, b.raekker.length); ++i) {
    const ra = a.raekker[i];
    const rb = b.raekker[i];
    linjer.push(`${ra === rb ? ' ' : '!'} ${String(i).padStart(2)} ${navnA}: ${ra}`);
    if (ra !== rb) linjer.push(`     ${navnB}: ${rb}`);
  }
  linjer.push(`cursor ${navnA} ${a.x},${a.y}  ${navnB} ${b.x},${b.y}`);
  return linjer.join('\n');
}

// Waits for the native game to show what the page shows; the page is ahead, as it reports when
// the game waits for the player and tmux does not.
async function sammenlign(side, hvad) {
  const fraSiden = await sidensSkaerm(side);
  const frist = Date.now() + VENT_MS;
  let fraTmux = tmuxSkaerm();
  while (!sammeSkaerm(fraSiden, fraTmux) && Date.now() < frist) {
    await new Promise((r) => setTimeout(r, 25));
    fraTmux = tmuxSkaerm();
  }
  if (!sammeSkaerm(fraSiden, fraTmux)) {
    throw new Error(`the screens differ after ${hvad}:\n${forskel(fraSiden, fraTmux)}`);
  }
  return fraSiden;
}

// Plays the script, answering every pause with a space, and compares after each step. Lines in
// brackets are no commands: [genindlaes] reloads the page and starts the native game afresh,
// [forvent TEKST] requires the screen to show TEKST, [husk] keeps the screen and [samme] requires
// the screen kept, [foto] takes the screenshot.
async function spil(side, adresse, raekker) {
  let trin = 0;
  for (let naeste = 0; ;) {
    const {venter} = await sidensSkaerm(side);
    let linje = null;
    if (venter !== 'tast') {
      if (naeste === MANUSKRIPT.length) break;
      linje = MANUSKRIPT[naeste++];
    }
    const direktiv = linje?.match(/^\[(\w+) ?(.*)\]$/);
    if (direktiv) {
      await udfoer(direktiv[1], direktiv[2], side, adresse, raekker, trin);
      continue;
    }
    const taster = linje === null ? [{tast: 'Space'}] : somTaster(linje);
    if (process.env.RUVOVUD_FORTAEL) console.log(`step ${trin + 1}: ${linje ?? '(a key)'}`);
    await tastPaaSiden(side, taster);
    tastITmux(taster);
    ++trin;
    const {slut} = await sidensSkaerm(side);
    if (slut === null) await sammenlign(side, `step ${trin} (${linje ?? 'a key at the pause'})`);
    else await beggeSlut(slut);
  }
  return trin;
}

let husket = null;

async function udfoer(direktiv, tekst, side, adresse, raekker, trin) {
  if (direktiv === 'genindlaes') {
    draebSpilITmux();
    const ms = await aabnSide(side, adresse, true);
    console.log(`browser test: reloaded after step ${trin}; ` +
        `first prompt after ${Math.round(ms)} ms`);
    startSpilITmux(raekker);
    await sammenlign(side, `the reload after step ${trin}`);
  } else if (direktiv === 'forvent') {
    const {raekker: skaerm} = await sidensSkaerm(side);
    if (!skaerm.some((r) => r.includes(tekst))) {
      const vist = skaerm.join('\n');
      throw new Error(`after step ${trin} the screen does not show "${tekst}":\n${vist}`);
    }
  } else if (direktiv === 'husk') {
    husket = await sidensSkaerm(side);
  } else if (direktiv === 'samme') {
    const nu = await sidensSkaerm(side);
    if (!sammeSkaerm(husket, nu)) {
      const hvorfor = forskel(husket, nu, ['kept', 'now']);
      throw new Error(`after step ${trin} the screen is not the one kept:\n${hvorfor}`);
    }
  } else if (direktiv === 'foto') {
    if (!skaermbillede) return;
    // A steady cursor, so the same game gives the same picture.
    await side.evaluate(() => {
      window.ruvovudSide.terminal.options.cursorBlink = false;
    });
    await side.screenshot({path: skaermbillede});
  } else {
    throw new Error(`unknown line in the script: [${direktiv}]`);
  }
}

async function koer() {
  const adresse = await startServer();
  const side = await startBrowser();
  oprydning.push(() => tmux('kill-server'));

  const tilFoersteLinje = await aabnSide(side, adresse);
  console.log(`browser test: first prompt after ${Math.round(tilFoersteLinje)} ms`);
  const raekker = await side.evaluate(() => window.ruvovudSide.terminal.rows);
  startSpilITmux(raekker);
  await sammenlign(side, 'the start');
  const trin = await spil(side, adresse, raekker);
  console.log(`browser test: ${trin} steps agree with the native game on 80x${raekker}`);
}

try {
  await koer();
} catch (fejl) {
  console.error(`browser test FAILED: ${fejl.message}`);
  process.exitCode = 1;
} finally {
  for (const ryd of oprydning.reverse()) {
    try {
      await ryd();
    } catch {
      // Already gone.
    }
  }
  rmSync(midlertidig, {recursive: true, force: true});
}
