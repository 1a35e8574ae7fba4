#!/usr/bin/env python3
"""quendra-map notes, read back with mido: every message and its time against the run's arithmetic
written out here afresh (the reset rule and its generator, note numbers, note lengths).

usage: notes_readback.py QUENDRA_MAP
"""
import os
import subprocess
import sys
import tempfile

import mido


class ResetRandom:
    """The run's generator: state 0 at the program's start, never seeded."""

    def __init__(self):
        self.state = 0

    def next_value(self):
        self.state = (self.state * 134775813 + 1) % 2**32
        return ((self.state * 100) >> 32) / 100.0


def note_number(x, note_range):
    """range*x rounded half to even; (R - half + 60) mod 256; None where it cannot be rounded."""
    product = note_range * x
    if product != product or abs(product) == float("inf"):
        return None
    rounded = round(product)  # Python rounds a float half to even, exactly
    if not -2**63 <= rounded < 2**63:
        return None
    half = abs(note_range) // 2 * (1 if note_range >= 0 else -1)
    return (rounded - half + 60) % 256


def expected_messages(f, x0, steps, length, note_range, skip=0):
    """(time in ms, 'note_on' | 'note_off', note) as the window's run sends them."""
    random = ResetRandom()
    x = list(x0)
    wait = max(length, 0)
    messages = []
    for n in range(1 - skip, steps + 1):
        x = [random.next_value() if v > 1.0 else v for v in x]
        x = [f(v) for v in x]
        if n < 1:
            continue
        start = (n - 1) * wait
        notes = []
        for v in x:
            note = note_number(v, note_range)
            if note is None:  # the run ends; what sounds in this step is switched off at once
                messages += [(start, "note_off", k & 0x7F) for k in notes]
                return messages
            notes.append(note)
            messages.append((start, "note_on", note & 0x7F))
        messages += [(start + wait, "note_off", k & 0x7F) for k in notes]
    return messages


def read_back(path):
    midi = mido.MidiFile(path)
    assert midi.type == 0, midi.type
    assert midi.ticks_per_beat == 500, midi.ticks_per_beat
    assert len(midi.tracks) == 1
    now = 0
    tempo = []
    messages = []
    for message in midi.tracks[0]:
        now += message.time
        if message.is_meta:
            if message.type == "set_tempo":
                tempo.append((now, message.tempo))
            continue
        assert message.channel == 0 and message.velocity == 100, message
        messages.append((now, message.type, message.note))
    assert tempo == [(0, 500000)], tempo  # 120 bpm: one tick is one millisecond
    return messages


CASES = [
    # The window's defaults with all three orbits on.
    ("3,83*x*(1-x)", lambda x: 3.83 * x * (1 - x), ["0.4", "0.4000001", "0.4000002"], []),
    # Values above 1 drawn again from the generator (2 at once), 1 itself kept; range 25.
    ("4*x*(1-x)+0,05", lambda x: 4 * x * (1 - x) + 0.05, ["2", "0.3", "1"],
     ["--steps", "200", "--length", "100", "--range", "25"]),
    # A parameter, skipped steps, a negative range and no wait at all.
    ("R*x*(1-x)", lambda x: 3.7 * x * (1 - x), ["0.2", "0.9"],
     ["--param", "R=3.7", "--skip", "7", "--range", "-30", "--length", "0", "--steps", "50"]),
    # The run that ends at step 6, where -7.94e34 * 24 cannot be rounded.
    ("3,83*x*(1-x)", lambda x: 3.83 * x * (1 - x), ["0.4", "-0.5"], ["--steps", "20"]),
]


def option(args, name, default):
    return int(args[args.index(name) + 1]) if name in args else default


def main():
    tool = sys.argv[1]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        for i, (formula, f, x0, args) in enumerate(CASES):
            path = os.path.join(folder, "case%d.mid" % i)
            subprocess.run([tool, "notes", *args, "--midi", path, formula, *x0], check=True)
            got = read_back(path)
            want = expected_messages(f, [float(v) for v in x0], option(args, "--steps", 500),
                                     option(args, "--length", 240), option(args, "--range", 24),
                                     option(args, "--skip", 0))
            if got != want:
                failures += 1
                first = next((k for k in range(min(len(got), len(want))) if got[k] != want[k]),
                             min(len(got), len(want)))
                print("case %d (%s %s): %d messages, %d expected; first difference at %d: %s / %s"
                      % (i, formula, " ".join(args), len(got), len(want), first,
                         got[first:first + 1], want[first:first + 1]))
            else:
                print("case %d: %d messages as the run plays them" % (i, len(got)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
