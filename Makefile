# make play: builds and starts the game in a window. make test: builds and runs every test.
# make web / make serve-web: the browser build in build-web/ and a local server for it.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps deps-web build configure play test bench install deb clean format format-check layer-check art pictures window-figures

deps:
	@bash tools/setup/install-deps.sh

# What the browser build and its tests need on top (make test and make web use it; make play does not).
deps-web:
	@bash tools/setup/install-deps.sh --web

# make web, make serve-web, make bench-web (after deps: make alone still means deps)
include tools/web/web.mk

build: deps
	@$(MAKE) --no-print-directory configure

# Builds without installing anything (make install needs what make build needs, already there).
configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

play: build
	./$(BUILD)/tidyrooms

test: build web
	cd $(BUILD) && TR_WEB_REQUIRED=1 ctest --output-on-failure -j$(JOBS)

bench: build
	./$(BUILD)/tidyrooms_bench

# make install DESTDIR=/tmp/stage PREFIX=/usr: the program, its assets, the desktop entry, metainfo, icons,
# man page and licences, runnable from anywhere. Installs no Debian package.
PREFIX ?= /usr/local
install: configure
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# make deb: build-deb/tidyrooms_<version>-1_<arch>.deb (no ads, game in /usr/games), checked with lintian and
# run headless from its unpacked tree. Installs nothing: a missing build tool is named and the build stops.
DEB_DIR ?= build-deb
deb:
	@bash tools/setup/install-deps.sh --package --check
	bash tools/setup/make-deb.sh $(DEB_DIR)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)

format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

layer-check:
	@bash tools/setup/layer-check.sh

format-check:
	@bash tools/setup/format-check.sh

# Regenerates every room's art (items, background, layout) and the UI and tool art from tools/art.
art:
	python3 tools/art/rooms12.py
	python3 tools/art/rooms34_room3.py
	python3 tools/art/rooms34_room4.py
	python3 tools/art/rooms56.py
	python3 tools/art/rooms78.py
	python3 tools/art/ui_skin.py
	python3 tools/art/ui_tools.py
	python3 tools/art/ui_room_menus.py
	python3 tools/art/ui_scenes.py
	python3 tools/art/ui_rewards.py
	@if [ -x $(BUILD)/picturelist ]; then ./$(BUILD)/picturelist; else echo "then: make pictures"; fi

# Which pictures each scene draws, so the game rasterises them before the scene shows (assets/pictures.json).
pictures: build
	./$(BUILD)/picturelist

# Frame, memory and raw-SDL figures in a window under Xvfb (three sizes, Mesa's default and two threads).
window-figures: build
	bash tools/framebench/window-figures.sh $(BUILD) 3

