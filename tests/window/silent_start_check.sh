#!/usr/bin/env bash
# A start with no sound device says so in one plain line, and nothing else reaches the
# terminal: none of the sound library's own lines.
#   silent_start_check.sh PLONVIK OUTDIR
set -u
game=$1
out=$2
mkdir -p "$out"
drivers=(nosuchdriver)
# SDL's ALSA driver finds no device only where there is no sound card.
if ! grep -qs '^ *[0-9]' /proc/asound/cards; then drivers+=(alsa); fi
status=0
for driver in "${drivers[@]}"; do
  err="$out/silent_$driver.err"
  if ! SDL_AUDIODRIVER=$driver "$game" --screenshot "$out/silent_$driver.png" --after 200 \
    --save-dir "$out/saves_$driver" >/dev/null 2>"$err"; then
    echo "FAIL: SDL_AUDIODRIVER=$driver: the game did not start"
    status=1
  elif [ "$(wc -l <"$err")" != 1 ] || ! grep -q '^sound: ' "$err"; then
    echo "FAIL: SDL_AUDIODRIVER=$driver: one line about sound, and only that, on stderr; got:"
    cat "$err"
    status=1
  else
    echo "ok: SDL_AUDIODRIVER=$driver: $(cat "$err")"
  fi
done
exit $status
