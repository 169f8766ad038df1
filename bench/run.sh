#!/usr/bin/env bash
# Runs the benchmark programs built in build/bench (`make bench` builds them first).
# Figures are written into BENCHMARKS.md by hand, with the machine they ran on.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${FENNORA_BENCH_DIR:-build/bench}
uname -srm
grep -m1 "model name" /proc/cpuinfo || true
for program in store_bench sprite_bench label_bench home_room_bench teardown_bench frame_test_game_bench barrier_blast_bench breakout_wreck_bench galaxy_ball_bench hungry_monster_bench intruder_alert_bench rescue_mission_bench super_store_bench toxic_fumes_bench; do
  if [ -x "$bin/$program" ]; then "$bin/$program"; fi
done
"$bin/startup_bench"
python3 bench/memory_stages.py build/fennora
