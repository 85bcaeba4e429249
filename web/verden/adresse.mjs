// Whether a page's address carries a world (#verden=...), without the code that unpacks one, so
// that the game's page fetches that code only for a world from elsewhere.
export const LINKMAERKE = 'verden=';

export function harVerdenslink(fragment) {
  return fragment.replace(/^#/, '').startsWith(LINKMAERKE);
}
