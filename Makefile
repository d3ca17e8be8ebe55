# The README's commands. Every target installs what it is missing first, and no more than it needs:
# `make run` only the compiler, CMake, Ninja, pkg-config, ncursesw and utfcpp.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

.PHONY: all deps configure build run test bench package install clean

all: build

deps:
	@scripts/install-deps test

configure: deps
	@$(CONFIGURE) -DTALLORANDIVEX_TESTS=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

# Only the program: a build directory configured before keeps its settings (and its tests).
run:
	@scripts/install-deps run
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || $(CONFIGURE) -DTALLORANDIVEX_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) --target tallorandivex
	@$(BUILD_DIR)/tallorandivex

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $$(nproc)

bench: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLORANDIVEX_BENCH=ON -DTALLORANDIVEX_TESTS=ON >/dev/null
	@cmake --build build-release
	@bench/run-all build-release

# The Debian package, checked by lintian.
package:
	@scripts/install-deps package
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || $(CONFIGURE) -DTALLORANDIVEX_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) --target tallorandivex
	@cd $(BUILD_DIR) && cpack -G DEB
	@lintian --fail-on error $(BUILD_DIR)/tallorandivex_*.deb

install:
	@scripts/install-deps run
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || $(CONFIGURE) -DTALLORANDIVEX_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) --target tallorandivex
	@cmake --install $(BUILD_DIR) --strip

clean:
	@rm -rf $(BUILD_DIR) build-release build-sanitize build-fuzz
