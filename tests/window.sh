#!/usr/bin/env bash
# Runs the real game as a player would: in a window, clicked with the mouse. usage: xvfb-run window.sh GAME
set -euo pipefail
game=$1
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

fail() {
    echo "$*" >&2
    cat "$home/output" >&2
    exit 1
}

# refuses WORDS COMMAND...: the command fails with one line that holds the words.
refuses() {
    local words=$1
    shift
    ! "$@" >"$home/output" 2>&1 && [[ $(wc -l <"$home/output") == 1 ]] && grep -q "$words" "$home/output" ||
        fail "expected one line about \"$words\""
}

# click_until X Y WORDS: clicks at a point of the window until the game prints the words.
click_until() {
    for _ in {1..120}; do
        xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5
        grep -q "$3" "$home/output" && return
    done
    fail "the game never said \"$3\""
}

refuses "no display" env -u DISPLAY "$game"
cp "$game" "$home/alone"
refuses "not been baked" "$home/alone"

"$game" >"$home/output" 2>&1 &
window=$(timeout 60 xdotool search --sync --onlyvisible --name Tarnvale) || fail "no window appeared"
# In a window of another shape the picture is scaled and centred, and clicks must follow it.
xdotool windowsize --sync "$window" 667 600
click_until 333 300 "seal has been pressed"

kill -TERM %%
wait %% || fail "the game did not end cleanly"
! grep -q '^error' "$home/output" || fail "the game logged an error"
