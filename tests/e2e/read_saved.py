#!/usr/bin/env python3
"""Files the program saved, read back by readers of their own (Python's csv, mido) and checked
against the run's arithmetic written out here afresh: the default formula 3.83*x*(1-x), which keeps
values in 0..1 so no reset happens, and the note numbers with range 24; and the explorer's λ(R) of
the logistic map R*x*(1-x) against published values.

usage: read_saved.py csv FILE STEPS X1 X2 X3
       read_saved.py midi FILE STEPS LENGTH_MS X1 X2
       read_saved.py lambda FILE FROM TO
Prints what is wrong and exits 1, or exits 0.
"""
import csv
import math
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


def check_lambda(path, low, high):
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    if not rows or rows[0] != ["p", "lambda"]:
        return ["header %r" % (rows[0] if rows else None)]
    problems = []
    points = []
    for number, row in enumerate(rows[1:], start=2):
        try:
            p, lam = float(row[0]), float(row[1])
        except (IndexError, ValueError):
            problems.append("line %d: %r" % (number, row))
            continue
        # λ = -inf is a superstable column's (R = 0 of the logistic map, where f' is 0).
        if not math.isfinite(p) or math.isnan(lam) or lam == math.inf:
            problems.append("line %d: not a number or +inf: %r" % (number, row))
            continue
        points.append((p, lam))
    if len(points) < 100:
        return problems + ["%d values, expected a column per pixel" % len(points)]
    ps = [p for p, _ in points]
    if any(b <= a for a, b in zip(ps, ps[1:])):
        problems.append("p does not ascend")
    step = (high - low) / (len(ps) - 1)
    if abs(ps[0] - low) > step or abs(ps[-1] - high) > step:
        problems.append("p runs from %r to %r, expected %r to %r" % (ps[0], ps[-1], low, high))

    def at(p):
        return min(points, key=lambda point: abs(point[0] - p))

    # Inside the period-3 window (3.8284 .. 3.8415) the orbit is stable; at 4 λ = ln 2. The
    # column nearest its middle lies inside it for steps up to 0.013.
    window = at(3.835)
    if abs(window[0] - 3.835) > 0.0065 or window[1] >= 0:
        problems.append("λ(%r) = %r, expected negative (the period-3 window)" % window)
    full = at(4.0)
    if abs(full[0] - 4.0) > 0.005 or abs(full[1] - math.log(2)) > 0.03:
        problems.append("λ(%r) = %r, expected ln 2 = 0.693" % full)
    return problems


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "csv":
        problems = check_csv(path, int(sys.argv[3]), [float(v) for v in sys.argv[4:7]])
    elif kind == "lambda":
        problems = check_lambda(path, float(sys.argv[3]), float(sys.argv[4]))
    else:
        problems = check_midi(path, int(sys.argv[3]), int(sys.argv[4]),
                              [float(v) for v in sys.argv[5:7]])
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
