# make run   - build, lay out the home in build/home and open the editor on a sample message,
#              as the operator at the console (LOCAL.DEF)
# make test  - build with sanitizers and run every test (units and whole-program tests)
# make bench - benchmarks, written to bench/RESULTS.md (not part of make test)
# make fuzz  - fuzz the file readers and the key decoder with libFuzzer (FUZZ_SECONDS per target)
# make package - the Debian package, from the release build, in build/release/package/

SHELL := /bin/bash
JOBS  ?= $(shell nproc)
PKGS  := cmake ninja-build g++ libgtest-dev python3 python3-pexpect python3-pyte wamerican telnet socat picocom \
         lintian man-db file adduser openssh-server openssh-client
SUDO  := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# WERROR=ON makes every compiler warning fail the build (CI sets it); it takes
# effect when a build tree is first configured.
WERROR ?= OFF

.PHONY: all deps release home run sample test package fuzz bench clean

all: home

deps:
	@missing=""; for p in $(PKGS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && $(SUDO) DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; fi

build/release/build.ninja:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDV_WERROR=$(WERROR)

release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

home: release
	rm -rf build/home
	cmake --install build/release --prefix build/home >/dev/null

run: home
	@$(MAKE) --no-print-directory sample

# The operator at the console, a local logon (CONFIG/LOCAL.DEF), on a fresh copy
# of the sample message in SCRATCH, with the editor of the home RUNHOME.
SCRATCH ?= build/scratch
RUNHOME ?= $(CURDIR)/build/home
sample:
	rm -rf $(SCRATCH) && mkdir -p $(SCRATCH)
	cp data/sample/MESSAGE.TXT $(SCRATCH)/MSG.TXT
	cp data/sample/EDITOR.INF $(SCRATCH)/EDITOR.INF
	cd $(SCRATCH) && $(RUNHOME)/darividi MSG.TXT 79 0 200 /SET:LOCAL; \
	  echo "darividi ended with exit code $$?; the message is in $(SCRATCH)/MSG.TXT"

build/test/build.ninja:
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDV_SANITIZE=ON -DDV_TESTS=ON -DDV_WERROR=$(WERROR)

test: deps build/test/build.ninja
	cmake --build build/test -j $(JOBS)
	rm -rf build/test/home
	cmake --install build/test --prefix build/test/home >/dev/null
	cd build/test && ctest --output-on-failure -j $(JOBS)

package: release
	cd build/release && cpack -G DEB >/dev/null
	@ls build/release/package/*.deb

FUZZ_SECONDS ?= 60
fuzz: PKGS += clang libclang-rt-14-dev
fuzz: deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DDV_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS)
	bash tools/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

bench: home
	/usr/bin/python3 bench/run.py --results bench/RESULTS.md

clean:
	rm -rf build
