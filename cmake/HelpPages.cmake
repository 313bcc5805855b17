# dazezed_install_help_pages(TARGET <executable target>)
# Copies the help pages (resources/help) beside the built program as the
# folder dazezed.HLP whenever a page changes; a removed page goes as well.
# The user guides and their pictures go into its folder guide/, which the
# contents page links.
function(dazezed_install_help_pages)
  cmake_parse_arguments(H "" "TARGET" "" ${ARGN})
  set(pages_dir ${PROJECT_SOURCE_DIR}/resources/help)
  set(help_dir $<TARGET_FILE_DIR:${H_TARGET}>/dazezed.HLP)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${H_TARGET}_help_pages.stamp)
  file(GLOB pages CONFIGURE_DEPENDS ${pages_dir}/*)
  set(docs_dir ${PROJECT_SOURCE_DIR}/docs)
  set(guides ${docs_dir}/user-guide.md ${docs_dir}/user-guide.ja.md)
  file(GLOB pictures CONFIGURE_DEPENDS ${docs_dir}/images/*.png)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${help_dir}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${pages_dir} ${help_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${help_dir}/guide/images
    COMMAND ${CMAKE_COMMAND} -E copy ${guides} ${help_dir}/guide
    COMMAND ${CMAKE_COMMAND} -E copy ${pictures} ${help_dir}/guide/images
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${pages} ${guides} ${pictures}
    COMMENT "Copying the help pages beside ${H_TARGET}"
    VERBATIM)
  add_custom_target(${H_TARGET}_help_pages ALL DEPENDS ${stamp})
  add_dependencies(${H_TARGET} ${H_TARGET}_help_pages)
endfunction()

