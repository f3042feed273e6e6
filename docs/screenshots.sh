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
    "$sneakout" --scene "$2" --seconds "$3" --seed 1 --data-dir "$data/$1" \
        --config-dir "$data/$1/config" --input - \
        --screenshot "$docs/$1.png" | grep '^I screenshot'
}

# The title, the first scene, waiting for a tap.
shot title Title 1 </dev/null

# The main menu with its switches, the boy beside it.
shot menu MainMenuSelection 1 </dev/null

# The Options screen from the menu, at its Display tab.
echo 'at 0.5 call Canvas/Options#OptionsScreen.Open' | shot options MainMenuSelection 1

# The skin screen leafed on to the second skin, locked, with its price.
echo 'at 0.5 call Canvas/MainPannel/Next#Button.Click' | shot skins CharacterSelection 1

# The intro on a first run: the family in the hall.
shot intro GamePlay 3 </dev/null

# From the spawn, down the hall to the front door.
shot house GamePlay 1.5 <<'SCRIPT'
at 0.1 call Canvas/SkipPannel/SkipButton#Button.Click
at 0.5 look 0 -10
SCRIPT

# From the spawn, down the hall the other way: the shelf of things to
# throw, the bucket with its ball, the balloons and bottles for the gun.
shot hand GamePlay 1 <<'SCRIPT'
at 0.1 call Canvas/SkipPannel/SkipButton#Button.Click
at 0.5 look 180 0
SCRIPT

# Down the hall to the bedroom, the mother coming out of its door.
shot bedroom GamePlay 9 < "$docs/../tests/e2e/caught.txt"

# Caught a second time, the broom in hand, sweeping the line of floor dust.
"$sneakout" settings set attempt int 1 --data-dir "$data/punishment" \
    --config-dir "$data/punishment/config" >/dev/null
{
    cat "$docs/../tests/e2e/caught.txt"
    echo 'after PunishmentLevel'
    echo 'at 2.2 call Canvas/PlayerCanvas/BroomButton#Button.Click'
    echo 'at 2.3 look 0 -25'
    echo 'at 2.5 call Canvas/PlayerCanvas/WashButton#Button.Click'
    echo 'at 2.55 move 0 1'
    echo 'at 2.95 move 0 0'
    echo 'at 3.1 quit'
} | shot punishment GamePlay 60

# Paused in the hall: the menu's buttons over the frozen view.
shot pause GamePlay 1.5 <<'SCRIPT'
at 0.1 call Canvas/SkipPannel/SkipButton#Button.Click
at 1.0 call GameController#GameControll.Pause
SCRIPT

# The stealth cues: the cup from the shelf thrown down the hall, its knock's
# ring round where it landed and out to the mother, her arc behind him to
# the left in her patrol colour, his noise meter under the crosshair as he walks.
shot cues GamePlay 4.3 <<'SCRIPT'
at 0.1 call Canvas/SkipPannel/SkipButton#Button.Click
at 0.5 look 90 0
at 0.6 move 0 1
at 1.1 move 0 0
at 1.2 look 90 0
at 1.3 move 0 1
at 1.7 move 0 0
at 1.8 look 0 -30
at 2.2 press Pick
at 2.25 release Pick
at 3 look 180 30
at 3.2 press Throw
at 3.25 release Throw
at 3.6 look 0 -15
at 3.8 move 0 0.4
SCRIPT
