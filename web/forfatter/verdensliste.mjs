// "Mine verdener": every world the author has in this browser, the open one marked, each to open,
// rename, copy, export or delete; deleted worlds wait in the bin until it is emptied, each one
// to take back. Each action says what it did.

import { tom } from './aabning.mjs';

const $ = (id) => document.getElementById(id);

function knap(tekst, etiket, handling) {
  const k = Object.assign(document.createElement('button'), { type: 'button', textContent: tekst });
  k.setAttribute('aria-label', etiket);
  k.addEventListener('click', handling);
  return k;
}

// `felt` names the column where a narrow screen shows the row as lines.
function celle(felt, ...indhold) {
  const c = document.createElement('td');
  if (felt) c.dataset.felt = felt;
  c.append(...indhold);
  return c;
}

// The list's row of world `id`, if it is drawn.
const raekkeTil = (id) => [...$('verdensliste').tBodies[0].rows].find((r) => r.dataset.id === id);

// What each button does to a world, and what it then says; `vis()` draws the list anew.
function lavHandlinger({ lager, side, foerst, beskeder, vis }) {
  return {
    async aabn(id) {
      await foerst();
      const v = await lager.hent(id);
      await side.aabn(v, `“${v.navn}” er åbnet`);
    },
    async omdoeb(id, navn) {
      const omdoebt = await lager.omdoeb(id, navn);
      if (id === side.aaben().id) side.omdoebt(omdoebt);
      await vis();
      beskeder.sig(`Verdenen hedder nu “${omdoebt.navn}”.`);
    },
    async dupliker(id) {
      await foerst();
      const kopi = await lager.dupliker(id, `Kopi af ${(await lager.hent(id)).navn}`);
      await vis();
      beskeder.sig(`“${kopi.navn}” står nu i Mine verdener; den åbne verden er den samme.`);
    },
    eksporter: (id) => side.eksporter(id),
    // The open world deleted, the last changed opens in its place, or a new one.
    async slet(id) {
      await foerst();
      const slettet = await lager.slet(id);
      let og = '';
      if (id === side.aaben().id) {
        const [naeste] = await lager.verdener();
        await side.vis(naeste ? await lager.hent(naeste.id) : await lager.opret(tom()));
        og = ` “${side.aaben().navn}” er åbnet i stedet.`;
      }
      await vis();
      $('mine-verdener').querySelector('summary').focus();
      beskeder.sig(`“${slettet.navn}” er lagt i papirkurven, hvor sletningen kan fortrydes.${og}`);
    },
    async fortryd(id) {
      const tilbage = await lager.fortrydSletning(id);
      await vis();
      beskeder.sig(`“${tilbage.navn}” er tilbage i Mine verdener.`);
    },
    async toem() {
      const antal = await lager.toemPapirkurv();
      await vis();
      $('mine-verdener').querySelector('summary').focus();
      beskeder.sig(
        `Papirkurven er tømt; ${antal === 1 ? 'én verden er' : `${antal} verdener er`} slettet for altid.`,
      );
    },
  };
}

// World `v`'s row: its name (marked when it is the open one), rooms, times and buttons;
// `koer(handling, ...argumenter)` runs one of the actions above.
function raekke(v, aaben, { tid, koer }) {
  const r = document.createElement('tr');
  r.dataset.id = v.id;
  const navn = celle('', v.navn);
  navn.className = 'navn';
  if (aaben) {
    r.setAttribute('aria-current', 'true');
    navn.append(' (åben)');
  }
  const eksport = v.eksporteret ? tid(v.eksporteret.tid) : 'aldrig';
  const knapper = celle(
    '',
    knap('Åbn', `Åbn ${v.navn}`, () => koer('aabn', v.id)),
    knap('Omdøb', `Omdøb ${v.navn}`, () => omdoeb(r, v, (nyt) => koer('omdoeb', v.id, nyt))),
    knap('Kopiér', `Kopiér ${v.navn}`, () => koer('dupliker', v.id)),
    knap('Eksportér', `Eksportér ${v.navn} som zip`, () => koer('eksporter', v.id)),
    knap('Slet', `Slet ${v.navn}`, () => koer('slet', v.id)),
  );
  knapper.className = 'handlinger';
  knapper.firstChild.disabled = aaben;
  r.append(
    navn,
    celle('Rum', String(v.rum)),
    celle('Sidst ændret', tid(v.aendret)),
    celle('Sidst eksporteret', eksport),
    knapper,
  );
  return r;
}

