# --help, -h and --version of the program and of dazezed-sheet answer on the
# terminal and end with 0 before anything starts: once with no display at all
# (where a start would draw its window offscreen and save it) and once with a
# display that does not exist (where a start would fail to reach it), with an
# empty runtime folder, so that no running program could be reached either.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(run_option expected_pattern)
  foreach(display --unset=DISPLAY DISPLAY=:no-such-display)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env ${display} --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
              --unset=LC_ALL --unset=LC_MESSAGES HOME=${WORK}/home
              XDG_CONFIG_HOME=${WORK}/home/.config XDG_RUNTIME_DIR=${WORK}/runtime ${ARGN}
      WORKING_DIRECTORY ${WORK}
      RESULT_VARIABLE exit_code
      OUTPUT_VARIABLE output
      ERROR_VARIABLE messages)
    if(NOT exit_code EQUAL 0 OR NOT messages STREQUAL "")
      message(FATAL_ERROR "${ARGN} (${display}) exited with ${exit_code}: ${messages}")
    endif()
    if(NOT output MATCHES "${expected_pattern}")
      message(FATAL_ERROR "${ARGN} (${display}) printed: ${output}")
    endif()
  endforeach()
endfunction()

set(title "ノクサ for Win32 Version 3.11a\n")
run_option("^${title}dazezed ${VERSION}\n$" LANG=C ${PROGRAM} --version)
run_option("^${title}dazezed-sheet ${VERSION}\n$" LANG=C ${SHEET} --version)
run_option("^usage: dazezed \\[LEVEL-FILE\\]\n.*second start.*dazezed.INI" LANG=C ${PROGRAM} --help)
run_option("^usage: dazezed \\[LEVEL-FILE\\]\n" LANG=en_US.UTF-8 ${PROGRAM} -h)
run_option("^使い方: dazezed \\[ノクサファイル\\]\n.*二度目の起動.*dazezed.INI"
  LANG=ja_JP.UTF-8 ${PROGRAM} --help)
run_option("^使い方: dazezed" LANG=C LC_MESSAGES=ja_JP.UTF-8 ${PROGRAM} -h)
run_option("^usage: dazezed-sheet evaluate.*dazezed-sheet --help \\| --version\n$"
  LANG=C ${SHEET} --help)

file(GLOB left ${WORK}/* ${WORK}/runtime/* ${WORK}/home/*)
if(NOT left STREQUAL "${WORK}/home;${WORK}/runtime")
  message(FATAL_ERROR "the options left files behind: ${left}")
endif()
