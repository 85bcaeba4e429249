// The page without the game: the test tells pieces of text and asks for lines through the page's
// own calls (side/samspil.js), as the game does through its host, and checks what the reading view does where the scripted
// game of browsertest.mjs never goes.
//
//   node web/test/sidetest.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM) and python3.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { after, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { VENT_MS, iagttagetFane } from './proevebaenk.mjs';

const sideMappe = process.argv[2] ?? 'build-web/side';
let server;
let browser;
let adresse;

before(async () => {
  server = spawn(
    'python3',
    ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', sideMappe],
    { stdio: ['ignore', 'pipe', 'ignore'] },
  );
  adresse = await new Promise((faerdig) => {
    let tekst = '';
    server.stdout.on('data', (data) => {
      tekst += data;
      const fundet = tekst.match(/port (\d+)/);
      if (fundet) faerdig(`http://127.0.0.1:${fundet[1]}/`);
    });
  });
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
});

after(async () => {
  await browser?.close();
  server?.kill();
});

// The page in a tab of its own, with the game's module left out: the module there makes a game
// that never starts.
async function sideUdenSpil(visning = 'laes', historik = []) {
  const kontekst = await browser.createBrowserContext();
  const side = await iagttagetFane(kontekst);
  side.setDefaultTimeout(VENT_MS);
  await side.setRequestInterception(true);
  side.on('request', (forespoergsel) => {
    if (forespoergsel.url().endsWith('/ruvovud.js')) {
      forespoergsel.respond({
        status: 200,
        contentType: 'text/javascript',
        body: 'export default () => new Promise(() => {});',
      });
    } else {
      forespoergsel.continue();
    }
  });
  await side.evaluateOnNewDocument(
    (h) => localStorage.setItem('ruvovud.historik', h),
    JSON.stringify(historik),
  );
  await side.goto(`${adresse}?visning=${visning}`);
  await side.evaluate(() => {
    // What the terminal shows, as the host hands it on.
    window.skriv = (tekst) => {
      window.ruvovudSide.io.text(tekst);
    };
    // What the game tells, as its host hands it on: the terminal's bytes, then the piece.
    window.fortael = (kind, text = '') => {
      window.skriv(kind === 'ryd' ? '\x1b[2J\x1b[H' : text);
      window.ruvovudSide.io.piece({ kind, text });
    };
  });
  return side;
}

// Asks for a line as the game does, `prompt` standing before the cursor and `fortalt` the piece
// that ends with it; `svar()` gives the answer once it comes.
async function spoerg(side, prompt, art, fortalt = prompt) {
  await side.evaluate(
    (p, a, f) => {
      window.fortael(a === 'kommando' ? 'prompt' : 'spoergsmaal', f);
      window.svaret = window.ruvovudSide.laesLinje(p, a);
    },
    prompt,
    art,
    fortalt,
  );
  return { svar: () => side.evaluate(() => window.svaret) };
}

const feltet = (side) => side.$eval('#kommando', (e) => e.value);

test('Enter pressed while the game is busy is sent when it next asks', async () => {
  const side = await sideUdenSpil();
  await side.type('#kommando', 'g nord');
  await side.keyboard.press('Enter');
  const { svar } = await spoerg(side, '10/10>', 'kommando');
  assert.equal(await svar(), 'g nord');
  assert.equal(await feltet(side), '');
});

// As at a terminal: the key that ends a pause begins the next line when it is a character, and
// the keys typed after it are not lost.
test('keys typed at a pause in the terminal view begin the next line', async () => {
  for (const [taster, linjen] of [
    [['s', 't', 'a', 't'], 'stat'],
    [[' ', 's', 'e'], 'se'],
    [['\r', '\r'], ''],
    [['\x1b[A', 'h'], 'h'],
  ]) {
    const side = await sideUdenSpil('konsol');
    await side.evaluate(() => {
      window.skriv('-- mere --');
      window.pausen = window.ruvovudSide.ventPaaTast();
    });
    await side.evaluate((t) => window.ruvovudSide.tast(...t), taster);
    await side.evaluate(() => window.pausen);
    const { svar } = await spoerg(side, '10/10>', 'kommando');
    await side.evaluate(() => window.ruvovudSide.tast('\r'));
    assert.equal(await svar(), linjen, JSON.stringify(taster));
  }
});

