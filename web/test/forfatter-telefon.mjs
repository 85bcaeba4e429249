// The authors' page on phones, in headless Chromium as a phone of 320 by 568 and one of 360 by 640
// CSS pixels: a world opened from a zip with a long name, a fault in it, its messages, its map and
// its versions shown, one of them named at length. The page never scrolls sideways, everything a finger presses is 44 by 44 px
// at least (WCAG 2.5.5), the map is drawn only once scrolled to (its library is large), the legend
// keeps inside its frame, the map fits its box and zooms by its buttons and its keys, shows the
// items in its rooms when asked, and axe-core with its AAA rules finds nothing.
//
//   node web/test/forfatter-telefon.mjs <page folder (build-web/side)>
//
// Needs /usr/bin/chromium (or $CHROMIUM) and the npm packages of web/.

import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { zipSync } from 'fflate';

import { axeOvertraedelser } from './forfatterside.mjs';
import { VENT_MS, Proevebaenk, iagttagetFane } from './proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: forfatter-telefon.mjs <sidemappe>');
  process.exit(2);
}
const MINDSTE_MAAL = 44;
const TELEFONER = [
  { width: 320, height: 568 },
  { width: 360, height: 640 },
];
// A name with no place to break, as a zip from a camera roll or a cloud drive is named.
const LANGT_NAVN =
  'min_allerfoerste_verden_med_drager_og_trolde_og_hemmelige_gange_version_17_endelig';

// Rooms in a row from west to east, each with a thing, and an exit to a room that does not exist.
const VERDEN = {
  'verden.csv': [
    '3000;Himlen;Du svæver på en sky.;0;0;0;0;0;1;1;',
    '1;Stuen;En lav stue.;9;2;0;0;3000;0;1;',
    '2;Gangen;En lang gang.;0;3;0;1;0;0;0;',
    '3;Køkkenet;Et køkken.;0;4;0;2;0;0;0;',
    '4;Haven;En have.;0;0;0;3;0;0;0;',
    '',
  ].join('\n'),
  'ting-vaaben.csv': '1;kniv;1;4;1;0;En lille køkkenkniv.;\n',
  'vLink.csv': '1;3;\n',
};

// Every element a finger can press that is shown: too small ones, and whether the page is wider
// than the screen. A field in its label is pressed through the label.
function maal() {
  const vist = (e) =>
    e.getClientRects().length > 0 &&
    getComputedStyle(e).visibility !== 'hidden' &&
    !e.closest('.skjult');
  const iEtiket = 'label:has(input, select)';
  const trykbare = [
    ...document.querySelectorAll(
      'a[href], button, select, input, textarea, summary, [tabindex], #kort [role="option"]',
    ),
  ]
    .filter((e) => vist(e) && !e.closest(iEtiket) && !e.closest('.cm-editor'))
    .concat([...document.querySelectorAll(`${iEtiket}, label.knap`)].filter(vist));
  const smaa = [...new Set(trykbare)]
    .map((e) => ({ e, r: e.getBoundingClientRect() }))
    .filter(({ r }) => r.width < 44 - 0.5 || r.height < 44 - 0.5)
    .map(
      ({ e, r }) =>
        `${e.tagName.toLowerCase()}#${e.id || e.getAttribute('aria-label') || e.textContent.trim().slice(0, 30)} ${Math.round(r.width)}x${Math.round(r.height)}`,
    );
  return { smaa, bredde: document.documentElement.scrollWidth, skaerm: window.innerWidth };
}

function kraevTelefon({ smaa, bredde, skaerm }, hvor) {
  assert.ok(bredde <= skaerm, `${hvor}: the page is ${bredde} px wide on a screen of ${skaerm}`);
  assert.deepEqual(smaa, [], `${hvor}: targets under ${MINDSTE_MAAL} px`);
}

const kortet = (side) =>
  side.$eval('#kort', (kasse) => {
    const svg = kasse.querySelector('svg').getBoundingClientRect();
    return {
      bredde: svg.width,
      hoejde: svg.height,
      kasse: { bredde: kasse.clientWidth, hoejde: kasse.clientHeight },
      ting: kasse.querySelector('svg').textContent.includes('Ting: kniv'),
    };
  });

// The map's zoom: its width on the page against the width Graphviz drew it.
const kortetsZoom = (side) =>
  side.$eval('#kort svg', (svg) => svg.getBoundingClientRect().width / svg.viewBox.baseVal.width);

const baenk = new Proevebaenk('forfatter-telefon');

