// The share box: the world as a link to the game's page, with the world's name and, when the
// author gives one, the author's (kept in localStorage for the next world). A link made before the
// world changed is marked out of date with a button to make it again, never left to pass for the
// world as it stands. The field is named by its purpose and length and kept out of the Tab order
// (the copy button is the way to the link), so a screen reader does not read its thousands of
// characters on the way past; it takes the focus only when the page cannot copy.

import { FORNUFTIG_LINK, tilLink } from '../verden/verdenslink.mjs';

const FORFATTERNAVN = 'ruvovud-forfatter-navn';
const tegn = (n) => n.toLocaleString('da-DK');

// `filer()`: the world's files as the game reads them; `navn()`: the world's name; `adresse`:
// the game page's address; `beskeder`: the page's words to the author (beskeder.mjs).
export function lavDeling({ $, filer, navn, adresse, beskeder }) {
  const forfatter = $('forfatternavn');
  forfatter.value = localStorage.getItem(FORFATTERNAVN) ?? '';

  function markerForaeldet(foraeldet) {
    $('linkboks').classList.toggle('foraeldet', foraeldet);
    $('lav-igen').hidden = !foraeldet;
    $('linkstatus').textContent = foraeldet
      ? 'Verdenen er ændret, siden linket blev lavet: linket viser den, som den var. Lav linket igen for at dele den, som den er nu.'
      : '';
  }

  // Makes the link of the world as it is now; false when it is too long to send as a link.
  function lavLink() {
    const link = `${adresse}#${tilLink(filer(), { navn: navn(), forfatter: forfatter.value })}`;
    if (link.length > FORNUFTIG_LINK) {
      $('linkboks').hidden = true;
      beskeder.fejl(
        `Verdenen er for stor til et link (${tegn(link.length)} tegn). Eksportér den som zip, og send filen i stedet.`,
      );
      return false;
    }
    $('link').value = link;
    $('link').setAttribute('aria-label', `Link til verdenen, ${tegn(link.length)} tegn`);
    $('linkboks').hidden = false;
    markerForaeldet(false);
    beskeder.sig(
      `Linket er ${tegn(link.length)} tegn langt. Den, der åbner det, spiller verdenen.`,
    );
    return true;
  }

  $('del').addEventListener('click', () => {
    if (lavLink()) $('kopier').focus();
  });
  $('lav-igen').addEventListener('click', () => {
    if (lavLink()) $('kopier').focus();
  });
  forfatter.addEventListener('change', () => {
    localStorage.setItem(FORFATTERNAVN, forfatter.value.trim());
    if (!$('linkboks').hidden) lavLink();
  });
  $('kopier').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText($('link').value);
      beskeder.sig(
        $('linkboks').classList.contains('foraeldet')
          ? 'Linket er kopieret, som det var før ændringerne.'
          : 'Linket er kopieret.',
      );
    } catch {
      $('link').focus();
      $('link').select();
      beskeder.fejl('Linket kunne ikke kopieres af siden. Det er markeret: kopiér det med Ctrl+C.');
    }
  });

  return {
    // The world changed: a link on show no longer shows it.
    aendret() {
      if (!$('linkboks').hidden) markerForaeldet(true);
    },
    // Another world is open: its link is not this one.
    skjul() {
      $('linkboks').hidden = true;
      markerForaeldet(false);
    },
  };
}
