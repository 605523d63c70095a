// Sound through Web Audio: clips decoded from the packed assets, one voice per engine voice, the context
// started on the first touch and suspended while the game is paused. Runs after tidyrooms.js (emcc
// --pre-js) and adds to TRWeb.
Object.assign(TRWeb, {
  audio: null,
  buffers: {},  // clip -> AudioBuffer, or null while decoding
  voices: {},   // voice id -> {src, gain (null until the sound system runs), level, playing, loop}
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

  // Starting the sound system costs a slow phone some 50 ms: clips asked for before the first frame wait
  // for the task after it, and a sound played before then waits there too (its clip is one of them).
  clipsWaiting: null,

  loadClipsWaiting: function () {
    var waiting = TRWeb.clipsWaiting || [];
    TRWeb.clipsWaiting = null;
    waiting.forEach(function (c) {
      TRWeb.loadClip(c[0], c[1]);
    });
  },

  loadClip: function (clip, path) {
    if (clip in TRWeb.buffers) return;
    if (!TRWeb.audio && TRWeb.frames === 0) {
      (TRWeb.clipsWaiting = TRWeb.clipsWaiting || []).push([clip, path]);
      return;
    }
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

  // A voice's volume control, made once the sound system runs.
  voiceGain: function (v) {
    if (!v.gain) {
      v.gain = TRWeb.audio.createGain();
      v.gain.gain.value = v.level;
      v.gain.connect(TRWeb.audio.destination);
    }
    return v.gain;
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
    src.connect(TRWeb.voiceGain(v));
    src.onended = function () {
      if (v.src === src) v.playing = false;
    };
    v.src = src;
    v.waiting = false;
    src.start();
  },

  play: function (id, clip, length, volume, loop, muted) {
    TRWeb.stop(id);
    var early = !TRWeb.audio && TRWeb.frames === 0;
    if (early ? !(window.AudioContext || window.webkitAudioContext) : !TRWeb.audioContext()) return;
    var v = { clip: clip, gain: null, level: muted ? 0 : volume, src: null, playing: true, loop: !!loop, length: length, waiting: true };
    if (!early) TRWeb.voiceGain(v);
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
    if (v.gain) v.gain.disconnect();
  },

  setVolume: function (id, volume, muted) {
    var v = TRWeb.voices[id];
    if (!v) return;
    v.level = muted ? 0 : volume;
    if (v.gain) v.gain.gain.value = v.level;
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
        gain: v.gain ? v.gain.gain.value : v.level,
      });
    }
    return out;
  },
});
