# Runs the built dazezed-sheet on the two-class sheet with the five-level file
# and compares its standard output byte for byte with the expected result.
execute_process(
  COMMAND ${TOOL} evaluate --exact --levels 5 --level-file ${DATA}/two_classes_5levels.nks
          ${DATA}/two_classes_sheet.cp932.txt
  OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/two_classes_result.out
  RESULT_VARIABLE exit_code)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "dazezed-sheet exited with ${exit_code}")
endif()
file(READ ${CMAKE_CURRENT_BINARY_DIR}/two_classes_result.out actual HEX)
file(READ ${DATA}/two_classes_result_5levels.cp932.txt expected HEX)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "result text differs from two_classes_result_5levels.cp932.txt")
endif()
