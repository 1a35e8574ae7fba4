#!/usr/bin/env bash
# Plays A#4 (note 70) through the module on a private PulseAudio server and checks, in a recording
# of the server's null sink, that 466 Hz is what sounded.
#   tests/support/with-pulse.sh tests/midi/pulse_e2e.sh <midi_play_note binary>
set -euo pipefail
play="$1"
: "${PULSE_SERVER:?run under tests/support/with-pulse.sh}" "${QUENDRA_TEST_SINK:?}"

dir="$(mktemp -d "${TMPDIR:-/tmp}/quendra-midi-e2e.XXXXXX")"
recorder_pid=""
cleanup() {
  if [ -n "$recorder_pid" ]; then kill "$recorder_pid" 2>/dev/null || true; wait "$recorder_pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

parec -d "$QUENDRA_TEST_SINK.monitor" --raw --format=s16le --rate=44100 --channels=1 \
  --latency-msec=20 >"$dir/recording.raw" &
recorder_pid=$!
for _ in $(seq 50); do
  if pactl list short source-outputs | grep -q .; then break; fi
  sleep 0.1
done
pactl list short source-outputs | grep -q . || { echo "the recorder did not connect" >&2; exit 1; }
# An idle null sink runs ahead of the clock; a suspend and resume brings it back to real time so the
# note lands in the recording while it is being made.
pactl suspend-sink "$QUENDRA_TEST_SINK" 1
pactl suspend-sink "$QUENDRA_TEST_SINK" 0

"$play" 70 1200 300
sleep 0.5
kill "$recorder_pid"
wait "$recorder_pid" 2>/dev/null || true
recorder_pid=""

sox -t raw -r 44100 -e signed -b 16 -c 1 "$dir/recording.raw" "$dir/recording.wav"
# From the note's onset, skipping the attack, 0.8 s of the held note.
sox "$dir/recording.wav" "$dir/note.wav" silence 1 0.01 1% trim 0.05 0.8
length="$(soxi -D "$dir/note.wav")"
if awk -v l="$length" 'BEGIN { exit !(l < 0.7) }'; then
  echo "FAIL: the recording holds no note (${length}s of sound)" >&2
  exit 1
fi
# The strongest spectral line, summed over sox's 4096-point blocks, then its exact frequency from
# the zero crossings of that line alone.
peak="$(sox "$dir/note.wav" -n stat -freq 2>&1 |
  awk 'NF == 2 && $1 + 0 >= 50 && $1 + 0 <= 2000 { m[$1] += $2 }
       END { best = 0; for (f in m) if (m[f] > best) { best = m[f]; bf = f }; print bf }')"
band="$(awk -v p="$peak" 'BEGIN { printf "%d-%d", p - 30, p + 30 }')"
pitch="$(sox "$dir/note.wav" -n sinc "$band" stat 2>&1 | awk '/Rough/ { print $3 }')"
echo "strongest line ${peak} Hz, pitch ${pitch} Hz"
if awk -v f="$pitch" 'BEGIN { exit !(f >= 463 && f <= 469.5) }'; then
  echo "PASS: note 70 sounded at ${pitch} Hz"
else
  echo "FAIL: expected 466 Hz, heard ${pitch} Hz" >&2
  exit 1
fi
