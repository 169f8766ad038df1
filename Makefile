# Every target does its own set-up first, so a fresh Debian machine needs only `make`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ifneq ($(shell command -v ninja 2>/dev/null),)
GENERATOR := -G Ninja
endif

.PHONY: all setup build play test bench kill-test clean format

all: build

setup:
	@bash scripts/setup.sh

build/CMakeCache.txt: | setup
	cmake --preset default $(GENERATOR)

build-asan/CMakeCache.txt: | setup
	cmake --preset asan $(GENERATOR)

build: setup build/CMakeCache.txt
	cmake --build build -j $(JOBS)

play: build
	./build/fennora

test: setup build-asan/CMakeCache.txt
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest -j $(JOBS) --output-on-failure

# The kill harness's long run: 200 kills in each ordered write instead of the short run's 12.
kill-test: test
	cd build-asan && FENNORA_KILL_ROUNDS=200 ./tests/e2e/kill_harness_test | grep -E 'kill harness|FAILED|PASSED'

bench: build
	cmake --build build -j $(JOBS) --target benchmarks
	bash bench/run.sh

format:
	bash scripts/format.sh

clean:
	rm -rf build build-asan
