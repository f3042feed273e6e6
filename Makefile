# Two entry points for a fresh Debian machine: `make run` and `make test`.
# Both install what the build needs when it is missing and are safe to rerun.

PACKAGES := build-essential cmake ninja-build pkg-config libglm-dev libbullet-dev \
            librecast-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libcli11-dev \
            libstb-dev fonts-dejavu-core libepoxy-dev libegl-dev libgl1-mesa-dri libegl-mesa0 \
            libsdl2-dev libx11-dev libimgui-dev xvfb xauth xdotool libopenal-dev libsndfile1-dev \
            libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev \
            dpkg-dev file desktop-file-utils appstream x11-utils
# The browser build's tools, installed by `make web` alone (Tcl makes SQLite's
# one-file source); its page test's browser and the DevTools client that drives it.
WEB_PACKAGES := emscripten binaryen node-acorn tcl
WEB_TEST_PACKAGES := chromium python3-websocket
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)
PRESET ?= release
BUILD := build/$(PRESET)

.PHONY: deps build game run test package sanitize fuzz bench soak difficulty web web-serve \
        web-test clean houses house-bench

# install_missing PACKAGES: installs those of them not installed yet.
define install_missing
	@missing=$$(for p in $(1); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null \
	    | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# The game alone, without the tests and benchmarks.
game: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target sneakout navmesh

run: game
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/sneakout; else \
	    echo "No display to open the window on: playing the first five seconds headless."; \
	    $(BUILD)/sneakout --headless --seconds 5; fi

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure
	$(MAKE) --no-print-directory web-test
	$(MAKE) --no-print-directory sanitize

# The Debian package of the release build, build/release/sneakout_VERSION_amd64.deb,
# its dependencies found by dpkg-shlibdeps; `apt install ./build/release/sneakout_*.deb`.
package: deps
	cmake --preset release >/dev/null
	cmake --build build/release -j $(JOBS) --target sneakout navmesh
	cd build/release && cpack -G DEB

# The suite again, built by clang under the address and undefined-behaviour
# sanitizers, then each fuzz target for a few seconds from its seed corpus;
# what a target finds is left in build/sanitize/fuzz/ as crash-* and the
# target fails the run.
SANITIZE_BUILD := build/sanitize
# The soak's games and the kill chains play the same code as the end-to-end
# tests for minutes on end; the release suite plays them, the sanitizers the rest.
# The package is made of the release build, and checked there.
SANITIZE_SKIPS := AutoplaySoak|AutoplayKill|PackageInstall
# The GL driver is a library loaded at run time whose thread-local blocks
# LeakSanitizer may scan after they are gone ("Tracer caught signal 11" at a
# drawing test's exit, after every check passed): the sanitizers keep no
# record of such blocks, so the leak check does not read them.
FUZZ_SECONDS ?= 5
sanitize: deps
	cmake --preset sanitize >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=intercept_tls_get_addr=0 ctest --test-dir $(SANITIZE_BUILD) -j $(JOBS) \
	    --output-on-failure -E '$(SANITIZE_SKIPS)'
	sh fuzz/run.sh $(SANITIZE_BUILD)/fuzz $(FUZZ_SECONDS) 1

# The fuzz targets for long runs on every core: built optimised under the
# undefined-behaviour sanitizer alone (twice the inputs a second of the
# address sanitizer's build), JOBS processes of each sharing its corpus; what
# a target finds is left in build/fuzz/fuzz/.
FUZZ_BUILD := build/fuzz
LONG_FUZZ_SECONDS ?= 3600
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	sh fuzz/run.sh $(FUZZ_BUILD)/fuzz $(LONG_FUZZ_SECONDS) $(JOBS)

# Every benchmark runs; the target fails after them when any missed a goal.
# The median of interleaved repetitions stands for each benchmark, so one slow
# moment of a busy machine does not fail a goal.
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
bench: build
	@missed=; for b in $(BUILD)/bench/*_bench; do \
	    $$b $(BENCH_ARGS) || missed="$$missed $${b##*/}"; done; \
	if [ -n "$$missed" ]; then echo "Goals missed by:$$missed"; exit 1; fi

# Autoplayed games headless, each to its end, and the table of how they went:
# wins, catches, time to escape and frame cost per skill (see bench/soak.sh).
# SOAK_FLAGS go to every game: --autoplay-reads-hud plays them from the HUD alone.
SOAK_GAMES ?= 10000
SOAK_FLAGS ?=
soak: build
	sh bench/soak.sh $(BUILD)/sneakout $(SOAK_GAMES) $(JOBS) "$(SOAK_FLAGS)"

# The same seeds autoplayed at Easy, Normal and Hard, and how each went (see
# bench/difficulty.sh).
DIFFICULTY_GAMES ?= 300
difficulty: build
	sh bench/difficulty.sh $(BUILD)/sneakout $(DIFFICULTY_GAMES) $(JOBS)

# The seeds the menu's "New house" picks from: the first HOUSES_PROVEN seeds
# from 1 whose houses pass the whole check, written to assets/houses/proven.json.
HOUSES_PROVEN ?= 24
houses: build
	$(BUILD)/sneakout house prove $(HOUSES_PROVEN) --out assets/houses/proven.json --jobs $(JOBS)

# Houses of seeds 1 to HOUSE_SEEDS checked with HOUSE_GAMES games at each
# skill: the share accepted at the first draw, the time to draw and check one,
# the spread of wins and catches against the shipped house (see bench/houses.sh).
HOUSE_SEEDS ?= 100
HOUSE_GAMES ?= 40
house-bench: build
	sh bench/houses.sh $(BUILD)/sneakout $(HOUSE_SEEDS) $(HOUSE_GAMES) $(JOBS)

# The game in the browser: build/web/ holds index.html, sneakout.js, .wasm and
# .data (the assets packed), built by Emscripten; its libraries are built for
# WebAssembly from Debian's sources once, into build/web-deps/ (see web/build_deps.sh).
# Emscripten's JavaScript optimiser finds acorn in Debian's shared Node folder.
WEB_ENV := NODE_PATH=/usr/share/nodejs
web: deps
	$(call install_missing,$(WEB_PACKAGES))
	$(WEB_ENV) JOBS=$(JOBS) sh web/build_deps.sh
	$(WEB_ENV) cmake --preset web >/dev/null
	$(WEB_ENV) cmake --build build/web -j $(JOBS) --target sneakout

web-serve: web
	@echo "The game is on http://127.0.0.1:8000/ (Ctrl-C ends it)"
	cd build/web && python3 -m http.server 8000 --bind 127.0.0.1

# The page played in headless Chromium as a player would, and its traced runs
# held against the native build's (see web/page_test.py). Debian's Python, which
# the DevTools client is installed for.
web-test: web build
	$(call install_missing,$(WEB_TEST_PACKAGES))
	/usr/bin/python3 web/page_test.py build/web $(BUILD)/sneakout

clean:
	rm -rf build
