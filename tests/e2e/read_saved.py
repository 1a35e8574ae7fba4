#!/usr/bin/env python3
"""Files the window saved, read back by readers of their own (Python's csv, mido) and checked
against the run's arithmetic written out here afresh: the default formula 3.83*x*(1-x), which keeps
values in 0..1 so no reset happens, and the note numbers with range 24.

usage: read_saved.py csv FILE STEPS X1 X2 X3
       read_saved.py midi FILE STEPS LENGTH_MS X1 X2
Prints what is wrong and exits 1, or exits 0.
"""
import csv
import sys

import mido


def orbit(x0, steps):
    values = [x0]
    for _ in range(steps):
        x = values[-1]
        values.append(3.83 * x * (1 - x))
    return values


def note_number(x):
    return (round(24 * x) - 12 + 60) % 256 % 128  # round() is half to even, as the run's


def check_csv(path, steps, starts):
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    problems = []
    if rows[0] != ["n", "x1", "x2", "x3"]:
        problems.append("header %r" % rows[0])
    if len(rows) != steps + 2:
        problems.append("%d rows, expected %d" % (len(rows) - 1, steps + 1))
    orbits = [orbit(x0, steps) for x0 in starts]
    for n, row in enumerate(rows[1:steps + 2]):
        if len(row) != 4 or float(row[0]) != n:
            problems.append("row %d: %r" % (n, row))
            continue
        for i in range(3):
            if float(row[i + 1]) != orbits[i][n]:
                problems.append("row %d orbit %d: %s, expected %r" % (n, i + 1, row[i + 1],
                                                                      orbits[i][n]))
    return problems


def check_midi(path, steps, length, starts):
    mid = mido.MidiFile(path)
    problems = []
    if mid.type != 0 or mid.ticks_per_beat != 500:
        problems.append("type %d, %d ticks per beat" % (mid.type, mid.ticks_per_beat))
    now = 0
    heard = []
    for message in mid.tracks[0]:
        now += message.time
        if message.type == "set_tempo" and message.tempo != 500000:
            problems.append("tempo %d" % message.tempo)
        if message.type in ("note_on", "note_off"):
            heard.append((now, message.type, message.channel, message.note, message.velocity))
    orbits = [orbit(x0, steps) for x0 in starts]
    expected = []
    for n in range(1, steps + 1):
        notes = [note_number(o[n]) for o in orbits]
        expected += [("note_on", 0, note, 100) for note in notes]
        expected += [("note_off", 0, note, 100) for note in notes]
    if [h[1:] for h in heard] != expected:
        problems.append("messages %r, expected %r" % ([h[1:] for h in heard], expected))
        return problems
    for k in range(0, len(heard), 4):
        on, off = heard[k][0], heard[k + 2][0]
        if off - on < length:
            problems.append("step %d: note-off %d ms after its note-on" % (k // 4 + 1, off - on))
        if k > 0 and on < heard[k - 1][0]:
            problems.append("step %d begins before the last one ended" % (k // 4 + 1))
    return problems


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "csv":
        problems = check_csv(path, int(sys.argv[3]), [float(v) for v in sys.argv[4:7]])
    else:
        problems = check_midi(path, int(sys.argv[3]), int(sys.argv[4]),
                              [float(v) for v in sys.argv[5:7]])
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
