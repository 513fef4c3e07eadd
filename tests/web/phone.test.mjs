// Plays the browser build on an emulated phone in Debian's Chromium: taps on
// the canvas, as a player's finger would, at the centres of the game's own
// objects (read through the page's probe, as the headless driver reads them).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { FixClock, Phone } from './phone.mjs';

const root = process.env.VPOKER_WEB_ROOT;
const shots = `${root}/test`;
let server, browser, context, phone;

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(root);
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: Phone.kBrowserFlags });
  context = await browser.newContext(Phone.kDevice);
  await context.addInitScript(FixClock);
  phone = await Phone.Open(context, server.url, shots);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test('the page loads into the lobby with no console error', async () => {
  await phone.WaitForState({ scene: 'LobbyScene', screen: 'main' });
  for (const control of ['btnNormalPlay', 'btnMultiPlay', 'btnDailyBonus']) await phone.WaitUntilTappable(control);
  await phone.Shot(`${shots}/lobby.png`);
  const fills = await phone.page.evaluate(() => [canvas.width, canvas.height, devicePixelRatio, innerWidth, innerHeight]);
  assert.deepEqual(fills, [390 * 3, 844 * 3, 3, 390, 844], 'the canvas fills the phone at its pixel ratio');
  await phone.WaitInPage('the lobby\'s music never sounded',
    () => Module.vpAudio.source && Module.vpAudio.ctx.state === 'running');
  assert.deepEqual(phone.errors, []);
});

test('the page starts to an interactive lobby quickly (median of 5)', async () => {
  const times = [];
  for (let i = 0; i < 5; ++i) times.push(await phone.TimeStart());
  times.sort((a, b) => a - b);
  console.log(`start to lobby: ${times.map((t) => t.toFixed(0)).join(', ')} ms; median ${times[2].toFixed(0)} ms`);
  assert.ok(times[2] < 15000);
});

test('a single-hand round played by taps pays as the table says', async () => {
  const table = 'MachineNormalPlay';
  await phone.OpenTable('btnNormalPlay', 'objNormalPlayBG/JACKS_OR_BETTER', table);
  const before = Number((await phone.State()).coins);
  const bet = Number((await phone.Text(`${table}/btnChooseBet`)).replace(/,/g, ''));
  const level = Number((await phone.Text(`${table}/btnNextBetId`)).replace('BET ', ''));
  await phone.Tap(`${table}/btnDeal`);
  await phone.WaitForState({ dealState: 'WaitDraw' });
  assert.equal(Number((await phone.State()).coins), before - bet * level, 'the deal is charged');
  await phone.Tap(`${table}/cards_1`);
  await phone.Tap(`${table}/cards_3`);
  await phone.WaitForState({ held: '0 1 0 1 0' });
  await phone.Shot(`${shots}/single_hand.png`);
  await phone.Tap(`${table}/btnDeal`);
  await phone.WaitForState({ dealState: 'Idle' });
  await phone.WaitForResult(table);
  const won = Number((await phone.Text(`${table}/txtWinCoins`)).replace(/,/g, '') || 0);
  const after = Number((await phone.State()).coins);
  assert.equal(after, before - bet * level + won, 'the credits move by the bet and the win shown');
  assert.equal(await phone.Text(`${table}/txtCredits`), after.toLocaleString('en-US'));
  assert.deepEqual(phone.errors, []);
});

