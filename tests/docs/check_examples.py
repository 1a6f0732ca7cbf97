#!/usr/bin/env python3
"""Runs every example of the user documents against the built program.

usage: check_examples.py PROGRAM DOCUMENT... [--pages PAGE...]

A document must hold at least one example; a page (docs/) may hold none.

Examples are taken from the documents themselves, by their block form:

  *.md   fenced blocks marked console:  ```console ... ```
  *.1    .EX ... .EE blocks; the escapes \\- \\e \\(aq \\& read as - \\ ' and nothing
  *.txt  runs of lines indented by four blanks whose first line is a command

Other blocks (```sh build steps, lists of files) are no examples. In an example
block a line that begins with a prompt is a command, and the lines up to the
next command are exactly what it prints:

  $ CMD                       Linux: sh -c CMD, with `norvale` the program
                              under test, no standard input and an empty
                              working folder; the status must be 0 and
                              nothing may go to standard error.
  C:\\> norvale                A question typed at a Windows console: the line
  PS> .\\norvale.exe           after the program's own two lines is what was
                              typed, with Enter (CR LF).
  C:\\> echo TEXT | norvale    cmd: the program reads TEXT, the blank before
                              the bar included, and CR LF.
  PS> "TEXT" | .\\norvale.exe  PowerShell: the program reads TEXT and CR LF.

The program writes the same bytes on every system, so the Windows forms are
run by the program under test too. The unread rest of the input is shown by
a `cat` after the program in the same group, which prints what it left:

  $ echo "cos 60 tng 45" | { norvale > /dev/null; cat; }
  tng 45

A document also fails on a placeholder left in it: TODO, TBD, FIXME or XXX,
or a word in capitals where a figure belongs (after "about", before a unit,
or alone in a table cell), as in "about READTIME s".
"""

import difflib
import os
import re
import subprocess
import sys
import tempfile

WINDOWS_TYPED = ("C:\\> norvale", "PS> .\\norvale.exe")
CMD_ECHO = re.compile(r"C:\\> echo ([^|]*)\| *norvale$")
POWERSHELL_STRING = re.compile(r'PS> "([^"]*)" *\| *\.\\norvale\.exe$')
PROMPTS = ("$ ", "C:\\> ", "PS> ")

UNIT = r"(?:s|ms|µs|%|minutes?|seconds?|KB|MB|MiB|GiB|G)\b"
CAPITALS = r"[A-Z][A-Z0-9_]*[A-Z0-9]"
PLACEHOLDERS = re.compile(
    r"\b(?:TODO|TBD|FIXME|XXX)\b"
    rf"|\babout {CAPITALS}\b"
    rf"|\b{CAPITALS} {UNIT}"
    rf"|\|\s*{CAPITALS}\s*(?=\|)")
ROFF_ESCAPES = {"\\-": "-", "\\e": "\\", "\\&": "", "\\(aq": "'"}
ROFF_ESCAPE = re.compile(r"\\\(..|\\.")


def closed(blocks, open_block, start):
    """The blocks found, unless the last one never ended."""
    if open_block is not None:
        raise ValueError(f"line {start}: the example block that begins here has no end")
    return blocks


def fenced_console_blocks(lines):
    """The ```console blocks of a Markdown text, as (first line number, lines)."""
    blocks, block, start = [], None, 0
    for number, line in enumerate(lines, 1):
        if block is None and line.strip() == "```console":
            block, start = [], number + 1
        elif block is not None and line.strip() == "```":
            blocks.append((start, block))
            block = None
        elif block is not None:
            block.append(line)
    return closed(blocks, block, start)


def unescape_roff(line, number):
    """A line of a no-fill block as printed; an escape not known here is an error."""
    for match in ROFF_ESCAPE.finditer(line):
        if match.group() not in ROFF_ESCAPES:
            raise ValueError(f"line {number}: escape {match.group()} not read by this check")
    return ROFF_ESCAPE.sub(lambda match: ROFF_ESCAPES[match.group()], line)


def roff_example_blocks(lines):
    """The .EX/.EE blocks of a man page, unescaped."""
    blocks, block, start = [], None, 0
    for number, line in enumerate(lines, 1):
        if line == ".EX":
            block, start = [], number + 1
        elif line == ".EE":
            blocks.append((start, block))
            block = None
        elif block is not None:
            block.append(unescape_roff(line, number))
    return closed(blocks, block, start)


