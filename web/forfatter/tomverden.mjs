// The world an author starts from: the twelve files, with heaven and a start room that lead to
// each other and a level table, so that the game can start and the checker finds no error (only that no monster wanders yet).

import { DATAFILER } from '../verden/verdensfiler.mjs';

const INDHOLD = {
  'verden.csv':
    '3000;Himlen;Du svæver på en sky. En trappe fører ned.;0;0;0;0;0;1;1;\n' +
    '1;Stuen;En lav stue. Her begynder eventyret, og en trappe fører op.;0;0;0;0;3000;0;1;\n',
  'level.csv': '0;0;0;0;\n100;0;0;0;\n250;1;3;8;\n',
};

// The texts by file name, as the editor holds them.
export function tomVerden() {
  return Object.fromEntries(DATAFILER.map((navn) => [navn, INDHOLD[navn] ?? '']));
}
