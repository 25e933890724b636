# The two commands of the README: `make run` and `make test`.
JOBS ?= $(shell nproc)
# The first headless run's road; RUN_ARGS adds game flags to every run after it (the last of a flag counts).
PLAY_ARGS ?= --autoplay-levels 6 --seconds 1500
RUN_ARGS ?=
CMAKE_GEN := -G Ninja

.PHONY: deps build run test test-build test-one test-tsan bench clean

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS) --target programs

# The game against the local server on free ports (scripts/run-local); the server stops with it.
# With a display it opens the game in its window for a person to play (the scripted player off;
# WINDOW_ARGS adds game flags). Without one, or with AUTOPLAY=1, the scripted player plays the road
# headless, twice on fresh data folders, and pictures of each level start and result and of each
# screen shown go to build/run/screenshots.
AUTOPLAY ?= $(if $(DISPLAY)$(WAYLAND_DISPLAY),0,1)
WINDOW_ARGS ?=

run: build
ifeq ($(AUTOPLAY),1)
	@rm -rf build/run/screenshots
	@scripts/run-local --bin build/release/bin --work build/run --runs 2 --later-args "--autoplay-levels 4 --seconds 1200" -- --screenshots $(CURDIR)/build/run/screenshots $(PLAY_ARGS) $(RUN_ARGS)
	@echo "Screenshots: $(CURDIR)/build/run/screenshots"
else
	@scripts/run-local --bin build/release/bin --work build/run -- --window $(WINDOW_ARGS) $(RUN_ARGS)
endif

# The sanitizer tree. `make test` runs the tests of a suite in one process, a ctest entry named after
# the suite (cmake/GameTestEntries.cmake); `make test-one T=<regex>` runs only the tests whose names
# match, each in a process of its own. The timeout is each process's hang guard.
test-build: deps
	@cmake -S . -B build/debug $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_SHARED_LIBS=ON -DGAME_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/debug -j $(JOBS)

SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test: test-build
	cd build/debug && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout 300

test-one: test-build
	@test -n "$(T)" || { echo "usage: make test-one T=<test name regex>"; exit 2; }
	cd build/debug && GAME_TEST_EACH=1 $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) --timeout 300 -R '$(T)'

# The tests of the saves (storage, records, state), whose file work runs on the save worker, under
# ThreadSanitizer in their own tree; each program's output is in build/tsan/tests/<program>.log.
TSAN_DIRS := tests/app/storage tests/platform/storage tests/framework/records tests/state
TSAN_PROGRAMS := $(addsuffix _tests,$(subst /,_,$(patsubst tests/%,%,$(TSAN_DIRS))))
TSAN_ENV := GAME_CONTENT_DIR=$(CURDIR)/content TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

test-tsan: deps
	@cmake -S . -B build/tsan $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE_THREAD=ON -DGAME_SHARED_LIBS=ON -DGAME_BUILD_BENCH=OFF >/dev/null
	@cmake --build build/tsan -j $(JOBS) --target $(TSAN_PROGRAMS)
	@cd build/tsan && printf '%s\n' $(TSAN_PROGRAMS) | xargs -P $(JOBS) -I{} sh -c \
	  '$(TSAN_ENV) tests/{} > tests/{}.log 2>&1 && echo "passed: {}" || { cat tests/{}.log; echo "FAILED: {}"; exit 1; }'

bench: deps
	@cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS)
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf build
