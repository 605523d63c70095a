// A frame on the canvas: the frame's start and end, clips, sprites and text, and the figures each frame
// leaves for tests and benchmarks. Runs after tidyrooms.js (emcc --pre-js) and adds to TRWeb.
Object.assign(TRWeb, {
  clipRect: null,
  recordDraws: false,  // the benchmark's bare page draws what the game drew (TRWeb.lastDrawLog)
  drawLog: null,
  lastDrawLog: null,
  drawnTexts: [],
  lastDrawnTexts: null,

  // What the last frame cost, for tests and benchmarks: draws skipped because their picture had not
  // decoded, rasters made while drawing and ahead of time, beginFrame to endFrame in ms (ms) and
  // since the previous beginFrame (gap: what the player sees, decoding included).
  stats: null,
  frameStart: 0,
  frameLog: [],  // the last kHistory frames' stats
  kHistory: 1200,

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

  // A frame's calls are collected first and drawn at its end, where damage.js compares them with the
  // calls the canvas shows and draws only what changed (or the whole frame).
  calls: [],
  clear: 'rgb(0,0,0)',
  rasterIds: 0,

  beginFrame: function (r, g, b) {
    TRWeb.startFrame(false);
    TRWeb.redraw = false;
    TRWeb.drawnTexts = [];
    TRWeb.drawLog = TRWeb.recordDraws ? [] : null;
    TRWeb.calls = [];
    TRWeb.clear = TRWeb.rgb(r, g, b);
    TRWeb.clipRect = null;
  },

  endFrame: function () {
    TRWeb.present();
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

  // The clip holds for the calls after it, until the next one.
  setClip: function (on, x, y, w, h) {
    TRWeb.clipRect = on ? [x, y, Math.max(w, 0), Math.max(h, 0)] : null;
  },

  // One call of the frame: what it draws (key: everything that decides its pixels, the raster it shows
  // included) and the canvas pixels it may touch (box: [x0, y0, x1, y1], within its clip).
  record: function (call, key, corners, pad) {
    var x0 = Infinity, y0 = Infinity, x1 = -Infinity, y1 = -Infinity;
    for (var i = 0; i < corners.length; i += 2) {
      x0 = Math.min(x0, corners[i]);
      x1 = Math.max(x1, corners[i]);
      y0 = Math.min(y0, corners[i + 1]);
      y1 = Math.max(y1, corners[i + 1]);
    }
    var box = [Math.floor(x0 - pad), Math.floor(y0 - pad), Math.ceil(x1 + pad), Math.ceil(y1 + pad)];
    var clip = TRWeb.clipRect;
    if (clip) {
      box = [Math.max(box[0], clip[0]), Math.max(box[1], clip[1]), Math.min(box[2], clip[0] + clip[2]),
        Math.min(box[3], clip[1] + clip[3])];
    }
    call.clip = clip;
    call.key = key + (clip ? '|' + clip.join(',') : '|');
    call.box = box;
    TRWeb.calls.push(call);
  },

  // The corners of a w x h box centred on (cx, cy) turned by angle degrees (counter-clockwise on screen).
  corners: function (cx, cy, left, top, w, h, angle) {
    var pts = [left, top, left + w, top, left, top + h, left + w, top + h];
    if (angle === 0) {
      for (var i = 0; i < 8; i += 2) {
        pts[i] += cx;
        pts[i + 1] += cy;
      }
      return pts;
    }
    var rad = (-angle * Math.PI) / 180, c = Math.cos(rad), s = Math.sin(rad);
    for (var j = 0; j < 8; j += 2) {
      var x = pts[j], y = pts[j + 1];
      pts[j] = cx + x * c - y * s;
      pts[j + 1] = cy + x * s + y * c;
    }
    return pts;
  },

  // texture: an id from registerTexture, -1 plain white, -2 the soft dot, -3 a magenta placeholder.
  sprite: function (id, cx, cy, w, h, angle, r, g, b, a, fill) {
    var src = null;
    if (id >= 0) {
      var t = TRWeb.textures[id];
      if (!t || t.failed) {
        id = -3;
      } else if (!t.ready) {
        TRWeb.hurryLoad(t);
        t.wanted = TRWeb.frameNo;
        TRWeb.stats.missing++;
        TRWeb.redraw = true;
        return;  // still decoding: it appears a frame or two later
      } else if (TRWeb.holding()) {
        src = TRWeb.madeRaster(t, w, h);
        if (!src) {
          TRWeb.aheadOf(t, w, h);
          t.wanted = TRWeb.frameNo;
          TRWeb.stats.missing++;
          TRWeb.redraw = true;
          return;
        }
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
    if (src && !src.rid) src.rid = ++TRWeb.rasterIds;
    var aw = Math.abs(w), ah = Math.abs(h);
    var call = { src: src, cx: cx, cy: cy, w: w, h: h, angle: angle, r: r, g: g, b: b, a: a, fill: fill };
    var key = (src ? src.rid : 'c') + ',' + cx + ',' + cy + ',' + w + ',' + h + ',' + angle + ',' + r + ',' + g +
      ',' + b + ',' + a + ',' + fill;
    // a pixel more each side for the filter's and the edges' smoothing
    var left = w < 0 ? aw / 2 - aw * fill : -aw / 2;  // a flipped bar fills from the other end
    TRWeb.record(call, key, TRWeb.corners(cx, cy, left, -ah / 2, aw * fill, ah, angle), 2);
    if (TRWeb.drawLog && id >= 0 && src)
      TRWeb.drawLog.push({ path: t.path, rw: src.width, rh: src.height, cx: cx, cy: cy, w: w, h: h, angle: angle, a: a });
  },

  paintSprite: function (ctx, d) {
    var src = d.src, aw = Math.abs(d.w), ah = Math.abs(d.h);
    var shown = aw * d.fill;
    ctx.setTransform(1, 0, 0, 1, d.cx, d.cy);
    if (d.angle !== 0) ctx.rotate((-d.angle * Math.PI) / 180);
    if (d.w < 0 || d.h < 0) ctx.scale(d.w < 0 ? -1 : 1, d.h < 0 ? -1 : 1);
    ctx.globalAlpha = Math.min(Math.max(d.a, 0), 1);
    if (!src) {
      ctx.fillStyle = TRWeb.rgb(d.r, d.g, d.b);
      ctx.fillRect(-aw / 2, -ah / 2, shown, ah);
    } else {
      var sw = Math.max(1, Math.round(src.width * d.fill));
      // A raster is made at about the size it is drawn, so the plain (bilinear) filter shows it as well as
      // the best one does at a fraction of the cost; only a raster drawn much smaller (another bucket's,
      // while a size is changing) is filtered more carefully.
      var quality = aw < src.width * 0.7 ? 'medium' : 'low';
      if (ctx.imageSmoothingQuality !== quality) ctx.imageSmoothingQuality = quality;
      var img = d.r < 1 || d.g < 1 || d.b < 1 ? TRWeb.tinted(src, sw, d.r, d.g, d.b) : src;
      ctx.drawImage(img, 0, 0, sw, src.height, -aw / 2, -ah / 2, shown, ah);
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
  // key: the text as it came (with its runs), for comparing frames.
  text: function (runs, cx, cy, boxW, px, bold, align, r, g, b, a, angle, perRefPx, key) {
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
    var biggest = px;
    runs.forEach(function (run) {
      if (run.s > 0) biggest = Math.max(biggest, run.s * perRefPx);
    });
    var call = { text: 1, lines: l.lines, cx: cx, cy: cy, left: left, top: top, width: width, align: align, angle: angle,
      color: [r, g, b, a] };
    var k = (key === undefined ? JSON.stringify(runs) : key) + ',' + cx + ',' + cy + ',' + boxW + ',' + px + ',' + bold +
      ',' + align + ',' + r + ',' + g + ',' + b + ',' + a + ',' + angle + ',' + perRefPx + ',' + TRWeb.fontsReady;
    // glyphs may reach a little past the font's own box (italics, accents)
    TRWeb.record(call, k, TRWeb.corners(cx, cy, left - cx, top - cy, width, height, angle), Math.ceil(biggest / 4) + 2);
  },

  paintText: function (ctx, d) {
    ctx.setTransform(1, 0, 0, 1, d.cx, d.cy);
    if (d.angle !== 0) ctx.rotate((-d.angle * Math.PI) / 180);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    var y = d.top, a = d.color[3];
    d.lines.forEach(function (line) {
      var x = d.align < 0 ? 0 : d.align > 0 ? d.width - line.w : (d.width - line.w) / 2;
      line.parts.forEach(function (part) {
        var c = part.p.c || d.color;
        ctx.font = part.font;
        ctx.globalAlpha = Math.min(Math.max(c[3] * (part.p.c ? a : 1), 0), 1);
        ctx.fillStyle = TRWeb.rgb(c[0], c[1], c[2]);
        ctx.fillText(part.p.t, d.left + x + part.x - d.cx, y + line.asc - d.cy);
      });
      y += line.h;
    });
    ctx.globalAlpha = 1;
  },
});
