// Plays the same scripted game twice, step by step: in the page's terminal view in headless
// Chromium and in the native game in tmux on a terminal of the same size, and requires both
// screens (text and cursor) to agree after every step. Then it saves, reloads the page and
// restarts the native game, fetches the save in both and plays on; and it reloads in the middle
// of a game and takes up the autosave the page kept as it went. Then it plays the script once more
// in a window of few rows, where the game pages what it writes, and its first steps once more
// before the terminal's code has come, on the stand-in that shows the game until then.
//
// Then it plays the script again in the reading view, on a desktop and on an emulated phone, and
// requires the text of every screen to be the native game's (whitespace aside), announced to a
// screen reader once, as one piece, with nothing wider than the phone and no letters under
// 16 px; axe-core looks the page over in both views at the name prompt and in the middle of the
// game, with the rules of WCAG AAA on, and must find nothing.
//
//   node web/test/browsertest.mjs <native ruvovud> <page folder (build-web/side)> [screenshot]
//
// The screenshot is of the terminal view; pictures of the reading view and of the phone are put
// beside it. Run it from the folder that holds dat/. Needs /usr/bin/chromium (or $CHROMIUM), tmux
// and the npm packages of web/.

import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { KnownDevices } from 'puppeteer-core';

import { FORMAAL } from '../side/laesevisning.js';
import { VENT_MS, Proevebaenk, iagttagetFane } from './proevebaenk.mjs';

const [spilProgram, sideMappe, skaermbillede] = process.argv.slice(2);
if (!spilProgram || !sideMappe) {
  console.error('brug: browsertest.mjs <ruvovud> <sidemappe> [skaermbillede.png]');
  process.exit(2);
}
const FROE = '7';
const MAPPE = path.dirname(fileURLToPath(import.meta.url));
// One command a line, ended by Enter; {Up}, {Left}, {Right}, {Home}, {End}, {BSpace} and {C-d}
// in a line are keys.
const MANUSKRIPT = readFileSync(path.join(MAPPE, 'spil.txt'), 'utf8')
  .split('\n')
  .filter((l) => l);
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const TELEFON = KnownDevices['iPhone 13'];

const baenk = new Proevebaenk('browser');
const { midlertidig, oprydning } = baenk;
const tmuxSokkel = `ruvovud-browsertest-${process.pid}`;

function tmux(...argumenter) {
  return execFileSync('tmux', ['-L', tmuxSokkel, '-u', ...argumenter], { encoding: 'utf8' });
}

// A tab of its own, with nothing kept from another (no saves, no history), on a desktop screen or
// on the phone, in a dark or light scheme.
async function nySide(browser, { telefon = false, farver, mindreBevaegelse = false }) {
  const kontekst = await browser.createBrowserContext();
  const side = await iagttagetFane(kontekst);
  if (telefon) await side.emulate(TELEFON);
  else await side.setViewport({ width: 1000, height: 640 });
  await side.emulateMediaFeatures([
    { name: 'prefers-color-scheme', value: farver },
    { name: 'prefers-reduced-motion', value: mindreBevaegelse ? 'reduce' : 'no-preference' },
  ]);
  side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
  await side.evaluateOnNewDocument(lytTilLoggen);
  return side;
}

// --- The page ---

async function aabnSide(side, adresse, igen = false, visning = null) {
  if (igen) await side.reload();
  else await side.goto(`${adresse}?seed=${FROE}${visning ? `&visning=${visning}` : ''}`);
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter, { timeout: VENT_MS });
  // In the terminal view the terminal takes over from its stand-in once the game waits.
  await side.waitForFunction(
    () =>
      document.body.dataset.visning !== 'konsol' || document.body.dataset.terminal !== undefined,
    { timeout: VENT_MS },
  );
  return side.evaluate(() => window.ruvovudSide.tilstand.foersteLaesning);
}

const vistVisning = (side) => side.evaluate(() => document.body.dataset.visning);

// Where the focus goes, Tab by Tab, from where the player types: `ud` for out of the page, from
// where it comes back at the top.
async function fokusRaekkefoelge(side, antal) {
  await side.evaluate(() => {
    if (document.body.dataset.visning === 'konsol') window.ruvovudSide.terminal.focus();
    else document.getElementById('kommando').focus();
  });
  const raekkefoelge = [];
  for (let i = 0; i < antal; ++i) {
    await side.keyboard.press('Tab');
    raekkefoelge.push(
      await side.evaluate(() => {
        const e = document.activeElement;
        if (!e || e === document.body) return 'ud';
        return e.closest('#terminal') ? 'terminal' : e.id || `${e.name}=${e.value}`;
      }),
    );
  }
  return raekkefoelge.join(' ');
}

async function kraevFokusRaekkefoelge(side, hvor, antal, forventet) {
  const raekkefoelge = await fokusRaekkefoelge(side, antal);
  if (raekkefoelge !== forventet) {
    throw new Error(`${hvor}: Tab goes ${raekkefoelge}, not ${forventet}`);
  }
}

const blinker = (side) => side.evaluate(() => window.ruvovudSide.terminal.options.cursorBlink);

function sidensSkaerm(side) {
  return side.evaluate(async () => {
    const { terminal, tilstand } = window.ruvovudSide;
    // The stand-in before the terminal (side/forterminal.js): its screen as drawn, the cursor
    // where its mark is.
    if (!terminal.buffer) {
      await new Promise(requestAnimationFrame);
      const tekst = document.querySelector('.forterminal pre');
      const foer = tekst.firstChild.textContent.split('\n');
      return {
        raekker: tekst.textContent.split('\n').map((r) => r.replace(/ +$/, '')),
        x: foer.at(-1).length,
        y: foer.length - 1,
        venter: tilstand.venter,
        laesninger: tilstand.laesninger,
        slut: tilstand.slut,
      };
    }
    const buffer = terminal.buffer.active;
    const raekker = [];
    for (let i = 0; i < terminal.rows; ++i) {
      // Blanks written at a row's end count as nothing, as in tmux's capture.
      raekker.push(
        buffer
          .getLine(buffer.viewportY + i)
          .translateToString(true)
          .replace(/ +$/, ''),
      );
    }
    return {
      raekker,
      x: buffer.cursorX,
      y: buffer.cursorY,
      venter: tilstand.venter,
      laesninger: tilstand.laesninger,
      slut: tilstand.slut,
    };
  });
}

