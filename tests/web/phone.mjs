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

// How long a wait may take before the test fails, and how many frames an
// object must keep its place to count as still.
const kPatience = 90000;
const kStillFrames = 3;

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
    await this.WaitInPage('the game never started', () => window.Module && Module.calledRun);
  }

  async State() {
    const text = await this.page.evaluate(() => Module.ccall('vpoker_state', 'string', [], []));
    return Object.fromEntries(text.split('\n').filter(Boolean).map((line) => {
      const at = line.indexOf('=');
      return [line.slice(0, at), line.slice(at + 1)];
    }));
  }

  // The state once it has every wanted value; a picture of the page is kept when it never does.
  // The waits are long: on a loaded machine the game's frames, and so its clock, crawl.
  async WaitForState(wanted, timeout = kPatience) {
    const state = await this.PollState(wanted, timeout);
    if (state.matched) return state.values;
    throw await this.Failure(`no state ${JSON.stringify(wanted)} within ${timeout} ms; last: ${JSON.stringify(state.values)}`);
  }

  // Waits until check (run in the page with arg) answers true.
  async WaitInPage(what, check, arg, timeout = kPatience) {
    try {
      await this.page.waitForFunction(check, arg, { polling: 50, timeout });
    } catch {
      throw await this.Failure(`${what} within ${timeout} ms`);
    }
  }

  async Failure(message) {
    const picture = `${this.failures}/failed-${Date.now()}.png`;
    await this.page.screenshot({ path: picture }).catch(() => {});
    return new Error(`${message} (see ${picture})`);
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
  // the screen has not answered and the object still takes taps, as a player
  // taps again on a screen that did not react.
  async TapUntil(path, wanted) {
    for (let tries = 0; tries < 3; ++tries) {
      if (tries === 0 || (await this.Reaches(path))) await this.Tap(path);
      if ((await this.PollState(wanted, 15000)).matched) return;
    }
    await this.WaitForState(wanted);
  }

  async Reaches(path) {
    return this.page.evaluate((p) => Module.ccall('vpoker_reaches', 'number', ['string'], [p]) === 1, path);
  }

  // Until a tap at the object's centre would reach it and it stands still
  // there (not sliding or popping in) over a few frames.
  async WaitUntilTappable(path) {
    await this.WaitInPage(`no tappable ${path}`, ([p, frames]) => {
      if (!window.Module || !Module.calledRun || !Module.ccall('vpoker_reaches', 'number', ['string'], [p])) return false;
      if (/interactable=0/.test(Module.ccall('vpoker_facts', 'string', ['string'], [p]))) return false;
      const at = Module.ccall('vpoker_locate', 'string', ['string', 'number', 'number'], [p, canvas.width, canvas.height]);
      const still = window.vpStill || (window.vpStill = {});
      const seen = still[p];
      if (!seen || seen.at !== at) {
        still[p] = { at, frame: Module.vpFrames };
        return false;
      }
      return Module.vpFrames - seen.frame >= frames;
    }, [path, kStillFrames]);
    await this.page.evaluate((p) => delete window.vpStill[p], path);
  }

  // Until the game has run a few more frames, so what was given to it has been taken.
  async WaitFrames(count) {
    const from = await this.page.evaluate(() => Module.vpFrames || 0);
    await this.WaitInPage(`not ${count} frames`, ([f, n]) => (Module.vpFrames || 0) >= f + n, [from, count]);
  }

  // Until a round's result shows whole: GAME OVER for a loss, or a win that
  // stopped counting up (the credits take the win at once, the WIN label counts).
  async WaitForResult(table) {
    await this.WaitInPage('the result never settled', ([t, frames]) => {
      const text = (path) => (/text="([^"]*)"/.exec(Module.ccall('vpoker_facts', 'string', ['string'], [path])) || [])[1];
      if (text(`${t}/txtStateTip`) === 'GAME OVER') return true;
      const win = text(`${t}/txtWinCoins`), seen = window.vpWin;
      if (!win || win === '0' || !seen || seen.win !== win) {
        window.vpWin = { win, frame: Module.vpFrames };
        return false;
      }
      return Module.vpFrames - seen.frame >= frames;
    }, [table, kStillFrames]);
    await this.page.evaluate(() => delete window.vpWin);
  }

  // Until no write of the settings is still on its way into the browser's storage.
  async WaitForStorage() {
    await this.WaitInPage('the settings never reached the storage', () => !Module.vpSync || (!Module.vpSync.running && !Module.vpSync.again));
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

  // A finger's tap at the object's centre, in the page's CSS pixels, once it would reach it.
  async Tap(path) {
    await this.WaitUntilTappable(path);
    const at = await this.page.evaluate((p) => {
      const where = Module.ccall('vpoker_locate', 'string', ['string', 'number', 'number'], [p, canvas.width, canvas.height]);
      if (!where) return null;
      const [x, y] = where.split(' ').map(Number), ratio = canvas.width / canvas.clientWidth;
      return { x: x / ratio, y: y / ratio };
    }, path);
    if (!at) throw new Error(`no object ${path} to tap`);
    await this.page.touchscreen.tap(at.x, at.y);
    await this.WaitFrames(2);  // pressed on one frame, released on the next
  }

  // From the lobby's main screen to a table whose deal button takes taps.
  async OpenTable(lobbyButton, game, table) {
    await this.WaitForState({ scene: 'LobbyScene', screen: 'main' });
    await this.TapUntil(lobbyButton, { screen: 'list' });
    await this.TapUntil(game, { screen: 'table' });
    await this.WaitUntilTappable(`${table}/btnDeal`);
  }

  // The back key, pressed until the lobby's main screen shows, each press once the last was answered.
  async BackToLobby() {
    for (let presses = 0; presses < 6; ++presses) {
      const screen = (await this.State()).screen;
      if (screen === 'main') return;
      await this.page.keyboard.press('Escape');
      await this.WaitInPage(`the back key left ${screen} open`, (from) => {
        const now = /\nscreen=([^\n]*)/.exec('\n' + Module.ccall('vpoker_state', 'string', [], []));
        return now && now[1] !== from;
      }, screen, 10000).catch(() => {});
    }
    await this.WaitForState({ screen: 'main' }, 1);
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
    }, null, { polling: 10, timeout: kPatience });
    return Date.now() - start;
  }
}
