# The fonts the programs see. Every text of the programs is in Liberation
# Sans, so they read a font configuration of their own, beside them, that
# holds that family's folder and the machine's own rendering settings
# (hinting, antialiasing, filtering) and nothing else: the first text a
# program shows then costs a few milliseconds instead of the reading of
# every font and rule of the machine. Where the family is not found, no
# such file is written and the programs read the machine's configuration.
#
# Run by the build at every build (cmake -P, with SALIDA the file to write),
# so that the file comes back when the programs' folder is removed; it is
# rewritten only when what it holds changes.
if(NOT SALIDA)
  message(FATAL_ERROR "fuentes.cmake: SALIDA names the file to write")
endif()
find_program(FC_MATCH fc-match)
set(_carpeta "")
if(FC_MATCH)
  execute_process(COMMAND ${FC_MATCH} -f "%{file}" "Liberation Sans"
    OUTPUT_VARIABLE _fichero RESULT_VARIABLE _resultado ERROR_QUIET)
  if(_resultado EQUAL 0 AND _fichero MATCHES "LiberationSans-Regular")
    get_filename_component(_carpeta "${_fichero}" DIRECTORY)
  endif()
endif()
if(NOT _carpeta)
  file(REMOVE ${SALIDA})
  return()
endif()
file(GLOB _ajustes /etc/fonts/conf.d/10-*.conf /etc/fonts/conf.d/11-*.conf)
list(SORT _ajustes)
set(_texto "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n")
string(APPEND _texto "  <dir>${_carpeta}</dir>\n")
string(APPEND _texto "  <cachedir>/var/cache/fontconfig</cachedir>\n  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n")
foreach(_a IN LISTS _ajustes)
  string(APPEND _texto "  <include ignore_missing=\"yes\">${_a}</include>\n")
endforeach()
string(APPEND _texto "</fontconfig>\n")
set(_antes "")
if(EXISTS ${SALIDA})
  file(READ ${SALIDA} _antes)
endif()
if(NOT _antes STREQUAL _texto)
  file(WRITE ${SALIDA} "${_texto}")
endif()
