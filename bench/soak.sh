#!/bin/sh
# Plays GAMES autoplayed games headless, JOBS at a time, seeds 1 to GAMES,
# the skill turning from 0 to 1 in steps of 0.25 with the seed, and prints
# a table per skill: games won, catches per game, time to escape (game
# seconds, median of the won games), and the cost of a frame (wall time of
# the whole process over the frames it played); then the frames in which
# the HUD's stealth cues disagreed with what the mother did, over all games.
# Fails when a game crashed, logged an error or did not end, or a cue
# disagreed.
# FLAGS, when given, go to every game (--autoplay-reads-hud: the player
# knows the mother only from the HUD's stealth cues).
#   bench/soak.sh BINARY GAMES JOBS [FLAGS]
set -eu
. "$(dirname "$0")/game_result.sh"

# One game: "$0" --one BINARY WORK FLAGS SEED prints its line of results.
if [ "$1" = --one ]; then
    binary=$2
    work=$3
    flags=$4
    seed=$5
    skill=$(echo "$seed" | awk '{ printf "%.2f", ($1 % 5) * 0.25 }')
    data="$work/data$seed"
    start=$(date +%s%N)
    status=0
    "$binary" --headless --scene GamePlay --autoplay --autoplay-skill "$skill" --check-cues $flags --seed "$seed" \
        --data-dir "$data" --config-dir "$data/config" > "$work/out$seed" 2>&1 || status=$?
    end=$(date +%s%N)
    rm -rf "$data"
    game_result "$work/out$seed"
    disagreed=$(sed -n 's/^I stealth cues: \([0-9]*\) frames.*/\1/p' "$work/out$seed" | tail -1)
    echo "$seed $skill $status $errors $ended $won ${catches:-0} ${seconds:-0} $(( (end - start) / 1000 )) ${disagreed:--1}"
    rm -f "$work/out$seed"
    exit 0
fi

binary=$1
games=$2
jobs=$3
flags=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
seq 1 "$games" | xargs -P "$jobs" -I{} sh "$0" --one "$binary" "$work" "$flags" {} > "$work/results"

sort -n "$work/results" | awk '
{
    skill = $2; n[skill]++; wins[skill] += $6; catches[skill] += $7
    if ($3 != 0) { crashed++; faulty = faulty " " $1 }
    else if ($4 != 0 || $5 == 0) faulty = faulty " " $1
    errors += $4
    if ($5 == 0) unended++
    frames = $8 * 60
    if (frames > 0) { cost[skill] += $9 / frames; costs[skill]++ }
    if ($6 == 1) { won[skill, ++w[skill]] = $8 }
    # A game that did not say is as suspect as one that disagreed.
    if ($10 < 0) unchecked++
    else disagreed += $10
    if ($10 != 0 && $3 == 0 && $4 == 0 && $5 != 0) faulty = faulty " " $1
}
END {
    printf "%-6s %7s %7s %9s %14s %12s\n", "skill", "games", "won", "catches", "escape (s)", "frame (us)"
    for (s = 0; s <= 1.001; s += 0.25) {
        k = sprintf("%.2f", s)
        if (!(k in n)) continue
        m = w[k]; median = "-"
        if (m > 0) {
            for (i = 1; i <= m; i++) v[i] = won[k, i]
            for (i = 2; i <= m; i++) { x = v[i]; j = i - 1; while (j > 0 && v[j] > x) { v[j + 1] = v[j]; j-- } v[j + 1] = x }
            median = sprintf("%.1f", v[int((m + 1) / 2)])
        }
        printf "%-6s %7d %6.1f%% %9.2f %14s %12.2f\n", k, n[k], 100 * wins[k] / n[k], catches[k] / n[k], median, cost[k] / costs[k]
    }
    printf "crashed %d, error lines %d, games that did not end %d\n", crashed, errors, unended
    printf "stealth cues: %d frames disagreed with the mother%s\n", disagreed, unchecked ? sprintf(" (%d games unchecked)", unchecked) : ""
    if (faulty != "") printf "seeds to look at:%s\n", faulty
    exit (crashed + errors + unended + disagreed + unchecked > 0)
}'
