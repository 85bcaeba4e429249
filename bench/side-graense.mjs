// How often a turn of the page's game crosses between its WebAssembly and the page's JavaScript:
// every call of an import (the game calling out) and of an export (the page calling in) is
// counted, by wrapping the module's imports and exports as the page instantiates it, while the
// game plays the name and then 20 commands of web/test/spil.txt in the reading view, a key given
// at each pause. The count from the name question on is divided by the 21 lines given.
//
//   node bench/side-graense.mjs build-web/side
//
// A benchmark, not a test: it fails only when the game does not play.

import {readFileSync} from 'node:fs';

import {Proevebaenk, VENT_MS, iagttagetFane} from '../web/test/proevebaenk.mjs';

const [sideMappe] = process.argv.slice(2);
if (!sideMappe) {
  console.error('brug: side-graense.mjs <sidemappe>');
  process.exit(2);
}
const KOMMANDOER = 20;
const LINJER = readFileSync(new URL('../web/test/spil.txt', import.meta.url), 'utf8').split('\n')
    .filter((l) => l && !l.includes('{')).slice(0, KOMMANDOER + 1);

// In the page before its scripts: counts each crossing, by name, in window.graense.
function taelGraensen() {
  const graense = {ud: {}, ind: {}};
  window.graense = graense;
  // Named by the start of its JavaScript too, as the build shortens the names of imports.
  const tael = (hvor, navn, f) => {
    const kendt = `${navn} ${String(f).replace(/^function \w*/u, '').slice(0, 60)}`;
    return (...args) => {
      hvor[kendt] = (hvor[kendt] ?? 0) + 1;
      return f(...args);
    };
  };
  const indpak = (imports) => Object.fromEntries(Object.entries(imports).map(([modul, felter]) =>
    [modul, Object.fromEntries(Object.entries(felter).map(([navn, f]) =>
      [navn, typeof f === 'function' ? tael(graense.ud, navn, f) : f]))]));
  const udpak = (resultat) => {
    const instans = resultat.instance ?? resultat;
    const exports = Object.fromEntries(Object.entries(instans.exports).map(([navn, f]) =>
      [navn, typeof f === 'function' ? tael(graense.ind, navn, f) : f]));
    Object.defineProperty(instans, 'exports', {value: exports});
    return resultat;
  };
  const {instantiate, instantiateStreaming} = WebAssembly;
  WebAssembly.instantiate = (kilde, imports) =>
    instantiate(kilde, imports && indpak(imports)).then(udpak);
  WebAssembly.instantiateStreaming = (kilde, imports) =>
    instantiateStreaming(kilde, imports && indpak(imports)).then(udpak);
}

const sum = (taelling) => Object.values(taelling).reduce((a, b) => a + b, 0);
const storste = (taelling) => Object.entries(taelling).sort((a, b) => b[1] - a[1]).slice(0, 6)
    .map(([navn, antal]) => `\n  ${antal} × ${navn}`).join('');

const baenk = new Proevebaenk('graense');
await baenk.koer(async () => {
  const {adresse} = await baenk.startServer(sideMappe);
  const browser = await baenk.startBrowser();
  const side = await iagttagetFane(browser);
  await side.evaluateOnNewDocument(taelGraensen);
  await side.goto(`${adresse}?visning=laes&proeve&seed=7`);
  const venter = (hvad) => side.waitForFunction((h) => window.ruvovudSide.tilstand.venter === h,
      {timeout: VENT_MS}, hvad);
  await venter('linje');
  const foer = await side.evaluate(() => structuredClone(window.graense));
  for (const linje of LINJER) {
    await side.evaluate((l) => window.ruvovudSide.tast(...l, '\r'), linje);
    // The game may pause for a key on its way to the next question.
    for (;;) {
      const nu = await side.waitForFunction(() => window.ruvovudSide.tilstand.venter ||
          window.ruvovudSide.tilstand.slut !== null, {timeout: VENT_MS});
      const hvad = await nu.evaluate((v) => window.ruvovudSide.tilstand.venter ?? v);
      if (hvad !== 'tast') break;
      await side.evaluate(() => window.ruvovudSide.tast(' '));
      await side.waitForFunction(() => window.ruvovudSide.tilstand.venter !== 'tast',
          {timeout: VENT_MS});
    }
  }
  const efter = await side.evaluate(() => structuredClone(window.graense));
  const forskel = (hvor) => Object.fromEntries(Object.entries(efter[hvor])
      .map(([navn, antal]) => [navn, antal - (foer[hvor][navn] ?? 0)]).filter(([, n]) => n > 0));
  const ud = forskel('ud');
  const ind = forskel('ind');
  const ture = LINJER.length;
  console.log(`${ture} lines given; per line: ${(sum(ud) / ture).toFixed(1)} calls out of the ` +
      `WebAssembly (${storste(ud)}), ${(sum(ind) / ture).toFixed(1)} calls into it ` +
      `(${storste(ind)})`);
});
