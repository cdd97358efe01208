#!/usr/bin/env bash
# The program installed into a prefix of its own finds both modules beside
# itself: the probe (tests/app/sonde) saves an SVG through the real save
# dialog and opens the print dialog in the installed program (offscreen),
# and both module files it then has mapped must be the installed ones.
set -u
cmake=$1 baum=$2 sonde=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fehler=0

if ! "$cmake" --install "$baum" --prefix "$prefix/usr" >"$prefix/install.log" 2>&1; then
  echo "cmake --install failed:"; cat "$prefix/install.log"; exit 1
fi
ort=$prefix/usr/libexec/velorin
programm=$ort/Velorin
for datei in Velorin velorin_svg.so velorin_druck.so; do
  [ -f "$ort/$datei" ] || { echo "not installed: $ort/$datei"; fehler=1; }
done
# Where a build tree keeps the modules, seen from the installed program.
if [ -e "$ort/../lib/velorin" ]; then
  echo "a module folder of a build tree lies beside the installation: $ort/../lib/velorin"; fehler=1
fi
[ "$fehler" -eq 0 ] || exit 1

ausgabe=$prefix/ausgabe
mkdir "$ausgabe"
status=0
env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QT_PLUGIN_PATH="$sonde" \
  QT_QPA_GENERIC_PLUGINS="velorinsonde:module:$ausgabe" XDG_CONFIG_HOME="$prefix/einstellungen" \
  timeout 60 "$programm" >"$prefix/out" 2>"$prefix/err" </dev/null || status=$?
grep '^Sonde: ' "$prefix/err"
if [ "$status" -ne 0 ]; then
  echo "the installed program ended with status $status:"; cat "$prefix/err"; fehler=1
fi
for modul in velorin_svg.so velorin_druck.so; do
  if ! grep -qx "Sonde: Modul: $ort/$modul" "$prefix/err"; then
    echo "$modul was not loaded from $ort"; fehler=1
  fi
done
if [ "$(head -c 5 "$ausgabe/bild.svg" 2>/dev/null)" != '<?xml' ]; then
  echo "no SVG file written: $ausgabe/bild.svg"; fehler=1
fi
[ "$fehler" -eq 0 ] && echo "both modules found beside the installed program"
exit "$fehler"
