"""Importing this package registers every picture; one module per group of screens."""
from . import splash, login, room, character, tv, menu, settings, progress, dashboard, backdrops  # noqa: F401
