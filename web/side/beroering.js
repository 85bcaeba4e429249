// A swipe over the terminal scrolls through the text that has gone by, as on any page: the text
// follows the finger, one row for each row's height it moves.

export function strygForAtRulle(terminal) {
  const flade = terminal.element;
  let sidsteY = null;
  let rest = 0;

  const raekkehoejde = () => flade.querySelector('.xterm-screen').clientHeight / terminal.rows;

  flade.addEventListener(
    'touchstart',
    (haendelse) => {
      sidsteY = haendelse.touches.length === 1 ? haendelse.touches[0].clientY : null;
      rest = 0;
    },
    { passive: true },
  );

  // Kept from the page, which would otherwise scroll or bounce instead.
  flade.addEventListener(
    'touchmove',
    (haendelse) => {
      if (sidsteY === null || haendelse.touches.length !== 1) return;
      haendelse.preventDefault();
      const y = haendelse.touches[0].clientY;
      rest += sidsteY - y;
      sidsteY = y;
      const raekker = Math.trunc(rest / raekkehoejde());
      if (raekker === 0) return;
      terminal.scrollLines(raekker);
      rest -= raekker * raekkehoejde();
    },
    { passive: false },
  );

  flade.addEventListener('touchend', () => {
    sidsteY = null;
  });
}
