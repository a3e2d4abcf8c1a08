cmake_minimum_required(VERSION 3.25)
# An install into a temporary prefix, moved elsewhere afterwards, starts headless and finds its
# pictures and sounds; the desktop entry and the icon are where the desktop looks for them.
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder> -P install_test.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed: ${err}")
endif()

foreach(f bin/casestudio share/applications/casestudio.desktop share/icons/hicolor/scalable/apps/casestudio.svg
          share/icons/hicolor/48x48/apps/casestudio.png share/icons/hicolor/256x256/apps/casestudio.png
          share/casestudio/assets/ui/panel.svg share/casestudio/sounds/music_menu.wav)
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS "${prefix}/share/applications/casestudio.desktop" entry)
foreach(line "Exec=casestudio" "Icon=casestudio" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()

# Any prefix: the tree is moved after installing, so nothing can point back at where it was made.
set(moved "${WORK_DIR}/elsewhere")
file(RENAME "${prefix}" "${moved}")
execute_process(COMMAND "${moved}/bin/casestudio" --headless --scene MainMenu --seconds 2
                        --screenshot "${WORK_DIR}/shop.png"
                WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${rc}): ${err}")
endif()
if(err MATCHES "Picture|pictures|sound")
  message(FATAL_ERROR "the installed game misses its files: ${err}")
endif()
if(NOT out MATCHES "Scene loaded: MainMenu")
  message(FATAL_ERROR "the installed game did not reach the shop: ${out}")
endif()
file(SIZE "${WORK_DIR}/shop.png" png)
if(png LESS 50000)  # the shop front with its pictures, not an empty screen
  message(FATAL_ERROR "the screenshot is nearly empty (${png} bytes)")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