// The keys a line may hold, named as tmux names them, and as the browser does.
const TASTER = {
  Up: 'ArrowUp',
  Left: 'ArrowLeft',
  Right: 'ArrowRight',
  Home: 'Home',
  End: 'End',
  BSpace: 'Backspace',
  Enter: 'Enter',
  Space: ' ',
};

// A line of the script as what is typed: text, or a key in braces ({C-d} is Ctrl-D). Enter ends
// the line, unless Ctrl-D did.
function somTaster(linje) {
  const dele = linje
    .split(/\{([A-Za-z-]+)\}/)
    .map((del, i) => (i % 2 ? { tast: del } : { tekst: del }));
  const taster = dele.filter((del) => del.tast || del.tekst);
  return taster.at(-1)?.tast === 'C-d' ? taster : [...taster, { tast: 'Enter' }];
}

async function trykPaaSiden(side, tast) {
  if (!tast.startsWith('C-')) return side.keyboard.press(TASTER[tast]);
  await side.keyboard.down('Control');
  await side.keyboard.press(tast.slice(2));
  await side.keyboard.up('Control');
}

// Types a step and waits until the game asks again.
function tastPaaSiden(side, taster) {
  return naarSpilletSpoergerIgen(side, async () => {
    for (const { tast, tekst } of taster) {
      if (tast) await trykPaaSiden(side, tast);
      else await side.keyboard.type(tekst);
    }
  });
}

async function naarSpilletSpoergerIgen(side, handling) {
  const foer = await side.evaluate(() => window.ruvovudSide.tilstand.laesninger);
  await handling();
  await side.waitForFunction(
    (n) => {
      const { laesninger, slut } = window.ruvovudSide.tilstand;
      return laesninger > n || slut !== null;
    },
    { timeout: VENT_MS },
    foer,
  );
}

// --- The native game in tmux ---

// Starts the native game afresh, as the page starts it on a reload. Saves, autosave and line
// history are kept between starts, in the test's own folder.
function startSpilITmux(raekker, hjem = midlertidig) {
  const miljoe = {
    RUVOVUD_SEED: FROE,
    RUVOVUD_GEMMER: path.join(hjem, 'gemmer'),
    HOME: hjem,
    XDG_DATA_HOME: path.join(hjem, 'data'),
    LANG: 'C.UTF-8',
    LC_ALL: 'C.UTF-8',
  };
  const opsaetning = path.join(midlertidig, 'tmux.conf');
  writeFileSync(opsaetning, 'set -g status off\nset -g remain-on-exit on\n');
  tmux(
    '-f',
    opsaetning,
    'new-session',
    '-d',
    '-s',
    'spil',
    '-x',
    '80',
    '-y',
    String(raekker),
    ...Object.entries(miljoe).flatMap(([k, v]) => ['-e', `${k}=${v}`]),
    path.resolve(spilProgram),
  );
}

const paneSpurgt = (format) => tmux('display-message', '-p', '-t', 'spil', format).trim();

async function ventTilSpilletITmuxErSlut() {
  const frist = Date.now() + VENT_MS;
  while (paneSpurgt('#{pane_dead}') !== '1') {
    if (Date.now() > frist) throw new Error("the native game did not end with the page's");
    await new Promise((r) => setTimeout(r, 25));
  }
}

// A closed tab ends the game in the page without a word; that game has kept itself in the
// autosave after every command. A native game hears its terminal window close and keeps itself
// then, so a hang-up ends the native game as the closed tab ends the page's: both autosaves must
// then hold the same game.
async function lukSpilITmux() {
  if (paneSpurgt('#{pane_dead}') !== '1') {
    process.kill(Number(paneSpurgt('#{pane_pid}')), 'SIGHUP');
    await ventTilSpilletITmuxErSlut();
  }
  tmux('kill-session', '-t', 'spil');
}

function tmuxSkaerm() {
  const raekker = tmux('capture-pane', '-p', '-t', 'spil').split('\n');
  raekker.pop();
  const [x, y] = tmux('display-message', '-p', '-t', 'spil', '#{cursor_x} #{cursor_y}')
    .trim()
    .split(' ')
    .map(Number);
  return { raekker, x, y };
}

function tastITmux(taster) {
  for (const { tast, tekst } of taster) {
    if (tast) tmux('send-keys', '-t', 'spil', tast);
    else tmux('send-keys', '-t', 'spil', '-l', '--', tekst);
  }
}

// Both games must have ended well. The native one has ended, its autosave written, once its
// terminal is closed; tmux tells its exit status when it has collected it, which can take long.
async function beggeSlut(status) {
  if (status !== 0) throw new Error(`the game in the page ended with status ${status}`);
  await ventTilSpilletITmuxErSlut();
  const tmuxStatus = paneSpurgt('#{pane_dead_status}');
  if (tmuxStatus !== '' && tmuxStatus !== '0') {
    throw new Error(`the native game ended with status ${tmuxStatus}`);
  }
}

// --- Comparing ---

const sammeSkaerm = (a, b) =>
  a.x === b.x &&
  a.y === b.y &&
  a.raekker.length === b.raekker.length &&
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

// --- The reading view ---

