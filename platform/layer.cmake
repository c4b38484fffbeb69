# The Qt layer in place of the desktop framework, and the help viewer.

# The programs' own font configuration beside them (fuentes.cmake), written
# at every build.
add_custom_target(pelvanto_fuentes ALL
  COMMAND ${CMAKE_COMMAND} -DSALIDA=${CMAKE_BINARY_DIR}/bin/pelvanto-fuentes.conf
    -P ${CMAKE_CURRENT_SOURCE_DIR}/fuentes.cmake
  COMMENT "Writing the programs' font configuration"
  VERBATIM)
add_library(platform STATIC
  hooks.cpp msgbox.cpp window.cpp dialog.cpp app.cpp sound.cpp help.cpp pictures.cpp)
target_link_libraries(platform PUBLIC platform_crt Qt6::Widgets PRIVATE PkgConfig::ZSTD PkgConfig::FONTCONFIG)
target_sources(platform PRIVATE updown.cpp)
target_include_directories(platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)

# The tone player, opened by the programs at their first beep (sound.cpp).
add_library(pelvanto_tono MODULE tono.cpp)
target_link_libraries(pelvanto_tono PRIVATE Qt6::Multimedia)
set_target_properties(pelvanto_tono PROPERTIES PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
add_dependencies(platform pelvanto_tono pelvanto_fuentes)

add_executable(Ayuda ayuda/main.cpp)
target_link_libraries(Ayuda PRIVATE platform)

# The forms run time the launcher is built on: pictures, the timer, the
# screen mode and starting programs.
add_library(platform_forms STATIC forms.cpp)
target_link_libraries(platform_forms PUBLIC platform)
