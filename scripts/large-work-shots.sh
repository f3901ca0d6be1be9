#!/usr/bin/env bash
# `make large-work-shots`: the screenshots of docs/tour/large-work, made again from the large work of
# `make work-large` by the scenario scripts/large-work-shots.scn.
#   bash scripts/large-work-shots.sh BUILD [DOCS]   (DOCS: docs/tour/large-work unless given)
# The run's trace is kept in BUILD/large-work-shots.txt. It fails when a line of the scenario
# gave an error, or when the country's Say button spoke no name.
set -euo pipefail

build=${1:-build}
docs=${2:-docs/tour/large-work}
work=$build/work-large
trace=$build/large-work-shots.txt
[ -f "$work/profile.ini" ] || { echo "No large work in $work: run make work-large first" >&2; exit 1; }
mkdir -p "$docs"
if ! "$build/bin/mxhost" run scripts/large-work-shots.scn --content "$work" --docs "$docs" >"$trace"; then
  echo "The scenario gave errors: see $trace" >&2
  grep '^error' "$trace" >&2 || true
  exit 1
fi
grep -q '^sound ".*/sounds/countries/[A-Z]*\.WAV"$' "$trace" ||
  { echo "No country's name was spoken: see $trace" >&2; exit 1; }
echo "Screenshots of $work written into $docs"
