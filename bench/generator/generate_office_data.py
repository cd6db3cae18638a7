#!/usr/bin/python3
"""Writes an office-scale moratorium data folder with the fast writer.

    generate_office_data.py FOLDER [--presentations 100000] [--lines 2000000] [--seed 5127]
"""
import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "support"))

from fast_dbf import DbfWriter  # noqa: E402
from moratorium_schema import TABLE_ORDER, TABLES  # noqa: E402
from office_data import office_tables  # noqa: E402


def write_office_data(folder, presentations, lines, seed, today=None):
    os.makedirs(folder, exist_ok=True)
    writers = {name: DbfWriter(os.path.join(folder, name + ".dbf"), TABLES[name], today=today)
               for name in TABLE_ORDER}
    try:
        for table, row in office_tables(presentations, lines, seed):
            writers[table].append(row)
    except BaseException:
        # A half-written folder must not pass for a complete one.
        for name, writer in writers.items():
            writer.file.close()
            os.remove(os.path.join(folder, name + ".dbf"))
        raise
    for writer in writers.values():
        writer.close()
    return {name: writer.count for name, writer in writers.items()}


def office_arguments(description):
    """The options every office-scale generator takes: folder, sizes and seed."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("folder")
    parser.add_argument("--presentations", type=int, default=100000)
    parser.add_argument("--lines", type=int, default=2000000)
    parser.add_argument("--seed", type=int, default=5127)
    return parser


def main():
    args = office_arguments(__doc__.splitlines()[0]).parse_args()
    started = time.monotonic()
    counts = write_office_data(args.folder, args.presentations, args.lines, args.seed)
    print("wrote %s in %.1f s" % (", ".join("%s %d" % item for item in counts.items()),
                                   time.monotonic() - started))


if __name__ == "__main__":
    main()
