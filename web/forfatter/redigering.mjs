// The editor of the world's files: CodeMirror 6 with line numbers, search, and lint marks from the
// checker and from characters Latin-1 has no byte for, one document per file, each with its own
// undo history; the field the cursor stands in named as it moves, with its fault, and taught in
// the panel beside it; long lines wrapped when the author asks; the IDs that exist offered where
// a field wants one.

import { defaultKeymap, history, historyField, historyKeymap } from '@codemirror/commands';
import { forEachDiagnostic, lintGutter, lintKeymap, setDiagnostics } from '@codemirror/lint';
import { highlightSelectionMatches, search, searchKeymap } from '@codemirror/search';
import { Compartment, EditorState } from '@codemirror/state';
import {
  EditorView,
  drawSelection,
  highlightActiveLine,
  highlightActiveLineGutter,
  highlightSpecialChars,
  keymap,
  lineNumbers,
} from '@codemirror/view';

import { udenforLatin1 } from '../verden/tegnsaet.mjs';
import { feltTekst, feltnummer } from './felter.mjs';
import { panelIndhold, visPanel } from './feltpanel.mjs';
import { tegnTekst } from './tegnfund.mjs';

const DANSK = EditorState.phrases.of({
  Find: 'Søg',
  Replace: 'Erstat',
  next: 'næste',
  previous: 'forrige',
  all: 'alle',
  'match case': 'store og små bogstaver',
  regexp: 'regulært udtryk',
  'by word': 'hele ord',
  replace: 'erstat',
  'replace all': 'erstat alle',
  close: 'luk',
  'Go to line': 'Gå til linje',
  go: 'gå',
  'current match': 'nuværende fund',
  'on line': 'på linje',
  Diagnostics: 'Meddelelser',
  'No diagnostics': 'Ingen meddelelser',
  'Control character': 'Kontroltegn',
  Completions: 'Forslag',
});

// Whether long lines wrap, as the author last chose.
const OMBRYD = 'ruvovud-forfatter-ombryd';

const ALVOR = { fejl: 'error', advarsel: 'warning', oplysning: 'info' };
const ALVORSORD = { error: 'fejl', warning: 'advarsel', info: 'oplysning' };

// A checker's finding as a mark on its line; a finding of the whole file marks its first line.
function somMaerke(doc, fund) {
  const linje = doc.line(Math.min(Math.max(fund.linje, 1), doc.lines));
  return { from: linje.from, to: linje.to, severity: ALVOR[fund.alvor], message: fund.somLinje, source: 'ruvovud-tjek' };
}

function tegnMaerker(doc) {
  return udenforLatin1(doc.toString()).map(({ linje, kolonne, tegn }) => {
    const from = doc.line(linje).from + kolonne;
    return { from, to: from + tegn.length, severity: 'warning', source: 'Latin-1', message: tegnTekst(tegn) };
  });
}

// A mark's words as they are read out: the checker's line without its file and line number.
const somOrd = (d) => (d.source === 'Latin-1' ? `${ALVORSORD[d.severity]}: ${d.message}` : d.message.replace(/^\S+?:(\d+:)? /, ''));

// The marks that concern the field `nr` of the line from `fra` to `til`: one the selection is
// exactly (F8 went there), else those at the cursor's character, those naming the field, and
// those of the whole line that name no field.
function feltetsFejl(state, fra, til, nr) {
  const { from, to, head } = state.selection.main;
  const paaLinjen = [];
  forEachDiagnostic(state, (d) => {
    if (d.from <= til && d.to >= fra) paaLinjen.push(d);
  });
  const valgt = paaLinjen.find((d) => from !== to && d.from === from && d.to === to);
  if (valgt) return [valgt];
  return paaLinjen.filter((d) => {
    if (d.source === 'Latin-1') return d.from <= head && head <= d.to;
    const felt = somOrd(d).match(/\bfelt (\d+)\b/);
    return felt ? Number(felt[1]) === nr : true;
  });
}

