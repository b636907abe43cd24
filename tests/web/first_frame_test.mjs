// Each program's first frame in the browser is the headless shot of the same program on the
// same day, outside the pointer's box (the page shows the pointer as its cursor, the shot draws
// it in) and any movie's picture (which frame is on show depends on the time it took to start).
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {canvasDiffers, dump, headless, openProgram, pageDate, start} from './web_edition.mjs';

let session;
before(async () => { session = await start(); });
after(async () => { await session?.stop(); });

for (const program of ['wavelore32', 'wavelore32-plain', 'wavelore']) {
  test(`${program}'s first frame is its headless shot`, async () => {
    const {page, log} = await openProgram(session, program);
    const date = await pageDate(page);
    const tree = await dump(page);
    const {'shot.png': shot} = headless(program, date, ['start', 'shot shot.png']);
    const {x, y} = tree.pointer;
    const masks = [[x - 32, y - 32, x + 32, y + 32],
                   ...tree.windows.filter((w) => w.class === 'MCIWndClass').map((w) => w.rect)];
    assert.deepEqual(await canvasDiffers(page, shot, masks), [], log.join('\n'));
    await page.close();
  });
}
