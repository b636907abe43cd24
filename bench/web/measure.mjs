// node bench/web/measure.mjs SITE NATIVE_BIN: the web edition's figures in Debian's chromium,
// beside the same program's natively where there is a native counterpart:
//   - the size of each program, wasm and JavaScript, as served gzipped;
//   - load to first frame (from the page's navigation start);
//   - a repaint of the whole chart with 16 people (the grid switched: key to frame drawn),
//     against deskdrive's key to idle for the same program headless;
//   - the animation's ticks: the times between its frames, which should keep its 300 ms.
// The packages are the browser tests' (tests/web, npm ci).
import {execFileSync} from 'node:child_process';
import {chmodSync, copyFileSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';

const [site, nativeBin] = process.argv.slice(2).map((p) => resolve(p));
process.env.WAVELORE_WEB_SITE = site;
const {dumpUntil, openProgram, press, start, windows} =
    await import('../../tests/web/web_edition.mjs');

const people = [
  ['Anna Smith', '03151970'], ['Bob', '11021960'], ['Carla Diaz', '07301985'],
  ['Dan Ode', '01011990'], ['Eve', '12311955'], ['Frank Li', '06061966'],
  ['Gina Rossi', '09091979'], ['Hal', '02291980'], ['Ida Berg', '04011944'],
  ['Jon Park', '10101991'], ['Kim', '05201975'], ['Lea Moss', '08081988'],
  ['Max Eder', '03031933'], ['Nora', '11111999'], ['Otto Kranz', '01311962'],
  ['Pia Vogt', '07041976'],
];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

console.log('program           wasm (gzip)        JavaScript (gzip)');
for (const program of ['wavelore32', 'wavelore32-plain', 'wavelore']) {
  const wasm = readFileSync(join(site, `${program}.wasm`));
  const js = Buffer.concat([`${program}.js`, `${program}.worker.js`].map(
      (f) => readFileSync(join(site, f))));
  console.log(`${program.padEnd(17)} ${kb(wasm.length).padStart(7)} (${kb(gzipSync(wasm).length)})` +
              `   ${kb(js.length).padStart(7)} (${kb(gzipSync(js).length)})`);
}

const session = await start();
for (const program of ['wavelore32', 'wavelore']) {
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const {page} = await openProgram(session, program);
    firsts.push(await page.evaluate(() => Module.wavelore.firstFrame));
    await page.close();
  }
  const {page} = await openProgram(session, program);
  await press(page, 's'); // past the intro, where it plays
  for (const [name, birth] of people) {
    await press(page, 'ctrl+p');
    await dumpUntil(page, (t) => [...windows(t)].some((w) => /Person/.test(w.text || '')),
                    'the person dialog');
    await page.keyboard.type(name);
    await press(page, 'Tab');
    await page.keyboard.type(birth);
    await press(page, program === 'wavelore' ? 'alt+a' : 'alt+a');
    await press(page, 'Escape');
    await dumpUntil(page, (t) => ![...windows(t)].some((w) => /Person/.test(w.text || '')),
                    'the chart again');
  }
  // Key to frame, in the page: from the key's event to the end of drawing the frame it made.
  // The grid on or off repaints the whole chart.
  await page.evaluate(() => {
    Module.waveloreLatencies = [];
    let pressed = null;
    Module.canvas.addEventListener('keydown', (e) => { pressed = e.timeStamp; }, true);
    const onFrame = Module.onFrame;
    // Frames larger than the corner movie's (84 x 73 pixels, with what changes beside it): the chart's.
    Module.onFrame = (frame) => {
      if (pressed !== null && frame.area > 20000) {
        Module.waveloreLatencies.push(performance.now() - pressed);
        pressed = null;
      }
      onFrame(frame);
    };
  });
  for (let i = 0; i < 20; ++i) {
    const before = await page.evaluate(() => Module.wavelore.frames);
    await press(page, 'ctrl+g');
    await page.waitForFunction((n) => Module.wavelore.frames > n, {polling: 'raf'}, before);
  }
  const paints = await page.evaluate(() => Module.waveloreLatencies);
  // The animation's frames over three seconds.
  await page.evaluate(() => {
    Module.waveloreTicks = [];
    const onFrame = Module.onFrame;
    Module.onFrame = (frame) => {
      if (frame.area > 20000) Module.waveloreTicks.push(performance.now());
      onFrame(frame);
    };
  });
  await press(page, 'a');
  await new Promise((r) => setTimeout(r, 3300));
  await press(page, 'a');
  const ticks = await page.evaluate(() => Module.waveloreTicks);
  const gaps = ticks.slice(2, -1).map((t, i) => t - ticks[i + 1]);
  await page.close();

  // Natively: deskdrive's key to idle, headless, for the same program with the same people.
  const script = (keys) => ['today 2027-01-03', 'start', ...people.flatMap(([name, birth]) => [
    'key ctrl+p', 'type ' + name, 'key tab', 'type ' + birth, 'key alt+a', 'key escape']),
    ...Array(keys).fill('key ctrl+g')].join('\n') + '\n';
  // From a folder of its own, where no movie module lies: the intro does not play, as in the
  // browser.
  const work = mkdtempSync(join(tmpdir(), 'wavelore-measure-'));
  copyFileSync(join(nativeBin, 'deskdrive'), join(work, 'deskdrive'));
  chmodSync(join(work, 'deskdrive'), 0o755);
  const time = (keys) => {
    const t0 = process.hrtime.bigint();
    execFileSync(join(work, 'deskdrive'), [program, '-'], {input: script(keys), cwd: work});
    return Number(process.hrtime.bigint() - t0) / 1e6;
  };
  const native = (median([0, 1, 2].map(() => time(200))) - median([0, 1, 2].map(() => time(0)))) / 200;
  rmSync(work, {recursive: true});
  console.log(`\n${program}: first frame ${median(firsts).toFixed(0)} ms (median of 5: ` +
              `${firsts.map((t) => t.toFixed(0)).join(', ')})`);
  console.log(`  the grid switched with 16 people (a full paint), key event to frame drawn: ${median(paints).toFixed(1)} ms ` +
              `(median of 20); natively, headless, key to idle: ${native.toFixed(2)} ms`);
  console.log(`  animation: ${gaps.length} ticks, ${median(gaps).toFixed(0)} ms apart (median), ` +
              `${Math.min(...gaps).toFixed(0)} to ${Math.max(...gaps).toFixed(0)} ms`);
}
await session.stop();
