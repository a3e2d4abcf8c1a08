# The baked pictures, in ${CS_PICTURE_DIR} = <build>/pictures: 1x/ and 2x/, each with a
# manifest.json and its atlas pages (see tools/bake/README.md).
#
# The scene lister runs whenever the game's code changes, but writes its list only when what
# the scenes draw changed; the bake runs when that list or an SVG changes.
set(CS_PICTURE_DIR "${CMAKE_BINARY_DIR}/pictures")
set(CS_PICTURE_LIST "${CS_PICTURE_DIR}/scene-pictures.txt")
set(CS_PICTURE_PLAY_SECONDS 700 CACHE STRING "Seconds of autoplay (per seed) the picture lister watches")
file(GLOB_RECURSE cs_svgs CONFIGURE_DEPENDS ${CS_ASSET_DIR}/*.svg)
file(MAKE_DIRECTORY ${CS_PICTURE_DIR})

add_custom_command(OUTPUT ${CS_PICTURE_DIR}/listed.stamp
  BYPRODUCTS ${CS_PICTURE_LIST}
  COMMAND scenepictures ${CS_ASSET_DIR} ${CS_PICTURE_LIST} ${CS_PICTURE_PLAY_SECONDS}
  COMMAND ${CMAKE_COMMAND} -E touch ${CS_PICTURE_DIR}/listed.stamp
  DEPENDS scenepictures
  COMMENT "Listing the pictures each scene draws")
add_custom_command(OUTPUT ${CS_PICTURE_DIR}/1x/manifest.json ${CS_PICTURE_DIR}/2x/manifest.json
  COMMAND bakepictures ${CS_PICTURE_LIST} ${CS_ASSET_DIR} ${CS_PICTURE_DIR}
  DEPENDS bakepictures ${CS_PICTURE_LIST} ${cs_svgs}
  COMMENT "Baking the pictures into atlases")
add_custom_target(pictures ALL DEPENDS ${CS_PICTURE_DIR}/listed.stamp ${CS_PICTURE_DIR}/1x/manifest.json ${CS_PICTURE_DIR}/2x/manifest.json)
