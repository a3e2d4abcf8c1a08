// The gallery in the browser: a spray case played and paid, the page loaded again, and the case
// found in the gallery with its picture (kept in the browser's storage for files), shown large
// with the share button.
//
// node --test gallery.test.mjs   (the site folder: CS_SITE or ../../build/web/site)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { inBrowser, open, sleep, step } from './player.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.env.CS_SITE || path.join(here, '../../build/web/site');
const shots = process.env.CS_SCREENSHOTS || path.join(path.dirname(site), 'screenshots');

test('a case played in the browser is in the gallery after a reload, its picture with it', { timeout: 600_000 }, async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no built page in ${site} (cmake --build --preset web)`);
  fs.mkdirSync(shots, { recursive: true });
  await inBrowser(site, async ({ server, context, log }) => {
    const p = await open(context, `${server.url}?seed=3`, log);
    await p.untilShown('AcceptButton', 60);
    await p.tap('AcceptButton');
    await p.untilScene('MainMenu', 30);
    if (await p.untilShown('DailyRewardCanvas', 5).catch(() => null))
      for (const name of ['ClaimButton', 'CollectButton', 'CloseCalendar'])
        if (await p.shown(name)) {
          await p.tap(name);
          await sleep(1000);
        }
    await p.tap('TapToStart');
    await p.untilScene('ModeSelection', 30);
    await p.tap('ModeSpray');
    await p.untilScene('Spray', 30);
    assert.ok(await p.playSprayCase(), 'the win dialogue shows');
    await p.untilShown('NoThanksButton', 20);
    await sleep(1500);
    await p.tap('NoThanksButton');
    await p.until('the way back to the shop', async () => {
      await p.closeAds();
      return (await p.scene()) === 'MainMenu';
    }, 60);

    step('reloads the page');
    await p.page.reload();
    await p.untilScene('MainMenu', 60);
    await sleep(1500);
    while (await p.closeAds());
    // This is the third visit of the shop: it asks for a rating first.
    if (await p.untilShown('LaterButton', 5).catch(() => null)) {
      await p.tap('LaterButton');
      await sleep(1500);
    }
    await p.tap('GalleryButton');
    await p.untilScene('Gallery', 30);
    await p.until('the case\'s picture in its tile', async () => {
      const picture = await p.find('GalleryGrid/Case1/Picture');
      return picture && picture.shown;
    }, 20);
    assert.equal(await p.shown('EmptyMessage'), false);
    await p.page.screenshot({ path: path.join(shots, 'gallery.png') });
    await p.tap('Case1');
    await p.untilShown('LargePicture', 10);
    assert.equal(await p.text('SharePicture/Label'), 'Share', 'the browser shares the picture');
    assert.equal(await p.text('Facts/Mode'), 'Spray');
    await p.page.screenshot({ path: path.join(shots, 'gallery-large.png') });
    const stored = await p.page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('casestudio', 1);
      open.onsuccess = () => {
        const keys = open.result.transaction('pictures').objectStore('pictures').getAllKeys();
        keys.onsuccess = () => resolve(keys.result);
      };
    }));
    assert.deepEqual(stored, ['case-1.png'], 'the picture is in the browser\'s storage for files');
    const faults = log.filter((l) => l.startsWith('pageerror') || /Gallery picture|could not be kept|did not keep/.test(l));
    assert.deepEqual(faults, [], 'no faults of the gallery');
  }, { tail: 60 });
});
