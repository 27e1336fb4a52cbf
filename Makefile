# The two commands of the README: `make run [PROGRAM=name]` and `make test`.
PROGRAMS := logic_quiz shape_painter
PROGRAM ?= logic_quiz
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test screenshot

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(if $(filter $(PROGRAM),$(PROGRAMS)),,$(error PROGRAM must be one of: $(PROGRAMS)))
	$(BUILD_DIR)/$(PROGRAM)/$(PROGRAM)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

screenshot: build
	scripts/screenshot $(BUILD_DIR) docs/screenshots $(PROGRAMS)