// Runs in the page before its scripts: keeps what each change to any live region adds, one entry
// for all that changed in a region at once, as a screen reader hears it.
function lytTilLoggen() {
  window.loggensTilfoejelser = [];
  const LEVENDE =
    '[aria-live]:not([aria-live="off"]), [role="log"], [role="status"], [role="alert"]';
  document.addEventListener('DOMContentLoaded', () => {
    new MutationObserver((poster) => {
      const iRegion = new Map();
      for (const post of poster) {
        const element =
          post.target.nodeType === Node.ELEMENT_NODE ? post.target : post.target.parentElement;
        const region = element?.closest(LEVENDE);
        if (!region) continue;
        const nye = post.type === 'characterData' ? [post.target] : [...post.addedNodes];
        iRegion.set(region, [...(iRegion.get(region) ?? []), ...nye]);
      }
      for (const nye of iRegion.values()) {
        const tekst = nye
          .filter((n) => n.isConnected)
          .map((n) => n.textContent)
          .join('');
        if (tekst.trim() !== '') window.loggensTilfoejelser.push(tekst);
      }
    }).observe(document.body, { childList: true, subtree: true, characterData: true });
  });
}

const udenBlanke = (tekst) => tekst.replace(/\s+/gu, '');
// Text as it is read: drawn signs and the marks between columns say nothing.
const somLaest = (tekst) => tekst.replace(/[\s|,:*]+/gu, '');

// What is said of the field when what it is for changes.
const FELTETS_FORMAAL = new Set(Object.values(FORMAAL));

// What the reading view shows and has announced, and what a phone must have. `synligt` is the
// text a sighted reader reads, without the player's own commands.
function laesevisningen(side) {
  return side.evaluate(() => {
    const log = document.getElementById('log');
    const linjer = [...log.lastElementChild.querySelectorAll('.linje')].map((l) => l.textContent);
    const skrift = [...document.querySelectorAll('#laesevisning .linje, #kommando, #etiket')].map(
      (e) => parseFloat(getComputedStyle(e).fontSize),
    );
    const laesbar = (knude) =>
      knude.nodeType === Node.TEXT_NODE
        ? knude.textContent
        : knude.hidden || knude.matches('.ekko, [aria-hidden="true"]')
          ? ''
          : [...knude.childNodes].map(laesbar).join('');
    const synligt = [...log.querySelectorAll('.linje')].map(laesbar).join('\n');
    const ekkoer = [...log.querySelectorAll('.linje')]
      .filter((l) => l.querySelector('.ekko'))
      .map((l) => l.textContent);
    return {
      tekst: linjer.join('\n'),
      raekker: window.ruvovudLaesevisning.raekker(),
      synligt,
      ekkoer,
      formaal: document.getElementById('indtastning').dataset.formaal,
      tilfoejelser: window.loggensTilfoejelser.splice(0),
      bredde: document.documentElement.scrollWidth,
      vindue: window.innerWidth,
      mindsteSkrift: Math.min(...skrift),
    };
  });
}

// All the names the accessibility tree gives, as one text.
async function tilgaengeligt(side) {
  const navne = (knude) => [knude.name ?? '', ...(knude.children ?? []).flatMap(navne)];
  const rod = await side.accessibility.snapshot();
  return { tekst: navne(rod).join(' ').replace(/\s+/gu, ' '), felt: feltet(rod) };
}
function feltet(knude) {
  if (knude.role === 'textbox') return knude;
  for (const barn of knude.children ?? []) {
    const fundet = feltet(barn);
    if (fundet) return fundet;
  }
  return null;
}

// The field takes what the terminal's line editor takes: Latin-1, and as much as the row holds
// after the prompt, which stands where the native game's cursor stood.
async function kraevFeltetTager(side, hvor, promptKolonne) {
  const plads = 79 - promptKolonne;
  const tilfaelde = [
    ['Å€s✓e', 'Åse'],
    ['x'.repeat(plads + 5), 'x'.repeat(plads)],
  ];
  for (const [skrevet, taget] of tilfaelde) {
    await side.keyboard.type(skrevet);
    const [felt, linje] = await side.evaluate(() => [
      document.getElementById('kommando').value,
      window.ruvovudSide.linjeTekst(),
    ]);
    await side.$eval('#kommando', (e) => {
      e.value = '';
      e.dispatchEvent(new Event('input'));
    });
    if (felt !== taget || linje !== taget) {
      throw new Error(
        `${hvor}: "${skrevet}" typed gives "${felt}" in the field, "${linje}" ` + 'in the line',
      );
    }
  }
}

async function kraevFeltNavn(side, hvad, passer) {
  const { felt } = await tilgaengeligt(side);
  if (!felt || !passer(felt.name)) {
    throw new Error(`${hvad}: the command field is named "${felt?.name}"`);
  }
}

// --- axe-core ---

const VIRKNINGER = ['critical', 'serious', 'moderate', 'minor'];
// WCAG's levels A, AA and AAA, and axe's own best practice: contrast of 7:1 among them.
const AXE_REGLER = {
  runOnly: {
    type: 'tag',
    values: ['wcag2a', 'wcag2aa', 'wcag2aaa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'],
  },
};
const axeIalt = Object.fromEntries(VIRKNINGER.map((v) => [v, 0]));

async function axe(side, hvor) {
  if (!(await side.evaluate(() => 'axe' in window))) await side.addScriptTag({ content: AXE });
  const fund = await side.evaluate(
    async (regler) =>
      (await window.axe.run(document, regler)).violations.map(({ id, impact, help, nodes }) => ({
        id,
        impact,
        help,
        noder: nodes.length,
        hvor: nodes[0]?.target.join(' '),
      })),
    AXE_REGLER,
  );
  const tal = Object.fromEntries(VIRKNINGER.map((v) => [v, 0]));
  for (const { impact } of fund) tal[impact] += 1;
  for (const v of VIRKNINGER) axeIalt[v] += tal[v];
  const optalt = VIRKNINGER.map((v) => `${tal[v]} ${v}`).join(', ');
  console.log(`browser test: axe-core, ${hvor}: ${optalt}`);
  for (const { id, impact, help, noder, hvor: element } of fund) {
    console.log(`  ${impact}: ${id} (${noder} elements, first ${element}): ${help}`);
  }
  if (fund.length > 0) throw new Error(`axe-core finds faults in ${hvor}`);
}

// --- Playing the script ---

