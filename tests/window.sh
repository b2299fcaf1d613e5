#!/usr/bin/env bash
# Runs the real game as a player would: in a window, with mouse and keyboard. usage: xvfb-run window.sh GAME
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
    await find_window
}

# A search may also die on one of the windows that SDL opens and closes as it starts.
find_window() {
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name Tarnvale 2>/dev/null)
}

# click_until X Y COMMAND...: clicks at a point of the window until the command succeeds.
click_until() {
    local x=$1 y=$2
    shift 2
    for _ in {1..600}; do
        xdotool mousemove --window "$window" "$x" "$y" click 1 sleep 0.3 || true
        "$@" && return
    done
    fail "clicking at $x, $y never led to: $*"
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# await COMMAND...: waits until the command succeeds.
await() {
    for _ in {1..600}; do "$@" && return || sleep 0.2; done
    fail "waited in vain for: $*"
}

has_said() {
    grep -q "$1" "$home/output"
}

# In the save's files a value follows its key directly.
has_saved() {
    cat "$home"/tarnvale/save.db* | grep -aF "$1$2" >/dev/null
}

refuses "no display" env -u DISPLAY "$game"
cp "$game" "$home/alone"
refuses "not been baked" "$home/alone"

: >"$home/output"
start
first=$pid
await has_said "started at"

# xdotool types a character that has no key by borrowing one for a moment, which a slow game misses. So 子 and 龙 get
# keys of their own.
xkbcomp -w 0 - "$DISPLAY" <<'KEYMAP'
xkb_keymap {
    xkb_keycodes { include "evdev" }; xkb_types { include "complete" }; xkb_compat { include "complete" };
    xkb_symbols { include "pc+us" key <AD01> { [U5B50] }; key <AD02> { [U9F99] }; };
};
KEYMAP

# A new player clicks through the opening and types a name over the random one. At half size the game draws faster.
xdotool windowsize --sync "$window" 667 375
click_until 560 330 has_said "waiting for the hero's name"
click_until 341 122 has_said "the name field has the keyboard"
xdotool key BackSpace BackSpace BackSpace type 子龙
click_until 453 123 has_saved player.name 子龙

# A second game on the same save says so, and ends when its button is clicked. In a window of another shape the
# picture is scaled and centred, and clicks must follow it.
start
xdotool windowsize --sync "$window" 667 600
click_until 333 384 has_ended "$pid"

kill -TERM "$first"
wait "$first" || fail "the game did not end cleanly"
! grep -qE '^error|^tarnvale:|Sanitizer|runtime error' "$home/output" || fail "the game met an error"
