// Undo across a reload: each file's undo history is kept in the tab's sessionStorage when the page
// is left, and taken up again when the same world opens in the same tab. Beyond the tab (a page
// closed, a history too large to keep) the versions cover it.

const NOEGLE = 'ruvovud-forfatter-historik';

export function gemHistorik(id, historik) {
  try {
    sessionStorage.setItem(NOEGLE, JSON.stringify({ id, historik }));
  } catch {
    sessionStorage.removeItem(NOEGLE);
  }
}

// The history kept for world `id`, or none.
export function hentHistorik(id) {
  try {
    const gemt = JSON.parse(sessionStorage.getItem(NOEGLE));
    return gemt?.id === id ? gemt.historik : {};
  } catch {
    return {};
  }
}
