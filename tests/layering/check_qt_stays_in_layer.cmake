# Compiles the probe that includes <QWidget> with one target's include
# folders, definitions and options (FLAGS, written at generate time). Passes
# only when that fails for want of the header, and the same command with Qt's
# include folders added succeeds.
include(${FLAGS})
separate_arguments(extra_flags UNIX_COMMAND "${CXX_FLAGS}")

function(compile_probe result errors)
  execute_process(
    COMMAND ${COMPILER} -std=c++${STANDARD} -fsyntax-only ${extra_flags} ${ARGN} ${PROBE}
    RESULT_VARIABLE exit_code
    ERROR_VARIABLE messages
    OUTPUT_QUIET)
  set(${result} ${exit_code} PARENT_SCOPE)
  set(${errors} "${messages}" PARENT_SCOPE)
endfunction()

list(TRANSFORM includes PREPEND -I)
list(TRANSFORM definitions PREPEND -D)
compile_probe(sealed sealed_errors ${options} ${definitions} ${includes})
if(sealed EQUAL 0)
  message(FATAL_ERROR "<QWidget> compiles with the flags of ${TARGET}: Qt reaches the program")
endif()
# GCC and clang word a missing header differently.
if(NOT sealed_errors MATCHES "QWidget: No such file|'QWidget' file not found")
  message(FATAL_ERROR "the probe failed for another reason than a missing <QWidget>:\n"
    "${sealed_errors}")
endif()

list(TRANSFORM qt_includes PREPEND -I)
list(TRANSFORM qt_definitions PREPEND -D)
compile_probe(open open_errors ${options} ${definitions} ${qt_definitions} -fPIC ${includes}
  ${qt_includes})
if(NOT open EQUAL 0)
  message(FATAL_ERROR "the probe does not compile even with Qt's flags:\n${open_errors}")
endif()
message(STATUS "${TARGET}: ${sealed_errors}")
