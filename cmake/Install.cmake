# `cmake --install build` (DESTDIR honoured): the program, its assets, and what a desktop needs to list it:
# the .desktop entry, the AppStream metainfo, the icons, the man page and the licences. The program finds
# its assets from where it is (../share/tidyrooms/assets), so the installed tree runs from anywhere.
include(GNUInstallDirs)
set(TR_APP_ID org.tidyrooms.TidyRooms)
set(TR_HOMEPAGE "https://example.org/tidyrooms" CACHE STRING "The game's home page (metainfo; it serves screenshots/)")
# Debian puts games in /usr/games (debian/rules sets games).
set(TR_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where the program goes, under the prefix")
set(TR_DIST ${CMAKE_SOURCE_DIR}/dist/linux)
set(TR_GEN ${CMAKE_BINARY_DIR}/dist)
set(TR_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/tidyrooms)

install(TARGETS tidyrooms RUNTIME DESTINATION ${TR_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tidyrooms/assets)
install(FILES ${TR_DIST}/${TR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NOTICE DESTINATION ${TR_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE DESTINATION ${TR_DOCDIR} RENAME LICENSE.DejaVu)

# The metainfo: a build with ads says so in its content rating.
if(TR_ADS STREQUAL "off")
  set(TR_OARS_ADS "")
else()
  set(TR_OARS_ADS "<content_attribute id=\"money-advertising\">mild</content_attribute>")
endif()
configure_file(${TR_DIST}/${TR_APP_ID}.metainfo.xml.in ${TR_GEN}/${TR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${TR_GEN}/${TR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, its options read from the program's own --help.
set(TR_RELEASE_DATE 2027-01-02)
set(TR_MAN_ASSETS ${CMAKE_INSTALL_FULL_DATADIR}/tidyrooms/assets)
set(TR_MAN_DOCS ${CMAKE_INSTALL_FULL_DATADIR}/doc/tidyrooms)
set(TR_MAN_OPTIONS "@TR_MAN_OPTIONS@")  # filled in from --help when the program is built
configure_file(${TR_DIST}/tidyrooms.6.in ${TR_GEN}/tidyrooms.6.in @ONLY)
add_custom_command(OUTPUT ${TR_GEN}/tidyrooms.6
                   COMMAND ${CMAKE_COMMAND} -D GAME=$<TARGET_FILE:tidyrooms> -D IN=${TR_GEN}/tidyrooms.6.in
                           -D OUT=${TR_GEN}/tidyrooms.6 -P ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
                   DEPENDS tidyrooms ${TR_GEN}/tidyrooms.6.in ${CMAKE_SOURCE_DIR}/cmake/ManPage.cmake
                   COMMENT "Writing the man page")
add_custom_target(tr_manpage ALL DEPENDS ${TR_GEN}/tidyrooms.6)
install(FILES ${TR_GEN}/tidyrooms.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icons: the SVG as it is, and the sizes a desktop asks for rasterised from it.
set(TR_ICON_SVG ${CMAKE_SOURCE_DIR}/assets/ui/appIcon.svg)
install(FILES ${TR_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TR_APP_ID}.svg)
find_program(TR_RSVG_CONVERT rsvg-convert)
if(TR_RSVG_CONVERT)
  set(pngs "")
  foreach(px 16 22 24 32 48 64 128 256 512)
    set(png ${TR_GEN}/icons/${px}/${TR_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${TR_GEN}/icons/${px}
                       COMMAND ${TR_RSVG_CONVERT} -w ${px} -h ${px} -o ${png} ${TR_ICON_SVG}
                       DEPENDS ${TR_ICON_SVG})
    list(APPEND pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${px}x${px}/apps)
  endforeach()
  add_custom_target(tr_icons ALL DEPENDS ${pngs})
else()
  message(STATUS "rsvg-convert not found (librsvg2-bin): the install has the scalable icon only")
endif()
