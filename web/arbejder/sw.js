// The page's service worker: keeps every file of the page for offline play (Workbox's precache;
// the build puts the list of files in place of self.__WB_MANIFEST), and takes each file from
// what the browser already holds from the page's own load rather than over the network again.
//
// Each file's revision is the SHA-256 of its content. At install, a file is asked for by its
// plain address through the browser's HTTP cache; a copy whose content does not match the
// revision (an older build's, kept by the cache) is fetched again past the cache, so a new build
// always gets its own files.

import { clientsClaim, setCacheNameDetails } from 'workbox-core';
import { cleanupOutdatedCaches, PrecacheController, PrecacheRoute } from 'workbox-precaching';
import { registerRoute } from 'workbox-routing';
import { NetworkFirst } from 'workbox-strategies';

// Each file's address: its revision.
const REVISIONER = new Map(
  self.__WB_MANIFEST.map(({ url, revision }) => [new URL(url, self.location).href, revision]),
);

async function sha256(svar) {
  const digest = await crypto.subtle.digest('SHA-256', await svar.arrayBuffer());
  return [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// The page itself was loaded at the address an open tab shows (the folder's, with the seed or
// the view), not as index.html.
async function somSidenHentede(url) {
  if (!url.pathname.endsWith('/index.html')) return url.href;
  const mappe = new URL('./', url).pathname;
  const sider = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const side = sider
    .map((klient) => new URL(klient.url))
    .find(
      (adresse) =>
        adresse.origin === url.origin && [mappe, url.pathname].includes(adresse.pathname),
    );
  return side ? side.href : url.href;
}

// What the install asked for, by the address actually fetched: its expected revision.
const forventet = new Map();

const fraSidensHentning = {
  async requestWillFetch({ request }) {
    const revision = REVISIONER.get(request.url);
    if (revision === undefined) return request;
    const adresse = await somSidenHentede(new URL(request.url));
    forventet.set(adresse, { revision, url: request.url });
    return new Request(adresse, { credentials: 'same-origin', cache: 'default' });
  },
  async fetchDidSucceed({ request, response }) {
    const fil = forventet.get(request.url);
    if (!fil || (await sha256(response.clone())) === fil.revision) return response;
    return fetch(fil.url, { credentials: 'same-origin', cache: 'reload' });
  },
};

setCacheNameDetails({ prefix: 'ruvovud' });
const precache = new PrecacheController({ plugins: [fraSidensHentning] });
precache.addToCacheList([...REVISIONER].map(([url, revision]) => ({ url, revision })));

self.addEventListener('install', (event) => {
  self.skipWaiting();
  precache.install(event);
});
self.addEventListener('activate', (event) => precache.activate(event));
// The seed and the view in the address do not change the files.
registerRoute(
  new PrecacheRoute(precache, {
    ignoreURLParametersMatching: [/.*/],
    directoryIndex: 'index.html',
  }),
);
// The world authors' page: the network first, so an author always gets the newest build; the
// kept copy without one. The build names its files in place of self.__FORFATTERS_FILER.
const FORFATTERS = new Set(
  self.__FORFATTERS_FILER.map((fil) => new URL(fil, self.location).pathname),
);
registerRoute(
  ({ url }) => FORFATTERS.has(url.pathname),
  new NetworkFirst({ cacheName: 'ruvovud-forfatter' }),
);
cleanupOutdatedCaches();
clientsClaim();
