# The two entry points: `make run` plays, `make test` checks. Both set up a fresh
# Debian machine first.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
# Debian's Python, which has python3-matplotlib (another python3 on PATH may not).
PYTHON ?= /usr/bin/python3

.PHONY: setup configure build run test bench balance debug-test format clean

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

# The standard balance runs (16 hours of play each, side by side) and the
# report made from them: docs/balance.md and docs/balance.png.
balance: build
	@$(PYTHON) scripts/balance.py --citysweep $(BUILD)/app/citysweep --runs $(BUILD)/balance

debug-test:
	@$(MAKE) --no-print-directory test PRESET=debug

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
