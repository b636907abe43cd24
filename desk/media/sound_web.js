// The page's Web Audio for the sound player (sound_web.cpp). Each function runs on the page's
// main thread, where Web Audio is, and the player's thread waits for it. One AudioContext
// serves the page, its sounds passing through an analyser on their way out
// (Module.waveloreSound).
mergeInto(LibraryManager.library, {
  wavelore_sound_open__proxy: 'sync',
  wavelore_sound_open: function() {
    if (Module.waveloreSound) return 1;
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const analyser = context.createAnalyser();
    analyser.connect(context.destination);
    Module.waveloreSound = {context, analyser, source: null, generation: 0, started: 0};
    // A page's audio waits for the person's first key or click on it.
    const resume = () => {
      if (context.state !== 'running') context.resume();
    };
    for (const kind of ['keydown', 'pointerdown']) document.addEventListener(kind, resume, true);
    return 1;
  },

  // Plays the WAV file of `size` bytes at `bytes`, cutting off what was playing.
  wavelore_sound_start__proxy: 'sync',
  wavelore_sound_start: function(bytes, size) {
    const sound = Module.waveloreSound;
    const mine = ++sound.generation;
    if (sound.source) {
      sound.source.stop();
      sound.source = null;
    }
    // A copy outside the program's memory, which the browser may keep while it decodes.
    const file = HEAPU8.slice(bytes, bytes + size);
    sound.context.decodeAudioData(file.buffer).then((buffer) => {
      if (mine !== sound.generation) return;
      const source = sound.context.createBufferSource();
      source.buffer = buffer;
      source.connect(sound.analyser);
      source.start();
      sound.source = source;
      ++sound.started;
    }, () => {});
  },

  wavelore_sound_cut__proxy: 'sync',
  wavelore_sound_cut: function() {
    const sound = Module.waveloreSound;
    ++sound.generation;
    if (sound.source) {
      sound.source.stop();
      sound.source = null;
    }
  },
});
