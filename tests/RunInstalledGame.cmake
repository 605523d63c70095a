# Installs the game into a staging root as `make install DESTDIR=...` does, then runs the installed program
# from another working directory and checks its dump (RunWindowScenario.cmake does the run and the checks).
# -D BUILD=<build folder> -D ROOT=<staging root>, and RUN/DUMP/EXPECT/SHOTS for the scenario.
file(REMOVE_RECURSE "${ROOT}")
set(ENV{DESTDIR} "${ROOT}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix /usr RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install failed with ${rc}")
endif()
foreach(needed usr/bin/tidyrooms usr/share/tidyrooms/assets/ui usr/share/tidyrooms/assets/rooms)
  if(NOT EXISTS "${ROOT}/${needed}")
    message(FATAL_ERROR "the installed tree has no ${needed}")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/RunWindowScenario.cmake)
