#!/usr/bin/env python3
"""The web page in Chromium against the x86-64 Linux build's program, byte for byte.

Headless Chromium opens the built page from disk (file://), and once from a
local static server. Each question is typed into the field and sent with
Enter (one with the button), or asked by a #q= link; the page's dialogue
must be what the reference program prints for the question and a line feed.
The questions are the whole runs' table (same_runs.TABLE) and a sample of
generated whole inputs, as far as one line of text holds them; those with
characters a keyboard does not type go through the link. Also checked: the
greeting and prompt on load, the field's focus on load, the fragment that
asking sets, and that the page asks for nothing outside its folder.

usage: page_check.py --folder DIR --reference-build DIR [--chromium PATH]
                     [--chromedriver PATH] [--screenshot PNG]
"""

import argparse
import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "differential"))

from browser import ENTER, WINDOW_SIZE, Browser  # noqa: E402
from same_runs import TABLE  # noqa: E402
from static_server import StaticServer  # noqa: E402

GENERATED_INPUTS = 300  # before those a line cannot hold are left out
LONGEST_QUESTION = 200  # characters; typing each costs a WebDriver key event
SCREENSHOT_QUESTION = "sin 30"
PHONE_QUESTION = "ctng 1e-300"  # the longest lines a question gets
LINE_END = re.compile(rb"[\r\n]")

# The dialogue once the page has shown one, or when it next changes.
DIALOGUE_SHOWN = """
const dialogue = document.getElementById("dialogue");
if (dialogue.textContent) return dialogue.textContent;
return new Promise((resolve) => new MutationObserver((_, observer) => {
  observer.disconnect();
  resolve(dialogue.textContent);
}).observe(dialogue, {childList: true}));
"""
# Set before a question is asked: the next dialogue, and when it came; and
# when Enter was last pressed.
AWAIT_NEXT_DIALOGUE = """
const dialogue = document.getElementById("dialogue");
if (!window.checkTimesEnter) {
  window.checkTimesEnter = true;
  document.addEventListener("keydown", (event) => {
    if (event.key === "Enter") window.checkEnterPressed = performance.now();
  }, {capture: true});
}
window.checkNextDialogue = new Promise((resolve) => new MutationObserver((_, observer) => {
  observer.disconnect();
  resolve({text: dialogue.textContent, shownAt: performance.now(), enterAt: window.checkEnterPressed});
}).observe(dialogue, {childList: true}));
"""
NEXT_DIALOGUE = "return window.checkNextDialogue;"
FOCUS_ON_LOAD = """
const focused = document.activeElement;
return {id: focused.id, outline: getComputedStyle(focused).outlineStyle};
"""
# Whether the page or the dialogue is wider than it shows: on a phone, a
# line cut off, or one to scroll sideways.
WIDER_THAN_SHOWN = """
return [document.documentElement, document.getElementById("dialogue")]
  .some((element) => element.scrollWidth > element.clientWidth);
"""
PHONE = (360, 740)  # a small phone's viewport, in CSS pixels
REQUESTS = """
return performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"))
  .map((entry) => entry.name);
"""


def reference_output(program, question):
    """What the reference program prints for the question and a line feed, as text."""
    run = subprocess.run([program], input=question.encode() + b"\n", stdout=subprocess.PIPE, check=True, timeout=60)
    return run.stdout.decode()


def greeting(program):
    """The program's first two lines: the greeting and the prompt."""
    lines = reference_output(program, "").split("\n")
    return "\n".join(lines[:2]) + "\n"


def one_line(data):
    """data as one line of text: None when it is not UTF-8 or holds a line end or is long."""
    try:
        text = data.decode()
    except UnicodeDecodeError:
        return None
    if "\r" in text or "\n" in text or len(text) > LONGEST_QUESTION:
        return None
    return text


def generated_questions(reference_build):
    """Generated whole inputs that are UTF-8, each up to its first line end."""
    with tempfile.TemporaryDirectory(prefix="page-check-inputs-") as folder:
        subprocess.run([os.path.join(reference_build, "tests", "differential", "whole_inputs"), folder,
                        "--count", str(GENERATED_INPUTS)], check=True)
        paths = sorted(pathlib.Path(folder).iterdir())
        return [LINE_END.split(path.read_bytes(), maxsplit=1)[0] for path in paths]


def typeable(text):
    """Whether a keyboard types it: no control character, and no private-use one, which WebDriver reads as keys."""
    return all(ord(c) >= 0x20 and not 0x7F <= ord(c) <= 0x9F and not 0xE000 <= ord(c) <= 0xF8FF for c in text)


def questions(reference_build):
    """The questions to type, and those to ask by a link, each once."""
    # A case of the table that is one line and its line feed is that line asked.
    table = [data.removesuffix(b"\n") for data in TABLE]
    texts = [one_line(data) for data in table + generated_questions(reference_build)]
    unique = list(dict.fromkeys(text for text in texts if text is not None))
    typed = [text for text in unique if typeable(text)]
    linked = [text for text in unique if not typeable(text)]
    # A few typed ones by a link too, so that the link carries blanks and words of every script.
    return typed, linked + typed[::10]


def question_link(root, question):
    return root + "index.html#q=" + urllib.parse.quote(question, safe="")