def indented_command_blocks(lines):
    """Runs of lines indented by four blanks that begin with a command."""
    blocks, block, start = [], [], 0
    for number, line in enumerate(lines + [""], 1):
        if line.startswith("    "):
            if not block:
                start = number
            block.append(line[4:])
            continue
        if block and block[0].startswith(PROMPTS):
            blocks.append((start, block))
        block = []
    return blocks


def example_blocks(path, lines):
    if path.endswith(".md"):
        return fenced_console_blocks(lines)
    if path.endswith(".1"):
        return roff_example_blocks(lines)
    if path.endswith(".txt"):
        return indented_command_blocks(lines)
    raise ValueError(f"{path}: no example form known for this kind of document")


def commands(start, block):
    """Each command of a block with the lines shown as its output."""
    if not block or not block[0].startswith(PROMPTS):
        raise ValueError(f"line {start}: an example block must begin with a command")
    found = []
    for offset, line in enumerate(block):
        if line.startswith(PROMPTS):
            found.append((start + offset, line, []))
        else:
            found[-1][2].append(line)
    return found


def run_linux(command, program_folder, working_folder):
    environment = dict(os.environ, PATH=program_folder + os.pathsep + os.environ["PATH"])
    run = subprocess.run(["sh", "-c", command[2:]], stdin=subprocess.DEVNULL, capture_output=True,
                         env=environment, cwd=working_folder, timeout=60, check=False)
    if run.returncode != 0 or run.stderr:
        raise ValueError(f"exit status {run.returncode}, standard error {run.stderr!r}")
    return run.stdout


def windows_input(command, shown):
    """The bytes a Windows command gives the program, and the lines it prints."""
    if command in WINDOWS_TYPED:
        if len(shown) < 3:
            raise ValueError("a typed question needs the two lines before it and its answer")
        return shown[2] + "\r\n", shown[:2] + shown[3:]
    echo = CMD_ECHO.match(command)
    if echo:
        return echo.group(1) + "\r\n", shown
    string = POWERSHELL_STRING.match(command)
    if string:
        return string.group(1) + "\r\n", shown
    raise ValueError("a command form this check does not know")


def check_command(command, shown, program, working_folder):
    """What is wrong with one example, or None."""
    try:
        if command.startswith("$ "):
            printed = run_linux(command, os.path.dirname(program), working_folder)
            expected = shown
        else:
            question, expected = windows_input(command, shown)
            printed = subprocess.run([program], input=question.encode(), capture_output=True,
                                     timeout=60, check=False).stdout
    except ValueError as problem:
        return str(problem)
    wanted = "".join(line + "\n" for line in expected).encode()
    if printed != wanted:
        return "\n".join(difference(wanted, printed))
    return None


def difference(wanted, printed):
    """Shown against printed, line by line, blanks and line ends made visible."""
    def visible(text):
        return [repr(line) for line in text.decode(errors="replace").splitlines(keepends=True)]
    return difflib.unified_diff(visible(wanted), visible(printed), "shown", "printed", lineterm="")


def placeholder_problems(path, lines):
    return [f"{path}:{number}: placeholder: {match.group().strip('| ')}"
            for number, line in enumerate(lines, 1) for match in PLACEHOLDERS.finditer(line)]


def document_problems(path, program, needs_examples=True):
    """Every problem of one document, each as a line of text."""
    with open(path, encoding="utf-8") as document:
        lines = document.read().split("\n")
    problems = placeholder_problems(path, lines)
    try:
        blocks = example_blocks(path, lines)
        examples = [example for start, block in blocks for example in commands(start, block)]
    except ValueError as problem:
        return problems + [f"{path}: {problem}"]
    if not examples and needs_examples:
        problems.append(f"{path}: no example found")
    with tempfile.TemporaryDirectory() as working_folder:
        for number, command, shown in examples:
            problem = check_command(command, shown, program, working_folder)
            if problem:
                problems.append(f"{path}:{number}: {command}\n{problem}")
    return problems


def bind_norvale(program, folder):
    """`norvale` in folder is the program under test, whatever its file is called."""
    link = os.path.join(folder, "norvale")
    os.symlink(os.path.abspath(program), link)
    return link


def split_pages(paths):
    """The documents, and the pages after --pages."""
    if "--pages" not in paths:
        return paths, []
    marker = paths.index("--pages")
    return paths[:marker], paths[marker + 1:]


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__)
    documents, pages = split_pages(arguments[1:])
    with tempfile.TemporaryDirectory() as folder:
        program = bind_norvale(arguments[0], folder)
        problems = [problem for path in documents for problem in document_problems(path, program)]
        problems += [problem for path in pages for problem in document_problems(path, program, False)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
