// The page's side of the checker's Worker: each question a promise of its answer. The checker's
// answer also lists and counts what the editor marks beside it (tegnfund.mjs).
import { VERDENSFILER } from '../verden/verdensfiler.mjs';
import { medTegnfund } from './tegnfund.mjs';

export function lavTjekker(worker) {
  let naeste = 1;
  const venter = new Map();
  worker.onmessage = ({ data }) => {
    const { ok, fejl } = venter.get(data.nr) ?? {};
    venter.delete(data.nr);
    if (data.fejl !== undefined) fejl?.(new Error(data.fejl));
    else ok?.(data.svar);
  };
  function spoerg(hvad, tekster, ting) {
    const nr = naeste++;
    return new Promise((ok, fejl) => {
      venter.set(nr, { ok, fejl });
      worker.postMessage({ nr, hvad, tekster, ting });
    });
  }
  return {
    tjek: async (tekster) => medTegnfund(await spoerg('tjek', tekster), tekster, VERDENSFILER),
    kort: (tekster, { ting = false } = {}) => spoerg('kort', tekster, ting),
  };
}
