#!/usr/bin/env bash
# Ctrl-C while a question waits ends the program at once with status 130.
set -u
exe=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkfifo "$dir/in"
"$exe" <"$dir/in" >"$dir/out" 2>&1 &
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
  echo "exit status $status, expected 130"; cat "$dir/out"; exit 1
fi
grep -q 'interrupted' "$dir/out" || { echo "no message on interrupt"; cat "$dir/out"; exit 1; }
