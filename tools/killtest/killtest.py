#!/usr/bin/env python3
"""Plays single-hand rounds in a child process on one data folder, kills it
with SIGKILL at random moments, starts it again on the same folder, and after
every kill checks:
  - the settings file passes SQLite's integrity check;
  - the next start runs (the game comes up and reports its state);
  - the stored coins, experience and level are a state the game committed:
    the last state the child reported, or that state one whole step on (a
    deal's charge with its experience and level rise, or a round's pay) -
    never part of a step.
After a kill with a round in play (between a deal's charge and its pay), the
next start must reopen that round: waiting for the draw with the same cards and
holds, or, when DRAW was already pressed, drawing the cards that were fixed at
the press. A round lost is a charge kept with no round kept (while no draw can have
ended it yet), a round kept that is not the hand the child last showed
waiting, or a kept round that does not come back so. The start that finds it plays it out before the next run.

  tools/killtest/killtest.py BUILD_DIR KILLS [--seed N]
"""
import argparse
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

COST = 100  # the starting bet, one credit
# Experience a deal gives: 10 at the highest unlocked bet, one less per rung below, at least 1.
GAINS = range(1, 11)
# The experience that takes level L to L+1 is NEEDS[L - 1].
NEEDS = ([20, 20, 20, 30, 30, 30, 40, 40, 40, 50, 50, 50, 60, 60, 60, 70, 70, 80, 80, 90,
          90, 100, 120, 150, 160, 180, 120, 140, 150, 200, 100, 100, 150, 200, 240, 260, 200, 240, 250, 260] +
         [300, 100, 150, 200, 240, 260, 200, 240, 250, 260] * 8)
TOP_LEVEL = 120


def stored(folder):
    db = sqlite3.connect(os.path.join(folder, "settings.db"))
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        values = dict(db.execute("SELECT key, value FROM settings WHERE key IN "
                                 "('totalCoins', 'playerExp', 'playerLevel', 'roundInPlay')").fetchall())
    finally:
        db.close()
    state = (int(values.get("totalCoins", "20000")), int(values.get("playerExp", 0)), int(values.get("playerLevel", 1)))
    return verdict, state, values.get("roundInPlay")


def fields(round_text):
    return dict(field.split("=", 1) for field in round_text.split(";"))


RESUME_SCRIPT = "start\nwait 6\nstate\nkey Return\nwait 3\nstate\n"


def resumed(vpoker, data, folder, round_text):
    """True when the next start shows the stored round as it was kept; it is played out either way."""
    path = os.path.join(folder, "resume.vps")
    with open(path, "w") as out:
        out.write(RESUME_SCRIPT)
    run = subprocess.run([vpoker, "--headless", "--script", path, "--data-dir", data],
                         capture_output=True, text=True, timeout=START_SECONDS)
    found = list(soak.states(run.stdout))
    if run.returncode != 0 or not found:
        return False
    first, kept = found[0], fields(round_text)
    held = " ".join(kept["held"])
    if "drawn" in kept:
        return first.get("screen") == "table" and first.get("dealState") == "Idle" and first.get("hand") == kept["drawn"]
    return (first.get("screen") == "table" and first.get("dealState") == "WaitDraw"
            and first.get("hand") == kept["dealt"] and first.get("held") == held)


def deals_from(state):
    """Every state one deal can lead to."""
    coins, exp, level = state
    if level >= TOP_LEVEL:
        return {(coins - COST, exp, level)}
    reachable = set()
    for gain in GAINS:
        after = exp + gain
        need = NEEDS[level - 1]
        reachable.add((coins - COST, after - need, level + 1) if after >= need else (coins - COST, after, level))
    return reachable


def committed(last, found):
    """found is last, or last one whole step on."""
    if found == last or found in deals_from(last):
        return True
    coins, exp, level = found
    won = coins - last[0]
    return (exp, level) == last[1:] and won > 0 and won % COST == 0


START_SECONDS = 120  # a loaded machine takes a while to play the opening


