// The terminal view's size, worked out before the terminal itself (xterm.js) has loaded: the
// stand-in that shows the game until then (forterminal.js) and the terminal that takes over
// (terminalvisning.js) get the same columns and rows, so the game lays out and pages its text
// alike on both, and nothing moves when the terminal takes over. The cell is measured as xterm
// measures it (the letter W on a canvas) and rounded as xterm's renderer rounds it; the window
// is the terminal's box less the scroll bar xterm keeps beside its text.

export const SKRIFTFAMILIE = '"DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace';
export const KOLONNER = 80;
const STOERST_SKRIFT = 16;
const MINDST_RAEKKER = 16;
// Letters no smaller than this; a narrower screen gets fewer columns, for which the game lays its
// text out as it does for a narrow terminal.
const MINDST_SKRIFT = 14;
const MINDST_KOLONNER = 20;
const RULLEBJAELKE = 14;
// The size xterm starts at, for which its renderer rounds the cell.
const START = { kolonner: KOLONNER, raekker: 24 };

let maaler = null;

// One cell in CSS pixels at `skrift` px, or null where the browser cannot measure letters.
function celle(skrift) {
  maaler ??=
    typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1).getContext('2d') : null;
  if (!maaler) return null;
  maaler.font = `${skrift}px ${SKRIFTFAMILIE}`;
  const w = maaler.measureText('W');
  const hoejde = w.fontBoundingBoxAscent + w.fontBoundingBoxDescent;
  if (!(w.width > 0 && hoejde > 0)) return null;
  const dpr = window.devicePixelRatio || 1;
  const enhedHoejde = Math.ceil(hoejde * dpr);
  return {
    bredde: Math.round((w.width * dpr * START.kolonner) / dpr) / START.kolonner,
    hoejde: Math.round((enhedHoejde * START.raekker) / dpr) / START.raekker,
  };
}

// What fits in `beholder` at `skrift` px, or null when it is not shown.
function plads(beholder, skrift) {
  const stil = getComputedStyle(beholder);
  const bredde = parseInt(stil.width, 10) - RULLEBJAELKE;
  const hoejde = parseInt(stil.height, 10);
  const enhed = celle(skrift);
  if (!enhed || !(bredde > 0 && hoejde > 0)) return null;
  return {
    kolonner: Math.floor(bredde / enhed.bredde),
    raekker: Math.floor(hoejde / enhed.hoejde),
    raekkehoejde: enhed.hoejde,
  };
}

// 80 columns while the font, shrinking, keeps readable; else as many as fit at the smallest
// readable font. The rows fill the rest. {skrift, kolonner, raekker, raekkehoejde (px, or null
// where letters cannot be measured)}, or null when `beholder`
// is not shown (a terminal not shown keeps its size until it is shown again).
export function terminalensStoerrelse(beholder) {
  if (beholder.clientWidth === 0) return null;
  for (let skrift = STOERST_SKRIFT; skrift >= MINDST_SKRIFT; --skrift) {
    const forslag = plads(beholder, skrift);
    if (!forslag || forslag.kolonner >= KOLONNER || skrift === MINDST_SKRIFT) {
      return {
        skrift,
        kolonner: forslag
          ? Math.max(MINDST_KOLONNER, Math.min(KOLONNER, forslag.kolonner))
          : KOLONNER,
        raekker: forslag ? Math.max(MINDST_RAEKKER, forslag.raekker) : 24,
        raekkehoejde: forslag?.raekkehoejde ?? null,
      };
    }
  }
  return null;
}
