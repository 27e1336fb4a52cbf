# The names of a list of lists/ (lists/README.md): its lines but the comments.
read_list = $(shell grep -v '^\#' lists/$(1))
# The two commands of the README: `make run [PROGRAM=name]` and `make test`.
PROGRAMS := $(call read_list,programs)
PROGRAM ?= logic_quiz
# The X11 window managers the checks and the gallery's desktop pictures run under.
X11_DESKTOPS := $(call read_list,x11_desktops)
# The Wayland desktops of scripts/with-wayland-session: the end messages of logic_quiz and units_match on each.
WAYLAND_SESSIONS := $(call read_list,wayland_sessions)
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The tests mostly wait on their private desktops and on the programs they start: at one test per core the
# cores were a third busy, so twice as many run at once. Valgrind's runs keep the cores busy and take JOBS.
TEST_JOBS ?= $(shell echo $$(($$(nproc) * 2)))

SANITIZE_DIR ?= build-sanitize
BENCH_ROUNDS ?= 40
BENCH_CALLGRIND_ROUNDS ?= 3
BENCH_LATENCY_ROUNDS ?= 12
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps build run test test-sanitize test-memcheck fuzz package screenshot bench

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

# A program runs in its build directory: season_pictures finds its pictures there, in ris/. Its desktop
# entry becomes the user's first (scripts/user-desktop-entries), so that the desktop names it by that entry.
run: build
	$(if $(filter $(PROGRAM),$(PROGRAMS)),,$(error PROGRAM must be one of: $(PROGRAMS)))
	scripts/user-desktop-entries $(BUILD_DIR) $(PROGRAM) >/dev/null
	cd $(BUILD_DIR)/$(PROGRAM) && ./$(PROGRAM)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(TEST_JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(TEST_JOBS)

# The offscreen tests again under valgrind's memcheck: a memory error or any block left at exit, lost or
# still reachable, fails the test, except the system libraries' own in tests/memcheck/valgrind.supp. The
# random-event runs send fewer events here. A failing test's valgrind report is printed.
MEMCHECK_OPTIONS := --error-exitcode=1 --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all \
  --num-callers=40 --suppressions=$(CURDIR)/tests/memcheck/valgrind.supp
test-memcheck: build
	rm -f $(BUILD_DIR)/Testing/Temporary/MemoryChecker.*.log
	RANDOM_EVENTS_COUNT=300 ctest --test-dir $(BUILD_DIR) -T memcheck -L offscreen -j $(JOBS) \
	  --overwrite "MemoryCheckCommandOptions=$(MEMCHECK_OPTIONS)" || \
	  { grep -L "ERROR SUMMARY: 0 errors" $(BUILD_DIR)/Testing/Temporary/MemoryChecker.*.log | xargs cat; exit 1; }

# The bitmap header check under libFuzzer for FUZZ_SECONDS, built with the release's clang and both
# sanitizers, from seeds the build writes; the corpus it grows stays in $(FUZZ_DIR). Fails on a crash, a leak
# or an input slower than 10 s (the failing input is left in $(FUZZ_DIR)).
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target bitmap_fuzzer bitmap_fuzz_seeds
	rm -rf $(FUZZ_DIR)/bitmap-seeds
	$(FUZZ_DIR)/tests/fuzz/bitmap_fuzz_seeds $(FUZZ_DIR)/bitmap-seeds
	mkdir -p $(FUZZ_DIR)/bitmap-corpus
	$(FUZZ_DIR)/tests/fuzz/bitmap_fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	  -use_value_profile=1 -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/ \
	  $(FUZZ_DIR)/bitmap-corpus $(FUZZ_DIR)/bitmap-seeds

# The Debian package of every program of lists/programs, in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

screenshot: build
	scripts/screenshot $(BUILD_DIR) docs/screenshots $(PROGRAMS)
	scripts/screenshot --scale 1.5 $(BUILD_DIR) docs/screenshots/density $(PROGRAMS)
	scripts/screenshot --scale 2 $(BUILD_DIR) docs/screenshots/density $(PROGRAMS)
	scripts/screenshot --dark $(BUILD_DIR) docs/screenshots/density $(PROGRAMS)
	for desktop in $(X11_DESKTOPS); do \
	  scripts/screenshot --desktop $$desktop $(BUILD_DIR) docs/screenshots/desktops units_match || exit 1; \
	done
	scripts/screenshot-weston $(BUILD_DIR) docs/screenshots/desktops units_match
	for desktop in $(WAYLAND_SESSIONS); do \
	  SESSION_SCREENSHOTS=$(CURDIR)/docs/screenshots/desktops FAKE_INPUT=$(abspath $(BUILD_DIR))/tests/wayland_sessions/fake_input \
	  CAPTION_WIDTH=$(abspath $(BUILD_DIR))/tests/wayland_sessions/caption_width \
	  scripts/with-wayland-session --desktop $$desktop --entries $(BUILD_DIR) \
	    tests/wayland_sessions/session_run_test $(CURDIR) $(abspath $(BUILD_DIR)) || exit 1; \
	done

# Start-up and answers to input of every program against a bare Qt window of the same controls; writes
# bench/results.md. Fails when a program's start-up takes over 1.02 times its reference's instructions.
bench: build
	scripts/with-x11-desktop bench/run $(BUILD_DIR) bench/results.md $(BENCH_ROUNDS) $(BENCH_CALLGRIND_ROUNDS) \
	  $(BENCH_LATENCY_ROUNDS)
