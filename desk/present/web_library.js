// What the web presenter's host (web.cpp) asks of the page: each function runs on the page's
// main thread, and the host waits for it, so the pixels are read where they lie.
mergeInto(LibraryManager.library, {
  wavelore_page_start__proxy: 'sync',
  wavelore_page_start: function(title) {
    Module.waveloreScreen.start(UTF8ToString(title));
  },
  wavelore_page_draw__proxy: 'sync',
  wavelore_page_draw: function(rects, count, pixels) {
    Module.waveloreScreen.draw(rects, count, pixels);
  },
  wavelore_page_cursor__proxy: 'sync',
  wavelore_page_cursor: function(shape, pixels, width, height, x, y) {
    Module.waveloreScreen.cursor(shape, pixels, width, height, x, y);
  },
  wavelore_page_ended__proxy: 'sync',
  wavelore_page_ended: function(code, crashed) {
    Module.waveloreScreen.ended(code, crashed);
  },
  wavelore_page_dumped__proxy: 'sync',
  wavelore_page_dumped: function(json) {
    Module.waveloreScreen.dumped(JSON.parse(UTF8ToString(json)));
  },
});
