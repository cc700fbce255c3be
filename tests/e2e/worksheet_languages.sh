#!/usr/bin/env bash
# The worksheet, in both its layouts, and its answer key in every language, as a table: the
# language's texts (its answer key's heading from its .ts file), no English sentence, every
# line inside the page, and for Japanese a font with its characters embedded; then English under the C locale and
# the English locales, byte for byte the text and pixel for pixel the pages of a run with no
# locale at all, and the help alike.
# Usage: worksheet_languages.sh PROGRAM TRANSLATIONS_DIR OUTPUT_DIR
set -uo pipefail
program=$(realpath "$1")
translations=$(realpath "$2")
dir=$3
here=$(realpath "$(dirname "$0")")
. "$here/x_session.sh"
fresh_folder "$dir"
cd "$dir" || fail "no folder $dir"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES LANG

english_sentences=("The five Tavenic rings" "Assign one of the digits" "There are several unique"
    "Answer key" "The solutions of the" "every ring adds up to" "Try to" "Every ring adds up to"
    "First try" "Find one on your own")

# sheet NAME ENVIRONMENT...: writes NAME.pdf and NAME.txt under the environment given, in the
# layout named by the variable layout (the default one when it is empty).
layout=
sheet() {
    local name=$1
    shift
    env "$@" "$program" --worksheet "$name.pdf" --answers ${layout:+--layout "$layout"} \
        2>"$name.err" ||
        fail "$name: the worksheet was not written: $(cat "$name.err")"
    pdftotext -layout "$name.pdf" "$name.txt" || fail "$name: pdftotext cannot read it"
}

# The heading of the answer key as the language's .ts file has it.
heading() {
    python3 - "$translations/tavenic-rings_$1.ts" <<'PY'
import sys, xml.etree.ElementTree as ET
for m in ET.parse(sys.argv[1]).getroot().iter("message"):
    if m.findtext("source") == "Answer key":
        print(m.findtext("translation"))
PY
}

# Whether every line of text on every page ends inside the page.
inside_pages() {
    pdftotext -bbox-layout "$1" - | python3 -c '
import re, sys
page = None
for line in sys.stdin:
    m = re.search(r"<page width=\"([\d.]+)\"", line)
    if m: page = float(m.group(1))
    m = re.search(r"<line xMin=\"([-\d.]+)\" yMin=\"[-\d.]+\" xMax=\"([\d.]+)\"", line)
    if m and (float(m.group(1)) < 0 or float(m.group(2)) > page):
        sys.exit("a line runs off the page at x = %s of %s" % (m.group(2), page))'
}

for language in de fr es it nl pt_BR pl ja qps_PLOC; do
    layout=window sheet "$language-window" LANGUAGE="$language" LANG=C.UTF-8
    sheet "$language" LANGUAGE="$language" LANG=C.UTF-8
    for name in "$language" "$language-window"; do
        for sentence in "${english_sentences[@]}"; do
            ! grep -qF "$sentence" "$name.txt" || fail "$name: \"$sentence\" left in English"
        done
        inside_pages "$name.pdf" || fail "$name: a text does not fit its page"
    done
    if [ "$language" = qps_PLOC ]; then
        grep -qF "[Åñšŵéŕ ķéý~~" "$language.txt" || fail "pseudo: no pseudo heading"
        continue
    fi
    expected=$(heading "$language")
    [ -n "$expected" ] || fail "$language: no heading in its .ts file"
    # Fonts may map an ideograph back to its compatibility form: compare as NFKC.
    python3 -c 'import sys, unicodedata
text = unicodedata.normalize("NFKC", open(sys.argv[1], encoding="utf-8").read())
sys.exit(0 if sys.argv[2] in text else 1)' "$language.txt" "$expected" ||
        fail "$language: the answer key's heading \"$expected\" is not on the page"
done

# Japanese: drawn in an embedded CJK face, and every character of the rule there, the
# handout's and the window's instructions on their pages (a character drawn as the
# missing-glyph box would come back as no character at all).
for case in ja:Handout ja-window:MainWindow; do
    name=${case%%:*}
    pdffonts "$name.pdf" | awk 'NR > 2 && /CJK/ && $(NF-4) == "yes" { found = 1 } END { exit !found }' ||
        fail "$name: no embedded font with the Japanese characters: $(pdffonts "$name.pdf")"
    python3 - "$translations/tavenic-rings_ja.ts" "$name.txt" "${case#*:}" <<'PY' ||
import sys, unicodedata, xml.etree.ElementTree as ET
page = unicodedata.normalize("NFKC", open(sys.argv[2], encoding="utf-8").read())
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    if context.findtext("name") != sys.argv[3]:
        continue
    for m in context.iter("message"):
        if m.findtext("source").startswith("The five Tavenic rings"):
            missing = {c for c in unicodedata.normalize("NFKC", m.findtext("translation"))
                       if not c.isspace() and c not in page}
            if missing:
                sys.exit("not on the page: " + "".join(sorted(missing)))
PY
        fail "$name: characters missing on the page"
done

# English, whatever English or untranslated locale asks for it.
sheet none
env "$program" --help >none.help || fail "--help failed"
pdftoppm -r 40 -png none.pdf none || fail "pdftoppm cannot draw the worksheet"
for case in "C:LANGUAGE=de LC_ALL=C" "POSIX:LANGUAGE=fr LANG=POSIX" "en_GB:LANG=en_GB.UTF-8" \
    "en_US:LANGUAGE=en_US:de LANG=de_DE.UTF-8" "sv:LANGUAGE=sv LANG=sv_SE.UTF-8"; do
    name=${case%%:*}
    read -ra environment <<<"${case#*:}"
    sheet "$name" "${environment[@]}"
    cmp -s none.txt "$name.txt" || fail "$name: the worksheet's text differs from English"
    pdftoppm -r 40 -png "$name.pdf" "$name" || fail "pdftoppm cannot draw $name"
    for page in none-*.png; do
        cmp -s "$page" "$name-${page#none-}" || fail "$name: page ${page#none-} differs in pixels"
    done
    env "${environment[@]}" "$program" --help >"$name.help"
    cmp -s none.help "$name.help" || fail "$name: the help differs from English"
done
LANGUAGE=de "$program" --help | grep -qF "Aufruf: " || fail "de: the help is not German"
echo "worksheet_languages: all passed"
