# dazezed_install_support_page(TARGET <executable target>)
# Copies the support page (resources/support) beside the built program. The
# page is put there under its hidden name, <program>.NET, as it lies while the
# program is not running; the program brings it back as dazezed.html at start.
# Its images always keep their names.
function(dazezed_install_support_page)
  cmake_parse_arguments(S "" "TARGET" "" ${ARGN})
  set(page_dir ${PROJECT_SOURCE_DIR}/resources/support)
  set(program_dir $<TARGET_FILE_DIR:${S_TARGET}>)
  set(images orbel.gif software.gif mark.gif)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${S_TARGET}_support_page.stamp)
  list(TRANSFORM images PREPEND ${page_dir}/ OUTPUT_VARIABLE image_files)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E copy ${page_dir}/dazezed.html ${program_dir}/$<TARGET_FILE_BASE_NAME:${S_TARGET}>.NET
    COMMAND ${CMAKE_COMMAND} -E copy ${image_files} ${program_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${page_dir}/dazezed.html ${image_files}
    COMMENT "Copying the support page beside ${S_TARGET}"
    VERBATIM)
  add_custom_target(${S_TARGET}_support_page ALL DEPENDS ${stamp})
  add_dependencies(${S_TARGET} ${S_TARGET}_support_page)
endfunction()
