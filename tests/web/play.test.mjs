// Plays the web build in headless Chromium as a player on a phone would: a portrait phone
// screen with touch, taps and drags only where the page says things are on screen. Accepts the
// privacy pop-up, takes an order, decorates a spray case to the win dialogue, declines the
// video, and checks that the coins are still there after the page is loaded again.
//
// node --test play.test.mjs   (the site folder: CS_SITE or ../../build/web/site)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.env.CS_SITE || path.join(here, '../../build/web/site');
const shots = process.env.CS_SCREENSHOTS || path.join(path.dirname(site), 'screenshots');
const PHONE = { width: 390, height: 844 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const started = Date.now();
// Progress as it happens (the test's own output comes at its end).
const step = (what) => process.stderr.write(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${what}\n`);

// ---- the player ----
class Player {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  find(name) {
    return this.page.evaluate((n) => window.caseStudio.find(n), name);
  }
  scene() {
    return this.page.evaluate(() => window.caseStudio.scene());
  }
  text(name) {
    return this.page.evaluate((n) => window.caseStudio.text(n), name);
  }
  async shown(name) {
    const o = await this.find(name);
    return !!(o && o.shown);
  }

  // Waits (in page time) for a condition; fails with what was awaited.
  async until(what, test, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what} (scene ${await this.scene()})`);
      await sleep(100);
    }
  }
  untilShown(name, seconds) {
    return this.until(`${name} to show`, async () => ((await this.shown(name)) ? this.find(name) : null), seconds);
  }
  untilScene(name, seconds) {
    return this.until(`scene ${name}`, async () => (await this.scene()) === name, seconds);
  }

  async tap(name) {
    while (await this.closeAds());
    const o = await this.untilShown(name);
    step(`${await this.scene()}: taps ${name}`);
    await this.page.touchscreen.tap(o.x, o.y);
    await sleep(350);  // a player's pause between two actions
  }

  // One finger: down, moves, up, as touch events from the device.
  async touch(type, x, y) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, radiusX: 4, radiusY: 4, force: 1, id: 1 }],
    });
  }
  async drag(points, stepMs = 16) {
    step(`${await this.scene()}: drags from ${points[0].map(Math.round)} to ${points[points.length - 1].map(Math.round)}`);
    await this.touch('touchStart', ...points[0]);
    for (const p of points.slice(1)) {
      await sleep(stepMs);
      await this.touch('touchMove', ...p);
    }
    await sleep(stepMs);
    await this.touch('touchEnd', ...points[points.length - 1]);
  }
  line(from, to, steps) {
    return Array.from({ length: steps + 1 }, (_, i) => [from[0] + ((to[0] - from[0]) * i) / steps, from[1] + ((to[1] - from[1]) * i) / steps]);
  }

  // The screen's scale: CSS pixels per reference pixel (the game is laid out at 720 x 1280).
  async scale() {
    const r = await this.page.evaluate(() => document.getElementById('game').getBoundingClientRect().height);
    return r / 1280;
  }

  // A full-screen ad is closed as a player would, once its close button shows. Returns
  // whether one was on screen.
  async closeAds() {
    if (!(await this.page.evaluate(() => window.caseStudio.adShowing()))) return false;
    for (const name of ['AdsCanvas/CloseButton', 'AdsCanvas/ContinueButton'])
      if (await this.shown(name)) {
        const o = await this.find(name);
        step(`closes the ad (${name})`);
        await this.page.touchscreen.tap(o.x, o.y);
        break;
      }
    await sleep(500);
    return true;
  }

  // Sweeps the tool over the case in rows until the tool is done (it leaves or stops taking
  // the finger). The tool's tip sits 40 reference pixels above the finger; a stroke joins the
  // tip's positions from frame to frame, so rows of a few points cover the case.
  async paint(toolName) {
    step(`paints with ${toolName}`);
    const s = await this.scale();
    const c = await this.find('PhoneCase');
    const tool = await this.find(toolName);
    const tip = 40 * s, rowStep = 44 * s;  // the brush is 60 px across
    const left = c.x - c.halfWidth + 6 * s, right = c.x + c.halfWidth - 6 * s;
    const rows = [];
    for (let y = c.y - c.halfHeight + 10 * s; y < c.y + c.halfHeight; y += rowStep) rows.push(y);
    let points = this.line([tool.x, tool.y], [left, rows[0] + tip], 6);
    rows.forEach((y, i) => {
      const [a, b] = i % 2 ? [right, left] : [left, right];
      points = points.concat(this.line([a, y + tip], [b, y + tip], 4));
    });
    await this.touch('touchStart', ...points[0]);
    for (const p of points.slice(1)) {
      await sleep(20);
      await this.touch('touchMove', ...p);
    }
    // Hold on the case until the completion check (twice a second) has seen the last strokes.
    await this.until(`${toolName} to be done`, async () => {
      const t = await this.find(toolName);
      return !t || !t.shown || !t.draggable;
    }, 10).catch(() => {});
    await this.touch('touchEnd', ...points[points.length - 1]);
    await sleep(800);
  }

  // Holds the hair dryer over the case, moving gently, until it is put away.
  async dry() {
    step('dries the case');
    const dryer = await this.find('HairDryer');
    const c = await this.find('PhoneCase');
    const away = async () => {
      const d = await this.find('HairDryer');
      return !d || !d.shown || d.x > PHONE.width;
    };
    await this.touch('touchStart', dryer.x, dryer.y);
    for (const p of this.line([dryer.x, dryer.y], [c.x, c.y], 10).slice(1)) {
      await sleep(20);
      await this.touch('touchMove', ...p);
    }
    for (let f = 0; f < 600 && !(f % 20 === 0 && (await away())); ++f) {
      await sleep(20);
      await this.touch('touchMove', c.x + 15 * Math.sin(f * 0.3), c.y);
    }
    await this.touch('touchEnd', c.x, c.y);
    await sleep(1200);
  }
}