// Plays the script, answering every pause, and compares after each step. Lines in brackets are
// no commands: [genindlaes] closes the page's game by a reload, without a word to it, ends the
// native game by a hang-up, and starts both afresh, [forvent TEKST] requires the screen to show
// TEKST, [husk] keeps the screen and [samme] requires the screen kept, [foto] takes the
// screenshots and looks the page over with axe-core. How a view is played and checked is its
// `spiller`'s.
async function spil(spiller) {
  let trin = 0;
  let husket = null;
  for (let naeste = 0; ;) {
    const venter = await spiller.side.evaluate(() => window.ruvovudSide.tilstand.venter);
    let linje = null;
    if (venter !== 'tast') {
      if (naeste === MANUSKRIPT.length) break;
      linje = MANUSKRIPT[naeste++];
    }
    const [, direktiv, tekst] = linje?.match(/^\[(\w+) ?(.*)\]$/) ?? [];
    if (direktiv === 'genindlaes') {
      await spiller.genindlaes(trin);
    } else if (direktiv === 'forvent') {
      const vist = await spiller.skaerm();
      if (!spiller.viser(vist, tekst)) {
        throw new Error(`after step ${trin} the screen does not show "${tekst}":\n${vist.tekst}`);
      }
    } else if (direktiv === 'husk') {
      husket = await spiller.skaerm();
    } else if (direktiv === 'samme') {
      const nu = await spiller.skaerm();
      if (!spiller.ens(husket, nu)) {
        throw new Error(
          `after step ${trin} the screen is not the one kept:\n` + `${spiller.forskel(husket, nu)}`,
        );
      }
    } else if (direktiv === 'foto') {
      await spiller.foto();
    } else if (direktiv) {
      throw new Error(`unknown line in the script: [${direktiv}]`);
    } else {
      if (process.env.RUVOVUD_FORTAEL) console.log(`step ${trin + 1}: ${linje ?? '(a key)'}`);
      await spiller.trin(linje, MANUSKRIPT[naeste]);
      ++trin;
      const slut = await spiller.side.evaluate(() => window.ruvovudSide.tilstand.slut);
      const hvad = `step ${trin} (${linje ?? 'a key at the pause'})`;
      if (slut === null) await spiller.efterTrin(hvad, linje);
      else await spiller.slut(slut);
    }
  }
  return trin;
}

// Types a step and waits until the game asks again.
async function tastTrin(side, linje, pauseTast) {
  if (linje === null) await pauseTast();
  else await tastPaaSiden(side, somTaster(linje));
}

const tmuxTekst = (skaerm) => skaerm.raekker.join('\n');
const billede = (navn) => skaermbillede?.replace(/(\.png)?$/u, `-${navn}.png`);

// A phone's picture at two thirds of its pixels, which is as sharp as the page needs.
async function fotoAfTelefon(side, navn) {
  const { width, height } = TELEFON.viewport;
  const [x, y] = await side.evaluate(() => [window.scrollX, window.scrollY]);
  await side.screenshot({ path: billede(navn), clip: { x, y, width, height, scale: 2 / 3 } });
}

// The terminal view against the native game in tmux; every screen both show is kept, for the
// other views to be held to.
function terminalSpiller(side, adresse, raekker, skaerme, hjem = midlertidig) {
  const sammenlignOgGem = async (hvad) => skaerme.push(await sammenlign(side, hvad));
  return {
    side,
    async trin(linje) {
      await tastTrin(side, linje, () => tastPaaSiden(side, [{ tast: 'Space' }]));
      tastITmux(linje === null ? [{ tast: 'Space' }] : somTaster(linje));
    },
    efterTrin: sammenlignOgGem,
    slut: beggeSlut,
    async genindlaes(trin) {
      await lukSpilITmux();
      const ms = await aabnSide(side, adresse, true);
      await side.evaluate(() => window.ruvovudSide.terminal.focus());
      console.log(
        `browser test: reloaded after step ${trin}; ` + `first prompt after ${Math.round(ms)} ms`,
      );
      startSpilITmux(raekker, hjem);
      await sammenlignOgGem(`the reload after step ${trin}`);
    },
    skaerm: async () => {
      const skaerm = await sidensSkaerm(side);
      return { ...skaerm, tekst: tmuxTekst(skaerm) };
    },
    viser: (skaerm, tekst) => skaerm.raekker.some((r) => r.includes(tekst)),
    ens: sammeSkaerm,
    forskel: (a, b) => forskel(a, b, ['kept', 'now']),
    async foto() {
      await axe(side, 'the terminal view on a desktop, in the game');
      if (!skaermbillede) return;
      // A steady cursor, so the same game gives the same picture.
      await side.evaluate(() => {
        window.ruvovudSide.terminal.options.cursorBlink = false;
      });
      await side.screenshot({ path: skaermbillede });
    },
  };
}

