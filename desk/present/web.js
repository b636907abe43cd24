// The page's side of the web presenter (web.cpp), on the page's main thread: it draws the
// frames the host hands over on the canvas, shows the desk's pointer as the canvas's cursor,
// and gives the page's keys, mouse, wheel and focus to the program. The page sets Module.canvas
// and may set Module.onStarted, Module.onFrame and Module.onEnded.
if (typeof window !== 'undefined') {
  Module.waveloreScreen = (() => {
    const width = 1024;
    const height = 768;
    const canvas = Module.canvas;
    const context = canvas.getContext('2d', {alpha: false});
    let scale = 1;
    let running = false;
    let cursorShape = null;
    const cursors = new Map(); // by shape and scale: the CSS of the cursor
    const cursorImages = new Map(); // by shape: [ImageData, hot spot x, y]
    const held = new Set(); // modifier keys down, let go when the page loses the focus
    const dumpsAwaited = [];

    // The largest whole factor at which the screen fits the room below the canvas's top.
    function fit() {
      const top = canvas.getBoundingClientRect().top + window.scrollY;
      const room = Math.min(window.innerWidth / width, (window.innerHeight - top) / height);
      scale = Math.max(1, Math.floor(room));
      canvas.style.width = `${width * scale}px`;
      canvas.style.height = `${height * scale}px`;
      if (cursorShape !== null) showCursor(cursorShape);
    }

    function showCursor(shape) {
      cursorShape = shape;
      const key = `${shape}@${scale}`;
      if (!cursors.has(key)) {
        const [image, x, y] = cursorImages.get(shape);
        const drawn = document.createElement('canvas');
        drawn.width = image.width;
        drawn.height = image.height;
        drawn.getContext('2d').putImageData(image, 0, 0);
        const scaled = document.createElement('canvas');
        scaled.width = image.width * scale;
        scaled.height = image.height * scale;
        const c = scaled.getContext('2d');
        c.imageSmoothingEnabled = false;
        c.drawImage(drawn, 0, 0, scaled.width, scaled.height);
        cursors.set(key, `url(${scaled.toDataURL()}) ${x * scale} ${y * scale}, default`);
      }
      canvas.style.cursor = cursors.get(key);
    }

    const modifiers = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);

    function key(e, down) {
      if (!running) return;
      if (['Shift', 'Control', 'Alt'].includes(e.key)) {
        if (down) held.add(e.key);
        else held.delete(e.key);
      }
      const ours = Module.ccall('wavelore_key', 'number', ['string', 'string', 'number', 'number'],
                                [e.code, e.key, down ? 1 : 0, modifiers(e)]);
      // The program's accelerators, F1, F10, Tab and Alt with a mnemonic are not the page's.
      if (ours) e.preventDefault();
    }

    function mouse(kind, e) {
      if (!running) return;
      const r = canvas.getBoundingClientRect();
      const x = Math.floor((e.clientX - r.left) / scale);
      const y = Math.floor((e.clientY - r.top) / scale);
      Module.ccall('wavelore_mouse', null, ['number', 'number', 'number', 'number', 'number'],
                   [kind, x, y, e.button, modifiers(e)]);
    }

    canvas.tabIndex = 0;
    canvas.addEventListener('keydown', (e) => key(e, true));
    canvas.addEventListener('keyup', (e) => key(e, false));
    canvas.addEventListener('pointerdown', (e) => {
      canvas.focus();
      // A drag that leaves the canvas stays the program's, as a held button does on a desktop.
      canvas.setPointerCapture(e.pointerId);
      mouse(1, e);
      e.preventDefault();
    });
    canvas.addEventListener('pointerup', (e) => mouse(2, e));
    canvas.addEventListener('pointermove', (e) => mouse(0, e));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // The page counts a wheel in pixels or lines; a notch of a mouse's wheel is 100 pixels or
    // 3 lines in Chromium. What is left of a notch waits for the next turn.
    let turned = 0;
    canvas.addEventListener('wheel', (e) => {
      if (!running) return;
      e.preventDefault();
      turned += e.deltaMode === WheelEvent.DOM_DELTA_LINE ? e.deltaY / 3
              : e.deltaMode === WheelEvent.DOM_DELTA_PAGE ? e.deltaY * 3 : e.deltaY / 100;
      const notches = Math.trunc(turned);
      if (notches === 0) return;
      turned -= notches;
      const r = canvas.getBoundingClientRect();
      Module.ccall('wavelore_wheel', null, ['number', 'number', 'number', 'number'],
                   [Math.floor((e.clientX - r.left) / scale), Math.floor((e.clientY - r.top) / scale),
                    -notches, modifiers(e)]);
    }, {passive: false});
    canvas.addEventListener('blur', () => {
      for (const name of held) {
        Module.ccall('wavelore_key', 'number', ['string', 'string', 'number', 'number'],
                     [name + 'Left', name, 0, 0]);
      }
      held.clear();
    });
    window.addEventListener('resize', fit);

    // The window tree, as deskdrive's dump gives it, once the program is next idle.
    Module.waveloreDump = () => new Promise((resolve) => {
      dumpsAwaited.push(resolve);
      Module._wavelore_dump();
    });

    return {
      start(title) {
        running = true;
        fit();
        canvas.focus();
        if (Module.onStarted) Module.onStarted(title);
      },
      // `count` rectangles (left, top, width, height) at `rects`, their pixels one after the
      // other at `pixels`, four bytes each. Whoever listens hears how many and how large.
      draw(rects, count, pixels) {
        let at = pixels;
        let area = 0;
        for (let i = 0; i < count; ++i) {
          const [x, y, w, h] = HEAP32.subarray((rects >> 2) + 4 * i, (rects >> 2) + 4 * i + 4);
          const image = new ImageData(w, h);
          image.data.set(HEAPU8.subarray(at, at + w * h * 4));
          context.putImageData(image, x, y);
          at += w * h * 4;
          area += w * h;
        }
        if (Module.onFrame) Module.onFrame({rects: count, area});
      },
      cursor(shape, pixels, w, h, x, y) {
        if (!cursorImages.has(shape)) {
          const image = new ImageData(w, h);
          image.data.set(HEAPU8.subarray(pixels, pixels + w * h * 4));
          cursorImages.set(shape, [image, x, y]);
        }
        showCursor(shape);
      },
      dumped(tree) {
        for (const resolve of dumpsAwaited.splice(0)) resolve(tree);
      },
      ended(code, crashed) {
        running = false;
        canvas.style.cursor = 'default';
        for (const resolve of dumpsAwaited.splice(0)) resolve(null);
        if (Module.onEnded) Module.onEnded(code, crashed !== 0);
      },
    };
  })();
}
