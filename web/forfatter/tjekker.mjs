// The page's side of the checker's Worker: each question a promise of its answer. The checker's
// answer also lists and counts what the editor marks beside it (tegnfund.mjs). The Worker, and
// the WebAssembly it fetches, is started by the first question, so an author's first visit pays
// for it only once the editor takes keys, however fast the network is.
import { VERDENSFILER } from '../verden/verdensfiler.mjs';
import { medTegnfund } from './tegnfund.mjs';

export function lavTjekker(lavWorker) {
  let naeste = 1;
  const venter = new Map();
  let worker = null;
  function startet() {
    if (worker) return worker;
    worker = lavWorker();
    worker.onmessage = ({ data }) => {
      const { ok, fejl } = venter.get(data.nr) ?? {};
      venter.delete(data.nr);
      if (data.fejl !== undefined) fejl?.(new Error(data.fejl));
      else ok?.(data.svar);
    };
    return worker;
  }
  function spoerg(hvad, tekster, ting) {
    const nr = naeste++;
    return new Promise((ok, fejl) => {
      venter.set(nr, { ok, fejl });
      startet().postMessage({ nr, hvad, tekster, ting });
    });
  }
  return {
    tjek: async (tekster) => medTegnfund(await spoerg('tjek', tekster), tekster, VERDENSFILER),
    kort: (tekster, { ting = false } = {}) => spoerg('kort', tekster, ting),
  };
}
