#!/usr/bin/python3
"""Writes the seed corpus of the dBASE reader's fuzz target into fuzz/corpus/dbf/.

Valid tables: the six moratorium tables written by python3-dbf (version 0x03, cp850) with a few
rows each, cp1252 and memo (0x83) tables, hand-made dBASE IV headers (0x8B with the .mdx flag,
F and L fields, language driver 0). Malformed ones: each a valid table with a few bytes changed,
as in the module's malformed-input tests. Small files only (a few hundred bytes each).

Run from the repository root:  /usr/bin/python3 fuzz/make_dbf_seeds.py
"""
import os
import struct
import sys
import tempfile

import dbf

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from moratorium_schema import TABLES  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "dbf")


def python_dbf(name, fields, rows, codepage="cp850", deleted=()):
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, name + ".dbf")
    table = dbf.Table(path, fields, codepage=codepage, dbf_type="db3")
    table.open(dbf.READ_WRITE)
    for row in rows:
        table.append(row)
    for index in deleted:
        dbf.delete(table[index])
    table.close()
    with open(path, "rb") as f:
        return f.read()


def hand(version, fields, records, driver=0x02, index_flag=0, count=None):
    """fields: (name, type, width, decimals); records: full record bytes (flag first)."""
    header_length = 32 + 32 * len(fields) + 1
    record_length = 1 + sum(f[2] for f in fields)
    head = bytearray(32)
    head[0] = version
    head[1:4] = bytes([101, 5, 3])
    struct.pack_into("<IHH", head, 4, len(records) if count is None else count, header_length,
                     record_length)
    head[28] = index_flag
    head[29] = driver
    out = bytes(head)
    for name, ftype, width, decimals in fields:
        d = bytearray(32)
        d[0:len(name)] = name.encode("ascii")
        d[11] = ord(ftype)
        d[16] = width
        d[17] = decimals
        out += bytes(d)
    out += b"\x0d" + b"".join(records) + b"\x1a"
    return out


def rec(flag, *values):
    return flag + b"".join(values)


def patch(data, offset, new):
    b = bytearray(data)
    b[offset:offset + len(new)] = new
    return bytes(b)


