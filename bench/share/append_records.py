#!/usr/bin/python3
"""Appends records to a dBASE file as the moratorium program does: the records first (over the
end mark), then the end mark, then the header's record count and update date.

    append_records.py FILE.dbf COUNT

The new records are copies of the last one: the benchmark needs their bytes on the share, not
their meaning."""

import datetime
import struct
import sys


def main():
    path, count = sys.argv[1], int(sys.argv[2])
    with open(path, "r+b") as f:
        head = f.read(32)
        records, header_length, record_length = struct.unpack("<IHH", head[4:12])
        end = header_length + records * record_length
        f.seek(end - record_length)
        last = f.read(record_length)
        f.seek(end)
        f.write(last * count + b"\x1a")
        f.truncate()
        f.flush()
        today = datetime.date.today()
        f.seek(1)
        f.write(bytes([today.year - 1900, today.month, today.day]))
        f.write(struct.pack("<I", records + count))
    print(f"{path}: {records} + {count} records")


if __name__ == "__main__":
    main()
