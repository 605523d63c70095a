// The preference store in local storage, shared by the tabs of one origin. Runs after tidyrooms.js
// (emcc --pre-js) and adds to TRWeb.
Object.assign(TRWeb, {
  // The store's folder lives in memory; each of its files is one local storage entry under kStorePrefix,
  // written whole, so an entry is always one complete save.
  kStorePrefix: 'tidyrooms/',
  storeDir: '',
  storeCache: {},

  storage: function () {
    try {
      return window.localStorage;
    } catch (err) {
      return null;
    }
  },

  restoreStore: function (dir) {
    TRWeb.storeDir = dir;
    TRWeb.watchStore();
    try {
      FS.mkdirTree(dir);
    } catch (err) {}
    var ls = TRWeb.storage();
    if (!ls) return 'local storage is not available; progress lasts only while the page is open';
    for (var i = 0; i < ls.length; i++) {
      var key = ls.key(i);
      if (key.indexOf(TRWeb.kStorePrefix) !== 0) continue;
      var name = key.substring(TRWeb.kStorePrefix.length);
      if (!name.length || name.indexOf('/') >= 0 || name === '.' || name === '..') continue;
      var text = ls.getItem(key);
      // bytes for every string, a NUL or a lone surrogate too: an unreadable entry is kept as it was
      FS.writeFile(dir + '/' + name, TRWeb.textBytes(text));
      TRWeb.storeCache[name] = text;
    }
    return '';
  },

  // Tabs of the game on one origin share the store. A save runs under one lock for them all
  // (navigator.locks), starting from the entries as they are then, so no tab writes over what another
  // saved; another tab's save reaches this one's folder at once (the storage event), and the game
  // takes it in as its next scene loads.
  kStoreLock: 'tidyrooms-store',
  storeSaveWaiting: false,

  saveStore: function () {
    if (TRWeb.storeSaveWaiting) return;
    if (!navigator.locks) return TRWeb.saveStoreNow();
    TRWeb.storeSaveWaiting = true;
    navigator.locks.request(TRWeb.kStoreLock, function () {
      TRWeb.saveStoreNow();
    });
  },

  saveStoreNow: function () {
    TRWeb.storeSaveWaiting = false;
    TRWeb.pullStore();
    Module._tr_web_save_store();
    TRWeb.syncStore();
  },

  // Entries another tab wrote since this tab last read or wrote them go into the store's folder.
  pullStore: function () {
    var ls = TRWeb.storage();
    if (!ls || !TRWeb.storeDir) return;
    try {
      for (var i = 0; i < ls.length; i++) {
        var key = ls.key(i);
        if (key.indexOf(TRWeb.kStorePrefix) !== 0) continue;
        var name = key.substring(TRWeb.kStorePrefix.length);
        if (!name.length || name.indexOf('/') >= 0 || name === '.' || name === '..') continue;
        var text = ls.getItem(key);
        if (TRWeb.storeCache[name] === text) continue;
        FS.writeFile(TRWeb.storeDir + '/' + name, TRWeb.textBytes(text));
        TRWeb.storeCache[name] = text;
      }
    } catch (err) {}
  },

  watchStore: function () {
    window.addEventListener('storage', function (e) {
      if (e.key === null || e.key.indexOf(TRWeb.kStorePrefix) === 0) TRWeb.pullStore();
    });
    // A page closed while its save waits for the lock saves at once.
    window.addEventListener('pagehide', function () {
      if (TRWeb.storeSaveWaiting) TRWeb.saveStoreNow();
    });
  },

  // '' when every file is in local storage; otherwise why not, the first time that reason comes up.
  syncStore: function () {
    if (!TRWeb.storeDir) return '';
    var ls = TRWeb.storage();
    var names;
    try {
      names = FS.readdir(TRWeb.storeDir).filter(function (n) {
        return n !== '.' && n !== '..' && !/\.tmp$/.test(n);
      });
    } catch (err) {
      return '';
    }
    if (!ls) return names.length ? TRWeb.storeFailed('local storage is not available') : '';
    try {
      names.forEach(function (n) {
        var text = TRWeb.bytesText(FS.readFile(TRWeb.storeDir + '/' + n));
        if (TRWeb.storeCache[n] === text) return;
        ls.setItem(TRWeb.kStorePrefix + n, text);
        TRWeb.storeCache[n] = text;
      });
      for (var n in TRWeb.storeCache) {
        if (names.indexOf(n) >= 0) continue;
        ls.removeItem(TRWeb.kStorePrefix + n);
        delete TRWeb.storeCache[n];
      }
    } catch (err) {
      return TRWeb.storeFailed(err);
    }
    return '';
  },
});
