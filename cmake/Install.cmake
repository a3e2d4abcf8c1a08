# The install rules: the game, its pictures and sounds, the desktop entry and the icon.
install(TARGETS casestudio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS casestudio_window LIBRARY DESTINATION ${CS_MODULE_SUBDIR})
install(DIRECTORY ${CS_ASSET_DIR}/ DESTINATION ${CS_DATA_SUBDIR}/assets)
install(DIRECTORY ${CS_SOUND_DIR}/ DESTINATION ${CS_DATA_SUBDIR}/sounds FILES_MATCHING PATTERN "*.wav")
# The baked pictures as the desktop game reads them (the PNG pages are the browser's).
install(DIRECTORY ${CS_PICTURE_DIR}/1x ${CS_PICTURE_DIR}/2x DESTINATION ${CS_DATA_SUBDIR}/pictures
        FILES_MATCHING PATTERN "manifest.json" PATTERN "*.rgba.lz4")
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/casestudio.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CS_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS CS_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/casestudio.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
