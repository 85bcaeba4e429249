// The map read back for a screen reader: what ruvovud-kort's DOT says of rooms and exits, in the
// words a Danish reader hears.
import assert from 'node:assert/strict';
import test from 'node:test';

import { beskrivRum, laesKort } from '../forfatter/kortdata.mjs';

// A world with heaven, a start room, a room no one reaches (its name wrapped) with a way out and
// none back, and an exit north to room 47, which does not exist; as ruvovud-kort --ting writes it.
const DOT = String.raw`digraph verden {
  graph [layout=neato, splines=true, forcelabels=true, outputorder=edgesfirst, fontname="Helvetica"];
  node [shape=box, style="rounded,filled", fillcolor=white, fontname="Helvetica", fontsize=10];
  edge [fontname="Helvetica", fontsize=8, labelfontsize=8, labeldistance=1.8, labelangle=30, arrowsize=0.6];
  r0 [label="3000: Himlen\n[himmel, sikkert]", style="rounded,filled", fillcolor="#f6e27a", pos="1.7,1.1!"];
  r1 [label="1: Stuen \"ved\" kroen\n[start, sikkert]\nPersoner: Ole\nMonstre: 2 x rotte\nTing: kniv", style="rounded,filled", fillcolor="#cdeccd", penwidth=3, pos="0,0!"];
  r2 [label="2: Loftet over den gamle\nlade ved kroen\n[kan ikke nås]", style="rounded,dashed,filled", fillcolor="#e4e4e4", fontcolor="#555555", pos="0,2.2!"];
  r3 [label="-5: Kælderen", pos="2,2!"];
  r0 -> r1 [dir=none, taillabel="ned", headlabel="op"];
  r2 -> r1 [label="ost", style=dashed];
  mangler0 [label="rum 47 findes ikke", shape=note, color="#c0392b", fontcolor="#c0392b", pos="-3.4,0!"];
  r1 -> mangler0 [taillabel="nord", color="#c0392b", fontcolor="#c0392b", style=bold];
  forklaring [shape=plaintext, style="", pos="0,-3.3!", label=<<TABLE><TR><TD>Forklaring</TD></TR></TABLE>>];
}
`;

test('each room is told with its marks, its exits by direction in Danish and where they lead, and what is in it', () => {
  assert.deepEqual(
    laesKort(DOT).map((rum) => [rum.knude, beskrivRum(rum)]),
    [
      ['r0', 'Rum 3000: Himlen, himmel, sikkert. Udgange: ned til Stuen "ved" kroen.'],
      [
        'r1',
        'Rum 1: Stuen "ved" kroen, start, sikkert. Personer: Ole. Monstre: 2 x rotte. Ting: kniv. Udgange: nord til rum 47, som ikke findes; op til Himlen.',
      ],
      [
        'r2',
        'Rum 2: Loftet over den gamle lade ved kroen, kan ikke nås. Udgange: øst til Stuen "ved" kroen, uden vej tilbage.',
      ],
      ['r3', 'Rum -5: Kælderen. Ingen udgange.'],
    ],
  );
});
