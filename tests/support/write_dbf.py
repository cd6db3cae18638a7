#!/usr/bin/python3
"""Writes dBASE tables with python3-dbf from a JSON description (argument or standard input).

{"folder": "...", "tables": [{"name": "t591Pres", "codepage": "cp850",
  "fields": "optional python3-dbf field list; the moratorium tables have theirs",
  "rows": [{"NPRESEN": 1, "DFECPRESEN": "2001-05-03"}, [1, "..."]], "deleted": [0]}]}

Row dicts name columns without regard to case; missing columns are written blank. Date fields
take "YYYY-MM-DD" text. This writer is independent of the program's own reader on purpose.
"""
import datetime
import json
import os
import sys

import dbf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from moratorium_schema import TABLES  # noqa: E402


def field_types(table):
    return [(name.upper(), table.field_info(name)[0]) for name in table.field_names]


def convert(value, ftype):
    if value is None:
        return None
    if ftype == ord("D") and isinstance(value, str):
        return datetime.date.fromisoformat(value)
    return value


def build_row(row, types):
    if isinstance(row, dict):
        upper = {k.upper(): v for k, v in row.items()}
        unknown = set(upper) - {name for name, _ in types}
        if unknown:
            raise SystemExit("unknown columns: %s" % ", ".join(sorted(unknown)))
        return tuple(convert(upper.get(name), ftype) for name, ftype in types)
    return tuple(convert(v, ftype) for v, (_, ftype) in zip(row, types))


def write_table(folder, desc):
    fields = desc.get("fields") or TABLES[desc["name"]]
    path = os.path.join(folder, desc.get("file", desc["name"] + ".dbf"))
    table = dbf.Table(path, fields, codepage=desc.get("codepage", "cp850"), dbf_type="db3")
    table.open(dbf.READ_WRITE)
    types = field_types(table)
    for row in desc.get("rows", []):
        table.append(build_row(row, types))
    for index in desc.get("deleted", []):
        dbf.delete(table[index])
    table.close()


def main():
    text = open(sys.argv[1], encoding="utf-8").read() if len(sys.argv) > 1 else sys.stdin.read()
    doc = json.loads(text)
    os.makedirs(doc["folder"], exist_ok=True)
    for desc in doc["tables"]:
        write_table(doc["folder"], desc)


if __name__ == "__main__":
    main()