test('a 25-hand round is dealt and drawn', async () => {
  await phone.BackToLobby();
  const table = 'MachineMultiPlay';
  const opening = await phone.FramesDuring(() => phone.OpenTable('btnMultiPlay', 'objMultiPlayBG/MULTIPLAY_JACKES_OR_BETTER', table));
  console.log(`opening the multi-hand table: ${opening.count} frames, worst ${opening.worst} ms of CPU`);
  for (let taps = 0; (await phone.State()).hands !== '25' && taps < 8; ++taps) await phone.Tap(`${table}/btnHands`);
  assert.equal((await phone.State()).hands, '25');
  const before = Number((await phone.State()).coins);
  await phone.Tap(`${table}/btnDeal`);
  await phone.WaitForState({ dealState: 'WaitDraw' });
  assert.ok(Number((await phone.State()).coins) < before, 'the deal is charged');
  // The table's own hand, not the small cards of the extra hands below it.
  const hand = `${table}/hand`;
  await phone.Tap(`${hand}/cards_0`);
  await phone.Tap(`${hand}/cards_4`);
  await phone.WaitForState({ held: '1 0 0 0 1' });
  const frames = await phone.FramesDuring(async () => {
    await phone.Tap(`${table}/btnDeal`);
    await phone.WaitForState({ dealState: 'Idle' }, 180000);
  });
  await phone.Shot(`${shots}/multi_hand_draw.png`);
  console.log(`25-hand draw: ${frames.count} frames, median ${frames.median} ms, worst ${frames.worst} ms of CPU`);
  assert.deepEqual(phone.errors, []);
});

test('a reload keeps the coins and the round left between deal and draw', async () => {
  await phone.BackToLobby();
  const table = 'MachineNormalPlay';
  await phone.OpenTable('btnNormalPlay', 'objNormalPlayBG/JACKS_OR_BETTER', table);
  await phone.Tap(`${table}/btnDeal`);
  await phone.WaitForState({ dealState: 'WaitDraw' });
  await phone.Tap(`${table}/cards_2`);
  await phone.WaitForState({ held: '0 0 1 0 0' });
  const left = await phone.State();
  await phone.WaitForStorage();
  await phone.Reload();
  await phone.WaitForState({ screen: 'table', dealState: 'WaitDraw' });
  const back = await phone.State();
  for (const key of ['coins', 'hand', 'held', 'mode', 'curBetId']) assert.equal(back[key], left[key], key);
  assert.deepEqual(phone.errors, []);
});

test('a second tab says the game is open elsewhere', async () => {
  const second = await context.newPage();
  await second.goto(server.url);
  await second.locator('#message').waitFor({ state: 'visible' });
  assert.match(await second.locator('#message').textContent(), /already open/);
  await second.close();
});

test('the game starts with the network cut once it was loaded', async () => {
  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  await phone.page.waitForFunction(async () => (await caches.keys()).some((name) => name.startsWith('vpoker-')));
  await context.setOffline(true);
  try {
    await phone.Reload();
    await phone.WaitForState({ scene: 'LobbyScene' });
  } finally {
    await context.setOffline(false);
  }
  assert.deepEqual(phone.errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
});

test('the top bar and the table\'s controls keep clear of a notch and a home indicator', async () => {
  await phone.WaitForState({ screen: 'table' });  // the round kept by the reload
  const kTop = 47, kBottom = 34;  // CSS pixels, as a notched phone reports them
  const centreY = (path) => phone.page.evaluate((p) => Number(Module.ccall('vpoker_locate', 'string',
    ['string', 'number', 'number'], [p, canvas.width, canvas.height]).split(' ')[1]), path);
  const settled = async (path, isThere) => {
    for (let tries = 0; tries < 100 && !isThere(await centreY(path)); ++tries) await phone.page.waitForTimeout(50);
    return centreY(path);
  };
  const height = await phone.page.evaluate(() => canvas.height);
  // Once the table has grown in from its logo, DEAL stands still at the foot of the screen.
  await phone.WaitUntilTappable('MachineNormalPlay/btnDeal');
  const deal = await settled('MachineNormalPlay/btnDeal', (y) => y > height * 0.85);
  const back = await centreY('btnBack');
  const cdp = await context.newCDPSession(phone.page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: kTop, bottom: kBottom } });
  try {
    assert.ok(Math.abs(await settled('btnBack', (y) => y > back + 1) - back - kTop * 3) < 2,
      'the way back moves below the notch');
    assert.ok(Math.abs(deal - await centreY('MachineNormalPlay/btnDeal') - kBottom * 3) < 2,
      'DEAL moves above the home indicator');
  } finally {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
  }
  assert.deepEqual(phone.errors.filter((e) => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
});
