.PHONY: web serve-web bench-web web-icons

# The browser build: build-web/index.html and the files it loads (Debian's Emscripten; see README).
WEB_BUILD ?= build-web
export NODE_PATH ?= /usr/share/nodejs

web: deps-web
	emcmake cmake -S . -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release -DTR_WEB_OUT=$(CURDIR)/$(WEB_BUILD)
	cmake --build $(WEB_BUILD)/cmake -j$(JOBS)
	@node tools/web/size-check.mjs $(WEB_BUILD)

serve-web: web
	node tools/web/serve.mjs $(WEB_BUILD)

# Time from navigation to the first drawn frame of the web build, and its transferred size; then the
# build on a low-end phone (4x CPU throttle): first frame, scene entry gaps, room 8 still and dragging,
# against a bare page drawing the same images.
bench-web: web
	node tests/bench/web-first-frame.mjs
	node tests/bench/web-throttled.mjs

# Draws the page's icons again from assets/ui/logo.svg (committed in src/platform/backend/web/icons/).
web-icons: deps-web
	node tools/web/make-icons.mjs
