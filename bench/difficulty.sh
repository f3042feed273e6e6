#!/bin/sh
# Plays GAMES autoplayed games headless at each difficulty, JOBS at a time,
# the same seeds 1 to GAMES at each, the skill turning from 0 to 1 in steps
# of 0.25 with the seed as in the soak, and prints a table per difficulty:
# games won, catches per game (the mother's and the father's), the father's
# share of them, the mother's sightings (each time she comes to see the boy)
# per game and per minute of play in the house and the punishment level, and
# the time to escape (game seconds, median of the won games).
# Fails when a game crashed, logged an error or did not end. ASSETS, when
# given, is the assets folder to play (a copy with other factors to try).
#   bench/difficulty.sh BINARY GAMES JOBS [ASSETS] [DIFFICULTIES]
set -eu
. "$(dirname "$0")/game_result.sh"

# One game: "$0" --one BINARY WORK ASSETS DIFFICULTY SEED prints its line of results.
if [ "$1" = --one ]; then
    binary=$2
    work=$3
    assets=$4
    difficulty=$5
    seed=$6
    skill=$(echo "$seed" | awk '{ printf "%.2f", ($1 % 5) * 0.25 }')
    data="$work/data$difficulty-$seed"
    out="$work/out$difficulty-$seed"
    status=0
    "$binary" settings set Difficulty int "$difficulty" --data-dir "$data" > /dev/null
    "$binary" --headless --scene GamePlay --autoplay --autoplay-skill "$skill" --seed "$seed" \
        --data-dir "$data" --config-dir "$data/config" ${assets:+--assets "$assets"} --trace Mother#Enemy --trace-every 2 > "$out" 2>&1 || status=$?
    rm -rf "$data"
    game_result "$out"
    father=$(grep -c '^I autoplay: seen by the father' "$out" || true)
    sightings=$(awk '/^T / { seen = index($0, "\"seePlayer\":true") > 0; if (seen && !was) n++; was = seen }
        END { print n + 0 }' "$out")
    echo "$difficulty $seed $status $errors $ended $won ${catches:-0} $father $sightings ${seconds:-0}"
    rm -f "$out"
    exit 0
fi

binary=$1
games=$2
jobs=$3
assets=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for difficulty in ${5:-0 1 2}; do
    seq 1 "$games" | sed "s/^/$difficulty /"
done | xargs -P "$jobs" -L 1 sh "$0" --one "$binary" "$work" "$assets" > "$work/results"

sort -n -k1,1 -k2,2 "$work/results" | awk '
{
    d = $1; n[d]++; wins[d] += $6; catches[d] += $7; father[d] += $8; sightings[d] += $9; played[d] += $10
    if ($3 != 0) { crashed++; faulty = faulty " " $1 ":" $2 }
    else if ($4 != 0 || $5 == 0) faulty = faulty " " $1 ":" $2
    errors += $4
    if ($5 == 0) unended++
    if ($6 == 1) { won[d, ++w[d]] = $10 }
}
END {
    split("Easy Normal Hard", name, " ")
    printf "%-10s %7s %7s %9s %9s %10s %10s %12s\n", "difficulty", "games", "won", "catches", "father", "sightings", "a minute", "escape (s)"
    for (d = 0; d <= 2; d++) {
        if (!(d in n)) continue
        m = w[d]; median = "-"
        if (m > 0) {
            for (i = 1; i <= m; i++) v[i] = won[d, i]
            for (i = 2; i <= m; i++) { x = v[i]; j = i - 1; while (j > 0 && v[j] > x) { v[j + 1] = v[j]; j-- } v[j + 1] = x }
            median = sprintf("%.1f", v[int((m + 1) / 2)])
        }
        printf "%-10s %7d %6.1f%% %9.2f %9.2f %10.2f %10.2f %12s\n", name[d + 1], n[d], 100 * wins[d] / n[d],
            catches[d] / n[d], father[d] / n[d], sightings[d] / n[d], 60 * sightings[d] / played[d], median
    }
    printf "crashed %d, error lines %d, games that did not end %d\n", crashed, errors, unended
    if (faulty != "") printf "games to look at (difficulty:seed):%s\n", faulty
    exit (crashed + errors + unended > 0)
}'