test('Up and Down go through the history, and back to the line being typed', async () => {
  const side = await sideUdenSpil('laes', ['stat', 'g syd']);
  await spoerg(side, '10/10>', 'kommando');
  await side.type('#kommando', 'se');
  const set = [];
  for (const tast of ['ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'ArrowDown']) {
    await side.keyboard.press(tast);
    set.push(await feltet(side));
  }
  assert.deepEqual(set, ['g syd', 'stat', 'stat', 'g syd', 'se']);
});

test('the line typed at the terminal comes along to the reading view, and back', async () => {
  const side = await sideUdenSpil('konsol');
  const { svar } = await spoerg(side, '10/10>', 'kommando');
  await side.evaluate(() => window.ruvovudSide.tast('g', ' ', 'n'));
  await side.click('input[value="laes"]');
  assert.equal(await feltet(side), 'g n');
  await side.type('#kommando', 'ord');
  await side.click('input[value="konsol"]');
  assert.equal(await side.evaluate(() => window.ruvovudSide.linjeTekst()), 'g nord');
  await side.evaluate(() => window.ruvovudSide.tast('\r'));
  assert.equal(await svar(), 'g nord');
});

test('at most 500 screens are kept, and the newest still takes the text', async () => {
  const side = await sideUdenSpil();
  await side.evaluate(async () => {
    for (let i = 1; i <= 502; ++i) {
      window.fortael('ryd');
      window.fortael('prosa', `Skærm ${i}\n`);
      const svar = window.ruvovudSide.laesLinje('', 'svar');
      window.ruvovudSide.tast('\r');
      await svar;
    }
    window.fortael('prosa', 'og mere');
  });
  await spoerg(side, '>', 'kommando');
  const ture = await side.$$eval('.tur', (t) => t.map((e) => e.textContent));
  assert.equal(ture.length, 500);
  assert.match(ture[0], /Skærm 3\b/u);
  assert.match(ture.at(-1), /Skærm 502\s*og mere>$/u);
});

test('when the game has ended the field says so and takes no more', async () => {
  const side = await sideUdenSpil();
  await side.evaluate(() => window.ruvovudSide.spilSlut(0));
  const [etiket, kunLaes, log] = await side.evaluate(() => [
    document.getElementById('etiket').textContent,
    document.getElementById('kommando').readOnly,
    document.getElementById('log').textContent,
  ]);
  assert.equal(etiket, 'Spillet er slut');
  assert.equal(kunLaes, true);
  assert.match(log, /Spillet er slut\. Genindlæs siden/u);
});

test("the short reading reads the room's state lines only when they change; the page keeps all", async () => {
  const side = await sideUdenSpil();
  // The loading sign covers the page of a game that never starts.
  await side.$eval('#kortOplaesning', (e) => e.click());
  const rum = (ting) => [
    ['ryd'],
    ['rumbeskrivelse', '\nRum: Kammeret.'],
    ['separator', `\n>${'-'.repeat(78)}<`],
    ['udgange', '\nUdgange  : | ned'],
    ['udgange', '\n'],
    ['ting', `\nTing     : | ${ting}`],
  ];
  const beskeder = [];
  for (const ting of ['seddel', 'seddel', 'kofte']) {
    await side.evaluate((r) => r.forEach((stykke) => window.fortael(...stykke)), rum(ting));
    const { svar } = await spoerg(side, '10/10>', 'kommando', '\n10/10>');
    beskeder.push(await side.$eval('#oplaesning', (e) => e.textContent));
    await side.evaluate(() => window.ruvovudSide.tast('s', 'e', '\r'));
    await svar();
  }
  assert.deepEqual(
    beskeder.map((b) => b.trim().split('\n')),
    [
      ['Rum: Kammeret.', 'Udgange: ned', 'Ting: seddel', '10/10>', 'Skriv en kommando.'],
      ['Rum: Kammeret.'],
      ['Rum: Kammeret.', 'Ting: kofte'],
    ],
  );
  const log = await side.$eval('#log', (e) => e.textContent);
  assert.equal(log.match(/Udgange/gu).length, 3);
});

test('a terminal shown later shows the lines answered before it, after their prompts', async () => {
  const side = await sideUdenSpil();
  const { svar } = await spoerg(side, '10/10>', 'kommando');
  await side.type('#kommando', 'g nord');
  await side.keyboard.press('Enter');
  assert.equal(await svar(), 'g nord');
  await spoerg(side, '9/10>', 'kommando');
  await side.$eval('input[value="konsol"]', (e) => e.click());
  await side.waitForFunction(() => document.body.dataset.terminal !== undefined);
  const raekker = await side.evaluate(() => {
    const buffer = window.ruvovudSide.terminal.buffer.active;
    return [0, 1].map((i) => buffer.getLine(i).translateToString(true));
  });
  assert.deepEqual(raekker, ['10/10>g nord', '9/10>']);
});
