# Starts the program without any display: it must say so, draw its window
# offscreen, save it as dazezed-window.png in the working folder and end with 0.
# The program runs from a folder of its own, with its own home, XDG and
# runtime folders; with no display its clipboard is the offscreen one.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/prog)
file(MAKE_DIRECTORY ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(COPY ${PROGRAM} DESTINATION ${WORK}/prog)
get_filename_component(program_name ${PROGRAM} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
          --unset=QT_QPA_PLATFORM HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/.config
          XDG_DATA_HOME=${WORK}/home/.local/share XDG_RUNTIME_DIR=${WORK}/runtime
          ${WORK}/prog/${program_name}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE exit_code
  ERROR_VARIABLE messages)
if(NOT exit_code EQUAL 0)
  message(FATAL_ERROR "the program exited with ${exit_code}: ${messages}")
endif()
if(NOT messages MATCHES "no display found")
  message(FATAL_ERROR "the program did not say that there is no display: ${messages}")
endif()
file(READ ${WORK}/dazezed-window.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "dazezed-window.png is not a PNG picture")
endif()
