#!/usr/bin/env python3
"""Sound stage: synthesises every effect and tune and encodes it as MP3 with lame.

A sound is redone only when its recipe, the shared synthesiser, the encoder settings or
the encoder itself changed since the last run (hashes kept in the manifest), or when its
output is missing or was altered.
"""
import argparse
import hashlib
import importlib.util
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "pipeline"))
# The source tree stays free of compiled caches.
sys.dont_write_bytecode = True

import manifest  # noqa: E402
import synth  # noqa: E402

MANIFEST = ".sounds-manifest.json"
SHARED = ["synth.py", "music.py", "stage.py"]

# Effects are mono, music is stereo; both at 44.1 kHz with a LAME header so that the
# decoder trims the encoder's delay and padding and loops meet exactly.
EFFECT = ["-b", "96", "-m", "m"]
MUSIC = ["-b", "128", "-m", "j"]

KINDS = {"effect": EFFECT, "music": MUSIC}


def read_tables():
    """Output path -> (recipe path under recipes/, encoder settings), from every
    recipes/<folder>/table.txt: each folder's sounds are picked up by their table alone."""
    sounds = {}
    root = os.path.join(HERE, "recipes")
    for folder in sorted(os.listdir(root)):
        table = os.path.join(root, folder, "table.txt")
        if not os.path.isfile(table):
            continue
        with open(table, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                where = "%s:%d" % (os.path.relpath(table, HERE), number)
                fields = line.split()
                if len(fields) != 3 or fields[1] not in KINDS:
                    raise SystemExit("sounds: %s: expected 'PATH effect|music RECIPE.py'" % where)
                path, kind, recipe = fields
                if path in sounds:
                    raise SystemExit("sounds: %s: %s is already in another table" % (where, path))
                if not os.path.isfile(os.path.join(root, folder, recipe)):
                    raise SystemExit("sounds: %s: no recipe %s beside the table" % (where, recipe))
                sounds[path] = (os.path.join(folder, recipe), KINDS[kind])
    return sounds


def lame_version():
    out = subprocess.run(["lame", "--version"], capture_output=True, text=True, check=True)
    return out.stdout.splitlines()[0].strip()


def input_key(recipe, settings, encoder):
    h = hashlib.sha256()
    for name in SHARED + [os.path.join("recipes", recipe)]:
        h.update(name.encode() + b"\0")
        h.update(manifest.sha256_file(os.path.join(HERE, name)).encode())
    h.update(json.dumps([settings, encoder]).encode())
    return h.hexdigest()


def load_recipe(recipe):
    path = os.path.join(HERE, "recipes", recipe)
    found = importlib.util.spec_from_file_location("recipe_" + recipe[:-3].replace("/", "_"), path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def encode(clip, settings, dest):
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        mp3 = os.path.join(tmp, "out.mp3")
        with wave.open(wav, "wb") as w:
            w.setnchannels(len(clip.channels))
            w.setsampwidth(2)
            w.setframerate(synth.RATE)
            w.writeframes(clip.pcm16())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-q", "2", *settings, wav, mp3], check=True)
        manifest.copy_atomic(mp3, dest)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--force", action="store_true", help="redo every sound")
    args = ap.parse_args()
    out = os.path.abspath(args.out)

    if shutil.which("lame") is None:
        print("sounds: lame is not installed (scripts/setup.sh installs it)", file=sys.stderr)
        return 1
    encoder = lame_version()
    sounds = read_tables()

    manifest_path = os.path.join(out, MANIFEST)
    old = manifest.load(manifest_path)

    new = {}
    redone = 0
    for rel, (recipe, settings) in sounds.items():
        dest = os.path.join(out, rel)
        key = input_key(recipe, settings, encoder)
        prev = old.get(rel)
        if not args.force and prev and prev.get("inputs") == key and manifest.intact(dest, prev.get("output")):
            new[rel] = prev
            continue
        started = time.monotonic()
        print(f"sounds: {rel}: synthesising", flush=True)
        module = load_recipe(recipe)
        clip = module.render(lambda step: print(f"sounds: {rel}: {step}", flush=True))
        clip.normalise()
        print(f"sounds: {rel}: encoding {clip.seconds:.2f} s", flush=True)
        encode(clip, settings, dest)
        new[rel] = {"inputs": key, "output": manifest.sha256_file(dest), "seconds": round(clip.seconds, 3),
                    "frames": clip.frames}
        redone += 1
        print(f"sounds: {rel}: done in {time.monotonic() - started:.1f} s", flush=True)

    # Sounds dropped from the table leave no stale file behind.
    manifest.remove_stale(out, old, new, "sounds")
    manifest.save(manifest_path, new)
    print(f"sounds: {len(sounds)} sounds, {redone} made, {len(sounds) - redone} up to date", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
