# The two entry points: `make run` (or plain `make`) plays, `make test` checks.
# Both set up a fresh Debian machine first.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
GAME   := $(BUILD)/app/citysweep
# Debian's Python, which has python3-matplotlib (another python3 on PATH may not).
PYTHON ?= /usr/bin/python3

.DEFAULT_GOAL := run
.PHONY: setup configure build game tables run test test-fast bench balance tune sounds \
        sound-report models debug-test fuzz crash-test format clean web web-run web-test

setup:
	@scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs: the program and the table and model files it reads.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target citysweep tables sounds_data models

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

# The loop to run while working: each test binary once, without the cases
# that take seconds (sessions, long runs, a window); `make test` runs all.
test-fast: build
	@scripts/run-tests.sh $(BUILD) $(JOBS) fast

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

# The balance runs of data/balance/targets.json (continuous play and
# sessions with time away, side by side on every core) and the report made
# from them: docs/balance.md and docs/balance.png. Fails when a target does.
balance: game
	@$(PYTHON) scripts/balance.py --citysweep $(GAME) --runs $(BUILD)/balance

# Searches the table formulas for the targets (TRIALS trials, default 20;
# TUNE_ARGS for more of scripts/tune.py's options, e.g. --storage URL --apply).
TRIALS ?= 20
tune: game
	@scripts/setup.sh tune
	@$(PYTHON) scripts/tune.py --citysweep $(GAME) --work $(BUILD)/tune --trials $(TRIALS) $(TUNE_ARGS)

# Renders the music and effects from their scores into data/sounds/ with the
# sound bank. Needs what the game does not: FluidSynth, a General MIDI
# soundfont, vorbis-tools, python3-mido and python3-numpy (see sound/README.md).
sounds:
	@cd sound && $(PYTHON) make_sounds.py

# A mid-game minute on SDL's disk audio driver, measured against the mix's
# targets (loudness, true peak, stereo width, no pop); fails outside them.
sound-report: game
	@$(PYTHON) scripts/sound-report.py $(GAME)

# Remakes data/models/ from the Blender scripts under art/ with Debian's
# blender, which it installs (the game's own build does not need it).
models:
	@scripts/setup.sh models
	@scripts/models.sh

debug-test:
	@$(MAKE) --no-print-directory test PRESET=debug

# Every fuzz target for FUZZ_SECONDS each (default 60), one a core.
fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@scripts/fuzz.sh

# Kills the simulation at random moments (CRASH_KILLS times, default 200) and
# checks that the save survives each kill whole and never goes backwards.
crash-test: build
	@scripts/crash-test.sh $(BUILD)/app/citysweep

# The game in a web browser: build/web/ holds the whole page (index.html,
# citysweep.js, .wasm and .data), ready for any static web host. The table
# files come from the desktop build's tool. Emscripten's JavaScript
# optimiser finds its modules through NODE_PATH.
WEB_PORT ?= 8060
web: game
	@cmake --preset web >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build/web-objects -j $(JOBS)

web-run: web
	@echo "web-run: open http://localhost:$(WEB_PORT)/ (Ctrl-C stops)"
	@cd build/web && $(PYTHON) -m http.server $(WEB_PORT) --bind 127.0.0.1 >/dev/null

# The page played in headless Chromium, and beside the native renderer.
web-test: web
	@$(PYTHON) tests/web/run_web_tests.py --page build/web --citysweep $(GAME)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
