// Written by ruvovud-skriv-datafiler (tools/skriv-datafiler.cpp) from the game's
// format table; do not edit.

// The data files, in the order the game reads them, and the world's own opening.
export const DATAFILER = Object.freeze([
  'verden.csv',
  'ting-armor.csv',
  'ting-skjold.csv',
  'ting-vaaben.csv',
  'monster.csv',
  'ting.csv',
  'npc.csv',
  'mlink.csv',
  'vLink.csv',
  'rLink.csv',
  'sLink.csv',
  'level.csv',
]);
export const INDLEDNING = 'indledning.txt';