// The name's cell in row `r` becomes a field: Enter or "Gem navn" gives `navngiv` the new name,
// Escape the old.
function omdoeb(r, v, navngiv) {
  const felt = Object.assign(document.createElement('input'), { type: 'text', value: v.navn });
  felt.setAttribute('aria-label', `Nyt navn til ${v.navn}`);
  const gem = () => navngiv(felt.value.trim() || v.navn);
  felt.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') gem();
    if (e.key === 'Escape') navngiv(v.navn);
  });
  r.querySelector('.navn').replaceChildren(
    felt,
    knap('Gem navn', `Gem det nye navn til ${v.navn}`, gem),
  );
  felt.focus();
  felt.select();
}

// A deleted world in the bin, with the button that takes it back.
function slettet(v, { tid, koer }) {
  const punkt = document.createElement('li');
  punkt.append(
    `${v.navn} (${v.rum} rum, slettet ${tid(v.slettet)}) `,
    knap('Fortryd sletningen', `Fortryd sletningen af ${v.navn}`, () => koer('fortryd', v.id)),
  );
  return punkt;
}

// The list is drawn anew after each action; the focus goes back to the same button of the same
// world (from the name field to "Omdøb").
function fokusIListen() {
  const element = document.activeElement;
  const r = element?.closest?.('#verdensliste tr[data-id]');
  return (
    r && {
      id: r.dataset.id,
      tekst:
        element.matches('button') && element.textContent !== 'Gem navn'
          ? element.textContent
          : 'Omdøb',
    }
  );
}
function fokusIgen({ id, tekst }) {
  [...(raekkeTil(id)?.querySelectorAll('button') ?? [])]
    .find((k) => k.textContent === tekst && !k.disabled)
    ?.focus();
}

// `lager`: the store; `side`: what the page does with a world: {aaben() the open one, aabn(v,
// hvad) opens one and says `hvad`, vis(v) shows one, omdoebt(v) the open one has a new name,
// eksporter(id)}; `foerst()` waits for the saves under way; `proev` runs an action and tells a
// failure; `tid(ms)` a time as the page writes it.
export function lavVerdensliste({ lager, side, foerst, beskeder, proev, tid }) {
  const handlinger = lavHandlinger({ lager, side, foerst, beskeder, vis });
  const tegn = {
    tid,
    koer: (handling, ...argumenter) => proev(() => handlinger[handling](...argumenter)),
  };

  $('toem-papirkurv').addEventListener('click', () => tegn.koer('toem'));

  // Shows the worlds and the bin as the store has them, the open world marked.
  async function vis() {
    const [verdener, slettede] = await Promise.all([lager.verdener(), lager.papirkurv()]);
    const aaben = side.aaben()?.id;
    const fokus = fokusIListen();
    $('antal-verdener').textContent = String(verdener.length);
    $('verdensliste').tBodies[0].replaceChildren(
      ...verdener.map((v) => raekke(v, v.id === aaben, tegn)),
    );
    if (fokus) fokusIgen(fokus);
    $('antal-slettede').textContent = String(slettede.length);
    $('slettede').replaceChildren(...slettede.map((v) => slettet(v, tegn)));
    $('toem-papirkurv').hidden = slettede.length === 0;
  }

  return {
    vis,
    // The open world's time of change, as the author types, without drawing the list again.
    aendret(id, ms) {
      const r = raekkeTil(id);
      if (r) r.cells[2].textContent = tid(ms);
    },
  };
}
