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
  return {
    from: linje.from,
    to: linje.to,
    severity: ALVOR[fund.alvor],
    message: fund.somLinje,
    source: 'ruvovud-tjek',
  };
}

function tegnMaerker(doc) {
  return udenforLatin1(doc.toString()).map(({ linje, kolonne, tegn }) => {
    const from = doc.line(linje).from + kolonne;
    return {
      from,
      to: from + tegn.length,
      severity: 'warning',
      source: 'Latin-1',
      message: tegnTekst(tegn),
    };
  });
}

// A mark's words as they are read out: the checker's line without its file and line number.
const somOrd = (d) =>
  d.source === 'Latin-1'
    ? `${ALVORSORD[d.severity]}: ${d.message}`
    : d.message.replace(/^\S+?:(\d+:)? /, '');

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

// The editor's settings that change while it is open, the same for every file: long lines wrapped
// as the checkbox `ombryd` says, the IDs offered, and read only while another tab writes the world.
// Each change is an effect for every file's state.
function lavIndstillinger(ombryd) {
  const ombrydning = new Compartment();
  const fuldfoerelse = new Compartment();
  const skrivning = new Compartment();
  let laest = false;
  let fuldfoer = [];
  const ombrydes = () => (ombryd?.checked ? EditorView.lineWrapping : []);
  const skrivebeskyttelse = () => [EditorState.readOnly.of(laest), EditorView.editable.of(!laest)];
  return {
    udvidelser: () => [
      ombrydning.of(ombrydes()),
      fuldfoerelse.of(fuldfoer),
      skrivning.of(skrivebeskyttelse()),
    ],
    ombryd: () => ombrydning.reconfigure(ombrydes()),
    fuldfoer(ny) {
      fuldfoer = ny;
      return fuldfoerelse.reconfigure(fuldfoer);
    },
    // Takes no keys (`ja`), or takes them again; null when that is how it stands.
    skrivebeskyt(ja) {
      if (laest === ja) return null;
      laest = ja;
      return skrivning.reconfigure(skrivebeskyttelse());
    },
  };
}

// Everything of the editor for file `navn`: the settings of `indstillinger` in their place, and
// `naarAendret(navn, tekst)` and `naarFlyttet(state)` as its text or cursor changes.
function udvidelser(navn, indstillinger, { naarAendret, naarFlyttet }) {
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
    ...indstillinger.udvidelser(),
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
      if (
        opdatering.docChanged ||
        opdatering.selectionSet ||
        opdatering.transactions.some((t) => t.effects.length)
      )
        naarFlyttet(opdatering.state);
    }),
  ];
}

// One document per file, each with its own undo history, one of them shown in `view` at a time;
// `udvidelser(navn)` for a file's new state.
function lavFiler(view, udvidelser) {
  const tilstande = new Map();
  let fil = null;
  return {
    fil: () => fil,
    // Every file's text anew: undo starts afresh, or goes on from `historik` for each file whose
    // text is still the one it was taken of. No file is shown until `skift`.
    aabn(tekster, historik) {
      tilstande.clear();
      for (const [navn, tekst] of Object.entries(tekster)) {
        const gemt = historik[navn]?.doc === tekst ? historik[navn] : null;
        const extensions = udvidelser(navn);
        tilstande.set(
          navn,
          gemt
            ? EditorState.fromJSON(gemt, { extensions }, { history: historyField })
            : EditorState.create({ doc: tekst, extensions }),
        );
      }
      fil = null;
    },
    // Shows file `navn` (empty when the world has none). False when it was shown already.
    skift(navn) {
      if (fil === navn) return false;
      if (fil !== null) tilstande.set(fil, view.state);
      if (!tilstande.has(navn))
        tilstande.set(navn, EditorState.create({ doc: '', extensions: udvidelser(navn) }));
      fil = navn;
      view.setState(tilstande.get(navn));
      return true;
    },
    tekster() {
      const alle = Object.fromEntries(
        [...tilstande].map(([navn, state]) => [navn, state.doc.toString()]),
      );
      if (fil !== null) alle[fil] = view.state.doc.toString();
      return alle;
    },
    historik() {
      if (fil !== null) tilstande.set(fil, view.state);
      return Object.fromEntries(
        [...tilstande].map(([navn, state]) => [navn, state.toJSON({ history: historyField })]),
      );
    },
    // Applies a compartment's new content to the shown file and to every file kept aside.
    omkonfigurer(effekt) {
      for (const [navn, state] of tilstande) {
        if (navn !== fil) tilstande.set(navn, state.update({ effects: effekt }).state);
      }
      if (fil !== null) view.dispatch({ effects: effekt });
    },
  };
}

