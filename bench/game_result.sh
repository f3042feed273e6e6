# What one autoplayed game's log says of it, for the scripts that play many:
# `game_result OUT` sets errors (its error lines), ended and won (0 or 1),
# catches and seconds (from the run's last line).
game_result() {
    errors=$(grep -c '^E ' "$1" || true)
    ending=$(grep -E '^I autoplay: (escaped|game over) after' "$1" | tail -1 || true)
    summary=$(grep '^I run ended' "$1" | tail -1 || true)
    seconds=$(echo "$summary" | sed -n 's/.* after \([0-9.]*\) s:.*/\1/p')
    catches=$(echo "$summary" | sed -n 's/.*: \([0-9]*\) catch.*/\1/p')
    won=0
    case "$ending" in *escaped*) won=1 ;; esac
    ended=0
    [ -n "$ending" ] && ended=1
}
