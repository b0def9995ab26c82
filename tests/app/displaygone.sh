#!/bin/sh
# With DISPLAY naming an X display nobody serves (a stale number, a closed remote session), the
# program prints one line naming it and ends with status 1, whether or not X11 and Wayland are
# asked for by name.
program=$1
name=$2
n=7390
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
for platform in "" "xcb;wayland"; do
    err=$(mktemp)
    if [ -n "$platform" ]; then
        env -u WAYLAND_DISPLAY DISPLAY=:$n QT_QPA_PLATFORM="$platform" "$program" 2>"$err" >/dev/null
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$n "$program" 2>"$err" >/dev/null
    fi
    status=$?
    lines=$(wc -l <"$err")
    first=$(head -n 1 "$err")
    rm -f "$err"
    [ "$status" -eq 1 ] || { echo "platform '$platform': status $status, not 1"; exit 1; }
    [ "$lines" -eq 1 ] || { echo "platform '$platform': $lines lines on stderr, not 1"; exit 1; }
    [ "$first" = "$name needs a graphical desktop: the display :$n cannot be opened" ] ||
        { echo "platform '$platform': unexpected message: $first"; exit 1; }
done
exit 0
