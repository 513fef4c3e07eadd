#!/usr/bin/env python3
"""Kills the game (SIGKILL) at random moments on one data folder and starts it
again, over and over, in turn:
  - at a table of each play mode (single hand, multi-hand, multi-strike),
    anywhere in the rounds: a deal, the holds, a draw, a pay;
  - in the lobby, during a bonus collection (daily and timed), with the wheel
    open and spinning, during a purchase grant and after a watched video;
  - during start-up;
  - during the resume of a round kept by an earlier kill.
After every kill it checks:
  - the settings file passes SQLite's integrity check;
  - the next start runs;
  - the stored state is one the game committed: the last state the child
    reported, or that state one whole step on (a deal's charge with its
    experience and level rise, a round's pay, a reward) - never part of a
    step. A pay or reward is accepted only when the game's own tables allow
    it: the pay table of the game at its bet (as `vpoker paytable` prints it),
    the daily ladder, the timed steps, the wheel's discs, the coin packs and
    the video's reward;
  - what was owed is paid exactly once: a kept round comes back as it was
    kept and pays what the tables allow, an owed wheel opens again (or, spun,
    is paid at the start), an undelivered purchase is delivered, and a second
    start changes nothing more. A reward the child reported and the store
    lost, or one paid twice, counts as a reward lost or doubled.

  tools/killtest/killtest.py BUILD_DIR KILLS [--seed N] [--jobs J]

With --jobs, J workers share the kills, each on a data folder of its own
(seeds N, N+1, ...); the table adds them up.
"""
import argparse
import functools
import itertools
import multiprocessing
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "soak"))
import soak  # noqa: E402

# Experience a deal gives: 10 at the highest unlocked bet, one less per rung below, at least 1.
GAINS = range(1, 11)
# The experience that takes level L to L+1 is NEEDS[L - 1].
NEEDS = ([20, 20, 20, 30, 30, 30, 40, 40, 40, 50, 50, 50, 60, 60, 60, 70, 70, 80, 80, 90,
          90, 100, 120, 150, 160, 180, 120, 140, 150, 200, 100, 100, 150, 200, 240, 260, 200, 240, 250, 260] +
         [300, 100, 150, 200, 240, 260, 200, 240, 250, 260] * 8)
TOP_LEVEL = 120
STRIKE_LEVELS = 4

# The game's own reward tables (UIDailyBonusPanel, UITimeCollect, BigBonusFormBuilder, IAPManager, ADManager).
DAILY = [5000, 6000, 8000, 10000, 12000, 15000, 20000]
TIMED = [2000, 3000, 5000, 10000]
WHEEL_COLLECT = [1000, 5000, 1500, 2500, 500, 4000, 2000, 3000]
WHEEL_BONUS = [500, 1500, 800, 3000, 1000, 2000, 1200, 2500]
WHEEL_BET = [1, 3, 2, 5, 1, 9, 2, 4]
PACKS = [150000, 420000, 1050000, 3600000, 15000000, 45000000]
VIDEO = 3000

START_SECONDS = 120  # a loaded machine takes a while to play the opening
KEYS = ("totalCoins", "playerExp", "playerLevel", "roundInPlay", "wheelOwed", "wheelSpin", "simulatedStorePending",
        "collectCount")


def wheel_pays(level):
    """Every pay the wheel can land on at this level: multipliers up to 9 grow by level / 10 + 1."""
    scale = level // 10 + 1
    return {(bet * scale if bet <= 9 else bet) * (collect + bonus)
            for collect in WHEEL_COLLECT for bonus in WHEEL_BONUS for bet in WHEEL_BET}


class Store:
    """What the settings file holds after a kill."""

    def __init__(self, folder):
        path = os.path.join(folder, "settings.db")
        self.verdict, self.values = "ok", {}
        if os.path.exists(path):
            self.read(path)
        self.coins = int(self.values.get("totalCoins", "20000"))
        self.state = (self.coins, int(self.values.get("playerExp", 0)), int(self.values.get("playerLevel", 1)))
        self.round = self.values.get("roundInPlay")

    def read(self, path):
        db = sqlite3.connect(path)
        try:
            self.verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
            marks = ",".join("?" * len(KEYS))
            self.values = dict(db.execute(f"SELECT key, value FROM settings WHERE key IN ({marks})", KEYS).fetchall())
        finally:
            db.close()

    def owes(self):
        return "wheelOwed" in self.values or "simulatedStorePending" in self.values


