// What the page tells the author, seen and heard: a message in a box of its own (role=status),
// and a failure in a red one (role=alert) that stays until the next thing the author does goes
// well. Everything else the page shows (the save line, the versions) is shown without being spoken,
// so that typing is not talked over.

export function lavBeskeder({ besked, fejl }) {
  // The same words again are a new message: a blank that says nothing tells the screen reader so.
  function skriv(element, andet, tekst) {
    andet.textContent = '';
    element.textContent = element.textContent === tekst ? `${tekst}\u00a0` : tekst;
  }
  return {
    sig: (tekst) => skriv(besked, fejl, tekst),
    fejl: (tekst) => skriv(fejl, besked, tekst),
  };
}

// The browser's own refusals (a DOMException: storage full, a file or folder not allowed) come in
// its language; the page says them in Danish. The page's own errors are Danish already.
const BROWSERENS = {
  QuotaExceededError: 'browserens lager er fuldt',
  NotAllowedError: 'browseren gav ikke lov',
  NotFoundError: 'filen eller mappen findes ikke længere',
  NotReadableError: 'filen kunne ikke læses',
  InvalidStateError: 'browseren kunne ikke gøre det nu',
};
export function somDansk(fejl) {
  if (!(fejl instanceof DOMException)) return fejl?.message ?? String(fejl);
  return BROWSERENS[fejl.name] ?? `browseren afviste det (${fejl.name})`;
}
