#!/bin/sh
# Draws the houses of seeds 1 to SEEDS and checks each as `house check` does,
# with GAMES autoplayed games at each skill (0: the house's own checks only),
# JOBS games at a time; then the shipped house the same way. Prints the share
# accepted at the first draw, why the others failed (the first failure of
# each), the time to draw and to check one house, and the spread of wins and
# catches across the accepted houses beside the shipped house's.
#   bench/houses.sh BINARY SEEDS GAMES JOBS
set -eu
binary=$1
seeds=$2
games=$3
jobs=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One checked plan: "$1" names it in the results, "$2" is the file.
check_plan() {
    status=0
    "$binary" house check "$2" --games "$games" --jobs "$jobs" > "$work/out" 2> /dev/null || status=$?
    figures() {
        sed -n "s/^  skill $1: \([0-9]*\) of \([0-9]*\) won .*), \([0-9.]*\) catches a game.*/\1 \2 \3/p" "$work/out"
    }
    seconds=$(sed -n 's/^checked in \([0-9.]*\) s$/\1/p' "$work/out")
    why=$(sed -n '/^not fair:$/{n;p;q}' "$work/out")
    case "$why" in
        "") why=- ;;
        *"cannot be walked to"*) why=reach ;;
        *"sees the boy"*) why=idle ;;
        *"never ended"*) why=stuck ;;
        *"does not start"*) why=start ;;
        *" won "*) why=wins ;;
        *) why=other ;;
    esac
    echo "$1 $status ${seconds:-0} $(figures 0.8 || true) $(figures 0.2 || true) $why"
}

for seed in $(seq 1 "$seeds"); do
    start=$(date +%s%N)
    "$binary" house draw "$seed" > "$work/plan.txt"
    drawn=$(date +%s%N)
    echo "$(( (drawn - start) / 1000 )) $(check_plan "$seed" "$work/plan.txt")"
done > "$work/results"
shipped=$(check_plan shipped "$(dirname "$0")/../assets/maps/house.txt")

awk -v games="$games" -v shipped="$shipped" '
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
        t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
    }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
function spread(values, n) {
    median(values, n)
    return sprintf("%.3g / %.3g / %.3g", values[1], median(values, n), values[n])
}
{
    n++; drawMs[n] = $1 / 1000; checkS[n] = $4
    if ($3 == 0) {
        accepted++
        if (games > 0) { a++; carefulWon[a] = $5 / $6; careless[a] = $8 / $9; carefulCatches[a] = $7; carelessCatches[a] = $10 }
    } else failed[$NF]++
}
END {
    printf "seeds %d, games %d at each skill\n", n, games
    printf "accepted at the first draw: %d of %d (%.1f %%)\n", accepted, n, 100 * accepted / n
    for (why in failed) printf "  failed first on %s: %d\n", why, failed[why]
    printf "draw one house: median %.2f ms; check one house: median %.2f s\n", median(drawMs, n), median(checkS, n)
    if (a > 0) {
        printf "across accepted houses (lowest / median / highest):\n"
        printf "  skill 0.8 won %s, catches a game %s\n", spread(carefulWon, a), spread(carefulCatches, a)
        printf "  skill 0.2 won %s, catches a game %s\n", spread(careless, a), spread(carelessCatches, a)
        split(shipped, s, " ")
        printf "the shipped house: skill 0.8 won %.3g, catches a game %s; skill 0.2 won %.3g, catches a game %s\n", s[4] / s[5], s[6], s[7] / s[8], s[9]
    }
}' "$work/results"
