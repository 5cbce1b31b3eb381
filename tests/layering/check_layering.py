#!/usr/bin/env python3
"""The include check: folders include each other in one direction only.

engine/ includes nothing of game/; game/ includes no SDL, GL, Box2D, SQLite or curl header; and between game
folders every `#include "game/..."` points down this order (a folder may include itself and any folder on a
lower rung; folders on one rung may include each other):

    analytics, core -> ui -> items -> character -> shop, workshop, wardrobe, photo, minigames -> home

register_game.* (game/ itself) sits on the top rung with home. analytics sits beside core and includes only
engine/. A new game folder has to be given its rung here before it passes. The content generator shares
a few headers with the game, the item kinds, the sewing bases' preparation tool and the names and sizes of
two mini-games' pieces, and includes nothing else of game/.

    python3 tests/layering/check_layering.py [ROOT]     # exit 0 when every include points down
"""
import pathlib
import re
import sys

# The rung of each game folder; lower rungs never include higher ones.
RUNGS = {
    "analytics": 0,
    "core": 1,
    "ui": 2,
    "items": 3,
    "character": 4,
    "shop": 5,
    "workshop": 5,
    "wardrobe": 5,
    "photo": 5,
    "minigames": 5,
    "home": 6,
}
TOP = 6  # register_game.* in game/ itself
# Folders that include nothing of game/ at all.
GAME_FREE = {"analytics"}
# Third-party headers only the engine may include.
PLATFORM_HEADERS = re.compile(r"#\s*include\s*[<\"](SDL|GLES|GL/|EGL|KHR|box2d|sqlite3|curl)")
GAME_INCLUDE = re.compile(r'^\s*#\s*include\s*"game/([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
# What content/ may include of game/.
# The item kinds, the sewing bases' preparation tool (pure geometry the content build runs), and the names the
# matching and design games share with their art (constants only).
CONTENT_SHARES = {
    "core/item_kinds.h",
    "workshop/sewing_guide_points.h",
    "minigames/matching_garments.h",
    "character/design_outfits.h",
}
# The outline authoring tool, which the content build runs: content/ may include it, and it includes nothing
# of game/ but itself.
AUTHORING = "workshop/authoring/"


def rung_of(relative: pathlib.PurePosixPath):
    """The rung of a path below game/ ("core/x.h" -> 1), None for an unknown folder."""
    parts = relative.parts
    if len(parts) == 1:
        return TOP
    return RUNGS.get(parts[0])


def check(root: pathlib.Path):
    problems = []
    for path in sorted(root.glob("engine/**/*")):
        if path.suffix not in SOURCES:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if GAME_INCLUDE.match(line):
                problems.append(f"{path.relative_to(root)}:{number}: engine/ includes game/: {line.strip()}")
    for path in sorted(root.glob("content/**/*")):
        if path.suffix not in SOURCES:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = GAME_INCLUDE.match(line)
            if m and m.group(1) not in CONTENT_SHARES and not m.group(1).startswith(AUTHORING):
                problems.append(f"{path.relative_to(root)}:{number}: content/ includes game/ beyond what it shares: "
                                f"{line.strip()}")
    for path in sorted((root / "game" / AUTHORING).glob("*")):
        if path.suffix not in SOURCES:
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            m = GAME_INCLUDE.match(line)
            if m and not m.group(1).startswith(AUTHORING):
                problems.append(f"{path.relative_to(root)}:{number}: the authoring tool includes the game: "
                                f"{line.strip()}")
    game = root / "game"
    for path in sorted(game.glob("**/*")):
        if path.suffix not in SOURCES:
            continue
        relative = pathlib.PurePosixPath(path.relative_to(game).as_posix())
        own = rung_of(relative)
        if own is None:
            problems.append(f"game/{relative}: folder game/{relative.parts[0]} has no rung in {__file__}")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            where = f"game/{relative}:{number}"
            if PLATFORM_HEADERS.search(line):
                problems.append(f"{where}: game/ includes a platform header: {line.strip()}")
            m = GAME_INCLUDE.match(line)
            if not m:
                continue
            target = pathlib.PurePosixPath(m.group(1))
            if relative.parts[0] in GAME_FREE and target.parts[0] != relative.parts[0]:
                problems.append(f"{where}: game/{relative.parts[0]} includes only engine/: {line.strip()}")
                continue
            theirs = rung_of(target)
            if theirs is None:
                problems.append(f"{where}: includes an unknown game folder: {line.strip()}")
            elif theirs > own:
                problems.append(f"{where}: includes up the order ({relative.parts[0] if len(relative.parts) > 1 else 'game'}"
                                f" -> {target.parts[0] if len(target.parts) > 1 else 'game'}): {line.strip()}")
    return problems


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the folder order (see {pathlib.Path(__file__).name})")
        return 1
    print("every include points down the folder order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
