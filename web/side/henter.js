// The loading sign (index.html, henter.css): it shows from the first paint and goes once the
// game waits for the player, or a word from the page, such as an error, shows in its place.

export function skjulHenterNaarVist() {
  document.addEventListener(
    'ruvovud:vist',
    () => {
      document.getElementById('henter').hidden = true;
    },
    { once: true },
  );
}
