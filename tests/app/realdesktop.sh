#!/usr/bin/env bash
# The real program under a real X server and window manager (Xvfb + openbox),
# driven with real key presses and clicks (xdotool). What it checks is what
# the X server reports: the stacking order of the clients, the window that has
# the focus, the windows that are mapped. The offscreen platform of the other
# tests has no window manager: a message opening under a dialog kept on top,
# or a minimize that takes the whole program along, shows only here.
#
#   realdesktop.sh PROGRAM FIXTURES [SHOTS]
#
# PROGRAM the vuziri binary; FIXTURES tests/data; SHOTS (or $VUZIRI_DESKTOP_SHOTS)
# a folder for a screenshot of every step. Exit 77 (skipped) when the X tools
# are missing; tools/install-deps.sh installs them.
set -uo pipefail
program=$1
fixtures=$2
shots=${3:-${VUZIRI_DESKTOP_SHOTS:-}}

for tool in Xvfb openbox xdotool xprop xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (tools/install-deps.sh)"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
step=0
shot() {
    step=$((step + 1))
    [ -n "$shots" ] && command -v import >/dev/null || return 0
    mkdir -p "$shots"
    import -window root "$shots/$(printf %02d "$step")-$1.png" 2>/dev/null
}
fail() {
    echo "FAIL: $*"
    shot "FAIL"
    windows
    failures=$((failures + 1))
}
pass() { echo "PASS: $*"; }

# Polls for up to 20 s (a sanitizer build starts slowly); never a fixed sleep.
poll() {
    local tries=${VUZIRI_DESKTOP_POLLS:-200}
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Clients bottom to top, as the window manager stacks them; in decimal, as
# xdotool names windows.
stacking() {
    local w
    for w in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*'); do
        printf '%d\n' "$w"
    done
}
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
title() { xdotool getwindowname "$1" 2>/dev/null; }
windows() {
    for w in $(stacking); do
        echo "  $w '$(title "$w")' $(xwininfo -id "$w" | sed -n 's/.*Map State: //p')"
    done
    echo "  focus: '$(title "$(xdotool getwindowfocus 2>/dev/null)")'"
}
top_mapped() {
    local top=""
    for w in $(stacking); do mapped "$w" && top=$w; done
    echo "$top"
}
# The mapped client whose title matches the shell pattern $1.
visible_named() {
    local w
    for w in $(stacking); do
        # shellcheck disable=SC2053
        [[ "$(title "$w")" == $1 ]] && mapped "$w" && { echo "$w"; return; }
    done
}

# The window titled $1 is mapped, above every other client, and has the focus.
in_front() {
    local w
    w=$(visible_named "$1") && [ -n "$w" ] && [ "$(top_mapped)" = "$w" ] &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$w" ]
}
expect_front() {
    if poll in_front "$1"; then pass "$2: \"$1\" in front with the focus"; else fail "$2: \"$1\" is not in front with the focus"; fi
    shot "$3"
}
shown() { [ -n "$(visible_named "$1")" ]; }
gone() { [ -z "$(visible_named "$1")" ]; }

# A click at a point given from the bottom-right corner of a window.
click_from_corner() {
    local w=$1 dx=$2 dy=$3 width height
    eval "$(xdotool getwindowgeometry --shell "$w")"
    width=$WIDTH height=$HEIGHT
    xdotool mousemove --window "$w" $((width - dx)) $((height - dy)) click 1
}
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
key() { xdotool key --clearmodifiers "$@"; }

start_x() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    poll test -s "$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=:$(head -1 "$work/display")
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    poll xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || { echo "FAIL: openbox did not start"; exit 1; }
}

start_program() {
    VUZIRI_DRIVE_C="$work/drive" QT_QPA_PLATFORM=xcb "$program" "$@" >>"$work/program.log" 2>&1 &
    app=$!
    pids+=("$app")
}

stop_program() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
}

subject_dialog="Vuziri személyi adatok"
message="VUZIRI"
main_window="Tarkon VUZIRI: 2-profilos vizsgálat"

