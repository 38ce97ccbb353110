#!/usr/bin/env bash
# Runs the worked session of the README's section "For teachers: checking a group with
# varmikon-check" as a teacher would: in a fresh clone of the last commit under a new
# temporary folder (closed to other users, as mktemp makes it), in a fresh shell with a
# UTF-8 locale and nothing else of the caller's environment, each "$ " command one after
# another from the top of the sources. A command shown with output must print exactly that
# output ("..." alone on a line stands for any lines, at the end of a line for the rest of
# it); one shown without output must succeed.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
git clone -q "$(pwd)" "$work/varmikon"
mkdir "$work/home" "$work/out"

# The section's commands and their outputs: cmd.N, expected.N.
awk -v out="$work/out" '
  /^## / { inside = ($0 ~ /^## For teachers: checking a group with varmikon-check/) }
  !inside { next }
  /^    \$ / { n++; print substr($0, 7) > (out "/cmd." n); printf "" > (out "/expected." n); taking = 1; next }
  taking && /^    / { print substr($0, 5) > (out "/expected." n); next }
  { taking = 0 }
  END { print n > (out "/count") }
' "$work/varmikon/README.md"
count=$(cat "$work/out/count")
[ "$count" -gt 0 ] || { echo "$0: no commands found in the README's section" >&2; exit 1; }

session="$work/session.sh"
echo "cd '$work/varmikon'" > "$session"
for n in $(seq "$count"); do
  { echo "{"; cat "$work/out/cmd.$n"; echo "} > '$work/out/actual.$n' 2>&1; echo \$? > '$work/out/status.$n'"; } >> "$session"
done
env -i HOME="$work/home" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
  bash --noprofile --norc "$session"

# True when the actual lines are the expected ones, "..." standing for what is left out.
matches() {
  local -a want got
  mapfile -t want < "$1"
  mapfile -t got < "$2"
  local w=0 g=0
  while [ "$w" -lt "${#want[@]}" ]; do
    if [ "${want[w]}" = "..." ]; then
      w=$((w + 1))
      if [ "$w" -eq "${#want[@]}" ]; then return 0; fi
      while [ "$g" -lt "${#got[@]}" ] && ! line_matches "${want[w]}" "${got[g]}"; do g=$((g + 1)); done
    fi
    [ "$g" -lt "${#got[@]}" ] && line_matches "${want[w]}" "${got[g]}" || return 1
    w=$((w + 1)) g=$((g + 1))
  done
  [ "$g" -eq "${#got[@]}" ]
}
line_matches() {
  case "$1" in
    *...) [ "${2:0:$((${#1} - 3))}" = "${1%...}" ] ;;
    *) [ "$1" = "$2" ] ;;
  esac
}

failed=0
for n in $(seq "$count"); do
  command=$(cat "$work/out/cmd.$n")
  status=$(cat "$work/out/status.$n")
  if [ -s "$work/out/expected.$n" ]; then
    if ! matches "$work/out/expected.$n" "$work/out/actual.$n"; then
      echo "README command $n printed other than the README shows: $command" >&2
      diff "$work/out/expected.$n" "$work/out/actual.$n" >&2 || true
      failed=1
    fi
  elif [ "$status" -ne 0 ]; then
    echo "README command $n failed with status $status: $command" >&2
    tail -n 20 "$work/out/actual.$n" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "README walk-through: $count commands of the teachers' section as shown"
exit "$failed"
