# The two everyday commands: `make run` plays, `make test` runs every test.
# Both install what the build needs first (scripts/deps.sh) and build in ./build.
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build run test bench soak fuzz clean web web-serve web-test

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

# The built-in player plays SOAK_LEVELS levels of the shipped game headless; it fails on any
# logged problem, a stuck player, or a heap that grew by more than 1% from the first end of
# the last level's kind, at level 2 or after, to the last (tests/soak/main.cpp).
SOAK_LEVELS ?= 200

soak: build
	./$(BUILD)/tests/soak --levels $(SOAK_LEVELS)

# Fuzzes each harness in fuzz/ for FUZZ_SECONDS under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang 14), starting from its committed corpus; what it finds
# new goes to build-fuzz/corpus/NAME, a crashing input to build-fuzz/crash-*. Add a finding
# to fuzz/corpus/NAME once fixed: the tests replay it from then on.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = asset template scene save recording

fuzz: deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DPOTION_SANITIZE=ON -DPOTION_FUZZ=ON -DPOTION_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) $(foreach t,$(FUZZ_TARGETS),--target fuzz_$(t))
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t && \
	  build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/json.dict \
	    -artifact_prefix=build-fuzz/ build-fuzz/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD)

# The game in a phone browser (WebAssembly, WebGL2): build-web/index.html with its .js,
# .wasm and packed content. scripts/web-deps.sh installs emscripten and chromium and builds
# SDL2 and Bullet for the web once, into build-web/deps.
WEB_BUILD ?= build-web
WEB_ADDRESS ?= 127.0.0.1
WEB_PORT ?= 8080
WEB_TIMEOUT ?= 10
# emcc's own tools find their node modules there.
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

web:
	WEB_DEPS=$(abspath $(WEB_BUILD))/deps JOBS=$(JOBS) ./scripts/web-deps.sh
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page on WEB_ADDRESS:WEB_PORT (`WEB_ADDRESS=0.0.0.0 make web-serve` for a phone
# on the same network). A connection that takes more than WEB_TIMEOUT seconds to send its
# request, or stalls that long while it is answered, is closed. With WEB_HTTPS=1 it serves
# HTTPS with a certificate for this machine (made once into WEB_BUILD/cert, its authority
# ca.pem there to trust on the phone): a phone installs the page and plays it offline only
# from a secure address.
WEB_HTTPS ?=
WEB_CERT_DIR = $(WEB_BUILD)/cert

web-serve: web
	$(if $(WEB_HTTPS),./scripts/web-cert.sh $(WEB_CERT_DIR))
	WEB_ADDRESS=$(WEB_ADDRESS) WEB_PORT=$(WEB_PORT) WEB_TIMEOUT=$(WEB_TIMEOUT) \
	  $(if $(WEB_HTTPS),WEB_CERT=$(WEB_CERT_DIR)/server.pem WEB_KEY=$(WEB_CERT_DIR)/server-key.pem) \
	  python3 web/serve.py $(WEB_BUILD)

# Plays the page in headless chromium on the loopback address.
web-test: web
	WEB_BUILD=$(WEB_BUILD) node --test web/page.test.cjs
