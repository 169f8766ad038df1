"""Importing this package registers every picture; one module per group of screens."""
from . import (splash, login, room, character, tv, test_screen, menu, settings, progress,  # noqa: F401
               dashboard, backdrops, instructions, unlocking_doors)
