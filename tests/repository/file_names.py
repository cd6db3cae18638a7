#!/usr/bin/env python3
"""Fails when a file of the program is not named after what it defines.

- No two headers of the program share a file name, whatever their folders.
- Every row of the name table in docs/architecture.md names files that exist with that exact
  spelling, each declaring the row's symbols and named after a name or symbol of its row, in
  the same letter case (or after a class it defines, or the concern of several routines).
- A header that holds one class (and at most one routine beside it) whose members its own
  source implements is named after that class, or after another name it declares. Error classes
  that go with a routine do not count; a header of several routines is named after its concern.
"""
import re
import subprocess
import sys
from pathlib import PurePosixPath

PROGRAM_FOLDERS = ("common", "widgets", "data", "moratorium", "report", "rows", "debt",
                   "location", "lookup", "application", "coupon", "startup")
BACKTICKED = re.compile(r"`([^`]+)`")
DEFINED_CLASS = re.compile(r"^(?:class|struct)\s+(\w+)(?:\s+final)?\s*(:[^;{]*)?\{", re.M)
ERROR_BASE = re.compile(r"exception|Error")
ROUTINE = re.compile(r"^[A-Za-z][\w:<>,\s*&]*?[\s*&](\w+)\([^;{]*\)\s*(?:noexcept\s*)?[;{]", re.M)
IDENTIFIER = re.compile(r"[A-Za-z_]\w*")


def program_headers(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "*.h"], check=True,
                            capture_output=True, text=True).stdout.split()
    return [path for path in listed if path.split("/")[0] in PROGRAM_FOLDERS]


def shared_names(headers):
    faults, seen = [], {}
    for path in headers:
        name = PurePosixPath(path).name.lower()
        if name in seen:
            faults.append(f"{path} and {seen[name]} share a file name")
        seen.setdefault(name, path)
    return faults


def name_table_rows(root):
    rows = []
    for line in open(f"{root}/docs/architecture.md", encoding="utf-8"):
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if not line.startswith("|") or len(cells) != 3 or not cells[1].startswith("`"):
            continue
        rows.append(cells)
    if not rows:
        sys.exit("docs/architecture.md has no name table")
    return rows


def table_faults(root, rows):
    faults = []
    for documented, files, symbols in rows:
        if "." in documented:
            continue  # a data file's row: the code that reads it is named after its concern
        names = set()
        for cell in (documented, symbols):
            for quoted in BACKTICKED.findall(cell):
                names.update(IDENTIFIER.findall(quoted))
        folder = None
        for quoted in BACKTICKED.findall(files):
            path = quoted if "/" in quoted else f"{folder}/{quoted}"
            folder = str(PurePosixPath(path).parent)
            if not path.endswith(".h"):
                continue
            try:
                text = open(f"{root}/{path}", encoding="utf-8").read()
            except FileNotFoundError:
                faults.append(f"name table: {path} does not exist")
                continue
            if subprocess.run(["git", "-C", root, "ls-files", "--error-unmatch", path],
                              capture_output=True).returncode != 0:
                faults.append(f"name table: {path} is not tracked with that spelling")
            stem = PurePosixPath(path).stem
            if stem.lower() in {name.lower() for name in names} and stem not in names:
                faults.append(f"name table: {path} differs from its documented name in case")
            defined = {name for name, _ in DEFINED_CLASS.findall(text)}
            routines = set(ROUTINE.findall(outside_classes(text)))
            if stem not in names | defined and len(routines) < 2:
                faults.append(f"name table: {path} is named after nothing its row documents")
        declared = "".join(
            open(f"{root}/{quoted if '/' in quoted else folder + '/' + quoted}",
                 encoding="utf-8").read()
            for quoted in BACKTICKED.findall(files)
            if quoted.endswith(".h") and _exists(root, quoted, folder))
        for quoted in BACKTICKED.findall(symbols):
            last = IDENTIFIER.findall(quoted)[-1] if IDENTIFIER.findall(quoted) else None
            if declared and last and not re.search(rf"\b{last}\b", declared):
                faults.append(f"name table: {last} is declared in none of {files}")
    return faults


def _exists(root, quoted, folder):
    path = quoted if "/" in quoted else f"{folder}/{quoted}"
    try:
        open(f"{root}/{path}", encoding="utf-8").close()
        return True
    except FileNotFoundError:
        return False


def outside_classes(text):
    """The header's text without the bodies of the classes it defines."""
    kept, depth, in_class = [], 0, False
    for line in text.splitlines():
        if depth == 0 and DEFINED_CLASS.match(line):
            in_class = True
        if not in_class:
            kept.append(line)
        if in_class:
            depth += line.count("{") - line.count("}")
            if depth <= 0 and "}" in line:
                in_class, depth = False, 0
    return "\n".join(kept)


def class_file_faults(root, headers):
    faults = []
    for path in headers:
        stem = PurePosixPath(path).stem
        if stem.endswith("_p"):
            continue
        text = open(f"{root}/{path}", encoding="utf-8").read()
        if re.search(rf"\b{stem}\b", text):
            continue
        source = f"{root}/{PurePosixPath(path).with_suffix('.cpp')}"
        try:
            implemented = open(source, encoding="utf-8").read()
        except FileNotFoundError:
            continue
        classes = [name for name, base in DEFINED_CLASS.findall(text)
                   if not ERROR_BASE.search(base)]
        routines = ROUTINE.findall(outside_classes(text))
        if len(classes) != 1 or len(routines) > 1:
            continue
        if re.search(rf"\b{classes[0]}::~?\w+\(", implemented):
            faults.append(f"{path} defines the class {classes[0]}: name the file after it")
    return faults


def main(root):
    headers = program_headers(root)
    faults = (shared_names(headers) + table_faults(root, name_table_rows(root))
              + class_file_faults(root, headers))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
