// What the web edition's browser tests share: the site served on the loopback, Debian's
// chromium driven through the DevTools protocol, and a program's page opened and waited for.
import {execFileSync} from 'node:child_process';
import {chmodSync, copyFileSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';

import puppeteer from 'puppeteer-core';

import {serve} from '../../web/serve.mjs';

// The files the programs open by name, beside the native build's programs as on the site.
const kProgramFiles = ['wavelore.avi', 'ding.wav', 'chimes.wav', 'chord.wav', 'wavelore.hlp'];

// Every test bounds each wait by this much: the thing waited for, never a fixed time.
export const kPatience = 60_000;

// The site, deskdrive and wavelore-query of the native build, from the environment ctest sets.
export const site = process.env.WAVELORE_WEB_SITE;
export const deskdrive = process.env.WAVELORE_DESKDRIVE;
export const query = process.env.WAVELORE_QUERY;

export async function start() {
  const server = await serve(site, 0);
  const browser = await puppeteer.launch({
    executablePath: process.env.WAVELORE_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    browser,
    async stop() {
      await browser.close();
      server.close();
    },
  };
}

// Opens PROGRAM's page and waits for its first frame; the page, with what it logged.
export async function openProgram(session, program) {
  const page = await session.browser.newPage();
  await page.setViewport({width: 1100, height: 900});
  const log = [];
  page.on('console', (m) => log.push(m.text()));
  page.on('pageerror', (e) => log.push(`page error: ${e.message}`));
  await page.goto(`${session.origin}/${program}.html`);
  await page.waitForFunction(() => window.Module?.wavelore?.firstFrame != null,
                             {timeout: kPatience});
  // Keys go to the canvas, as after a person's click on it.
  await page.focus('#screen');
  return {page, log};
}

// The program's window tree, as deskdrive's dump gives it, at its next idle moment.
export const dump = (page) => page.evaluate(() => Module.waveloreDump());

// Waits until `test` holds for the dump; the dump that met it.
export async function dumpUntil(page, test, what) {
  const until = Date.now() + kPatience;
  for (;;) {
    const tree = await dump(page);
    if (tree && test(tree)) return tree;
    if (Date.now() > until) throw new Error(`gave up waiting for ${what}`);
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  }
}

// Every window of the tree, depth first.
export function* windows(tree) {
  const stack = [...tree.windows];
  while (stack.length) {
    const w = stack.shift();
    yield w;
    stack.unshift(...(w.children || []));
  }
}

// Types keys as a person would: "ctrl+p", "alt+s", "F3", or text.
export async function press(page, key) {
  const parts = key.split('+');
  const name = parts.pop();
  const names = {ctrl: 'Control', alt: 'Alt', shift: 'Shift'};
  for (const m of parts) await page.keyboard.down(names[m]);
  await page.keyboard.press(name.length === 1 ? name : name);
  for (const m of parts.reverse()) await page.keyboard.up(names[m]);
}

// The page's local date as deskdrive's today takes it.
export const pageDate = (page) => page.evaluate(() => {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
});

// PROGRAM run headless from SCRIPT (lines after "today DATE"), with "shot NAME" and
// "dump NAME" writing where this reads them back: the files by their names, shots as PNG bytes,
// dumps parsed. Its deskdrive runs from a folder of its own with the files the page has (the
// movie, the sounds, the help file) and no movie module, as the web edition has none.
export function headless(program, date, script) {
  const work = mkdtempSync(join(tmpdir(), 'wavelore-web-'));
  try {
    const from = dirname(deskdrive);
    for (const file of ['deskdrive', ...kProgramFiles]) copyFileSync(join(from, file), join(work, file));
    chmodSync(join(work, 'deskdrive'), 0o755);
    const names = [];
    const lines = script.map((line) => {
      const [command, name] = line.split(' ');
      if (command !== 'shot' && command !== 'dump') return line;
      names.push(name);
      return `${command} ${join(work, name)}`;
    });
    execFileSync(join(work, 'deskdrive'), [program, '-'],
                 {input: [`today ${date}`, ...lines].join('\n') + '\n', cwd: work});
    return Object.fromEntries(names.map((name) => {
      const bytes = readFileSync(join(work, name));
      return [name, name.endsWith('.json') ? JSON.parse(bytes) : bytes];
    }));
  } finally {
    rmSync(work, {recursive: true, force: true});
  }
}

// The pixels of the canvas that differ from the PNG's outside the rectangles `masks`
// ([left, top, right, bottom]); the first few of them.
export function canvasDiffers(page, png, masks) {
  return page.evaluate(async (dataUrl, masks) => {
    const image = new Image();
    image.src = dataUrl;
    await image.decode();
    const expected = new OffscreenCanvas(image.width, image.height).getContext('2d');
    expected.drawImage(image, 0, 0);
    const want = expected.getImageData(0, 0, image.width, image.height).data;
    const canvas = document.getElementById('screen');
    const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    if (canvas.width !== image.width || canvas.height !== image.height)
      return [`canvas ${canvas.width}x${canvas.height}, shot ${image.width}x${image.height}`];
    const differ = [];
    let count = 0;
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < image.width; ++x) {
        if (masks.some(([l, t, r, b]) => x >= l && x < r && y >= t && y < b)) continue;
        const i = 4 * (y * image.width + x);
        if (got[i] !== want[i] || got[i + 1] !== want[i + 1] || got[i + 2] !== want[i + 2]) {
          if (differ.length < 5) differ.push(`(${x}, ${y})`);
          ++count;
        }
      }
    }
    return count === 0 ? [] : [`${count} pixels differ, first at ${differ.join(' ')}`];
  }, `data:image/png;base64,${png.toString('base64')}`, masks);
}
