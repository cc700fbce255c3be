#!/usr/bin/env python3
"""Holds every source file's includes to the borders its folder declares.

The compiler alone cannot: a relative include ("../forms/X.h") resolves from the including
file's own folder whatever the include paths say, and every Qt module's headers sit under one
include folder, so a part that links Qt Gui could still include <QtWidgets/QWidget>.

Rules, read from the build files themselves:
- A platform part (platform/src/PART, platform/include/PART) includes by name only, never by a
  path with a folder in it; each quoted header must be its own part's, a part its
  CMakeLists.txt names in USES (and what those use), or the drawing interface.
- Its Qt headers come from the Qt modules its LIBS name (a module brings the ones it builds
  on: Widgets brings Gui, Gui brings Core).
- puzzle/ includes only the standard library and its own headers; figure/ adds the drawing
  interface; caption/ and app/ add the layer's public headers. None of them includes Qt.

Usage: include_borders.py SOURCE_DIR
"""
import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
QT_MODULES_BUILT_ON = {"Widgets": {"Gui", "Core"}, "Gui": {"Core"}, "Core": set()}


def qt_include_dir():
    out = subprocess.run(["pkg-config", "--variable=includedir", "Qt6Core"],
                         capture_output=True, text=True, check=False).stdout.strip()
    return pathlib.Path(out) if out else None


def qt_module_of(header, qt_dir):
    """The Qt module a <Q...> header belongs to, or None when it is not Qt's."""
    if "/" in header:
        first = header.split("/", 1)[0]
        return first[2:] if first.startswith("Qt") else None
    if not header.startswith("Q") or qt_dir is None:
        return None
    for module in QT_MODULES_BUILT_ON:
        if (qt_dir / f"Qt{module}" / header).exists():
            return module
    # A Qt header of a module the layer does not use at all.
    if any((qt_dir / d.name / header).exists() for d in qt_dir.iterdir() if d.is_dir()):
        return "other"
    return None


def read_parts(root):
    """Each platform part's USES and Qt modules, from its CMakeLists.txt."""
    parts = {}
    for cmake in sorted((root / "platform/src").glob("*/CMakeLists.txt")):
        text = cmake.read_text()
        call = re.search(r"platform_part\((.*?)\n\)", text, re.S)
        if not call:
            continue
        words = call.group(1).split()
        section, uses, modules = None, set(), set()
        for word in words[1:]:
            if word in ("SOURCES", "USES", "LIBS"):
                section = word
            elif section == "USES":
                uses.add(word)
            elif section == "LIBS" and word.startswith("Qt6::"):
                module = word[len("Qt6::"):]
                modules |= {module} | QT_MODULES_BUILT_ON.get(module, set())
        parts[cmake.parent.name] = {"uses": uses, "qt": modules}
    return parts


def reachable(part, parts):
    seen, todo = {part}, [part]
    while todo:
        for used in parts[todo.pop()]["uses"]:
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


def headers_of(folder):
    """The headers a folder holds, including those the build writes from a .h.in."""
    if not folder.is_dir():
        return set()
    return {p.name for p in folder.glob("*.h")} | {p.name[:-3] for p in folder.glob("*.h.in")}


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    qt_dir = qt_include_dir()
    parts = read_parts(root)
    graphics = headers_of(root / "platform/graphics")
    public = {p: headers_of(root / "platform/include" / p) for p in parts}
    inside = {p: headers_of(root / "platform/src" / p) for p in parts}
    all_public = set().union(*public.values()) | graphics

    # folder -> (headers it may include by name, Qt modules it may include)
    rules = {}
    for part in parts:
        allowed = set(graphics) if "canvas" in reachable(part, parts) else set()
        for p in reachable(part, parts):
            allowed |= public[p] | inside[p]
        rules[f"platform/src/{part}"] = (allowed, parts[part]["qt"])
        rules[f"platform/include/{part}"] = (allowed, parts[part]["qt"])
    rules["platform/graphics"] = (graphics, set())
    rules["puzzle"] = (headers_of(root / "puzzle"), set())
    rules["figure"] = (headers_of(root / "figure") | headers_of(root / "puzzle") | graphics, set())
    rules["caption"] = (headers_of(root / "caption") | all_public, set())
    rules["app"] = (headers_of(root / "app") | headers_of(root / "puzzle") | headers_of(root / "figure")
                    | headers_of(root / "caption") | all_public, set())

    faults = []
    checked = 0
    for folder, (allowed, qt_modules) in sorted(rules.items()):
        for source in sorted((root / folder).glob("*")):
            if source.suffix not in (".cpp", ".h"):
                continue
            checked += 1
            name = source.relative_to(root)
            for kind, header in INCLUDE.findall(source.read_text()):
                if kind == '"':
                    if "/" in header:
                        faults.append(f"{name}: includes \"{header}\" by a path; name the header alone")
                    elif header not in allowed:
                        faults.append(f"{name}: includes \"{header}\", which is beyond its borders")
                else:
                    module = qt_module_of(header, qt_dir)
                    if module is not None and module not in qt_modules:
                        faults.append(f"{name}: includes <{header}> from Qt {module}, "
                                      f"which its folder does not declare")
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    if checked == 0:
        print("FAIL: no source file found", file=sys.stderr)
        return 1
    print(f"include borders: {checked} files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
