#!/usr/bin/python3
"""Writes the same generated rows with the fast writer and with python3-dbf (through
tests/support/write_dbf.py) and fails unless the six files are byte for byte the same, but for
the date of last update in the header."""
import collections
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WRITER = os.path.join(HERE, "..", "..", "tests", "support", "write_dbf.py")
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "support"))

from generate_office_data import write_office_data  # noqa: E402
from moratorium_schema import TABLE_ORDER  # noqa: E402
from office_data import office_tables  # noqa: E402

PRESENTATIONS, LINES, SEED = 300, 9000, 11
HEADER_DATE = slice(1, 4)


def write_with_python_dbf(folder):
    rows = collections.defaultdict(list)
    for table, row in office_tables(PRESENTATIONS, LINES, SEED):
        rows[table].append(row)
    document = {"folder": folder,
                "tables": [{"name": name, "rows": rows[name]} for name in TABLE_ORDER]}
    subprocess.run(["/usr/bin/python3", WRITER], check=True,
                   input=json.dumps(document, ensure_ascii=False).encode("utf-8"))


def first_difference(a, b):
    for offset, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return offset
    return min(len(a), len(b))


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        fast, reference = os.path.join(scratch, "fast"), os.path.join(scratch, "reference")
        write_office_data(fast, PRESENTATIONS, LINES, SEED)
        write_with_python_dbf(reference)
        for name in TABLE_ORDER:
            with open(os.path.join(fast, name + ".dbf"), "rb") as f:
                ours = bytearray(f.read())
            with open(os.path.join(reference, name + ".dbf"), "rb") as f:
                theirs = bytearray(f.read())
            ours[HEADER_DATE] = theirs[HEADER_DATE] = b"\0\0\0"
            if ours != theirs:
                offset = first_difference(ours, theirs)
                failures.append("%s: %d against %d bytes, first difference at byte %d: %r / %r"
                                % (name, len(ours), len(theirs), offset,
                                   bytes(ours[offset:offset + 24]),
                                   bytes(theirs[offset:offset + 24])))
            else:
                print("%s: %d bytes identical" % (name, len(ours)))
    if failures:
        sys.exit("fast writer differs from python3-dbf:\n" + "\n".join(failures))


if __name__ == "__main__":
    main()
