#!/usr/bin/env python3
"""Writes the four question banks into <out>/TestData/ from the hand-written sources beside
this script. A bank file is rewritten only when its content changes.

Source format (one question a line, see README.md):
    question | option 1 | option 2 | option 3 | option 4
with the right option starting with "*"; "#" starts a comment line.
"""
import argparse
import os
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "pipeline"))
# The source tree stays free of compiled caches.
sys.dont_write_bytecode = True

from manifest import write_if_changed  # noqa: E402

BANKS = [
    ("addition.txt", "Questions_Addition.xml"),
    ("subtraction.txt", "Questions_Subtraction.xml"),
    ("multiplication.txt", "Questions_Multiply.xml"),
    ("division.txt", "Questions_Division.xml"),
]


class SourceError(Exception):
    pass


def read_questions(path):
    """Returns [(text, [option1..option4], ans)] in file order."""
    questions = []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = f"{os.path.basename(path)}:{number}"
            fields = [field.strip() for field in line.split("|")]
            if len(fields) != 5:
                raise SourceError(f"{where}: expected a question and four options, got {len(fields)} fields")
            text, options = fields[0], fields[1:]
            marked = [i for i, option in enumerate(options) if option.startswith("*")]
            if len(marked) != 1:
                raise SourceError(f"{where}: exactly one option must start with '*', found {len(marked)}")
            options[marked[0]] = options[marked[0]][1:].strip()
            if not text or not all(options):
                raise SourceError(f"{where}: the question and every option need text")
            questions.append((text, options, marked[0] + 1))
    return questions


def bank_xml(source_name, questions):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f"<!-- Made by assets/banks/stage.py from assets/banks/{source_name}; edit that file. -->",
        "<questions>",
    ]
    for text, options, ans in questions:
        attrs = [f"text={quoteattr(text)}"]
        attrs += [f"option{i}={quoteattr(option)}" for i, option in enumerate(options, start=1)]
        attrs.append(f'ans="{ans}"')
        lines.append("  <question " + " ".join(attrs) + "/>")
    lines.append("</questions>")
    return "\n".join(lines) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True, help="the resource folder")
    args = ap.parse_args()
    target = os.path.join(os.path.abspath(args.out), "TestData")
    os.makedirs(target, exist_ok=True)
    for source_name, bank_name in BANKS:
        try:
            questions = read_questions(os.path.join(HERE, source_name))
        except SourceError as e:
            print(f"banks: {e}", file=sys.stderr)
            return 1
        if write_if_changed(os.path.join(target, bank_name), bank_xml(source_name, questions)):
            print(f"banks: TestData/{bank_name} ({len(questions)} questions)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
