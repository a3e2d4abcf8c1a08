# Where the game keeps its files, installed and in the build tree.
#
# The game finds its pictures and sounds from its own location: <bindir>/<CS_DATA_FROM_BIN>,
# which is ../share/casestudio for the usual layout, so an installed tree runs from any prefix.
# The build tree is laid out the same way (build/<preset>/share/casestudio links to the
# pictures and the generated sounds), so the game runs from the build tree too.
include(GNUInstallDirs)

set(CS_DATA_SUBDIR "${CMAKE_INSTALL_DATADIR}/casestudio")
file(RELATIVE_PATH CS_DATA_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/casestudio")
# The window and sound module (SDL's side of the game) lies in <libdir>/casestudio, found the same way.
set(CS_MODULE_SUBDIR "${CMAKE_INSTALL_LIBDIR}/casestudio")
file(RELATIVE_PATH CS_MODULE_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/casestudio")

function(cs_build_tree_data app_binary_dir)
  cmake_path(ABSOLUTE_PATH CS_DATA_FROM_BIN BASE_DIRECTORY "${app_binary_dir}" NORMALIZE OUTPUT_VARIABLE data)
  file(MAKE_DIRECTORY "${data}")
  file(CREATE_LINK "${CS_ASSET_DIR}" "${data}/assets" SYMBOLIC)
  file(CREATE_LINK "${CS_SOUND_DIR}" "${data}/sounds" SYMBOLIC)
  file(CREATE_LINK "${CMAKE_BINARY_DIR}/pictures" "${data}/pictures" SYMBOLIC)
endfunction()