def wait_for_first_state(child, output):
    """True once the child has reported its state at the table; False when it ended or took too long."""
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline and child.poll() is None:
        with open(output) as text:
            if "\nstrikeWin=" in text.read():
                return True
        time.sleep(0.05)
    return False


def reported_states(text):
    """The states the child reported in full; the kill may cut the last one short."""
    whole = [b for b in soak.states(text) if {"coins", "exp", "level", "dealState", "hand"} <= b.keys()]
    return [(int(b["coins"]), int(b["exp"]), int(b["level"]), b["dealState"], b["hand"]) for b in whole]


def script(seed):
    rng = random.Random(seed)
    lines = ["start", "wait 6", "key G", "frames 1", "tap btnNormalPlay", "wait 1.5",
             "tap objNormalPlayBG/JACKS_OR_BETTER", "wait 3"]
    lines += ["key W", "frames 1"] * (soak.TIME_SCALE - 1)
    lines += ["state"]
    for _ in range(20000):
        lines += soak.round_script("NormalPlay", rng)
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("kills", type=int)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    vpoker = os.path.join(args.build, "vpoker")
    rng = random.Random(args.seed)
    counts = {"kills": 0, "torn steps": 0, "rounds resumed": 0, "rounds lost": 0, "integrity errors": 0,
              "failed starts": 0}
    problems = []
    with tempfile.TemporaryDirectory(prefix="vp-kill-") as folder:
        data = os.path.join(folder, "data")
        for kill in range(args.kills):
            path = os.path.join(folder, f"run{kill % 2}.vps")
            with open(path, "w") as out:
                out.write(script(rng.randrange(1 << 30)))
            output = os.path.join(folder, "out.txt")
            with open(output, "w") as sink:
                child = subprocess.Popen(["stdbuf", "-o0", vpoker, "--headless", "--dev", "--script", path,
                                          "--data-dir", data], stdout=sink, stderr=subprocess.DEVNULL)
                started = wait_for_first_state(child, output)
                if started:
                    # Anywhere in the rounds that follow: a deal, the holds, a draw, a pay.
                    time.sleep(rng.uniform(0.0, 3.0))
                child.send_signal(signal.SIGKILL)
                child.wait()
            counts["kills"] += 1
            with open(output) as text:
                states = reported_states(text.read())
            verdict, found, round_text = stored(data)
            if verdict != "ok":
                counts["integrity errors"] += 1
                problems.append(f"kill {kill}: integrity check says {verdict}")
            if not states:
                counts["failed starts"] += 1
                problems.append(f"kill {kill}: the game did not come up within {START_SECONDS} s")
                continue
            last = states[-1]
            if not committed(last[:3], found):
                counts["torn steps"] += 1
                problems.append(f"kill {kill}: stored {found} is not {last[:3]} nor one step after it")
            # A charge the child had not yet reported as a dealt hand: the round has not been drawn.
            unreported_deal = found in deals_from(last[:3])
            waiting = last[3] == "WaitDraw" and found == last[:3]
            if round_text is None:
                if unreported_deal:
                    counts["rounds lost"] += 1
                    problems.append(f"kill {kill}: a deal was charged and no round was kept")
            elif waiting and fields(round_text).get("dealt") != last[4]:
                counts["rounds lost"] += 1
                problems.append(f"kill {kill}: the hand {last[4]} waited, the store kept {round_text!r}")
            elif resumed(vpoker, data, folder, round_text):
                counts["rounds resumed"] += 1
            else:
                counts["rounds lost"] += 1
                problems.append(f"kill {kill}: the round kept as {round_text!r} did not come back")
    print("| " + " | ".join(counts) + " |")
    print("|" + "---|" * len(counts))
    print("| " + " | ".join(str(counts[k]) for k in counts) + " |")
    for problem in problems[:20]:
        print("FAIL " + problem)
    failed = counts["torn steps"] or counts["rounds lost"] or counts["integrity errors"] or counts["failed starts"]
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
