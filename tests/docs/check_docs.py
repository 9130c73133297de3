#!/usr/bin/env python3
"""Checks that the documents a newcomer reads first name what is there.

Usage: check_docs.py ROOT BENCH. Every path of the source tree that the documents name in backticks exists, the
README's table of programs has every program that the build makes, and the opening of the performance guide says what
every flag of BENCH does, the benchmark program.
"""
import glob
import os
import re
import subprocess
import sys

root, bench = sys.argv[1], sys.argv[2]
documents = ["README.md", "samples/README.md", *sorted(glob.glob("docs/*.md", root_dir=root))]
faults = []


def read(name):
    with open(os.path.join(root, name), encoding="utf-8") as file:
        return file.read()


tops = ("src/", "server/", "resources/", "tests/", "tools/", "scripts/", "samples/", "docs/", "cmake/")
for document in documents:
    for path in re.findall(r"`([^`\s]+)`", read(document)):
        path = path.split(":")[0].rstrip(".,")
        if not path.startswith(tops) or re.search(r"[<>*{}$]", path):
            continue
        if not os.path.exists(os.path.join(root, path)):
            faults.append(f"{document} names {path}, which is not there")

readme = read("README.md")
for cmake in glob.glob("**/CMakeLists.txt", root_dir=root, recursive=True):
    if cmake.startswith("build"):
        continue
    for program in re.findall(r"vrk_program\((\S+)", read(cmake)):
        if f"| `{program}` |" not in readme:
            faults.append(f"README.md has no line for the program {program} in its table")

guide = read("docs/performance.md").split("\n## ")[0]  # its opening, which says how to run the bench
usage = subprocess.run([bench, "--help"], capture_output=True, text=True, check=True).stdout
for flag in sorted(set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", usage)) - {"--help"}):
    if not re.search(rf"(?<![\w-]){flag}(?![\w-])", guide):
        faults.append(f"docs/performance.md does not say what {flag} of {os.path.basename(bench)} does")

print("\n".join(faults) or "The documents name what is there.")
sys.exit(1 if faults else 0)
