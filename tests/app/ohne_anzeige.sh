#!/usr/bin/env bash
# The program started where no display can be had: with an emptied
# environment, with a display that does not answer, and on a Wayland desktop
# with and without Qt's Wayland module. Each time it must write one German
# line naming the cause and end with status 1; the Wayland module and its
# package are named exactly when the module is missing.
set -u
programm=$1
ausgabe=$(mktemp -d)
trap 'rm -rf "$ausgabe"' EXIT
fehler=0

# pruefe FALL [VAR=WERT ...]; with ALS=PATH set, PATH is started instead.
pruefe() {
  local fall=$1 status=0
  shift
  env -i "$@" "${ALS:-$programm}" >"$ausgabe/out" 2>"$ausgabe/err" </dev/null || status=$?
  local zeilen
  zeilen=$(wc -l <"$ausgabe/err")
  if [ "$status" -ne 1 ]; then
    echo "$fall: exit status $status, expected 1"; fehler=1
  fi
  if [ "$zeilen" -ne 1 ] || ! grep -q '^Keine grafische Oberfläche gefunden' "$ausgabe/err"; then
    echo "$fall: expected one line 'Keine grafische Oberfläche gefunden …', got $zeilen:"
    cat "$ausgabe/err"; fehler=1
  fi
  if [ -s "$ausgabe/out" ]; then
    echo "$fall: unexpected standard output:"; cat "$ausgabe/out"; fehler=1
  fi
  [ "$fehler" -eq 0 ] && echo "$fall: $(cat "$ausgabe/err")"
}

pruefe "leere Umgebung"
# A display number nothing listens on (no socket, no lock file for it).
anzeige=:$((900 + RANDOM % 90))
while [ -e "/tmp/.X11-unix/X${anzeige#:}" ] || [ -e "/tmp/.X${anzeige#:}-lock" ]; do
  anzeige=:$((900 + RANDOM % 90))
done
pruefe "Anzeige $anzeige antwortet nicht" DISPLAY="$anzeige"
if grep -q 'qt6-wayland' "$ausgabe/err"; then
  echo "X11: the message names qt6-wayland without WAYLAND_DISPLAY"; fehler=1
fi

# A Wayland desktop: a copy of the program whose qt.conf points Qt at a
# module folder of its own, holding every platform module of this Qt but
# the Wayland ones, or all of them.
wayland_fall() {
  local fall=$1 mit_wayland=$2 erwartet=$3 kopie
  kopie=$(mktemp -d "$ausgabe/kopie.XXXX")
  mkdir -p "$kopie/plugins/platforms"
  for modul in "$module"/platforms/*.so; do
    case $(basename "$modul") in
      libqwayland*) [ "$mit_wayland" = ja ] || continue ;;
    esac
    ln -s "$modul" "$kopie/plugins/platforms/"
  done
  cp "$programm" "$kopie/"
  printf '[Paths]\nPlugins = %s\n' "$kopie/plugins" >"$kopie/qt.conf"
  mkdir -m 700 "$kopie/laufzeit"
  local vorher=$fehler
  fehler=0
  ALS="$kopie/$(basename "$programm")" pruefe "$fall" WAYLAND_DISPLAY=velorin-keine-anzeige \
    XDG_RUNTIME_DIR="$kopie/laufzeit" "${@:4}"
  local gefunden=nein
  grep -q "Wayland-Modul fehlt (Paket qt6-wayland)" "$ausgabe/err" && gefunden=ja
  if [ "$gefunden" != "$erwartet" ]; then
    echo "$fall: names the missing Wayland module: $gefunden, expected $erwartet"; fehler=1
  fi
  [ "$fehler" -eq 0 ] || vorher=1
  fehler=$vorher
}
module=$(qtpaths6 --plugin-dir 2>/dev/null || true)
if [ -d "$module/platforms" ]; then
  wayland_fall "Wayland ohne Modul" nein ja
  wayland_fall "Wayland ohne Modul, Wayland-Sitzung" nein ja XDG_SESSION_TYPE=wayland
  # tools/deps installs qt6-wayland for the tests, so that the program's
  # look-up of the module in Qt's platforms/ folder is checked.
  if compgen -G "$module/platforms/libqwayland*" >/dev/null; then
    wayland_fall "Wayland mit Modul, ohne Compositor" ja nein
  else
    echo "Qt's Wayland module missing in $module/platforms (bash tools/deps installs qt6-wayland)"
    fehler=1
  fi
else
  echo "Qt's module folder not found (qtpaths6 --plugin-dir); Wayland cases not run"; fehler=1
fi
exit "$fehler"
