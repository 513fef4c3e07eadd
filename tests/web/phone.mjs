// A weekday afternoon in March with no seasonal popup; the clock runs on from
// there. Run in the page before its own scripts.
export function FixClock() {
  const kStart = Date.UTC(2026, 2, 4, 14, 0, 0);
  const RealDate = Date, offset = kStart - RealDate.now();
  class FixedDate extends RealDate {
    constructor(...args) { if (args.length === 0) super(RealDate.now() + offset); else super(...args); }
    static now() { return RealDate.now() + offset; }
  }
  globalThis.Date = FixedDate;
}

// One emulated phone with the game's page open, and what a test does with it.
export class Phone {
  static kDevice = {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    timezoneId: 'UTC', locale: 'en-US',
  };
  // Headless Chromium's software WebGL; autoplay so the sound runs; no calls to outside services.
  static kBrowserFlags = [
    '--autoplay-policy=no-user-gesture-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  ];

  static async Open(context, url, failures) {
    const phone = new Phone(await context.newPage(), url, failures);
    await phone.Reload();
    return phone;
  }

  constructor(page, url, failures) {
    this.page = page;
    this.url = url;
    this.failures = failures;
    this.errors = [];
    page.on('console', (message) => { if (message.type() === 'error') this.errors.push(message.text()); });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  async Reload() {
    await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 30000 });
  }

  async State() {
    const text = await this.page.evaluate(() => Module.ccall('vpoker_state', 'string', [], []));
    return Object.fromEntries(text.split('\n').filter(Boolean).map((line) => {
      const at = line.indexOf('=');
      return [line.slice(0, at), line.slice(at + 1)];
    }));
  }

  // The state once it has every wanted value; a picture of the page is kept when it never does.
  async WaitForState(wanted, timeout = 30000) {
    const state = await this.PollState(wanted, timeout);
    if (state.matched) return state.values;
    const picture = `${this.failures}/failed-${Date.now()}.png`;
    await this.page.screenshot({ path: picture }).catch(() => {});
    throw new Error(`no state ${JSON.stringify(wanted)} within ${timeout} ms (see ${picture}); last: ${JSON.stringify(state.values)}`);
  }

  async PollState(wanted, timeout) {
    const until = Date.now() + timeout;
    let values = {};
    while (Date.now() < until) {
      values = await this.State().catch(() => ({}));
      if (Object.entries(wanted).every(([key, value]) => values[key] === value)) return { matched: true, values };
      await this.page.waitForTimeout(50);
    }
    return { matched: false, values };
  }

  // A tap that should move the game on: tapped again (at most twice more) while
  // the screen has not answered yet, as a player taps again on a screen still moving in.
  async TapUntil(path, wanted) {
    for (let tries = 0; tries < 3; ++tries) {
      await this.Tap(path);
      if ((await this.PollState(wanted, 5000)).matched) return;
    }
    await this.WaitForState(wanted, 1);
  }

  async Facts(path) {
    return this.page.evaluate((p) => Module.ccall('vpoker_facts', 'string', ['string'], [p]), path);
  }

  async Text(path) {
    const facts = await this.Facts(path);
    const match = /text="((?:[^"\\]|\\.)*)"/.exec(facts);
    if (!match) throw new Error(`${path} shows no text (${facts || 'no such object'})`);
    return match[1];
  }

  // A finger's tap at the object's centre, in the page's CSS pixels.
  async Tap(path) {
    const at = await this.page.evaluate((p) => {
      const where = Module.ccall('vpoker_locate', 'string', ['string', 'number', 'number'], [p, canvas.width, canvas.height]);
      if (!where) return null;
      const [x, y] = where.split(' ').map(Number), ratio = canvas.width / canvas.clientWidth;
      return { x: x / ratio, y: y / ratio };
    }, path);
    if (!at) throw new Error(`no object ${path} to tap`);
    await this.page.touchscreen.tap(at.x, at.y);
    await this.page.waitForTimeout(120);  // a frame or more for the game to take it
  }

  async OpenTable(lobbyButton, game) {
    await this.WaitForState({ scene: 'LobbyScene', screen: 'main' });
    await this.page.waitForTimeout(1500);
    await this.TapUntil(lobbyButton, { screen: 'list' });
    await this.page.waitForTimeout(1200);
    await this.TapUntil(game, { screen: 'table' });
    await this.page.waitForTimeout(3000);  // the game's logos fade in
  }

  async BackToLobby() {
    for (let i = 0; i < 4 && (await this.State()).screen !== 'main'; ++i) {
      await this.page.keyboard.press('Escape');
      await this.page.waitForTimeout(1300);
    }
  }

  async Shot(file) {
    await this.page.screenshot({ path: file });
  }

  // The frames' CPU times while act runs (recorded by the page's main loop).
  async FramesDuring(act) {
    const from = await this.page.evaluate(() => (Module.vpFrameTimes || []).length);
    await act();
    const times = await this.page.evaluate((f) => Module.vpFrameTimes.slice(f), from);
    const sorted = [...times].sort((a, b) => a - b);
    return { count: times.length, median: sorted[sorted.length >> 1]?.toFixed(2), worst: sorted.at(-1)?.toFixed(2) };
  }

  // Milliseconds from navigation to the lobby's main screen taking taps.
  async TimeStart() {
    const start = Date.now();
    await this.page.goto(this.url);
    await this.page.waitForFunction(() => {
      if (!window.Module || !Module.calledRun) return false;
      return /\nscreen=main\n/.test('\n' + Module.ccall('vpoker_state', 'string', [], []));
    }, null, { polling: 10, timeout: 30000 });
    return Date.now() - start;
  }
}
