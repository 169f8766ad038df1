"""What the asset stages share to redo only what changed since their last run: file hashes,
the manifest a stage keeps of what it made, and writes that never leave half a file behind.

A stage imports this by putting this folder on sys.path relative to its own file, so it
still runs on its own as `python3 stage.py --out DIR` from inside its folder.
"""
import hashlib
import json
import os
import shutil


def sha256_file(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 16), b""):
            h.update(block)
    return h.hexdigest()


def intact(path, digest):
    """True when the file is there and still has the content it was recorded with."""
    return os.path.exists(path) and sha256_file(path) == digest


def load(path):
    """The manifest written by the last run; empty when there is none or it cannot be read."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return {}


def save(path, entries):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(entries, f, indent=1, sort_keys=True)
        f.write("\n")
    os.replace(tmp, path)


def remove_stale(out, old, new, stage):
    """Outputs the last run made that this run no longer makes leave no file behind."""
    for rel in old:
        if rel not in new:
            stale = os.path.join(out, rel)
            if os.path.exists(stale):
                os.remove(stale)
                print(f"{stage}: removed {rel}")


def copy_atomic(src, dest):
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    tmp = dest + ".tmp"
    shutil.copyfile(src, tmp)
    os.replace(tmp, dest)


def write_if_changed(path, content):
    """Writes text (as UTF-8) or bytes unless the file already holds exactly that; True if written."""
    data = content.encode("utf-8") if isinstance(content, str) else content
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True
