#!/usr/bin/env bash
# A failure of the standard streams is reported, never taken for success: the
# executable is run with its input or output broken in one way, CASE, and its
# standard error and exit status are compared with what that case expects.
# Usage: failures.sh EXE E2E_DIR CASE
set -u
exe=$1
answers=$2/typical_run.in
no_channels=$2/no_channels.in
case=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The cases redirect the streams of run itself; its report goes here.
exec 9>&1

# run EXPECTED_STATUS EXPECTED_ERRORS COMMAND...: COMMAND's standard error goes
# to a file of its own, whatever it does with its other streams.
run() {
  local expected_status=$1 expected_errors=$2
  shift 2
  "$@" 2>"$dir/errors"
  local status=$?
  local errors
  errors=$(cat "$dir/errors"; printf x)
  errors=${errors%x}
  if [ "$status" -ne "$expected_status" ]; then
    { echo "exit status $status, expected $expected_status; standard error:"; cat "$dir/errors"; } >&9
    exit 1
  fi
  if [ "$errors" != "$expected_errors" ]; then
    { echo "standard error differs; expected:"; printf '%s' "$expected_errors"
      echo "--- actual:"; printf '%s' "$errors"; } >&9
    exit 1
  fi
}

cannot_write=$'quillon-modes: cannot write output: '
cannot_read=$'\nquillon-modes: cannot read input: '

case $case in
  output_full)
    run 1 "${cannot_write}No space left on device"$'\n' \
      "$exe" <"$answers" >/dev/full ;;
  output_full_after_no_channels)
    # The last flush before a status of 0 counts too.
    run 1 "${cannot_write}No space left on device"$'\n' \
      "$exe" <"$no_channels" >/dev/full ;;
  output_closed)
    run 1 "${cannot_write}Bad file descriptor"$'\n' \
      "$exe" <"$answers" >&- ;;
  output_reader_gone)
    # A pipe whose reading end is closed before the tool writes, SIGPIPE ignored.
    mkfifo "$dir/pipe"
    exec 3<>"$dir/pipe" 4>"$dir/pipe" 3<&-
    run 1 "${cannot_write}Broken pipe"$'\n' \
      bash -c 'trap "" PIPE; exec "$0"' "$exe" <"$answers" >&4 ;;
  output_reader_gone_sigpipe)
    # With SIGPIPE's default action the tool dies of it, as any filter does.
    mkfifo "$dir/pipe"
    exec 3<>"$dir/pipe" 4>"$dir/pipe" 3<&-
    run $((128 + 13)) "" "$exe" <"$answers" >&4 ;;
  endless_answers_output_full)
    # Answers that never end meet the first failed write and read no more.
    run 1 "${cannot_write}No space left on device"$'\n' \
      bash -c 'yes 1 | "$0" >/dev/full; exit "${PIPESTATUS[1]}"' "$exe" ;;
  input_directory)
    run 1 "${cannot_read}Is a directory"$'\n' "$exe" <"$dir" >/dev/null ;;
  input_closed)
    run 1 "${cannot_read}Bad file descriptor"$'\n' "$exe" <&- >/dev/null ;;
  *)
    echo "no such case: $case"; exit 2 ;;
esac
