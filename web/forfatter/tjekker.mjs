// The page's side of the checker's Worker: each question a promise of its answer.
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
    tjek: (tekster) => spoerg('tjek', tekster),
    kort: (tekster, { ting = false } = {}) => spoerg('kort', tekster, ting),
  };
}
