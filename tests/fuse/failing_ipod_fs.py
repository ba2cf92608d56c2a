#!/usr/bin/env python3
"""A read-only view of an iPod folder whose reads fail, stall or whose disk
goes away on command, for the end-to-end copy tests.

    failing_ipod_fs.py SOURCE MOUNTPOINT

Commands, one a line on standard input (PATH is relative to SOURCE):
    fail PATH OFFSET LENGTH   reads touching these bytes fail (EIO) from now on
    stall PATH                the next read of PATH waits for "release"
    release                   lets a stalled read go on
    vanish-on PATH            the next read of PATH takes the whole disk away
    hang-all                  every look at the file system (its size, a name) waits for "release",
                              as a network share whose server went away does
Events, one a line on standard output: "ready" once mounted, "ok" once a
command holds, "stalled PATH" when a read waits. The file system ends when standard input closes.
"""

import errno
import os
import sys
import threading

try:
    from fusepy import FUSE, FuseOSError, Operations
except ImportError:
    from fuse import FUSE, FuseOSError, Operations


class FailingIPod(Operations):
    def __init__(self, source):
        self.source = source
        self.guard = threading.Lock()
        self.bad = {}
        self.stall = set()
        self.vanish_on = set()
        self.gone = False
        self.hung = False
        self.released = threading.Event()
        self.unhung = threading.Event()

    # A disk that has gone answers every call with an I/O error.
    def _real(self, path):
        if self.gone:
            raise FuseOSError(errno.EIO)
        return os.path.join(self.source, path.lstrip('/'))

    def init(self, path):
        say('ready')

    def _wait_while_hung(self):
        if self.hung:
            self.unhung.wait()

    def statfs(self, path):
        self._wait_while_hung()
        st = os.statvfs(self._real(path))
        keys = ('f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail', 'f_ffree', 'f_files', 'f_flag',
                'f_frsize', 'f_namemax')
        return {key: getattr(st, key) for key in keys}

    def getattr(self, path, fh=None):
        self._wait_while_hung()
        st = os.lstat(self._real(path))
        keys = ('st_mode', 'st_nlink', 'st_size', 'st_uid', 'st_gid', 'st_atime', 'st_mtime', 'st_ctime')
        return {key: getattr(st, key) for key in keys}

    def opendir(self, path):
        self._real(path)
        return 0

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self._real(path))

    def open(self, path, flags):
        return os.open(self._real(path), os.O_RDONLY)

    def release(self, path, fh):
        os.close(fh)

    def read(self, path, size, offset, fh):
        relative = path.lstrip('/')
        with self.guard:
            stall = relative in self.stall
            self.stall.discard(relative)
            vanish = relative in self.vanish_on
            bad = self.bad.get(relative, [])
        if stall:
            say('stalled ' + relative)
            self.released.wait()
            self.released.clear()
        if vanish:
            self.gone = True
        if self.gone or any(offset < start + length and start < offset + size for start, length in bad):
            raise FuseOSError(errno.EIO)
        return os.pread(fh, size, offset)


def say(line):
    sys.stdout.write(line + '\n')
    sys.stdout.flush()


def take_commands(fs, mountpoint):
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        with fs.guard:
            if words[0] == 'fail':
                fs.bad.setdefault(words[1], []).append((int(words[2]), int(words[3])))
            elif words[0] == 'stall':
                fs.stall.add(words[1])
            elif words[0] == 'vanish-on':
                fs.vanish_on.add(words[1])
            elif words[0] == 'hang-all':
                fs.hung = True
        if words[0] == 'release':
            fs.hung = False
            fs.unhung.set()
            fs.released.set()
        say('ok')
    fs.hung = False
    fs.unhung.set()
    fs.released.set()
    os.system('fusermount3 -u "%s" 2>/dev/null || fusermount -u "%s" 2>/dev/null || umount "%s"'
              % (mountpoint, mountpoint, mountpoint))


def main():
    source, mountpoint = sys.argv[1], sys.argv[2]
    fs = FailingIPod(source)
    threading.Thread(target=take_commands, args=(fs, mountpoint), daemon=True).start()
    FUSE(fs, mountpoint, foreground=True, ro=True, direct_io=True, nothreads=False)


if __name__ == '__main__':
    main()
