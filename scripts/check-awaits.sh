#!/bin/bash
# Fails on the temporaries that g++ 12 destroys twice when their full-expression holds a
# co_await: an aggregate made in place (a lambda with captures, a braced struct) and the
# result of ?: (a task chosen by a condition included), when they have a destructor to
# run. Name such a value before the statement that awaits.
#   scripts/check-awaits.sh BUILD_DIR         every project source of BUILD_DIR's compile
#                                             commands that awaits
#   scripts/check-awaits.sh --expect FILE     FILE's findings must be its lines marked
#                                             "// unsafe" (the check's own test)
# Uses clang-query (Debian's clang-tools), which parses as clang does: the check does not
# depend on the compiler bug it looks for.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
query=$(command -v clang-query || command -v clang-query-14) || {
    echo "check-awaits: clang-query not found (scripts/install-deps.sh installs clang-tools)" >&2
    exit 1
}

# The temporaries above; the full-expression is the outermost expression around them, in
# the same function as its co_await (not inside a lambda written there).
matcher='set output diag
set bind-root false
let owned cxxBindTemporaryExpr(anyOf(has(initListExpr()), has(lambdaExpr()), has(conditionalOperator()), hasParent(conditionalOperator())))
let awaiting expr(unless(hasParent(expr())), hasDescendant(coawaitExpr(forFunction(functionDecl().bind("fn")))))
match expr(owned, hasAncestor(awaiting), forFunction(equalsBoundNode("fn"))).bind("temporary")'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' "$matcher" >"$work/query"

# Runs the query on the files given, with the arguments after "--"; writes "file:line"
# of each finding to stdout, fails on a file that does not parse.
run() {
    local out=$work/out.$$.$RANDOM
    "$query" -f "$work/query" --extra-arg=-w "$@" >"$out" 2>&1 || true
    if grep -q ': error:' "$out"; then
        grep -A3 ': error:' "$out" | head -40 >&2
        return 1
    fi
    sed -n 's/^\(.*:[0-9]*\):[0-9]*: note: "temporary" binds here$/\1/p' "$out"
}
export -f run
export query work

if [ "${1:-}" = --expect ]; then
    file=$2
    found=$(run "$file" -- -std=c++20 -I"$root" | sed 's/.*://' | sort -un)
    expected=$(grep -n '// unsafe' "$file" | cut -d: -f1 | sort -un)
    if [ "$found" != "$expected" ]; then
        echo "check-awaits: findings in $file differ from its '// unsafe' lines" >&2
        diff <(echo "$expected") <(echo "$found") | sed 's/^</    missed line/; s/^>/    wrong line/' | grep line >&2
        exit 1
    fi
    echo "check-awaits: $(echo "$expected" | wc -l) unsafe lines found, nothing else"
    exit 0
fi

build=$(cd "${1:?usage: $0 BUILD_DIR | --expect FILE}" && pwd)
# clang reads neither gcc's precompiled headers nor its -include of them.
mkdir -p "$work/db"
sed -e 's| -include [^ ]*cmake_pch\.hxx||g' -e 's| -Winvalid-pch||g' "$build/compile_commands.json" \
    >"$work/db/compile_commands.json"
sources=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" | sort -u |
    grep "^$root/" | grep -v "^$root/build/" | xargs grep -l 'co_await' || true)
[ -n "$sources" ] || { echo "check-awaits: no source awaits in $build" >&2; exit 1; }
findings=$(echo "$sources" | xargs -P "${CHECK_AWAITS_JOBS:-2}" -n 6 bash -c 'run -p "$work/db" "$@"' _ | sort -u)
count=$(echo "$sources" | wc -l)
if [ -n "$findings" ]; then
    echo "check-awaits: temporaries g++ 12 destroys twice (name them before the co_await):" >&2
    while IFS=: read -r file line; do
        echo "  ${file#"$root/"}:$line: $(sed -n "${line}p" "$file" | sed 's/^ *//')" >&2
    done <<<"$findings"
    exit 1
fi
echo "check-awaits: $count files that await, no unsafe temporary"
