// The game as an app on a phone's home screen, in headless Chromium at two tall phone screens:
// the app manifest is served and names what an install needs, the service worker keeps the
// game after the first visit, a second start with no network reaches the shop and plays a case
// to the win dialogue, every screen's background reaches the screen's top and bottom rows (no
// bars), and a new build
// served in place of the first takes over at the next start with the coins kept.
//
// node --test app.test.mjs   (the site folder: CS_SITE or ../../build/web/site)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { serve } from './serve.mjs';
import { launch, open, sleep, step, freshProfile, firstShopFrame } from './player.mjs';
import { readPng } from './png.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.env.CS_SITE || path.join(here, '../../build/web/site');
const shots = process.env.CS_SCREENSHOTS || path.join(path.dirname(site), 'screenshots');
const PHONES = [{ width: 390, height: 844 }, { width: 412, height: 915 }];
// Where nothing of the scene is drawn: the page's own background, and the frame's clear colour.
const NOT_THE_SCENE = [[0x3b, 0x2e, 0x5a], [0xff, 0xf6, 0xec]];

// The app manifest as a browser reads it before offering an install.
async function checkManifest(p) {
  const manifest = await p.page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const response = await fetch(link.href);
    const icons = [];
    const body = await response.json();
    // Outside the circle every mask keeps (40 % of the side around the middle): how many pixels
    // are see-through, and how many belong to the art (its ink outlines, its white sparkles).
    const outsideTheSafeCircle = (img) => {
      const c = document.createElement('canvas');
      c.width = img.naturalWidth;
      c.height = img.naturalHeight;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      const px = g.getImageData(0, 0, c.width, c.height).data;
      const r = 0.4 * c.width, mid = c.width / 2;
      let clear = 0, art = 0;
      for (let y = 0; y < c.height; ++y)
        for (let x = 0; x < c.width; ++x) {
          if (Math.hypot(x + 0.5 - mid, y + 0.5 - mid) <= r) continue;
          const i = 4 * (y * c.width + x);
          if (px[i + 3] < 255) ++clear;
          if (px[i] < 0xa0 || (px[i + 1] > 0xe8 && px[i + 2] > 0xe8)) ++art;
        }
      return { clear, art };
    };
    for (const icon of body.icons || []) {
      const img = new Image();
      img.src = new URL(icon.src, link.href).href;
      await img.decode();
      const face = icon.purpose === 'maskable' ? outsideTheSafeCircle(img) : null;
      icons.push({ sizes: icon.sizes, type: icon.type, purpose: icon.purpose, width: img.naturalWidth, height: img.naturalHeight, face });
    }
    return { type: response.headers.get('content-type'), body, icons, theme: document.querySelector('meta[name="theme-color"]').content };
  });
  assert.match(manifest.type, /^application\/manifest\+json/);
  const m = manifest.body;
  assert.equal(m.name, 'Case Studio');
  assert.ok(m.short_name && m.short_name.length <= 12, 'a short name that fits under an icon');
  assert.deepEqual([m.display, m.orientation, m.start_url], ['standalone', 'portrait', './']);
  assert.equal(m.theme_color.toLowerCase(), manifest.theme.toLowerCase(), 'the page and the app share their colour');
  assert.match(m.background_color, /^#[0-9A-Fa-f]{6}$/);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === 'any');
    assert.ok(icon, `an icon of ${size} px`);
    assert.deepEqual([icon.type, icon.width, icon.height], ['image/png', size, size], `the ${size} px icon is what it says`);
    // The home screen cuts its own shape out of a maskable icon: the face reaches every edge and
    // the art stays inside the circle every shape keeps.
    const maskable = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === 'maskable');
    assert.ok(maskable, `a maskable icon of ${size} px`);
    assert.deepEqual([maskable.type, maskable.width, maskable.height], ['image/png', size, size], `the ${size} px maskable icon is what it says`);
    assert.equal(maskable.face.clear, 0, `the ${size} px maskable icon's face fills its square`);
    assert.equal(maskable.face.art, 0, `the ${size} px maskable icon's art is inside the safe circle`);
  }
}

// The share of a screenshot row's pixels that show no scene.
function barShare(png, y) {
  let n = 0;
  for (let x = 0; x < png.width; ++x) {
    const px = png.pixel(x, y);
    if (NOT_THE_SCENE.some((c) => c.every((v, i) => Math.abs(v - px[i]) <= 2))) ++n;
  }
  return n / png.width;
}

async function checkNoBars(p, name) {
  const file = path.join(shots, name);
  await p.page.screenshot({ path: file });
  const png = readPng(fs.readFileSync(file));
  for (const y of [0, png.height - 1]) assert.ok(barShare(png, y) < 0.1, `row ${y} of ${name} shows the scene, not a bar`);
}

