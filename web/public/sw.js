// The page's service worker: once the page has been loaded, it works without a
// network. Installing caches every file of the page, the engine and the
// examples (the list that scripts/build-web writes into offline-files.json).
// Every request goes to the network first, and its answer refreshes the cache,
// so a new version is what the next load gets; without a network the cache
// answers. Each build names its own cache; the caches of earlier builds are
// removed when the new one takes over.

const VERSION = 'development'; // replaced by scripts/build-web with the build's own
const CACHE = `tarvex-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const files = await (await fetch('offline-files.json', { cache: 'no-store' })).json();
    await cache.addAll(files.map((f) => new Request(f, { cache: 'no-store' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) if (key !== CACHE) await caches.delete(key);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok) cache.put(request, response.clone());
      return response;
    } catch (e) {
      const kept = await cache.match(request, { ignoreSearch: true })
        || (request.mode === 'navigate' ? await cache.match('./') : undefined);
      if (kept) return kept;
      throw e;
    }
  })());
});
