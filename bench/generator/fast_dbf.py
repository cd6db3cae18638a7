"""A streaming dBASE table writer for large generated files.

It writes the bytes python3-dbf writes for the same field list and rows (version 0x03 header,
field offsets in the descriptors, language-driver byte, blank-filled nulls, end marker), so the
benchmarks read the same kind of file as the program does; check_fast_writer.py holds it to
that. Only the field kinds of the moratorium tables are supported: C, N and D.
"""
import datetime
import re
import struct

LANGUAGE_DRIVERS = {"cp437": 0x01, "cp850": 0x02, "cp1252": 0x03}
FIELD = re.compile(r"^\s*(\w+)\s+([CND])(?:\s*\((\d+)(?:\s*,\s*(\d+))?\))?\s*$", re.IGNORECASE)
WRITE_CHUNK = 4096


def parse_fields(field_list):
    """[(NAME, type, width, decimals)] of a python3-dbf field list such as "A N(6,0); B D"."""
    fields = []
    for part in filter(None, (p.strip() for p in field_list.split(";"))):
        match = FIELD.match(part)
        if not match:
            raise ValueError("unsupported field: %r" % part)
        name, kind, width, decimals = match.groups()
        kind = kind.upper()
        width = 8 if kind == "D" else int(width)
        fields.append((name.upper(), kind, width, int(decimals or 0)))
    return fields


def text_converter(width, codepage):
    blank = b" " * width

    def convert(value):
        if value is None:
            return blank
        data = value.strip().encode(codepage)
        if len(data) > width:
            raise ValueError("%r does not fit in %d characters" % (value, width))
        return data.ljust(width)
    return convert


def number_converter(width, decimals):
    blank = b" " * width
    pattern = b"%*.*f"

    def convert(value):
        if value is None:
            return blank
        data = pattern % (width, decimals, value)
        if len(data) > width:
            raise ValueError("%r does not fit in N(%d,%d)" % (value, width, decimals))
        return data
    return convert


def date_converter():
    def convert(value):
        if value is None:
            return b"        "
        if isinstance(value, datetime.date):
            value = value.isoformat()
        return value.replace("-", "").encode("ascii")
    return convert


def converter(kind, width, decimals, codepage):
    if kind == "C":
        return text_converter(width, codepage)
    if kind == "N":
        return number_converter(width, decimals)
    return date_converter()


def header(fields, record_count, codepage, today):
    record_length = 1 + sum(width for _, _, width, _ in fields)
    header_length = 32 + 32 * len(fields) + 1
    data = bytearray(struct.pack("<BBBBIHH16xBB2x", 0x03, today.year - 1900, today.month,
                                 today.day, record_count, header_length, record_length, 0,
                                 LANGUAGE_DRIVERS[codepage]))
    offset = 1
    for name, kind, width, decimals in fields:
        data += struct.pack("<11scIBB14x", name.encode("ascii"), kind.encode("ascii"), offset,
                            width, decimals)
        offset += width
    data += b"\x0d"
    return bytes(data)


class DbfWriter:
    """Writes rows (dicts by upper-case column name, missing columns blank) to a new file."""

    def __init__(self, path, field_list, codepage="cp850", today=None):
        self.fields = parse_fields(field_list)
        self.names = [name for name, _, _, _ in self.fields]
        self.known = frozenset(self.names)
        self.columns = [(name, converter(kind, width, decimals, codepage))
                        for name, kind, width, decimals in self.fields]
        self.codepage = codepage
        self.today = today or datetime.date.today()
        self.count = 0
        self.pending = []
        self.file = open(path, "wb")
        self.file.write(header(self.fields, 0, codepage, self.today))

    def append(self, row):
        if not self.known.issuperset(row):
            raise ValueError("unknown columns: %s" % ", ".join(sorted(row.keys() - self.known)))
        get = row.get
        self.pending.append(b" " + b"".join([convert(get(name)) for name, convert in self.columns]))
        self.count += 1
        if len(self.pending) >= WRITE_CHUNK:
            self.flush()

    def flush(self):
        self.file.write(b"".join(self.pending))
        self.pending.clear()

    def close(self):
        self.flush()
        self.file.write(b"\x1a")
        self.file.seek(0)
        self.file.write(header(self.fields, self.count, self.codepage, self.today))
        self.file.close()

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        if kind is None:
            self.close()
        else:
            self.file.close()
