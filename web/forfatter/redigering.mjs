// The editor of the world's files: CodeMirror 6 with line numbers, search, and lint marks from the
// checker and from characters Latin-1 has no byte for, one document per file, each with its own
// undo history; the field the cursor stands in named as it moves.

import { defaultKeymap, history, historyField, historyKeymap } from '@codemirror/commands';
import { lintGutter, lintKeymap, setDiagnostics } from '@codemirror/lint';
import { highlightSelectionMatches, search, searchKeymap } from '@codemirror/search';
import { EditorState } from '@codemirror/state';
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
import { feltTekst } from './felter.mjs';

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
});

const ALVOR = { fejl: 'error', advarsel: 'warning', oplysning: 'info' };

// A checker's finding as a mark on its line; a finding of the whole file marks its first line.
function somMaerke(doc, fund) {
  const linje = doc.line(Math.min(Math.max(fund.linje, 1), doc.lines));
  return { from: linje.from, to: linje.to, severity: ALVOR[fund.alvor], message: fund.somLinje, source: 'ruvovud-tjek' };
}

function tegnMaerker(doc) {
  return udenforLatin1(doc.toString()).map(({ linje, kolonne, tegn }) => {
    const from = doc.line(linje).from + kolonne;
    return { from, to: from + tegn.length, severity: 'error', source: 'Latin-1', message: `tegnet "${tegn}" findes ikke i Latin-1; filen gemmes med "?" i stedet` };
  });
}

// `sted`: the element the editor lives in; `feltnavne` from felter.mjs; `naarAendret(fil, tekst)`
// on every change; `naarFelt(tekst)` with the field's name as the cursor moves.
export function lavRedigering({ sted, feltnavne, naarAendret, naarFelt }) {
  const tilstande = new Map();
  const fund = new Map();
  let fil = null;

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
      // The text takes the focus itself; its tabindex says so to checkers that do not count an
      // editable element as focusable, when a phone's narrow editor scrolls.
      EditorView.contentAttributes.of({ 'aria-label': `Filen ${navn}`, spellcheck: 'false', autocapitalize: 'off', tabindex: '0' }),
      EditorView.updateListener.of((opdatering) => {
        if (opdatering.docChanged) naarAendret(navn, opdatering.state.doc.toString());
        if (opdatering.docChanged || opdatering.selectionSet) fortaelFelt(opdatering.state);
      }),
    ];
  }

  function fortaelFelt(state) {
    const hoved = state.selection.main.head;
    const linje = state.doc.lineAt(hoved);
    naarFelt(feltTekst(feltnavne, fil, linje.text, hoved - linje.from), linje.number);
  }

  const view = new EditorView({ parent: sted });

  function visMaerker() {
    const doc = view.state.doc;
    const maerker = [...(fund.get(fil) ?? []).map((f) => somMaerke(doc, f)), ...tegnMaerker(doc)];
    view.dispatch(setDiagnostics(view.state, maerker));
  }

  return {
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
  };
}
