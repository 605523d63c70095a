// The packed assets become files under /assets before main() runs. index.html fetches index.data from the
// page's start on (Module.assets, an ArrayBuffer); once the file system is up and the package is in, its
// files are made, each a view into the one downloaded buffer (never a copy). A package that cannot be had
// or is damaged stops the start with a message on the loading screen. Runs before the module starts (emcc
// --pre-js), after tidyrooms.js.
Object.assign(TRWeb, {
  kAssetsDir: '/assets',
  kPackMagic: 'TRPK',

  // Makes the package's files; throws an Error saying what is wrong with a damaged one (before any file
  // is made).
  unpackAssets: function (buffer) {
    var bytes = new Uint8Array(buffer);
    var damaged = function (why) {
      return new Error('the packed assets (index.data) are damaged: ' + why);
    };
    if (bytes.length < 8 || String.fromCharCode(bytes[0], bytes[1], bytes[2], bytes[3]) !== TRWeb.kPackMagic)
      throw damaged('not a package');
    var listSize = new DataView(bytes.buffer, bytes.byteOffset, 8).getUint32(4, true);
    if (8 + listSize > bytes.length) throw damaged('its list is cut short');
    var list;
    try {
      list = JSON.parse(new TextDecoder().decode(bytes.subarray(8, 8 + listSize)));
    } catch (err) {
      throw damaged('its list is unreadable');
    }
    if (!Array.isArray(list)) throw damaged('its list is unreadable');
    var total = 0;
    var seen = {};
    for (var i = 0; i < list.length; i++) {
      var e = list[i];
      var ok = Array.isArray(e) && typeof e[0] === 'string' && Number.isInteger(e[1]) && e[1] >= 0;
      if (!ok || !/^[^/]+(\/[^/]+)*$/.test(e[0]) || /(^|\/)\.\.?(\/|$)/.test(e[0]) || seen[e[0]])
        throw damaged('entry ' + i + ' is not a file of its own');
      seen[e[0]] = true;
      total += e[1];
    }
    var left = bytes.length - 8 - listSize;
    if (total !== left) throw damaged(total > left ? 'its files are cut short' : 'it has bytes beyond its files');

    // Each folder is looked up once; a file is the file system's own node made under it, holding its bytes.
    var folders = { '': FS.mkdir(TRWeb.kAssetsDir) };
    var folder = function (rel) {
      if (!(rel in folders)) {
        var cut = rel.lastIndexOf('/');
        var parent = folder(cut < 0 ? '' : rel.substring(0, cut));
        folders[rel] = parent.node_ops.mknod(parent, rel.substring(cut + 1), 16895 /* a folder, rwx for all */, 0);
      }
      return folders[rel];
    };
    var at = 8 + listSize;
    for (var j = 0; j < list.length; j++) {
      var path = list[j][0], size = list[j][1];
      var cut = path.lastIndexOf('/');
      var dir = folder(cut < 0 ? '' : path.substring(0, cut));
      var node = dir.node_ops.mknod(dir, path.substring(cut + 1), 33206 /* a file, rw for all */, 0);
      node.contents = bytes.subarray(at, at + size);
      node.usedBytes = size;
      at += size;
    }
    return list.length;
  },

  // main() waits for the package: a run dependency held from the module's first steps until its files
  // are made.
  holdForAssets: function () {
    addRunDependency('assets');
    var arrived = Module.assets || Promise.reject(new Error('the page did not fetch index.data'));
    arrived
      .then(function (buffer) {
        TRWeb.unpackAssets(buffer);
        TRWeb.mark('assetsUnpacked');
        removeRunDependency('assets');
      })
      .catch(function (err) {
        console.error(String(err.message || err));
        Module.onAbort(String(err.message || err));
      });
  },
});
Module.preInit = [].concat(Module.preInit || [], TRWeb.holdForAssets);