await baenk.koer(async () => {
  const { adresse } = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();
  const zip = path.join(baenk.midlertidig, `${LANGT_NAVN}.zip`);
  writeFileSync(
    zip,
    zipSync(
      Object.fromEntries(
        Object.entries(VERDEN).map(([navn, tekst]) => [
          `dat/${navn}`,
          Buffer.from(tekst, 'latin1'),
        ]),
      ),
    ),
  );

  for (const telefon of TELEFONER) {
    const hvor = `${telefon.width}x${telefon.height}`;
    const side = await iagttagetFane(await browser.createBrowserContext());
    side.on('pageerror', (fejl) => console.error(`page error: ${fejl.message}`));
    await side.setViewport({ ...telefon, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await side.goto(`${adresse}forfatter.html`);
    await side.waitForFunction(() => window.ruvovudForfatter?.tjekket > 0, { timeout: VENT_MS });
    const foer = await side.evaluate(() => window.ruvovudForfatter.tjekket);
    await (await side.$('#aabn-zip')).uploadFile(zip);
    await side.waitForFunction(
      (n) =>
        window.ruvovudForfatter.tjekket > n &&
        document.querySelectorAll('#meddelelser li.fejl').length > 0,
      { timeout: VENT_MS },
      foer,
    );
    // A version named at length makes the list of versions as wide as its name.
    await side.type('#versionsnavn', LANGT_NAVN);
    await side.tap('#gem-version');
    await side.waitForFunction(
      (navn) =>
        [...document.querySelectorAll('#versioner option')].some((o) =>
          o.textContent.includes(navn),
        ),
      { timeout: VENT_MS },
      LANGT_NAVN,
    );
    kraevTelefon(await side.evaluate(maal), `${hvor}, a world opened`);
    // The map's library waits until the map is scrolled to: far below on a phone.
    assert.deepEqual(
      await side.evaluate(() => [
        window.ruvovudForfatter.kortRum,
        document.querySelector('#kort svg'),
      ]),
      [null, null],
      `${hvor}: the map is drawn before it is seen`,
    );

    // The map, once scrolled to: its rooms tall enough to press as it is first drawn, the whole of
    // it in the box when asked (an overview, smaller than a finger), larger by a button, smaller
    // by a key, and its legend inside its frame.
    await side.$eval('.kortsektion', (e) => e.scrollIntoView());
    await side.waitForFunction(() => window.ruvovudForfatter.kortRum === 5, { timeout: VENT_MS });
    kraevTelefon(await side.evaluate(maal), `${hvor}, the map shown`);
    const forklaring = await side.$eval(
      '#kortforklaring',
      (ramme) =>
        [...ramme.children].filter(
          (li) => li.getBoundingClientRect().right > ramme.getBoundingClientRect().right + 0.5,
        ).length,
    );
    assert.equal(forklaring, 0, `${hvor}: the legend runs out of its frame`);
    await side.tap('#kort-hele');
    const hele = await kortet(side);
    assert.ok(
      hele.bredde <= hele.kasse.bredde + 0.5 && hele.hoejde <= hele.kasse.hoejde + 0.5,
      `${hvor}: the whole map is ${JSON.stringify(hele)}`,
    );
    await side.tap('#kort-stoerre');
    const stoerre = await kortet(side);
    assert.ok(stoerre.bredde > hele.bredde * 1.2, `${hvor}: "Større" zooms in`);
    await side.$eval('#kort [role="option"][tabindex="0"]', (g) => g.focus());
    await side.keyboard.press('-');
    assert.ok((await kortet(side)).bredde < stoerre.bredde, `${hvor}: "-" zooms out`);
    kraevTelefon({ ...(await side.evaluate(maal)), smaa: [] }, `${hvor}, the whole map`);

    // The items in the rooms, on the map when asked; drawn again, the map keeps the zoom chosen.
    assert.equal(hele.ting, false);
    const zoom = await kortetsZoom(side);
    await side.tap('#kort-ting');
    await side.waitForFunction(
      () => document.querySelector('#kort svg')?.textContent.includes('Ting: kniv'),
      { timeout: VENT_MS },
    );
    assert.ok(
      Math.abs((await kortetsZoom(side)) / zoom - 1) < 0.01,
      `${hvor}: the map drawn again keeps its zoom`,
    );
    assert.match(
      await side.$eval('#kort [data-rum="3"]', (g) => g.getAttribute('aria-label')),
      /Ting: kniv\./u,
    );

    assert.deepEqual(await axeOvertraedelser(side), [], `${hvor}: axe-core`);
    console.log(
      `forfatter-telefon: ${hvor}: no sideways scrolling, every target ${MINDSTE_MAAL} px or more, the map fits and zooms`,
    );
  }
  console.log('forfatter-telefon: passed');
});
