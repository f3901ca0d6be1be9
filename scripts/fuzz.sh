#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, UndefinedBehaviorSanitizer and
# libFuzzer) in BUILD_DIR and runs each one briefly on a scratch copy of its seed corpus.
# Fails when a target finds a crash, a leak or a broken check.
# Usage: scripts/fuzz.sh BUILD_DIR [RUNS] [SECONDS]
#   each target runs RUNS inputs (default 100000) or SECONDS seconds (default 60), which comes
#   first; docs/testing.md tells how to run one target for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
# LeakSanitizer passes over the libraries' own leaks.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt"
build=${1:?usage: scripts/fuzz.sh BUILD_DIR [RUNS]}
runs=${2:-100000}
seconds=${3:-60}
targets=(fuzz_timeline_index fuzz_cmd_line fuzz_profile_text fuzz_dib fuzz_picture fuzz_media_pack fuzz_search_index fuzz_article
         fuzz_article_catalogue fuzz_midi fuzz_wave fuzz_video fuzz_scenario_lexer fuzz_entry_points)

# The video reader's seeds are made here by ffmpeg (scripts/setup.sh installs it): small files
# in the containers and codings it reads, each with a sound track.
make_video_seeds() {
  local into=$1 made
  for made in "webm -c:v libvpx -c:a libvorbis" "ogv -c:v libtheora -c:a libvorbis" \
              "mp4 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac" \
              "mkv -c:v libvpx-vp9 -deadline realtime -c:a libopus"; do
    # shellcheck disable=SC2086  # the coding's words
    ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=32x24:rate=8:duration=1 \
      -f lavfi -i sine=duration=1:sample_rate=8000 -g 4 ${made#* } "$into/seed.${made%% *}"
  done
}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMX_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target "${targets[@]}" -j 6

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for target in "${targets[@]}"; do
  seeds=fuzz/corpus/${target#fuzz_}
  corpus=$scratch/$target
  mkdir -p "$corpus" "$scratch/$target-findings"
  if [ -d "$seeds" ]; then cp -r "$seeds"/. "$corpus"/; fi
  if [ "$target" = fuzz_video ]; then make_video_seeds "$corpus"; fi
  echo "== $target: $runs runs or $seconds s from $(ls "$corpus" | wc -l) seeds"
  if ! "$build/bin/$target" -runs="$runs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$scratch/$target-findings/" "$corpus" >"$scratch/$target.log" 2>&1; then
    tail -n 40 "$scratch/$target.log"
    mkdir -p "$build/fuzz-findings"
    cp -r "$scratch/$target-findings"/. "$build/fuzz-findings"/ 2>/dev/null || true
    echo "== $target found a problem; its input is in $build/fuzz-findings/"
    status=1
  else
    grep -E '^Done|#[0-9]+.*DONE' "$scratch/$target.log" | tail -n 1
  fi
done
exit $status