// `sted`: the element the editor lives in; `formater` by file (felter.mjs); `panel`: the element
// that teaches the line; `ombryd`: the checkbox that wraps long lines; `naarAendret(fil, tekst)` on
// every change; `naarFelt(tekst, linje)` with the field's name and fault when either changes.
export function lavRedigering({ sted, formater, panel, ombryd, naarAendret, naarFelt }) {
  const tilstande = new Map();
  const fund = new Map();
  let fil = null;
  let sagt = null;
  const ombrydning = new Compartment();
  const fuldfoerelse = new Compartment();
  // Read only while another tab writes the world.
  const skrivning = new Compartment();
  let laest = false;
  const skrivebeskyttelse = () => [EditorState.readOnly.of(laest), EditorView.editable.of(!laest)];
  let fuldfoer = [];
  const ombrydes = () => (ombryd?.checked ? EditorView.lineWrapping : []);

  function udvidelser(navn) {
    return [
      DANSK,
      lineNumbers(),
      highlightActiveLineGutter(),
      highlightSpecialChars(),
      history(),
      drawSelection(),
      highlightActiveLine(),
      highlightSelectionMatches(),
      search({ top: true }),
      lintGutter(),
      keymap.of([...defaultKeymap, ...historyKeymap, ...searchKeymap, ...lintKeymap]),
      ombrydning.of(ombrydes()),
      fuldfoerelse.of(fuldfoer),
      skrivning.of(skrivebeskyttelse()),
      // The text takes the focus itself; its tabindex says so to checkers that do not count an
      // editable element as focusable, when a phone's narrow editor scrolls.
      EditorView.contentAttributes.of({
        'aria-label': `Redigering af filen ${navn}`,
        'aria-describedby': 'editor-taster',
        spellcheck: 'false',
        autocapitalize: 'off',
        tabindex: '0',
      }),
      EditorView.updateListener.of((opdatering) => {
        if (opdatering.docChanged) naarAendret(navn, opdatering.state.doc.toString());
        if (opdatering.docChanged || opdatering.selectionSet || opdatering.transactions.some((t) => t.effects.length)) fortaelFelt(opdatering.state);
      }),
    ];
  }

  function fortaelFelt(state) {
    const { from, to, head } = state.selection.main;
    const linje = state.doc.lineAt(head);
    const kolonne = head - linje.from;
    const fejl = feltetsFejl(state, linje.from, linje.to, feltnummer(linje.text, kolonne));
    const helLinje = fejl.length === 1 && fejl[0].from === from && fejl[0].to === to && to - from === linje.length;
    const dele = [helLinje ? '' : feltTekst(formater, fil, linje.text, kolonne), ...fejl.map(somOrd)].filter(Boolean);
    const tekst = dele.join(' – ');
    // Said again only when it changes, so that a screen reader is not told it at every key.
    const nu = `${fil}:${linje.number}:${tekst}`;
    if (nu !== sagt) naarFelt(tekst, linje.number);
    sagt = nu;
    if (panel) visPanel(panel, panelIndhold(formater.get(fil), linje.text, kolonne), indsaet);
  }

  // The example line goes where the cursor's empty line is, and the cursor after it.
  function indsaet(tekst) {
    const linje = view.state.doc.lineAt(view.state.selection.main.head);
    view.dispatch({ changes: { from: linje.from, to: linje.to, insert: tekst }, selection: { anchor: linje.from + tekst.length } });
    view.focus();
  }

  const view = new EditorView({ parent: sted });

  // Applies a compartment's new content to the shown file and to every file kept aside.
  function omkonfigurer(effekt) {
    for (const [navn, state] of tilstande) {
      if (navn !== fil) tilstande.set(navn, state.update({ effects: effekt }).state);
    }
    if (fil !== null) view.dispatch({ effects: effekt });
  }

  if (ombryd) {
    ombryd.checked = localStorage.getItem(OMBRYD) === 'ja';
    ombryd.addEventListener('change', () => {
      localStorage.setItem(OMBRYD, ombryd.checked ? 'ja' : 'nej');
      omkonfigurer(ombrydning.reconfigure(ombrydes()));
    });
  }

  function visMaerker() {
    const doc = view.state.doc;
    const maerker = [...(fund.get(fil) ?? []).filter((f) => !f.side).map((f) => somMaerke(doc, f)), ...tegnMaerker(doc)];
    view.dispatch(setDiagnostics(view.state, maerker));
  }

  const redigering = {
    view,
    // Replaces every file's text (a world opened): undo starts afresh, or goes on from `historik`
    // (from historik()) for each file whose text is still the one it was taken of.
    aabn(tekster, foerste = 'verden.csv', historik = {}) {
      tilstande.clear();
      for (const [navn, tekst] of Object.entries(tekster)) {
        const gemt = historik[navn]?.doc === tekst ? historik[navn] : null;
        const extensions = udvidelser(navn);
        tilstande.set(navn, gemt ? EditorState.fromJSON(gemt, { extensions }, { history: historyField }) : EditorState.create({ doc: tekst, extensions }));
      }
      fil = null;
      this.vis(foerste);
    },
    vis(navn, linjenummer = null) {
      if (fil !== navn) {
        if (fil !== null) tilstande.set(fil, view.state);
        if (!tilstande.has(navn)) tilstande.set(navn, EditorState.create({ doc: '', extensions: udvidelser(navn) }));
        fil = navn;
        view.setState(tilstande.get(navn));
        visMaerker();
      }
      if (linjenummer !== null) {
        const linje = view.state.doc.line(Math.min(Math.max(linjenummer, 1), view.state.doc.lines));
        view.dispatch({ selection: { anchor: linje.from }, scrollIntoView: true });
      }
      fortaelFelt(view.state);
    },
    fil: () => fil,
    tekster() {
      const alle = Object.fromEntries([...tilstande].map(([navn, state]) => [navn, state.doc.toString()]));
      if (fil !== null) alle[fil] = view.state.doc.toString();
      return alle;
    },
    // Each file's text with its undo history, as JSON, for aabn() after a reload.
    historik() {
      if (fil !== null) tilstande.set(fil, view.state);
      return Object.fromEntries([...tilstande].map(([navn, state]) => [navn, state.toJSON({ history: historyField })]));
    },
    // The checker's findings, by file; the shown file's are marked at once.
    visFund(alle) {
      fund.clear();
      for (const f of alle) fund.set(f.fil, [...(fund.get(f.fil) ?? []), f]);
      visMaerker();
    },
    fokus: () => view.focus(),
    // Takes no keys (`ja`), or takes them again.
    skrivebeskyt(ja) {
      if (laest === ja) return;
      laest = ja;
      omkonfigurer(skrivning.reconfigure(skrivebeskyttelse()));
    },
    // Shows `tekster`, written in another tab, in place of every file's text; the shown file and
    // its cursor's line stay where they were.
    erstat(tekster) {
      const navn = fil;
      const linje = fil === null ? 1 : view.state.doc.lineAt(view.state.selection.main.head).number;
      this.aabn(tekster, navn ?? 'verden.csv');
      this.vis(navn ?? 'verden.csv', linje);
    },
  };

  // The IDs on offer come later, so that the editor takes keys without waiting for them.
  import('./fuldfoerelse.mjs').then(({ idFuldfoerelse }) => {
    fuldfoer = idFuldfoerelse({ formater, fil: () => fil, tekster: () => redigering.tekster() });
    omkonfigurer(fuldfoerelse.reconfigure(fuldfoer));
  });

  return redigering;
}
