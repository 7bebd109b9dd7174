# Fails when a text of the windows or of the core's catalogue has no translation in one of the
# .ts files, or when a translation loses or adds a %1-style value. lupdate reads the sources into
# a copy of each file, so that a text added since the file was last brought up to date counts as
# untranslated too, and the files in the source tree stay as they are.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<list file> -DTS_FILES=<a.ts;b.ts> -DWORK=<folder> -P check_translations.cmake
foreach(variable LUPDATE SOURCES TS_FILES WORK)
  if(NOT ${variable})
    message(FATAL_ERROR "${variable} is not set")
  endif()
endforeach()

set(faults "")
file(MAKE_DIRECTORY ${WORK})
foreach(ts ${TS_FILES})
  get_filename_component(name ${ts} NAME)
  configure_file(${ts} ${WORK}/${name} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete @${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}${err}")
  endif()
  file(READ ${WORK}/${name} text)
  # Semicolons and brackets would cut CMake's lists; the check needs neither.
  string(REPLACE ";" "{semicolon}" text "${text}")
  string(REPLACE "[" "{opening}" text "${text}")
  string(REPLACE "]" "{closing}" text "${text}")
  # One message: its source, then its translation (or the mark that it has none).
  string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*(<comment>[^<]*</comment>[ \t\r\n]*)?<translation[^>]*>[^<]*</translation>"
         messages "${text}")
  list(LENGTH messages count)
  if(count EQUAL 0)
    list(APPEND faults "${name} holds no texts")
  endif()
  set(unfinished 0)
  foreach(message ${messages})
    string(REGEX REPLACE "^<source>([^<]*)</source>.*$" "\\1" source "${message}")
    string(REGEX REPLACE "^.*<translation[^>]*>([^<]*)</translation>$" "\\1" translation "${message}")
    if(message MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"" OR translation STREQUAL "")
      math(EXPR unfinished "${unfinished} + 1")
      list(APPEND faults "${name}: no translation of \"${source}\"")
      continue()
    endif()
    string(REGEX MATCHALL "%[1-9]" wanted "${source}")
    string(REGEX MATCHALL "%[1-9]" given "${translation}")
    list(SORT wanted)
    list(SORT given)
    if(NOT wanted STREQUAL given)
      list(APPEND faults "${name}: \"${translation}\" does not hold the values of \"${source}\"")
    endif()
  endforeach()
  message(STATUS "${name}: ${count} texts, ${unfinished} unfinished")
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Translations to finish (cmake --build build --target update_translations, then translate "
                      "in Qt Linguist or the .ts files):\n  ${text}")
endif()
