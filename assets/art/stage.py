#!/usr/bin/env python3
"""Art stage: renders every picture and sheet of the game into the resource folder.

Pictures are SVG built by the screen modules in fennora_art/, rasterised with librsvg.
A manifest in the output folder records the hash of each picture's SVG text and the
renderer, so a run only renders what changed. Afterwards it checks the registry of
required paths, writes the licence of the emoji set and the review contact sheet.
"""
import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "pipeline"))
# The source tree stays free of compiled caches.
sys.dont_write_bytecode = True

import manifest as pipeline  # noqa: E402

MANIFEST = ".art-manifest.json"
RENDERER = ["rsvg-convert", "--format=png", "--dpi-x=96", "--dpi-y=96"]


def ensure_npm(package_dir):
    """Installs the pinned emoji set into the build folder (never into the source tree) and
    returns the path of its icon file. The package files are copied there, so npm writes
    nothing beside them."""
    # Earlier builds installed the set beside the sources; that copy is ours to remove.
    shutil.rmtree(os.path.join(HERE, "node_modules"), ignore_errors=True)
    marker = os.path.join(package_dir, "node_modules", "@iconify-json", "fluent-emoji-flat", "icons.json")
    lock = os.path.join(HERE, "package-lock.json")
    stamp = os.path.join(package_dir, "package-lock.json")
    if os.path.exists(marker) and os.path.exists(stamp) and open(stamp, "rb").read() == open(lock, "rb").read():
        return marker
    os.makedirs(package_dir, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copyfile(os.path.join(HERE, name), os.path.join(package_dir, name))
    print("art: installing the pinned emoji set (npm ci) into %s" % package_dir, flush=True)
    subprocess.check_call(["npm", "ci", "--no-audit", "--no-fund"], cwd=package_dir)
    return marker


def renderer_version():
    out = subprocess.run(["rsvg-convert", "--version"], capture_output=True, text=True, check=True)
    return out.stdout.strip() + " " + " ".join(RENDERER)


def render(svg_text, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    tmp = target + ".part"
    proc = subprocess.run(RENDERER + ["-o", tmp], input=svg_text.encode("utf-8"), capture_output=True)
    if proc.returncode != 0:
        raise RuntimeError("rsvg-convert failed for %s: %s" % (target, proc.stderr.decode(errors="replace")))
    os.replace(tmp, target)


def read_registry():
    """Every registry/*.txt: one file per group of screens, each picked up by its file alone."""
    files, frames = [], []
    folder = os.path.join(HERE, "registry")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                if line.startswith("frame "):
                    _, frame, sheet = line.split(" ", 2)
                    frames.append((sheet, frame))
                else:
                    files.append(line)
    return files, frames


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--no-contact-sheet", action="store_true")
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    started = time.time()

    # The build folder is the one that holds the resource folder.
    icon_file = ensure_npm(os.path.join(os.path.dirname(out), "npm-packages"))
    from fennora_art import emoji
    emoji.ICON_FILE = icon_file
    from fennora_art import catalog, screens  # noqa: F401  (screens register their pictures)
    from fennora_art import contact_sheet

    version = renderer_version()
    manifest_path = os.path.join(out, MANIFEST)
    manifest = pipeline.load(manifest_path)

    jobs = {}  # output path -> svg text
    for path in sorted(catalog.PICTURES):
        jobs[path] = catalog.build_svg(path)
    for sheet in catalog.SHEETS.values():
        jobs[sheet.texture_path()] = sheet.texture_svg()

    todo = []
    fresh = {}
    for path, svg_text in jobs.items():
        digest = hashlib.sha256((version + "\n" + svg_text).encode("utf-8")).hexdigest()
        fresh[path] = digest
        if manifest.get(path) != digest or not os.path.exists(os.path.join(out, path)):
            todo.append(path)

    print("art: %d pictures, %d to render" % (len(jobs), len(todo)), flush=True)
    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(render, jobs[p], os.path.join(out, p)): p for p in todo}
        for fut in concurrent.futures.as_completed(futures):
            fut.result()
            manifest[futures[fut]] = fresh[futures[fut]]
            done += 1
            if done % 25 == 0 or done == len(todo):
                print("art: rendered %d/%d" % (done, len(todo)), flush=True)
                pipeline.save(manifest_path, manifest)

    for sheet in catalog.SHEETS.values():
        pipeline.write_if_changed(os.path.join(out, sheet.path), sheet.description())
    for path, text in catalog.DATA.items():
        os.makedirs(os.path.dirname(os.path.join(out, path)), exist_ok=True)
        pipeline.write_if_changed(os.path.join(out, path), text)

    licence_dir = os.path.join(out, "licences")
    os.makedirs(licence_dir, exist_ok=True)
    for name in os.listdir(os.path.join(HERE, "licences")):
        with open(os.path.join(HERE, "licences", name), "rb") as f:
            pipeline.write_if_changed(os.path.join(licence_dir, name), f.read())

    pipeline.save(manifest_path, {k: v for k, v in manifest.items() if k in fresh})

    files, frames = read_registry()
    missing = [p for p in files if not os.path.exists(os.path.join(out, p))]
    made_frames = {(s.path, f[0]) for s in catalog.SHEETS.values() for f in s.frames}
    missing += ["%s in %s" % (n, s) for s, n in frames if (s, n) not in made_frames]
    if missing:
        print("art: the registry names %d resources that no stage made:" % len(missing), file=sys.stderr)
        for m in missing:
            print("  " + m, file=sys.stderr)
        return 1

    if not args.no_contact_sheet:
        contact_sheet.write(out, sorted(jobs), changed=bool(todo))
    print("art: done in %.1f s" % (time.time() - started), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
