#!/usr/bin/env bash
# Starting the program loads neither Qt SVG nor Qt Print Support: they live
# in the modules loaded on the first SVG save and the first print. Checked
# twice: the libraries the program file needs, and the libraries mapped into
# the running program once its window is up (offscreen).
set -u
programm=$1
verboten='libQt6(Svg|PrintSupport)\.so'
fehler=0

gelinkt=$(ldd "$programm" | grep -E "$verboten")
if [ -n "$gelinkt" ]; then
  echo "the program file needs:"; echo "$gelinkt"; fehler=1
fi

ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT
QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$programm" >"$ausgabe" 2>&1 &
pid=$!
# Up is when Qt's widget library is mapped and the process has been idle
# long enough to have shown its window.
for _ in $(seq 100); do
  grep -q 'libQt6Widgets' "/proc/$pid/maps" 2>/dev/null && break
  sleep 0.1
done
sleep 2
geladen=$(grep -oE "[^ ]*$verboten[^ ]*" "/proc/$pid/maps" 2>/dev/null | sort -u)
laeuft=$(kill -0 "$pid" 2>/dev/null && echo ja)
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ "$laeuft" != ja ]; then
  echo "the program ended before it could be looked at:"; cat "$ausgabe"; fehler=1
elif [ -n "$geladen" ]; then
  echo "the running program has loaded:"; echo "$geladen"; fehler=1
fi
[ "$fehler" -eq 0 ] && echo "neither Qt SVG nor Qt Print Support at start"
exit "$fehler"
