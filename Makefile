# The two everyday commands: `make run` plays, `make test` runs every test.
# Both install what the build needs first (scripts/deps.sh) and build in ./build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build run test bench clean

deps:
	./scripts/deps.sh

# The benchmarks are built only for `make bench`, which keeps `make test` lean.
BENCH ?= OFF

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DPOTION_BENCH=$(BENCH)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Without a display the built-in player plays one level headless, printing every step.
run: build
	./$(BUILD)/potion-shop $(if $(DISPLAY),,--headless) $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench:
	$(MAKE) build BENCH=ON
	for b in $(BUILD)/bench/*_bench; do $$b; done

clean:
	rm -rf $(BUILD)
