// The page's side of the checker's Worker: answers find their questions, in any order.
//
//   node --test web/test/

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { lavTjekker } from '../forfatter/tjekker.mjs';

test('each question gets its own answer, however the Worker orders them', async () => {
  const spurgt = [];
  const worker = { postMessage: (besked) => spurgt.push(besked) };
  let startet = 0;
  const tjekker = lavTjekker(() => {
    startet += 1;
    return worker;
  });
  // Nothing is fetched for the checker before the page asks it something.
  assert.equal(startet, 0);
  const tjek = tjekker.tjek({ 'verden.csv': 'a' });
  const kort = tjekker.kort({ 'verden.csv': 'b' }, { ting: true });
  const fejl = tjekker.tjek({});
  assert.deepEqual(
    spurgt.map(({ hvad, ting }) => [hvad, ting]),
    [
      ['tjek', undefined],
      ['kort', true],
      ['tjek', undefined],
    ],
  );
  worker.onmessage({ data: { nr: spurgt[1].nr, svar: 'digraph' } });
  worker.onmessage({ data: { nr: spurgt[2].nr, fejl: 'gav op' } });
  worker.onmessage({ data: { nr: spurgt[0].nr, svar: { fejl: 0 } } });
  assert.deepEqual(await tjek, { fejl: 0 });
  assert.equal(await kort, 'digraph');
  await assert.rejects(fejl, /gav op/);
  assert.equal(startet, 1);
});
