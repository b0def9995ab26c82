#!/bin/sh
# Started outside a desktop session, even asked for X11 as `make run` does, the program prints
# one line and ends with status 1.
program=$1
name=$2
err=$(mktemp)
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="xcb;wayland" "$program" 2>"$err" >/dev/null
status=$?
lines=$(wc -l <"$err")
first=$(head -n 1 "$err")
rm -f "$err"
[ "$status" -eq 1 ] || { echo "status $status, not 1"; exit 1; }
[ "$lines" -eq 1 ] || { echo "$lines lines on stderr, not 1"; exit 1; }
case "$first" in
"$name needs a graphical desktop: no display was found"*) ;;
*) echo "unexpected message: $first"; exit 1 ;;
esac
