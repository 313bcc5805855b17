# A level file's name after -- is the program's, never an option of Qt's:
# started without a display with `-- -reverse`, the program saves the same
# window picture as without it (Qt's -reverse would mirror the window).
file(REMOVE_RECURSE ${WORK})
foreach(run plain named)
  file(MAKE_DIRECTORY ${WORK}/${run}/home ${WORK}/${run}/prog ${WORK}/${run}/runtime)
  file(CHMOD ${WORK}/${run}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(COPY ${PROGRAM} DESTINATION ${WORK}/${run}/prog)
endforeach()
get_filename_component(program_name ${PROGRAM} NAME)

function(save_picture run)
  set(w ${WORK}/${run})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM HOME=${w}/home XDG_CONFIG_HOME=${w}/home/.config
            XDG_DATA_HOME=${w}/home/.local/share XDG_RUNTIME_DIR=${w}/runtime
            ${w}/prog/${program_name} ${ARGN}
    WORKING_DIRECTORY ${w}
    RESULT_VARIABLE exit_code
    ERROR_VARIABLE messages)
  if(NOT exit_code EQUAL 0)
    message(FATAL_ERROR "${ARGN}: the program exited with ${exit_code}: ${messages}")
  endif()
endfunction()

save_picture(plain)
save_picture(named -- -reverse)
file(SHA256 ${WORK}/plain/dazezed-window.png plain)
file(SHA256 ${WORK}/named/dazezed-window.png named)
if(NOT plain STREQUAL named)
  message(FATAL_ERROR "the window differs when a level file named -reverse is given after --")
endif()
