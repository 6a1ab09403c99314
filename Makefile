# make               build the game and the scripted player into build/release
# make run           build and play (ARGS="--fullscreen" passes options)
# make test          build and run every test (PRESET=dev, sanitize or tsan picks another build)
# make fuzz          fuzz what comes from outside, FUZZ_SECONDS each (-j3 runs them side by side)
# make install       install under PREFIX
# make format        format the sources; make check-format only checks
#
# Each first installs what is missing of its groups in packages.txt: building and playing need the build group, the
# tests and fuzzers the test group too, and formatting the format group. Those that build first check that build/ can be
# written.

PRESET ?= release
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 300
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
# The command typed, for the messages that ask for it to be run again.
AGAIN := $(strip make $(MAKECMDGOALS))
SOURCES = find $(wildcard src tools tests) \( -name '*.cpp' -o -name '*.h' \) -print0

.PHONY: all run test fuzz fuzzers install format check-format build-folder packages test-packages format-packages clean

all: build-folder $(BUILD)/build.ninja
	cmake --build $(BUILD) --parallel $(JOBS) --target programs

run: all
	$(BUILD)/rooks-stand $(ARGS)

# Configured again, since a build made for playing left out the tests until their packages came.
test: build-folder test-packages
	cmake --preset $(PRESET)
	cmake --build $(BUILD) --parallel $(JOBS)
	ctest --preset $(PRESET) --parallel $(JOBS)

fuzz: fuzz-save fuzz-settings fuzz-reply

fuzzers: build-folder test-packages
	cmake --preset sanitize
	cmake --build build/sanitize --parallel $(JOBS) --target save_fuzzer settings_fuzzer reply_fuzzer

# What a fuzzer finds, crashes included, stays in build/fuzz.
fuzz-%: fuzzers
	mkdir -p build/fuzz/$*
	build/sanitize/$*_fuzzer -max_total_time=$(FUZZ_SECONDS) -dict=tests/fuzz/json.dict -print_funcs=0 \
	  -artifact_prefix=build/fuzz/$*- build/fuzz/$* tests/fuzz/$*

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

format: format-packages
	$(SOURCES) | xargs -0 -P $(JOBS) -n 50 clang-format-19 -i

check-format: format-packages
	$(SOURCES) | xargs -0 -P $(JOBS) -n 50 clang-format-19 --dry-run --Werror

build-folder:
	@scripts/check-build-folder --then "$(AGAIN)"

packages:
	@scripts/install-packages --then "$(AGAIN)" build

test-packages:
	@scripts/install-packages --then "$(AGAIN)" build test

format-packages:
	@scripts/install-packages --then "$(AGAIN)" format

clean:
	rm -rf build

$(BUILD)/build.ninja: CMakePresets.json | build-folder packages
	cmake --preset $(PRESET)
