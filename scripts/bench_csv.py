"""Google Benchmark's JSON report (standard input) as the CSV table that scripts/bench.sh reads.

Its own CSV reporter stops the program when a benchmark brings a counter that the first one it
reported lacked, as the rows of one program may; this table has a column for every counter of
the report, empty where a row has none.
"""
import csv
import json
import sys

STANDARD = ["name", "iterations", "real_time", "cpu_time", "time_unit", "bytes_per_second",
            "items_per_second", "label", "error_occurred", "error_message"]
NOT_COUNTERS = set(STANDARD) | {"family_index", "per_family_instance_index", "run_name",
                                "run_type", "repetitions", "repetition_index", "threads",
                                "aggregate_name", "aggregate_unit"}


def main():
    runs = json.load(sys.stdin).get("benchmarks", [])
    counters = sorted({key for run in runs for key, value in run.items()
                       if key not in NOT_COUNTERS and isinstance(value, (int, float))})
    out = csv.writer(sys.stdout, lineterminator="\n")
    out.writerow(STANDARD + counters)
    for run in runs:
        failed = run.get("error_occurred", False)
        row = ["" if failed and key in ("real_time", "cpu_time") else run.get(key, "")
               for key in STANDARD]
        out.writerow(row + [run.get(key, "") for key in counters])


if __name__ == "__main__":
    main()
