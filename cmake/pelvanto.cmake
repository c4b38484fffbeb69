# How the programs, their pictures and their tests are built.
#
#   pelvanto_pictures(<target> <folder>)
#       Draws every resources/<folder>/*.svg into pixels at build time and
#       embeds them in <target> as ":/<folder>/<name>" (platform/pictures.h).
#   pelvanto_test(<name> [NO_WINDOWS] SOURCES <files...> LIBRARIES <libs...>)
#       A GoogleTest program, built into build/tests, whose tests CTest runs
#       one by one, each named after its program ("dados.Principal.X" for
#       test_dados). With NO_WINDOWS it links only the libraries given and
#       GoogleTest's main; otherwise it also links the test kit, whose main
#       starts a Qt application in the offscreen platform.
#   pelvanto_benchmark(<name> SOURCES <files...> LIBRARIES <libs...>)
#       A benchmark program, built into build/benchmarks: built with
#       everything, run by hand, never a test.
#   pelvanto_module(<Program> APP <class> HEADER <file> [DIR <folder>])
#       A simulation program from modules/<folder>/ (the program's name in
#       lower case unless DIR says otherwise):
#         experimento*.cpp  the experiment, a library linked only to the C
#                           run time (no windows);
#         *.cpp             its dialogs and templates, on modules/common;
#         the program       started by the application class <class> that
#                           <file> declares;
#       its pictures from resources/<folder>/, and its tests from
#       tests/<folder>/:
#         test_experimento*.cpp  engine tests (test_<folder>_experimento),
#                                linked to the experiment alone;
#         test_*.cpp             window tests (test_<folder>);
#         bench_*.cpp            one benchmark program each.

function(pelvanto_pictures target folder)
  file(GLOB svgs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${folder}/*.svg)
  list(SORT svgs)
  set(out_dir ${CMAKE_BINARY_DIR}/pictures/${folder})
  set(args)
  set(outs)
  foreach(svg IN LISTS svgs)
    get_filename_component(name ${svg} NAME_WE)
    list(APPEND args ${svg} ${out_dir}/${name}.pix)
    list(APPEND outs ${out_dir}/${name}.pix)
  endforeach()
  add_custom_command(OUTPUT ${outs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
      $<TARGET_FILE:pinta> ${args}
    DEPENDS pinta ${svgs}
    COMMENT "Drawing the pictures of ${folder}"
    VERBATIM)
  qt_add_resources(${target} ${folder}_pictures
    PREFIX /${folder}
    BASE ${out_dir}
    FILES ${outs}
    OPTIONS --no-compress)
endfunction()

function(pelvanto_test name)
  cmake_parse_arguments(T "NO_WINDOWS" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  string(REGEX REPLACE "^test_" "" prefix ${name})
  if(T_NO_WINDOWS)
    target_link_libraries(${name} PRIVATE ${T_LIBRARIES} GTest::gtest_main)
    gtest_discover_tests(${name} TEST_PREFIX "${prefix}." PROPERTIES TIMEOUT 120 DISCOVERY_TIMEOUT 60)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBRARIES} testkit)
    gtest_discover_tests(${name} TEST_PREFIX "${prefix}."
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

function(pelvanto_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBRARIES} benchkit)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

function(pelvanto_module program)
  cmake_parse_arguments(M "" "DIR;APP;HEADER" "" ${ARGN})
  if(NOT M_DIR)
    string(TOLOWER ${program} M_DIR)
  endif()
  set(dir ${M_DIR})
  set(src ${CMAKE_SOURCE_DIR}/modules/${dir})
  file(GLOB engine CONFIGURE_DEPENDS ${src}/experimento*.cpp)
  file(GLOB dialogs CONFIGURE_DEPENDS ${src}/*.cpp)
  if(engine)
    list(REMOVE_ITEM dialogs ${engine})
  endif()

  # A program whose folder is still empty builds nothing yet.
  if(NOT engine)
    return()
  endif()
  add_library(${dir}_experimento STATIC ${engine})
  target_link_libraries(${dir}_experimento PUBLIC platform_crt)

  if(dialogs AND EXISTS ${src}/${M_HEADER})
    add_library(${dir}_dialogos STATIC ${dialogs})
    target_link_libraries(${dir}_dialogos PUBLIC ${dir}_experimento pelvanto_common)
    pelvanto_pictures(${dir}_dialogos ${dir})
    set(PROGRAM_HEADER "modules/${dir}/${M_HEADER}")
    set(PROGRAM_APP ${M_APP})
    configure_file(${CMAKE_SOURCE_DIR}/modules/common/programa.cpp.in
      ${CMAKE_BINARY_DIR}/programs/${dir}.cpp @ONLY)
    add_executable(${program} ${CMAKE_BINARY_DIR}/programs/${dir}.cpp)
    target_link_libraries(${program} PRIVATE ${dir}_dialogos)
  endif()

  set(tests ${CMAKE_SOURCE_DIR}/tests/${dir})
  file(GLOB engine_tests CONFIGURE_DEPENDS ${tests}/test_experimento*.cpp)
  file(GLOB window_tests CONFIGURE_DEPENDS ${tests}/test_*.cpp)
  file(GLOB benchmarks CONFIGURE_DEPENDS ${tests}/bench_*.cpp)
  if(engine_tests)
    list(REMOVE_ITEM window_tests ${engine_tests})
    pelvanto_test(test_${dir}_experimento NO_WINDOWS SOURCES ${engine_tests} LIBRARIES ${dir}_experimento)
  endif()
  if(window_tests AND TARGET ${dir}_dialogos)
    pelvanto_test(test_${dir} SOURCES ${window_tests} LIBRARIES ${dir}_dialogos)
  endif()
  if(NOT TARGET ${dir}_dialogos)
    return()
  endif()
  foreach(bench IN LISTS benchmarks)
    get_filename_component(name ${bench} NAME_WE)
    pelvanto_benchmark(${name} SOURCES ${bench} LIBRARIES ${dir}_dialogos)
  endforeach()
endfunction()
