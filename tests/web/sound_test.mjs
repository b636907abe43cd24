// The About box's sound reaches the page's Web Audio: its analyser hears it.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {dumpUntil, kPatience, openProgram, press, start, windows} from './web_edition.mjs';

let session;
before(async () => { session = await start(); });
after(async () => { await session?.stop(); });

test('the About box plays its chimes through Web Audio', async () => {
  const {page, log} = await openProgram(session, 'wavelore32');
  await press(page, 's'); // past the intro, where it plays
  await press(page, 'alt+h');
  await press(page, 'a');
  const tree = await dumpUntil(page, (t) => [...windows(t)].some((w) => w.text === 'Welcom to WAVELORE Version 2.0'),
                               'the About box');
  assert.deepEqual(tree.sounds.map((s) => [s.file, s.heard]).slice(-1), [['chimes.wav', 'file']]);
  // The loudest sample the analyser sees, until it sees one.
  const loudest = await page.waitForFunction(() => {
    const sound = Module.waveloreSound;
    if (!sound || sound.context.state !== 'running') return false;
    const samples = new Float32Array(sound.analyser.fftSize);
    sound.analyser.getFloatTimeDomainData(samples);
    const peak = samples.reduce((m, s) => Math.max(m, Math.abs(s)), 0);
    return peak > 0.01 ? peak : false;
  }, {timeout: kPatience, polling: 'raf'});
  assert.ok(await loudest.jsonValue() > 0.01, log.join('\n'));
  await page.close();
});
