// wavelore32 greets with its movie where it can play it, as natively: its window opens as the
// headless program's does, the movie's frames keep coming while it plays, and s skips it.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {dump, dumpUntil, headless, kPatience, openProgram, pageDate, press, start} from
    './web_edition.mjs';

let session;
before(async () => { session = await start(); });
after(async () => { await session?.stop(); });

// The chart's window and its movie's, where they stand.
const layout = (tree) => tree.windows.filter((w) => w.class === 'Zidezevida' ||
                                                   w.class === 'MCIWndClass')
                             .map((w) => [w.class, w.rect, w.visible]);

test('the intro plays as natively and s skips it', async () => {
  const {page, log} = await openProgram(session, 'wavelore32');
  const opened = await dump(page);
  const native = headless('wavelore32', await pageDate(page),
                          ['start', 'dump opened.json', 'key s', 'dump skipped.json']);
  assert.deepEqual(layout(opened), layout(native['opened.json']), log.join('\n'));
  const intro = native['opened.json'].windows.find((w) => w.class === 'Zidezevida').rect;
  const working = native['skipped.json'].windows.find((w) => w.class === 'Zidezevida').rect;
  if (intro[2] - intro[0] < working[2] - working[0]) {
    // The movie plays: its frames reach the page one after another.
    const frames = await page.evaluate(() => Module.wavelore.frames);
    await page.waitForFunction((n) => Module.wavelore.frames > n + 3, {timeout: kPatience},
                               frames);
  }
  await press(page, 's');
  const skipped = await dumpUntil(
      page, (t) => layout(t).length > 0 &&
                   JSON.stringify(layout(t)) === JSON.stringify(layout(native['skipped.json'])),
      'the working layout after s');
  assert.ok(skipped);
  await page.close();
});
