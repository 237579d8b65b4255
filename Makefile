# The two entry points: `make run` plays, `make test` checks. Both set up a fresh
# Debian machine first.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: setup configure build run test bench debug-test fuzz crash-test format clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The window needs a display; without one the headless simulation runs instead.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  $(BUILD)/app/citysweep play; \
	else \
	  echo "run: no display (DISPLAY and WAYLAND_DISPLAY are unset), so no window;" \
	       "running the headless simulation instead"; \
	  $(BUILD)/app/citysweep sim --seconds 60 --user-save; \
	fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

debug-test:
	@$(MAKE) --no-print-directory test PRESET=debug

# Every fuzz target for FUZZ_SECONDS each (default 60), all at once.
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@scripts/fuzz.sh

# Kills the simulation at random moments (CRASH_KILLS times, default 200) and
# checks that the save survives each kill whole and never goes backwards.
crash-test: build
	@scripts/crash-test.sh $(BUILD)/app/citysweep

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
