# Entry points for a fresh Debian 12 machine (run as root so missing packages can be installed).
BUILD ?= build
BUILD_ASAN ?= build-asan
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# ccache shares compiled objects between clones and builds: paths below this
# folder are hashed relative to it. It is among the packages `deps` installs, so
# the launcher is decided once, after `deps`, and every configure of a build
# folder passes the same flags (a changed flag would rebuild everything).
LAUNCHER := -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
# Precompiled headers are cached too: ccache cannot see the macros a source
# defines before one, nor the time macros inside it (there are none).
export CCACHE_SLOPPINESS := pch_defines,time_macros

.PHONY: deps configure build test demo package test-sanitize clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	scripts/run-tests $(BUILD)

# The demo needs only the command-line program, not the desktop module nor the tests.
demo: configure
	cmake --build $(BUILD) -j $(JOBS) --target qarpa-cli
	scripts/demo $(BUILD)

# The Debian package, qarpa_<version>_amd64.deb, in the build folder: only
# what the package holds is built.
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target qarpa qarpa-cli qarpa_documentos_pacote
	cd $(BUILD) && cpack -G DEB

# The test suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD_ASAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQARPA_SANITIZE=ON $(LAUNCHER) $(CMAKE_FLAGS)
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	scripts/run-tests $(BUILD_ASAN)

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
