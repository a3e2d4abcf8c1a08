# Checks the includes of every source under ROOT against the layering:
#   app -> content -> game -> sdk -> engine   (a layer includes only itself and the layers below)
#   sdk, game and content never include SDL or SQLite: they talk to the engine;
#   tools stand apart: they include only tools, and only the tools' own tests include them;
#   tests and benches may include any layer;
#   no include climbs folders with "..": each names its file from its layer's root (or is a
#   neighbour in the same folder), so the rules above see where it points.
# Run: cmake -D ROOT=<source dir> -P CheckLayers.cmake. Lists each break and fails if any.

cmake_minimum_required(VERSION 3.25)

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: set ROOT to the source folder")
endif()

set(layers engine sdk game content app)
set(outside tools tests benches)
set(no_sdl_or_sqlite sdk game content)

set(breaks)
set(files)
foreach(top IN LISTS layers outside)
  file(GLOB_RECURSE found RELATIVE ${ROOT}
    ${ROOT}/${top}/*.h ${ROOT}/${top}/*.hpp ${ROOT}/${top}/*.cpp ${ROOT}/${top}/*.inl)
  list(APPEND files ${found})
endforeach()
# The check's own samples of each kind of break are not part of the game.
list(FILTER files EXCLUDE REGEX "^tests/layering/")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" top ${file})
  list(FIND layers ${top} rank)

  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"].*" "\\1\\2" target "${line}")
    string(SUBSTRING "${target}" 0 1 kind)
    string(SUBSTRING "${target}" 1 -1 path)
    set(where "${file}: ${path}")

    if(path MATCHES "(^|/)\\.\\.(/|$)")
      list(APPEND breaks "${where}: climbs folders with ../ (name the file from its layer root)")
      continue()
    endif()
    if(kind STREQUAL "<")
      if(NOT rank EQUAL -1 AND top IN_LIST no_sdl_or_sqlite AND path MATCHES "^(SDL|sqlite3)")
        list(APPEND breaks "${where}: ${top} talks to the engine, not to SDL or SQLite")
      endif()
      continue()
    endif()
    if(NOT path MATCHES "/")
      continue()  # a neighbour in the same folder
    endif()
    string(REGEX MATCH "^[^/]+" to ${path})
    list(FIND layers ${to} to_rank)

    if(top STREQUAL "tools")
      if(NOT to STREQUAL "tools")
        list(APPEND breaks "${where}: tools stand apart and include only tools")
      endif()
    elseif(NOT rank EQUAL -1)
      if(to_rank GREATER rank)
        list(APPEND breaks "${where}: ${top} includes ${to}, a layer above it")
      elseif(to IN_LIST outside)
        list(APPEND breaks "${where}: ${top} includes ${to}, which the game's layers never see")
      endif()
    elseif(to STREQUAL "tools" AND NOT file MATCHES "^tests/tools/")
      list(APPEND breaks "${where}: only the tools' own tests include tools")
    endif()
  endforeach()
endforeach()

list(LENGTH breaks count)
if(count GREATER 0)
  foreach(b IN LISTS breaks)
    message("${b}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) break the layering")
endif()
list(LENGTH files checked)
message(STATUS "Layering: ${checked} files, every include points down")
