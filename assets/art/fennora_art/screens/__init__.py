"""Importing this package registers every picture. Each module is one group of screens (or
a helper they share) and is picked up by its file alone, so a new group is a new file."""
import importlib
import pkgutil

for _module in sorted(pkgutil.iter_modules(__path__), key=lambda m: m.name):
    importlib.import_module(__name__ + "." + _module.name)
