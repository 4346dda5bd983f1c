#!/usr/bin/env bash
# Runs a window test under a virtual X server of its own. The server picks a free display
# number itself and says which (-displayfd), so any number of tests can start at once, from one
# test run or from several on the same machine; a number chosen beforehand races.
#   with_xvfb.sh "SERVER OPTIONS" COMMAND [ARG ...]
set -u
options=$1
shift
work=$(mktemp -d)
# shellcheck disable=SC2086 # the options are words for the server
Xvfb -displayfd 3 -nolisten tcp $options 3>"$work/display" 2>"$work/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
# The number is written once the server takes connections.
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with_xvfb: the X server did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
  fi
  sleep 0.05
done
display=$(tr -d '[:space:]' <"$work/display")
if [ -z "$display" ]; then
  echo "with_xvfb: the X server gave no display number within 15 s" >&2
  exit 1
fi
DISPLAY=:$display "$@"
