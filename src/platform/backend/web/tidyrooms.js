// The browser half of the web backend: canvas drawing, Web Audio, input and the page's life cycle.
// The C++ half (WebBackend, WebRenderer, WebAudio, WebStorage) calls into TRWeb; the browser calls back
// through the exported tr_web_* functions. Runs before the module starts (emcc --pre-js).
var TRWeb = {
  canvas: null,
  ctx: null,
  dpr: 1,
  width: 1,
  height: 1,
  firstFrameMs: -1,
  frames: 0,
  fontsReady: false,
  kFont: 'TR DejaVu Sans',

  // ---------------------------------------------------------------- page
  setup: function () {
    // ?prefetch=off draws as if no scene asked for its pictures ahead (to compare the two)
    TRWeb.aheadOff = new URLSearchParams(window.location.search).get('prefetch') === 'off';
    // ?damage=off draws every frame, still ones too (to compare the two)
    TRWeb.damageOff = new URLSearchParams(window.location.search).get('damage') === 'off';
    var c = document.getElementById('canvas');
    TRWeb.canvas = c;
    TRWeb.ctx = c.getContext('2d', { alpha: false });
    TRWeb.fitCanvas();
    TRWeb.listenInput();
    TRWeb.listenLifeCycle();
    TRWeb.setupShell();
  },

  // kinds as InputType in Backend.h: 0 down, 1 move, 2 up, 3 back, 5 pause, 6 resume
  push: function (kind, x, y) {
    Module._tr_web_input(kind, x, y);
  },

  toCanvas: function (e) {
    var r = TRWeb.canvas.getBoundingClientRect();
    return [
      ((e.clientX - r.left) * TRWeb.width) / Math.max(r.width, 1),
      ((e.clientY - r.top) * TRWeb.height) / Math.max(r.height, 1),
    ];
  },

  // One pointer: the first finger (or the mouse) that goes down; others are ignored until it lifts.
  listenInput: function () {
    var c = TRWeb.canvas;
    var active = null;
    c.addEventListener('pointerdown', function (e) {
      TRWeb.unlockAudio();
      if (active !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      active = e.pointerId;
      try {
        c.setPointerCapture(e.pointerId);
      } catch (err) {}
      var p = TRWeb.toCanvas(e);
      TRWeb.push(0, p[0], p[1]);
      e.preventDefault();
    });
    c.addEventListener('pointermove', function (e) {
      if (e.pointerId !== active) return;
      var p = TRWeb.toCanvas(e);
      TRWeb.push(1, p[0], p[1]);
      e.preventDefault();
    });
    var up = function (e) {
      if (e.pointerId !== active) return;
      active = null;
      TRWeb.firstTap(e);
      var p = TRWeb.toCanvas(e);
      TRWeb.push(2, p[0], p[1]);
      e.preventDefault();
    };
    c.addEventListener('pointerup', up);
    c.addEventListener('pointercancel', up);
    c.addEventListener('contextmenu', function (e) {
      e.preventDefault();
    });
    window.addEventListener('keydown', function (e) {
      TRWeb.unlockAudio();
      if (e.key === 'Escape' && !e.repeat) {
        TRWeb.push(3, 0, 0);
        e.preventDefault();
      }
    });
    // The back gesture walks the page's history: one entry of our own is kept on top, and going back
    // from it is the back key rather than leaving the game.
    history.pushState({ tidyrooms: 1 }, '');
    window.addEventListener('popstate', function () {
      TRWeb.push(3, 0, 0);
      history.pushState({ tidyrooms: 1 }, '');
    });
  },

  // (the hidden page's pause is in shell.js, with the other reasons to pause)
  listenLifeCycle: function () {
    window.addEventListener('pagehide', function () {
      var why = TRWeb.syncStore();
      if (why) console.warn('progress cannot be kept in local storage: ' + why);
    });
  },

  // ---------------------------------------------------------------- loading
  // Fonts come from the packed assets; the game starts once both faces can draw.
  loadFonts: function (regular, bold, done) {
    var faces = [
      [regular, 'normal'],
      [bold, 'bold'],
    ].map(function (f) {
      try {
        var bytes = FS.readFile(f[0]);
        var face = new FontFace(TRWeb.kFont, bytes, { weight: f[1] });
        document.fonts.add(face);
        return face.load();
      } catch (err) {
        console.warn('font ' + f[0] + ' cannot be loaded: ' + err);
        return Promise.resolve();
      }
    });
    Promise.all(faces)
      .catch(function (err) {
        console.warn('fonts: ' + err);
      })
      .then(function () {
        TRWeb.fontsReady = true;
        TRWeb.redraw = true;
        done();
      });
  },

  firstFrame: function () {
    TRWeb.firstFrameMs = performance.now();
    var l = document.getElementById('loading');
    if (l) l.style.display = 'none';
    TRWeb.registerWorker();
  },

  // ---------------------------------------------------------------- drawing
  textures: [],  // id -> {path, w, h, img, ready, failed, rasters: {bucket: canvas}, used, reserved}
  rasterBytes: 0,
  kRasterBudget: 256 << 20,
  kBucketStep: 16,
  kMaxSide: 4096,
  frameNo: 0,
  scratch: null,
  circle: null,
  clipped: false,
  clipRect: null,
  recordDraws: false,  // the benchmark's bare page draws what the game drew (TRWeb.lastDrawLog)
  drawLog: null,
  lastDrawLog: null,
  drawnTexts: [],
  lastDrawnTexts: null,

  // Rasters a coming scene asked for: made a few each frame (largest first, within kAheadBudgetMs, at
  // least one) once their picture has decoded, and kept from evict() until that scene's first frame.
  // Half a 60 Hz frame: a room's forty-odd pictures are ready within the map's short wait.
  ahead: [],  // {t, bucket, pixels}
  aheadOff: false,
  kAheadBudgetMs: 8,
  sceneLoads: 0,
  entering: false,
  aheadLeftAtLoad: 0,  // rasters asked for ahead and not yet made when the scene loaded (a slow machine)

  // What the last frame cost, for tests and benchmarks: draws skipped because their picture had not
  // decoded, rasters made while drawing and ahead of time, beginFrame to endFrame in ms (ms) and
  // since the previous beginFrame (gap: what the player sees, decoding included).
  stats: null,
  frameStart: 0,
  frameLog: [],  // the last kHistory frames' stats
  kHistory: 1200,

  registerTexture: function (id, path, w, h) {
    var t = { path: path, w: w, h: h, img: null, ready: false, failed: false, rasters: {}, used: {}, reserved: {} };
    TRWeb.textures[id] = t;
    try {
      var bytes = FS.readFile(path);
      var url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
      var img = new Image();
      img.onload = function () {
        t.ready = true;
        TRWeb.redraw = true;
      };
      img.onerror = function () {
        t.failed = true;
        TRWeb.redraw = true;
        console.warn('texture ' + path + ' cannot be rasterised; drawing a magenta placeholder');
      };
      img.src = url;
      t.img = img;
    } catch (err) {
      t.failed = true;
    }
  },

  // The next scene will draw texture id at w x h canvas pixels.
  prefetch: function (id, w, h) {
    var t = TRWeb.textures[id];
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
        if (made > 0 && performance.now() - start >= TRWeb.kAheadBudgetMs) break;
        // Reading a pixel back makes the canvas rasterise now rather than when the scene first draws it.
        TRWeb.makeRaster(q.t, q.bucket).getContext('2d').getImageData(0, 0, 1, 1);
        TRWeb.stats.rastersAhead++;
        made++;
        TRWeb.ahead.splice(i, 1);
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

  // Still frames: the engine skips a frame whose calls are those of the frame before unless this says
  // the same calls would now draw something else (a picture decoded or a stand-in or nothing drawn for
  // one, the fonts arrived, the canvas resized and so cleared).
  redraw: true,
  drawnW: 0,
  drawnH: 0,
  needsRedraw: function () {
    var c = TRWeb.ctx.canvas;
    return TRWeb.damageOff || TRWeb.redraw || c.width !== TRWeb.drawnW || c.height !== TRWeb.drawnH;
  },

  startFrame: function (skipped) {
    TRWeb.frameNo++;
    var now = performance.now();
    var gap = TRWeb.frameStart > 0 ? now - TRWeb.frameStart : 0;
    TRWeb.frameStart = now;
    TRWeb.stats = { frame: TRWeb.frameNo, load: TRWeb.sceneLoads, missing: 0, rastersMadeInFrame: 0, rastersAhead: 0, ms: 0, gap: gap, aheadLeftAtLoad: TRWeb.aheadLeftAtLoad, skipped: skipped };
    TRWeb.makeAhead();
  },

  logFrame: function () {
    var st = TRWeb.stats;
    st.ms = performance.now() - TRWeb.frameStart;
    TRWeb.frameLog.push(st);
    if (TRWeb.frameLog.length > TRWeb.kHistory) TRWeb.frameLog.shift();
  },

  // A still frame: the canvas keeps its picture; rasters for the next scene are still made.
  skipFrame: function () {
    TRWeb.startFrame(true);
    TRWeb.skippedFrames++;
    TRWeb.logFrame();
  },
  skippedFrames: 0,

  beginFrame: function (r, g, b) {
    var ctx = TRWeb.ctx;
    TRWeb.startFrame(false);
    TRWeb.redraw = false;
    TRWeb.drawnTexts = [];
    TRWeb.drawLog = TRWeb.recordDraws ? [] : null;
    if (TRWeb.clipped) ctx.restore();
    TRWeb.clipped = false;
    TRWeb.clipRect = null;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = TRWeb.rgb(r, g, b);
    ctx.fillRect(0, 0, TRWeb.width, TRWeb.height);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    TRWeb.smoothing = 'low';
  },

  endFrame: function () {
    if (TRWeb.clipped) TRWeb.ctx.restore();
    TRWeb.clipped = false;
    TRWeb.frames++;
    if (TRWeb.frames === 1) TRWeb.firstFrame();
    TRWeb.lastDrawnTexts = TRWeb.drawnTexts;
    if (TRWeb.drawLog) TRWeb.lastDrawLog = TRWeb.drawLog;
    if (TRWeb.entering) TRWeb.releaseAhead();
    TRWeb.entering = false;
    TRWeb.evict();
    TRWeb.drawnW = TRWeb.ctx.canvas.width;
    TRWeb.drawnH = TRWeb.ctx.canvas.height;
    TRWeb.logFrame();
  },

  rgb: function (r, g, b) {
    return 'rgb(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ')';
  },

  setClip: function (on, x, y, w, h) {
    var ctx = TRWeb.ctx;
    if (TRWeb.clipped) ctx.restore();
    TRWeb.clipped = false;
    TRWeb.smoothing = ctx.imageSmoothingQuality;  // as it was when the clip was set
    TRWeb.clipRect = on ? [x, y, Math.max(w, 0), Math.max(h, 0)] : null;
    if (!on) return;
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(x, y, Math.max(w, 0), Math.max(h, 0));
    ctx.clip();
    TRWeb.clipped = true;
  },

  // The picture at a size bucket: drawn once from the SVG at that many pixels, then reused. While a
  // size keeps changing (a pop-up growing) the nearest raster is scaled instead.
  bucketOf: function (t, width, height) {
    var scale = Math.max(Math.abs(width) / t.w, Math.abs(height) / t.h);
    var longest = Math.max(scale * Math.max(t.w, t.h), 1);
    return Math.min(Math.max(Math.ceil(longest / TRWeb.kBucketStep) * TRWeb.kBucketStep, 16), TRWeb.kMaxSide);
  },

  makeRaster: function (t, bucket) {
    var f = bucket / Math.max(t.w, t.h);
    var c = document.createElement('canvas');
    c.width = Math.max(1, Math.round(t.w * f));
    c.height = Math.max(1, Math.round(t.h * f));
    c.getContext('2d').drawImage(t.img, 0, 0, c.width, c.height);
    c.bucket = bucket;
    t.rasters[bucket] = c;
    t.used[bucket] = TRWeb.frameNo;
    TRWeb.rasterBytes += c.width * c.height * 4;
    return c;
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

  // texture: an id from registerTexture, -1 plain white, -2 the soft dot, -3 a magenta placeholder.
  sprite: function (id, cx, cy, w, h, angle, r, g, b, a, fill) {
    var ctx = TRWeb.ctx;
    var src = null;
    if (id >= 0) {
      var t = TRWeb.textures[id];
      if (!t || t.failed) {
        id = -3;
      } else if (!t.ready) {
        TRWeb.stats.missing++;
        TRWeb.redraw = true;
        return;  // still decoding: it appears a frame or two later
      } else {
        src = TRWeb.raster(t, w, h);
      }
    } else if (id === -2) {
      src = TRWeb.circleImage();
    }
    if (id === -3) {
      r = 1;
      g = 0;
      b = 1;
    }
    var aw = Math.abs(w), ah = Math.abs(h);
    var shown = aw * fill;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.translate(cx, cy);
    if (angle !== 0) ctx.rotate((-angle * Math.PI) / 180);
    if (w < 0 || h < 0) ctx.scale(w < 0 ? -1 : 1, h < 0 ? -1 : 1);
    ctx.globalAlpha = Math.min(Math.max(a, 0), 1);
    if (!src) {
      ctx.fillStyle = TRWeb.rgb(r, g, b);
      ctx.fillRect(-aw / 2, -ah / 2, shown, ah);
    } else {
      var sw = Math.max(1, Math.round(src.width * fill));
      // A raster is made at about the size it is drawn, so the plain (bilinear) filter shows it as well as
      // the best one does at a fraction of the cost; only a raster drawn much smaller (another bucket's,
      // while a size is changing) is filtered more carefully.
      var quality = aw < src.width * 0.7 ? 'medium' : 'low';
      if (quality !== TRWeb.smoothing) {
        ctx.imageSmoothingQuality = quality;
        TRWeb.smoothing = quality;
      }
      var img = r < 1 || g < 1 || b < 1 ? TRWeb.tinted(src, sw, r, g, b) : src;
      ctx.drawImage(img, 0, 0, sw, src.height, -aw / 2, -ah / 2, shown, ah);
      if (TRWeb.drawLog && id >= 0)
        TRWeb.drawLog.push({ path: t.path, rw: src.width, rh: src.height, cx: cx, cy: cy, w: w, h: h, angle: angle, a: a });
    }
    ctx.globalAlpha = 1;
  },

  // DejaVu Sans' own vertical metrics (per em): the block is laid out as the window build lays it.
  kAscent: 1901 / 2048,
  kDescent: 483 / 2048,

  fontFor: function (px, bold, italic) {
    return (italic ? 'italic ' : '') + (bold ? 'bold ' : '') + px + 'px "' + TRWeb.kFont + '"';
  },

  // runs: [{t: text, c: [r, g, b, a] or null (the label's colour), s: reference px or 0, b: bold, i: italic}]
  // cut into lines at newlines; sizes scale by perRefPx; everything shrinks together to fit the box.
  text: function (runs, cx, cy, boxW, px, bold, align, r, g, b, a, angle, perRefPx) {
    var ctx = TRWeb.ctx;
    var lines = [[]];
    runs.forEach(function (run) {
      run.t.split('\n').forEach(function (piece, i) {
        if (i > 0) lines.push([]);
        if (piece.length) lines[lines.length - 1].push({ t: piece, c: run.c, s: run.s, b: run.b || bold, i: run.i });
      });
    });
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    var sizeOf = function (p, shrink) {
      return Math.max(1, Math.round((p.s > 0 ? p.s * perRefPx : px) * shrink));
    };
    var layout = function (shrink) {
      var widest = 0;
      var out = lines.map(function (line) {
        var w = 0, asc = Math.round(px * shrink * TRWeb.kAscent), desc = Math.round(px * shrink * TRWeb.kDescent);
        var parts = line.map(function (p) {
          var size = sizeOf(p, shrink);
          ctx.font = TRWeb.fontFor(size, p.b, p.i);
          var pw = ctx.measureText(p.t).width;
          var part = { p: p, x: w, font: ctx.font, asc: Math.round(size * TRWeb.kAscent) };
          w += pw;
          asc = Math.max(asc, part.asc);
          desc = Math.max(desc, Math.round(size * TRWeb.kDescent));
          return part;
        });
        widest = Math.max(widest, Math.ceil(w));
        return { parts: parts, w: w, asc: asc, h: asc + desc };
      });
      return { lines: out, w: widest };
    };
    var fit = boxW > 0 ? Math.max(1, Math.floor(boxW)) : 0;
    var shrink = 1;
    var l = layout(shrink);
    // Too wide for its box: shrink the font until the widest line fits.
    while (fit > 0 && l.w > fit && px * shrink > 1) {
      shrink = Math.min((shrink * fit) / l.w, shrink - 1 / px);
      l = layout(shrink);
    }
    if (l.w <= 0) return;
    var height = l.lines.reduce(function (h, line) {
      return h + line.h;
    }, 0);
    var width = l.w;
    var bw = boxW > 0 ? boxW : width;
    var left = align < 0 ? cx - bw / 2 : align > 0 ? cx - bw / 2 + bw - width : cx - width / 2;
    var top = cy - height / 2;
    TRWeb.drawnTexts.push({
      text: runs.map(function (run) {
        return run.t;
      }).join(''),
      rect: [left, top, width, height],
      shrunkToFit: !(fit > 0 && l.w > fit),
      angle: angle,
      clip: TRWeb.clipRect,
    });
    ctx.translate(cx, cy);
    if (angle !== 0) ctx.rotate((-angle * Math.PI) / 180);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    var y = top;
    l.lines.forEach(function (line) {
      var x = align < 0 ? 0 : align > 0 ? width - line.w : (width - line.w) / 2;
      line.parts.forEach(function (part) {
        var c = part.p.c || [r, g, b, a];
        ctx.font = part.font;
        ctx.globalAlpha = Math.min(Math.max(c[3] * (part.p.c ? a : 1), 0), 1);
        ctx.fillStyle = TRWeb.rgb(c[0], c[1], c[2]);
        ctx.fillText(part.p.t, left + x + part.x - cx, y + line.asc - cy);
      });
      y += line.h;
    });
    ctx.globalAlpha = 1;
  },

  // ---------------------------------------------------------------- sound
  audio: null,
  buffers: {},  // clip -> AudioBuffer, or null while decoding
  voices: {},   // voice id -> {src, gain, playing, loop}
  audioPaused: false,

  audioContext: function () {
    if (!TRWeb.audio) {
      var AC = window.AudioContext || window.webkitAudioContext;
      if (!AC) return null;
      TRWeb.audio = new AC();
    }
    return TRWeb.audio;
  },

  // Browsers start sound only after the player has touched the page.
  unlockAudio: function () {
    var ac = TRWeb.audioContext();
    if (ac && ac.state === 'suspended' && !TRWeb.audioPaused) ac.resume();
  },

  loadClip: function (clip, path) {
    if (clip in TRWeb.buffers) return;
    var ac = TRWeb.audioContext();
    if (!ac) return;
    TRWeb.buffers[clip] = null;
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (err) {
      console.warn('sound ' + path + ' cannot be read: ' + err);
      return;
    }
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    ac.decodeAudioData(
      copy,
      function (buf) {
        TRWeb.buffers[clip] = buf;
        for (var id in TRWeb.voices) {
          var v = TRWeb.voices[id];
          if (v.clip === clip && v.waiting) TRWeb.startVoice(v, buf);
        }
      },
      function (err) {
        console.warn('sound ' + path + ' cannot be decoded: ' + err);
      }
    );
  },

  startVoice: function (v, buf) {
    var ac = TRWeb.audio;
    var src = ac.createBufferSource();
    src.buffer = buf;
    if (v.loop) {
      // The loop is the clip's own length, whatever the decoder padded on.
      src.loop = true;
      src.loopStart = 0;
      src.loopEnd = v.length > 0 ? Math.min(v.length, buf.duration) : buf.duration;
    }
    src.connect(v.gain);
    src.onended = function () {
      if (v.src === src) v.playing = false;
    };
    v.src = src;
    v.waiting = false;
    src.start();
  },

  play: function (id, clip, length, volume, loop, muted) {
    TRWeb.stop(id);
    var ac = TRWeb.audioContext();
    if (!ac) return;
    var gain = ac.createGain();
    gain.gain.value = muted ? 0 : volume;
    gain.connect(ac.destination);
    var v = { clip: clip, gain: gain, src: null, playing: true, loop: !!loop, length: length, waiting: true };
    TRWeb.voices[id] = v;
    var buf = TRWeb.buffers[clip];
    if (buf) TRWeb.startVoice(v, buf);
  },

  stop: function (id) {
    var v = TRWeb.voices[id];
    if (!v) return;
    delete TRWeb.voices[id];
    if (v.src) {
      v.src.onended = null;
      try {
        v.src.stop();
      } catch (err) {}
    }
    v.gain.disconnect();
  },

  setVolume: function (id, volume, muted) {
    var v = TRWeb.voices[id];
    if (v) v.gain.gain.value = muted ? 0 : volume;
  },

  isPlaying: function (id) {
    var v = TRWeb.voices[id];
    return v && v.playing ? 1 : 0;
  },

  pauseAudio: function (paused) {
    TRWeb.audioPaused = !!paused;
    var ac = TRWeb.audio;
    if (!ac) return;
    if (paused) ac.suspend();
    else ac.resume();
  },

  // What the page plays now, for tests: every voice with its clip and whether its sound is running.
  soundState: function () {
    var out = { context: TRWeb.audio ? TRWeb.audio.state : 'none', voices: [] };
    for (var id in TRWeb.voices) {
      var v = TRWeb.voices[id];
      out.voices.push({
        voice: +id,
        clip: v.clip,
        playing: v.playing,
        started: !!v.src,
        loop: v.loop,
        loopEnd: v.src && v.loop ? v.src.loopEnd : 0,
        decodedSeconds: TRWeb.buffers[v.clip] ? TRWeb.buffers[v.clip].duration : 0,
        gain: v.gain.gain.value,
      });
    }
    return out;
  },

  // ---------------------------------------------------------------- preference store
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
};

// What tests and tools may read from the page.
window.tidyrooms = {
  state: function () {
    return JSON.parse(Module.UTF8ToString(Module._tr_web_state()));
  },
  // Where an object is on the page, in CSS pixels (null when there is no active object of that path).
  screenOf: function (path) {
    var p = Module.ccall('tr_web_screen_of', 'string', ['string'], [path]);
    if (!p) return null;
    var xy = JSON.parse(p);
    var r = TRWeb.canvas.getBoundingClientRect();
    return { x: r.left + (xy[0] * r.width) / TRWeb.width, y: r.top + (xy[1] * r.height) / TRWeb.height };
  },
  sound: function () {
    return TRWeb.soundState();
  },
  frames: function () {
    return TRWeb.frames;
  },
  // Frames left as they were because nothing drawn had changed.
  skippedFrames: function () {
    return TRWeb.skippedFrames;
  },
  firstFrameMs: function () {
    return TRWeb.firstFrameMs;
  },
  // Each frame since the last scene load (back: that many loads earlier, up to the next one):
  // {frame, missing, rastersMadeInFrame, rastersAhead, ms, gap, skipped}.
  sceneFrames: function (back) {
    var load = TRWeb.sceneLoads - (back || 0);
    return TRWeb.frameLog.filter(function (s) {
      return s.load === load;
    });
  },
  frameNo: function () {
    return TRWeb.frameNo;
  },
  // Every text the last frame drew: {text, rect: [x, y, w, h] in canvas pixels, shrunkToFit (false: too
  // wide for its box even at the smallest size), angle, clip: [x, y, w, h] or null}.
  textsDrawn: function () {
    return TRWeb.lastDrawnTexts || [];
  },
  // The page around the game: held upright, why it is paused, wake lock asks, persist()'s answer,
  // whether the player was told progress is not kept, the canvas's CSS box and its pixels per CSS pixel.
  page: function () {
    var r = TRWeb.canvas.getBoundingClientRect();
    return {
      upright: document.body.classList.contains('upright'),
      pausedFor: Object.keys(TRWeb.pausedFor),
      wakeRequests: TRWeb.wakeRequests,
      persisted: TRWeb.persisted,
      notSavedShown: TRWeb.noticeShown,
      canvasBox: [r.left, r.top, r.width, r.height],
      pixelsPerCss: TRWeb.width / Math.max(r.width, 1),
    };
  },
};
