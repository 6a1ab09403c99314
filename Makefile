# make               build the game and the scripted player into build/release
# make run           build and play (ARGS="--fullscreen" passes options)
# make test          build and run every test (PRESET=dev, sanitize or tsan picks another build)
# make install       install under PREFIX
# make format        format the sources; make check-format only checks

PRESET ?= release
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
SOURCES = find $(wildcard src tools tests) \( -name '*.cpp' -o -name '*.h' \) -print0

.PHONY: all run test install format check-format packages clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) --parallel $(JOBS) --target programs

run: all
	$(BUILD)/rooks-stand $(ARGS)

test: $(BUILD)/build.ninja
	cmake --build $(BUILD) --parallel $(JOBS)
	ctest --preset $(PRESET) --parallel $(JOBS)

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

format: packages
	$(SOURCES) | xargs -0 -P $(JOBS) -n 50 clang-format-19 -i

check-format: packages
	$(SOURCES) | xargs -0 -P $(JOBS) -n 50 clang-format-19 --dry-run --Werror

packages:
	@scripts/install-packages

clean:
	rm -rf build

$(BUILD)/build.ninja: CMakePresets.json | packages
	cmake --preset $(PRESET)
