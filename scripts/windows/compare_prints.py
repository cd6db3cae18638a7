#!/usr/bin/env python3
"""Holds the documents the Windows build printed through Wine against the Linux build's prints
of the same data: the same documents with the same number of pages, each page the same way up
and carrying its ink in the same places, and every Code 128 and PDF417 symbol decoding to exactly
the same bytes.

    compare_prints.py LINUX_FOLDER WINDOWS_FOLDER

Each folder holds what one build's cups-pdf queue wrote, one PDF a job, named after the job's
title. The queue draws text with fonts of its own that carry no text to read back, so pages are
compared by where they carry ink (rows and columns), as the Linux print tests do."""

import glob
import os
import subprocess
import sys
import tempfile

DOCUMENTS = [
    "Anticipo_-_Cuota_Ley_5127_P_A.R.X",
    "Anticipo_-_Cuota_Ley_5127_P_Contribuyente",
    "Solicitud_Ley_5127",
    "Planilla_Determinativa_Ley_5127",
]
FORMATS = ["Code128", "PDF417"]
# ZXingReader finds a symbol on a whole page at some resolutions and not at others.
RESOLUTIONS = [200, 150, 400, 300]
INK_DPI = 60
LEAST_LIKENESS = 0.75


def printed(folder, document):
    files = sorted(glob.glob(os.path.join(folder, document + "*.pdf")))
    if len(files) != 1:
        sys.exit(f"{folder}: {len(files)} prints of {document}, not 1")
    return files[0]


def pages(pdf, dpi, scratch, gray=False):
    prefix = os.path.join(scratch, f"{os.path.basename(pdf)}-{dpi}")
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray" if gray else "-png", pdf, prefix],
                   check=True, stderr=subprocess.DEVNULL)
    return sorted(glob.glob(prefix + "-*"))


def symbols(pdf, scratch):
    """The bytes of each format's symbol on each page, by the first resolution that finds it."""
    found = {}
    for dpi in RESOLUTIONS:
        for page, picture in enumerate(pages(pdf, dpi, scratch)):
            for kind in FORMATS:
                if (page, kind) in found:
                    continue
                read = subprocess.run(["ZXingReader", "-bytes", "-format", kind, picture],
                                      capture_output=True)
                if read.returncode == 0 and read.stdout:
                    found[(page, kind)] = read.stdout
    return found


def read_pgm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    return width, height, pixels


def profile(width, height, pixels, rows):
    if rows:
        return [sum(255 - pixels[y * width + x] for x in range(width)) for y in range(height)]
    return [sum(255 - pixels[y * width + x] for y in range(height)) for x in range(width)]


def correlation(a, b):
    n = len(a)
    mean_a, mean_b = sum(a) / n, sum(b) / n
    ab = sum((x - mean_a) * (y - mean_b) for x, y in zip(a, b))
    aa = sum((x - mean_a) ** 2 for x in a)
    bb = sum((y - mean_b) ** 2 for y in b)
    return 0.0 if aa == 0 or bb == 0 else ab / (aa * bb) ** 0.5


def turned(path, degrees):
    result = f"{path}.{degrees}.pgm"
    subprocess.run(["convert", path, "-rotate", str(degrees), result], check=True)
    return result


def closest_likeness(printed_page, expected_page):
    """The likeness of the page as it lies or, when one queue laid the paper the other way (a
    landscape sheet on portrait paper), turned a quarter either way."""
    best = likeness(printed_page, expected_page)
    for degrees in (90, -90):
        alike = likeness(turned(printed_page, degrees), expected_page)
        if alike[0] > best[0]:
            best = alike
    return best


def likeness(first, second):
    (w1, h1, p1), (w2, h2, p2) = read_pgm(first), read_pgm(second)
    if abs(w1 - w2) > 2 or abs(h1 - h2) > 2:
        return 0.0, f"{w1}x{h1} against {w2}x{h2}"
    w, h = min(w1, w2), min(h1, h2)
    crop = lambda width, pixels: bytes(b for y in range(h) for b in pixels[y * width:y * width + w])
    c1, c2 = crop(w1, p1), crop(w2, p2)
    return min(correlation(profile(w, h, c1, True), profile(w, h, c2, True)),
               correlation(profile(w, h, c1, False), profile(w, h, c2, False))), ""


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    linux_folder, windows_folder = sys.argv[1:]
    problems = []
    unlike = set()
    with tempfile.TemporaryDirectory() as scratch:
        for document in DOCUMENTS:
            linux, windows = printed(linux_folder, document), printed(windows_folder, document)
            linux_pages = pages(linux, INK_DPI, scratch, gray=True)
            windows_pages = pages(windows, INK_DPI, scratch, gray=True)
            if len(linux_pages) != len(windows_pages):
                problems.append((document, f": {len(windows_pages)} pages, "
                                           f"the Linux print {len(linux_pages)}"))
                continue
            for page, (mine, theirs) in enumerate(zip(windows_pages, linux_pages), 1):
                alike, why = closest_likeness(mine, theirs)
                print(f"{document} page {page}: ink likeness {alike:.3f} {why}")
                if alike < LEAST_LIKENESS:
                    problems.append((document, f" page {page}: ink likeness {alike:.3f} {why}"))
            linux_symbols, windows_symbols = symbols(linux, scratch), symbols(windows, scratch)
            for (page, kind), data in sorted(linux_symbols.items()):
                theirs = windows_symbols.get((page, kind))
                same = "the same bytes" if theirs == data else "DIFFERENT"
                print(f"{document} page {page + 1} {kind}: {len(data)} bytes, {same}")
                if theirs != data:
                    problems.append((document, f" page {page + 1}: the {kind} symbol reads "
                                               f"{theirs!r}, the Linux print {data!r}"))
            if document.startswith("Anticipo") and len(linux_symbols) != 2:
                problems.append((document, f": the Linux print gave {len(linux_symbols)} symbols"))
    for document, problem in problems:
        unlike.add(document)
        print(f"PROBLEM: {document}{problem}", file=sys.stderr)
    print(f"{len(DOCUMENTS) - len(unlike)} of {len(DOCUMENTS)} documents printed alike")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
