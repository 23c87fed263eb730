# The two commands of the README are `make play` and `make test`.
# One compile job per core, but no more than one per 1.3 GB of free memory, after
# 4 GB kept for the one link that runs at a time (the build's link pool): the
# heaviest sanitizer compile peaks at about 1.25 GB and the link of game_tests at
# about 3.7 GB (measured with scripts/compile-memory.sh).
JOBS ?= $(shell n=$$(nproc); m=$$(awk '/MemAvailable/ {print int(($$2 - 4194304) / 1363149)}' /proc/meminfo); \
	[ "$$m" -lt 1 ] && m=1; [ "$$m" -lt "$$n" ] && n=$$m; echo $$n)
GEN := -G Ninja
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

.PHONY: deps play release test bench fuzz format clean

deps:
	@bash scripts/install-deps.sh

build/release/build.ninja:
	cmake -S . -B build/release $(GEN) $(LAUNCHER) -DCMAKE_BUILD_TYPE=Release

build/test/build.ninja:
	cmake -S . -B build/test $(GEN) $(LAUNCHER) -DCMAKE_BUILD_TYPE=Debug -DDRILL_SANITIZE=ON

release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target drillship

play: release
	./build/release/drillship

# Every test under the sanitizers, but those too slow there (label release_only), which
# run in the release build. One build after the other, so JOBS holds for each.
test: deps build/test/build.ninja build/release/build.ninja
	cmake --build build/test -j $(JOBS)
	cmake --build build/release -j $(JOBS) --target release_only_tests
	ctest --test-dir build/test --output-on-failure -j $(JOBS)
	ctest --test-dir build/release -L release_only --output-on-failure -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	@set -e; for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

# The saved-file reader under libFuzzer for a bounded 30 s (not part of `make test`).
FUZZ_SRCS := fuzz/save_reader/SaveReaderFuzz.cpp \
	$(addprefix packages/savesystem/,SaveDataError.cpp ISerializable.cpp TypeRegistry.cpp \
	SerializerSettingsProvider.cpp SaveableExtensions.cpp)
FUZZ_HDRS := $(wildcard packages/savesystem/*.h tests/packages/savesystem/Shapes/*.h)

build/fuzz/save_reader: $(FUZZ_SRCS) $(FUZZ_HDRS)
	mkdir -p build/fuzz
	clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
		-I. -Isrc $(FUZZ_SRCS) -o $@

fuzz: deps build/fuzz/save_reader
	mkdir -p build/fuzz/corpus
	./build/fuzz/save_reader -max_total_time=30 -max_len=16384 -timeout=10 \
		build/fuzz/corpus tests/packages/savesystem/golden

# Applies the house format (.clang-format) to every tracked C++ file.
format:
	git ls-files '*.cpp' '*.h' '*.c' | xargs -P $(JOBS) -n 50 clang-format -i

clean:
	rm -rf build
