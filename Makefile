# The README's commands. Every target installs what is missing first.
BUILD_DIR ?= build
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench package install clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@$(BUILD_DIR)/tallorandivex

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $$(nproc)

bench: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLORANDIVEX_BENCH=ON -DTALLORANDIVEX_TESTS=ON >/dev/null
	@cmake --build build-release
	@bench/run-all build-release

package: build
	@cd $(BUILD_DIR) && cpack -G DEB

install: build
	@cmake --install $(BUILD_DIR)

clean:
	@rm -rf $(BUILD_DIR) build-release build-sanitize build-fuzz
