'use strict';
// The page's service worker: it keeps one build of the game (the page, its script, its
// WebAssembly, its packed content, its manifest and icons) in a cache named by the build's
// stamp, and answers the page from there, so that the game starts and plays with the network
// gone. A new build comes with a new stamp, so with a new worker: the browser installs it on
// the next visit, it caches the new build whole, takes over (the page then reloads into the
// new build) and drops the caches of every other build.
const BUILD = '@POTION_BUILD@';
const CACHE_PREFIX = 'potion-shop-';
const CACHE = CACHE_PREFIX + BUILD;
const FILES = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];

// Every file straight from the server. A page of another stamp means the build changed while
// this one was fetched: the install fails, and the next visit tries again.
async function fetchBuild() {
  const answers = await Promise.all(FILES.map(async (file) => {
    const answer = await fetch(file, { cache: 'no-store' });
    if (!answer.ok) throw new Error(`${file}: the server answered ${answer.status}`);
    return answer;
  }));
  if (!(await answers[0].clone().text()).includes(BUILD)) {
    throw new Error(`the page is not of build ${BUILD}`);
  }
  return answers;
}

// The answer as the page will be given it: its body as it arrived (unpacked, if the server
// sent it compressed) and a length that is the body's, so that the page's loading bar
// counts to its end.
async function asKept(answer) {
  const body = await answer.blob();
  const headers = new Headers(answer.headers);
  headers.delete('Content-Encoding');
  headers.set('Content-Length', String(body.size));
  return new Response(body, { status: answer.status, statusText: answer.statusText, headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const answers = await fetchBuild();
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(answers.map(async (answer, i) => cache.put(FILES[i], await asKept(answer))));
    } catch (error) {
      // Never half a build: the page would start with files of none.
      await caches.delete(CACHE);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const kept = await caches.match(event.request, { cacheName: CACHE, ignoreSearch: true });
    return kept || fetch(event.request);
  })());
});
