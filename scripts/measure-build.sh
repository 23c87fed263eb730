#!/bin/bash
# Times a fresh configure and build of what `make test` builds, without ccache, and names
# what costs most, so a change to the build can be weighed:
#   scripts/measure-build.sh [-j N] [--units K] [--headers] [--keep] [test|release|both]
# test = the sanitizer build (as build/test), release = the release build of the tests that
# run only there (as build/release); both by default. Builds into build/measure/<config>,
# removed first; its objects are removed afterwards (several GB) unless --keep.
#
# The wall time depends on the machine's load; the CPU time (user + system) and the sum of
# the edge times from .ninja_log depend less on it. Compare two versions by runs made back
# to back with the same -j.
#   --units K   compiles, after the precompiled headers, every K-th translation unit alone
#               into /dev/null (K = 1: all) and sums their CPU times: links nothing and
#               needs no disk; K > 1 gives a quick comparison.
#   --headers   adds the headers that cost most: for each one, the translation units that
#               include it (from the ninja deps log) times its preprocessed lines.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
units=0
headers=0
keep=0
configs=()
while [ $# -gt 0 ]; do
    case $1 in
        -j) jobs=$2; shift 2 ;;
        -j*) jobs=${1#-j}; shift ;;
        --units) units=$2; shift 2 ;;
        --headers) headers=1; shift ;;
        --keep) keep=1; shift ;;
        test|release) configs+=("$1"); shift ;;
        both) configs+=(test release); shift ;;
        *) echo "usage: $0 [-j N] [--units K] [--headers] [--keep] [test|release|both]" >&2; exit 2 ;;
    esac
