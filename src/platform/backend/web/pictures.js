// The pictures the canvas draws: each SVG decoded once, rasterised per size bucket (ahead of the scene
// that asked for it, a few a frame, or when first drawn), least recently drawn rasters freed past a budget.
// Runs after tidyrooms.js (emcc --pre-js) and adds to TRWeb.
Object.assign(TRWeb, {
  textures: [],  // id -> {path, w, h, imgs (its parts), partsLeft, ready, failed, rasters: {bucket: canvas}, used, reserved}
  rasterBytes: 0,
  kRasterBudget: 256 << 20,
  kBucketStep: 16,
  kMaxSide: 4096,
  frameNo: 0,
  scratch: null,
  circle: null,

  // Rasters a coming scene asked for: made a few each frame (largest first, within kAheadBudgetMs, at
  // least one) once their picture has decoded, and kept from evict() until that scene's first frame.
  // Half a 60 Hz frame: a room's forty-odd pictures are ready within the map's short wait.
  ahead: [],  // {t, bucket, pixels}
  aheadOff: false,
  kAheadBudgetMs: 8,
  kBandPixels: 256 * 1024,
  kBandMargin: 32,
  bandScratch: null,
  sceneLoads: 0,
  entering: false,
  aheadLeftAtLoad: 0,  // rasters asked for ahead and not yet made when the scene loaded (a slow machine)

  // Pictures are decoded in the order asked for (one being drawn goes first), started between frames
  // and only as many as a frame's wait can take: the browser parses an SVG on the page's thread in one
  // go, on a slow phone some 6 ms for any picture and a millisecond more a kilobyte, so the SVGs loading
  // at once are kept to kLoadCost together (at least one), and none is started after a frame that was
  // itself long (a scene's build). Started from the load of the one before, a room's pictures came two
  // or three between frames and held them up for over 100 ms. A picture over kPartBytes is loaded as
  // parts (svgparts.js), each on its own, and is ready when all are.
  loadQueue: [],  // {t, part: its number, data: the SVG's text or bytes once read, cost}
  loading: 0,
  loadingCost: 0,
  kLoadCost: 28 * 1024,  // in bytes, each picture counted kPictureCost more than its size
  kPictureCost: 6 * 1024,
  kPartBytes: 16 * 1024,
  kLongFrameMs: 30,
  loopStart: 0,

  // While a scene is held back and the canvas shows nothing but its clear colour (the game's blank
  // start, before the splash), nothing on the screen moves and no frame there is kept smooth: the
  // pictures the held scene waits for (t.wanted: the frame that missed them) are decoded and rasterised
  // as fast as the page can, so the splash's art shows some 400 ms sooner on a slow phone. Those of the
  // scenes after it still come at the usual pace.
  urgent: function (t) {
    return TRWeb.holdSince >= 0 && TRWeb.shown !== null && TRWeb.shown.length === 0 && t.wanted >= TRWeb.frameNo - 1;
  },

  registerTexture: function (id, path, w, h) {
    var t = { path: path, w: w, h: h, imgs: [], partsLeft: 1, ready: false, failed: false, rasters: {}, used: {}, reserved: {} };
    TRWeb.textures[id] = t;
    TRWeb.loadQueue.push({ t: t, part: 0 });
    // (with the page hidden there are no frames to start them from)
    if (document.hidden) TRWeb.pumpLoads();
  },

  hurryLoad: function (t) {
    var mine = TRWeb.loadQueue.filter(function (q) {
      return q.t === t;
    });
    if (!mine.length || TRWeb.loadQueue[0] === mine[0]) return;
    TRWeb.loadQueue = mine.concat(TRWeb.loadQueue.filter(function (q) {
      return q.t !== t;
    }));
  },

  // After each frame (Module.postMainLoop): the loads the wait before the next one can take.
  afterFrame: function () {
    // (a machine on which every frame is long still gets its pictures, one frame in three)
    var hurry = TRWeb.loadQueue.length > 0 && TRWeb.urgent(TRWeb.loadQueue[0].t);
    if (!hurry && performance.now() - TRWeb.loopStart >= TRWeb.kLongFrameMs && ++TRWeb.longFrames < 3) return;
    TRWeb.longFrames = 0;
    TRWeb.pumpLoads();
  },
  longFrames: 0,

  pumpLoads: function () {
    while (TRWeb.loadQueue.length) {
      var q = TRWeb.loadQueue[0];
      if (q.data === undefined) {
        TRWeb.readPicture(q);  // (puts its parts, or nothing, in its place)
        continue;
      }
      if (TRWeb.loading > 0 && TRWeb.loadingCost + q.cost > TRWeb.kLoadCost && !TRWeb.urgent(q.t)) break;
      TRWeb.startLoad(TRWeb.loadQueue.shift());
    }
  },

  // The queue's first entry, a whole picture, read from the packed files and put back as its parts
  // (taken out, and the picture failed, when it cannot be read).
  readPicture: function (q) {
    var t = q.t, bytes;
    try {
      bytes = FS.readFile(t.path);
    } catch (err) {
      TRWeb.loadQueue.shift();
      TRWeb.failPicture(t);
      return;
    }
    var parts = [bytes];
    if (bytes.length > TRWeb.kPartBytes) parts = TRWeb.svgParts(new TextDecoder().decode(bytes), TRWeb.kPartBytes);
    if (parts.length === 1) parts = [bytes];
    t.partsLeft = parts.length;
    TRWeb.loadQueue.splice.apply(TRWeb.loadQueue, [0, 1].concat(parts.map(function (data, i) {
      return { t: t, part: i, data: data, cost: TRWeb.kPictureCost + data.length };
    })));
  },

  failPicture: function (t) {
    if (t.failed) return;
    t.failed = true;
    TRWeb.redraw = true;
    console.warn('texture ' + t.path + ' cannot be rasterised; drawing a magenta placeholder');
  },

  startLoad: function (q) {
    var t = q.t;
    var url = URL.createObjectURL(new Blob([q.data], { type: 'image/svg+xml' }));
    var img = new Image();
    var done = function () {
      URL.revokeObjectURL(url);
      TRWeb.loading--;
      TRWeb.loadingCost -= q.cost;
      TRWeb.redraw = true;
      if (document.hidden) TRWeb.pumpLoads();
    };
    img.onload = function () {
      if (--t.partsLeft === 0 && !t.failed) t.ready = true;
      done();
    };
    img.onerror = function () {
      TRWeb.failPicture(t);
      done();
    };
    t.imgs[q.part] = img;
    TRWeb.loading++;
    TRWeb.loadingCost += q.cost;
    img.src = url;
  },

  // The next scene will draw texture id at w x h canvas pixels.
  prefetch: function (id, w, h) {
    TRWeb.aheadOf(TRWeb.textures[id], w, h);
  },

  aheadOf: function (t, w, h) {
    if (!t || t.failed) return;
    var bucket = TRWeb.bucketOf(t, w, h);
    t.reserved[bucket] = TRWeb.sceneLoads;
    if (t.rasters[bucket] || TRWeb.ahead.some(function (q) {
      return q.t === t && q.bucket === bucket;
    })) return;
    var f = bucket / Math.max(t.w, t.h);
    TRWeb.ahead.push({ t: t, bucket: bucket, pixels: t.w * f * t.h * f });
    TRWeb.ahead.sort(function (a, b) {
      return b.pixels - a.pixels;
    });
  },

  sceneLoaded: function () {
    TRWeb.sceneLoads++;
    TRWeb.entering = true;
    TRWeb.aheadLeftAtLoad = TRWeb.ahead.length;
    // (the first scene shows at once, as its pictures come)
    if (TRWeb.frames > 0 && !TRWeb.aheadOff) TRWeb.holdSince = performance.now();
  },

  // A scene that loaded before its pictures were ready is not shown until they are (the canvas keeps the
  // scene before, the frames go on and make the rasters a few at a time), for at most kHoldMs.
  holdSince: -1,
  kHoldMs: 1500,
  holding: function () {
    if (TRWeb.holdSince >= 0 && performance.now() - TRWeb.holdSince > TRWeb.kHoldMs) TRWeb.holdSince = -1;
    return TRWeb.holdSince >= 0;
  },

  // The raster of that size if it is made (while a scene is held back, none is made while drawing).
  madeRaster: function (t, width, height) {
    var r = t.rasters[TRWeb.bucketOf(t, width, height)];
    if (r) t.used[r.bucket] = TRWeb.frameNo;
    return r || null;
  },

  makeAhead: function () {
    var start = performance.now();
    var made = 0;
    for (var i = 0; i < TRWeb.ahead.length; ) {
      var q = TRWeb.ahead[i];
      if (q.t.failed || q.t.rasters[q.bucket] || !(q.bucket in q.t.reserved)) {
        TRWeb.ahead.splice(i, 1);
      } else if (!q.t.ready) {
        i++;
      } else {
        var hurry = TRWeb.urgent(q.t);
        if (made > 0 && !hurry && performance.now() - start >= TRWeb.kAheadBudgetMs) {
          i++;  // (one the held scene waits for may still come after it)
          continue;
        }
        // A large raster is made a band of rows at a time (a slow phone takes some 100 ms for a whole
        // background); it is used once it is whole.
        if (!q.c) {
          q.c = TRWeb.newRaster(q.t, q.bucket);
          q.y = 0;
          q.rows = hurry ? q.c.height : Math.max(16, Math.floor(TRWeb.kBandPixels / q.c.width));
        }
        var y1 = Math.min(q.c.height, q.y + q.rows);
        TRWeb.drawRows(q.t, q.c, q.y, y1);
        // (a frame that made rasters in a hurry stays held: the scene's first shown frame only draws)
        if (hurry) TRWeb.stats.madeInAHurry = true;
        // Reading a pixel back makes the canvas rasterise now rather than when the scene first draws it.
        q.c.getContext('2d').getImageData(0, q.y, 1, 1);
        q.y = y1;
        made++;
        if (q.y >= q.c.height) {
          TRWeb.keepRaster(q.t, q.bucket, q.c);
          TRWeb.stats.rastersAhead++;
          TRWeb.ahead.splice(i, 1);
        }
      }
    }
  },

  // The scene that asked for rasters ahead has drawn: they may go like any other (what it asked for
  // the scene after it stays kept).
  releaseAhead: function () {
    TRWeb.textures.forEach(function (t) {
      if (!t) return;
      for (var k in t.reserved) if (t.reserved[k] < TRWeb.sceneLoads) delete t.reserved[k];
    });
  },

  // The picture at a size bucket: drawn once from the SVG at that many pixels, then reused. While a
  // size keeps changing (a pop-up growing) the nearest raster is scaled instead.
  bucketOf: function (t, width, height) {
    var scale = Math.max(Math.abs(width) / t.w, Math.abs(height) / t.h);
    var longest = Math.max(scale * Math.max(t.w, t.h), 1);
    return Math.min(Math.max(Math.ceil(longest / TRWeb.kBucketStep) * TRWeb.kBucketStep, 16), TRWeb.kMaxSide);
  },

  makeRaster: function (t, bucket) {
    var c = TRWeb.newRaster(t, bucket);
    TRWeb.drawRows(t, c, 0, c.height);
    TRWeb.keepRaster(t, bucket, c);
    return c;
  },

  newRaster: function (t, bucket) {
    var f = bucket / Math.max(t.w, t.h);
    var c = document.createElement('canvas');
    c.width = Math.max(1, Math.round(t.w * f));
    c.height = Math.max(1, Math.round(t.h * f));
    c.bucket = bucket;
    return c;
  },

  // Rows y0 to y1 of the picture on its raster c (the same scale and place as drawn whole).
  drawRows: function (t, c, y0, y1) {
    if (y0 === 0 && y1 === c.height) {
      TRWeb.drawPicture(t, c.getContext('2d'), 0, c.width, c.height);
      return;
    }
    // Drawn clipped, a picture's blurs and shadows come out differently near the clip's edge: the band is
    // drawn with kBandMargin rows more each side on a scratch canvas and only its own rows kept.
    var m = TRWeb.kBandMargin;
    var top = Math.max(0, y0 - m), bottom = Math.min(c.height, y1 + m);
    if (!TRWeb.bandScratch) TRWeb.bandScratch = document.createElement('canvas');
    var b = TRWeb.bandScratch;
    if (b.width !== c.width || b.height < bottom - top) {
      b.width = c.width;
      b.height = Math.max(b.height, bottom - top);
    }
    var g = b.getContext('2d');
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.clearRect(0, 0, b.width, b.height);
    TRWeb.drawPicture(t, g, -top, c.width, c.height);
    // (the raster's rows are still empty)
    c.getContext('2d').drawImage(b, 0, y0 - top, c.width, y1 - y0, 0, y0, c.width, y1 - y0);
  },

  // The picture (all its parts, in order) at width x height, its top at y.
  drawPicture: function (t, g, y, width, height) {
    t.imgs.forEach(function (img) {
      if (y === 0) g.drawImage(img, 0, 0, width, height);
      else g.drawImage(img, 0, 0, img.naturalWidth || t.w, img.naturalHeight || t.h, 0, y, width, height);
    });
  },

  keepRaster: function (t, bucket, c) {
    t.rasters[bucket] = c;
    t.used[bucket] = TRWeb.frameNo;
    TRWeb.rasterBytes += c.width * c.height * 4;
  },

  raster: function (t, width, height) {
    var bucket = TRWeb.bucketOf(t, width, height);
    var r = t.rasters[bucket];
    if (!r) {
      if (t.pending !== bucket) {
        t.pending = bucket;
        t.pendingSince = TRWeb.frameNo;
      }
      if (TRWeb.frameNo - t.pendingSince < 3) {
        var best = null;
        for (var k in t.rasters) {
          best = t.rasters[k];
          if (+k >= bucket) break;
        }
        if (best) {
          t.used[best.bucket] = TRWeb.frameNo;
          TRWeb.redraw = true;  // the raster of this size follows
          return best;
        }
      }
      r = TRWeb.makeRaster(t, bucket);
      TRWeb.stats.rastersMadeInFrame++;
    }
    t.used[bucket] = TRWeb.frameNo;
    return r;
  },

  // Least recently drawn rasters go first once the budget is passed; never one drawn this frame nor one
  // kept for a coming scene.
  evict: function () {
    if (TRWeb.rasterBytes <= TRWeb.kRasterBudget) return;
    var all = [];
    TRWeb.textures.forEach(function (t) {
      if (!t) return;
      for (var k in t.rasters) if (t.used[k] < TRWeb.frameNo && !(k in t.reserved)) all.push([t.used[k], t, k]);
    });
    all.sort(function (a, b) {
      return a[0] - b[0];
    });
    for (var i = 0; i < all.length && TRWeb.rasterBytes > TRWeb.kRasterBudget; i++) {
      var c = all[i][1].rasters[all[i][2]];
      TRWeb.rasterBytes -= c.width * c.height * 4;
      delete all[i][1].rasters[all[i][2]];
    }
  },

  circleImage: function () {
    if (TRWeb.circle) return TRWeb.circle;
    var size = 128;
    var c = document.createElement('canvas');
    c.width = c.height = size;
    var g = c.getContext('2d');
    var d = g.createImageData(size, size);
    for (var y = 0; y < size; y++)
      for (var x = 0; x < size; x++) {
        // Solid to half the radius, then a smooth fall to nothing at the rim.
        var dx = ((x + 0.5) / size) * 2 - 1, dy = ((y + 0.5) / size) * 2 - 1;
        var f = Math.min(Math.max((Math.sqrt(dx * dx + dy * dy) - 0.5) / 0.5, 0), 1);
        var i = (y * size + x) * 4;
        d.data[i] = d.data[i + 1] = d.data[i + 2] = 255;
        d.data[i + 3] = Math.round((1 - f * f * (3 - 2 * f)) * 255);
      }
    g.putImageData(d, 0, 0);
    c.bucket = size;
    TRWeb.circle = c;
    return c;
  },

  // A picture multiplied by a colour, keeping its own transparency (as a tinted texture draws).
  tinted: function (src, sw, r, g, b) {
    if (!TRWeb.scratch) TRWeb.scratch = document.createElement('canvas');
    var s = TRWeb.scratch;
    if (s.width < sw || s.height < src.height) {
      s.width = Math.max(s.width, sw);
      s.height = Math.max(s.height, src.height);
    }
    var x = s.getContext('2d');
    x.globalCompositeOperation = 'copy';
    x.drawImage(src, 0, 0, sw, src.height, 0, 0, sw, src.height);
    x.globalCompositeOperation = 'multiply';
    x.fillStyle = TRWeb.rgb(r, g, b);
    x.fillRect(0, 0, sw, src.height);
    x.globalCompositeOperation = 'destination-in';
    x.drawImage(src, 0, 0, sw, src.height, 0, 0, sw, src.height);
    return s;
  },
});

Module['preMainLoop'] = function () {
  TRWeb.loopStart = performance.now();
};
Module['postMainLoop'] = function () {
  TRWeb.afterFrame();
};