// A second build: the first with its script changed, and the worker that keeps it.
function secondBuild(root) {
  fs.cpSync(site, root, { recursive: true });
  fs.appendFileSync(path.join(root, 'page.js'), "\nwindow.csBuild = 'second';\n");
  execFileSync(process.execPath, [path.join(here, '../../tools/web/worker.mjs'), root, path.join(here, '../../app/web/sw.js')], { stdio: 'pipe' });
}

const kept = (p) => p.page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('casestudio-')));

for (const phone of PHONES)
  test(`the game on a ${phone.width} x ${phone.height} phone: installable, offline after the first visit, no bars`, { timeout: 600_000 }, async () => {
    assert.ok(fs.existsSync(path.join(site, 'sw.js')), `no built page in ${site} (cmake --build --preset web)`);
    fs.mkdirSync(shots, { recursive: true });
    const server = await serve(site);
    const userDataDir = freshProfile();
    const second = fs.mkdtempSync(path.join(os.tmpdir(), 'casestudio-second-'));
    const log = [];
    let context = await launch(userDataDir, phone);
    const url = `${server.url}?seed=1`;
    const tag = `${phone.width}x${phone.height}`;
    try {
      // The first visit: the manifest, the worker keeping the game, the splash, the calendar
      // and the shop reaching the screen's edges.
      let p = await open(context, url, log);
      await checkManifest(p);
      await p.untilShown('AcceptButton', 60);
      await checkNoBars(p, `app-splash-${tag}.png`);
      const state = await p.page.evaluate(async () => (await navigator.serviceWorker.ready).active.state);
      assert.ok(['activating', 'activated'].includes(state), `the worker is active after the first load (${state})`);
      await p.until('the worker to be activated', () => p.page.evaluate(async () => (await navigator.serviceWorker.ready).active.state === 'activated'), 30);
      assert.equal((await kept(p)).length, 1, 'one build kept');
      await p.tap('AcceptButton');
      await firstShopFrame(p.page);
      const calendar = await p.untilShown('DailyRewardCanvas', 5).catch(() => null);
      if (calendar) await checkNoBars(p, `app-calendar-${tag}.png`);
      for (const name of ['ClaimButton', 'CollectButton', 'CloseCalendar'])
        if (calendar && (await p.shown(name))) {
          await p.tap(name);
          await sleep(1000);
        }
      await p.untilShown('TapToStart', 30);
      await checkNoBars(p, `app-shop-${tag}.png`);
      const coins = Number(await p.text('Coins/Value'));

      // A second start with no network: a new browser on the same profile, offline.
      await context.close();
      context = await launch(userDataDir, phone);
      await context.setOffline(true);
      p = await open(context, url, log);
      step('starts again offline');
      await firstShopFrame(p.page);
      assert.equal(Number(await p.text('Coins/Value')), coins, 'the coins are there offline');
      await p.tap('TapToStart');
      await p.untilScene('ModeSelection', 30);
      await p.tap('ModeSpray');
      await p.untilScene('Spray', 30);
      await checkNoBars(p, `app-table-${tag}.png`);
      assert.ok(await p.playSprayCase(), 'the win dialogue shows offline');
      await p.untilShown('NoThanksButton', 20);
      await sleep(1500);
      const earned = Number(await p.text('WinDialogue/Reward/Value'));
      await p.tap('NoThanksButton');
      await p.until('the way back to the shop', async () => {
        await p.closeAds();
        return (await p.scene()) === 'MainMenu';
      }, 60);
      const after = Number(await p.text('Coins/Value'));
      assert.equal(after, coins + earned, 'the case paid offline');

      // A new build on the site: the next start (online) finds it and keeps it, the one after
      // runs it, with the coins kept and only the new build's files kept.
      secondBuild(second);
      server.setRoot(second);
      await context.setOffline(false);
      await p.page.reload();
      // A start that finds the new build kept runs it at once; one that finds it still coming
      // runs the old build whole and leaves the new one to the next start.
      await p.until('the new build to run', async () => {
        const second = await p.page.evaluate(() => window.csBuild === 'second').catch(() => false);
        if (second) return true;
        const waiting = await p.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting).catch(() => false);
        if (waiting) await p.page.reload();
        return false;
      }, 90);
      await firstShopFrame(p.page);
      assert.equal(Number(await p.text('Coins/Value')), after, 'the coins are kept across the update');
      const version = fs.readFileSync(path.join(second, 'sw.js'), 'utf8').match(/"version":"([0-9a-f]+)"/)[1];
      assert.deepEqual(await kept(p), [`casestudio-${version}`], 'only the new build\'s files are kept');

      const faults = log.filter((l) => l.startsWith('pageerror') || /not found|could not|not available|refused|Settings:/.test(l));
      assert.deepEqual(faults, [], 'no faults of the page or its backend');
    } catch (e) {
      console.log(log.slice(-60).join('\n'));
      throw e;
    } finally {
      await context.close();
      await server.close();
      fs.rmSync(userDataDir, { recursive: true, force: true });
      fs.rmSync(second, { recursive: true, force: true });
    }
  });
