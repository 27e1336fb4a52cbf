# The two commands of the README: `make run [PROGRAM=name]` and `make test`.
PROGRAMS := logic_quiz restaurant_order color_mixer units_match season_pictures shape_painter
PROGRAM ?= logic_quiz
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

SANITIZE_DIR ?= build-sanitize
BENCH_ROUNDS ?= 40
BENCH_CALLGRIND_ROUNDS ?= 3

.PHONY: deps build run test test-sanitize package screenshot bench

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

# A program runs in its build directory: season_pictures finds its pictures there, in ris/.
run: build
	$(if $(filter $(PROGRAM),$(PROGRAMS)),,$(error PROGRAM must be one of: $(PROGRAMS)))
	cd $(BUILD_DIR)/$(PROGRAM) && ./$(PROGRAM)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The Debian package of all six programs, in $(BUILD_DIR).
package: build
	cd $(BUILD_DIR) && cpack -G DEB

screenshot: build
	scripts/screenshot $(BUILD_DIR) docs/screenshots $(PROGRAMS)
	scripts/screenshot --scale 1.5 $(BUILD_DIR) docs/screenshots/density $(PROGRAMS)
	scripts/screenshot --scale 2 $(BUILD_DIR) docs/screenshots/density $(PROGRAMS)
	scripts/screenshot --dark $(BUILD_DIR) docs/screenshots/density $(PROGRAMS)

# Start-up of every program against a bare Qt window of the same controls; writes bench/results.md.
bench: build
	scripts/install-deps bench
	scripts/with-x11-desktop bench/run $(BUILD_DIR) bench/results.md $(BENCH_ROUNDS) $(BENCH_CALLGRIND_ROUNDS)
