# The two entry points: `make run` (or plain `make`) plays, `make test` checks.
# Both set up a fresh Debian machine first.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
GAME   := $(BUILD)/app/citysweep
# Debian's Python, which has python3-matplotlib (another python3 on PATH may not).
PYTHON ?= /usr/bin/python3

.DEFAULT_GOAL := run
.PHONY: setup configure build game tables run test bench balance debug-test fuzz crash-test format clean

setup:
	@scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: the program and the table files it reads.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target citysweep tables

# The designer's step after editing data/tables/generate.py: rewrite the CSVs
# and compile them into the table files the game loads, nothing else.
tables: configure
	@$(PYTHON) data/tables/generate.py
	@cmake --build $(BUILD) -j $(JOBS) --target tables

# The window needs a display; without one, or when the one set cannot be
# opened (play exits with 3 then), the headless simulation runs instead.
HEADLESS := $(GAME) sim --seconds 60 --user-save
run: game
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "run: no display (DISPLAY and WAYLAND_DISPLAY are unset), so no window;" \
	       "running the headless simulation instead"; \
	  $(HEADLESS); \
	else \
	  status=0; $(GAME) play || status=$$?; \
	  if [ $$status -eq 3 ]; then \
	    echo "run: the display (DISPLAY=$$DISPLAY WAYLAND_DISPLAY=$$WAYLAND_DISPLAY) cannot be" \
	         "opened, so no window; running the headless simulation instead"; \
	    $(HEADLESS); \
	  else exit $$status; fi; \
	fi

# The build's lines are shown only when it fails, so the summary is what is left.
test: configure
	@echo "test: building $(BUILD) (its output is shown only if it fails)"
	@log=$$(mktemp); \
	if ! cmake --build $(BUILD) -j $(JOBS) >"$$log" 2>&1; then cat "$$log"; rm -f "$$log"; exit 1; fi; \
	rm -f "$$log"
	@scripts/run-tests.sh $(BUILD) $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

# The standard balance runs (16 hours of play each, side by side) and the
# report made from them: docs/balance.md and docs/balance.png.
balance: game
	@$(PYTHON) scripts/balance.py --citysweep $(GAME) --runs $(BUILD)/balance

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