async function launch(userDataDir) {
  return chromium.launchPersistentContext(userDataDir, {
    executablePath: process.env.CS_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    viewport: PHONE,
    screen: PHONE,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

async function open(context, url, log) {
  const page = context.pages()[0] || (await context.newPage());
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  await page.goto(url);
  const cdp = await context.newCDPSession(page);
  return new Player(page, cdp);
}

test('a player on a phone plays a spray case in the browser and keeps the coins after a reload', { timeout: 600_000 }, async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no built page in ${site} (cmake --build --preset web)`);
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(site);
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'casestudio-chromium-'));
  const log = [];
  const context = await launch(userDataDir);
  try {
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

    // The spray case: glue, a colour, spray, the hair dryer, the add-ons, a key-chain.
    const ready = async (name) => {
      const o = await p.find(name);
      return o && o.shown && o.draggable;
    };
    let won = false, colourChosen = false, keyChainHung = false;
    const end = Date.now() + 300_000;
    while (!won && Date.now() < end) {
      if (await p.closeAds()) continue;
      if (await ready('GlueBottle')) await p.paint('GlueBottle');
      else if (await ready('SprayCan')) {
        if (!colourChosen && (await p.shown('SprayColour2'))) {
          await p.tap('SprayColour2');
          colourChosen = true;
        }
        await p.paint('SprayCan');
      } else if ((await p.shown('HairDryer')) && (await p.find('HairDryer')).x < PHONE.width) {
        await p.dry();
      } else if ((await p.shown('AddOns')) && (await p.shown('TickButton'))) {
        await p.tap('TickButton');
      } else if (!keyChainHung && (await p.shown('KeyChainGrid')) && (await p.shown('KeyChain3'))) {
        const s = await p.scale();
        const charm = await p.find('KeyChain3');
        const c = await p.find('PhoneCase');
        await p.drag(p.line([charm.x, charm.y], [c.x + 40 * s, c.y - 180 * s], 30));
        await sleep(800);
        keyChainHung = true;
        // Fixing the key-chain in place (its Done badge) finishes the case.
        const done = await p.untilShown('StickersLayer/Done', 10);
        await p.page.touchscreen.tap(done.x, done.y);
        await sleep(500);
      } else if (await p.shown('WinDialogue')) {
        won = true;
      } else {
        await sleep(200);
      }
    }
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
    await p.page.waitForFunction(() => window.caseStudio && window.caseStudio.marks.start > 0);
    const shopAt = await p.page.evaluate(() => Promise.race([
      window.caseStudio.when(() => window.caseStudio.scene() === 'MainMenu' && !!(window.caseStudio.find('UpgradeButton') || {}).shown),
      new Promise((resolve, reject) => setTimeout(() => reject(new Error('no interactive shop frame')), 60_000)),
    ]));
    const marks = await p.page.evaluate(() => window.caseStudio.marks);
    assert.equal(Number(await p.text('Coins/Value')), after, 'the coins survive a reload');
    assert.equal(await p.scene(), 'MainMenu', 'no privacy pop-up once accepted');
    console.log(`page start to first interactive shop frame: ${Math.round(shopAt)} ms ` +
      `(files ${Math.round(marks.filesLoaded)} ms, decoded ${Math.round(marks.decoded)} ms, code compiled ${Math.round(marks.compiled)} ms, first frame ${Math.round(marks.firstFrame)} ms)`);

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
  } catch (e) {
    console.log(log.slice(-60).join('\n'));
    throw e;
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
});
