#!/usr/bin/env bash
# Runs every benchmark program of BUILD_DIR (bin/bench_*) and prints, per benchmark, its median
# figure, its ratio to the baseline of its group measured in the same run, and its goal. A group
# is the part of a benchmark's name before the "/"; its baseline carries the label "baseline",
# the others their goal:
#   goal:max=R       at most R times the baseline's time
#   goal:speedup=S   at least S times faster than the baseline
#   goal:time=T      at most the time T (ms, us or ns: "goal:time=3ms"), beside the ratio (and
#                    beside a goal:max or goal:speedup of the same benchmark)
#   goal:memory      the label also holds FirstPeakKiB=N and LastPeakKiB=N (peak resident
#                    sizes of the first and the last cycles measured, 1,000 unless the label's
#                    Measured=N says how many); the figure is the last, the ratio last to first,
#                    and the goal that the last is no higher
#   goal:memory=R    the same, the goal that the last is at most R times the first
#   goal:disk=L-H    beside another goal: the label also holds disk=Rx, the size of what the
#                    benchmark wrote on disk against the size of what it read, to be L to H
#   goal:peak=R      beside another goal: the label also holds peak=Px, the memory that the
#                    benchmark added at its peak against the size of what it read, to be at
#                    most R (a baseline's label may hold its own peak=Px, shown beside it)
# A label may hold the baseline and a goal of its own ("baseline goal:time=16.7ms"). A missed
# goal is shown, not failed: timings vary from machine to machine.
# A benchmark whose runs are paired with runs of its baseline, back to back, gives its ratio
# itself in the counter paired_ratio (the median of the pairs' ratios; the baseline's is 1):
# that ratio is shown, marked "paired", in place of the ratio of the two medians.
# A program that ends in failure is named with its status, the others run on, and the script
# then exits 1.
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