def main():
    os.makedirs(OUT, exist_ok=True)
    seeds = {}
    import datetime as dt
    seeds["pres"] = python_dbf("t591Pres", TABLES["t591Pres"], [
        (1, dt.date(2001, 5, 3), 123456, "EXP-1", 20123456789, "MUÑOZ, JOSÉ", 10, "GÜEMES", 123,
         "1", "A", "CENTRO", 1, "DEUDA IB", 2, 12, 15000.5, 1500.25, 1.123456, 1, 1125.02, 30.1,
         1, 3),
        (2, dt.date(2001, 6, 1), 7, None, 27000000001, "PEÑA S.A.", None, None, None, None, None,
         None, 9, None, 1, 0, 100, 0, 0, None, None, None, 2, None),
    ])
    seeds["cuo"] = python_dbf("t591Cuo", TABLES["t591Cuo"], [
        (1, 1, dt.date(2001, 6, 10), 1250.75), (1, 2, dt.date(2001, 7, 10), 1250.75)],
        deleted=[1])
    seeds["ruvi"] = python_dbf("t591Ruvi", TABLES["t591Ruvi"], [(1, 5, "Rubro ñandú")])
    seeds["loca"] = python_dbf("t591Loca", TABLES["t591Loca"], [
        (1, "SAN SALVADOR", "JUJUY", 4600), (9, "PALPALÁ", "JUJUY", 4612)], codepage="cp1252")
    seeds["det"] = python_dbf("t591Det", TABLES["t591Det"], [
        (1, n, "IB" if n % 2 else "ACT", "", 200101 + n, 1, dt.date(2001, 2, 15), 0, 1,
         1000.0 * n, 3.5, 35.0 * n, 0, 0, 0, 0 if n % 2 else 12.5, 0) for n in range(1, 4)])
    seeds["trib"] = python_dbf("t591Trib", TABLES["t591Trib"], [
        ("IB", "Ingresos Brutos", "1", 1), ("ACT", "Actualización", "1", 9), ("105", "Comercio", "2", 0)])
    seeds["memo"] = python_dbf("memo", "CNOMBRE C(10); MNOTA M; LPAGO L", [("Ana", "nota", True),
                                                                          ("", None, None)])
    iv_fields = [("NPRESEN", "N", 6, 0), ("NCOEF", "F", 12, 4), ("CNOMBRE", "C", 10, 0),
                 ("MNOTA", "M", 10, 0), ("LPAGO", "L", 1, 0), ("DFECHA", "D", 8, 0)]
    iv_records = [
        rec(b" ", b"     1", b"      1.2346", b"Pe\xf1a      ", b"         1", b"T", b"20010503"),
        rec(b" ", b"    -2", b"   1.234E+02", b"          ", b"          ", b"?", b"        "),
        rec(b"*", b"     3", b"     -0.5000", b"x         ", b"          ", b"n", b"20000229"),
    ]
    seeds["iv-8b"] = hand(0x8B, iv_fields, iv_records, driver=0x59, index_flag=1)
    seeds["iv-83-driver0"] = hand(0x83, iv_fields, iv_records, driver=0)
    seeds["iv-03-850-detect"] = hand(0x03, [("CNOMBRE", "C", 12, 0)], [
        rec(b" ", b"MU\xa5OZ Jos\x82"), rec(b" ", b"G\x9aEMES     ")], driver=0)
    seeds["iv-03-1252-detect"] = hand(0x03, [("CNOMBRE", "C", 12, 0)], [
        rec(b" ", b"MU\xd1OZ Jos\xe9"), rec(b" ", b"GARC\xcdA     ")], driver=0)
    seeds["numbers"] = hand(0x03, [("N", "N", 12, 2), ("I", "N", 20, 0), ("F", "F", 10, 3)], [
        rec(b" ", b"     1234,50", b"9223372036854775807 ", b"  1.5e-3  "),
        rec(b" ", b"  ******    ", b"-9223372036854775809", b"\0\0\0\0\0\0\0\0\0\0"),
        rec(b" ", b"  12a       ", b"                  1.", b"      -.5 "),
    ])

    base = seeds["det"]
    header_length, record_length = struct.unpack_from("<HH", base, 8)
    malformed = {
        "bad-empty": b"",
        "bad-cut-header": base[:20],
        "bad-cut-fields": base[:100],
        "bad-cut-record": base[:header_length + record_length + 10],
        "bad-count-high": patch(base, 4, struct.pack("<I", 50)),
        "bad-count-zero": patch(base, 4, struct.pack("<I", 0)),
        "bad-count-huge": patch(base, 4, struct.pack("<I", 0xFFFFFFFF)),
        "bad-header-past-end": patch(base, 8, struct.pack("<H", 0xFFFF)),
        "bad-header-small": patch(base, 8, struct.pack("<H", 40)),
        "bad-no-terminator": patch(base, header_length - 1, b" "),
        "bad-record-length": patch(base, 10, struct.pack("<H", record_length + 1)),
        "bad-width-zero": patch(base, 32 + 16, b"\0"),
        "bad-unknown-type": patch(base, 32 + 11, b"Q"),
        "bad-flag": patch(base, header_length + record_length, b"#"),
        "bad-eof-mid": patch(base, header_length + record_length, b"\x1a"),
        "bad-number-nul": patch(base, header_length + 1, b"  \0 1 "),
        "bad-date": patch(base, header_length + 1 + 6 + 4 + 3 + 3 + 6 + 1, b"20011332"),
        "bad-version": patch(base, 0, b"\x30"),
    }
    seeds.update(malformed)
    for name, data in seeds.items():
        with open(os.path.join(OUT, "seed-" + name + ".dbf"), "wb") as f:
            f.write(data)
    print("%d seeds in %s" % (len(seeds), OUT))


if __name__ == "__main__":
    main()