// The reading view, held to the screens the terminal view and the native game showed. On a phone
// the pause is answered with the button, elsewhere with Enter, and the page is shown in the
// terminal view too, mid-game, to see the same game there.
function laeseSpiller(side, adresse, skaerme, { telefon }) {
  const hvor = telefon ? 'the reading view on a phone' : 'the reading view on a desktop';
  let naesteSkaerm = 0;
  let annonceret = '';
  let formaalet = null;

  // Each turn is one message in one live region, the turn's text in the game's order, the field's
  // purpose with it when that changed, and never the player's command again.
  function kraevOplaesning(hvad, nu) {
    if (nu.tilfoejelser.length !== 1) {
      throw new Error(
        `${hvor} after ${hvad}: live regions changed ` +
          `${nu.tilfoejelser.length} times:\n${nu.tilfoejelser.join('\n---\n')}`,
      );
    }
    const [besked] = nu.tilfoejelser;
    const linjer = besked.split('\n');
    const formaal = linjer.filter((l) => FELTETS_FORMAAL.has(l));
    if (
      formaal.length !== (nu.formaal !== formaalet ? 1 : 0) ||
      (formaal.length === 1 && linjer.at(-1) !== formaal[0])
    ) {
      throw new Error(
        `${hvor} after ${hvad}: the field is for "${nu.formaal}", was for ` +
          `"${formaalet}", and the message says:\n${besked}`,
      );
    }
    if (annonceret === '' && /\.{3}/u.test(besked)) {
      throw new Error(`${hvor} after ${hvad}: the first message reads the loading:\n${besked}`);
    }
    formaalet = nu.formaal;
    const gentaget = nu.ekkoer.find((e) => udenBlanke(besked).includes(udenBlanke(e)));
    if (gentaget) throw new Error(`${hvor} after ${hvad}: the command is read again: ${gentaget}`);
    annonceret += linjer.filter((l) => !FELTETS_FORMAAL.has(l)).join('');
    if (somLaest(annonceret) !== somLaest(nu.synligt)) {
      throw new Error(
        `${hvor} after ${hvad}: the screen reader was not told each text once, ` +
          `in order:\ntold: ${annonceret}\nshown: ${nu.synligt}`,
      );
    }
  }
  const tmuxRaekker = skaerme[0].raekker.length;

  async function efterTrin(hvad, linje) {
    const nu = await laesevisningen(side);
    const native = skaerme[naesteSkaerm++];
    if (!native) throw new Error(`${hvor}: more screens than the native game showed`);
    // The native screen lost the first rows of a screen longer than it; the page keeps them.
    const vist = udenBlanke(nu.tekst);
    const forventet = udenBlanke(tmuxTekst(native));
    const passer = nu.raekker > tmuxRaekker ? vist.endsWith(forventet) : vist === forventet;
    if (!passer) {
      throw new Error(
        `${hvor} after ${hvad} shows\n${nu.tekst}\nbut the native game\n` + `${tmuxTekst(native)}`,
      );
    }
    kraevOplaesning(hvad, nu);
    if (nu.bredde > nu.vindue) {
      throw new Error(`${hvor} after ${hvad}: the page is ${nu.bredde} px wide on ${nu.vindue}`);
    }
    if (nu.mindsteSkrift < 16) {
      throw new Error(`${hvor} after ${hvad}: letters of ${nu.mindsteSkrift} px`);
    }
    if (linje?.startsWith('g ')) await kraevRummet(hvad, native);
  }

  // After a move a screen reader finds the room described, and the field named.
  async function kraevRummet(hvad, native) {
    const rum = native.raekker.find((r) => r.startsWith('Rum: '));
    const { tekst, felt } = await tilgaengeligt(side);
    if (rum && !tekst.includes(rum.replace(/\s+/gu, ' ').trim())) {
      throw new Error(`${hvor} after ${hvad}: the accessibility tree lacks "${rum}":\n${tekst}`);
    }
    // The separator and the frames of boxes are drawn, not read out.
    if (/[-*]{5}/u.test(tekst)) {
      throw new Error(`${hvor} after ${hvad}: a screen reader reads drawn lines:\n${tekst}`);
    }
    if (felt?.name !== 'Kommando') {
      throw new Error(`${hvor} after ${hvad}: the command field is named "${felt?.name}"`);
    }
  }

  // On a desktop the pauses take, in turn, Enter, a space, and the first letter of the command
  // that follows, which must then be the start of that command, shown in the field.
  let pauser = 0;
  let forud = null;
  let bogstaver = 0;
  async function tastVedPause(naeste) {
    const maade = pauser++ % 3;
    const bogstav = /^[a-z]/u.test(naeste ?? '') && maade === 2 ? naeste[0] : null;
    const tast = bogstav ?? (maade === 1 ? 'Space' : 'Enter');
    await tastPaaSiden(side, [bogstav ? { tekst: bogstav } : { tast }]);
    if (!bogstav) return;
    const felt = await side.$eval('#kommando', (e) => e.value);
    if (felt !== bogstav) {
      throw new Error(`${hvor}: "${bogstav}" ended a pause, and the field holds "${felt}"`);
    }
    forud = bogstav;
    ++bogstaver;
  }
  // The line as typed after its first letter, which is in the field already.
  function udenForud(linje) {
    const taster = somTaster(linje);
    return taster[0].tekst.slice(1) + linje.slice(taster[0].tekst.length);
  }

  async function visTerminalen(hvad) {
    await side.click('input[value="konsol"]');
    if ((await vistVisning(side)) !== 'konsol') throw new Error(`${hvor}: no terminal view`);
    // The terminal's code comes the first time it is shown.
    await side.waitForFunction(() => document.body.dataset.terminal !== undefined, {
      timeout: VENT_MS,
    });
    if (await blinker(side)) throw new Error(`${hvor}: the cursor blinks, asked not to`);
    const { raekker } = await sidensSkaerm(side);
    const native = udenBlanke(tmuxTekst(skaerme[naesteSkaerm - 1]));
    if (naesteSkaerm > 0 && !udenBlanke(raekker.join('')).endsWith(native)) {
      throw new Error(`the terminal view on a phone ${hvad} shows\n${raekker.join('\n')}`);
    }
    await axe(side, `the terminal view on a phone, ${hvad}`);
  }
  async function visLaesevisningen() {
    await side.click('input[value="laes"]');
    await side.focus('#kommando');
  }

  return {
    side,
    async start() {
      if ((await vistVisning(side)) !== 'laes') throw new Error(`${hvor}: not the reading view`);
      await kraevFeltNavn(side, `${hvor} at the start`, (navn) => navn === 'Navn');
      await kraevFokusRaekkefoelge(
        side,
        hvor,
        7,
        'tilTerminal ud visning=laes verdensfil tilForfatter kortOplaesning kommando',
      );
      await side.focus('#kommando');
      await kraevFeltetTager(side, hvor, skaerme[0].x);
      const ring = await side.evaluate(() => getComputedStyle(document.activeElement).outlineWidth);
      if (parseFloat(ring) < 2) throw new Error(`${hvor}: a focus ring of ${ring}`);
      await efterTrin('the start', null);
      await axe(side, `${hvor}, at the name prompt`);
      if (telefon) {
        await visTerminalen('at the name prompt');
        await visLaesevisningen();
      }
    },
    async trin(linje, naeste) {
      // On the phone a yes or no is the button's, where the question has them.
      const knap = { Ja: '#ja', Nej: '#nej' }[linje];
      const synlig = knap && (await side.$eval(knap, (e) => !e.hidden));
      if (telefon && synlig) await naarSpilletSpoergerIgen(side, () => side.tap(knap));
      else if (linje === null && telefon) {
        await naarSpilletSpoergerIgen(side, () => side.tap('#fortsaet'));
      } else if (linje === null) {
        await tastVedPause(naeste);
      } else {
        await tastTrin(side, forud === null ? linje : udenForud(linje), null);
        forud = null;
      }
    },
    efterTrin,
    async slut(status) {
      if (status !== 0) throw new Error(`${hvor}: the game ended with status ${status}`);
    },
    kraevAlleSkaerme() {
      if (!telefon && bogstaver === 0) throw new Error(`${hvor}: no pause ended by a letter`);
      if (naesteSkaerm !== skaerme.length) {
        throw new Error(`${hvor}: ${naesteSkaerm} screens of the native game's ${skaerme.length}`);
      }
    },
    async genindlaes(trin) {
      await aabnSide(side, adresse, true);
      annonceret = '';
      formaalet = null;
      await efterTrin(`the reload after step ${trin}`, null);
      await kraevFeltNavn(side, `${hvor} after a reload`, (navn) =>
        /fortsaette\b.*\?$/u.test(navn),
      );
    },
    skaerm: () => laesevisningen(side),
    viser: (skaerm, tekst) => skaerm.tekst.includes(tekst),
    ens: (a, b) => a.tekst === b.tekst,
    forskel: (a, b) => `kept:\n${a.tekst}\nnow:\n${b.tekst}`,
    async foto() {
      await axe(side, `${hvor}, in the game`);
      // No blinking caret, so the same game gives the same picture.
      const markoer = (farve) =>
        side.$eval(
          '#kommando',
          (e, f) => {
            e.style.caretColor = f;
          },
          farve,
        );
      await markoer('transparent');
      if (skaermbillede && telefon) await fotoAfTelefon(side, 'telefon');
      else if (skaermbillede) await side.screenshot({ path: billede('laesevisning') });
      if (telefon) {
        await visTerminalen('in the game');
        if (skaermbillede) await fotoAfTelefon(side, 'telefon-terminal');
        await visLaesevisningen();
      }
      await markoer('');
    },
  };
}

