#!/usr/bin/env python3
"""Fails when the program's folders include one another against the layers.

Each folder may include only the folders listed for it below, so includes run one way: the
start-up, the windows, the features' outputs, their cores, the report's preview and printer,
the report renderer, the moratorium data, the engine, the common code. Besides: a folder's
private headers (*_p.h) are included only in that folder and its tests; the folders without
widgets (the renderer among them) include no widget header; SQL is written only in
moratorium/ and the engine (data/); no window, feature core, report filler or the start-up holds
a result set, names a column or runs a statement (moratorium/ hands them typed rows and query
rows as values, which the layouts bind by name); and inside every folder includes run one way
too: no file includes a header whose own file (header or source) includes it back, directly or
round a circle.
"""
import re
import subprocess
import sys
from pathlib import PurePosixPath

ALLOWED = {
    "common": set(),
    "widgets": {"common"},
    "data/dbf": {"common"},
    "data": {"common", "data/dbf"},
    "reads": {"common", "data", "data/dbf"},
    "reads/view": {"common", "widgets", "data", "reads"},
    "moratorium": {"common", "data"},
    "report": {"common"},
    "report/preview": {"common", "widgets", "report"},
    "rows": {"common", "data", "report"},
    "debt": {"common", "data", "moratorium"},
    "application/core": {"common", "data", "moratorium", "debt"},
    "coupon/core": {"common", "data", "moratorium", "debt"},
    "application/reports": {"common", "data", "moratorium", "debt", "report", "report/preview",
                            "rows", "widgets", "application/core"},
    "coupon/output": {"common", "data", "moratorium", "debt", "report", "report/preview", "rows",
                      "widgets", "coupon/core"},
    "location/core": set(),
    "location": {"common", "data", "moratorium", "widgets", "location/core", "reads",
                 "reads/view"},
    "lookup": {"common", "data", "moratorium", "widgets", "reads"},
    "application": {"common", "data", "moratorium", "debt", "widgets", "location", "lookup",
                    "application/core", "reads", "reads/view"},
    "coupon": {"common", "data", "moratorium", "debt", "report", "widgets", "location", "lookup",
               "coupon/core", "coupon/output", "reads", "reads/view"},
    "moratorium/tools": {"common", "data", "moratorium"},
    "startup": {"common", "data", "moratorium", "report", "report/preview", "widgets",
                "application", "lookup", "application/core", "application/reports", "coupon",
                "coupon/core", "coupon/output", "reads"},
}
WITHOUT_WIDGETS = {"common", "data", "data/dbf", "reads", "moratorium", "report", "debt", "rows",
                   "application/core", "coupon/core", "location/core"}
SQL_FOLDERS = {"data", "data/dbf", "moratorium", "moratorium/tools"}
WIDGET_HEADER = re.compile(
    r'#include <Q(Widget|Dialog|Label|LineEdit|PushButton|MessageBox|Application|MainWindow|'
    r'TableView|HeaderView|Menu|MenuBar|CheckBox|GroupBox|ComboBox|TreeWidget|ProgressDialog|'
    r'AbstractButton|AbstractItemView|Style|FileDialog|PrintDialog|PrintPreviewWidget|'
    r'ScrollArea|BoxLayout|GridLayout|VBoxLayout|HBoxLayout|ToolBar|ToolButton|Printer|'
    r'PrinterInfo)>')
SQL = re.compile(r'"(SELECT|INSERT INTO|UPDATE|DELETE FROM|CREATE TABLE) ')
TYPED_ROW_FOLDERS = {"startup", "application", "application/core", "application/reports", "coupon",
                     "coupon/core", "coupon/output", "debt", "lookup", "location", "location/core",
                     "reads", "reads/view"}
COLUMN_OR_STATEMENT = re.compile(
    r'(\.|->)field\(|\b(openRecordset\w*|execute)\(|#include "data/(Recordset|RowStream|Statement)\.h"')


def folder_of(path):
    parent = str(PurePosixPath(path).parent)
    return parent if parent in ALLOWED else None


def unit_of(path):
    """A header, its private twin and its source are one unit: Foo.h, Foo_p.h, Foo.cpp."""
    stem = PurePosixPath(path).stem
    return str(PurePosixPath(path).parent / (stem[:-2] if stem.endswith("_p") else stem))


def circles(graph):
    """The units that lie on a circle of includes, each circle once (Tarjan's components)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for target in graph.get(unit, ()):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def main(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "*.cpp", "*.h"], check=True,
                            capture_output=True, text=True).stdout.split()
    if not listed:
        sys.exit("git ls-files listed no source file")
    faults = []
    within = {}
    for path in listed:
        source = folder_of(path)
        if source is None:
            continue
        text = open(f"{root}/{path}", encoding="utf-8").read()
        for included in re.findall(r'#include "([^"]+)"', text):
            if "/" not in included or str(PurePosixPath(included).parent) == source:
                target_unit = unit_of(f"{source}/{PurePosixPath(included).name}")
                if target_unit != unit_of(path):
                    within.setdefault(unit_of(path), set()).add(target_unit)
            if "/" not in included:
                continue
            target = str(PurePosixPath(included).parent)
            if target == source or target not in ALLOWED:
                continue
            if target not in ALLOWED[source]:
                faults.append(f"{path}: {source}/ must not include {included}")
            if included.endswith("_p.h"):
                faults.append(f"{path}: {included} is private to {target}/")
        if source in WITHOUT_WIDGETS and WIDGET_HEADER.search(text):
            faults.append(f"{path}: {source}/ holds no widgets")
        if source not in SQL_FOLDERS and SQL.search(text):
            faults.append(f"{path}: SQL belongs in moratorium/")
        if source in TYPED_ROW_FOLDERS:
            for number, line in enumerate(text.splitlines(), 1):
                if COLUMN_OR_STATEMENT.search(line):
                    faults.append(f"{path}:{number}: columns and statements belong in moratorium/")
    for circle in circles(within):
        faults.append("includes run round a circle: " + " -> ".join(circle))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