done
[ ${#configs[@]} -eq 0 ] && configs=(test release)

export CCACHE_DISABLE=1
launcher=()
[ -n "${DRILL_LINKER_LAUNCHER:-}" ] && launcher=(-DCMAKE_CXX_LINKER_LAUNCHER="$DRILL_LINKER_LAUNCHER")

# Runs a command (its output to LOG) and prints "wall cpu" in seconds; fails with it.
timed() {
    local log=$1 times
    shift
    times=$(mktemp)
    if ! /usr/bin/time -f "%e %U %S" -o "$times" "$@" >"$log" 2>&1; then
        tail -20 "$log" >&2
        rm -f "$times"
        return 1
    fi
    awk '{ printf "%.1f %.1f\n", $1, $2 + $3 }' "$times"
    rm -f "$times"
}

# Per edge of .ninja_log (the last entry of each output): "<seconds> <output>".
edges() {
    awk -F'\t' 'NR > 1 { t[$4] = ($2 - $1) / 1000 } END { for (o in t) printf "%.2f %s\n", t[o], o }' "$1/.ninja_log"
}

# "<seconds> <output>" lines summed by folder of the sources.
by_folder() {
    awk '$2 ~ /\.o$/ { split($2, p, "/"); f = p[1] == "tests" ? p[1] "/" p[2] : p[1]; s[f] += $1; n[f]++ }
        END { for (f in s) printf "    %7.0f s %5d TUs  %s\n", s[f], n[f], f }' | sort -rn | awk "NR <= 12"
}

# The headers of the project and of the system that cost most in DIR.
heavy_headers() {
    local dir=$1 list flags compiler path lines
    list=$(mktemp)
    # The headers of each unit: from the ninja deps log, or from the units' own dependency files.
    if [ -d "$dir/deps" ]; then
        cat "$dir"/deps/*.d | tr -s ' \\' '\n\n' | grep -vE ':$|^$|\.(cpp|c)$' | sed 's/^/    /'
    else
        ninja -C "$dir" -t deps
    fi | awk '/^[^ ].*: #deps/ { next } /^    / { sub(/^ +/, ""); n[$0]++ }
        END { for (h in n) print n[h], h }' | sort -rn | awk "NR <= 200" >"$list"
    # The compile line with the most include folders (a game test's), to preprocess each
    # header with the flags it is compiled with.
    flags=$(awk -F'"command": "' '/"command"/ { c = gsub(/ -I/, " -I", $2); if (c > best) { best = c; line = $2 } }
        END { sub(/", *$/, "", line); sub(/"$/, "", line); print line }' "$dir/compile_commands.json" |
        sed -e 's/ -o [^ ]*//' -e 's/ -c [^ ]*//' -e 's/ -include [^ ]*//' -e 's/^[^ ]*ccache //' -e 's/\\"/"/g')
    compiler=${flags%% *}
    flags=${flags#* }
    while read -r count header; do
        case $header in *.cpp | *.c | *.hxx) continue ;; esac
        case $header in /*) path=$header ;; *) path=$dir/$header ;; esac
        # shellcheck disable=SC2086
        lines=$(cd "$dir" && $compiler $flags -E -x c++ "$path" 2>/dev/null | grep -vc '^#' || true)
        echo "$((count * lines)) $count $lines ${header#"$PWD/"}"
    done <"$list" | sort -rn | awk "NR <= 30" | awk '{ printf "    %6.1fM lines  %5d TUs x %7d  %s\n", $1 / 1e6, $2, $3, $4 }'
    rm -f "$list"
}

# The compile lines of DIR (JSON unescaped), one per line, of the sources in the file SOURCES.
compile_lines() {
    awk 'NR == FNR { want[$0] = 1; next }
        /"command":/ { n = split($0, w, " "); src = w[n]; sub(/",?$/, "", src); if (!(src in want)) next
            sub(/^ *"command": "/, ""); sub(/",? *$/, ""); print }' "$2" "$1/compile_commands.json" |
        sed -e 's/\\\\/\x01/g' -e 's/\\"/"/g' -e 's/\x01/\\/g'
}

# Runs the compile lines on stdin in DIR, JOBS at a time, each timed into DIR/units.raw as
# "<user> <system> <peak KB> <source>"; prints "wall cpu". OUT replaces each object: "" keeps it.
run_lines() {
    local dir=$1 out=$2 here
    here=$(cd "$dir" && pwd)
    awk -v d="$here" -v out="$out" '{ src = $NF; if (out != "") sub(/ -o [^ ]* /, " -o " out " -MD -MF " d "/deps/" NR ".d ")
            printf "cd %s && /usr/bin/time -a -o %s/units.raw -f \"%%U %%S %%M %s\" %s\n", d, d, src, $0 }' >"$dir/units.sh"
    timed "$dir/units.log" xargs -d '\n' -P "$jobs" -I{} sh -c {} <"$dir/units.sh"
}

# Compiles the precompiled headers of DIR, then every K-th other translation unit alone into
# /dev/null (no disk), each timed; prints "wall cpu" of the units and leaves
# "<cpu seconds> <source> <peak KB>" lines of the units in DIR/units.txt.
compile_units() {
    local dir=$1 k=$2 times
    shift 2
    mkdir -p "$dir/deps"
    # Only the sources of the targets asked for (all by default).
    ninja -C "$dir" -t inputs "${@:-all}" | sed "s|^[^/]|$(cd "$dir" && pwd)/&|" >"$dir/inputs.txt"
    grep -E '\.(cpp|c)$' "$dir/inputs.txt" >"$dir/sources.txt" || true
    grep -E '/cmake_pch\.hxx\.cxx$' "$dir/inputs.txt" >"$dir/pch.txt" || true
    : >"$dir/units.raw"
    compile_lines "$dir" "$dir/pch.txt" | run_lines "$dir" "" >/dev/null || return 1
    times=$(awk '{ s += $1 + $2; if ($3 > m) m = $3 } END { printf "%.1fs CPU, at most %.2f GB", s, m / 1048576 }' "$dir/units.raw")
    echo "  $(wc -l <"$dir/pch.txt") precompiled headers: $times" >&2
    : >"$dir/units.raw"
    compile_lines "$dir" "$dir/sources.txt" | awk -v k="$k" '(NR - 1) % k == 0' >"$dir/lines.txt"
    echo "  $(wc -l <"$dir/lines.txt") of $(wc -l <"$dir/sources.txt") translation units" >&2
    times=$(run_lines "$dir" /dev/null <"$dir/lines.txt") || return 1
    awk '{ printf "%.2f %s %d\n", $1 + $2, $4, $3 }' "$dir/units.raw" >"$dir/units.txt"
    echo "$times"
}

mkdir -p build/measure
for config in "${configs[@]}"; do
    dir=build/measure/$config
    rm -rf "$dir"
    if [ "$config" = test ]; then
        args=(-DCMAKE_BUILD_TYPE=Debug -DDRILL_SANITIZE=ON)
        targets=()
    else
        args=(-DCMAKE_BUILD_TYPE=Release)
        targets=(--target release_only_tests)
    fi
    read -r cwall _ < <(timed "$dir.configure.log" cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "${args[@]}")
    if [ "$units" -gt 0 ]; then
        read -r wall cpu < <(compile_units "$dir" "$units" "${targets[@]:1}")
        tcpu=$(awk '{ s += $1 } END { printf "%.0f", s }' "$dir/units.txt")
        echo "== $config (-j $jobs), every ${units}th unit compiled alone: ${wall}s wall ${cpu}s CPU" \
            "(sum per unit ${tcpu}s)"
        echo "  heaviest units (s CPU, peak GB):"
        sort -rn "$dir/units.txt" | awk "NR <= 12" | sed "s|$PWD/||" | awk '{ printf "    %6.2f %5.2f %s\n", $1, $3 / 1048576, $2 }'
        echo "  most memory (peak GB):"
        sort -k3 -rn "$dir/units.txt" | awk "NR <= 5" | sed "s|$PWD/||" | awk '{ printf "    %5.2f %s\n", $3 / 1048576, $2 }'
        echo "  units by folder (s CPU):"
        sed "s|$PWD/||" "$dir/units.txt" |
            awk '{ split($2, p, "/"); f = p[1] == "tests" ? p[1] "/" p[2] : p[1]; s[f] += $1; c[f]++ }
                END { for (f in s) printf "    %7.0f s %5d TUs  %s\n", s[f], c[f], f }' | sort -rn | awk "NR <= 12"
    else
        read -r wall cpu < <(timed "$dir/build.log" cmake --build "$dir" -j "$jobs" "${targets[@]}")
        sum=$(edges "$dir" | awk '{ s += $1 } END { printf "%.0f", s }')
        count=$(edges "$dir" | wc -l)
        echo "== $config (-j $jobs): configure ${cwall}s, build ${wall}s wall, ${cpu}s CPU," \
            "$count edges summing ${sum}s"
        echo "  heaviest edges (s):"
        edges "$dir" | sort -rn | awk "NR <= 12" | sed 's/^/    /'
        echo "  compiles by folder (sum of edge times):"
        edges "$dir" | by_folder
        cp "$dir/.ninja_log" "$dir.ninja_log"
    fi
    if [ $headers = 1 ]; then
        echo "  headers by lines compiled (TUs that include it x its preprocessed lines):"
        heavy_headers "$dir"
    fi
    [ -f "$dir/units.txt" ] && cp "$dir/units.txt" "$dir.units.txt"
    [ $keep = 1 ] || rm -rf "$dir"
done
