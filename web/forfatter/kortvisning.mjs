// The map: the DOT that the checker's module writes as ruvovud-kort does, laid out and drawn by
// Graphviz compiled for the browser (@viz-js/viz). The library is large, so it is fetched only
// once the map's section has come into view, never before the editor takes keys. The picture is
// one stop for Tab: arrow keys go from room to room, each named with its exits in words (the
// picture's own text is hidden from screen readers), and Enter or a click goes to the room's line
// in verden.csv. The map zooms with its buttons, or + and - on a room.

import { beskrivRum, laesKort } from './kortdata.mjs';

// A room is drawn at least this tall when the map first fits its box, so that a finger hits it.
const MINDSTE_MAAL_PX = 44;
const ZOOMTRIN = 1.25;
// Graphviz measures in points.
const PX_PR_PT = 4 / 3;

let viz = null;
function hentViz() {
  viz ??= import('@viz-js/viz').then(({ instance }) => instance());
  return viz;
}

// The line in verden.csv whose first field is `id` (the first such line, as the game finds it).
export function rumLinje(verden, id) {
  const linjer = verden.split('\n');
  const nr = linjer.findIndex(
    (linje) => linje.includes(';') && Number.parseInt(linje.split(';')[0], 10) === id,
  );
  return nr < 0 ? null : nr + 1;
}

// The page shows the legend itself, in words a screen reader and a reader of Danish both read.
const udenForklaring = (dot) =>
  dot
    .split('\n')
    .filter((linje) => !linje.startsWith('  forklaring '))
    .join('\n');

// The drawn picture as a list box of rooms: every other part is hidden from assistive technology.
// Graphviz names each node's group by its DOT name in a <title>, read before the titles go.
function somRumliste(svg, rum) {
  svg.setAttribute('role', 'listbox');
  svg.setAttribute(
    'aria-label',
    `Kort over verdenen, ${rum.length} rum. Pil op og ned går mellem rummene, Enter går til rummets linje.`,
  );
  const efterNavn = new Map(
    [...svg.querySelectorAll('g.node')].map((g) => [
      g.querySelector(':scope > title')?.textContent,
      g,
    ]),
  );
  for (const title of svg.querySelectorAll('title')) title.remove();
  for (const g of svg.querySelectorAll('g')) {
    if (g.classList.contains('graph')) g.setAttribute('role', 'none');
    else g.setAttribute('aria-hidden', 'true');
  }
  const knuder = [];
  for (const r of rum) {
    const g = efterNavn.get(r.knude);
    if (!g) continue;
    g.removeAttribute('aria-hidden');
    g.setAttribute('role', 'option');
    g.setAttribute('tabindex', '-1');
    g.setAttribute('aria-label', beskrivRum(r));
    g.dataset.rum = String(r.id);
    if (r.maerker.includes('start')) g.dataset.start = '';
    knuder.push(g);
  }
  return knuder;
}

// The map's picture for `dot` as a list box of its rooms (see somRumliste), its size in CSS pixels
// as Graphviz drew it, and the rooms' option elements in the order of the list.
async function tegnBillede(dot) {
  const instans = await hentViz();
  const svg = instans.renderSVGElement(udenForklaring(dot));
  const knuder = somRumliste(svg, laesKort(dot));
  const [, , b, h] = (svg.getAttribute('viewBox') ?? '0 0 0 0').split(/\s+/u).map(Number);
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  return { svg, knuder, bredde: b * PX_PR_PT, hoejde: h * PX_PR_PT };
}

// The rooms of the picture shown, and the one Tab comes to. The focus alone tells which room it
// is: a selection that changed while the author types elsewhere would be read out to them.
function lavRumvalg() {
  let knuder = [];
  let aktivtRum = null;

  function vaelg(g, fokus) {
    for (const k of knuder) k.setAttribute('tabindex', k === g ? '0' : '-1');
    aktivtRum = g.dataset.rum;
    if (fokus) g.focus();
  }

  return {
    vaelg,
    knuder: () => knuder,
    // A new picture's rooms: the room chosen before stays chosen when it is still there, else the
    // start room, else the first. The room chosen, or undefined when there is none.
    nye(nyeKnuder) {
      knuder = nyeKnuder;
      const valgt =
        knuder.find((g) => g.dataset.rum === aktivtRum) ??
        knuder.find((g) => 'start' in g.dataset) ??
        knuder[0];
      if (valgt) vaelg(valgt, false);
      return valgt;
    },
    // To the next room (`trin` 1), the one before (-1), the first or the last.
    flyt(g, trin) {
      const i = knuder.indexOf(g);
      const ny = trin === 'foerste' ? 0 : trin === 'sidste' ? knuder.length - 1 : i + trin;
      if (knuder[ny]) vaelg(knuder[ny], true);
    },
  };
}

