// Copy and paste in the terminal as in a desktop terminal. Ctrl+C copies marked text (with none it
// breaks off the line, as before) and Ctrl+Shift+C copies; Ctrl+V pastes into the line being
// typed, where the same letters count as when typed, and a line end ends the line as Enter does.

export function kopierOgIndsaet(terminal) {
  const erGenvej = (haendelse, bogstav) =>
    haendelse.type === 'keydown' &&
    haendelse.ctrlKey &&
    !haendelse.altKey &&
    !haendelse.metaKey &&
    haendelse.key.toLowerCase() === bogstav;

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

  // Pasted text as typed keys: a line end is Enter and a tab a space; any other control character
  // is left out, where it would act as an editing key.
  const somTaster = (tekst) =>
    tekst
      .replace(/\r\n?|\n/g, '\r')
      .replace(/\t/g, ' ')
      .replace(/[\x00-\x0c\x0e-\x1f\x7f-\x9f]/g, '');

  // Caught on the way down, before xterm's own handler, which would hand on control characters.
  terminal.element.addEventListener(
    'paste',
    (haendelse) => {
      haendelse.preventDefault();
      haendelse.stopPropagation();
      const taster = somTaster(haendelse.clipboardData?.getData('text/plain') ?? '');
      if (taster) terminal.input(taster);
    },
    { capture: true },
  );
}
