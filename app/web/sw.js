// The page's service worker: keeps every file the game needs, so that a later start plays with
// no network. The build (tools/web/worker.mjs) writes the files of its version, each with its
// checksum, into BUILD below. A build is kept whole: installing fetches all of its files and
// checks each against its checksum, or keeps none of them; the new version waits and takes over
// at the next start of the page (page.js asks it to), and the old version's files go then.
// Saves live in the page's local storage, which none of this touches.
'use strict';

const BUILD = self.CS_BUILD;  // { version, files: [{ path, sha256 }] }
const CACHE = `casestudio-${BUILD.version}`;
const PREFIX = 'casestudio-';
const INDEX = 'index.html';

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');

async function keepAll() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(BUILD.files.map(async (file) => {
      const response = await fetch(file.path, { cache: 'no-cache' });
      if (!response.ok) throw new Error(`${file.path}: ${response.status}`);
      const sum = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
      // The server already has another build: this one cannot be kept whole.
      if (sum !== file.sha256) throw new Error(`${file.path} is not the file of build ${BUILD.version}`);
      await cache.put(file.path, response);
    }));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', (event) => event.waitUntil(keepAll()));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
  for (const name of await caches.keys()) if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
})()));

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

// A file of the build comes from the kept ones; the page itself for any address of the scope
// (a query such as ?seed=1 included); anything else from the network.
const kept = new Set(BUILD.files.map((f) => f.path));
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const rel = url.pathname.slice(scope.pathname.length);
  const path = request.mode === 'navigate' && (rel === '' || rel === INDEX) ? INDEX : rel;
  if (!kept.has(path)) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(path)) || fetch(request);
  })());
});
