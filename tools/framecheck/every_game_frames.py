#!/usr/bin/env python3
"""The worst frame of every step of play in each of the thirty games.

Writes a headless script that opens each game in its mode (as the lobby does,
paging its list), presses HINT on the single-hand table, plays a round with the
trainer on (holding the first card alone, a poor hold), and in the multi modes
keeps the pays panel open for 60 s; `stats` follows each step. Runs it and
prints one line per game with the worst CPU frame of each step.

    tools/framecheck/every_game_frames.py BUILD_DIR [DATA_DIR]
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LOBBY = ROOT / "tests" / "scenarios" / "lobby_every_game.vps"
MACHINE = {"NormalPlay": "MachineNormalPlay", "MultiPlay": "MachineMultiPlay", "MultiStrike": "MachineMultiStrike"}


def game_steps(game, mode):
    m = MACHINE[mode]
    steps = [("open", ["wait 3"])]
    if mode == "NormalPlay":
        steps.append(("deal", [f"tap {m}/btnDeal", "wait 0.8"]))
        steps.append(("hint", [f"tap {m}/btnHint", "wait 0.5"]))
        steps.append(("trainer draw", [f"tap {m}/cards_0", f"tap {m}/btnDeal", "wait 3"]))
    else:
        # A losing hand (forced), so a strike ladder ends at its first level.
        steps.append(("round", ["force 2 5 8 J K", f"tap {m}/btnDeal", "wait 1", f"tap {m}/btnDeal", "wait 5",
                                "force off"]))
        steps.append(("pays 60 s", [f"tap {m}/btnPays", "wait 60"]))
        steps.append(("pays closed", ["key Escape", "wait 1"]))
    return steps


def build_script():
    """The script's lines, and a label (game, step) for each of its `stats` reports."""
    lines = ["clear-settings", "seed 21", "set totalCoins text 100000000", "set trainer int 1", "start", "wait 6",
             "stats"]
    labels = [(None, "loading")]
    mode = None

    def stats(game, step):
        lines.append("stats")
        labels.append((game, step))

    for raw in LOBBY.read_text().splitlines():
        line = raw.strip()
        tapped = re.match(r"tap obj(NormalPlay|MultiPlay|MultiStrike)BG/(\w+)$", line)
        if re.match(r"tap btn(NormalPlay|MultiPlay|MultiStrike)$", line):
            lines += [line, "wait 1.5"]
        elif line == "tap btnRight":
            lines += [line, "wait 0.3"]
        elif tapped:
            mode, game = tapped.group(1), tapped.group(2)
            stats(None, "lobby")
            lines.append(line)
            for step, commands in game_steps(game, mode):
                lines += commands
                stats(game, step)
            lines += ["expect-state dealState Idle", "key Escape", "wait 1.5"]
        elif line == "key Escape" and lines[-1] == "wait 1.5" and lines[-2] == "key Escape" and not lines[-3].startswith("expect-state"):
            pass
        elif line == "expect-state screen main":
            lines += ["key Escape", "wait 1.5"]
    return lines, labels


def main():
    build = Path(sys.argv[1])
    data = Path(sys.argv[2]) if len(sys.argv) > 2 else Path(tempfile.mkdtemp(prefix="framecheck"))
    lines, labels = build_script()
    data.mkdir(parents=True, exist_ok=True)
    script = data / "every_game_frames.vps"
    script.write_text("\n".join(lines) + "\n")
    run = subprocess.run([str(build / "vpoker"), "--headless", "--dev", "--script", str(script), "--data-dir", str(data)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print(run.stdout[-3000:], run.stderr[-2000:])
        return 1
    reports = re.findall(r"frames=(\d+) cpuMeanMs=([\d.]+) cpuMaxMs=([\d.]+)", run.stdout)
    by_game = {}
    overall = 0.0
    for (game, step), (_, _, worst) in zip(labels, reports):
        if game is None:
            if step == "loading":
                print(f"loading screen: worst frame {float(worst):.2f} ms")
            else:
                overall = max(overall, float(worst))
            continue
        by_game.setdefault(game, []).append((step, float(worst)))
        overall = max(overall, float(worst))
    for game, steps in by_game.items():
        print(f"{game:40s} " + "  ".join(f"{step} {worst:.2f}" for step, worst in steps))
    print(f"worst frame after the lobby first shows: {overall:.2f} ms (CPU, headless stats)")
    return 0 if overall <= 8.0 else 1


if __name__ == "__main__":
    sys.exit(main())
