// Drawing only what changed. The engine leaves a still frame out altogether; a frame that did change is
// compared here, call by call, with the calls the canvas shows. The calls that went, came or changed
// mark their old and new boxes; the canvas is cleared and redrawn within those boxes only, every call
// that touches them drawn again in order. A frame whose changes cover most of the canvas, a new canvas
// size, new fonts or a new clear colour is drawn whole. ?damage=full draws every changed frame whole;
// ?damage=verify checks the frames not drawn whole (see verify).
// Runs after tidyrooms.js (emcc --pre-js) and adds to TRWeb.
Object.assign(TRWeb, {
  shown: null,  // the calls the canvas shows (null: it shows nothing known)
  shownClear: '',
  damageMode: 'region',  // 'region', 'full' (?damage=full or off) or 'verify' (?damage=verify)
  kLookAhead: 8,  // calls looked past for one that came or went before the lists meet again
  kMaxRects: 6,
  kWholeShare: 0.6,  // changes over this share of the canvas: the frame is drawn whole
  draws: { whole: 0, partial: 0, nothing: 0, held: 0, missedRedraws: 0, lastRects: [], clipLevels: 0, checked: 0 },
  aside: null,  // ?damage=verify: {whole: the frame drawn whole, before: the one before, clipped, frames}
  kVerifyEvery: 3,

  // The boxes the new frame's calls differ in from those shown: [[x0, y0, x1, y1], ...], or null when
  // the frame is to be drawn whole.
  damage: function (calls) {
    var old = TRWeb.shown;
    var c = TRWeb.ctx.canvas;
    if (!old || TRWeb.damageMode === 'full' || TRWeb.shownClear !== TRWeb.clear || c.width !== TRWeb.drawnW ||
        c.height !== TRWeb.drawnH)
      return null;
    var rects = [];
    var add = function (call) {
      if (call.box[2] > call.box[0] && call.box[3] > call.box[1]) TRWeb.addRect(rects, call.box.slice());
    };
    var find = function (list, from, key) {
      for (var k = from; k < Math.min(list.length, from + TRWeb.kLookAhead); k++) if (list[k].key === key) return k;
      return -1;
    };
    // What both frames draw in the same order is left as it is; everything else is damage.
    var i = 0, j = 0;
    while (i < old.length && j < calls.length) {
      if (old[i].key === calls[j].key) {
        i++;
        j++;
        continue;
      }
      var gone = find(old, i + 1, calls[j].key), came = find(calls, j + 1, old[i].key);
      if (gone >= 0 && (came < 0 || gone - i <= came - j)) {
        for (; i < gone; i++) add(old[i]);
      } else if (came >= 0) {
        for (; j < came; j++) add(calls[j]);
      } else {
        add(old[i++]);
        add(calls[j++]);
      }
    }
    for (; i < old.length; i++) add(old[i]);
    for (; j < calls.length; j++) add(calls[j]);
    var area = 0;
    rects.forEach(function (r) {
      r[0] = Math.max(r[0], 0);
      r[1] = Math.max(r[1], 0);
      r[2] = Math.min(r[2], c.width);
      r[3] = Math.min(r[3], c.height);
      area += Math.max(r[2] - r[0], 0) * Math.max(r[3] - r[1], 0);
    });
    return area > TRWeb.kWholeShare * c.width * c.height ? null : rects;
  },

  // Adds a box to a few disjoint ones: boxes that overlap or touch become their union, and past kMaxRects
  // the two whose union grows least are joined.
  addRect: function (rects, r) {
    for (var i = 0; i < rects.length; i++) {
      var q = rects[i];
      if (r[0] <= q[2] && q[0] <= r[2] && r[1] <= q[3] && q[1] <= r[3]) {
        rects.splice(i, 1);
        TRWeb.addRect(rects, TRWeb.union(q, r));
        return;
      }
    }
    rects.push(r);
    if (rects.length <= TRWeb.kMaxRects) return;
    var best = null;
    for (var a = 0; a < rects.length; a++)
      for (var b = a + 1; b < rects.length; b++) {
        var u = TRWeb.union(rects[a], rects[b]);
        var grow = TRWeb.areaOf(u) - TRWeb.areaOf(rects[a]) - TRWeb.areaOf(rects[b]);
        if (!best || grow < best[0]) best = [grow, a, b, u];
      }
    rects.splice(best[2], 1);
    rects.splice(best[1], 1);
    TRWeb.addRect(rects, best[3]);
  },

  union: function (a, b) {
    return [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
  },

  areaOf: function (r) {
    return (r[2] - r[0]) * (r[3] - r[1]);
  },

  touches: function (box, rects) {
    for (var i = 0; i < rects.length; i++) {
      var r = rects[i];
      if (box[0] < r[2] && r[0] < box[2] && box[1] < r[3] && r[1] < box[3]) return true;
    }
    return false;
  },

  // The frame's calls on ctx: all of them (rects null) or, within rects, those that touch them (every
  // one when all is set).
  paint: function (ctx, calls, rects, all) {
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    ctx.fillStyle = TRWeb.clear;
    if (rects) {
      ctx.beginPath();
      rects.forEach(function (r) {
        ctx.rect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
      });
      ctx.clip();
      rects.forEach(function (r) {
        ctx.fillRect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
      });
    } else {
      ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
    }
    var clip = null, clipped = false;
    calls.forEach(function (d) {
      if (rects && !all && !TRWeb.touches(d.box, rects)) return;
      if (d.clip !== clip) {
        if (clipped) ctx.restore();
        clipped = false;
        clip = d.clip;
        if (clip) {
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.beginPath();
          ctx.rect(clip[0], clip[1], clip[2], clip[3]);
          ctx.clip();
          clipped = true;
        }
      }
      if (d.text) TRWeb.paintText(ctx, d);
      else TRWeb.paintSprite(ctx, d);
    });
    if (clipped) ctx.restore();
    ctx.restore();
  },

  // endFrame: the frame's calls onto the canvas, whole or where they changed.
  present: function () {
    var calls = TRWeb.calls;
    var st = TRWeb.stats;
    if (TRWeb.holdSince >= 0) {
      if ((st.missing > 0 || st.madeInAHurry) && TRWeb.holding()) {
        TRWeb.draws.held++;
        st.drawn = 'held';
        return;
      }
      TRWeb.holdSince = -1;
    }
    var rects = TRWeb.damage(calls);
    if (!rects) {
      TRWeb.paint(TRWeb.ctx, calls, null);
      TRWeb.draws.whole++;
      st.drawn = 'whole';
    } else if (rects.length) {
      TRWeb.paint(TRWeb.ctx, calls, rects);
      TRWeb.draws.partial++;
      st.drawn = 'partial';
    } else {
      TRWeb.draws.nothing++;
      st.drawn = 'nothing';
    }
    st.rects = rects;
    TRWeb.draws.lastRects = rects;
    if (TRWeb.damageMode === 'verify') TRWeb.verify(calls, rects);
    TRWeb.shown = calls;
    TRWeb.shownClear = TRWeb.clear;
  },

  // Checks a frame not drawn whole against two drawn aside: outside the boxes redrawn the canvas must be
  // the frame drawn whole (else a change was not marked), and within them the frame before with every call
  // drawn through the same clip (else a call drew outside its box). Pixel for pixel: a clipped picture
  // may be filtered a few levels apart from an unclipped one, so inside the boxes the clipped drawing is
  // the reference (the most it differed from the whole frame is kept in draws.clipLevels). The canvas
  // then takes the whole frame, so each check starts from one.
  verify: function (calls, rects) {
    var c = TRWeb.ctx.canvas, w = c.width, h = c.height;
    var canvas = function (old) {
      var v = old || document.createElement('canvas');
      if (v.width !== w || v.height !== h) {
        v.width = w;
        v.height = h;
      }
      return v;
    };
    var a = TRWeb.aside || (TRWeb.aside = { frames: 0 });
    a.whole = canvas(a.whole);
    var wx = a.whole.getContext('2d', { alpha: false });
    TRWeb.paint(wx, calls, null);
    // Reading the pixels back costs more than drawing: every third frame is compared (a fault shows again
    // and again), every frame is drawn aside so the canvas always starts from a whole one.
    var check =
      rects && a.before && a.before.width === w && a.before.height === h && ++a.frames % TRWeb.kVerifyEvery === 0;
    if (check) {
      a.clipped = canvas(a.clipped);
      var cx = a.clipped.getContext('2d', { alpha: false });
      cx.drawImage(a.before, 0, 0);
      TRWeb.paint(cx, calls, rects, true);
      var got = TRWeb.ctx.getImageData(0, 0, w, h).data;
      var whole = wx.getImageData(0, 0, w, h).data;
      var clipped = cx.getImageData(0, 0, w, h).data;
      var inside = new Uint8Array(w * h);
      rects.forEach(function (r) {
        for (var y = r[1]; y < r[3]; y++) inside.fill(1, y * w + r[0], y * w + r[2]);
      });
      var wrong = 0, first = -1, most = 0;
      for (var p = 0, i = 0; p < inside.length; p++, i += 4) {
        var want = inside[p] ? clipped : whole;
        if (want[i] !== got[i] || want[i + 1] !== got[i + 1] || want[i + 2] !== got[i + 2]) {
          if (first < 0) first = p;
          wrong++;
        } else if (inside[p]) {
          most = Math.max(most, Math.abs(whole[i] - got[i]), Math.abs(whole[i + 1] - got[i + 1]),
            Math.abs(whole[i + 2] - got[i + 2]));
        }
      }
      TRWeb.draws.clipLevels = Math.max(TRWeb.draws.clipLevels, most);
      TRWeb.draws.checked++;
      if (wrong) {
        TRWeb.draws.missedRedraws++;
        console.error('error: partly redrawn frame ' + TRWeb.frameNo + ' came out different from a whole one: ' +
          wrong + ' pixels, the first at ' + (first % w) + ',' + Math.floor(first / w) +
          (inside[first] ? ' (redrawn: a call drew outside its box)' : ' (left as it was: a change not marked)'));
      }
    }
    if (rects) {
      var ctx = TRWeb.ctx;
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = 'copy';
      ctx.drawImage(a.whole, 0, 0);
      ctx.restore();
    }
    var last = a.before;
    a.before = a.whole;
    a.whole = last;
  },
});
