#!/usr/bin/env python3
"""Turns the sources under assets/ into the resource folder.

Each stage is a script of its own folder; it writes only what changed since its
last run and prints its progress on long work.
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Order matters only where a stage reads another's output (the contact sheet last).
STAGES = [
    "fonts/stage.py",
    "banks/stage.py",
    "sounds/stage.py",
    "art/stage.py",
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    for stage in STAGES:
        script = os.path.join(HERE, stage)
        if not os.path.exists(script):
            continue
        rc = subprocess.call([sys.executable, script, "--out", out], cwd=os.path.dirname(script))
        if rc != 0:
            print(f"assets: stage {stage} failed ({rc})", file=sys.stderr)
            return rc
    return 0


if __name__ == "__main__":
    sys.exit(main())