class PageCheck:
    """The checks on one copy of the page, at root (a URL ending in a slash)."""

    def __init__(self, browser, root, program):
        self.browser = browser
        self.root = root
        self.program = program
        self.problems = []
        self.answer_times = []

    def expect(self, what, got, expected):
        if got != expected:
            self.problems.append(f"{self.root}: {what}: page {got!r}, expected {expected!r}")

    def load(self):
        self.browser.open(self.root + "index.html")
        self.expect("dialogue on load", self.browser.run(DIALOGUE_SHOWN), greeting(self.program))
        focus = self.browser.run(FOCUS_ON_LOAD)
        self.expect("focused on load", focus["id"], "question")
        if focus["outline"] == "none":
            self.problems.append(f"{self.root}: the focused field shows no outline")

    def ask_typed(self, question, by_button=False):
        self.browser.run(AWAIT_NEXT_DIALOGUE)
        field = self.browser.element("#question")
        self.browser.clear(field)
        if by_button:
            self.browser.type(field, question)
            self.browser.click(self.browser.element("#asking button"))
        else:
            self.browser.type(field, question + ENTER)
        answer = self.browser.run(NEXT_DIALOGUE)
        self.expect(f"typed {question!r}", answer["text"], reference_output(self.program, question))
        if not by_button:
            self.answer_times.append(answer["shownAt"] - answer["enterAt"])
        fragment = urllib.parse.urlsplit(self.browser.current_url()).fragment
        self.expect(f"fragment after {question!r}", urllib.parse.unquote(fragment), "q=" + question)

    # The first link opens the page afresh; the others change the fragment of the open page.
    def ask_linked(self, questions):
        self.browser.open("about:blank")
        for number, question in enumerate(questions):
            if number == 0:
                self.browser.open(question_link(self.root, question))
                text = self.browser.run(DIALOGUE_SHOWN)
            else:
                self.browser.run(AWAIT_NEXT_DIALOGUE)
                self.browser.open(question_link(self.root, question))
                text = self.browser.run(NEXT_DIALOGUE)["text"]
            self.expect(f"link of {question!r}", text, reference_output(self.program, question))

    def fits_a_phone(self, question):
        """The answer's longest lines wrap within a phone's width."""
        self.browser.resize(*PHONE)
        self.ask_typed(question)
        if self.browser.run(WIDER_THAN_SHOWN):
            self.problems.append(f"{self.root}: wider than a phone's {PHONE[0]} pixels after {question!r}")
        self.browser.resize(*WINDOW_SIZE)

    def requests_stay_in_folder(self):
        requested = self.browser.run(REQUESTS)
        outside = [url for url in requested if not url.startswith(self.root)]
        if len(requested) < 2 or outside:
            self.problems.append(f"{self.root}: requests outside the folder {outside}, of {requested}")

    def ask(self, typed, linked):
        self.load()
        for number, question in enumerate(typed):
            self.ask_typed(question, by_button=number == 1)
        self.fits_a_phone(PHONE_QUESTION)
        self.ask_linked(linked)


def screenshot(browser, root, path):
    """The page with an answer, for the documentation."""
    browser.open(root + "index.html")
    browser.run(DIALOGUE_SHOWN)
    browser.run(AWAIT_NEXT_DIALOGUE)
    browser.type(browser.element("#question"), SCREENSHOT_QUESTION + ENTER)
    browser.run(NEXT_DIALOGUE)
    pathlib.Path(path).write_bytes(browser.screenshot())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--folder", required=True, help="the built page's folder")
    parser.add_argument("--reference-build", required=True, help="an x86-64 Linux build of this tree with tests")
    parser.add_argument("--chromium", default=os.environ.get("NORVALE_CHROMIUM") or shutil.which("chromium"))
    parser.add_argument("--chromedriver",
                        default=os.environ.get("NORVALE_CHROMEDRIVER") or shutil.which("chromedriver"))
    parser.add_argument("--screenshot", metavar="PNG", help="also save the page with an answer here")
    args = parser.parse_args()
    if not args.chromium or not args.chromedriver:
        parser.error("no chromium or chromedriver: give --chromium and --chromedriver")

    folder = pathlib.Path(args.folder).resolve()
    program = os.path.join(args.reference_build, "norvale")
    typed, linked = questions(args.reference_build)
    with Browser(args.chromium, args.chromedriver) as browser:
        from_disk = PageCheck(browser, folder.as_uri() + "/", program)
        from_disk.ask(typed, linked)
        # Chromium records no resource entries for file: URLs; a server's are all there.
        with StaticServer(folder) as server:
            served = PageCheck(browser, server.url, program)
            served.ask(typed[:3], linked[:3])
            served.requests_stay_in_folder()
        if args.screenshot:
            screenshot(browser, folder.as_uri() + "/", args.screenshot)
    problems = from_disk.problems + served.problems
    for line in problems[:50]:
        print(line)
    times = from_disk.answer_times
    print(f"{len(typed)} questions typed and {len(linked)} linked, from disk, and a few served: "
          f"{len(problems)} mismatches; Enter to answer from disk: median {statistics.median(times):.1f} ms, "
          f"longest {max(times):.1f} ms")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
