// How fast the page starts for a returning player, printed (the machine's load decides the
// figures, so they are not asserted): the time from the start of the page to the first frame in
// which the shop takes a tap, and the requests made before it, on ten reloads in one tab, in a
// fresh browser on the same profile, and with the CPU slowed four times as on a phone. Each
// start must still reach the shop with the coins kept.
//
// node --test start.test.mjs   (the site folder: CS_SITE or ../../build/web/site)
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './serve.mjs';
import { launch, open, step, freshProfile, firstShopFrame, describeStart, median } from './player.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const site = process.env.CS_SITE || path.join(here, '../../build/web/site');

const RELOADS = 10;
const FRESH_STARTS = 5;
const SLOW_STARTS = 5;

test('a returning player reaches the shop quickly, reload after reload', { timeout: 600_000 }, async () => {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no built page in ${site} (cmake --build --preset web)`);
  const server = await serve(site);
  const userDataDir = freshProfile();
  const log = [];
  let context = await launch(userDataDir);
  const url = `${server.url}?seed=1`;
  const summary = [];
  try {
    // The first visit: the privacy question, accepted.
    let p = await open(context, url, log);
    await p.untilShown('AcceptButton', 60);
    await p.tap('AcceptButton');
    const first = await firstShopFrame(p.page);
    const coins = await p.text('Coins/Value');
    summary.push(`first visit: ${describeStart(first)}`);

    const reloads = [];
    for (let i = 1; i <= RELOADS; ++i) {
      await p.page.reload();
      const s = await firstShopFrame(p.page);
      assert.equal(await p.text('Coins/Value'), coins, 'the coins are kept');
      reloads.push(s);
      step(`reload ${i}: ${describeStart(s)}`);
    }
    summary.push(`reload 1: ${describeStart(reloads[0])}`);
    summary.push(`reload ${RELOADS}: ${describeStart(reloads[RELOADS - 1])}`);
    summary.push(`reloads: median ${Math.round(median(reloads.map((s) => s.ms)))} ms`);

    const fresh = [];
    for (let i = 1; i <= FRESH_STARTS; ++i) {
      await context.close();
      context = await launch(userDataDir);
      p = await open(context, url, log);
      const s = await firstShopFrame(p.page);
      assert.equal(await p.text('Coins/Value'), coins, 'the coins are kept');
      fresh.push(s);
      step(`fresh browser ${i}: ${describeStart(s)}`);
    }
    summary.push(`fresh browser: median ${Math.round(median(fresh.map((s) => s.ms)))} ms, ` +
      `at most ${Math.max(...fresh.map((s) => s.requests))} requests before the first interactive frame`);

    // A phone-class CPU: Chromium slowed four times, on a fresh browser.
    const slow = [];
    for (let i = 1; i <= SLOW_STARTS; ++i) {
      await context.close();
      context = await launch(userDataDir);
      const page = context.pages()[0] || (await context.newPage());
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      p = await open(context, url, log);
      const s = await firstShopFrame(p.page);
      slow.push(s);
      step(`CPU slowed 4x ${i}: ${describeStart(s)}`);
    }
    summary.push(`CPU slowed 4x, fresh browser: median ${Math.round(median(slow.map((s) => s.ms)))} ms`);
    console.log(summary.join('\n'));

    const faults = log.filter((l) => l.startsWith('pageerror') || /not found|could not|not available|refused/.test(l));
    assert.deepEqual(faults, [], 'no faults of the page or its backend');
  } catch (e) {
    console.log(log.slice(-40).join('\n'));
    throw e;
  } finally {
    await context.close();
    await server.close();
    fs.rmSync(userDataDir, { recursive: true, force: true });
  }
});
