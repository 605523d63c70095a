# The web build's checks, run from the native build's CTest (the page itself is built by make web).
add_test(NAME web_size COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/run-tests.sh size)
add_test(NAME web_browser COMMAND bash ${CMAKE_SOURCE_DIR}/tools/web/run-tests.sh browser)
set_tests_properties(web_size web_browser PROPERTIES SKIP_RETURN_CODE 77 LABELS web)
set_tests_properties(web_browser PROPERTIES TIMEOUT 600)
