#!/usr/bin/python3
"""Writes an office-scale moratorium data folder, as bench/generator does, with one presentation
more whose debt has LONG_LINES lines: the presentation the report benchmark prints.

    generate_sheet_data.py FOLDER [--presentations 100000] [--lines 2000000] [--seed 5127]
                                  [--long-lines 400]

Prints the number of the long presentation.
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "generator"))

import generate_office_data  # noqa: E402
import office_data  # noqa: E402
from moratorium_rows import debt_rows, instalment_rows, item_rows, presentation_row  # noqa: E402


def long_presentation(number, line_count, seed):
    """A presentation of line_count lines that the application window accepts: its locality
    exists and, financed or not, it has a down payment."""
    rng = random.Random(seed)
    while True:
        p = office_data.presentation(rng, number, line_count)
        if p.locality != office_data.MISSING_LOCALITY:
            return p


def with_long_presentation(number, line_count):
    def tables(presentations, lines, seed):
        yield from office_data.office_tables(presentations, lines, seed)
        p = long_presentation(number, line_count, seed)
        yield "t591Pres", presentation_row(p)
        for rows, table in ((instalment_rows(p), "t591Cuo"), (item_rows(p), "t591Ruvi"),
                            (debt_rows(p), "t591Det")):
            for row in rows:
                yield table, row
    return tables


def main():
    parser = generate_office_data.office_arguments(__doc__.splitlines()[0])
    parser.add_argument("--long-lines", type=int, default=400)
    args = parser.parse_args()
    number = args.presentations + 1
    # The office writer takes its rows from office_tables; hand it the same rows and one more
    # presentation.
    generate_office_data.office_tables = with_long_presentation(number, args.long_lines)
    counts = generate_office_data.write_office_data(args.folder, args.presentations, args.lines,
                                                    args.seed)
    print("wrote %s; presentation %d has %d debt lines"
          % (", ".join("%s %d" % item for item in counts.items()), number, args.long_lines))


if __name__ == "__main__":
    main()
