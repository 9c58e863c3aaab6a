# Thin front over the CMake presets. `make run` builds and starts the program,
# `make test` builds and runs every suite; each installs what it is missing first.

JOBS ?= $(shell nproc)
ENSURE := tools/ensure-packages.sh

BUILD_PKGS := cmake ninja-build g++ pkg-config libgtest-dev nlohmann-json3-dev
GTK_PKGS := libgtk-3-dev
E2E_PKGS := xvfb xauth xdotool imagemagick x11-utils x11-xserver-utils at-spi2-core openbox \
            dbus-x11 python3-gi gir1.2-atspi-2.0 fonts-wine libxtst-dev \
            sway weston wtype grim xsettingsd gsettings-desktop-schemas libglib2.0-bin
WIN_PKGS := g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64
FUZZ_PKGS := clang libclang-rt-dev
BENCH_PKGS := libbenchmark-dev valgrind xvfb xdotool
PACKAGE_PKGS := dpkg-dev file icoutils wixl
# Orca, which the speech cases listen to, on a display and a D-Bus session of their own.
SPEECH_PKGS := orca dbus-daemon xvfb xauth xdotool openbox
# What the browser suite and the web bench run on, beside the web build itself. A node
# that brings its own npm (as some machines' packages do) conflicts with Debian's npm.
NPM_PKG := $(if $(shell command -v npm 2>/dev/null),,npm)
WEB_SUITE_PKGS := nodejs $(NPM_PKG) chromium firefox-esr webkit2gtk-driver xvfb
WEB_PKGS := emscripten $(WEB_SUITE_PKGS)
PACKAGE_TEST_PKGS := lintian desktop-file-utils appstream unzip binutils python3 xvfb xauth xdotool \
                     x11-utils x11-xserver-utils msitools fonts-wine

.PHONY: run run-windows run-web check test test-debian12 test-debian13 test-linux test-asan test-windows test-web test-fuzz \
        test-package package \
        bench bench-startup bench-web bench-wasm figures clean

run:
	@tools/run-on-display.sh --check
	@$(ENSURE) $(BUILD_PKGS) $(GTK_PKGS)
	@cmake --preset linux >/dev/null
	@cmake --build --preset linux -j $(JOBS) --target callforms
	@tools/run-on-display.sh build/linux/callforms

# The Windows program under Wine, on your display, in the build tree's own Wine prefix.
run-windows:
	@tools/run-on-display.sh --check
	@$(ENSURE) $(BUILD_PKGS) $(WIN_PKGS)
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows -j $(JOBS) --target callforms
	@tools/run-on-display.sh cmake/wine-run.sh build/windows/wine build/windows/callforms.exe

# The page, served on 127.0.0.1 at a free port and opened in the desktop's browser.
run-web:
	@$(ENSURE) $(BUILD_PKGS) $(WEB_PKGS)
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS) --target callforms
	@node tools/serve-web.mjs build/web/callforms --open

# Every suite runs, even after one fails; a summary at the end names what failed.
SUITES := linux asan windows web fuzz package
test:
	@tools/run-suites.sh "$(MAKE)" $(SUITES)

# Every suite in a fresh root of Debian 13 or 12 (debootstrap, as root), on the committed
# tree: both releases from one machine.
test-debian13:
	@tools/debian-root.sh trixie build/debian13 make test
test-debian12:
	@tools/debian-root.sh bookworm build/debian12 make test

# The quick inner loop: the unit suites and the command line, without the end-to-end
# suites or the displays and tools they need.
check:
	@$(ENSURE) $(BUILD_PKGS) $(GTK_PKGS)
	$(call preset_test,check)

define preset_test
	cmake --preset $(1)
	cmake --build --preset $(1) -j $(JOBS)
	ctest --preset $(1) -j $(JOBS)
endef

test-linux:
	@$(ENSURE) $(BUILD_PKGS) $(GTK_PKGS) $(E2E_PKGS) $(SPEECH_PKGS)
	$(call preset_test,linux)

test-asan:
	@$(ENSURE) $(BUILD_PKGS) $(GTK_PKGS) $(E2E_PKGS)
	$(call preset_test,asan)

# node checks the documents' figures of the exe.
test-windows:
	@$(ENSURE) $(BUILD_PKGS) $(E2E_PKGS) $(WIN_PKGS) nodejs
	$(call preset_test,windows)

# The unit suite in wasm32 under node, the page in Chromium, Firefox and WebKit, and what
# Orca says of it in each.
test-web:
	@$(ENSURE) $(BUILD_PKGS) $(WEB_PKGS) $(SPEECH_PKGS)
	$(call preset_test,web)

