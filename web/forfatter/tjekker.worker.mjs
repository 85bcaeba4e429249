// The checker and the map in a Worker, so that a check never holds up the author's typing.
import lavModul from './ruvovud-vaerktoej.mjs';
import { lavSvarer } from './svarer.mjs';
import { aabnVaerktoej } from './vaerktoej.mjs';

const svarer = aabnVaerktoej(lavModul).then(lavSvarer);
self.onmessage = async ({ data }) => self.postMessage((await svarer)(data));
