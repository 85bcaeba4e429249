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
