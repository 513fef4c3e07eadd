#!/usr/bin/env python3
"""Autoplay of one play mode for N rounds through the headless driver, with
invariant checks on every round:
  - coins never negative;
  - every change of the total is the round's cost (the same each round) or a
    win priced in whole bets;
  - no card twice in the dealt or the final hand;
  - single hand: the pay equals `vpoker eval` of the final hand (every
    EVAL_EVERY-th round, run as its own process).
At the end of the run, the coin total the next start loads from the settings
file must be the ledger: the starting total minus every charge plus every pay
the checks accepted. The game's memory is sampled while it plays; a footprint
that keeps growing through the run is a failure.
Prints rounds per second, the observed return and the memory samples.

  tools/soak/soak.py BUILD_DIR MODE ROUNDS [--seed N] [--eval-every K]
  MODE: NormalPlay | MultiPlay | MultiStrike
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

GAMES = {
    "NormalPlay": ("btnNormalPlay", "objNormalPlayBG/JACKS_OR_BETTER", "JACKS_OR_BETTER"),
    "MultiPlay": ("btnMultiPlay", "objMultiPlayBG/MULTIPLAY_JACKES_OR_BETTER", None),
    "MultiStrike": ("btnMultiStrike", "objMultiStrikeBG/MULTISTRIKE_JACKES_OR_BETTER", None),
}
TIME_SCALE = 20  # the developer key W raises the time scale by one per press
# Unscaled seconds from DEAL to WaitDraw, and from DRAW to the next DEAL (a
# strike round plays up to four levels before it ends), at TIME_SCALE.
WAITS = {"NormalPlay": (0.15, 0.2), "MultiPlay": (0.15, 3), "MultiStrike": (0.15, 0.8)}
# What the autoplay holds, said beside the return it observes.
STRATEGY = ("random holds: each card kept with chance 1/2, so the return is far below the table's; "
            "`vpoker analyze GAME` gives the return of the best play")


def round_script(mode, rng):
    deal, draw = WAITS[mode]
    lines = ["key Return", f"wait {deal}", "expect-state dealState WaitDraw", "state"]
    for card in range(1, 6):
        if rng.random() < 0.5:
            lines.append(f"key {card}")
    lines += ["key Return", f"wait {draw}", "expect-state dealState Idle", "state"]
    # A big win shows its panel over the table until it is collected; the
    # script cannot know whether one is up, so it taps only if it is.
    lines += ["wait 0.5", "tap-if-shown btnWinCollect", "wait 0.1"]
    return lines


def strike_steps(rng, steps):
    """A strike round draws once per level until a level wins nothing, so the
    script only ever presses DEAL/DRAW and the checker tells deals from draws
    by the coins: a fall is a charge, a rise a pay."""
    lines = []
    for _ in range(steps):
        lines += ["key Return", "wait 0.35", "tap-if-shown btnWinCollect", "wait 0.05", "state"]
        lines += [f"key {card}" for card in range(1, 6) if rng.random() < 0.5]
    return lines


def make_script(mode, rounds, seed):
    button, game, _ = GAMES[mode]
    rng = random.Random(seed)
    lines = [f"seed {seed}", "clear-settings", "start", "wait 6", "key G", f"tap {button}", "wait 1.5",
             f"tap {game}", "wait 3"]
    lines += ["key W", "frames 1"] * (TIME_SCALE - 1)
    lines += [f"expect-state timeScale {TIME_SCALE}"]
    lines += ["frames 1", "state"]
    if mode == "MultiStrike":
        # About 2.4 steps a round; the checker stops counting at the rounds asked for.
        return "\n".join(lines + strike_steps(rng, rounds * 3)) + "\n"
    for _ in range(rounds):
        lines += round_script(mode, rng)
    return "\n".join(lines) + "\n"


def states(output):
    block = None
    for line in output.splitlines():
        if line.startswith("frame="):
            if block is not None:
                yield block
            block = {}
        if block is not None and "=" in line:
            key, _, value = line.partition("=")
            block[key] = value
    if block is not None:
        yield block


def check_rounds(mode, blocks, vpoker, eval_every, failures):
    start = blocks[0]
    coins = int(start["coins"])
    cost = None
    paid = spent = 0
    evals = 0
    rounds = 0
    for index in range(1, len(blocks) - 1, 2):
        dealt, drawn = blocks[index], blocks[index + 1]
        rounds += 1
        after_deal, after_draw = int(dealt["coins"]), int(drawn["coins"])
        charge = coins - after_deal
        cost = charge if cost is None else cost
        win = after_draw - after_deal
        bet = int(dealt["chooseBet"])
        problems = []
        if min(after_deal, after_draw) < 0:
            problems.append("coins went negative")
        if charge != cost:
            problems.append(f"charge {charge} is not the round's cost {cost}")
        if win < 0 or win % bet:
            problems.append(f"win {win} is not priced in whole bets of {bet}")
        for name, block in (("dealt", dealt), ("final", drawn)):
            cards = block["hand"].split()
            if len(set(cards)) != len(cards):
                problems.append(f"a card twice in the {name} hand {block['hand']}")
        if mode == "NormalPlay" and eval_every and rounds % eval_every == 0:
            evals += 1
            game = GAMES[mode][2]
            out = subprocess.run([vpoker, "eval", game, "--level", drawn["curBetId"], "--bet", str(bet)] +
                                 drawn["hand"].split(), capture_output=True, text=True).stdout
            best = int(out.strip().splitlines()[-1].split()[-1])
            if best != win:
                problems.append(f"paid {win} but eval says {best} for {drawn['hand']}")
        for problem in problems:
            failures.append(f"round {rounds}: {problem}")
        spent += charge
        paid += win
        coins = after_draw
    return rounds, spent, paid, evals


def check_strike(blocks, rounds_wanted, failures):
    coins = int(blocks[0]["coins"])
    cost = None
    rounds = spent = paid = 0
    # Every step is checked and booked; the rounds beyond those asked for are not counted.
    for step, block in enumerate(blocks[1:], 1):
        now = int(block["coins"])
        change = now - coins
        bet = int(block["chooseBet"])
        if now < 0:
            failures.append(f"step {step}: coins went negative")
        if change < 0:
            cost = -change if cost is None else cost
            if -change != cost:
                failures.append(f"step {step}: charge {-change} is not the round's cost {cost}")
            rounds += 1
            spent -= change
        elif change > 0:
            if change % bet:
                failures.append(f"step {step}: win {change} is not priced in whole bets of {bet}")
            paid += change
        if block["dealState"] == "WaitDraw":
            cards = block["hand"].split()
            if len(set(cards)) != len(cards):
                failures.append(f"step {step}: a card twice in the hand {block['hand']}")
        coins = now
    return min(rounds, rounds_wanted), spent, paid, 0


# Sampling the resident memory this often; the growth check compares the
# samples of the run's third tenth (start-up is over by then) with those of its last.
SAMPLE_SECONDS = 0.5
MOST_GROWTH_MB = 16


def resident_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return None


def run_sampled(command):
    """Runs the command to its end, sampling its resident memory: (status, stdout, stderr, samples)."""
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    output = {}
    readers = [threading.Thread(target=lambda name, stream: output.__setitem__(name, stream.read()), args=pair)
               for pair in (("out", process.stdout), ("err", process.stderr))]
    for reader in readers:
        reader.start()
    samples = []
    while process.poll() is None:
        sample = resident_mb(process.pid)
        if sample is not None:
            samples.append(sample)
        time.sleep(SAMPLE_SECONDS)
    for reader in readers:
        reader.join()
    return process.returncode, output.get("out", ""), output.get("err", ""), samples


def memory_report(samples, failures):
    if not samples:
        return "memory_mb samples=0"
    tenth = max(1, len(samples) // 10)
    early = max(samples[2 * tenth:3 * tenth] or samples[:tenth])
    late = max(samples[-tenth:])
    if len(samples) >= 20 and late - early > MOST_GROWTH_MB:
        failures.append(f"memory grew from {early:.1f} MB early in the run to {late:.1f} MB at its end")
    series = " ".join(f"{samples[i]:.0f}" for i in range(0, len(samples), tenth))
    return (f"memory_mb samples={len(samples)} early={early:.1f} late={late:.1f} peak={max(samples):.1f} "
            f"every_tenth=[{series}]")


def stored_total(vpoker, data):
    """The coin total the next start of the game loads from the data folder."""
    with tempfile.NamedTemporaryFile("w", suffix=".vps", delete=False) as script:
        script.write("start\nwait 3\nstate\n")
    try:
        run = subprocess.run([vpoker, "--headless", "--script", script.name, "--data-dir", data],
                             capture_output=True, text=True)
    finally:
        os.unlink(script.name)
    blocks = list(states(run.stdout))
    return int(blocks[-1]["coins"]) if run.returncode == 0 and blocks else None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("mode", choices=sorted(GAMES))
    parser.add_argument("rounds", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--eval-every", type=int, default=20)
    args = parser.parse_args()
    vpoker = os.path.join(args.build, "vpoker")

    failures = []
    with tempfile.TemporaryDirectory(prefix="vp-soak-") as folder:
        script = os.path.join(folder, "soak.vps")
        data = os.path.join(folder, "data")
        with open(script, "w") as out:
            out.write(make_script(args.mode, args.rounds, args.seed))
        started = time.monotonic()
        status, stdout, stderr, samples = run_sampled([vpoker, "--headless", "--dev", "--script", script,
                                                       "--data-dir", data])
        seconds = time.monotonic() - started
        if status != 0:
            failures.append(f"the run ended with status {status}: {stderr.strip()[:400]}")
        blocks = list(states(stdout))
        if not blocks:
            rounds, spent, paid, evals = 0, 0, 0, 0
        elif args.mode == "MultiStrike":
            rounds, spent, paid, evals = check_strike(blocks, args.rounds, failures)
        else:
            rounds, spent, paid, evals = check_rounds(args.mode, blocks, vpoker, args.eval_every, failures)
        ledger = int(blocks[0]["coins"]) - spent + paid if blocks else None
        stored = stored_total(vpoker, data)
    if stored != ledger:
        failures.append(f"the next start loads {stored} coins, the ledger says {ledger}")
    print(f"mode={args.mode} rounds={rounds} seconds={seconds:.1f} rounds_per_second={rounds / seconds:.0f}")
    print(f"spent={spent} paid={paid} return={paid / spent if spent else 0:.4f} evals_checked={evals}")
    print(f"strategy={STRATEGY}")
    print(f"ledger={ledger} stored_total={stored}")
    print(memory_report(samples, failures))
    print(f"invariant_failures={len(failures)}")
    for failure in failures[:20]:
        print("FAIL " + failure)
    return 1 if failures or rounds != args.rounds else 0


if __name__ == "__main__":
    sys.exit(main())
