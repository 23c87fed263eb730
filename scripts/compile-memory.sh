#!/bin/bash
# A compiler launcher that logs the peak memory of every compile as "<KB> <source>",
# to measure the per-job budget of `make` (JOBS in the Makefile) on a sanitizer build:
#   cmake -S . -B build/mem -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDRILL_SANITIZE=ON \
#     -DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/compile-memory.sh" \
#     -DCMAKE_CXX_LINKER_LAUNCHER="$PWD/scripts/compile-memory.sh"
#   COMPILE_MEMORY_LOG=/tmp/mem.log cmake --build build/mem -j 4
#   sort -rn /tmp/mem.log | head
log=${COMPILE_MEMORY_LOG:-/tmp/compile-memory.log}
what=""
prev=""
for arg in "$@"; do
    # the source of a compile, else the output of a link
    if [ "$prev" = "-c" ]; then what=$arg; fi
    if [ "$prev" = "-o" ] && [ -z "$what" ]; then what=$arg; fi
    prev=$arg
done
exec /usr/bin/time -f "%M ${what:-$1}" -a -o "$log" "$@"