// The choice of view outlives a reload, and the address overrules it.
async function kraevValgHuskes(side, adresse) {
  await side.click('input[value="konsol"]');
  await aabnSide(side, adresse, true);
  const efterGenindlaesning = await vistVisning(side);
  await aabnSide(side, adresse, false, 'laes');
  const medAdresse = await vistVisning(side);
  if (efterGenindlaesning !== 'konsol' || medAdresse !== 'laes') {
    throw new Error(`the choice of view is not kept: ${efterGenindlaesning}, ${medAdresse}`);
  }
}

// A blind player on a desktop, where the page opens in the terminal view: the first Tab reaches
// the way into the reading view, Enter takes it, and a turn is played by what the accessibility
// tree gives; the choice is kept.
async function kraevVejIndForSkaermlaeser(browser, adresse) {
  const side = await nySide(browser, { farver: 'light' });
  await aabnSide(side, adresse);
  await side.keyboard.press('Tab');
  await side.keyboard.press('Enter');
  const { felt } = await tilgaengeligt(side);
  if (!felt?.focused || felt.name !== 'Navn') {
    throw new Error(`Tab and Enter from the start focus ${JSON.stringify(felt)}, not the name`);
  }
  await tastPaaSiden(side, [{ tekst: 'Anna' }, { tast: 'Enter' }]);
  while (await side.evaluate(() => window.ruvovudSide.tilstand.venter === 'tast')) {
    await tastPaaSiden(side, [{ tast: 'Space' }]);
  }
  const efter = await tilgaengeligt(side);
  const valgt = await side.evaluate(() => localStorage.getItem('ruvovud.visning'));
  if (
    !efter.tekst.includes('Rum: Kammeret') ||
    efter.felt?.name !== 'Kommando' ||
    valgt !== 'laes'
  ) {
    throw new Error(`after the name the reading view's tree (${valgt}) has:\n${efter.tekst}`);
  }
  await side.browserContext().close();
}

// --- Small phones ---

const SMAA_TELEFONER = [
  { width: 375, height: 667 },
  { width: 360, height: 640 },
];

// The name question is in sight at the start, above the input bar.
async function kraevSpoergsmaaletSes(side, hvor) {
  const { sidste, top, bund } = await side
    .evaluate(() => {
      const synlige = [...document.querySelectorAll('#log .linje:not([hidden])')].filter(
        (l) => l.textContent.trim() !== '',
      );
      const felt = synlige.at(-1).getBoundingClientRect();
      return {
        sidste: synlige.at(-1).textContent,
        top: felt.top,
        bund: felt.bottom,
        bar: document.getElementById('indtastning').getBoundingClientRect().top,
      };
    })
    .then((r) => ({ ...r, bund: r.bund - r.bar }));
  if (!sidste.includes('navnet') || top < 0 || bund > 0) {
    throw new Error(`${hvor}: the name question "${sidste}" is not in sight (${top}, ${bund})`);
  }
}