report=$(mktemp)
trap 'rm -f "$report"' EXIT
failed=0
for program in "${programs[@]}"; do
  echo "== $(basename "$program")"
  status=0
  "$program" --benchmark_format=json --benchmark_repetitions="$repetitions" \
      --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
      >"$report" 2>/dev/null || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$(basename "$program") ended with status $status"
    failed=1
    continue
  fi
  python3 "$(dirname "$0")/bench_csv.py" <"$report" |
    awk -F, '
      function ns(value, unit) {
        return value * (unit == "s" ? 1e9 : unit == "ms" ? 1e6 : unit == "us" ? 1e3 : 1)
      }
      function shown(t) {
        return t >= 1e6 ? sprintf("%.3f ms", t / 1e6) : t >= 1e3 ? sprintf("%.2f us", t / 1e3) \
                        : sprintf("%.1f ns", t)
      }
      # The word of `label` that starts with `prefix`, without the prefix ("" when none does).
      function word(label, prefix,    n, words, i) {
        n = split(label, words, " ")
        for (i = 1; i <= n; i++) if (index(words[i], prefix) == 1) return substr(words[i], length(prefix) + 1)
        return ""
      }
      function isBaseline(label) { return (" " label " ") ~ / baseline / }
      function timeGoal(label, t,    text, limit) {
        text = word(label, "goal:time=")
        if (text == "") return ""
        limit = ns(text + 0, text ~ /ms$/ ? "ms" : text ~ /us$/ ? "us" : text ~ /ns$/ ? "ns" : "s")
        return sprintf("at most %s: %s", shown(limit), t <= limit ? "met" : "MISSED")
      }
      /^name,/ { for (i = 1; i <= NF; i++) { key = $i; gsub(/"/, "", key); column[key] = i }; next }
      {
        name = $column["name"]; gsub(/"/, "", name)
        # The median of a benchmark, or its one run when it is run once (no aggregates).
        if (name ~ /_(mean|stddev|cv)$/) next
        median = name ~ /_median$/
        sub(/_median$/, "", name)
        gsub(/\/(iterations:[0-9]+|repeats:[0-9]+|manual_time|real_time)/, "", name)  # how it was timed
        if (!median && (name in time)) next
        label = $column["label"]; gsub(/"/, "", label)
        group = name; sub(/\/.*/, "", group)
        if (!(group in members)) groups[++groupCount] = group
        if (!(name in groupOf)) members[group] = members[group] SUBSEP name
        groupOf[name] = group; labelOf[name] = label
        time[name] = ns($column["real_time"], $column["time_unit"])
        first[name] = word(label, "FirstPeakKiB=") + 0; last[name] = word(label, "LastPeakKiB=") + 0
        paired[name] = ("paired_ratio" in column) ? $column["paired_ratio"] + 0 : 0
        if (isBaseline(label)) baseline[group] = time[name]
      }
      END {
        printf "%-48s %12s  %-22s %s\n", "benchmark", "median", "ratio to baseline", "goal"
        count = 0
        for (g = 1; g <= groupCount; g++) {
          n = split(substr(members[groups[g]], 2), names, SUBSEP)
          for (k = 1; k <= n; k++) if (isBaseline(labelOf[names[k]])) order[++count] = names[k]
          for (k = 1; k <= n; k++) if (!isBaseline(labelOf[names[k]])) order[++count] = names[k]
        }
        for (i = 1; i <= count; i++) {
          name = order[i]; group = groupOf[name]; label = labelOf[name]; t = time[name]
          if ((" " label " ") ~ / goal:memory /) {
            ratio = first[name] > 0 ? last[name] / first[name] : 0
            measured = word(label, "Measured=")
            if (measured == "") measured = "1,000"
            printf "%-48s %9.1f MiB  %-22s %s\n", name, last[name] / 1024,
                   sprintf("%.3f x first %s", ratio, measured),
                   sprintf("last %s no higher than first: %s", measured, last[name] <= first[name] ? "met" : "MISSED")
            continue
          }
          if ((limit = word(label, "goal:memory=")) != "") {
            ratio = first[name] > 0 ? last[name] / first[name] : 0
            printf "%-48s %9.1f MiB  %-22s %s\n", name, last[name] / 1024,
                   sprintf("%.3f x the first", ratio),
                   sprintf("at most %.2f x the first (%.1f MiB): %s", limit + 0, first[name] / 1024,
                           first[name] > 0 && ratio <= limit + 0 ? "met" : "MISSED")
            continue
          }
          if (isBaseline(label)) {
            goal = timeGoal(label, t)
            if ((peak = word(label, "peak=")) != "") goal = goal sprintf("peak %.2f x", peak + 0)
            printf "%-48s %12s  %-22s %s\n", name, shown(t), "baseline", goal
            continue
          }
          if (!(group in baseline) || t <= 0) {
            printf "%-48s %12s  %-22s %s\n", name, shown(t), "(no baseline)", timeGoal(label, t)
            continue
          }
          ratio = paired[name] > 0 ? paired[name] : t / baseline[group]
          ratioText = ratio >= 0.1 ? sprintf("%.3f x", ratio) : sprintf("%.0f x faster", 1 / ratio)
          if (paired[name] > 0) ratioText = ratioText " paired"
          goal = timeGoal(label, t)
          if (goal != "") goal = goal "; "
          if ((limit = word(label, "goal:max=")) != "") {
            goal = goal sprintf("at most %.2f x: %s", limit + 0, ratio <= limit + 0 ? "met" : "MISSED")
          } else if ((limit = word(label, "goal:speedup=")) != "") {
            goal = goal sprintf("at least %d x faster: %s", limit + 0, 1 / ratio >= limit + 0 ? "met" : "MISSED")
          } else {
            sub(/; $/, "", goal)
          }
          if ((range = word(label, "goal:disk=")) != "") {
            split(range, bounds, "-"); disk = word(label, "disk=") + 0
            goal = goal sprintf("; on disk %.2f x the text, %s to %s x: %s", disk, bounds[1], bounds[2],
                                disk >= bounds[1] + 0 && disk <= bounds[2] + 0 ? "met" : "MISSED")
          }
          if ((limit = word(label, "goal:peak=")) != "") {
            peak = word(label, "peak=") + 0
            goal = goal sprintf("; peak %.2f x what it read, at most %.2f x: %s", peak, limit + 0,
                                peak <= limit + 0 ? "met" : "MISSED")
          }
          printf "%-48s %12s  %-22s %s\n", name, shown(t), ratioText, goal
        }
      }'
done
exit "$failed"
