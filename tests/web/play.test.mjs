// Plays the web build in headless Chromium as a player on a phone would: a portrait phone
// screen with touch, taps and drags only where the page says things are on screen. Accepts the
// privacy pop-up, takes an order, decorates a spray case to the win dialogue, declines the
// video, and checks that the coins are still there after the page is loaded again.
//
// node --test play.test.mjs   (the site folder: CS_SITE or ../../build/web/site)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { PHONE, inBrowser, open, sleep, step, firstShopFrame, describeStart } from './player.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.env.CS_SITE || path.join(here, '../../build/web/site');
const shots = process.env.CS_SCREENSHOTS || path.join(path.dirname(site), 'screenshots');
test('a player on a phone plays a spray case in the browser and keeps the coins after a reload', { timeout: 600_000 }, async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no built page in ${site} (cmake --build --preset web)`);
  fs.mkdirSync(shots, { recursive: true });
  await inBrowser(site, async ({ server, context, log }) => {
    // A fixed seed makes the run repeatable: with the clock's seed the sample network's 5 %
    // no-fill sometimes left the app-open ad unloaded after the reload, and a failed load is
    // not retried.
    const p = await open(context, `${server.url}?seed=1`, log);

    // Splash and the privacy pop-up, accepted by touch.
    await p.untilScene('Splash', 60);
    await p.untilShown('AcceptButton', 30);
    await p.page.screenshot({ path: path.join(shots, 'splash.png') });
    await p.tap('AcceptButton');
    await p.untilScene('MainMenu', 30);
    assert.equal(await p.page.evaluate(() => window.caseStudio.audioState()), 'running', 'the first touch starts the sound');

    // The shop greets a new player with the daily-reward calendar: claim the day's coins.
    const calendar = await p.untilShown('DailyRewardCanvas', 5).catch(() => null);
    if (calendar) {
      for (const name of ['ClaimButton', 'CollectButton', 'CloseCalendar'])
        if (await p.shown(name)) {
          await p.tap(name);
          await sleep(1000);
        }
    }

    // The shop: a customer walks up; take the order.
    const before = Number(await p.text('Coins/Value'));
    await p.untilShown('TapToStart', 30);
    await p.page.screenshot({ path: path.join(shots, 'shop.png') });
    await p.drag(p.line([PHONE.width / 2, 40], [PHONE.width / 2, PHONE.height - 40], 10));  // a swipe down the page
    await p.drag(p.line([PHONE.width / 2, PHONE.height - 40], [PHONE.width / 2, 40], 10));
    const scrolled = await p.page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport.scale]);
    assert.deepEqual(scrolled, [0, 0, 1], 'the page neither scrolls nor zooms');
    await p.tap('TapToStart');
    await p.untilScene('ModeSelection', 30);
    await p.tap('ModeSpray');
    await p.untilScene('Spray', 30);

    const won = await p.playSprayCase();
    assert.ok(won, 'the win dialogue shows');
    await p.untilShown('NoThanksButton', 20);
    await sleep(1500);  // the coins count up and the stars come in
    const earned = Number(await p.text('WinDialogue/Reward/Value'));
    assert.ok(earned >= 25 && earned <= 99, `a reward of 25 to 99 coins (${earned})`);
    await p.page.screenshot({ path: path.join(shots, 'win.png') });
    await p.tap('NoThanksButton');
    await p.until('the way back to the shop', async () => {
      await p.closeAds();
      return (await p.scene()) === 'MainMenu';
    }, 60);
    const after = Number(await p.text('Coins/Value'));
    assert.equal(after, before + earned, 'declining the video pays the reward once');

    // A reload starts at the shop with the coins kept; the time to the first frame in which the
    // shop takes a tap is measured from the start of the page.
    step('reloads the page');
    const reloadedAt = log.length;
    await p.page.reload();
    const start = await firstShopFrame(p.page);
    assert.equal(Number(await p.text('Coins/Value')), after, 'the coins survive a reload');
    assert.equal(await p.scene(), 'MainMenu', 'no privacy pop-up once accepted');
    console.log(`reload: ${describeStart(start)}`);

    // Hiding the tab pauses the game; coming back resumes it, and the game greets the player
    // with its app-open ad as it does when the app returns to the front.
    const setHidden = (hidden) => p.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await p.until('the app-open ad to load', () => log.slice(reloadedAt).some((l) => l.includes('App Open ad loaded')), 30);
    while (await p.closeAds());
    await setHidden(true);
    assert.equal(await p.page.evaluate(() => window.caseStudio.paused()), true, 'a hidden tab pauses the game');
    await sleep(500);
    await setHidden(false);
    assert.equal(await p.page.evaluate(() => window.caseStudio.paused()), false);
    await p.until('the app-open ad on return', () => p.page.evaluate(() => window.caseStudio.adShowing()), 10);
    while (await p.closeAds());

    // The page's own faults; the game's error lines about ads are part of its play.
    const faults = log.filter((l) => l.startsWith('pageerror') || /not found|could not|not available|refused|Settings:/.test(l));
    assert.deepEqual(faults, [], 'no faults of the page or its backend');
  }, { tail: 60 });
});
