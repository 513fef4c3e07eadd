#!/usr/bin/env bash
# Runs each fuzz target of BUILD_DIR for SECONDS, one after the other, with a
# corpus of its own under BUILD_DIR/fuzz/corpus (new finds land there) and the
# seeds kept in the repository. The script-line target's seeds are the lines
# of the scenario scripts. libFuzzer's own output goes to BUILD_DIR/fuzz/TARGET.log;
# what is printed is one line per target (executions, crashes) and a total,
# with the end of the log of a target that crashed. Any crash fails the run.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
set -euo pipefail
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script_line command_line rules_command stored_values stored_round analyze)

scenario_seeds=$build/fuzz/seeds/script_line
mkdir -p "$scenario_seeds"
n=0
for script in "$here"/../tests/scenarios/*.vps; do
    while IFS= read -r line; do
        n=$((n + 1))
        printf '%s' "$line" > "$scenario_seeds/line$n"
    done < "$script"
done

total_runs=0
total_crashes=0
for target in "${targets[@]}"; do
    corpus=$build/fuzz/corpus/$target
    artifacts=$build/fuzz/artifacts/$target
    log=$build/fuzz/$target.log
    mkdir -p "$corpus" "$artifacts"
    seeds=$here/seeds/$target
    [ -d "$seeds" ] || seeds=$build/fuzz/seeds/$target
    status=0
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
        "$corpus" "$seeds" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    crashes=0
    if [ "$status" -ne 0 ]; then
        crashes=1
        tail -n 30 "$log"
    fi
    printf '%-16s executions=%s crashes=%d (%s s; log %s)\n' "$target" "${runs:-0}" "$crashes" "$seconds" "$log"
    total_runs=$((total_runs + ${runs:-0}))
    total_crashes=$((total_crashes + crashes))
done
echo "fuzz total: ${#targets[@]} targets, executions=$total_runs crashes=$total_crashes"
[ "$total_crashes" -eq 0 ]
