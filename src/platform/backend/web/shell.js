// The page around the game: the canvas fitted to the game's area, the "turn your phone" screen, the
// pauses it and a hidden page ask for, fullscreen on the first tap, the screen kept awake, the offline
// copy (sw.js), durable storage and the one notice that progress is not kept. Runs after tidyrooms.js
// (emcc --pre-js) and adds to TRWeb.
Object.assign(TRWeb, {
  // The game is laid out for 4:3 to a little wider than 21:9; a screen outside that shows it letterboxed,
  // and the canvas covers the game's area only (the bars are the page's own colour).
  kMinAspect: 4 / 3,
  kMaxAspect: 2.4,
  // Past two device pixels a CSS pixel the art shows no finer on a phone, and every frame costs more.
  kMaxPixelRatio: 2,

  // The page's own texts, in English until the game says its language ("page.turn", "page.notSaved").
  texts: {
    turn: 'Turn your phone sideways to play',
    notSaved: "Progress can't be saved on this device",
  },

  setTexts: function (turn, notSaved) {
    if (turn) TRWeb.texts.turn = turn;
    if (notSaved) TRWeb.texts.notSaved = notSaved;
    var say = document.getElementById('turntext');
    if (say) say.textContent = TRWeb.texts.turn;
    var n = document.getElementById('notice');
    if (n && TRWeb.noticeShown) n.textContent = TRWeb.texts.notSaved;
  },

  // Why the game is paused: {hidden: the page is not shown, upright: the phone is held upright}.
  pausedFor: {},
  pausedNow: false,
  askedFullscreen: false,
  wantAwake: false,
  wakeLock: null,
  wakeRequests: 0,
  persisted: null,  // what navigator.storage.persist() answered (null: not asked or not there)
  noticeShown: false,
  noticeCount: 0,

  // The game's area in CSS pixels within the page: {x, y, w, h}.
  gameArea: function () {
    var page = document.documentElement;
    var vw = Math.max(1, page.clientWidth || window.innerWidth);
    var vh = Math.max(1, page.clientHeight || window.innerHeight);
    var w = vw, h = vh;
    if (w / h > TRWeb.kMaxAspect) w = Math.round(h * TRWeb.kMaxAspect);
    else if (w / h < TRWeb.kMinAspect) h = Math.round(w / TRWeb.kMinAspect);
    return { x: Math.floor((vw - w) / 2), y: Math.floor((vh - h) / 2), w: w, h: h };
  },

  // Places the canvas over the game's area with a backing store of that area times the (capped) pixel
  // ratio, so the browser rasterises the pictures for that size. True when the backing store changed.
  fitCanvas: function () {
    var c = TRWeb.canvas;
    var a = TRWeb.gameArea();
    c.style.left = a.x + 'px';
    c.style.top = a.y + 'px';
    c.style.width = a.w + 'px';
    c.style.height = a.h + 'px';
    TRWeb.dpr = Math.min(window.devicePixelRatio || 1, TRWeb.kMaxPixelRatio);
    var w = Math.max(1, Math.round(a.w * TRWeb.dpr));
    var h = Math.max(1, Math.round(a.h * TRWeb.dpr));
    if (w === TRWeb.width && h === TRWeb.height && c.width === w) return false;
    c.width = w;
    c.height = h;
    TRWeb.width = w;
    TRWeb.height = h;
    return true;
  },

  // Held upright: a phone (a coarse pointer) whose page is taller than wide.
  upright: function () {
    var page = document.documentElement;
    return page.clientHeight > page.clientWidth && window.matchMedia('(pointer: coarse)').matches;
  },

  // The game pauses while any reason holds and resumes when none does (kinds 5 and 6 as in Backend.h).
  setPaused: function (reason, on) {
    if (on) TRWeb.pausedFor[reason] = true;
    else delete TRWeb.pausedFor[reason];
    var now = Object.keys(TRWeb.pausedFor).length > 0;
    if (now === TRWeb.pausedNow) return;
    TRWeb.pausedNow = now;
    TRWeb.push(now ? 5 : 6, 0, 0);
  },

  showUpright: function () {
    var up = TRWeb.upright();
    document.body.classList.toggle('upright', up);
    TRWeb.setPaused('upright', up);
  },

  setupShell: function () {
    var say = document.getElementById('turntext');
    if (say) say.textContent = TRWeb.texts.turn;
    document.body.classList.add('started');  // from now on the page, not the stylesheet, says when
    var onSize = function () {
      if (TRWeb.fitCanvas()) Module._tr_web_resize(TRWeb.width, TRWeb.height);
      TRWeb.showUpright();
    };
    window.addEventListener('resize', onSize);
    window.addEventListener('orientationchange', onSize);
    TRWeb.showUpright();
    document.addEventListener('visibilitychange', function () {
      var hidden = document.visibilityState === 'hidden';
      TRWeb.setPaused('hidden', hidden);
      // Animation frames stop with the page hidden: the pause is delivered now, not when it returns.
      if (hidden) Module._tr_web_frame_now();
      // The browser lets go of the wake lock whenever the page is hidden: it is asked for again.
      if (!hidden && TRWeb.wantAwake) TRWeb.requestWakeLock();
    });
    TRWeb.persistStorage();
  },

  // The first tap on a phone asks for the whole screen and, where the browser allows, for landscape.
  // Asked once the tap is over, so the tap lands where it was aimed before the page changes size.
  firstTap: function (e) {
    if (TRWeb.askedFullscreen || e.pointerType !== 'touch') return;
    TRWeb.askedFullscreen = true;
    var root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    if (window.matchMedia('(display-mode: fullscreen)').matches) return;  // installed: already whole
    root
      .requestFullscreen({ navigationUI: 'hide' })
      .then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      })
      .catch(function () {});
  },

  keepAwake: function (awake) {
    TRWeb.wantAwake = !!awake;
    if (awake) TRWeb.requestWakeLock();
    else if (TRWeb.wakeLock) {
      TRWeb.wakeLock.release().catch(function () {});
      TRWeb.wakeLock = null;
    }
  },

  requestWakeLock: function () {
    if (!navigator.wakeLock || document.visibilityState !== 'visible') return;
    TRWeb.wakeRequests++;
    navigator.wakeLock
      .request('screen')
      .then(function (l) {
        TRWeb.wakeLock = l;
      })
      .catch(function () {});
  },

  // Asks once a visit that the browser keep the page's storage when space runs short.
  persistStorage: function () {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage
      .persist()
      .then(function (granted) {
        TRWeb.persisted = !!granted;
      })
      .catch(function () {
        TRWeb.persisted = false;
      });
  },

  // A save that failed: the player is told once a visit (the game logs each cause once).
  notSaved: function () {
    if (TRWeb.noticeShown) return;
    TRWeb.noticeShown = true;
    TRWeb.noticeCount++;
    var n = document.getElementById('notice');
    if (!n) return;
    n.textContent = TRWeb.texts.notSaved;
    n.classList.add('shown');
    setTimeout(function () {
      n.classList.remove('shown');
    }, 6000);
  },

  // The offline copy is fetched once the game is drawing, so it never competes with the first load.
  registerWorker: function () {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    if (new URLSearchParams(window.location.search).get('offline') === 'off') return;
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.warn('the page cannot be kept for offline play: ' + err);
    });
  },
});

