#!/usr/bin/env bash
# Runs each fuzz target of BUILD_DIR for SECONDS, one after the other, with a
# corpus of its own under BUILD_DIR/fuzz/corpus (new finds land there) and the
# seeds kept in the repository. The script-line target's seeds are the lines
# of the scenario scripts.
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]
set -euo pipefail
build=$1
seconds=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script_line command_line rules_command stored_values stored_round)

scenario_seeds=$build/fuzz/seeds/script_line
mkdir -p "$scenario_seeds"
n=0
for script in "$here"/../tests/scenarios/*.vps; do
    while IFS= read -r line; do
        n=$((n + 1))
        printf '%s' "$line" > "$scenario_seeds/line$n"
    done < "$script"
done

for target in "${targets[@]}"; do
    corpus=$build/fuzz/corpus/$target
    mkdir -p "$corpus"
    seeds=$here/seeds/$target
    [ -d "$seeds" ] || seeds=$build/fuzz/seeds/$target
    echo "== $target: $seconds s"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$seeds"
done
