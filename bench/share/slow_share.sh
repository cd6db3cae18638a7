# Sourced by the share benchmarks: a folder served as a slow share (12 MB/s, 0.5 ms a request,
# bytes and openings counted in MOUNTPOINT/.bytes-read), mounted and unmounted by process id.
#
#     mount_slow_share SOURCE_DIR DATA_FOLDER MOUNTPOINT   (sets mount_pid)
#     unmount_slow_share MOUNTPOINT

mount_pid=
mount_slow_share() {
    /usr/bin/python3 "$1/bench/share/throttled_mount.py" "$2" "$3" \
        --mbytes-per-second 12 --latency-ms 0.5 &
    mount_pid=$!
    tries=0
    until [ -f "$3/.bytes-read" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 50 ]; then
            echo "the FUSE mount did not come up" >&2
            exit 1
        fi
        sleep 0.1
    done
}

unmount_slow_share() {
    if [ -n "$mount_pid" ]; then
        fusermount3 -u "$1" 2>/dev/null || true
        wait "$mount_pid" 2>/dev/null || true
    fi
}