def fields(round_text):
    return dict(field.split("=", 1) for field in round_text.split(";"))


def amount(text):
    """A pay as the table prints it: 250, 1,000, 37.5K, 2M."""
    text = text.replace(",", "")
    scale = {"K": 1000, "M": 1000000, "B": 1000000000}.get(text[-1], 1)
    return round(float(text.rstrip("KMB")) * scale)


@functools.lru_cache(maxsize=None)
def hand_pays(vpoker, game, mode, bet, bet_id):
    """What one hand can pay: the table's column of the bet multiplier (credits, single hand) or the
    first column (coins at the bet, the multi modes, which pay at level 1)."""
    out = subprocess.run([vpoker, "paytable", game, "--mode", mode, "--bet", str(bet)], capture_output=True,
                         text=True, check=True).stdout
    rows = [line.split("|")[1:] for line in out.splitlines() if line.count("|") == 5]
    if mode == "NormalPlay":
        return frozenset(amount(row[bet_id - 1]) * bet for row in rows)
    return frozenset(amount(row[0]) for row in rows)


@functools.lru_cache(maxsize=None)
def round_pays(vpoker, game, mode, bet, bet_id, hands):
    """Every total a round can pay, 0 included."""
    pays = {0} | hand_pays(vpoker, game, mode, bet, bet_id)
    if mode == "NormalPlay":
        return frozenset(pays)
    if mode == "MultiStrike":
        return frozenset(sum(p << level for level, p in enumerate(levels))
                         for levels in itertools.product(pays, repeat=STRIKE_LEVELS))
    totals = {0}
    for _ in range(hands):
        totals = {t + p for t in totals for p in pays}
    return frozenset(totals)


def deals_from(state, cost):
    """Every state one deal can lead to."""
    coins, exp, level = state
    if level >= TOP_LEVEL:
        return {(coins - cost, exp, level)}
    reachable = set()
    for gain in GAINS:
        after = exp + gain
        need = NEEDS[level - 1]
        reachable.add((coins - cost, after - need, level + 1) if after >= need else (coins - cost, after, level))
    return reachable


def reported_states(text):
    """The states the child reported in full; the kill may cut the last one short."""
    needed = {"coins", "exp", "level", "dealState", "hand", "held", "strike", "strikeWin", "chooseBet", "curBetId",
              "hands", "curLevel", "isRated"}
    return [b for b in soak.states(text) if needed <= b.keys()]


def run_script(vpoker, data, folder, name, text, timeout=START_SECONDS):
    path = os.path.join(folder, name)
    with open(path, "w") as out:
        out.write(text)
    return subprocess.run([vpoker, "--headless", "--script", path, "--data-dir", data], capture_output=True,
                          text=True, timeout=timeout)


def killed_child(vpoker, data, folder, text, kill_after_state, extra, startup=None):
    """Runs a child on the script and kills it: `startup` seconds after launch, or `extra` seconds after
    its kill_after_state-th state report. Returns what it printed."""
    path = os.path.join(folder, "child.vps")
    with open(path, "w") as out:
        out.write(text)
    output = os.path.join(folder, "out.txt")
    with open(output, "w") as sink:
        child = subprocess.Popen(["stdbuf", "-o0", vpoker, "--headless", "--dev", "--script", path, "--data-dir", data],
                                 stdout=sink, stderr=subprocess.DEVNULL)
        if startup is not None:
            time.sleep(startup)
        else:
            deadline = time.monotonic() + START_SECONDS
            while time.monotonic() < deadline and child.poll() is None:
                with open(output) as seen:
                    if seen.read().count("\nstrikeWin=") >= kill_after_state:
                        break
                time.sleep(0.01)
            time.sleep(extra)
        child.send_signal(signal.SIGKILL)
        child.wait()
    with open(output) as said:
        return said.read()