// Every pair of a row in columns that fits on a line is on one line.
async function kraevHelePar(side, hvor) {
  const delt = await side.evaluate(() =>
    [...document.querySelectorAll('#log .par')]
      .filter((p) => {
        const kopi = p.cloneNode(true);
        kopi.style.cssText = 'position: absolute; visibility: hidden; white-space: nowrap';
        p.parentElement.append(kopi);
        const bredde = kopi.getBoundingClientRect().width;
        const hoejde = kopi.getBoundingClientRect().height;
        kopi.remove();
        const linje = p.closest('.linje, .indhold');
        const stil = getComputedStyle(linje);
        const plads =
          linje.clientWidth - parseFloat(stil.paddingLeft) - parseFloat(stil.paddingRight);
        return bredde <= plads && p.getBoundingClientRect().height > hoejde * 1.5;
      })
      .map((p) => p.textContent),
  );
  if (delt.length > 0) throw new Error(`${hvor}: pairs broken inside: ${delt.join(' / ')}`);
}

// The terminal view, reached from the reading view's input bar, has as many columns as fit in
// letters of 14 px or more, no horizontal scrolling, and a field a phone does not zoom into.
async function kraevSmalTerminal(side, hvor) {
  await side.click('#tilTerminal');
  await side.waitForFunction(() => document.body.dataset.terminal !== undefined, {
    timeout: VENT_MS,
  });
  const maal = await side.evaluate(() => {
    const { terminal } = window.ruvovudSide;
    return {
      skrift: terminal.options.fontSize,
      kolonner: terminal.cols,
      felt: parseFloat(getComputedStyle(terminal.textarea).fontSize),
      skaerm: terminal.element.querySelector('.xterm-screen').getBoundingClientRect().width,
      plads: document.getElementById('terminal').clientWidth,
      bredde: document.documentElement.scrollWidth,
      vindue: window.innerWidth,
    };
  });
  // Beside the columns: less than one more column, and the scrollbar.
  const rest = maal.plads - maal.skaerm - maal.skaerm / maal.kolonner;
  if (
    maal.skrift < 14 ||
    maal.felt < 16 ||
    maal.bredde > maal.vindue ||
    maal.skaerm > maal.plads ||
    rest > 16
  ) {
    throw new Error(`${hvor}: the terminal view measures ${JSON.stringify(maal)}`);
  }
  await kraevTerminalFylderBoksen(side);
  // The game lays the room out for the columns there are: no row of the screen it clears for it
  // is wrapped by the terminal, as a row laid out for 80 columns would be.
  await side.evaluate(() => window.ruvovudSide.terminal.focus());
  await tastPaaSiden(side, somTaster('se'));
  const ombrudt = await side.evaluate(() => {
    const { terminal } = window.ruvovudSide;
    const buffer = terminal.buffer.active;
    const raekker = [];
    for (let i = 0; i < terminal.rows; ++i) raekker.push(buffer.getLine(buffer.viewportY + i));
    return raekker.filter((r) => r.isWrapped).map((r) => r.translateToString(true));
  });
  if (ombrudt.length > 0) {
    throw new Error(
      `${hvor}: the room is laid out wider than the terminal: ${ombrudt.join(' / ')}`,
    );
  }
}

