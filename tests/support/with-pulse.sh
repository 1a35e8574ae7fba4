#!/usr/bin/env bash
# Runs a command against a private PulseAudio server whose only sink is a null sink.
#
#   tests/support/with-pulse.sh <command> [args...]
#
# The command sees, besides the caller's environment:
#   PULSE_SERVER       the private server's socket ("unix:/.../native"); every PulseAudio client uses it
#   QUENDRA_TEST_SINK  the null sink's name, also the server's default sink; record what is played
#                      with `parec -d "$QUENDRA_TEST_SINK.monitor"`
#   PULSE_COOKIE       a cookie file of its own, so no client writes one into the caller's home
# and the script exits with the command's status. The server runs as a child process (not as a
# daemon) with its runtime and state under a fresh temporary directory, and is stopped by its process
# id when the command ends. If the server does not come up, the script prints its log and exits 125.
#
# Tip: an idle null sink renders about 2 s ahead of the clock. After a recorder has connected to
# the monitor, `pactl suspend-sink "$QUENDRA_TEST_SINK" 1; pactl suspend-sink "$QUENDRA_TEST_SINK" 0`
# brings it back to real time before anything is played.
set -euo pipefail

if [ "$#" -eq 0 ]; then
  echo "usage: $0 <command> [args...]" >&2
  exit 2
fi

dir="$(mktemp -d "${TMPDIR:-/tmp}/quendra-pulse.XXXXXX")"
server_pid=""
stop_server() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop_server EXIT
trap 'exit 130' INT TERM

mkdir -p "$dir/home" "$dir/runtime" "$dir/state"
sink="quendra_test_sink"
socket="$dir/runtime/native"

# --system=no and a private HOME keep a server started by root from touching any real session; the
# server ignores the missing D-Bus and cookie with a warning in its log.
env HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config" \
  PULSE_RUNTIME_PATH="$dir/runtime/pulse" PULSE_STATE_PATH="$dir/state" \
  pulseaudio -n --daemonize=no --system=no --use-pid-file=no --disallow-exit \
  --disallow-module-loading=no --exit-idle-time=-1 --realtime=no --high-priority=no \
  --log-target=stderr --log-level=notice \
  --load="module-null-sink sink_name=$sink rate=44100 channels=2" \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
  >"$dir/server.log" 2>&1 &
server_pid=$!

export PULSE_SERVER="unix:$socket"
export PULSE_COOKIE="$dir/cookie"
export QUENDRA_TEST_SINK="$sink"

for _ in $(seq 100); do
  if pactl info >/dev/null 2>&1; then break; fi
  if ! kill -0 "$server_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "with-pulse.sh: the private PulseAudio server did not start; its log:" >&2
  cat "$dir/server.log" >&2
  exit 125
fi
pactl set-default-sink "$sink"

status=0
"$@" || status=$?
exit "$status"
