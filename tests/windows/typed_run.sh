#!/usr/bin/env bash
# Whole runs typed at a console: tmux runs norvale.exe under wine in a
# terminal, keys are sent as a user types them, and the screen is read. A
# Unicode blank and a Cyrillic word must arrive as the characters typed,
# whatever the console's code page.
set -euo pipefail
program=$(realpath "$1")
wine_run=$(cd "$(dirname "$0")/../.." && pwd)/scripts/wine-run
export LC_ALL=C.UTF-8  # the terminal's bytes are UTF-8, for tmux and for wine
# Each run has a tmux server of its own: a new session just after the last
# one was killed could reach the old server as it exits.
runs=0
socket=""
stop_server() { if [ -n "$socket" ]; then tmux -L "$socket" kill-server 2>/dev/null || true; fi; }
trap stop_server EXIT

screen() { tmux -L "$socket" capture-pane -p -t typed; }

wait_for() {  # text to appear on the screen, within ten seconds
  for _ in $(seq 100); do
    if screen | grep -qF -- "$1"; then return 0; fi
    sleep 0.1
  done
  echo "typed run: not on the screen: $1" >&2
  screen >&2
  return 1
}

# wine's console turns the terminal raw only after the prompt is on the
# screen; keys typed before that are echoed by the terminal and their Enter
# arrives as a line feed, which the console does not take as Enter.
wait_for_raw_terminal() {
  local tty
  tty=$(tmux -L "$socket" display -p -t typed '#{pane_tty}')
  for _ in $(seq 100); do
    if stty -F "$tty" -a | grep -qw -- -icanon; then return 0; fi
    sleep 0.1
  done
  echo "typed run: the terminal never turned raw" >&2
  return 1
}

# Types keys into a fresh run and waits for the run to end.
typed_run() {
  stop_server
  runs=$((runs + 1))
  socket="norvale-typed-$$-$runs"
  tmux -L "$socket" -u new-session -d -s typed -x 200 -y 30 "'$wine_run' '$program'; echo \"[exit \$?]\"; sleep 600"
  wait_for "Select a function, press space and enter an angle degree:"
  wait_for_raw_terminal
  tmux -L "$socket" send-keys -t typed -l "$1"
  tmux -L "$socket" send-keys -t typed Enter
  wait_for "[exit "
}

# An ideographic space (U+3000) between the word and the number: read as a
# blank only when it arrives as that character.
typed_run $'cos\u300060'
wait_for "The angle degree to which you want to obtain cosinus is: 60"
wait_for "0.5000000000000001"
wait_for "[exit 0]"

# A Cyrillic word, then a no-break space (U+00A0) and a number: one word,
# no function, the fixed message.
typed_run $'\u043a\u043e\u0441\u00a060'
wait_for "No proper function is selected. Please start again and choose from cos, sin, tng or ctng."
wait_for "[exit 0]"

# An em space (U+2003) between "sin" and its angle.
typed_run $'sin\u200330'
wait_for "The angle degree to which you want to obtain sinus is: 30"
wait_for "0.49999999999999994"
echo "typed runs: a Unicode blank and a Cyrillic word arrived as typed"
