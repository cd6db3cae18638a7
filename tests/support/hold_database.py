#!/usr/bin/python3
"""Holds an SQLite database locked, as another program committing or a backup would.

    hold_database.py PATH immediate|exclusive SECONDS

Takes the lock (BEGIN IMMEDIATE: no other writer; BEGIN EXCLUSIVE: no reader either), prints
"held", keeps it SECONDS and then commits and ends.
"""
import sqlite3
import sys
import time

path, kind, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
connection = sqlite3.connect(path, isolation_level=None)
connection.execute("BEGIN " + kind.upper())
print("held", flush=True)
time.sleep(seconds)
connection.execute("COMMIT")
connection.close()
