'use strict';
// Keeps the game's files so it starts without a network. The build writes
// the file list and a version from their contents; a new version replaces
// the old cache once it is complete.
const kVersion = '@VERSION@';
const kFiles = [@FILES@];
const kCache = 'vpoker-' + kVersion;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) { return cache.addAll(kFiles); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.startsWith('vpoker-') && name !== kCache; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// Cache first, then the network; what the network brings of our own files is kept.
self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then(function (hit) {
    return hit || fetch(event.request);
  }));
});
