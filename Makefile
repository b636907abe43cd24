# The two commands of the README, and the benchmarks.
#   make run    install what is missing, build Release, start the program (PROGRAM=wavelore
#               for the PM one, wavelore32-plain for the plain one; wavelore32 by default)
#   make test   install what is missing, build with ASan and UBSan, run every test
#   make bench  build Release and run the benchmarks
#   make install [PREFIX=/usr/local] [DESTDIR=...]  install the Release build
#   make package  the Debian package of the Release build, in build/release

JOBS ?= $(shell nproc)
PROGRAM ?= wavelore32
RELEASE := build/release
SANITIZE := build/sanitize
PREFIX ?= /usr/local

.PHONY: run test bench deps release sanitize install package

deps:
	@scripts/install-deps

release: deps
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release > /dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

sanitize: deps
	@cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DWAVELORE_SANITIZE=ON > /dev/null
	@cmake --build $(SANITIZE) -j $(JOBS)

run: release
	@scripts/run-program $(RELEASE) $(PROGRAM)

test: sanitize
	@ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)

bench: release
	@scripts/run-benchmarks $(RELEASE)

# Under sudo the build already made is installed as it stands, so that root leaves no files of
# its own in a build folder that belongs to someone else.
install:
	@if [ "$$(id -u)" -ne 0 ] || [ ! -f $(RELEASE)/CMakeCache.txt ]; then \
	    $(MAKE) --no-print-directory release; fi
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)"

package: release
	@cd $(RELEASE) && cpack
