# The README's commands. Each installs what it is missing first, and no more than it needs:
# `make run` only the compiler, CMake, Ninja, pkg-config, ncursesw, utfcpp and nlohmann's JSON.
# Plain `make` only builds and never installs anything.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
# A build directory configured before keeps its settings (and its tests); a new one holds the
# program alone.
CONFIGURE_ONCE = [ -f $(BUILD_DIR)/CMakeCache.txt ] || $(CONFIGURE) -DTALLORANDIVEX_TESTS=OFF >/dev/null

.PHONY: all deps build run test bench package install clean

all: build

deps:
	@scripts/install-deps test

build:
	@$(CONFIGURE_ONCE)
	@cmake --build $(BUILD_DIR)

# Only the program.
run:
	@scripts/install-deps run
	@$(CONFIGURE_ONCE)
	@cmake --build $(BUILD_DIR) --target tallorandivex
	@$(BUILD_DIR)/tallorandivex

test: deps
	@$(CONFIGURE) -DTALLORANDIVEX_TESTS=ON >/dev/null
	@cmake --build $(BUILD_DIR)
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $$(nproc)

bench: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLORANDIVEX_BENCH=ON -DTALLORANDIVEX_TESTS=ON >/dev/null
	@cmake --build build-release
	@bench/run-all build-release

# The Debian package, built hardened and checked by lintian: any tag of its, info included, fails,
# but for the spelling of words in the program's machine code: g++ builds a std::string of 17 to
# 32 characters from two overlapping 16-byte pieces, which lintian reads as one text with a
# misspelt word ("Locked by anothe another program"). The program's texts are the tests' own.
package:
	@scripts/install-deps package
	@$(CONFIGURE_ONCE)
	@cmake --build $(BUILD_DIR) --target tallorandivex
	@cd $(BUILD_DIR) && cpack -G DEB
	@lintian --display-info --fail-on error,warning,info --suppress-tags spelling-error-in-binary \
		$(BUILD_DIR)/tallorandivex_*.deb

install:
	@scripts/install-deps run
	@$(CONFIGURE_ONCE)
	@cmake --build $(BUILD_DIR) --target tallorandivex
	@cmake --install $(BUILD_DIR) --strip

clean:
	@rm -rf $(BUILD_DIR) build-release build-sanitize build-fuzz build-tidy
