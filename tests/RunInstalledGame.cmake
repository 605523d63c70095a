# Installs the game into a staging root as `make install DESTDIR=...` does, then runs the installed program
# from another working directory and checks its dump (RunWindowScenario.cmake does the run and the checks).
# The tree also holds what a desktop needs (entry, metainfo, icons, man page, licences), and the entry and
# metainfo pass their validators when they are installed (-D DESKTOP_VALIDATE=... -D APPSTREAMCLI=...).
# -D BUILD=<build folder> -D ROOT=<staging root>, and RUN/DUMP/EXPECT/SHOTS for the scenario.
file(REMOVE_RECURSE "${ROOT}")
set(ENV{DESTDIR} "${ROOT}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix /usr RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install failed with ${rc}")
endif()
set(id org.tidyrooms.TidyRooms)
set(icons usr/share/icons/hicolor/scalable/apps/${id}.svg)
if(PNG_ICONS)
  foreach(px 16 22 24 32 48 64 128 256 512)
    list(APPEND icons usr/share/icons/hicolor/${px}x${px}/apps/${id}.png)
  endforeach()
endif()
foreach(needed usr/bin/tidyrooms usr/share/tidyrooms/assets/ui usr/share/tidyrooms/assets/rooms
               usr/share/tidyrooms/assets/fonts/DejaVuSans.ttf usr/share/tidyrooms/assets/fonts/LICENSE
               usr/share/applications/${id}.desktop usr/share/metainfo/${id}.metainfo.xml ${icons}
               usr/share/man/man6/tidyrooms.6 usr/share/doc/tidyrooms/LICENSE usr/share/doc/tidyrooms/NOTICE
               usr/share/doc/tidyrooms/LICENSE.DejaVu)
  if(NOT EXISTS "${ROOT}/${needed}")
    message(FATAL_ERROR "the installed tree has no ${needed}")
  endif()
endforeach()
foreach(check "${DESKTOP_VALIDATE};${ROOT}/usr/share/applications/${id}.desktop"
              "${APPSTREAMCLI};validate;--no-net;${ROOT}/usr/share/metainfo/${id}.metainfo.xml")
  list(GET check 0 tool)
  if(tool)
    execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${check} failed:\n${out}")
    endif()
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/RunWindowScenario.cmake)
