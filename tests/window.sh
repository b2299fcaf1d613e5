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

# start: starts a game, and sets `pid` and `window`.
start() {
    "$game" >>"$home/output" 2>&1 &
    pid=$!
    window=$(timeout 120 xdotool search --sync --all --onlyvisible --pid "$pid" --name Tarnvale) || fail "no window appeared"
}

# click_until X Y COMMAND...: clicks at a point of the window until the command succeeds.
click_until() {
    local x=$1 y=$2
    shift 2
    for _ in {1..120}; do
        xdotool mousemove --window "$window" "$x" "$y" click 1 sleep 0.5 || true
        "$@" && return
    done
    fail "clicking at $x, $y never led to: $*"
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

refuses "no display" env -u DISPLAY "$game"
cp "$game" "$home/alone"
refuses "not been baked" "$home/alone"

: >"$home/output"
start
first=$pid
for _ in {1..120}; do grep -q "started at" "$home/output" && break || sleep 0.5; done

# A second game on the same save says so, and ends when its button is clicked. In a window of another shape the
# picture is scaled and centred, and clicks must follow it.
start
xdotool windowsize --sync "$window" 667 600
click_until 333 384 has_ended "$pid"

kill -TERM "$first"
wait "$first" || fail "the game did not end cleanly"
! grep -qE '^error|^tarnvale:|Sanitizer|runtime error' "$home/output" || fail "the game met an error"
