#!/usr/bin/env python3
"""Fails when an object or a program refers to a call that only Linux has.

A build meant for macOS and the BSDs (NORVALE_LINUX_CALLS off) must call
nothing they lack: its sources see POSIX's declarations alone where the
standard library allows, and this is the check that does not depend on the
headers, since a call declared by hand, or by a header that declares more
than asked, still compiles. The symbols each file leaves undefined are the
calls it makes; a statically linked program defines what it calls, so its
objects are read instead.

Usage: linux_calls.py --nm NM [--list FILE] [OBJECT_OR_PROGRAM...]
       (FILE names more objects, one a line)
"""
import argparse
import re
import sys

from nm_checks import listed_names, refused, verdict

# Linux's own calls as the C library names them, where no POSIX call or
# macOS or FreeBSD has them (the 2024 edition of POSIX took in pipe2, dup3
# and accept4, but macOS has none of them). The leading underscore is that of
# a target whose C names take one; what follows "@" is a symbol's version.
LINUX_CALLS = re.compile(
    r"_?(?:memfd_create|memfd_secret|pipe2|dup3|accept4|tee|splice|vmsplice|sendfile64|sendfile"
    r"|copy_file_range|eventfd|eventfd_read|eventfd_write|signalfd|timerfd_\w+|epoll_\w+"
    r"|inotify_\w+|fanotify_\w+|io_uring_\w+|clone|clone3|unshare|setns|pidfd_\w+|prctl"
    r"|syncfs|fallocate64|fallocate|mremap|remap_file_pages|getrandom|gettid|tgkill"
    r"|sched_getaffinity|sched_setaffinity|statx|renameat2|name_to_handle_at|open_by_handle_at"
    r"|process_vm_readv|process_vm_writev|personality|sysinfo|get_nprocs|get_nprocs_conf)"
    r"(?:@.*)?")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--nm", required=True)
    parser.add_argument("--list", action="append", default=[])
    parser.add_argument("files", nargs="*")
    options = parser.parse_args()
    files = list(options.files)
    for listed in options.list:
        with open(listed, encoding="utf-8") as lines:
            files += [line.strip() for line in lines if line.strip()]
    if not files:
        return refused("no object or program named: nothing to check")
    found = []
    calls = 0
    for path in files:
        names = listed_names(options.nm, path, "-u")
        calls += len(names)
        found += [f"{path}: {name}" for name in names if LINUX_CALLS.fullmatch(name)]
    if calls == 0:
        return refused(f"the {len(files)} files call nothing: they are not the ones meant")
    return verdict(found, "calls only Linux has",
                   f"{len(files)} files, {calls} undefined symbols, no call only Linux has")


if __name__ == "__main__":
    sys.exit(main())
