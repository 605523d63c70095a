// The browser half of the web backend: canvas drawing, Web Audio, input and the page's life cycle.
// The C++ half (WebBackend, WebRenderer, WebAudio, WebStorage) calls into TRWeb; the browser calls back
// through the exported tr_web_* functions. Runs before the module starts (emcc --pre-js), followed by
// assets.js, pictures.js, drawing.js, damage.js, sound.js, store.js and shell.js, each adding its part to TRWeb.
var TRWeb = {
  canvas: null,
  ctx: null,
  dpr: 1,
  width: 1,
  height: 1,
  firstFrameMs: -1,
  // When the start's steps were reached (ms since navigation): script, main, fontsAsked, fontsLoaded (the
  // game had both faces), firstFrame (the first frame drawn), beside the page's own (index.html).
  marks: Object.assign(Module.marks || {}, { script: performance.now() }),
  mark: function (name) {
    if (!(name in TRWeb.marks)) TRWeb.marks[name] = performance.now();
  },
  frames: 0,
  fontsReady: false,
  kFont: Module.fonts.family,  // the page's own faces (index.html loads them)

  // ---------------------------------------------------------------- page
  setup: function () {
    TRWeb.mark('main');
    // ?prefetch=off draws as if no scene asked for its pictures ahead (to compare the two)
    TRWeb.aheadOff = new URLSearchParams(window.location.search).get('prefetch') === 'off';
    // ?damage=off draws every frame, still ones too, and each whole; ?damage=full leaves still frames out
    // but draws the others whole; ?damage=verify checks each partly drawn frame (see damage.js)
    var damage = new URLSearchParams(window.location.search).get('damage');
    TRWeb.damageOff = damage === 'off';
    TRWeb.damageMode = damage === 'verify' ? 'verify' : damage === 'off' || damage === 'full' ? 'full' : 'region';
    var c = document.getElementById('canvas');
    TRWeb.canvas = c;
    TRWeb.ctx = c.getContext('2d', { alpha: false });
    // A canvas whose context was lost and restored shows nothing: the next frame is drawn whole.
    c.addEventListener('contextrestored', function () {
      TRWeb.shown = null;
      TRWeb.redraw = true;
    });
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
  // The page began loading the fonts as it started; the game starts once both faces can draw (or a face
  // that failed was given up).
  loadFonts: function (done) {
    TRWeb.mark('fontsAsked');
    Module.fonts.loaded
      .catch(function (err) {
        console.warn('fonts: ' + err);
      })
      .then(function () {
        TRWeb.mark('fontsLoaded');
        TRWeb.fontsReady = true;
        TRWeb.redraw = true;
        done();
      });
  },

  firstFrame: function () {
    TRWeb.firstFrameMs = performance.now();
    TRWeb.mark('firstFrame');
    setTimeout(TRWeb.loadClipsWaiting, 0);
    var l = document.getElementById('loading');
    if (l) l.style.display = 'none';
    TRWeb.registerWorker();
  },

  // The game's log lines written within one task (a room logs a line per item as it starts) go to the
  // console together at the task's end: a message each cost a slow phone some 25 ms of the room's first
  // frame, with the page watched (as tests and benchmarks do).
  logLines: [],
  writeLog: function (line) {
    if (!TRWeb.logLines.length) queueMicrotask(TRWeb.flushLog);
    TRWeb.logLines.push(line);
  },
  flushLog: function () {
    var lines = TRWeb.logLines;
    TRWeb.logLines = [];
    if (lines.length) console.warn(lines.join('\n'));
  },
};
// (the runtime takes its stderr writer from here once these scripts have run)
Module['printErr'] = TRWeb.writeLog;

// What tests and tools may read from the page.
window.tidyrooms = {
  state: function () {
    return JSON.parse(Module.UTF8ToString(Module._tr_web_state()));
  },
  // The active scene's name (what state().scene says, without building the whole state).
  scene: function () {
    return Module.UTF8ToString(Module._tr_web_scene());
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
  // How the drawn frames went onto the canvas: {whole, partial, nothing (the same calls drawn again), held
  // (a scene that loaded before its pictures were ready, kept off the canvas until they were),
  // lastRects: the boxes the last drawn frame redrew, [[x0, y0, x1, y1], ...] in canvas pixels, or null
  // when it was whole; with ?damage=verify: checked (frames compared), missedRedraws (of them, those that
  // came out different), clipLevels (the most a clipped picture's pixel differed from an unclipped one)}.
  draws: function () {
    return JSON.parse(JSON.stringify(TRWeb.draws));
  },
  // The start's steps (see TRWeb.marks).
  startup: function () {
    return Object.assign({}, TRWeb.marks);
  },
  firstFrameMs: function () {
    return TRWeb.firstFrameMs;
  },
  // Each frame since the last scene load (back: that many loads earlier, up to the next one):
  // {frame, missing, rastersMadeInFrame, rastersAhead, ms, gap, skipped, drawn ('whole', 'partial',
  // 'nothing' or 'held'), rects (the boxes redrawn, as in draws())}.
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
