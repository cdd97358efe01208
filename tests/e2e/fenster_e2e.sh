#!/usr/bin/env bash
# The real program on a virtual X display, driven by real mouse and keyboard
# events: the window appears with its size, place and icon, "Berechne " computes
# z1 + z2, the result fields are read back through the clipboard, the plot
# shows its axes on the screen, and closing the window ends the program with
# status 0. Exits with 77 (skipped) when a tool is missing.
set -euo pipefail

programm=${1:?Pfad des Programms fehlt}
uebersprungen=77

for werkzeug in xvfb-run xdotool xclip xwininfo xprop import convert python3; do
  if ! command -v "$werkzeug" >/dev/null 2>&1; then
    echo "übersprungen: $werkzeug fehlt"
    exit "$uebersprungen"
  fi
done

# Once more inside a fresh virtual display.
if [ -z "${VELORIN_E2E_DISPLAY:-}" ]; then
  export VELORIN_E2E_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1400x900x24" bash "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
hier=$(cd "$(dirname "$0")" && pwd)
arbeit=$(mktemp -d)
# shellcheck source=SCRIPTDIR/../../tools/fenster
source "$hier/../../tools/fenster"
aufraeumen() {
  if [ -n "$fenster_pid" ] && kill -0 "$fenster_pid" 2>/dev/null; then
    kill "$fenster_pid" 2>/dev/null || true
  fi
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehler() {
  echo "FEHLER: $*" >&2
  [ -s "$arbeit/ausgabe" ] && sed 's/^/  Programm: /' "$arbeit/ausgabe" >&2
  exit 1
}

fenster_starte "Velorin V4" "$programm" "$arbeit/ausgabe"
fenster=$fenster_id
sleep 1  # the first paint

# Client area and place (no window manager, so no frame around it).
info=$(xwininfo -id "$fenster")
wert() { sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p" <<<"$info"; }
[ "$(wert Width)" = 980 ] || fehler "Breite $(wert Width), erwartet 980"
[ "$(wert Height)" = 595 ] || fehler "Höhe $(wert Height), erwartet 595"
links=$(wert 'Absolute upper-left X')
oben=$(wert 'Absolute upper-left Y')
[ "$links,$oben" = "363,145" ] || fehler "Lage $links,$oben, erwartet 363,145"

# The icon follows the first frame, in every size the program has.
symbol=$(xprop -len 1000000 -id "$fenster" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
[ "$symbol" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) Icon (256 x 256) " ] ||
  fehler "Fenstersymbol: '$symbol'"

xdotool windowfocus --sync "$fenster"

# A real click on "Berechne " (GroupBoxOps at 3,176, the button at 48,280).
xdotool mousemove --sync $((links + 3 + 48 + 40)) $((oben + 176 + 280 + 12)) click 1
sleep 0.5

# Reads a field: click into it, select all, copy, ask the clipboard.
lies_feld() {
  printf '' | xclip -selection clipboard -i
  xdotool mousemove --sync $((links + $1)) $((oben + $2)) click 1
  sleep 0.2
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.3
  xclip -selection clipboard -o 2>/dev/null || true
}
betrag=$(lies_feld $((104 + 300)) $((144 + 11)))
[ "$betrag" = "(2,32) = 1,52315462117278" ] || fehler "EditZBetrag zeigt '$betrag'"
real=$(lies_feld $((104 + 200)) $((120 + 11)))
[ "$real" = "-0,6" ] || fehler "EditzRe zeigt '$real'"
imag=$(lies_feld $((542 + 200)) $((120 + 11)))
# Leaving EditzRe, whose "-0,6" is no fraction, gives it the focus back.
[ "$imag" = "-0,6" ] || fehler "nach dem Verlassen von EditzRe kopiert: '$imag'"

# Pixels on the screen: window, group box, the plot's axes and background.
import -window root "$arbeit/bild.png"
pixel() {
  convert "$arbeit/bild.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1
}
pruefe_pixel() {
  local p
  p=$(pixel $((links + $1)) $((oben + $2)))
  [ "$p" = "$3" ] || fehler "Pixel $1,$2 des Fensters ist $p, erwartet $3 ($4)"
}
plotX=$((576 + 10))
plotY=$((153 + 50))
pruefe_pixel 20 20 "#F2FBFF" "Fenster"
pruefe_pixel 971 453 "#FFF4FF" "GroupBoxGrafik"
pruefe_pixel 13 556 "#FFF3E8" "GroupBoxOps"
pruefe_pixel $((plotX + 190)) $((plotY + 100)) "#000000" "senkrechte Achse"
pruefe_pixel $((plotX + 100)) $((plotY + 190)) "#000000" "waagrechte Achse"
pruefe_pixel $((plotX + 284)) $((plotY + 187)) "#000000" "Teilstrich bei x = 1"
pruefe_pixel $((plotX + 100)) $((plotY + 100)) "#FFFFFF" "Zeichenfläche"

# Close as the close button does; the program must end by itself with 0.
fenster_schliesse
echo "Fenster, Berechnung, Zwischenablage, Pixel und Ende in Ordnung"
