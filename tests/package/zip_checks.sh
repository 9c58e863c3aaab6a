#!/usr/bin/env bash
# zip_checks.sh CHECK ZIP VERSION [FILE...]: one check of the Windows zip or the web zip,
# unpacked. web-contents takes the files of the page's bundle, which the zip must hold
# beside its README and licences and nothing else, and CALLFORMS_WEB_POLICY names the
# page's policy, whose headers the README must quote.
set -euo pipefail

check=$1 zip=$2 version=$3
shift 3
[ -f "$zip" ] || { echo "no zip $zip: run make package first" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unzip -q "$zip" -d "$dir"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# licences LICENSE NOTICES PART...: our MIT licence, and notices that give the JSON
# library's MIT notice and name each third-party part this zip's program holds.
licences() {
  local licence=$dir/$1 notices=$dir/$2 part
  shift 2
  grep -qF 'MIT License' "$licence" && grep -qF 'The callforms authors' "$licence" ||
    fail "$(basename "$licence") is not our MIT licence"
  grep -qF 'Copyright (c) 2013-2022 Niels Lohmann' "$notices" &&
    grep -qF 'The above copyright notice and this permission notice shall be included' "$notices" ||
    fail "$(basename "$notices") lacks the JSON library's MIT notice"
  for part in "$@"; do
    grep -qF "$part" "$notices" || fail "$(basename "$notices") does not name $part"
  done
}

case $check in
  contents)
    actual=$(cd "$dir" && find . -mindepth 1 | sort | tr '\n' ' ')
    [ "$actual" = "./LICENSE.txt ./README.txt ./THIRD-PARTY-NOTICES.txt ./callforms.exe " ] ||
      fail "the zip holds $actual"
    for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
      # Every line ends in CRLF: no LF without its CR, and the last line is ended too.
      if grep -q $'[^\r]$' "$dir/$text" || grep -qx '' "$dir/$text" || [ "$(tail -c1 "$dir/$text")" != "" ]; then
        fail "$text has a line not ended by CRLF"
      fi
    done
    grep -qF "callforms $version" "$dir/README.txt" || fail "README.txt does not name version $version"
    licences LICENSE.txt THIRD-PARTY-NOTICES.txt libstdc++ 'GCC RUNTIME LIBRARY EXCEPTION' \
      mingw-w64 winpthreads 'Lucent Technologies' 'Zope Public License'
    ;;
  web-contents)
    actual=$(cd "$dir" && find . -mindepth 1 | sort | tr '\n' ' ')
    # The page's bundle, as given, and the licences beside it.
    expected=$(printf './%s\n' "$@" README.txt LICENSE THIRD-PARTY-NOTICES.txt | sort | tr '\n' ' ')
    [ $# -gt 0 ] && [ "$actual" = "$expected" ] || fail "the web zip holds $actual, not $expected"
    licences LICENSE THIRD-PARTY-NOTICES.txt Emscripten musl libc++abi compiler-rt \
      'Apache License' 'LLVM Exceptions'
    # The README names this version, how to serve the page, and the page's policy.
    grep -qF "callforms $version for the browser" "$dir/README.txt" ||
      fail "README.txt does not name version $version"
    for text in 'application/wasm' 'file://'; do
      grep -qF "$text" "$dir/README.txt" || fail "README.txt does not say $text"
    done
    # Each header of the policy, as the file that the local server sends them from has it.
    headers=$(python3 -c 'import json, sys
for name, value in json.load(open(sys.argv[1]))["headers"].items():
    print(f"{name}: {value}")' "$CALLFORMS_WEB_POLICY")
    [ -n "$headers" ] || fail "$CALLFORMS_WEB_POLICY lists no headers"
    while IFS= read -r header; do
      grep -qxF "      $header" "$dir/README.txt" || fail "README.txt does not quote $header"
    done <<<"$headers"
    # Everything the page loads is beside it.
    for file in $(grep -Eo '(href|src)="[^"]*"' "$dir/index.html" | cut -d'"' -f2); do
      [ -f "$dir/$file" ] || fail "index.html loads $file, which the zip lacks"
    done
    for wasm in "$dir"/*.wasm; do
      [ "$(head -c4 "$wasm" | od -An -tx1 | tr -d ' ')" = 0061736d ] ||
        fail "$(basename "$wasm") is no WebAssembly module"
    done
    ;;
  version-resource)
    # The exe's VS_FIXEDFILEINFO, where Windows' file properties read the version.
    found=$(python3 "$(dirname "$0")/exe_version.py" "$dir/callforms.exe")
    [ "$found" = "$version" ] || [ "$found" = "$version.0" ] ||
      fail "the exe's version resource says $found, the project $version"
    ;;
  *)
    echo "unknown check $check" >&2
    exit 2
    ;;
esac

[ "$failures" -eq 0 ] || exit 1
echo "package: zip $check checks passed"
