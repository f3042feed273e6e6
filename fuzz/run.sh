#!/bin/sh
# Runs every fuzz target of a build for SECONDS, WORKERS processes of it at a
# time sharing one corpus (found/<target>, seeded from corpus/<target>), and
# prints how many inputs the target ran. Fails when a target found a fault,
# which libFuzzer leaves in DIR as crash-*, leak-*, timeout-* or oom-*. A
# target with a file <target>.timeout gives each input that many seconds.
#   fuzz/run.sh DIR SECONDS WORKERS
set -eu
dir=$1
seconds=$2
workers=$3
cd "$dir"
for target in *_fuzz; do
    mkdir -p "found/$target" "logs/$target"
    rm -f "logs/$target"/*.log
    timeout=1200
    [ -f "$target.timeout" ] && timeout=$(cat "$target.timeout")
    workers_started=
    for worker in $(seq 1 "$workers"); do
        ./"$target" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=4096 \
            -print_final_stats=1 \
            "found/$target" "corpus/$target" > "logs/$target/$worker.log" 2>&1 &
        workers_started="$workers_started $worker:$!"
    done
    failed=
    for started in $workers_started; do
        wait "${started#*:}" && continue
        tail -40 "logs/$target/${started%%:*}.log"
        failed=yes
    done
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "logs/$target"/*.log \
        | awk '{ n += $1 } END { print n + 0 }')
    if [ -n "$failed" ]; then
        echo "$target found a fault after $runs runs (see $dir)"
        exit 1
    fi
    together=
    [ "$workers" -gt 1 ] && together=" by $workers processes"
    echo "$target: $runs runs in $seconds s$together, nothing found"
done
