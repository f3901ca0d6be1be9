#!/usr/bin/env bash
# Runs every benchmark program of BUILD_DIR (bin/bench_*) and prints, per benchmark, its median
# time and its ratio to the baseline of its group, measured in the same run. A group is the part
# of a benchmark's name before the "/"; its baseline carries the label "baseline", the others
# their goal ("goal:max=R" at most R times the baseline's time, "goal:speedup=S" at least S
# times faster). A missed goal is shown, not failed: timings vary from machine to machine.
# Usage: scripts/bench.sh BUILD_DIR [REPETITIONS]   (default 5)
set -euo pipefail
build=${1:?usage: scripts/bench.sh BUILD_DIR [REPETITIONS]}
repetitions=${2:-5}

shopt -s nullglob
programs=("$build"/bin/bench_*)
if [ ${#programs[@]} -eq 0 ]; then
  echo "No benchmark programs in $build/bin (is Google Benchmark installed? see scripts/setup.sh)"
  exit 1
fi

for program in "${programs[@]}"; do
  echo "== $(basename "$program")"
  "$program" --benchmark_format=csv --benchmark_repetitions="$repetitions" \
      --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
      2>/dev/null |
    awk -F, '
      function ns(value, unit) {
        return value * (unit == "s" ? 1e9 : unit == "ms" ? 1e6 : unit == "us" ? 1e3 : 1)
      }
      function shown(t) {
        return t >= 1e6 ? sprintf("%.3f ms", t / 1e6) : t >= 1e3 ? sprintf("%.2f us", t / 1e3) \
                        : sprintf("%.1f ns", t)
      }
      /^name,/ { for (i = 1; i <= NF; i++) column[$i] = i; next }
      {
        name = $column["name"]; gsub(/"/, "", name)
        if (name !~ /_median$/) next
        sub(/_median$/, "", name)
        label = $column["label"]; gsub(/"/, "", label)
        group = name; sub(/\/.*/, "", group)
        if (!(group in members)) groups[++groupCount] = group
        members[group] = members[group] SUBSEP name
        groupOf[name] = group; labelOf[name] = label
        time[name] = ns($column["real_time"], $column["time_unit"])
        if (label == "baseline") baseline[group] = time[name]
      }
      END {
        printf "%-36s %12s  %-22s %s\n", "benchmark", "median", "ratio to baseline", "goal"
        count = 0
        for (g = 1; g <= groupCount; g++) {
          n = split(substr(members[groups[g]], 2), names, SUBSEP)
          for (k = 1; k <= n; k++) if (labelOf[names[k]] == "baseline") order[++count] = names[k]
          for (k = 1; k <= n; k++) if (labelOf[names[k]] != "baseline") order[++count] = names[k]
        }
        for (i = 1; i <= count; i++) {
          name = order[i]; group = groupOf[name]; label = labelOf[name]; t = time[name]
          if (label == "baseline") { printf "%-36s %12s  %-22s\n", name, shown(t), "baseline"; continue }
          if (!(group in baseline) || t <= 0) { printf "%-36s %12s  %-22s\n", name, shown(t), "(no baseline)"; continue }
          ratio = t / baseline[group]
          ratioText = ratio >= 0.1 ? sprintf("%.3f x", ratio) : sprintf("%.0f x faster", 1 / ratio)
          goal = ""
          if (label ~ /^goal:max=/) {
            limit = substr(label, 10) + 0
            goal = sprintf("at most %.2f x: %s", limit, ratio <= limit ? "met" : "MISSED")
          } else if (label ~ /^goal:speedup=/) {
            limit = substr(label, 14) + 0
            goal = sprintf("at least %d x faster: %s", limit, 1 / ratio >= limit ? "met" : "MISSED")
          }
          printf "%-36s %12s  %-22s %s\n", name, shown(t), ratioText, goal
        }
      }'
done
