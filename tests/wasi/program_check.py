#!/usr/bin/env python3
"""Whole runs of norvale.wasm under a WASI runner, with standard input and
output set up as a shell, a pipeline or a terminal would: what the runner
stands between, which the comparison with the Linux build (same_runs.py)
does not reach. Expected texts are the program's fixed texts, written out here.

Usage: program_check.py RUNNER PROGRAM.wasm [unittest options]
"""

import errno
import fcntl
import os
import pty
import select
import subprocess
import sys
import tempfile
import time
import unittest

GREETING = (b"Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.\n"
            b"Select a function, press space and enter an angle degree: \n")
CLOSING = b"Your calculation is completed. Thanks for using my services! Zelvaro\n"
UNRECOGNISED = b"No proper function is selected. Please start again and choose from cos, sin, tng or ctng.\n"
COS_60 = (b"The angle degree to which you want to obtain cosinus is: 60\n"
          b"The angle radian to which you want to obtain cosinus is: 1.0471975511965976\n"
          b"The cos value is:\n"
          b"0.5000000000000001\n")
SIN_30 = (b"The angle degree to which you want to obtain sinus is: 30\n"
          b"The angle radian to which you want to obtain sinus is: 0.5235987755982988\n"
          b"The sin value is:\n"
          b"0.49999999999999994\n")

COMMAND = []  # the runner and the program, from the command line


def dialogue(lines):
    return GREETING + lines + CLOSING


def read_until(fd, size, seconds=20):
    """What fd delivers until size bytes have come, it ends, or time is up."""
    seen = b""
    deadline = time.monotonic() + seconds
    while len(seen) < size and select.select([fd], [], [], max(0, deadline - time.monotonic()))[0]:
        try:
            chunk = os.read(fd, 4096)
        except OSError as error:  # a terminal whose other end closed
            if error.errno == errno.EIO:
                break
            raise
        if not chunk:
            break
        seen += chunk
    return seen


def start(stdin, stdout, closing=None):
    """Starts the program on these standard streams; closing names one to close in the child."""
    return subprocess.Popen(COMMAND, stdin=stdin, stdout=stdout,
                            preexec_fn=(lambda: os.close(closing)) if closing is not None else None)


class Output(unittest.TestCase):
    def test_exits_with_zero_when_standard_output_fails(self):
        with tempfile.TemporaryFile() as question, open("/dev/full", "wb") as full:
            question.write(b"cos 60\n")
            for name in ("/dev/full", "no reader", "closed"):
                with self.subTest(output=name):
                    question.seek(0)
                    if name == "no reader":
                        read_end, write_end = os.pipe()
                        os.close(read_end)
                        program = start(question, write_end)
                        os.close(write_end)
                    elif name == "closed":
                        program = start(question, None, closing=1)
                    else:
                        program = start(question, full)
                    self.assertEqual(program.wait(timeout=60), 0)
                    self.assertEqual(os.lseek(question.fileno(), 0, os.SEEK_CUR), 7)  # read to the end

    def test_waits_for_a_non_blocking_output_to_make_room(self):
        read_end, write_end = os.pipe()
        os.set_blocking(write_end, False)
        filler = b"f" * fcntl.fcntl(write_end, 1032)  # F_GETPIPE_SZ: the pipe is full
        os.write(write_end, filler)
        with tempfile.TemporaryFile() as question:
            question.write(b"cos 60\n")
            question.seek(0)
            program = start(question, write_end)
            os.close(write_end)
            time.sleep(1)  # the program finds the output full
            with os.fdopen(read_end, "rb") as output:
                seen = output.read()
            self.assertEqual(program.wait(timeout=60), 0)
        self.assertEqual(seen, filler + dialogue(COS_60))


class Input(unittest.TestCase):
    def test_reads_an_unreadable_standard_input_as_no_word(self):
        for name in ("closed", "write-only", "directory"):
            with self.subTest(input=name):
                if name == "closed":
                    program = start(None, subprocess.PIPE, closing=0)
                else:
                    fd = os.open("/dev/null", os.O_WRONLY) if name == "write-only" else os.open("/", os.O_RDONLY)
                    program = start(fd, subprocess.PIPE)
                    os.close(fd)
                with program:
                    self.assertEqual(program.stdout.read(), dialogue(UNRECOGNISED))
                    self.assertEqual(program.wait(timeout=60), 0)

    def test_prompts_before_waiting_for_input(self):
        for non_blocking in (False, True):
            with self.subTest(non_blocking=non_blocking):
                input_read, input_write = os.pipe()
                os.set_blocking(input_read, not non_blocking)
                with start(input_read, subprocess.PIPE) as program:
                    os.close(input_read)
                    seen = read_until(program.stdout.fileno(), len(GREETING))
                    self.assertEqual(seen, GREETING)
                    os.write(input_write, b"sin 3")
                    time.sleep(0.05)
                    os.write(input_write, b"0\n")
                    os.close(input_write)
                    seen += program.stdout.read()
                    self.assertEqual(program.wait(timeout=60), 0)
                self.assertEqual(seen, dialogue(SIN_30))

    def test_leaves_the_rest_of_a_typed_line_in_the_terminal(self):
        # The shell behind the terminal reads what the program left.
        command = " ".join(f"'{word}'" for word in COMMAND) + "; IFS= read -r rest; printf '[%s]' \"$rest\""
        pid, terminal = pty.fork()
        if pid == 0:
            os.execvp("sh", ["sh", "-c", command])
        seen = read_until(terminal, len(GREETING) + 1)  # the greeting, as the terminal shows it
        self.assertEqual(seen.replace(b"\r\n", b"\n"), GREETING)
        os.write(terminal, b"cos 60 tng 45\n")
        seen = read_until(terminal, 10**6)
        os.close(terminal)
        os.waitpid(pid, 0)
        # The terminal echoes the line, then the program answers, then the shell shows the rest.
        self.assertEqual(seen.replace(b"\r\n", b"\n"), b"cos 60 tng 45\n" + COS_60 + CLOSING + b"[tng 45]")


if __name__ == "__main__":
    COMMAND[:] = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
