# The browser build (Emscripten; the `web` preset): the game's libraries on the web backend
# (engine/web) and a folder that any static file server can serve, build/web/site: index.html,
# the page's script, the game's module (casestudio.js and .wasm), the packs of pictures, sounds
# and fonts (packs/), and packs.json, by which the page loads them.
find_program(CS_NODE node REQUIRED)
find_program(CS_OPUSENC opusenc REQUIRED)  # the sounds as the page loads them
set(CS_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(CS_STAGE_DIR "${CMAKE_BINARY_DIR}/stage")  # what goes into the packs
set(CS_ASSET_DIR "${CMAKE_SOURCE_DIR}/assets")
set(CS_SOUND_DIR "${CS_STAGE_DIR}/sounds")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
# clang 14 keeps coroutines under <experimental/coroutine> (engine/core/Coro.h) and warns that
# it is deprecated; that is the toolchain speaking, not our code.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options($<$<CONFIG:Release>:-O2>)

include(cmake/Modules.cmake)

# Emscripten's linker runs node scripts that need the distribution's acorn; a node from
# elsewhere does not look where Debian keeps it.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")

# The engine: everything but the desktop backends and the SQLite store; the web backend instead.
file(GLOB_RECURSE engine_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/*.cpp")
list(FILTER engine_sources EXCLUDE REGEX "/engine/(sdl|web)/")
list(FILTER engine_sources EXCLUDE REGEX "/engine/platform/(SqliteSettings|SettingsFile|SettingsFileSlot)\\.cpp$")
file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/web/*.cpp")
add_library(cs_engine STATIC ${engine_sources} ${web_sources})
cs_layer_root(engine engine_root)
target_include_directories(cs_engine PUBLIC ${engine_root})

add_subdirectory(sdk)
add_subdirectory(game)
add_subdirectory(content)

# The sound generator, run under node at build time (tools/ also makes things only the desktop
# needs, so it is not taken whole).
file(GLOB soundgen_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp")
add_executable(soundgen ${soundgen_sources})
cs_layer_root(tools tools_root)
target_include_directories(soundgen PRIVATE ${tools_root})
target_link_options(soundgen PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
set(sounds_made "${CS_SOUND_DIR}/.made")
add_custom_command(OUTPUT "${sounds_made}"
  COMMAND soundgen "${CS_SOUND_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${sounds_made}"
  DEPENDS soundgen
  COMMENT "Synthesising the game's sounds")
add_custom_target(sounds DEPENDS "${sounds_made}")

# The game's module.
file(GLOB web_app_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/app/web/*.cpp")
add_executable(casestudio ${web_app_sources})
cs_layer_root(app app_root)
target_include_directories(casestudio PRIVATE ${app_root})
target_link_libraries(casestudio PRIVATE cs_content)
set_target_properties(casestudio PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CS_SITE_DIR}")
set(web_library "${CMAKE_SOURCE_DIR}/engine/web/library.js")
target_link_options(casestudio PRIVATE
  "SHELL:--js-library ${web_library}"
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=allocateUTF8,UTF8ToString,getValue)
set_property(TARGET casestudio APPEND PROPERTY LINK_DEPENDS "${web_library}")

# How the pictures travel (tools/web/packs.mjs): as their SVGs, packed by the scenes that draw
# them (the browser rasterises them as they are drawn), or as a native build's baked atlases
# (docs/history.md compares the two and says why the SVGs).
set(CS_WEB_PICTURES svg CACHE STRING "The page's pictures: svg or atlas")
set_property(CACHE CS_WEB_PICTURES PROPERTY STRINGS svg atlas)
set(CS_SCENE_PICTURES "${CMAKE_SOURCE_DIR}/build/release/pictures/scene-pictures.txt" CACHE PATH
  "What each scene draws: the picture lister's list of a native build (scripts/web.sh makes it), or a folder of recorded lists")
set(CS_BAKED_PICTURES "${CMAKE_SOURCE_DIR}/build/release/pictures" CACHE PATH "A native build's baked pictures (for atlas)")
if(CS_WEB_PICTURES STREQUAL "atlas")
  set(pictures_from atlas "${CS_BAKED_PICTURES}")
else()
  set(pictures_from svg "${CS_SCENE_PICTURES}")
endif()

# The app's icons, rasterised from the game's icon by a native build's iconpng (scripts/web.sh
# builds it first): the sizes the app manifest names, and the one iPhones take for a home
# screen.
set(CS_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build/release" CACHE PATH "A native build of this tree (its tools make the page's icons)")
set(CS_ICONPNG "${CS_NATIVE_BUILD}/tools/iconpng")
set(web_icon_sizes 180 192 512)
# The home screen's maskable icon (its face to the edges, the art inside the mask's safe circle).
set(web_maskable_sizes 192 512)

# The loading page's font: the game's bold face cut to the glyphs that page shows (the
# distribution's fontTools, run by the distribution's python).
find_program(CS_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(loading_font "${CMAKE_BINARY_DIR}/loading-font.ttf")
set(loading_glyphs "Case Studio Decorate. Delight. Repeat. Loading… The game could not be loaded. Please reload the page.")
add_custom_command(OUTPUT "${loading_font}"
  COMMAND ${CS_SYSTEM_PYTHON} -m fontTools.subset /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
    "--text=${loading_glyphs}" --layout-features=* --no-hinting "--output-file=${loading_font}"
  DEPENDS /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  COMMENT "Cutting the loading page's font"
  VERBATIM)
add_custom_target(loading_font DEPENDS "${loading_font}")

# The page and what it loads: its scripts as one file, and the pictures, sounds and fonts in packs.
set(web_fonts /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf
  /usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf)
set(page_scripts "${CMAKE_SOURCE_DIR}/engine/web/vector.js" "${CMAKE_SOURCE_DIR}/engine/web/backend.js"
  "${CMAKE_SOURCE_DIR}/app/web/loader.js"
  "${CMAKE_SOURCE_DIR}/app/web/page.js")
add_custom_target(site ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${CS_STAGE_DIR}/assets"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${CS_ASSET_DIR}" "${CS_STAGE_DIR}/assets"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CS_STAGE_DIR}/fonts"
  COMMAND ${CMAKE_COMMAND} -E copy ${web_fonts} "${CS_STAGE_DIR}/fonts/"
  COMMAND ${CS_NODE} "${CMAKE_SOURCE_DIR}/tools/web/loading_page.mjs" "${CMAKE_SOURCE_DIR}/app/web/index.html"
    "${loading_font}" "${CS_ASSET_DIR}/splash/splash_bg.svg" "${CS_SITE_DIR}/index.html"
  COMMAND ${CMAKE_COMMAND} -E copy "${CS_ASSET_DIR}/icon/casestudio.svg" "${CS_SITE_DIR}/icon.svg"
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/app/web/casestudio.webmanifest" "${CS_SITE_DIR}/"
  COMMAND "${CS_ICONPNG}" "${CS_ASSET_DIR}/icon/casestudio.svg" "${CS_SITE_DIR}/icons" ${web_icon_sizes}
  COMMAND "${CS_ICONPNG}" "${CS_ASSET_DIR}/icon/casestudio_maskable.svg" "${CS_SITE_DIR}/icons" ${web_maskable_sizes}
  COMMAND ${CMAKE_COMMAND} -E cat ${page_scripts} > "${CS_SITE_DIR}/page.js"
  COMMAND bash "${CMAKE_SOURCE_DIR}/tools/web/encode_sounds.sh" "${CS_SOUND_DIR}"
  COMMAND ${CS_NODE} "${CMAKE_SOURCE_DIR}/tools/web/packs.mjs" "${CS_STAGE_DIR}" "${CS_SITE_DIR}" ${pictures_from}
  COMMAND ${CS_NODE} "${CMAKE_SOURCE_DIR}/tools/web/worker.mjs" "${CS_SITE_DIR}" "${CMAKE_SOURCE_DIR}/app/web/sw.js"
  DEPENDS casestudio sounds loading_font
  COMMENT "Laying out the web page in ${CS_SITE_DIR}"
  VERBATIM)
