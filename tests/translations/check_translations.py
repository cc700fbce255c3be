#!/usr/bin/env python3
"""The translations' completeness, as a lint over the files.

ts TRANSLATIONS_DIR BUILD_TRANSLATIONS_DIR LANGUAGE...
    Every language has its .ts file; lupdate, run afresh over the sources into copies, finds no
    text that is new (unfinished) or gone (vanished); every message has a translation with the
    same placeholders; every file holds the same texts.
desktop DESKTOP_FILE METAINFO_FILE LANGUAGE...
    The built desktop entry has Name, GenericName, Comment and Keywords in every language, the
    AppStream file its name, summary and every description paragraph; both pass their
    validators.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

failures = []


def fail(message):
    failures.append(message)


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9]", text or "")))


def messages(path):
    """(context, source) -> (translation, type) for every message of a .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (
                translation.text if translation is not None else None,
                translation.get("type") if translation is not None else "missing",
            )
    return found


def check_ts(source_dir, build_dir, languages):
    def lines(name):
        with open(os.path.join(build_dir, name), encoding="utf-8") as f:
            return [line for line in f.read().splitlines() if line]

    lupdate = lines("lupdate-path.txt")[0]
    with tempfile.TemporaryDirectory() as scratch:
        texts = None
        for language in languages:
            name = "tavenic-rings_%s.ts" % language
            committed = os.path.join(source_dir, name)
            if not os.path.exists(committed):
                fail("%s: no translation file" % name)
                continue
            fresh = os.path.join(scratch, name)
            shutil.copy(committed, fresh)
            run = subprocess.run([lupdate, "-silent", *lines("lupdate-options.txt"),
                                  *lines("lupdate-sources.txt"), "-ts", fresh],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                fail("%s: lupdate failed: %s" % (name, run.stderr.strip()))
                continue
            now, before = messages(fresh), messages(committed)
            for key in sorted(set(before) - set(now)):
                fail("%s: vanished from the sources, run lupdate: %r" % (name, key))
            for key, (translation, kind) in sorted(now.items()):
                if kind is not None:
                    fail("%s: %s message %r" % (name, kind, key))
                elif not translation:
                    fail("%s: no translation for %r" % (name, key))
                elif placeholders(translation) != placeholders(key[1]):
                    fail("%s: placeholders differ in %r" % (name, key))
            if texts is not None and set(now) != texts:
                fail("%s: holds other texts than the first language's" % name)
            texts = set(now) if texts is None else texts


def check_desktop(desktop, metainfo, languages):
    with open(desktop, encoding="utf-8") as f:
        keys = set(line.split("=", 1)[0] for line in f.read().splitlines() if "=" in line)
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for language in languages:
            if "%s[%s]" % (key, language) not in keys:
                fail("%s: no %s[%s]" % (desktop, key, language))
    root = ET.parse(metainfo).getroot()
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    for tag, parent in (("name", root), ("summary", root), ("p", root.find("description"))):
        elements = parent.findall(tag)
        english = [e for e in elements if e.get(lang) is None]
        for language in languages:
            translated = [e for e in elements if e.get(lang) == language]
            if len(translated) != len(english):
                fail("%s: %d <%s> in %s for %d in English"
                     % (metainfo, len(translated), tag, language, len(english)))
    for command in (["desktop-file-validate", desktop],
                    ["appstreamcli", "validate", "--no-net", metainfo]):
        run = subprocess.run(command, capture_output=True, text=True)
        if run.returncode != 0:
            fail("%s rejects the file:\n%s%s" % (command[0], run.stdout, run.stderr))


def main():
    mode, first, second, *languages = sys.argv[1:]
    if not languages:
        sys.exit("no languages given")
    (check_ts if mode == "ts" else check_desktop)(first, second, languages)
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
