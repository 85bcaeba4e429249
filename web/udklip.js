// Copy and paste in the terminal as in a desktop terminal. Ctrl+C copies marked text (with none it
// breaks off the line, as before) and Ctrl+Shift+C copies; Ctrl+V pastes into the line being
// typed, where the same letters count as when typed. A line break pasted becomes a space, so a
// paste never sends a command by itself.
'use strict';

(() => {
  const {terminal} = window.ruvovudSide;

  const erGenvej = (haendelse, bogstav) =>
    haendelse.type === 'keydown' && haendelse.ctrlKey && !haendelse.altKey &&
    !haendelse.metaKey && haendelse.key.toLowerCase() === bogstav;

  // The browser's own copy may follow as well, where xterm hands it the same marked text.
  function kopier() {
    const markering = terminal.getSelection();
    if (markering) navigator.clipboard?.writeText(markering).catch(() => {});
  }

  // Returning false keeps a key from xterm, which would send it to the game as a control key.
  terminal.attachCustomKeyEventHandler((haendelse) => {
    if (erGenvej(haendelse, 'c') && (haendelse.shiftKey || terminal.hasSelection())) {
      kopier();
      return false;
    }
    // The browser then pastes, and the paste event below takes the text.
    return !erGenvej(haendelse, 'v');
  });

  // Pasted text as one line of keys; control characters would act as editing keys.
  const somLinje = (tekst) =>
    tekst.replace(/\r\n|[\r\n\t\v\f]/g, ' ').replace(/[\x00-\x1f\x7f-\x9f]/g, '');

  // Caught on the way down, before xterm's own handler, which would send line breaks as Enter.
  terminal.element.addEventListener('paste', (haendelse) => {
    haendelse.preventDefault();
    haendelse.stopPropagation();
    const linje = somLinje(haendelse.clipboardData?.getData('text/plain') ?? '');
    if (linje) terminal.input(linje);
  }, {capture: true});
})();