Object.assign(TRWeb, {
  storeErrors: {},
  storeRefused: '',  // reasons not yet in the game's log (main_web.cpp takes them each frame)

  // A write to local storage failed: the notice, and the reason for the game's log the first time.
  storeFailed: function (err) {
    var why = err && err.name ? err.name + ': ' + err.message : String(err);
    TRWeb.notSaved();
    if (TRWeb.storeErrors[why]) return '';
    TRWeb.storeErrors[why] = true;
    TRWeb.storeRefused = TRWeb.storeRefused ? TRWeb.storeRefused + '; ' + why : why;
    return why;
  },

  // A string as bytes, one for one: UTF-8, with a lone surrogate as its own three bytes (which no UTF-8
  // reader accepts, so such an entry reads as unreadable and is kept, not mended).
  textBytes: function (text) {
    var out = [];
    for (var i = 0; i < text.length; i++) {
      var c = text.codePointAt(i);
      if (c > 0xffff) i++;
      if (c < 0x80) out.push(c);
      else if (c < 0x800) out.push(0xc0 | (c >> 6), 0x80 | (c & 63));
      else if (c < 0x10000) out.push(0xe0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
      else out.push(0xf0 | (c >> 18), 0x80 | ((c >> 12) & 63), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
    }
    return new Uint8Array(out);
  },

  // The string textBytes made these bytes from; a byte that is no part of a sequence reads as U+FFFD.
  bytesText: function (bytes) {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (err) {}
    var s = '';
    for (var i = 0; i < bytes.length; ) {
      var b = bytes[i], n = b < 0x80 ? 0 : b >= 0xf0 && b < 0xf8 ? 3 : b >= 0xe0 ? 2 : b >= 0xc0 ? 1 : -1;
      var c = n < 0 ? 0xfffd : n === 0 ? b : b & (0x3f >> n);
      for (var k = 1; k <= n; k++) {
        var m = bytes[i + k];
        if (m === undefined || (m & 0xc0) !== 0x80) {
          c = 0xfffd;
          n = k - 1;
          break;
        }
        c = (c << 6) | (m & 63);
      }
      s += String.fromCodePoint(c > 0x10ffff ? 0xfffd : c);
      i += Math.max(n, 0) + 1;
    }
    return s;
  },
});

// The canvas gets its pixels while the page still waits for the game's code: the first fill of a new
// canvas costs a slow phone some 20 ms, which would otherwise fall in the game's first frame. (It is
// under the loading screen, and the first frame is drawn whole.) Only in a moment the page has nothing
// else to do before main(): done as index.js runs, it and its first paint held up the code and the packed
// assets coming in from the workers by more than they saved.
(window.requestIdleCallback || setTimeout)(function () {
  var c = document.getElementById('canvas');
  if (!c || 'main' in TRWeb.marks) return;
  TRWeb.canvas = c;
  TRWeb.fitCanvas();
  var ctx = c.getContext('2d', { alpha: false });
  ctx.fillStyle = '#000';
  ctx.fillRect(0, 0, c.width, c.height);
});
