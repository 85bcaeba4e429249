// The panel beside the editor that teaches the line under the cursor: every field of the file's
// layout with its meaning, kind, allowed values and an example, the field under the cursor
// marked, and on an empty line a button that writes the file's example line. Everything it says
// comes from the checker's own format table (filformater.json), as the guide's tables do.

import { feltnummer } from './felter.mjs';

// The line the table's examples make, each field closed by ';' as the game reads it.
export const eksempellinje = (format) => `${format.felter.map((k) => k.eksempel).join(';')};`;

// What the panel shows for `linje` of `fil` with the cursor at `kolonne` (from 0); null for a file
// without a layout (the opening text).
export function panelIndhold(format, linje, kolonne) {
  if (!format) return null;
  const vaerdier = linje.replace(/\r$/, '').split(';');
  const aktiv = feltnummer(linje, kolonne);
  return {
    overskrift: `${format.fil}: hver linje er ${format.enLinje}`,
    om: format.omLinjerne,
    felter: format.felter.map((k, i) => ({
      nr: i + 1,
      navn: k.navn,
      slags: k.slags,
      betydning: k.betydning,
      omraade: k.omraade,
      eksempel: k.eksempel,
      // What the line holds there now, when the line reaches that far.
      vaerdi:
        i < vaerdier.length - 1 || (i === vaerdier.length - 1 && vaerdier[i] !== '')
          ? vaerdier[i]
          : null,
      aktiv: aktiv === i + 1,
    })),
    tomLinje: linje.trim() === '',
    eksempel: eksempellinje(format),
  };
}

const element = (tag, egenskaber = {}, ...boern) => {
  const e = Object.assign(document.createElement(tag), egenskaber);
  e.append(...boern);
  return e;
};

function feltpunkt(felt) {
  const punkt = element(
    'li',
    { className: felt.aktiv ? 'aktiv' : '' },
    element('strong', { textContent: `${felt.nr}. ${felt.navn}` }),
    ` (${felt.slags}): ${felt.betydning} `,
    element('span', {
      className: 'omraade',
      textContent: `Tilladt: ${felt.omraade}. Eksempel: ${felt.eksempel}.`,
    }),
  );
  if (felt.vaerdi !== null)
    punkt.append(
      ' ',
      element('span', { className: 'vaerdi', textContent: `Linjen har: "${felt.vaerdi}".` }),
    );
  if (felt.aktiv) punkt.setAttribute('aria-current', 'true');
  return punkt;
}

// The panel shown last in each place: drawn again only when it changes, so that the button keeps
// its focus while the checker's marks come and go.
const vist = new WeakMap();

// Fills `sted` with the panel for `indhold` (from panelIndhold); `indsaet(tekst)` writes the
// example line where the cursor's empty line is.
export function visPanel(sted, indhold, indsaet) {
  const noegle = JSON.stringify(indhold);
  if (vist.get(sted) === noegle) return;
  vist.set(sted, noegle);
  if (!indhold) {
    sted.replaceChildren(
      element('p', { textContent: 'Indledningen er fri tekst: hver linje vises, som den står.' }),
    );
    return;
  }
  const dele = [
    element('p', { className: 'panel-om', textContent: `${indhold.overskrift}. ${indhold.om}` }),
  ];
  if (indhold.tomLinje) {
    const knap = element('button', { type: 'button', textContent: 'Indsæt eksempellinje' });
    knap.addEventListener('click', () => indsaet(indhold.eksempel));
    dele.push(
      element(
        'p',
        {},
        'Linjen er tom. Et eksempel: ',
        element('code', { textContent: indhold.eksempel }),
        ' ',
        knap,
      ),
    );
  }
  dele.push(element('ol', { className: 'felter' }, ...indhold.felter.map(feltpunkt)));
  sted.replaceChildren(...dele);
}
