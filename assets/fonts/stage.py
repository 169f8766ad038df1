#!/usr/bin/env python3
"""Font stage: puts every font file the game names into the resource folder, each with
its licence beside it, taken from free fonts that Debian packages install.

A file is copied again only when its source changed or its copy is missing or altered;
the hashes are kept in the manifest.
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "pipeline"))
# The source tree stays free of compiled caches.
sys.dont_write_bytecode = True

import manifest  # noqa: E402

MANIFEST = ".fonts-manifest.json"

COMIC = "/usr/share/fonts/opentype/comic-neue"
DSEG = "/usr/share/fonts/truetype/dseg"
LIBERATION = "/usr/share/fonts/truetype/liberation"

# Resource path -> (source file, Debian package that installs it). OpenType data under a
# .ttf name is fine: FreeType reads the file by its contents, not its extension.
FONTS = {
    "fonts/BoysRGross.ttf": (f"{COMIC}/ComicNeue-Bold.otf", "fonts-comic-neue"),
    "fonts/SF_Slapstick_Comic.ttf": (f"{COMIC}/ComicNeue-Regular.otf", "fonts-comic-neue"),
    "fonts/system/LiberationSans-Regular.ttf": (f"{LIBERATION}/LiberationSans-Regular.ttf", "fonts-liberation"),
    "fonts/system/LiberationSans-Bold.ttf": (f"{LIBERATION}/LiberationSans-Bold.ttf", "fonts-liberation"),
}

# Resource path -> (source file, Debian package, script that derives the file from it).
# The digit font is DSEG14 with a point that has a width of its own (see dial_font.py).
DERIVED = {
    "fonts/Digital dream Fat.ttf": (f"{DSEG}/DSEG14Classic-Bold.ttf", "fonts-dseg", "dial_font.py"),
}

# Licence texts are kept in the repository (copied from each package's copyright file)
# so the resource folder carries them even where the system's documentation is stripped.
LICENCES = {
    "fonts/LICENSE-ComicNeue.txt": "licenses/LICENSE-ComicNeue.txt",
    "fonts/LICENSE-DSEG.txt": "licenses/LICENSE-DSEG.txt",
    "fonts/system/LICENSE-LiberationSans.txt": "licenses/LICENSE-LiberationSans.txt",
}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    out = os.path.abspath(args.out)

    wanted = {rel: src for rel, (src, _) in FONTS.items()}
    wanted.update({rel: os.path.join(HERE, src) for rel, src in LICENCES.items()})
    packages = {rel: package for rel, (_, package) in FONTS.items()}
    for rel, (src, package, _) in DERIVED.items():
        wanted[rel] = src
        packages[rel] = package
    missing = [(src, packages.get(rel, "the repository"))
               for rel, src in wanted.items() if not os.path.exists(src)]
    if missing:
        for src, package in missing:
            print(f"fonts: {src} not found (installed by {package}; run scripts/setup.sh)", file=sys.stderr)
        return 1

    manifest_path = os.path.join(out, MANIFEST)
    old = manifest.load(manifest_path)

    new = {}
    copied = 0
    for rel, src in wanted.items():
        dest = os.path.join(out, rel)
        src_hash = manifest.sha256_file(src)
        prev = old.get(rel)
        if rel in DERIVED:
            script = os.path.join(HERE, DERIVED[rel][2])
            src_hash += ":" + manifest.sha256_file(script)
            if prev and prev.get("source") == src and prev.get("input") == src_hash and manifest.intact(
                    dest, prev.get("output", "")):
                new[rel] = prev
                continue
            if subprocess.call([sys.executable, script, src, dest]) != 0:
                print(f"fonts: deriving {rel} from {src} failed", file=sys.stderr)
                return 1
            new[rel] = {"source": src, "input": src_hash, "output": manifest.sha256_file(dest)}
            copied += 1
            print(f"fonts: {rel} <- {src} (derived by {DERIVED[rel][2]})", flush=True)
            continue
        if prev and prev.get("source") == src and prev.get("input") == src_hash and manifest.intact(dest, src_hash):
            new[rel] = prev
            continue
        manifest.copy_atomic(src, dest)
        new[rel] = {"source": src, "input": src_hash}
        copied += 1
        print(f"fonts: {rel} <- {src}", flush=True)

    manifest.remove_stale(out, old, new, "fonts")
    manifest.save(manifest_path, new)
    print(f"fonts: {len(wanted)} files, {copied} copied, {len(wanted) - copied} up to date", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