class KillTest:
    def __init__(self, vpoker, folder, rng):
        self.vpoker, self.folder, self.rng = vpoker, folder, rng
        self.data = os.path.join(folder, "data")
        self.day = 0  # lobby runs move on a day each, so the daily bonus is due
        self.counts = {k: 0 for k in ("kills", "at tables", "in the lobby", "at start-up", "in a resume",
                                      "torn steps", "rounds resumed", "rounds lost", "owed paid at the next start",
                                      "rewards lost or doubled", "integrity errors", "failed starts")}
        self.problems = []

    def fail(self, kind, kill, text):
        self.counts[kind] += 1
        self.problems.append(f"kill {kill}: {text}")

    def after_kill(self, kill):
        self.counts["kills"] += 1
        store = Store(self.data)
        if store.verdict != "ok":
            self.fail("integrity errors", kill, f"integrity check says {store.verdict}")
        return store

    # --- at a table ---

    def table_script(self, mode, seed):
        button, game, _ = soak.GAMES[mode]
        rng = random.Random(seed)
        lines = ["start", "wait 6", "key G", "frames 1", f"tap {button}", "wait 1.5", f"tap {game}", "wait 3"]
        lines += ["key W", "frames 1"] * (soak.TIME_SCALE - 1)
        lines += ["state"]
        if mode == "MultiStrike":
            lines += soak.strike_steps(rng, 6000)
        else:
            for _ in range(2000):
                lines += soak.round_script(mode, rng)
        return "\n".join(lines) + "\n"

    def committed_at_table(self, mode, last, store):
        """The stored state is the last one reported, or one whole step on from it."""
        bet, bet_id, hands = int(last["chooseBet"]), int(last["curBetId"]), int(last["hands"])
        cost = bet * {"NormalPlay": bet_id, "MultiPlay": hands, "MultiStrike": STRIKE_LEVELS}[mode]
        state = (int(last["coins"]), int(last["exp"]), int(last["level"]))
        found = store.state
        if found == state or found in deals_from(state, cost):
            return True
        game = last["curLevel"]
        won = found[0] - state[0]
        return found[1:] == state[1:] and won > 0 and won in round_pays(self.vpoker, game, mode, bet, bet_id, hands)

    def kill_at_table(self, kill, mode):
        self.counts["at tables"] += 1
        text = killed_child(self.vpoker, self.data, self.folder, self.table_script(mode, self.rng.randrange(1 << 30)),
                            1, self.rng.uniform(0.0, 3.0))
        store = self.after_kill(kill)
        states = reported_states(text)
        if not states:
            self.fail("failed starts", kill, f"the game did not come up within {START_SECONDS} s")
            return
        last = states[-1]
        if not self.committed_at_table(mode, last, store):
            self.fail("torn steps", kill, f"stored {store.state} is not {last['coins']} nor one step after it")
        bet_id, hands = int(last["curBetId"]), int(last["hands"])
        cost = int(last["chooseBet"]) * {"NormalPlay": bet_id, "MultiPlay": hands, "MultiStrike": STRIKE_LEVELS}[mode]
        last_state = (int(last["coins"]), int(last["exp"]), int(last["level"]))
        unreported_deal = store.state in deals_from(last_state, cost)
        waiting = last["dealState"] == "WaitDraw" and store.state == last_state and last.get("strike", "0") == "0"
        if store.round is None:
            if unreported_deal:
                self.fail("rounds lost", kill, "a deal was charged and no round was kept")
        elif waiting and mode != "MultiStrike" and fields(store.round).get("dealt") != last["hand"]:
            self.fail("rounds lost", kill, f"the hand {last['hand']} waited, the store kept {store.round!r}")
        else:
            self.resume(kill, store)

    # --- the resume of a kept round ---

    def resume_script(self, kept):
        mode = kept["mode"]
        lines = ["start", "wait 6", "state"]
        if mode == "MultiStrike":
            # Draw while a level waits; the first expectation that fails is the round's end.
            lines += ["expect-state dealState WaitDraw", "key Return", "wait 4", "state"] * STRIKE_LEVELS
        elif "drawn" not in kept:
            lines += ["key Return", "wait 3", "state"]
        return "\n".join(lines) + "\n"

    def came_back(self, first, kept):
        if first.get("screen") != "table" or first.get("mode") != kept["mode"]:
            return False
        if kept["mode"] == "MultiStrike":
            # A level kept drawn may end the ladder before the first report: back at the bottom, idle.
            return int(first["strike"]) >= int(kept["strike"]) or first.get("dealState") == "Idle"
        if "drawn" in kept:
            return first.get("dealState") == "Idle" and first.get("hand") == kept["drawn"]
        return (first.get("dealState") == "WaitDraw" and first.get("hand") == kept["dealt"]
                and first.get("held") == " ".join(kept["held"]))

    def resume(self, kill, store):
        """The kept round comes back as kept and pays what the table allows; sometimes the resume is killed first."""
        kept = fields(store.round)
        script = self.resume_script(kept)
        allowed = round_pays(self.vpoker, kept["game"], kept["mode"], int(kept["bet"]), int(kept["betId"]),
                             int(kept["hands"]))
        if self.rng.random() < 0.5:
            self.counts["in a resume"] += 1
            killed_child(self.vpoker, self.data, self.folder, script, 1, self.rng.uniform(0.0, 1.5))
            before, store = store, self.after_kill(kill)
            if store.round is None:
                # The resume ended the round before the kill: paid once, as its table allows.
                if store.coins - before.coins not in allowed:
                    self.fail("rewards lost or doubled", kill, f"a resume killed at its end paid {store.coins - before.coins}")
                return
            kept = fields(store.round)
            script = self.resume_script(kept)
        run = run_script(self.vpoker, self.data, self.folder, "resume.vps", script)
        found = list(soak.states(run.stdout))
        if not found:
            self.fail("failed starts", kill, f"the resume did not start: {run.stderr.strip()[:200]}")
            return
        after = Store(self.data)
        paid = int(found[-1]["coins"]) - store.coins
        if not self.came_back(found[0], kept):
            self.fail("rounds lost", kill, f"the round kept as {store.round!r} did not come back")
        elif found[-1].get("dealState") != "Idle" or after.round is not None:
            self.fail("rounds lost", kill, f"the round kept as {store.round!r} did not end when played out")
        elif paid not in allowed:
            self.fail("rewards lost or doubled", kill, f"the resumed round paid {paid}, which its table does not allow")
        else:
            self.counts["rounds resumed"] += 1

    # --- in the lobby ---

    def lobby_script(self, step, pack):
        """Returns the script and, per state report after the first, the pays that step may bring."""
        # February to November, clear of the Christmas offer that opens over the lobby.
        year, month, day = 2027 + self.day // 280, 2 + self.day // 28 % 10, 1 + self.day % 28
        date = f"clock {year}-{month:02d}-{day:02d} 10:00:00"
        lines = [date, "ads fill on", f"set collectCount int {step}", "set nextSeconds int 0", "start", "wait 3", "state",
                 "tap btnDailyBonus", "wait 1", "tap UIDailyBonusPanel/btnCollect", "frames 1", "state",
                 "wait 1", "key Escape", "wait 1", "tap UITimeCollect/btnCollect", "frames 1", "state"]
        pays = [set(DAILY), {TIMED[step]} if step < len(TIMED) else {0}]
        if step == len(TIMED):
            lines += ["wait 0.5", "tap spinButton", "frames 1", "state", "wait 4", "tap collectButton", "frames 1",
                      "state", "wait 2.5"]
            pays += [{0}, "wheel"]
        lines += ["wait 1", "tap btnShop", "wait 1", f"tap UIShopPanel/btnBuyCoin{pack + 1}", "frames 2", "state",
                  "wait 1", "key Escape", "wait 1", "tap objVideoPanel/btnWatchVideo", "ad-finish watched", "frames 1",
                  "state", "wait 3"]
        pays += [{PACKS[pack]}, {VIDEO}]
        return "\n".join(lines) + "\n", pays

    def settle_script(self, store):
        """The next start: an owed wheel opened again is spun and collected; the rest happens at the start."""
        lines = ["start", "wait 4", "state"]
        if "wheelOwed" in store.values and "wheelSpin" not in store.values:
            lines += ["tap spinButton", "wait 4", "tap collectButton", "frames 1", "state", "wait 2.5"]
        return "\n".join(lines) + "\n"

    def settle(self, kill, store):
        """What the store owes is paid once at the next start, and nothing more at the one after."""
        level = store.state[2]
        owed = set()
        if "wheelOwed" in store.values:
            owed = wheel_pays(level)
        pending = store.values.get("simulatedStorePending")
        if pending:
            owed = {w + p for w in (owed or {0}) for p in PACKS}
        run = run_script(self.vpoker, self.data, self.folder, "settle.vps", self.settle_script(store))
        found = list(soak.states(run.stdout))
        if run.returncode != 0 or not found:
            self.fail("failed starts", kill, f"the next start failed: {run.stderr.strip()[:200]}")
            return
        paid = int(found[-1]["coins"]) - store.coins
        if owed:
            self.counts["owed paid at the next start"] += 1
            if paid not in owed:
                self.fail("rewards lost or doubled", kill, f"the next start paid {paid} for what was owed")
        elif paid != 0:
            self.fail("rewards lost or doubled", kill, f"the next start paid {paid} with nothing owed")
        again = run_script(self.vpoker, self.data, self.folder, "again.vps", "start\nwait 4\nstate\n")
        then = list(soak.states(again.stdout))
        after = Store(self.data)
        if not then or int(then[-1]["coins"]) != int(found[-1]["coins"]) or after.owes():
            self.fail("rewards lost or doubled", kill, "a second start changed the coins or still owed something")

    def kill_in_lobby(self, kill):
        self.counts["in the lobby"] += 1
        before = Store(self.data)
        # Half the runs end the timed cycle, so the wheel is open or spinning at many kills.
        step = len(TIMED) if self.rng.random() < 0.5 else self.rng.randrange(len(TIMED))
        script, pays = self.lobby_script(step, self.rng.randrange(len(PACKS)))
        self.day += 1
        reports = len(pays) + 1
        text = killed_child(self.vpoker, self.data, self.folder, script, self.rng.randrange(1, reports + 1),
                            self.rng.choice([0.0, 0.0, self.rng.uniform(0.0, 0.05)]))
        store = self.after_kill(kill)
        states = [b for b in soak.states(text) if "isRated" in b]
        if not states:
            self.fail("failed starts", kill, f"the game did not come up within {START_SECONDS} s")
            return
        if int(states[0]["coins"]) != before.coins:
            self.fail("rewards lost or doubled", kill, f"the lobby opened with {states[0]['coins']}, the store had {before.coins}")
        last = int(states[-1]["coins"])
        step_pays = pays[len(states) - 1] if len(states) - 1 < len(pays) else {0}
        if step_pays == "wheel":
            step_pays = wheel_pays(before.state[2])
        won = store.coins - last
        if won < 0:
            self.fail("rewards lost or doubled", kill, f"the child reported {last} coins, the store kept {store.coins}")
        elif won != 0 and won not in step_pays:
            self.fail("torn steps", kill, f"stored {store.coins} is not {last} nor one reward after it")
        self.settle(kill, store)

    # --- at start-up ---

    def kill_at_start_up(self, kill):
        self.counts["at start-up"] += 1
        before = Store(self.data)
        killed_child(self.vpoker, self.data, self.folder, "start\nwait 6\nstate\n", 0, 0, self.rng.uniform(0.0, 0.4))
        store = self.after_kill(kill)
        if store.state != before.state or store.round != before.round:
            self.fail("torn steps", kill, f"a start changed the store from {before.state} to {store.state}")
        self.settle(kill, store)

    def run(self, kills):
        os.makedirs(self.data, exist_ok=True)
        turns = ["NormalPlay", "MultiPlay", "MultiStrike", "lobby", "start-up"]
        for kill in range(kills):
            turn = turns[kill % len(turns)]
            if turn == "lobby":
                self.kill_in_lobby(kill)
            elif turn == "start-up":
                self.kill_at_start_up(kill)
            else:
                self.kill_at_table(kill, turn)


def worker(job):
    vpoker, kills, seed = job
    with tempfile.TemporaryDirectory(prefix="vp-kill-") as folder:
        test = KillTest(vpoker, folder, random.Random(seed))
        test.run(kills)
    return test.counts, [f"seed {seed}, {problem}" for problem in test.problems]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("kills", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=1)
    args = parser.parse_args()
    vpoker = os.path.join(args.build, "vpoker")
    jobs = [(vpoker, args.kills // args.jobs + (1 if j < args.kills % args.jobs else 0), args.seed + j)
            for j in range(args.jobs)]
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.map(worker, jobs)
    counts = {key: sum(result[0][key] for result in results) for key in results[0][0]}
    problems = [problem for result in results for problem in result[1]]
    print("| " + " | ".join(counts) + " |")
    print("|" + "---|" * len(counts))
    print("| " + " | ".join(str(counts[k]) for k in counts) + " |")
    for problem in problems[:20]:
        print("FAIL " + problem)
    failed = any(counts[k] for k in ("torn steps", "rounds lost", "rewards lost or doubled", "integrity errors",
                                     "failed starts"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