// Names the field the cursor stands in with its fault, through `naarFelt(tekst, linje)` when either
// changes, and teaches the line in `panel`, whose example line goes in with `indsaet(tekst)`.
function lavFeltvisning({ formater, panel, naarFelt, fil, indsaet }) {
  let sagt = null;
  return function fortaelFelt(state) {
    const { from, to, head } = state.selection.main;
    const linje = state.doc.lineAt(head);
    const kolonne = head - linje.from;
    const fejl = feltetsFejl(state, linje.from, linje.to, feltnummer(linje.text, kolonne));
    const helLinje =
      fejl.length === 1 && fejl[0].from === from && fejl[0].to === to && to - from === linje.length;
    const dele = [
      helLinje ? '' : feltTekst(formater, fil(), linje.text, kolonne),
      ...fejl.map(somOrd),
    ].filter(Boolean);
    const tekst = dele.join(' – ');
    // Said again only when it changes, so that a screen reader is not told it at every key.
    const nu = `${fil()}:${linje.number}:${tekst}`;
    if (nu !== sagt) naarFelt(tekst, linje.number);
    sagt = nu;
    if (panel) visPanel(panel, panelIndhold(formater.get(fil()), linje.text, kolonne), indsaet);
  };
}

// The example line goes where the cursor's empty line is, and the cursor after it.
function indsaetLinje(view, tekst) {
  const linje = view.state.doc.lineAt(view.state.selection.main.head);
  view.dispatch({
    changes: { from: linje.from, to: linje.to, insert: tekst },
    selection: { anchor: linje.from + tekst.length },
  });
  view.focus();
}

// The checker's findings by file, and the marks of the shown file: those findings that stand on
// a line, and the characters Latin-1 has no byte for.
function lavMaerker(view, fil) {
  const fund = new Map();
  function vis() {
    const doc = view.state.doc;
    const maerker = [
      ...(fund.get(fil()) ?? []).filter((f) => !f.side).map((f) => somMaerke(doc, f)),
      ...tegnMaerker(doc),
    ];
    view.dispatch(setDiagnostics(view.state, maerker));
  }
  return {
    vis,
    nye(alle) {
      fund.clear();
      for (const f of alle) fund.set(f.fil, [...(fund.get(f.fil) ?? []), f]);
      vis();
    },
  };
}

// The wrapping of long lines as the author last chose it, and as they choose it.
function huskOmbrydning(ombryd, naarValgt) {
  if (!ombryd) return;
  ombryd.checked = localStorage.getItem(OMBRYD) === 'ja';
  ombryd.addEventListener('change', () => {
    localStorage.setItem(OMBRYD, ombryd.checked ? 'ja' : 'nej');
    naarValgt();
  });
}

// `sted`: the element the editor lives in; `formater` by file (felter.mjs); `panel`: the element
// that teaches the line; `ombryd`: the checkbox that wraps long lines; `naarAendret(fil, tekst)` on
// every change; `naarFelt(tekst, linje)` with the field's name and fault when either changes.
export function lavRedigering({ sted, formater, panel, ombryd, naarAendret, naarFelt }) {
  const indstillinger = lavIndstillinger(ombryd);
  const view = new EditorView({ parent: sted });
  const fortaelFelt = lavFeltvisning({
    formater,
    panel,
    naarFelt,
    fil: () => filer.fil(),
    indsaet: (tekst) => indsaetLinje(view, tekst),
  });
  const filer = lavFiler(view, (navn) =>
    udvidelser(navn, indstillinger, { naarAendret, naarFlyttet: fortaelFelt }),
  );
  const maerker = lavMaerker(view, filer.fil);
  huskOmbrydning(ombryd, () => filer.omkonfigurer(indstillinger.ombryd()));

  // Shows file `navn`, the cursor on line `linjenummer` when one is given.
  function vis(navn, linjenummer = null) {
    if (filer.skift(navn)) maerker.vis();
    if (linjenummer !== null) {
      const linje = view.state.doc.line(Math.min(Math.max(linjenummer, 1), view.state.doc.lines));
      view.dispatch({ selection: { anchor: linje.from }, scrollIntoView: true });
    }
    fortaelFelt(view.state);
  }

  // Replaces every file's text (a world opened): undo starts afresh, or goes on from `historik`
  // (from historik()) for each file whose text is still the one it was taken of.
  function aabn(tekster, foerste = 'verden.csv', historik = {}) {
    filer.aabn(tekster, historik);
    vis(foerste);
  }

  // The IDs on offer come later, so that the editor takes keys without waiting for them.
  import('./fuldfoerelse.mjs').then(({ idFuldfoerelse }) => {
    filer.omkonfigurer(
      indstillinger.fuldfoer(idFuldfoerelse({ formater, fil: filer.fil, tekster: filer.tekster })),
    );
  });

  return {
    view,
    aabn,
    vis,
    fil: filer.fil,
    tekster: filer.tekster,
    // Each file's text with its undo history, as JSON, for aabn() after a reload.
    historik: filer.historik,
    // The checker's findings, by file; the shown file's are marked at once.
    visFund: maerker.nye,
    fokus: () => view.focus(),
    // Takes no keys (`ja`), or takes them again.
    skrivebeskyt(ja) {
      const effekt = indstillinger.skrivebeskyt(ja);
      if (effekt) filer.omkonfigurer(effekt);
    },
    // Shows `tekster`, written in another tab, in place of every file's text; the shown file and
    // its cursor's line stay where they were.
    erstat(tekster) {
      const navn = filer.fil();
      const linje =
        navn === null ? 1 : view.state.doc.lineAt(view.state.selection.main.head).number;
      aabn(tekster, navn ?? 'verden.csv');
      vis(navn ?? 'verden.csv', linje);
    },
  };
}
