// The browser's save, damaged as a browser can leave it: a snapshot cut short is told from a
// whole one, its sound keys are used and the damaged text is kept aside under its own key
// before the save is written again; with the storage full, so that no copy can be kept, the
// damaged save is left as it is and the game says so.
//
// node --test saves.test.mjs   (the site folder: CS_SITE or ../../build/web/site)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { inBrowser, open, sleep } from './player.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.env.CS_SITE || path.join(here, '../../build/web/site');
const KEY = 'casestudio.settings';

const storage = (page, what, ...args) => page.evaluate(
  ([w, a]) => {
    const s = window.localStorage;
    if (w === 'get') return s.getItem(a[0]);
    if (w === 'set') return s.setItem(a[0], a[1]);
    if (w === 'keys') return Object.keys(s);
    // Fills the storage until it takes no more: the page then can add nothing.
    if (w === 'fill') {
      let chunk = 'x'.repeat(1 << 20);
      for (let i = 0; chunk.length > 0; ++i) {
        try {
          s.setItem(`filler.${i}`, chunk);
        } catch (e) {
          chunk = chunk.slice(0, chunk.length >> 1);
        }
      }
      return null;
    }
    return null;
  },
  [what, args],
);

test('a damaged browser save is read key by key and never written over before its copy is kept', { timeout: 300_000 }, async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no built page in ${site} (cmake --build --preset web)`);
  await inBrowser(site, async ({ server, context, log }) => {
    const p = await open(context, `${server.url}?seed=1`, log);
    await p.untilShown('AcceptButton', 60);
    await p.tap('AcceptButton');
    await p.untilScene('MainMenu', 30);
    await sleep(1000);
    const whole = await storage(p.page, 'get', KEY);
    assert.match(whole, /^casestudio-settings 2\n/);
    assert.match(whole, /\nend\t\d+\t[0-9a-f]{8}\n$/, 'the snapshot carries its end mark');

    // Cut inside its last value line, as a storage that ran out mid-write leaves it.
    const lines = whole.split('\n');
    const lastValue = lines[lines.length - 3];
    const cut = lines.slice(0, lines.length - 3).join('\n') + '\n' + lastValue.slice(0, lastValue.length - 12);
    await storage(p.page, 'set', KEY, cut);
    let seen = log.length;
    await p.page.reload();
    await p.untilScene('MainMenu', 60);  // the accepted privacy policy was read: no question again
    await sleep(500);
    const said = log.slice(seen).filter((l) => l.includes('Settings:'));
    assert.equal(said.length, 1, said.join('\n'));
    assert.match(said[0], /damaged \(cut short; 1 line unreadable\); a copy of them is kept aside/);
    assert.equal(await storage(p.page, 'get', `${KEY}.damaged.1`), cut, 'the damaged text is kept whole');
    assert.match(await storage(p.page, 'get', KEY), /\nend\t\d+\t[0-9a-f]{8}\n$/, 'and the save is whole again');

    // The same damage with the storage full: no copy can be kept, so the save is not touched.
    await storage(p.page, 'set', KEY, cut);
    await storage(p.page, 'set', `${KEY}.damaged.1`, 'another damaged save');
    await storage(p.page, 'fill');
    seen = log.length;
    await p.page.reload();
    await p.untilScene('MainMenu', 60);
    await sleep(1500);  // the shop counts the visit: a change the game would store
    const full = log.slice(seen).filter((l) => l.includes('Settings:'));
    assert.ok(full.some((l) => /no copy of them could be kept aside; they are left as they are/.test(l)), full.join('\n'));
    assert.ok(!full.some((l) => /a copy of them is kept aside/.test(l)), 'it does not say what did not happen');
    assert.equal(await storage(p.page, 'get', KEY), cut, 'the only copy of the damaged save is not written over');
  }, { tail: 40 });
});
