# All set-up goes through here: the Debian packages in packages.txt, then CMake.
PACKAGES := $(shell grep -v '^\#' packages.txt)
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 20
# Only the fuzz targets need clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# The browser build: emscripten, the tools that unpack Debian source packages,
# and what the game ships from Debian (stb, the fonts); its test adds Chromium.
WEB_BUILD := build-web
WEB_PACKAGES := emscripten dpkg-dev libstb-dev fonts-dejavu-core
WEB_TEST_PACKAGES := chromium
# emcc finds Debian's node-acorn only here when Node.js is not Debian's own.
WEB_ENV := NODE_PATH=/usr/share/nodejs

.PHONY: deps configure build game run test test-plain test-sanitized bench fuzz soak killtest web web-test web-scenarios clean

deps:
	@./tools/ensure-packages.sh $(PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game and its sounds only: the tests and benchmarks wait for `make test`.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vpoker

run: game
	./$(BUILD)/vpoker

test: test-plain test-sanitized

test-plain: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# unit_tests: every fast test program (CMakeLists.txt keeps the list).
test-sanitized: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVPOKER_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target unit_tests
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L unit -LE slow

bench: build
	@echo "Note: Debian's libbenchmark is compiled without NDEBUG, so it warns 'Library was built as DEBUG'; that touches only its own timing loop, not the measured code (ours, at -O2): compare the figures with each other, on one machine."
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done

# Short versions of the long harnesses, about a minute each (README: the long runs).
soak: build
	./tools/soak/soak.py $(BUILD) NormalPlay 2000
	./tools/soak/soak.py $(BUILD) MultiPlay 200
	./tools/soak/soak.py $(BUILD) MultiStrike 500

killtest: build
	./tools/killtest/killtest.py $(BUILD) 20 --jobs 2

# The libFuzzer targets, built with clang, each run for FUZZ_SECONDS.
fuzz: deps
	@./tools/ensure-packages.sh $(FUZZ_PACKAGES)
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVPOKER_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_script_line fuzz_command_line fuzz_rules_command fuzz_stored_values fuzz_stored_round fuzz_analyze
	./fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The game for a phone's browser in $(WEB_BUILD)/, ready to serve. SDL2 and
# SQLite are built from Debian's sources once per build folder; the sounds
# come from the host build's synthesizer.
web: configure
	@./tools/ensure-packages.sh $(WEB_PACKAGES)
	@cmake --build $(BUILD) -j $(JOBS) --target sounds
	@$(WEB_ENV) JOBS=$(JOBS) ./tools/web/third-party.sh $(WEB_BUILD)/third-party
	@$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release \
		-DVPOKER_THIRD_PARTY=$(abspath $(WEB_BUILD))/third-party >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD)/cmake -j $(JOBS)
	@./tools/web/stage.sh $(WEB_BUILD) $(WEB_BUILD)/cmake $(BUILD)/Sound

# Plays the browser build in Chromium's phone emulation (Debian's chromium,
# driven by the npm package playwright-core, which downloads no browser).
web-test: web
	@./tools/ensure-packages.sh $(WEB_TEST_PACKAGES)
	@mkdir -p $(WEB_BUILD)/test-driver
	@cp tests/web/package.json tests/web/package-lock.json tests/web/*.mjs $(WEB_BUILD)/test-driver/
	@cd $(WEB_BUILD)/test-driver && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --silent
	cd $(WEB_BUILD)/test-driver && VPOKER_WEB_ROOT=$(abspath $(WEB_BUILD)) node --test --test-concurrency=1 phone.test.mjs

# The driver's scenario scripts, as CTest runs them for the desktop, run by the
# browser build's headless game under Node.js: a fault of the 32-bit target
# or of its older C++ library fails a named script, or draws a picture unlike
# the desktop's of the same script (from its last `make test`).
web-scenarios: web
	@$(WEB_ENV) cmake --build $(WEB_BUILD)/cmake -j $(JOBS) --target vpoker_headless
	@ln -sfn $(abspath $(BUILD))/Sound $(WEB_BUILD)/cmake/headless/Sound
	cd $(WEB_BUILD)/cmake && ctest --output-on-failure -j $(JOBS) -L scenario
	node tools/web/compare-shots.mjs $(WEB_BUILD)/cmake/screenshots $(BUILD)/screenshots

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
