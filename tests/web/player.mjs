// A player on a phone for the browser tests: a portrait phone screen with touch in headless
// Chromium, tapping and dragging only where the page says things are on screen.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const PHONE = { width: 390, height: 844 };
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const started = Date.now();
// Progress as it happens (the test's own output comes at its end).
export const step = (what) => process.stderr.write(`[${((Date.now() - started) / 1000).toFixed(1)} s] ${what}\n`);

// ---- the player ----
export class Player {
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
    const area = await this.page.evaluate(() => window.caseStudio.playArea());
    return area.h / 1280;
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

  // The spray case, from the mode's scene to the win dialogue: glue, a colour, spray, the hair
  // dryer, the add-ons, a key-chain. Returns whether the win dialogue showed.
  async playSprayCase() {
    const ready = async (name) => {
      const o = await this.find(name);
      return o && o.shown && o.draggable;
    };
    let won = false, colourChosen = false, keyChainHung = false;
    const end = Date.now() + 300_000;
    while (!won && Date.now() < end) {
      if (await this.closeAds()) continue;
      if (await ready('GlueBottle')) await this.paint('GlueBottle');
      else if (await ready('SprayCan')) {
        if (!colourChosen && (await this.shown('SprayColour2'))) {
          await this.tap('SprayColour2');
          colourChosen = true;
        }
        await this.paint('SprayCan');
      } else if ((await this.shown('HairDryer')) && (await this.find('HairDryer')).x < this.page.viewportSize().width) {
        await this.dry();
      } else if ((await this.shown('AddOns')) && (await this.shown('TickButton'))) {
        await this.tap('TickButton');
      } else if (!keyChainHung && (await this.shown('KeyChainGrid')) && (await this.shown('KeyChain3'))) {
        const s = await this.scale();
        const charm = await this.find('KeyChain3');
        const c = await this.find('PhoneCase');
        await this.drag(this.line([charm.x, charm.y], [c.x + 40 * s, c.y - 180 * s], 30));
        await sleep(800);
        keyChainHung = true;
        // Fixing the key-chain in place (its Done badge) finishes the case.
        const done = await this.untilShown('StickersLayer/Done', 10);
        await this.page.touchscreen.tap(done.x, done.y);
        await sleep(500);
      } else if (await this.shown('WinDialogue')) {
        won = true;
      } else {
        await sleep(200);
      }
    }
    return won;
  }

  // Holds the hair dryer over the case, moving gently, until it is put away.
  async dry() {
    step('dries the case');
    const dryer = await this.find('HairDryer');
    const c = await this.find('PhoneCase');
    const away = async () => {
      const d = await this.find('HairDryer');
      return !d || !d.shown || d.x > this.page.viewportSize().width;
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

// The shop's first interactive frame is watched for from the start of each page: a test that
// asked only once the page had loaded would be told of the next frame after it asked.
const SHOP_TAKES_A_TAP = () => window.caseStudio.scene() === 'MainMenu' && !!(window.caseStudio.find('UpgradeButton') || {}).shown;
function watchForTheShop(test) {
  const until = Date.now() + 60_000;
  const watch = () => {
    if (window.caseStudio) window.csShopFrame = window.caseStudio.when(new Function(`return (${test})()`));
    else if (Date.now() < until) setTimeout(watch, 1);
  };
  watch();
}

export async function launch(userDataDir, phone = PHONE) {
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: process.env.CS_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    viewport: phone,
    screen: phone,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  await context.addInitScript(watchForTheShop, SHOP_TAKES_A_TAP.toString());
  return context;
}

export async function open(context, url, log) {
  const page = context.pages()[0] || (await context.newPage());
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  await page.goto(url);
  const cdp = await context.newCDPSession(page);
  return new Player(page, cdp);
}

export const freshProfile = () => fs.mkdtempSync(path.join(os.tmpdir(), 'casestudio-chromium-'));

// One browser on a fresh profile against the built page in `site`: runs `play({ server, context,
// log })`, prints the page's last `tail` log lines when it fails, and always closes the browser
// and the server and removes the profile.
export async function inBrowser(site, play, { tail = 40 } = {}) {
  const server = await serve(site);
  const userDataDir = freshProfile();
  const log = [];
  const context = await launch(userDataDir);
  try {
    return await play({ server, context, log });
  } catch (e) {
    console.log(log.slice(-tail).join('\n'));
    throw e;
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
}

// Waits for the first frame in which the shop takes a tap after the page (re)started, and
// returns when that was (page time, from the start of the navigation), the page's own marks
// and the requests the page made before then.
export async function firstShopFrame(page) {
  await page.waitForFunction(() => window.csShopFrame && window.caseStudio.marks.start > 0, null, { timeout: 60_000 });
  return page.evaluate(async () => {
    const shopAt = await Promise.race([
      window.csShopFrame,
      new Promise((resolve, reject) => setTimeout(() => reject(new Error('no interactive shop frame')), 60_000)),
    ]);
    const before = performance.getEntriesByType('resource').filter((r) => r.startTime < shopAt);
    return {
      ms: shopAt, marks: window.caseStudio.marks, requests: 1 + before.length,
      bytes: before.reduce((sum, r) => sum + (r.transferSize || 0), 0),
    };
  });
}

export const describeStart = (s) => `${Math.round(s.ms)} ms to the first interactive shop frame, ${s.requests} requests before it ` +
  `(first pack in ${Math.round(s.marks.firstPack)} ms, code compiled ${Math.round(s.marks.compiled)} ms, ` +
  `game started ${Math.round(s.marks.main)} ms, first frame ${Math.round(s.marks.firstFrame)} ms)`;

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
