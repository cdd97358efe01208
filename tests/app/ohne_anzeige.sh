#!/usr/bin/env bash
# The program started where no display can be had: with an emptied
# environment, and with a display that does not answer. Each time it must
# write one German line naming the cause and end with status 1.
set -u
programm=$1
ausgabe=$(mktemp -d)
trap 'rm -rf "$ausgabe"' EXIT
fehler=0

pruefe() {
  local fall=$1 status=0
  shift
  env -i "$@" "$programm" >"$ausgabe/out" 2>"$ausgabe/err" </dev/null || status=$?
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
exit "$fehler"
