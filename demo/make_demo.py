#!/usr/bin/python3
"""Writes the demo moratorium folder Ley5127/Datos from source/ with Debian's python3-dbf.

    /usr/bin/python3 demo/make_demo.py          rewrite the six .dbf files
    /usr/bin/python3 demo/make_demo.py --check  fail when the committed files differ from source/
"""
import filecmp
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "source"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "support"))

from moratorium_rows import tables  # noqa: E402
from moratorium_schema import TABLE_ORDER  # noqa: E402
from presentations import presentations, superseded_rows  # noqa: E402

DATA_FOLDER = os.path.join(HERE, "Ley5127", "Datos")
WRITER = os.path.join(HERE, "..", "tests", "support", "write_dbf.py")
HEADER_DATE = slice(1, 4)  # the writer stamps the day it ran


def table_documents():
    rows = tables(presentations())
    deleted = superseded_rows()
    documents = []
    for name in TABLE_ORDER:
        live = rows[name]
        dead = deleted.get(name, [])
        documents.append({"name": name, "codepage": "cp850", "rows": live + dead,
                          "deleted": list(range(len(live), len(live) + len(dead)))})
    return documents


def write(folder):
    os.makedirs(folder, exist_ok=True)
    for name in TABLE_ORDER:
        path = os.path.join(folder, name + ".dbf")
        if os.path.exists(path):
            os.remove(path)
    document = json.dumps({"folder": folder, "tables": table_documents()}, ensure_ascii=False)
    subprocess.run(["/usr/bin/python3", WRITER], input=document.encode("utf-8"), check=True)


def same_table(written, committed):
    with open(written, "rb") as a, open(committed, "rb") as b:
        x, y = bytearray(a.read()), bytearray(b.read())
    x[HEADER_DATE] = y[HEADER_DATE] = b"\0\0\0"
    return x == y


def check():
    with tempfile.TemporaryDirectory() as scratch:
        write(scratch)
        stale = [name for name in TABLE_ORDER
                 if not same_table(os.path.join(scratch, name + ".dbf"),
                                   os.path.join(DATA_FOLDER, name + ".dbf"))]
    if stale:
        sys.exit("demo tables out of date with demo/source: %s (run demo/make_demo.py)"
                 % ", ".join(stale))
    print("demo tables match demo/source")


if __name__ == "__main__":
    check() if sys.argv[1:] == ["--check"] else write(DATA_FOLDER)