test-fuzz:
	@$(ENSURE) $(BUILD_PKGS) $(FUZZ_PKGS)
	$(call preset_test,fuzz)

# The packages as a user gets them, checked from outside. The installer's case also runs
# the Win32 driver on the installed program, and upgrades it to the same tree built one
# patch version up (in build/windows-next), whose installer is built twice: the second
# build goes over the first.
test-package: package
	@$(ENSURE) $(PACKAGE_TEST_PKGS) $(WIN_PKGS)
	cmake --build --preset windows -j $(JOBS) --target callforms_e2e
	@cmake --preset windows -B build/windows-next \
	  "-DCALLFORMS_DIST_DIR=$(CURDIR)/build/windows-next/dist" \
	  "-DCMAKE_PROJECT_callforms_INCLUDE=$(CURDIR)/tests/package/raise_patch.cmake" >/dev/null
	cmake --build build/windows-next -j $(JOBS) --target callforms_msi
	rm -rf build/windows-next/rebuilt && mv build/windows-next/dist build/windows-next/rebuilt
	cmake --build build/windows-next -j $(JOBS) --target callforms_msi
	ctest --preset package -j $(JOBS)

# The Debian package (hardened build), the Windows zip and installer, and the web zip,
# into dist/.
package:
	@$(ENSURE) $(BUILD_PKGS) $(GTK_PKGS) $(WIN_PKGS) $(PACKAGE_PKGS)
	@cmake --preset package >/dev/null
	cmake --build --preset package -j $(JOBS)
	@cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS) --target callforms
	rm -rf dist
	cd build/package && cpack
	cd build/windows && cpack
	cmake --build --preset windows -j $(JOBS) --target callforms_msi
	@$(ENSURE) $(BUILD_PKGS) $(WEB_PKGS)
	@cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS) --target callforms_web_zip

bench:
	@$(ENSURE) $(BUILD_PKGS) $(GTK_PKGS) $(BENCH_PKGS)
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	bench/report.sh build/bench

# Start-up and click-to-box latency of both programs beside bare ones, under one Xvfb.
bench-startup:
	@$(ENSURE) $(BUILD_PKGS) $(GTK_PKGS) $(BENCH_PKGS) $(WIN_PKGS) x11-xserver-utils fonts-wine
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target callforms bare_gtk_window startup_probe
	cmake --preset bench-windows
	cmake --build --preset bench-windows -j $(JOBS) --target callforms bare_win32_window
	bench/startup/run.sh build/bench build/bench-windows

# The page beside a same-shell page and a minimal plain page in Chromium and in Firefox,
# and each page's gzipped size.
bench-web:
	@$(ENSURE) $(BUILD_PKGS) emscripten $(WEB_SUITE_PKGS)
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target callforms callforms_browser_driver bare_page_data
	for browser in chromium firefox; do \
	  CALLFORMS_WEB_MODULES=build/web/tools/browser/driver/node_modules \
	    node bench/web/run.mjs --program build/web/callforms --data build/web/bench/web/bare_data.js \
	      --rounds 21 --browser $$browser || exit 1; \
	done

# What each call form costs in wasm, in node, Chromium, Firefox and JavaScriptCore's shell;
# beside x86-64 once `make bench` has built the native bench.
NATIVE_CALL_FORMS := build/bench/bench/call_forms/call_forms_bench
bench-wasm:
	@$(ENSURE) $(BUILD_PKGS) emscripten $(WEB_SUITE_PKGS) libjavascriptcoregtk-4.0-bin
	cmake --preset bench-wasm
	cmake --build --preset bench-wasm -j $(JOBS)
	node bench/call_forms_wasm/run.mjs --build build/bench-wasm/bench/call_forms_wasm \
	  --chart docs/call-forms-wasm.svg --json build/bench-wasm/call-forms-wasm.json \
	  $(if $(wildcard $(NATIVE_CALL_FORMS)),--native $(NATIVE_CALL_FORMS))

# Each of the web and windows trees' exact sizes, with their limits, written to its sizes.md
# (build/web/sizes.md, build/windows/sizes.md) and printed; the documents' limits, lists and
# counts checked against both trees, as web_figures and win32.figures do.
figures:
	@$(ENSURE) $(BUILD_PKGS) $(WEB_PKGS) $(WIN_PKGS)
	@cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS) --target callforms
	@cmake --preset windows >/dev/null
	cmake --build --preset windows -j $(JOBS) --target callforms
	@status=0; node tools/figures.mjs build/web build/windows || status=$$?; \
	  cat build/web/sizes.md build/windows/sizes.md; exit $$status

clean:
	rm -rf build dist
