// Offers the IDs that exist where a field wants one: the format table names the file a field
// refers to, and that file's lines give their IDs (field 1) with their names (field 2). Loaded
// only once the editor takes keys, so that a first visit does not wait for it.

import { autocompletion } from '@codemirror/autocomplete';

import { feltnummer } from './felter.mjs';

// The IDs of a file's lines, in order, each once, with the name its second field gives it.
export function ider(tekst) {
  const fundne = new Map();
  for (const linje of tekst.split('\n')) {
    const [id, navn = ''] = linje.split(';');
    if (/^-?\d+$/.test(id.trim()) && !fundne.has(id.trim()))
      fundne.set(id.trim(), navn.replace(/\r$/, ''));
  }
  return [...fundne].map(([id, navn]) => ({ id, navn }));
}

// `formater` by file name (felter.mjs), `fil()` the file being edited, `tekster()` the world's texts.
export function idFuldfoerelse({ formater, fil, tekster }) {
  const kilde = (ctx) => {
    const linje = ctx.state.doc.lineAt(ctx.pos);
    const kolonne = ctx.pos - linje.from;
    const felt = formater.get(fil())?.felter[feltnummer(linje.text, kolonne) - 1];
    if (!felt?.henviser) return null;
    const start = linje.text.lastIndexOf(';', kolonne - 1) + 1;
    // Typing ';' into an empty ID field shows nothing by itself: Enter must still end the line.
    if (!ctx.explicit && start === kolonne) return null;
    const tekst =
      felt.henviser === fil() ? ctx.state.doc.toString() : (tekster()[felt.henviser] ?? '');
    return {
      from: linje.from + start,
      options: ider(tekst).map(({ id, navn }) => ({ label: id, detail: navn, type: 'constant' })),
      validFor: /^-?\d*$/,
    };
  };
  return autocompletion({ override: [kilde], icons: false });
}
