#!/usr/bin/python3
"""Prints the number of the first presentation of a moratorium folder whose plan has the given
number of instalments (NCANTCUOTA of t591Pres.dbf), read straight from the dBASE file.

    long_plan.py DATA_FOLDER [INSTALMENTS]   (default 60; exits 1 when there is none)
"""
import os
import struct
import sys


def fields(header):
    """(name, offset in the record, length) of each field; the deletion flag is byte 0."""
    found, offset = [], 1
    for start in range(32, len(header) - 1, 32):
        if header[start] == 0x0D:
            break
        name = header[start:start + 11].split(b"\0")[0].decode("ascii")
        length = header[start + 16]
        found.append((name, offset, length))
        offset += length
    return found


def first_with(path, instalments):
    with open(path, "rb") as table:
        head = table.read(32)
        count, header_length, record_length = struct.unpack("<IHH", head[4:12])
        table.seek(0)
        layout = {name: (offset, length) for name, offset, length in
                  fields(table.read(header_length))}
        number, plan = layout["NPRESEN"], layout["NCANTCUOTA"]
        for _ in range(count):
            record = table.read(record_length)
            if record[:1] == b"*":
                continue
            if record[plan[0]:plan[0] + plan[1]].strip() == str(instalments).encode():
                return int(record[number[0]:number[0] + number[1]])
    return None


def main():
    folder = sys.argv[1]
    instalments = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    found = first_with(os.path.join(folder, "t591Pres.dbf"), instalments)
    if found is None:
        sys.exit("no presentation with a plan of %d instalments" % instalments)
    print(found)


if __name__ == "__main__":
    main()
