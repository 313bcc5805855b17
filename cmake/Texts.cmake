# dazezed_texts(TARGET <target> INPUT <file.texts> NAMESPACE <ns>)
# Generates <name>.h (CP932 string constants) from a UTF-8 text table and adds
# its folder to the target's include path.
function(dazezed_texts)
  cmake_parse_arguments(T "" "TARGET;INPUT;NAMESPACE" "" ${ARGN})
  get_filename_component(name ${T_INPUT} NAME_WE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(out ${out_dir}/${name}.h)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND textgen ${CMAKE_CURRENT_SOURCE_DIR}/${T_INPUT} ${out} ${T_NAMESPACE}
    DEPENDS textgen ${CMAKE_CURRENT_SOURCE_DIR}/${T_INPUT}
    COMMENT "Generating CP932 texts ${name}.h")
  target_sources(${T_TARGET} PRIVATE ${out})
  target_include_directories(${T_TARGET} PUBLIC ${out_dir})
endfunction()