async function kraevTelefon(browser, adresse, skaerm) {
  const hvor = `a phone of ${skaerm.width}x${skaerm.height}`;
  const side = await nySide(browser, { farver: 'light' });
  await side.setViewport({ ...skaerm, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
  await aabnSide(side, adresse);
  await kraevSpoergsmaaletSes(side, hvor);
  await side.focus('#kommando');
  for (const linje of ['Anna', null, 'hjaelp', 'stat']) {
    await tastPaaSiden(side, linje === null ? [{ tast: 'Enter' }] : somTaster(linje));
    if (linje === null) continue;
    for (const tekst of ['100%', '200%']) {
      await side.evaluate((t) => {
        document.documentElement.style.fontSize = t;
      }, tekst);
      await kraevHelePar(side, `${hvor} after ${linje} at ${tekst} text`);
    }
    await side.evaluate(() => {
      document.documentElement.style.fontSize = '';
    });
  }
  await kraevSmalTerminal(side, hvor);
  await side.browserContext().close();
}

async function koerLaesevisning(browser, adresse, skaerme, { telefon }) {
  const side = await nySide(browser, {
    telefon,
    farver: telefon ? 'light' : 'dark',
    mindreBevaegelse: telefon,
  });
  await aabnSide(side, adresse, false, telefon ? null : 'laes');
  const spiller = laeseSpiller(side, adresse, skaerme, { telefon });
  await spiller.start();
  const trin = await spil(spiller);
  spiller.kraevAlleSkaerme();
  if (telefon) await kraevValgHuskes(side, adresse);
  const hvor = telefon ? 'on a phone' : 'on a desktop';
  console.log(
    `browser test: ${trin} steps in the reading view ${hvor} show the native game's ` + 'text',
  );
}

// The whole script again in a window of few rows, where the game pages its output: it then waits
// for a key inside its output stream, a wait of its own beside the prompt's and the pauses'. The
// native game keeps its saves apart from the first game's, as the new tab does.
async function koerKortVindue(browser, adresse) {
  tmux('kill-session', '-t', 'spil');
  const side = await nySide(browser, { farver: 'dark' });
  await side.setViewport({ width: 1000, height: 300 });
  await aabnSide(side, adresse);
  await side.evaluate(() => window.ruvovudSide.terminal.focus());
  const raekker = await side.evaluate(() => window.ruvovudSide.terminal.rows);
  const hjem = path.join(midlertidig, 'kort-vindue');
  startSpilITmux(raekker, hjem);
  const skaerme = [await sammenlign(side, 'the start in a short window')];
  const trin = await spil(terminalSpiller(side, adresse, raekker, skaerme, hjem));
  const sider = skaerme.filter((s) => s.raekker.some((r) => r.startsWith('-- mere'))).length;
  if (sider === 0) throw new Error(`a window of ${raekker} rows never paged`);
  console.log(
    `browser test: ${trin} steps agree with the native game on 80x${raekker}, ` +
      `${sider} screens paged`,
  );
  await side.browserContext().close();
}

// The terminal's rows fill its box, as the measure the stand-in shares with it promised: none
// falls below the box, and less than a row's height is left.
async function kraevTerminalFylderBoksen(side) {
  const maal = await side.evaluate(() => {
    const { terminal } = window.ruvovudSide;
    const skaerm = terminal.element.querySelector('.xterm-screen').getBoundingClientRect().height;
    return {
      skaerm,
      boks: document.getElementById('terminal').clientHeight,
      raekke: skaerm / terminal.rows,
    };
  });
  if (maal.skaerm > maal.boks || maal.boks - maal.skaerm >= maal.raekke) {
    throw new Error(`the terminal's rows do not fill its box: ${JSON.stringify(maal)}`);
  }
}

// The name question before the terminal's code has come (its style sheet held back): the
// stand-in shows the native game's screens, the name and the first steps are played on it, half a
// command is typed, and the terminal that takes over shows the same screen, with the focus, and
// gives the rest of the command to the game with what was typed before it.
async function koerFoerTerminalen(browser, adresse) {
  tmux('kill-session', '-t', 'spil');
  const side = await nySide(browser, { farver: 'light' });
  let slip;
  const sluppet = new Promise((naar) => {
    slip = naar;
  });
  await side.setRequestInterception(true);
  // The terminal's code, which asks for the style sheet first thing, comes once the game waits.
  let foerSpillet = null;
  side.on('request', async (forespoergsel) => {
    if (forespoergsel.url().endsWith('/xterm.css')) {
      foerSpillet ??= !(await side.evaluate(() => window.ruvovudSide?.tilstand.foersteLaesning));
      await sluppet;
    }
    forespoergsel.continue();
  });
  await side.goto(`${adresse}?seed=${FROE}&visning=konsol`);
  await side.waitForFunction(() => window.ruvovudSide?.tilstand.venter, { timeout: VENT_MS });
  const raekker = await side.evaluate(() => window.ruvovudSide.terminal.rows);
  startSpilITmux(raekker, path.join(midlertidig, 'foer-terminalen'));
  await sammenlign(side, 'the name question on the stand-in');
  const spiller = terminalSpiller(side, adresse, raekker, []);
  for (let naeste = 0; naeste < 3;) {
    const venter = await side.evaluate(() => window.ruvovudSide.tilstand.venter);
    const linje = venter === 'tast' ? null : MANUSKRIPT[naeste++];
    await spiller.trin(linje);
    await sammenlign(side, `${linje ?? 'a key at a pause'} on the stand-in`);
  }
  const foerst = [{ tekst: 'stx' }, { tast: 'BSpace' }, { tekst: 'a' }];
  for (const { tast, tekst } of foerst) {
    if (tast) await trykPaaSiden(side, tast);
    else await side.keyboard.type(tekst);
  }
  tastITmux(foerst);
  await sammenlign(side, 'half a command on the stand-in');
  if (await side.evaluate(() => document.body.dataset.terminal !== undefined)) {
    throw new Error('the terminal took over with its style sheet held back');
  }
  if (foerSpillet !== false) {
    throw new Error(`the terminal's code came ${foerSpillet ? 'before the game waited' : 'not'}`);
  }
  slip();
  await side.waitForFunction(() => document.body.dataset.terminal !== undefined, {
    timeout: VENT_MS,
  });
  if (await side.$('.forterminal')) throw new Error('the stand-in stays over the terminal');
  await sammenlign(side, 'the terminal taking over from the stand-in');
  if (!(await side.evaluate(() => document.activeElement.matches('.xterm-helper-textarea')))) {
    throw new Error('the terminal took over without the focus');
  }
  await tastPaaSiden(side, [{ tekst: 't' }, { tast: 'Enter' }]);
  tastITmux([{ tekst: 't' }, { tast: 'Enter' }]);
  await sammenlign(side, 'a command begun on the stand-in and ended on the terminal');
  console.log(
    `browser test: the stand-in agrees with the native game on 80x${raekker} until ` +
      'the terminal takes over',
  );
  await side.browserContext().close();
}

async function koer() {
  const { adresse } = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();
  oprydning.push(() => tmux('kill-server'));

  const side = await nySide(browser, { farver: 'dark' });
  const tilFoersteLinje = await aabnSide(side, adresse);
  await side.evaluate(() => window.ruvovudSide.terminal.focus());
  console.log(`browser test: first prompt after ${Math.round(tilFoersteLinje)} ms`);
  if ((await vistVisning(side)) !== 'konsol') throw new Error('a desktop shows no terminal view');
  await kraevTerminalFylderBoksen(side);
  // Tab leaves the terminal: the game, which has no use for it, never gets it. It goes to the way
  // into the reading view first.
  await kraevFokusRaekkefoelge(
    side,
    'the terminal view',
    5,
    'tilLaesevisning visning=konsol verdensfil tilForfatter terminal',
  );
  if (!(await blinker(side))) throw new Error("the terminal view's cursor does not blink");
  await side.evaluate(() => window.ruvovudSide.terminal.focus());
  const raekker = await side.evaluate(() => window.ruvovudSide.terminal.rows);
  startSpilITmux(raekker);
  const skaerme = [await sammenlign(side, 'the start')];
  await axe(side, 'the terminal view on a desktop, at the name prompt');
  const trin = await spil(terminalSpiller(side, adresse, raekker, skaerme));
  console.log(`browser test: ${trin} steps agree with the native game on 80x${raekker}`);
  await koerKortVindue(browser, adresse);
  await koerFoerTerminalen(browser, adresse);

  for (const skaerm of SMAA_TELEFONER) await kraevTelefon(browser, adresse, skaerm);
  console.log('browser test: small phones show the name question and keep pairs whole');
  await kraevVejIndForSkaermlaeser(browser, adresse);
  console.log('browser test: Tab and Enter lead from the terminal view into the reading view');
  await koerLaesevisning(browser, adresse, skaerme, { telefon: false });
  await koerLaesevisning(browser, adresse, skaerme, { telefon: true });
  const ialt = VIRKNINGER.map((v) => `${axeIalt[v]} ${v}`).join(', ');
  console.log(`browser test: axe-core found in all: ${ialt}`);
}

await baenk.koer(koer);
