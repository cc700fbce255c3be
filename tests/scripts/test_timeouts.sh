#!/usr/bin/env bash
# Every test of the build tree has a time limit of its own (a TIMEOUT property), so that a test
# that hangs fails alone instead of holding the whole run to CTest's default of 1500 s.
# Usage: test_timeouts.sh CTEST BUILD_DIR
set -euo pipefail
ctest=$1
build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$build"
"$ctest" --show-only=json-v1 >"$build/tests.json" || fail "ctest could not list the tests"
python3 - "$build/tests.json" <<'PY' || fail "tests without a TIMEOUT"
import json, sys
tests = json.load(open(sys.argv[1]))["tests"]
missing = [t["name"] for t in tests
           if not any(p["name"] == "TIMEOUT" and float(p["value"]) > 0 for p in t.get("properties", []))]
for name in missing:
    print("no TIMEOUT:", name, file=sys.stderr)
print(f"{len(tests) - len(missing)} of {len(tests)} tests have a TIMEOUT")
sys.exit(1 if missing or not tests else 0)
PY
