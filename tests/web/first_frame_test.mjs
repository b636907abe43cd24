// Each program's first frame in the browser is the headless shot of the same program on the
// same day, outside the pointer's box.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {canvasDiffers, dump, headlessShot, openProgram, pageDate, start} from './web_edition.mjs';

let session;
before(async () => { session = await start(); });
after(async () => { await session?.stop(); });

for (const program of ['wavelore32', 'wavelore32-plain', 'wavelore']) {
  test(`${program}'s first frame is its headless shot`, async () => {
    const {page, log} = await openProgram(session, program);
    const date = await pageDate(page);
    const shot = headlessShot(program, date);
    // The pointer stands where the desk puts it first; the shot draws it, the page does not.
    const {pointer} = await dump(page);
    const mask = {left: pointer.x - 32, top: pointer.y - 32, right: pointer.x + 32,
                  bottom: pointer.y + 32};
    assert.deepEqual(await canvasDiffers(page, shot, mask), [], log.join('\n'));
    await page.close();
  });
}
