// The terminal view's stand-in until xterm.js has come: its screen after what the game and the
// line editing write, as a terminal of the same size shows it. The browser test holds the drawn
// stand-in to the native game in tmux; these are the cases the scripted game may not reach.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Skaerm } from '../side/forterminal.js';

test('the stand-in holds the screen and the cursor as a terminal does', async (t) => {
  const tilfaelde = [
    ['a full row wraps only at the next letter', [4, 3], ['abcd', 'e'], ['abcd', 'e', ''], 1, 1],
    ['a line end after a full row begins one row', [4, 3], ['abcd\r\n'], ['abcd', '', ''], 0, 1],
    ['a line end begins the row', [8, 3], ['ab\ncd'], ['ab', 'cd', ''], 2, 1],
    ['the bottom row scrolls the screen', [8, 3], ['a\nb\nc\nd'], ['b', 'c', 'd'], 1, 2],
    ['backspace moves back and writes over', [8, 2], ['ab\bc'], ['ac', ''], 2, 0],
    ['backspace after a full row stays on it', [4, 2], ['abcd\bX'], ['abXd', ''], 3, 0],
    ['the cursor left after a full row', [4, 2], ['abcd\x1b[1DX'], ['abXd', ''], 3, 0],
    [
      'the line editor inserts a letter',
      [20, 2],
      ['> hej', '\x1b[3D', 'hXej\x1b[K\x1b[2D'],
      ['> hXej', ''],
      4,
      0,
    ],
    [
      'the line editor deletes to the end of the row',
      [20, 2],
      ['> hejsa', '\x1b[2D\x1b[K'],
      ['> hej', ''],
      5,
      0,
    ],
    [
      'the cursor keeps inside the row',
      [6, 2],
      ['ab\x1b[9C', 'x', '\x1b[9Dy'],
      ['yb   x', ''],
      1,
      0,
    ],
    ['a cleared screen begins at the top', [8, 3], ['a\nb\x1b[2J\x1b[Hc'], ['c', '', ''], 1, 0],
    ['a place is row;column from 1', [8, 3], ['\x1b[2;3Hx'], ['', '  x', ''], 3, 1],
    [
      'clearing from the cursor to the end of the screen',
      [8, 3],
      ['abc\ndef\nghi', '\x1b[H\x1b[C\x1b[J'],
      ['a', '', ''],
      1,
      0,
    ],
    [
      "the loader's row is written over",
      [20, 2],
      ['Indl\u00e6ser ..', '\r\x1b[Kverden'],
      ['verden', ''],
      6,
      0,
    ],
    ['colours change no text', [20, 2], ['\x1b[33mhej\x1b[0m'], ['hej', ''], 3, 0],
  ];
  for (const [navn, [kolonner, raekker], stykker, forventet, x, y] of tilfaelde) {
    await t.test(navn, () => {
      const skaerm = new Skaerm(kolonner, raekker);
      for (const stykke of stykker) skaerm.skriv(stykke);
      assert.deepEqual(
        { raekker: skaerm.raekker.map((r) => r.replace(/ +$/u, '')), x: skaerm.x, y: skaerm.y },
        { raekker: forventet, x, y },
      );
    });
  }
});
