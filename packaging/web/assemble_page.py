#!/usr/bin/env python3
"""Assembles the web page's folder and its ZIP from norvale.wasm and web/.

The folder holds the page's own files, page.js (web/wasi.js and web/page.js,
ES modules, joined into one classic script: a page opened from disk runs no
module script), norvale-module.js (the program in base64: a page opened from
disk may not fetch a file beside it), usage.html
(the README's Usage section, rendered with Python-Markdown), the license, the
third-party notices and the license texts. It must stay under 1 MiB, as
served. The ZIP holds the folder under its own name, its entries sorted,
all of one date and readable by all, so that two builds of one commit are
identical.
"""

import argparse
import base64
import pathlib
import re
import shutil
import sys
import time
import zipfile

import markdown

MOST_BYTES = 1 << 20
TEMPLATES = {"usage.html.in"}
# In the order they run: each one's imports come from those before it.
PAGE_MODULES = ("wasi.js", "page.js")
MODULE_LINK = re.compile(r'^(import \{[\w, ]+\} from "\./[\w.-]+"|export \{[\w, ]+\});\n', re.MULTILINE)
LEFT_MODULE_SYNTAX = re.compile(r"^(import|export)\b", re.MULTILINE)
USAGE_HEADING = "## Usage"


def usage_section(readme):
    """The README's Usage section, its heading included, as Markdown."""
    lines = readme.read_text(encoding="utf-8").splitlines()
    start = lines.index(USAGE_HEADING)
    end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("## ")), len(lines))
    return "\n".join(lines[start:end])


def module_script(program):
    encoded = base64.b64encode(program.read_bytes()).decode("ascii")
    return ("// norvale.wasm in base64, for page.js: a page opened from disk may not fetch a file beside it.\n"
            f'const NORVALE_MODULE_BASE64 = "{encoded}";\n')


def module_body(path):
    """A module's code without its import and export lines, which only name what the modules share."""
    body = MODULE_LINK.sub("", path.read_text(encoding="utf-8"))
    if LEFT_MODULE_SYNTAX.search(body):
        raise ValueError(f"{path}: an import or export that is not one line of names in braces")
    return body


def page_script(sources):
    """The page's modules as one classic script, in one function's scope: nothing in the global scope."""
    bodies = "\n".join(module_body(sources / name) for name in PAGE_MODULES)
    return f'"use strict";\n(() => {{\n{bodies}}})();\n'


def write_folder(args):
    folder = pathlib.Path(args.folder)
    if folder.exists():
        shutil.rmtree(folder)
    (folder / "licenses").mkdir(parents=True)
    sources = pathlib.Path(args.sources)
    for source in sorted(sources.iterdir()):
        if source.name not in TEMPLATES and source.name not in PAGE_MODULES:
            shutil.copyfile(source, folder / source.name)
    (folder / "page.js").write_text(page_script(sources), encoding="utf-8")
    usage = markdown.markdown(usage_section(pathlib.Path(args.readme)), extensions=["fenced_code"])
    template = (sources / "usage.html.in").read_text(encoding="utf-8")
    (folder / "usage.html").write_text(template.replace("@USAGE@", usage), encoding="utf-8")
    (folder / "norvale-module.js").write_text(module_script(pathlib.Path(args.program)), encoding="ascii")
    shutil.copyfile(args.license, folder / "LICENSE.txt")
    shutil.copyfile(args.notices, folder / "THIRD-PARTY-NOTICES.txt")
    for text in args.license_text:
        name, path = text.split("=", 1)
        shutil.copyfile(path, folder / "licenses" / name)
    return folder


def files_of(folder):
    return sorted(path for path in folder.rglob("*") if path.is_file())


def write_zip(folder, zip_path, date):
    when = time.gmtime(date)[:6]
    with zipfile.ZipFile(zip_path, "w") as archive:
        for path in files_of(folder):
            entry = zipfile.ZipInfo(f"{folder.name}/{path.relative_to(folder).as_posix()}", when)
            entry.create_system = 3  # Unix, so that the permissions below are read
            entry.external_attr = 0o100644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, path.read_bytes(), compresslevel=9)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="norvale.wasm")
    parser.add_argument("--sources", required=True, help="the page's source folder, web/")
    parser.add_argument("--readme", required=True)
    parser.add_argument("--license", required=True)
    parser.add_argument("--notices", required=True, help="THIRD-PARTY-NOTICES.txt")
    parser.add_argument("--license-text", action="append", default=[], metavar="NAME=PATH",
                        help="a license text, copied to licenses/NAME")
    parser.add_argument("--folder", required=True, help="the folder to write, replaced whole")
    parser.add_argument("--zip", required=True, help="the ZIP to write")
    parser.add_argument("--date", required=True, type=int, help="the date of every entry, in seconds since 1970")
    args = parser.parse_args()

    folder = write_folder(args)
    size = sum(path.stat().st_size for path in files_of(folder))
    if size >= MOST_BYTES:
        print(f"{folder}: {size} bytes, over the {MOST_BYTES} a page may take", file=sys.stderr)
        return 1
    write_zip(folder, args.zip, args.date)
    return 0


if __name__ == "__main__":
    sys.exit(main())
