"""Importing this package registers every picture; one module per group of screens."""
from . import splash, login, room, character, tv, test_screen, menu, settings, progress, dashboard, backdrops  # noqa: F401