// The picture's size in its box `sted`: zoomed by steps, or fitted to the box.
function lavZoom(sted) {
  let svg = null;
  let naturlig = null;
  let skala = 1;

  // Scrolls the box, not the page, so that the room stands in its middle.
  function midtPaa(g) {
    const kasse = sted.getBoundingClientRect();
    const rum = g.getBoundingClientRect();
    sted.scrollLeft += rum.left + rum.width / 2 - (kasse.left + kasse.width / 2);
    sted.scrollTop += rum.top + rum.height / 2 - (kasse.top + kasse.height / 2);
  }

  function zoom(ny) {
    if (!svg) return;
    skala = Math.min(Math.max(ny, 0.05), 4);
    svg.style.width = `${naturlig.bredde * skala}px`;
    svg.style.height = `${naturlig.hoejde * skala}px`;
    const fokus = document.activeElement?.closest?.('g.node');
    if (fokus && sted.contains(fokus)) midtPaa(fokus);
  }

  // As large as fits the box's width, but never so small that a room is under a finger's width;
  // the whole map: as large as fits the box's width and the height the box may grow to.
  function tilpas({ hele = false } = {}) {
    if (!svg) return;
    const bredde = sted.clientWidth / naturlig.bredde;
    const hoejde =
      (Number.parseFloat(getComputedStyle(sted).maxHeight) || window.innerHeight) / naturlig.hoejde;
    const passer = hele ? Math.min(bredde, hoejde) : Math.min(bredde, 1);
    zoom(hele ? passer : Math.max(passer, MINDSTE_MAAL_PX / naturlig.mindsteRum));
  }

  return {
    midtPaa,
    tilpas,
    ind: () => zoom(skala * ZOOMTRIN),
    ud: () => zoom(skala / ZOOMTRIN),
    // A new picture of `storrelse` ({bredde, hoejde, mindsteRum} in CSS pixels), shown in the box:
    // fitted when it is the first, else at the zoom the author chose.
    vis(nyt, stoerrelse) {
      const foerste = svg === null;
      svg = nyt;
      naturlig = stoerrelse;
      if (foerste) tilpas();
      else zoom(skala);
      return foerste;
    },
    // No picture: the next one is fitted again.
    glem() {
      svg = null;
    },
  };
}

// Runs `handling` once `sektion` comes near the view, the first time only.
function naarSet(sektion, handling) {
  const iagttager = new IntersectionObserver(
    (poster) => {
      if (!poster.some((p) => p.isIntersecting)) return;
      iagttager.disconnect();
      handling();
    },
    { rootMargin: '200px' },
  );
  iagttager.observe(sektion);
}

// The keys on a room of the map, and a click on it.
function lytTilRum(sted, { rumvalg, zoom, gaaTilRum }) {
  const TASTER = {
    ArrowDown: (g) => rumvalg.flyt(g, 1),
    ArrowRight: (g) => rumvalg.flyt(g, 1),
    ArrowUp: (g) => rumvalg.flyt(g, -1),
    ArrowLeft: (g) => rumvalg.flyt(g, -1),
    Home: (g) => rumvalg.flyt(g, 'foerste'),
    End: (g) => rumvalg.flyt(g, 'sidste'),
    Enter: (g) => gaaTilRum(Number(g.dataset.rum)),
    ' ': (g) => gaaTilRum(Number(g.dataset.rum)),
    '+': zoom.ind,
    '-': zoom.ud,
    0: () => zoom.tilpas({ hele: true }),
  };
  sted.addEventListener('keydown', (e) => {
    const g = e.target.closest?.('g.node[data-rum]');
    const handling = g && TASTER[e.key];
    if (!handling || e.altKey || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    handling(g);
  });
  sted.addEventListener('click', (e) => {
    const g = e.target.closest?.('g.node[data-rum]');
    if (!g) return;
    rumvalg.vaelg(g, true);
    gaaTilRum(Number(g.dataset.rum));
  });
}

// `sektion`: the map's section, watched to know when it is first seen; `sted`: where the picture
// goes; `knapper`: {mindre, stoerre, hele, ting} (the last a checkbox for the items in the rooms);
// `gaaTilRum(id)` when a room is chosen; `naarTegnet(antalRum)` after each drawing.
export function lavKortvisning({ sektion, sted, knapper, gaaTilRum, naarTegnet }) {
  let hentDot = null;
  let set = false;
  let tegning = Promise.resolve(null);
  const rumvalg = lavRumvalg();
  const zoom = lavZoom(sted);

  async function tegn() {
    const billede = await tegnBillede(await hentDot(knapper.ting.checked));
    const havdeFokus = sted.contains(document.activeElement);
    // The room Tab comes to is chosen before the new picture is shown, so that nothing changes in
    // it once it is there.
    const valgt = rumvalg.nye(billede.knuder);
    sted.replaceChildren(billede.svg);
    const hoejder = billede.knuder.map((g) => g.getBBox().height).filter((x) => x > 0);
    const foerste = zoom.vis(billede.svg, {
      bredde: billede.bredde,
      hoejde: billede.hoejde,
      mindsteRum: Math.min(...hoejder, 40) * PX_PR_PT,
    });
    if (valgt && havdeFokus) valgt.focus();
    if (valgt && foerste) zoom.midtPaa(valgt);
    naarTegnet?.(billede.knuder.length);
    return billede.knuder.length;
  }

  function tegnIgen() {
    tegning = tegning.then(tegn).catch((fejl) => {
      sted.textContent = `Kortet kunne ikke tegnes: ${fejl.message}`;
      zoom.glem();
      return null;
    });
    return tegning;
  }

  lytTilRum(sted, { rumvalg, zoom, gaaTilRum });
  knapper.mindre.addEventListener('click', zoom.ud);
  knapper.stoerre.addEventListener('click', zoom.ind);
  knapper.hele.addEventListener('click', () => zoom.tilpas({ hele: true }));
  knapper.ting.addEventListener('change', () => {
    if (set && hentDot) tegnIgen();
  });

  let iagttaget = false;
  return {
    // The world as it stands now: `dot(ting)` gives its map. Drawn now when the map has been seen,
    // else the first time it is; resolves to the rooms drawn, or null.
    opdater(dot) {
      hentDot = dot;
      if (set) return tegnIgen();
      if (!iagttaget) {
        iagttaget = true;
        naarSet(sektion, () => {
          set = true;
          tegnIgen();
        });
      }
      return Promise.resolve(null);
    },
  };
}