# The subject data dialog of a new examination, with its messages, and the
# list editor over it with an examiner list that cannot be written.
new_examination() {
    start_program _velmoranew
    poll shown "$subject_dialog" || { fail "the subject data dialog did not open"; return; }
    local dialog
    dialog=$(visible_named "$subject_dialog")
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    local screen_x=683 screen_y=384 centre_x=$((X + WIDTH / 2)) centre_y=$((Y + HEIGHT / 2))
    if ((centre_x - screen_x < 40 && screen_x - centre_x < 40 && centre_y - screen_y < 60 && screen_y - centre_y < 60)); then
        pass "the subject data dialog is centred on the screen ($X, $Y)"
    else
        fail "the subject data dialog is not centred: at ($X, $Y), ${WIDTH}x$HEIGHT"
    fi
    expect_front "$subject_dialog" "_velmoranew" dialog
    click_from_corner "$dialog" 52 23 # "Kész"
    expect_front "$message" "\"Kész\" without a code" no-code
    key Return
    expect_front "$subject_dialog" "the message answered" back-to-dialog
    xdotool type --delay 30 index
    click_from_corner "$dialog" 52 23
    expect_front "$message" "\"Kész\" with the code index" reserved-code
    key Return
    expect_front "$subject_dialog" "the message answered" back-to-dialog

    chmod a-w "$work/drive/tarkon/vuziri/vv.txt"
    click_from_corner "$dialog" 142 63 # the examiner's "Lista módosítása"
    local editor="Vizsgálatvezetők listája: *"
    expect_front "$editor" "the examiner list" list-editor
    key Escape
    expect_front "$message" "Escape in the list editor, vv.txt not writable" list-escape
    key Return
    expect_front "$editor" "the message answered" back-to-editor
    click_from_corner "$(visible_named "$editor")" 52 23 # "Kész"
    expect_front "$message" "\"Kész\" in the list editor, vv.txt not writable" list-done
    key Return
    chmod u+w "$work/drive/tarkon/vuziri/vv.txt"
    poll in_front "$editor"
    key Escape
    if poll gone "$editor"; then pass "the list editor closes once vv.txt can be written"; else fail "the list editor stays open"; fi
    shot list-closed

    click_at "$dialog" 171 21 # the code field
    key ctrl+a
    xdotool type --delay 30 kb01
    click_from_corner "$dialog" 52 23
    if poll gone "$subject_dialog"; then pass "the dialog closes with the code KB01"; else fail "the dialog stays open with KB01"; fi
    poll shown "$main_window" || fail "the main window is not shown"
    shot main-window
}

# Test taking, a minimize of the marking window, and the way back.
minimize_and_restore() {
    poll in_front "$main_window" || fail "the main window does not have the focus"
    key alt+f Right t # "Vizsgálat / &Tesztfelvétel"
    expect_front "Fontos figyelmeztetés ! ! !" "test taking" disclaimer
    key Return
    poll gone "Fontos figyelmeztetés ! ! !" || fail "the disclaimer stays open"
    local marking
    poll shown "Jelölés" || { fail "the marking window is not shown"; return; }
    marking=$(visible_named "Jelölés")
    shot marking
    xdotool windowminimize "$marking"
    if poll gone "Jelölés"; then pass "the marking window is minimized"; else fail "the marking window did not minimize"; fi
    sleep 0.5 # a window manager that hides the rest does it at once; give it the chance
    if shown "$main_window"; then pass "the main window stays after the marking window's minimize"; else fail "the marking window's minimize hid the main window"; fi
    shot minimized
    poll in_front "$main_window"
    key alt+f Right a # "Vizsgálat / a vizsgálati &ablakok előhozása"
    if poll shown "Jelölés"; then pass "the menu brings the marking window back"; else fail "the marking window does not come back"; fi
    shot restored
}

# An examination file whose code cannot be saved, opened from the menu: the
# subject data dialog refuses it, and says so in front of itself.
open_refused_code() {
    sed '1s/.*/A\/B=komp;\r/' "$fixtures/protocol/kb01.szo" >"$work/drive/refused.szo"
    start_program
    poll shown "Zivevuveziz Aravur" || { fail "the main window did not open"; return; }
    poll in_front "Zivevuveziz Aravur"
    xdotool type --delay 30 123456
    key alt+f m # "&Megnyitás"
    poll shown "Régebbi vizsgálati anyag megnyitása" || { fail "the open dialog did not open"; return; }
    poll in_front "Régebbi vizsgálati anyag megnyitása"
    xdotool type --delay 20 "$work/drive/refused.szo"
    key Return
    expect_front "$subject_dialog" "the opened file" opened
    click_from_corner "$(visible_named "$subject_dialog")" 52 23
    expect_front "$message" "\"Kész\" with the code A/B" refused-code
    key Return
    expect_front "$subject_dialog" "the message answered" back-to-dialog
}

start_x
shot screen
new_examination
minimize_and_restore
stop_program
open_refused_code
stop_program

if ((failures > 0)); then
    echo "$failures check(s) failed"
    echo "--- program output"; cat "$work/program.log"
    exit 1
fi
echo "all checks passed"
