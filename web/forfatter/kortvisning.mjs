// The map: the DOT that the checker's module writes as ruvovud-kort does, laid out and drawn by
// Graphviz compiled for the browser (@viz-js/viz), loaded the first time a map is drawn. Each room
// is a button that goes to its line in verden.csv.

let viz = null;

async function hentViz() {
  viz ??= import('@viz-js/viz').then(({ instance }) => instance());
  return viz;
}

// The room's ID from its label, "101: Kammeret på kroen".
function rumId(knude) {
  const foerste = knude.querySelector('text')?.textContent ?? '';
  const fundet = foerste.match(/^(-?\d+):/);
  return fundet ? Number(fundet[1]) : null;
}

// The line in verden.csv whose first field is `id` (the first such line, as the game finds it).
export function rumLinje(verden, id) {
  const linjer = verden.split('\n');
  const nr = linjer.findIndex((linje) => linje.includes(';') && Number.parseInt(linje.split(';')[0], 10) === id);
  return nr < 0 ? null : nr + 1;
}

// Draws `dot` in `sted`; `gaaTilRum(id)` when a room is chosen. Returns the number of rooms drawn.
export async function tegnKort(sted, dot, gaaTilRum) {
  const svg = (await hentViz()).renderSVGElement(dot);
  svg.setAttribute('role', 'group');
  svg.setAttribute('aria-label', 'Kort over verdenen');
  let rum = 0;
  for (const knude of svg.querySelectorAll('g.node')) {
    const id = rumId(knude);
    if (id === null) continue;
    rum += 1;
    const navn = [...knude.querySelectorAll('text')].map((t) => t.textContent).join(', ');
    knude.setAttribute('tabindex', '0');
    knude.setAttribute('role', 'button');
    knude.setAttribute('aria-label', `Rum ${navn}: gå til linjen`);
    knude.dataset.rum = String(id);
    knude.querySelector('title')?.remove();
    knude.addEventListener('click', () => gaaTilRum(id));
    knude.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        gaaTilRum(id);
      }
    });
  }
  sted.replaceChildren(svg);
  return rum;
}
