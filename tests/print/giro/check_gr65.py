#!/usr/bin/env python3
"""Reads a giro electronic-payment file by its fixed positions, on its own:
record sizes and kinds, sequence numbers, the billing codes' check digits
and the trailer's count and totals. Prints what is wrong; exit 0 when nothing."""
import sys


def luhn(code):
    total = 0
    for i, ch in enumerate(reversed(code)):
        v = int(ch) if ch.isdigit() else 0
        p = v * (2 if i % 2 == 0 else 1)
        total += p // 10 + p % 10
    return (10 - total % 10) % 10


def main(path):
    data = open(path, 'rb').read()
    faults = []
    if len(data) % 320 or len(data) < 640:
        return ['length %d is not 320 x (n + 2)' % len(data)]
    recs = [data[i:i + 320] for i in range(0, len(data), 320)]
    head, body, tail = recs[0], recs[1:-1], recs[-1]
    if head[0:10] != b'GR65331190':
        faults.append('header kind')
    total = after = 0
    for n, r in enumerate(body, 1):
        if r[0:8] != b'GR653322':
            faults.append('record %d kind' % n)
        if int(r[8:15]) != n:
            faults.append('record %d sequence' % n)
        code = r[15:34].decode('ascii').strip()
        if int(r[34:35]) != luhn(code):
            faults.append('record %d check digit' % n)
        if r[59:60] != b'A' or r[76:83] != head[10:17]:
            faults.append('record %d due mark or giro number' % n)
        total += int(r[35:47])
        after += int(r[47:59])
    if tail[0:8] != b'GR653333' or int(tail[8:15]) != len(body):
        faults.append('trailer count')
    if int(tail[15:29]) != total or int(tail[29:43]) != after:
        faults.append('trailer totals')
    return faults


if __name__ == '__main__':
    problems = main(sys.argv[1])
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)
