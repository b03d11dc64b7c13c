#!/usr/bin/env bash
# Ctrl-C while a question waits ends the program at once with status 130 and
# one message on standard error.
set -u
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/in"
"$exe" <"$dir/in" >"$dir/out" 2>"$dir/errors" &
pid=$!
# Holding the pipe open for writing, and writing nothing, keeps the question waiting.
exec 3>"$dir/in"
for _ in $(seq 200); do
  grep -q 'Enter index of selection' "$dir/out" && break
  sleep 0.05
done
kill -INT "$pid"
wait "$pid"
status=$?
exec 3>&-
if [ "$status" -ne 130 ]; then
  echo "exit status $status, expected 130"; cat "$dir/out" "$dir/errors"; exit 1
fi
if [ "$(cat "$dir/errors"; printf x)" != $'\nquillon-modes: interrupted\nx' ]; then
  echo "standard error differs:"; cat "$dir/errors"; exit 1
fi
