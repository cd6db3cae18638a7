#!/usr/bin/python3
"""Mounts a folder read-only through FUSE as a slow network share would serve it: every read
call and every opening waits a fixed latency (a request to the server) and the reads share one
link of limited bandwidth. Counts the bytes read from each file, its read calls and its
openings; the counts are served, as JSON, by the file ".bytes-read" at the mount's root
(reading it is not counted).

    throttled_mount.py SOURCE MOUNTPOINT [--mbytes-per-second 12] [--latency-ms 0.5]

Runs in the foreground until unmounted (fusermount3 -u MOUNTPOINT). Needs /dev/fuse, fuse3 and
python3-fusepy. Pages are not kept by the kernel (direct_io), so every read of the program
reaches the share, as it does on a share opened by several computers.
"""

import argparse
import errno
import json
import os
import threading
import time

try:
    from fusepy import FUSE, FuseOSError, Operations  # Debian's python3-fusepy
except ImportError:
    from fuse import FUSE, FuseOSError, Operations

STATS_NAME = "/.bytes-read"


class Link:
    """One link shared by all reads: each read waits its latency and its turn on the wire."""

    def __init__(self, bytes_per_second, latency_seconds):
        self.bytes_per_second = bytes_per_second
        self.latency = latency_seconds
        self.lock = threading.Lock()
        self.free_at = 0.0

    def carry(self, size):
        with self.lock:
            start = max(time.monotonic(), self.free_at)
            self.free_at = start + size / self.bytes_per_second
            done = self.free_at + self.latency
        delay = done - time.monotonic()
        if delay > 0:
            time.sleep(delay)


class ThrottledShare(Operations):
    def __init__(self, source, link):
        self.source = os.path.realpath(source)
        self.link = link
        self.counting = threading.Lock()  # not "lock": that name is a FUSE operation
        self.bytes_read = {}
        self.read_calls = {}
        self.opens = {}

    def _real(self, path):
        return os.path.join(self.source, path.lstrip("/"))

    def _stats(self):
        with self.counting:
            return (json.dumps({"bytes": self.bytes_read, "calls": self.read_calls,
                                "opens": self.opens}, sort_keys=True) + "\n").encode()

    def getattr(self, path, fh=None):
        if path == STATS_NAME:
            now = time.time()
            return {"st_mode": 0o100444, "st_nlink": 1, "st_size": 1 << 20,
                    "st_mtime": now, "st_ctime": now, "st_atime": now}
        try:
            st = os.lstat(self._real(path))
        except OSError as e:
            raise FuseOSError(e.errno)
        result = {key: getattr(st, key) for key in (
            "st_mode", "st_nlink", "st_size", "st_uid", "st_gid", "st_ino")}
        for key in ("st_atime", "st_mtime", "st_ctime"):
            result[key] = getattr(st, key + "_ns") / 1e9
        result["st_mode"] &= ~0o222
        return result

    def readdir(self, path, fh):
        return [".", ".."] + os.listdir(self._real(path))

    def open(self, path, flags):
        if flags & (os.O_WRONLY | os.O_RDWR | os.O_APPEND | os.O_CREAT | os.O_TRUNC):
            raise FuseOSError(errno.EROFS)
        if path == STATS_NAME:
            return 0
        fh = os.open(self._real(path), os.O_RDONLY)
        self.link.carry(0)
        name = path.lstrip("/")
        with self.counting:
            self.opens[name] = self.opens.get(name, 0) + 1
        return fh

    def read(self, path, size, offset, fh):
        if path == STATS_NAME:
            return self._stats()[offset:offset + size]
        data = os.pread(fh, size, offset)
        self.link.carry(len(data))
        name = path.lstrip("/")
        with self.counting:
            self.bytes_read[name] = self.bytes_read.get(name, 0) + len(data)
            self.read_calls[name] = self.read_calls.get(name, 0) + 1
        return data

    def release(self, path, fh):
        if path != STATS_NAME:
            os.close(fh)
        return 0

    def statfs(self, path):
        st = os.statvfs(self.source)
        return {key: getattr(st, key) for key in (
            "f_bavail", "f_bfree", "f_blocks", "f_bsize", "f_favail", "f_ffree", "f_files",
            "f_flag", "f_frsize", "f_namemax")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("mountpoint")
    parser.add_argument("--mbytes-per-second", type=float, default=12.0)
    parser.add_argument("--latency-ms", type=float, default=0.5)
    args = parser.parse_args()
    link = Link(args.mbytes_per_second * 1e6, args.latency_ms / 1e3)
    FUSE(ThrottledShare(args.source, link), args.mountpoint, foreground=True, ro=True,
         nothreads=False, direct_io=True, allow_other=False)


if __name__ == "__main__":
    main()
