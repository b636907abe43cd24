# The two commands of the README, and the benchmarks.
#   make run    install what is missing, build Release, start the program (PROGRAM=wavelore
#               for the PM one, wavelore32-plain for the plain one; wavelore32 by default)
#   make test   install what is missing, build with ASan and UBSan, run every test
#   make bench  build Release and run the benchmarks
#   make fuzz [FUZZ_SECONDS=N]  run each fuzz target for N seconds (120), keeping what it finds
#   make install [PREFIX=/usr/local] [DESTDIR=...]  install the Release build
#   make package  the Debian package, built as Debian builds one, in build/package
#   make web      the three programs for a browser, and their pages, in build/web/site
#   make web-serve  serve build/web/site on 127.0.0.1 with the headers its pages need

JOBS ?= $(shell nproc)
# Most tests spend much of their time waiting on a program, a child process or an X server:
# twice as many at once as there are cores keep the cores busy.
TEST_JOBS ?= $(shell echo $$((2 * $(JOBS))))
PROGRAM ?= wavelore32
RELEASE := build/release
SANITIZE := build/sanitize
WEB := build/web
WEB_PORT ?= 8080
FUZZ_SECONDS ?= 120
PREFIX ?= /usr/local

.PHONY: run test bench deps release web web-serve configure-sanitize sanitize install fuzz fuzzers package

deps:
	@scripts/install-deps

release: deps
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DWAVELORE_TESTS=OFF > /dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

# One build, with clang, for the tests and the fuzz targets: ASan, UBSan and libFuzzer's
# coverage. A folder configured for another compiler starts afresh.
configure-sanitize: deps
	@if [ -f $(SANITIZE)/CMakeCache.txt ] && \
	    ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$$' $(SANITIZE)/CMakeCache.txt; then \
	    rm -rf $(SANITIZE)/CMakeCache.txt $(SANITIZE)/CMakeFiles; fi
	@cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
		-DWAVELORE_SANITIZE=ON -DWAVELORE_FUZZ=ON > /dev/null

sanitize: configure-sanitize
	@cmake --build $(SANITIZE) -j $(JOBS)

# The fuzz targets alone.
fuzzers: configure-sanitize
	@cmake --build $(SANITIZE) -j $(JOBS) --target fuzzers

run: release
	@scripts/run-program $(RELEASE) $(PROGRAM)

test: sanitize
	@ctest --test-dir $(SANITIZE) --output-on-failure -j $(TEST_JOBS)

# Each target for FUZZ_SECONDS, what they find kept in build/sanitize/corpus for the next run;
# then the random input over each program for as long, from further seeds.
fuzz: sanitize
	@FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_CORPUS_ROOT=$(abspath $(SANITIZE))/corpus \
		ctest --test-dir $(SANITIZE) -L fuzz -j $(JOBS) --timeout $$(($(FUZZ_SECONDS) + 600)) -V
	@WAVELORE_RANDOM_SECONDS=$(FUZZ_SECONDS) ctest --test-dir $(SANITIZE) -R RandomInput \
		-j $(JOBS) --timeout $$(($(FUZZ_SECONDS) + 900)) -V

bench: release
	@cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@scripts/run-benchmarks $(RELEASE)

# Under sudo the build already made is installed as it stands, so that root leaves no files of
# its own in a build folder that belongs to someone else.
install:
	@if [ "$$(id -u)" -ne 0 ] || [ ! -f $(RELEASE)/CMakeCache.txt ]; then \
	    $(MAKE) --no-print-directory release; fi
	@DESTDIR="$(DESTDIR)" cmake --install $(RELEASE) --prefix "$(PREFIX)"

# dpkg-buildpackage with debhelper and the distribution's hardening flags, from a copy of the
# tree: what it leaves beside the tree it builds lands in build/package. lintian then checks
# the package.
PACKAGE := build/package
package: deps
	@rm -rf $(PACKAGE) && mkdir -p $(PACKAGE)/wavelore
	@tar -c --exclude=./build --exclude=./.git --exclude=node_modules . | tar -x -C $(PACKAGE)/wavelore
	@cd $(PACKAGE)/wavelore && DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -b -us -uc
	@lintian --fail-on error,warning $(PACKAGE)/wavelore_*.changes

# The web edition, from the Release build's sample media, icons and tools.
web: release
	@scripts/install-deps web
	@scripts/build-web $(RELEASE) $(WEB) $(JOBS)
	@cd tests/web && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error

web-serve: web
	@node web/serve.mjs $(WEB)/site $(WEB_PORT)
