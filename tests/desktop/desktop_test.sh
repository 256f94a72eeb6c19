#!/usr/bin/env bash
# The desktop stage: the real program on a real X server (Xvfb) with a real
# window manager (openbox), checked through the window manager's own view
# (xprop, xdotool, screenshots of the screen) for what the offscreen tests
# cannot see:
#   - the register window is owned by the main window (WM_TRANSIENT_FOR) and
#     stays above it after a click on the board and after "Register Write"
#     closes;
#   - the register hint window's tabs stand in two rows of eight above its
#     picture: a click on a tab of either row shows that tab's page, whole;
#   - the circuit-diagram window shows the whole diagram (its inside is the
#     picture's size, the window's frame takes none of it), and it is the
#     active child window after every opening: its title bar is drawn as
#     the active board window's is, also when a double-click on another
#     board's chip puts up a new diagram while it is open;
#   - the program closes when asked (Alt+F4 on the main window, OK in the
#     question).
#
#   desktop_test.sh PROGRAM DATA_FOLDER [SCALE]
#
# PROGRAM is the built korvid with its folders beside it; DATA_FOLDER the
# source data/ folder, whose Korvid2.INI (the recommended settings: register,
# hint and Control+DI+DO windows open) the run starts from. The program runs
# from a scratch copy of its folder, so no settings file of the build is
# used or changed. SCALE 2 runs it at 200 %.
#
# Needs the Debian packages xvfb, openbox, x11-utils, xdotool, imagemagick.
# Without them the stage is skipped (exit 77), unless KORVID_DESKTOP_REQUIRED
# is 1: then it fails.
set -u

program=${1:?usage: desktop_test.sh PROGRAM DATA_FOLDER [SCALE]}
data=${2:?usage: desktop_test.sh PROGRAM DATA_FOLDER [SCALE]}
scale=${3:-1}

# Waits are for conditions, polled every 0.1 s up to this many seconds; a
# slow machine only makes the stage slower (a wait that ends well never
# lasts that long, so the deadline is generous: a sanitized program on a
# busy machine can take half a minute to start).
timeout_s=${KORVID_DESKTOP_TIMEOUT:-90}

for tool in Xvfb openbox xdotool xprop xwininfo import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "desktop stage: $tool is missing (Debian: xvfb openbox x11-utils xdotool imagemagick)"
        [ "${KORVID_DESKTOP_REQUIRED:-0}" = 1 ] && exit 1
        exit 77
    fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvid-desktop.XXXXXX")
xvfb_pid= wm_pid= korvid_pid=
failures=0

cleanup() {
    for pid in "$korvid_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() {
    echo "ok: $*"
}
# Ends the stage at once: the checks after this one need what it found.
give_up() {
    echo "FAIL: $*"
    echo "--- program output"
    cat "$scratch/korvid.log" 2>/dev/null
    save_screen
    exit 1
}
# The screen as it was at a failure, beside the test's working folder.
save_screen() {
    local shot="$PWD/desktop-failure-scale$scale.png"
    import -silent -window root "$shot" 2>/dev/null && echo "--- the screen: $shot"
}

# Polls a command until it succeeds; false after the timeout.
wait_until() {
    local deadline=$((SECONDS + timeout_s))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# ---------------------------------------------------------------- the desktop

# Xvfb picks a free display number itself and reports it once it accepts
# connections.
w=1600 h=1200
[ "$scale" = 2 ] && w=3200 h=2400
Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
display_ready() { [ -s "$scratch/display" ]; }
wait_until display_ready || give_up "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$scratch/display")"

# A home of its own, so that neither the window manager nor the program
# reads or writes any user's settings.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_CACHE_HOME="$scratch/home/.cache" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until wm_running || give_up "openbox did not start"

# ---------------------------------------------------------------- the program

mkdir -p "$scratch/prog"
folder=$(dirname "$program")
cp "$program" "$scratch/prog/korvid"
for item in BEEP.WAV HintData Kairozu NaviData; do
    [ -e "$folder/$item" ] && cp -r "$folder/$item" "$scratch/prog/"
done
cp "$data/Korvid2.INI" "$scratch/prog/Korvid2.INI"

