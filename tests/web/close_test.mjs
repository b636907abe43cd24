// Closing a program ends it cleanly, and its page says so.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {kPatience, openProgram, press, start} from './web_edition.mjs';

let session;
before(async () => { session = await start(); });
after(async () => { await session?.stop(); });

for (const program of ['wavelore32', 'wavelore32-plain', 'wavelore']) {
  test(`${program} ends with F3 and its page says so`, async () => {
    const {page, log} = await openProgram(session, program);
    await press(page, 'F3');
    const ended = await page.waitForFunction(() => Module.wavelore.ended, {timeout: kPatience});
    assert.deepEqual(await ended.jsonValue(), {code: 0, crashed: false}, log.join('\n'));
    assert.match(await page.$eval('#status', (e) => e.textContent), / has ended\. /);
    // A key after the end reaches nothing, and breaks nothing.
    await press(page, 'ctrl+p');
    assert.deepEqual(log.filter((line) => /error|abort/i.test(line)), []);
    await page.close();
  });
}
