#!/usr/bin/env python3
"""Fails when the program's folders include one another against the layers.

Each folder may include only the folders listed for it below, so includes run one way: the
start-up, the windows, the features' outputs, their cores, the report renderer, the moratorium
data, the engine, the common code. Besides: only report/ and its tests include report's private
headers (*_p.h); the folders without widgets include no widget header; and SQL is written only in
moratorium/ and the engine (data/).
"""
import re
import subprocess
import sys
from pathlib import PurePosixPath

ALLOWED = {
    "common": set(),
    "widgets": {"common"},
    "data/dbf": set(),
    "data": {"common", "data/dbf"},
    "moratorium": {"common", "data"},
    "report": {"common", "widgets"},
    "rows": {"common", "data", "report"},
    "debt": {"common", "data", "moratorium"},
    "application/core": {"common", "data", "moratorium", "debt"},
    "coupon/core": {"common", "data", "moratorium", "debt"},
    "application/reports": {"common", "data", "moratorium", "debt", "report", "rows", "widgets",
                            "application/core"},
    "coupon/output": {"common", "data", "moratorium", "debt", "report", "rows", "widgets",
                      "coupon/core"},
    "location": {"common", "data", "moratorium", "widgets"},
    "lookup": {"common", "data", "moratorium", "widgets"},
    "application": {"common", "data", "moratorium", "debt", "widgets", "location", "lookup",
                    "application/core"},
    "coupon": {"common", "data", "moratorium", "debt", "report", "widgets", "location", "lookup",
               "coupon/core", "coupon/output"},
    "moratorium/tools": {"common", "data", "moratorium"},
    "app": {"common", "data", "moratorium", "report", "widgets", "application",
            "application/core", "application/reports", "coupon", "coupon/core", "coupon/output"},
}
WITHOUT_WIDGETS = {"common", "data", "data/dbf", "moratorium", "debt", "rows", "application/core",
                   "coupon/core"}
SQL_FOLDERS = {"data", "data/dbf", "moratorium", "moratorium/tools"}
WIDGET_HEADER = re.compile(
    r'#include <Q(Widget|Dialog|Label|LineEdit|PushButton|MessageBox|Application|MainWindow|'
    r'TableView|HeaderView|Menu|MenuBar|CheckBox|GroupBox|ComboBox|TreeWidget|ProgressDialog|'
    r'AbstractButton|AbstractItemView|Style|FileDialog|PrintDialog|PrintPreviewWidget|'
    r'ScrollArea|BoxLayout|GridLayout|VBoxLayout|HBoxLayout)>')
SQL = re.compile(r'"(SELECT|INSERT INTO|UPDATE|DELETE FROM|CREATE TABLE) ')


def folder_of(path):
    parent = str(PurePosixPath(path).parent)
    return parent if parent in ALLOWED else None


def main(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "*.cpp", "*.h"], check=True,
                            capture_output=True, text=True).stdout.split()
    if not listed:
        sys.exit("git ls-files listed no source file")
    faults = []
    for path in listed:
        source = folder_of(path)
        if source is None:
            continue
        text = open(f"{root}/{path}", encoding="utf-8").read()
        for included in re.findall(r'#include "([^"]+)"', text):
            if "/" not in included:
                continue
            target = str(PurePosixPath(included).parent)
            if target == source or target not in ALLOWED:
                continue
            if target not in ALLOWED[source]:
                faults.append(f"{path}: {source}/ must not include {included}")
            if included.endswith("_p.h") and source != "report":
                faults.append(f"{path}: {included} is private to report/")
        if source in WITHOUT_WIDGETS and WIDGET_HEADER.search(text):
            faults.append(f"{path}: {source}/ holds no widgets")
        if source not in SQL_FOLDERS and SQL.search(text):
            faults.append(f"{path}: SQL belongs in moratorium/")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
