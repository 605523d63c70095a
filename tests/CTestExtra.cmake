# Tests beyond the GoogleTest binary: the asset check and a scenario in a real window under Xvfb.
add_test(NAME assetcheck COMMAND assetcheck ${CMAKE_SOURCE_DIR}/assets)
# The pictures and labels each scene is got ready with are the ones it draws (else: make pictures).
add_test(NAME pictures_current COMMAND picturelist --check)
find_program(XVFB_RUN xvfb-run)
# ctest starts the window tests side by side, and `xvfb-run -a` picks a free display racily: two started at once
# can take the same one, and the second then fails on the first's authorisation. So each test begins its search
# at a display of its own (200, 210, ...; RecordReplay's window run begins at 400).
set(TR_XVFB_NEXT 200)
macro(tr_xvfb_run var)
  set(${var} "${XVFB_RUN};-a;-n;${TR_XVFB_NEXT}")
  math(EXPR TR_XVFB_NEXT "${TR_XVFB_NEXT} + 10")
endmacro()
if(XVFB_RUN)
  # A room in the real window: it builds from room 1's table and play has started after 2.5 s.
  tr_xvfb_run(xvfb)
  add_test(NAME window_scenario
           COMMAND ${CMAKE_COMMAND} -D DUMP=${CMAKE_BINARY_DIR}/window_out/final.json
                   "-DRUN=${xvfb};-s;-screen 0 1280x720x24;${CMAKE_BINARY_DIR}/tidyrooms;--script;${CMAKE_SOURCE_DIR}/tests/scenarios/window_room.txt;--out;${CMAKE_BINARY_DIR}/window_out;--prefs;${CMAKE_BINARY_DIR}/window_out/prefs.json;--start-scene;Room;--room;1;--size;1280x720;--seed;1;--dump;${CMAKE_BINARY_DIR}/window_out/final.json"
                   "-DEXPECT=scene=Room;backend/prefsWrites=background;statics/RoomScene/selectedRoom=1;statics/RoomScene/bPause=OFF;statics/GameData/TotalTasks=24;statics/GameData/TimeLeft=285;statics/ItemsData/ActiveRoomEntries=24"
                   -D SHOTS=${CMAKE_BINARY_DIR}/window_out/window_room.png
                   -P ${CMAKE_SOURCE_DIR}/tests/RunWindowScenario.cmake)
  set_tests_properties(window_scenario PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
  # The window's renderer on an X server without a GPU, one process each: a GL library once loaded stays.
  if(TARGET tidyrooms_tests)
    foreach(case AutoTakesSoftwareIntoTheFramebufferAndLoadsNoGl SoftwareWindowDrawsWhatHeadlessDraws
                 AResizedSoftwareWindowDrawsAtItsNewSize GpuStillOpensAndDraws
                 F11AndAltEnterToggleDesktopFullscreen)
      tr_xvfb_run(xvfb)
      add_test(NAME xvfb_window_${case}
               COMMAND ${xvfb} -s "-screen 0 1280x720x24" $<TARGET_FILE:tidyrooms_tests>
                       --gtest_filter=XvfbWindow.${case})
      set_tests_properties(xvfb_window_${case} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;TR_TEST_UNDER_XVFB=1;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
                                                          FAIL_REGULAR_EXPRESSION "SKIPPED|\\[  FAILED")
    endforeach()
    # A still room is not drawn again and a change after it is drawn at once, in the real window.
    tr_xvfb_run(xvfb)
    add_test(NAME still_frames_window
             COMMAND ${xvfb} -s "-screen 0 1280x720x24" $<TARGET_FILE:tidyrooms_tests>
                     --gtest_filter=*StillFrames.*Window:-*Screenshot*)
    set_tests_properties(still_frames_window PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;TR_TEST_UNDER_XVFB=1;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
                                                        FAIL_REGULAR_EXPRESSION "SKIPPED|\\[  FAILED")
  endif()
  # The pause and won pop-ups in the window against headless: 16:9, square, and a window grown after the
  # room opened (the screen is large enough that the window is never shrunk to fit it).
  if(TARGET tidyrooms_tests)
    add_dependencies(tidyrooms_tests shotdiff)
    foreach(shape Wide Square Grown)
      tr_xvfb_run(xvfb)
      add_test(NAME xvfb_popups_${shape}
               COMMAND ${xvfb} -s "-screen 0 1920x1200x24" $<TARGET_FILE:tidyrooms_tests>
                       --gtest_filter=Shapes/XvfbPopUpShots.PauseAndWonInTheWindowMatchHeadless/${shape})
      set_tests_properties(xvfb_popups_${shape} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;TR_TEST_UNDER_XVFB=1;TR_FRAME_CAP=0;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache"
                                                           FAIL_REGULAR_EXPRESSION "SKIPPED|\\[  FAILED")
    endforeach()
  endif()
  # The home screen's menus in the real window: the help carousel is the menu left open.
  tr_xvfb_run(xvfb)
  add_test(NAME window_menus
           COMMAND ${CMAKE_COMMAND} -D DUMP=${CMAKE_BINARY_DIR}/window_menus_out/final.json
                   "-DRUN=${xvfb};-s;-screen 0 1280x720x24;${CMAKE_BINARY_DIR}/tidyrooms;--script;${CMAKE_SOURCE_DIR}/tests/scenarios/window_menus.txt;--out;${CMAKE_BINARY_DIR}/window_menus_out;--prefs;${CMAKE_BINARY_DIR}/window_menus_out/prefs.json;--start-scene;Home;--size;1280x720;--seed;1;--fps;--ads;none;--dump;${CMAKE_BINARY_DIR}/window_menus_out/final.json"
                   "-DEXPECT=scene=Home;statics/MenuManager/activeMenu=PopUpHelp"
                   "-DSHOTS=${CMAKE_BINARY_DIR}/window_menus_out/window_help_glide.png;${CMAKE_BINARY_DIR}/window_menus_out/window_help_swiped.png"
                   -P ${CMAKE_SOURCE_DIR}/tests/RunWindowScenario.cmake)
  set_tests_properties(window_menus PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
  # The desktop's language in the real window: German from LANG, then French chosen in the settings, which
  # the next start keeps although the desktop still says German.
  set(out ${CMAKE_BINARY_DIR}/window_language_out)
  set(lang_env "SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache;LANG=de_DE.UTF-8")
  set(lang_unset "LANGUAGE=unset:;LC_ALL=unset:;LC_MESSAGES=unset:")
  tr_xvfb_run(xvfb)
  set(lang_run "${xvfb};-s;-screen 0 1280x720x24;${CMAKE_BINARY_DIR}/tidyrooms;--out;${out};--prefs;${out}/prefs.json;--start-scene;Home;--size;1280x720;--seed;1;--ads;off;--dump;${out}/final.json")
  add_test(NAME window_language
           COMMAND ${CMAKE_COMMAND} -D DUMP=${out}/start.json -D FRESH=${out}/prefs.json
                   "-DRUN=${lang_run};--script;${CMAKE_SOURCE_DIR}/tests/scenarios/window_language.txt"
                   "-DEXPECT=language/current=de;language/device/0=de-DE"
                   "-DSHOTS=${out}/window_home_de.png;${out}/window_settings_fr.png"
                   -P ${CMAKE_SOURCE_DIR}/tests/RunWindowScenario.cmake)
  add_test(NAME window_language_restart
           COMMAND ${CMAKE_COMMAND} -D DUMP=${out}/final.json
                   "-DRUN=${lang_run};--script;${CMAKE_SOURCE_DIR}/tests/scenarios/window_language_restart.txt"
                   "-DEXPECT=language/current=fr;prefs/strings/Language=fr"
                   -D SHOTS=${out}/window_home_fr.png
                   -P ${CMAKE_SOURCE_DIR}/tests/RunWindowScenario.cmake)
  set_tests_properties(window_language PROPERTIES ENVIRONMENT "${lang_env}" ENVIRONMENT_MODIFICATION "${lang_unset}"
                                                  FIXTURES_SETUP window_language_store)
  set_tests_properties(window_language_restart PROPERTIES ENVIRONMENT "${lang_env}"
                                                          ENVIRONMENT_MODIFICATION "${lang_unset}"
                                                          FIXTURES_REQUIRED window_language_store)
  # The ad card in a window shrunk below --size: scripted taps at its buttons, in pixels of --size, land on
  # them ("Learn more" leaves, the close button closes and the play button leads on to the map).
  foreach(size 720 1080)
    if(size EQUAL 720)
      set(wh 1280x720)
    else()
      set(wh 1920x1080)
    endif()
    set(out ${CMAKE_BINARY_DIR}/window_ad_card_${size}_out)
    tr_xvfb_run(xvfb)
    add_test(NAME window_ad_card_${size}
             COMMAND ${CMAKE_COMMAND} -D DUMP=${out}/final.json
                     "-DRUN=${xvfb};-s;-screen 0 1280x720x24;${CMAKE_BINARY_DIR}/tidyrooms;--script;${CMAKE_SOURCE_DIR}/tests/scenarios/window_ad_card_${size}.txt;--out;${out};--prefs;${out}/prefs.json;--start-scene;Home;--size;${wh};--seed;1;--ads;fill;--dump;${out}/final.json"
                     "-DEXPECT=scene=Map;ads/8=HandleOnAdLeavingApplication;ads/9=HandleOnAdClosed"
                     -P ${CMAKE_SOURCE_DIR}/tests/RunWindowScenario.cmake)
    set_tests_properties(window_ad_card_${size} PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")
  endforeach()
endif()

# The installed tree plays from any working directory: the program finds its assets beside itself, never in
# the source tree; the desktop's files are there and pass their validators.
set(TR_INSTALL_ROOT ${CMAKE_BINARY_DIR}/install_test/root)
find_program(TR_DESKTOP_VALIDATE desktop-file-validate)
find_program(TR_APPSTREAMCLI appstreamcli)
if(NOT TR_DESKTOP_VALIDATE)
  set(TR_DESKTOP_VALIDATE "")
endif()
if(NOT TR_APPSTREAMCLI)
  set(TR_APPSTREAMCLI "")
endif()
add_test(NAME install_tree
         COMMAND ${CMAKE_COMMAND} -D BUILD=${CMAKE_BINARY_DIR} -D ROOT=${TR_INSTALL_ROOT}
                 -D DESKTOP_VALIDATE=${TR_DESKTOP_VALIDATE} -D APPSTREAMCLI=${TR_APPSTREAMCLI}
                 -D PNG_ICONS=${TR_RSVG_CONVERT}
                 -D DUMP=${CMAKE_BINARY_DIR}/install_test/final.json
                 "-DRUN=${CMAKE_COMMAND};-E;chdir;/;${TR_INSTALL_ROOT}/usr/bin/tidyrooms;--headless;--script;${CMAKE_SOURCE_DIR}/tests/scenarios/installed_room.txt;--out;${CMAKE_BINARY_DIR}/install_test;--prefs;${CMAKE_BINARY_DIR}/install_test/prefs.json;--start-scene;Room;--room;2;--dump;${CMAKE_BINARY_DIR}/install_test/final.json"
                 "-DEXPECT=scene=Room;statics/RoomScene/selectedRoom=2"
                 -D SHOTS=${CMAKE_BINARY_DIR}/install_test/installed_room.png
                 -P ${CMAKE_SOURCE_DIR}/tests/RunInstalledGame.cmake)
set_tests_properties(install_tree PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-cache")

# The short forms of the robustness harness; the long runs are documented in README.md.
add_test(NAME fuzz_short COMMAND fuzz all --cases 30000 --found ${CMAKE_BINARY_DIR}/fuzz-found)
set_tests_properties(fuzz_short PROPERTIES LABELS harness)
add_test(NAME fuzz_outputs_short COMMAND fuzz outputs --cases 500 --found ${CMAKE_BINARY_DIR}/fuzz-found)
set_tests_properties(fuzz_outputs_short PROPERTIES LABELS harness)
add_test(NAME killtest_short COMMAND killtest --kills 40 --dir ${CMAKE_BINARY_DIR}/killtest-run)
set_tests_properties(killtest_short PROPERTIES LABELS harness)
add_test(NAME killtest_two_copies_short COMMAND killtest --kills 12 --copies 2 --dir ${CMAKE_BINARY_DIR}/killtest-two)
set_tests_properties(killtest_two_copies_short PROPERTIES LABELS harness)
add_test(NAME monkey_short COMMAND monkey --events 20000 --seed 1 --found ${CMAKE_BINARY_DIR}/monkey-found)
set_tests_properties(monkey_short PROPERTIES LABELS harness)
add_test(NAME monkey_two_copies_short COMMAND monkey --events 6000 --seed 2 --restart 1000 --copies 2 --found ${CMAKE_BINARY_DIR}/monkey-found)
set_tests_properties(monkey_two_copies_short PROPERTIES LABELS harness)