(cd "$scratch/prog" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" exec ./korvid) \
    >"$scratch/korvid.log" 2>&1 &
korvid_pid=$!

# The visible window whose title is exactly this one ("" when none).
window_named() {
    local id
    for id in $(xdotool search --onlyvisible --class korvid 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
shown() { window_named "$1" >/dev/null; }
gone() { ! window_named "$1" >/dev/null; }

wait_until shown "Korvid" || give_up "the main window did not appear"
wait_until shown "Register Window" || give_up "the register window did not appear"
# The start-up window (untitled: the program's name) closes by itself once
# start-up has finished; until then it lies over the middle of the screen.
wait_until gone "korvid" || give_up "the start-up window did not close"
main=$(window_named "Korvid")
register=$(window_named "Register Window")

# Position in the window manager's stacking order, bottom first.
stack_position() {
    local list i=0 id
    list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g')
    for id in $list; do
        if [ "$((id))" = "$1" ]; then
            echo "$i"
            return
        fi
        i=$((i + 1))
    done
    echo -1
}
register_above_main() {
    [ "$(stack_position "$register")" -gt "$(stack_position "$main")" ]
}
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # //p'; }
active_is() { [ "$(($(active_window)))" = "$1" ]; }
# The register window above the main window, and staying there: checked
# ten times over a second, as the window manager restacks right after a
# click or a closing.
check_register_above() {
    local i
    if ! shown "Register Window"; then
        fail "the register window is no longer shown $1"
        return
    fi
    for i in $(seq 1 10); do
        if ! register_above_main; then
            fail "the register window went behind the main window $1"
            return
        fi
        sleep 0.1
    done
    pass "the register window is above the main window $1"
}
# A left click at (x, y) of the main window's client area, made while the
# register window is the active one; done once the window manager has made
# the main window active for it (and so raised it).
click_main() {
    xdotool windowactivate --sync "$register" 2>/dev/null
    wait_until active_is "$register" || give_up "the register window cannot be activated"
    xdotool mousemove --window "$main" "$1" "$2" click 1
    wait_until active_is "$main" || fail "a click on the main window did not activate it"
}

# Logical pixels of the layout, in the screen's pixels.
px() { echo $(($1 * scale)); }

# ------------------------------------------------------ pictures on the screen

# The file a picture is shown from at this scale: at 200 % its "@2x" twin,
# when there is one.
picture_file() {
    local file=$1 twin
    if [ "$scale" = 2 ]; then
        twin="${file%.*}@2x.${file##*.}"
        [ -e "$twin" ] && file=$twin
    fi
    echo "$file"
}
# The part W x H at (X, Y) of the screen as a PNG file.
grab() { # OUT GEOMETRY
    import -silent -window root -crop "$2" +repage "$1" 2>/dev/null
}
# Where the picture FILE stands on the screen: its top-left corner (a square
# of 32 logical pixels, matched exactly) looked for inside the region W x H
# at (X, Y) of the screen. Prints "x y"; fails when it is not there.
find_picture() { # FILE X Y W H
    local found
    convert "$1" -crop "$(px 32)x$(px 32)+0+0" +repage "$scratch/corner.png" 2>/dev/null || return 1
    grab "$scratch/region.png" "${4}x${5}+${2}+${3}" || return 1
    # "0 @ 32,67": no pixel differs with the corner at (32, 67) of the region.
    found=$(compare -metric AE -subimage-search "$scratch/region.png" "$scratch/corner.png" null: 2>&1)
    case $found in
        "0 @ "*,*) found=${found#0 @ } ;;
        *) return 1 ;;
    esac
    echo "$(($2 + ${found%,*})) $(($3 + ${found#*,}))"
}
# Whether the screen shows the whole picture FILE, pixel for pixel, with its
# top-left corner at (X, Y).
shows_picture() { # FILE X Y
    local size
    size=$(identify -format '%wx%h' "$1" 2>/dev/null) || return 1
    grab "$scratch/shown.png" "$size+$2+$3" || return 1
    [ "$(compare -metric AE "$scratch/shown.png" "$1" null: 2>&1)" = 0 ]
}

# ------------------------------------------------------------ the checks

# 1. Owned by the main window, as the window manager sees it.
owner=$(xprop -id "$register" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p')
if [ -n "$owner" ] && [ "$((owner))" = "$main" ]; then
    pass "the register window is transient for the main window"
else
    fail "the register window is not transient for the main window (WM_TRANSIENT_FOR: ${owner:-none})"
fi
check_register_above "after start-up"

# 2. The hint window's tabs, in rows of eight. The hint window stands at
# (580, 447) in the client area, under the 15-pixel tool strip, 428 pixels
# wide; under its title bar its tabs stand in rows 35 pixels (520 twips)
# high, the first row's middle 43 pixels below the window's top, the
# second's 78, and its picture below them. The ten pages of the recommended
# hint index make two rows: the first row's eight tabs fill its width, the
# second row holds two. A click on a tab of either row shows that tab's
# page, whole and pixel for pixel as its file (its twin at 200 %), at the
# place where the first page stood.
read -r main_x main_y < <(xwininfo -id "$main" |
    awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
hint_left=$(px 580) hint_top=$(px $((447 + 15)))
mapfile -t hint_pages < <(LC_ALL=C grep -av '^;' "$scratch/prog/HintData/RegsterHint.TXT" | tr -d '\r' |
    cut -f 1 | grep -v '^$')
hint_page() { picture_file "$scratch/prog/HintData/${hint_pages[$1]}"; }
[ "${#hint_pages[@]}" = 10 ] || give_up "the hint index lists ${#hint_pages[@]} pages, not 10"
page_at=
page_found() {
    page_at=$(find_picture "$(hint_page 0)" $((main_x + hint_left)) \
        $((main_y + hint_top + $(px 70))) $(px 72) $(px 92))
}
if wait_until page_found; then
    pass "the hint window shows its first page whole (at $page_at)"
    read -r page_x page_y <<<"$page_at"
    # tab (page), row, x in the window
    for click in "8 2 16" "7 1 414" "9 2 70" "0 1 16"; do
        read -r page row x <<<"$click"
        click_main $((hint_left + $(px "$x"))) $((hint_top + $(px $((8 + 35 * row)))))
        if wait_until shows_picture "$(hint_page "$page")" "$page_x" "$page_y"; then
            pass "a click in row $row of the hint tabs (x $x) shows page $page, whole"
        else
            fail "a click in row $row of the hint tabs (x $x) does not show page $page whole"
        fi
    done
else
    fail "the hint window's first page is not shown whole under its tabs"
fi
check_register_above "after clicks in the hint window"

# 3. A click on the board (the grey panel between Board-1 and the memory
# window) activates the main window.
click_main "$(px 600)" "$(px 270)"
check_register_above "after a click on the board"

# 4. The circuit diagrams of Board-3 (cascaded in the recommended settings)
# and of the Center-Board. A double-click on the board's chip opens the
# diagram window at (667, 60) in the client area; under its title bar and
# inside its borders it shows the whole diagram, pixel for pixel as its
# file (its twin at 200 %). (The pointer then moves off the board, so that
# no tooltip lies over the diagram.)
check_diagram() { # BOARD X Y FILE: the chip's middle in the main window
    local file where=
    file=$(picture_file "$scratch/prog/Kairozu/$4")
    diagram_found() {
        where=$(find_picture "$file" $((main_x + $(px 657))) $((main_y + $(px 65))) \
            $(px 72) $(px 92))
    }
    # The double-click is given again (up to three times) while the diagram
    # has not come up: on a busy machine its two clicks may come too far
    # apart to be a double-click.
    diagram_opened() {
        local attempt
        for attempt in 1 2 3; do
            xdotool mousemove --window "$main" "$2" "$3" click --repeat 2 --delay 60 1
            xdotool mousemove --window "$main" "$(px 100)" "$(px 1000)"
            timeout_s=$((timeout_s / 3)) wait_until diagram_found && return 0
        done
        wait_until diagram_found
    }
    if ! diagram_opened "$@"; then
        fail "the $1 diagram ($4) does not show at the diagram window's top-left corner"
        return
    fi
    read -r x y <<<"$where"
    diagram_x=$x diagram_y=$y
    if shows_picture "$file" "$x" "$y"; then
        pass "the diagram window shows the whole $1 diagram ($4, $(identify -format %wx%h "$file") at $x,$y)"
    else
        fail "the diagram window cuts the $1 diagram ($4, at $x,$y)"
    fi
}
# The colour of the screen's pixel at (X, Y), as "RRGGBB".
pixel_colour() { # X Y
    grab "$scratch/pixel.png" "1x1+$1+$2" &&
        convert "$scratch/pixel.png" -format '%[hex:p{0,0}]' info: 2>/dev/null
}
# Whether a child window is drawn active is seen in its title bar: a pixel
# of the diagram window's title bar, 6 pixels above the diagram and right of
# the centred title, and the same pixel of the board window's title bar
# (the board window stands at the client area's top-left corner, the
# diagram window 667 pixels right of it and 60 lower).
diagram_title() { pixel_colour $((diagram_x + $(px 560))) $((diagram_y - $(px 6))); }
board_title() {
    pixel_colour $((diagram_x - $(px 667) + $(px 150))) $((diagram_y - $(px 60) - $(px 6)))
}
diagram_x= diagram_y=
check_diagram Board-3 "$(px 645)" "$(px 517)" ZLK10_NEST.BMP
if [ -n "$diagram_x" ]; then
    # Opened, the diagram window is active and the board window is not: the
    # two title bars differ. A click on the board makes the board window
    # active (and so shows how an active title bar looks) and the diagram
    # window not: the two title bars swap.
    first_diagram= first_board=
    titles_differ() {
        first_diagram=$(diagram_title) first_board=$(board_title)
        [ -n "$first_diagram" ] && [ "$first_diagram" != "$first_board" ]
    }
    titles_swapped() {
        [ "$(diagram_title)" = "$first_board" ] && [ "$(board_title)" = "$first_diagram" ]
    }
    if ! wait_until titles_differ; then
        fail "the diagram window's title bar looks as the board window's ($first_diagram) after its first opening"
    else
        click_main "$(px 600)" "$(px 270)"
        xdotool mousemove --window "$main" "$(px 100)" "$(px 1000)"
        if wait_until titles_swapped; then
            active_title=$first_diagram inactive_title=$first_board
            pass "the diagram window is active after its first opening (title bar $active_title, inactive $inactive_title)"
        else
            fail "the diagram window is not active after its first opening (title bar $first_diagram, the board window's $first_board; after a click on the board $(diagram_title) and $(board_title))"
        fi
    fi
fi
check_diagram Center-Board "$(px 374)" "$(px 97)" ZLK30_FULL_16BIT.BMP
if [ -n "${active_title:-}" ]; then
    diagram_active() { [ "$(diagram_title)" = "$active_title" ]; }
    board_inactive() { [ "$(board_title)" = "$inactive_title" ]; }
    if wait_until diagram_active && wait_until board_inactive; then
        pass "the diagram window is active again after a double-click on another board's chip"
    else
        fail "the diagram window is not active after a double-click on another board's chip (title bar $(diagram_title), active $active_title; the board window's $(board_title))"
    fi
fi

# 5. "Register Write", opened by a double-click on the SCR value and closed
# by its Cancel button. The two clicks are a double-click only when they
# come close enough together; on a busy machine xdotool may be held up
# between them, so the double-click is given again (up to three times)
# while no dialog has come up. A dialog that was only slow is modal: the
# clicks given meanwhile cannot open a second one.
register_write_shown() {
    local attempt
    for attempt in 1 2 3; do
        xdotool mousemove --window "$register" "$(px 10)" "$(px 27)" click --repeat 2 --delay 60 1
        timeout_s=$((timeout_s / 3)) wait_until shown "Register Write" && return 0
    done
    wait_until shown "Register Write"
}
if register_write_shown; then
    editor=$(window_named "Register Write")
    xdotool mousemove --window "$editor" "$(px 52)" "$(px 117)" click 1
    not_editor() { ! active_is "$editor"; }
    if wait_until gone "Register Write" && wait_until not_editor; then
        check_register_above "after Register Write closed"
    else
        fail "Register Write did not close on Cancel"
    fi
else
    fail "a double-click on the SCR value did not open Register Write"
fi

# 6. Asked to close (Alt+F4, the window manager's close), the program asks
# and ends on OK.
# The keys go to the active window: the main window is made active first,
# and the keys are pressed again, up to three times, when no question
# shows within a third of the time (a window manager on a busy machine
# may not yet have taken the activation when the keys come).
close_question_shown() {
    local attempt
    main_active() { active_is "$main"; }
    for attempt in 1 2 3; do
        xdotool windowactivate "$main" 2>/dev/null
        timeout_s=$((timeout_s / 3)) wait_until main_active || continue
        xdotool key --clearmodifiers alt+F4
        timeout_s=$((timeout_s / 3)) wait_until shown "Korvid終了確認" && return 0
    done
    wait_until shown "Korvid終了確認"
}
if close_question_shown; then
    question=$(window_named "Korvid終了確認")
    xdotool windowactivate --sync "$question" 2>/dev/null
    xdotool key --clearmodifiers Return
    ended() { ! kill -0 "$korvid_pid" 2>/dev/null; }
    if wait_until ended; then
        wait "$korvid_pid"
        status=$?
        korvid_pid=
        if [ "$status" = 0 ]; then
            pass "the program closed when asked"
        else
            fail "the program ended with status $status"
        fi
    else
        fail "the program did not end after OK in the close question"
    fi
else
    fail "Alt+F4 on the main window brought no close question (active: $(active_window), main: $main)"
fi

if [ "$failures" -gt 0 ]; then
    save_screen
    echo "--- program output"
    cat "$scratch/korvid.log"
    echo "desktop stage at scale $scale: $failures failed"
    exit 1
fi
echo "desktop stage at scale $scale: all passed"
