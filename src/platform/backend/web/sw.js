// The page's offline copy. Each build keeps its files in a cache of its own ("tidyrooms-" and the
// build's content hash) and a page asks for its files with ?b=BUILD, so a page always runs on one build:
// a new build is fetched in the background (each file checked against its hash) and the next load starts
// it, while a page already open keeps the files it started with.
var kBuild = '@BUILD@';
var kFiles = @FILES@;  // [[path, sha-256 integrity]] beside this file
var kPrefix = 'tidyrooms-';
var kCache = kPrefix + kBuild;
var kLast = kPrefix + 'last';  // remembers the build before this one: its pages may still be loading

self.addEventListener('install', function (e) {
  e.waitUntil(
    caches
      .open(kCache)
      .then(function (cache) {
        return Promise.all(
          kFiles.map(function (f) {
            return fetch(new Request(f[0] + '?b=' + kBuild, { cache: 'reload', integrity: f[1] })).then(function (r) {
              if (!r.ok) throw new Error(f[0] + ': ' + r.status);
              return cache.put(f[0], r);
            });
          })
        );
      })
      .then(function () {
        return self.skipWaiting();
      })
  );
});

self.addEventListener('activate', function (e) {
  e.waitUntil(
    caches.open(kLast).then(function (last) {
      return last
        .match('build')
        .then(function (r) {
          return r ? r.text() : '';
        })
        .then(function (before) {
          var keep = [kCache, kLast];
          if (before && before !== kBuild) keep.push(kPrefix + before);
          return caches
            .keys()
            .then(function (names) {
              return Promise.all(
                names
                  .filter(function (n) {
                    return n.indexOf(kPrefix) === 0 && keep.indexOf(n) < 0;
                  })
                  .map(function (n) {
                    return caches.delete(n);
                  })
              );
            })
            .then(function () {
              return last.put('build', new Response(kBuild));
            });
        })
        .then(function () {
          return self.clients.claim();
        });
    })
  );
});

// A file of this build under its own name; a page of the build it names with ?b=; the page itself for
// any address of the game's folder. Anything else, or what no copy has, comes from the network.
function fromCache(req) {
  var url = new URL(req.url);
  var scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || url.pathname.indexOf(scope.pathname) !== 0) return Promise.resolve(null);
  var rel = url.pathname.substring(scope.pathname.length) || 'index.html';
  if (req.mode === 'navigate') rel = rel === 'index.html' || rel === '' ? 'index.html' : null;
  if (!rel) return Promise.resolve(null);
  var b = url.searchParams.get('b');
  var name = req.mode !== 'navigate' && b ? kPrefix + b : kCache;
  return caches.has(name).then(function (has) {
    return has
      ? caches.open(name).then(function (c) {
          return c.match(rel);
        })
      : null;
  });
}

self.addEventListener('fetch', function (e) {
  if (e.request.method !== 'GET') return;
  e.respondWith(
    fromCache(e.request).then(function (hit) {
      return hit || fetch(e.request);
    })
  );
});
