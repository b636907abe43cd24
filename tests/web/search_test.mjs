// Keys typed into the page add a person and search, and the dates listed are those
// wavelore-query gives for the same inputs.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {after, before, test} from 'node:test';

import {dumpUntil, openProgram, press, query, start, windows} from './web_edition.mjs';

let session;
before(async () => { session = await start(); });
after(async () => { await session?.stop(); });

const byId = (tree, id) => [...windows(tree)].find((w) => w.id === id);

test('a person added and searched by keys lists what wavelore-query finds', async () => {
  const {page} = await openProgram(session, 'wavelore32');
  await press(page, 's'); // past the intro, where it plays
  await press(page, 'ctrl+p');
  await dumpUntil(page, (t) => [...windows(t)].some((w) => w.text === 'Add / Remove Person'),
                  'the person dialog');
  await page.keyboard.type('Ada Lovelace');
  await press(page, 'Tab');
  await page.keyboard.type('12101985');
  await press(page, 'alt+a');
  await press(page, 'Escape');
  await press(page, 'ctrl+s');
  await dumpUntil(page, (t) => byId(t, 1031) !== undefined, 'the search dialog');
  await press(page, 'alt+s');
  // The walk is done when the count below the list names as many dates as it holds.
  const tree = await dumpUntil(page, (t) => {
    const count = /^(\d+) dates?$/.exec(byId(t, 1033)?.text || '');
    return count && byId(t, 1032).items.length === Number(count[1]);
  }, 'the search to list its dates');

  const [month, day, year] = [1023, 1025, 1027].map((id) => byId(tree, id).text.padStart(2, '0'));
  const months = byId(tree, 1028).text;
  const range = byId(tree, 1029).text;
  assert.match(byId(tree, 1022).items[0], /^Ada/);
  assert.deepEqual([byId(tree, 1016), byId(tree, 1017), byId(tree, 1018)].map((w) => w.text),
                   ['High', 'High', 'High']);
  const expected = execFileSync(query, [
    'search', '--start', `${year.padStart(4, '0')}-${month}-${day}`, '--months', months,
    '--range', range, '--person', '1985-12-10:high,high,high',
  ]).toString().trim().split('\n');
  assert.ok(expected.length > 0);
  assert.deepEqual(byId(tree, 1032).items, expected);
  await page.close();
});
