#!/usr/bin/env python3
"""Checks a written GW82 answer file and a GW83 request file with Python's own
cp949 codec: record lengths, kinds, counts, total and every field position."""
import sys


def field(rec, frm, to):
    return rec[frm - 1:to].decode("cp949")  # strict: a half character fails


def digits(rec, frm, to, what):
    v = field(rec, frm, to)
    assert v.isdigit() and v.isascii(), f"{what} {frm}-{to}: {v!r}"
    return int(v)


def records(data):
    assert len(data) % 160 == 0 and data, f"length {len(data)}"
    return [data[i:i + 160] for i in range(0, len(data), 160)]


def check_gw82(path):
    recs = records(open(path, "rb").read())
    kinds = [r[:6] for r in recs]
    assert kinds[0] == b"GW8211" and kinds[-1] == b"GW8233", kinds
    assert all(k == b"GW8222" for k in kinds[1:-1]), kinds
    n = len(recs) - 2
    h, t = recs[0], recs[-1]
    assert digits(h, 24, 31, "count") == n
    assert digits(t, 24, 31, "count") == n
    digits(h, 66, 73, "date")
    field(h, 32, 65)
    assert t[103:] == b" " * 57
    for r in recs[1:-1]:
        day = field(r, 65, 66)
        start = field(r, 124, 131)
        assert start.isdigit() and start[6:] == day, (day, start)
        for f, to in ((7, 14), (15, 22), (23, 24), (25, 44), (45, 64), (67, 68), (69, 75), (76, 90),
                      (91, 103), (104, 114), (115, 121), (122, 123), (132, 141), (142, 157), (158, 160)):
            field(r, f, to)


def check_gw83(path):
    data = open(path, "rb").read()
    assert data.endswith(b"\r\n")
    recs = records(data)
    h, t = recs[0], recs[-1]
    assert h[:16] == b"GW831100000000" + b"90"
    giro = field(h, 17, 23)
    assert giro.isdigit() and len(giro) == 7
    n = digits(h, 24, 31, "count")
    assert n == len(recs) - 2
    field(h, 32, 65); field(h, 66, 72); field(h, 73, 87); field(h, 88, 103)
    digits(h, 104, 111, "date")
    assert field(h, 112, 160) == "A" + " " * 48
    total = 0
    for i, r in enumerate(recs[1:-1], 1):
        assert r[:6] == b"GW8322"
        assert digits(r, 7, 14, "seq") == i
        field(r, 15, 34); field(r, 35, 37); field(r, 38, 52); field(r, 53, 65); field(r, 66, 85)
        total += digits(r, 86, 96, "amount")
        assert field(r, 97, 100) == "0040"
        assert digits(r, 101, 111, "tel") == digits(r, 112, 122, "tel")
        assert field(r, 123, 160) == " " * 38
    assert t[:16] == b"GW833399999999" + b"90"
    assert field(t, 17, 23) == giro
    assert digits(t, 24, 31, "count") == n and digits(t, 32, 39, "count") == n
    assert digits(t, 40, 52, "total") == total
    assert field(t, 53, 135) == "0" * 83
    assert t[135:158] == b" " * 23 and t[158:] == b"\r\n"


if __name__ == "__main__":
    check_gw82(sys.argv[1])
    check_gw83(sys.argv[2])
    print("ok")
