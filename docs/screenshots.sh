#!/bin/sh
# Makes the README's screenshots again, with no display:
#   sh docs/screenshots.sh [path/to/sneakout]
set -eu
docs=$(cd "$(dirname "$0")" && pwd)
sneakout=${1:-$docs/../build/release/sneakout}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# shot NAME SCENE SECONDS, the input script on standard input.
shot() {
    "$sneakout" --scene "$2" --seconds "$3" --seed 1 --data-dir "$data/$1" --input - \
        --screenshot "$docs/$1.png" | grep '^I screenshot'
}

# The title, the first scene, waiting for a tap.
shot title Title 1 </dev/null

# The main menu with its switches, the boy beside it.
shot menu MainMenuSelection 1 </dev/null

# The skin screen leafed on to the second skin, locked, with its price.
echo 'at 0.5 call Canvas/MainPannel/Next#Button.Click' | shot skins CharacterSelection 1

# From the spawn, down the hall to the front door.
shot house GamePlay 1.5 <<'SCRIPT'
at 0.1 call Canvas/SkipPannel/SkipButton#Button.Click
at 0.5 look -90 -10
SCRIPT

# Down the hall to the bedroom, the mother coming out of its door.
shot bedroom GamePlay 9 < "$docs/../tests/e2e/caught.txt"

# Caught in the bedroom, washing her feet at the sofa, the bar a third full.
{
    cat "$docs/../tests/e2e/caught.txt"
    echo 'after PunishmentLevel'
    echo 'at 2.5 every 0.6 times 20 call Canvas/PlayerCanvas/WashButton#Button.Click'
} | shot punishment GamePlay 60
