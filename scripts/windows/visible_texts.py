#!/usr/bin/env python3
"""Checks that a screenshot shows each text whole, as a clerk reads it: the picture is enlarged
and read by OCR (tesseract, Spanish), and every text must appear in what was read, letter for
letter (letter case, accents and blanks aside, which OCR of small interface text does not keep). A
letter the screen lost, such as the capital I of "Imprimir", fails it.

    visible_texts.py PICTURE TEXT...
"""

import os
import re
import subprocess
import sys
import tempfile
import unicodedata


def plain(text):
    letters = unicodedata.normalize("NFKD", text.casefold())
    letters = "".join(c for c in letters if not unicodedata.combining(c))
    return re.sub(r"\s+", "", letters)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    picture, texts = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as scratch:
        larger = os.path.join(scratch, "larger.png")
        subprocess.run(["convert", picture, "-colorspace", "Gray", "-filter", "Lanczos",
                        "-resize", "300%", "-level", "20%,80%", larger], check=True)
        # Sparse text: labels and buttons scattered over the screen, not a page of lines.
        read = subprocess.run(["tesseract", larger, "-", "-l", "spa", "--psm", "11"],
                              check=True, capture_output=True, text=True).stdout
    seen = plain(read)
    missing = [text for text in texts if plain(text) not in seen]
    for text in missing:
        print(f"{os.path.basename(picture)}: \"{text}\" is not read whole on the screen",
              file=sys.stderr)
    if missing:
        print(f"what OCR read:\n{read}", file=sys.stderr)
        sys.exit(1)
    print(f"{os.path.basename(picture)}: {len(texts)} texts read whole")


if __name__ == "__main__":
    main()
