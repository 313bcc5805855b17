# Fails when a source includes a header from a folder above its own. The
# layer is a platform that another program could use: it includes nothing of
# the program's, neither its code nor its resources.
set(rules
  "core|app/|view/|dialogs/|resources/|tools/|platform/qt/"
  "platform|app/|view/|dialogs/|core/|resources/|tools/"
  "view|app/|dialogs/|platform/qt/"
  "dialogs|app/|view/|platform/qt/"
  "resources|app/|view/|dialogs/|core/|platform/qt/"
  "app|platform/qt/"
  "tools/dazezed_sheet|app/|view/|dialogs/|platform/qt/"
  "tools/dazezed_sheet_desktop|app/|view/|dialogs/|platform/qt/")
set(offences "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts folder)
  list(JOIN parts "|" above)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^#include \"(${above})")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name ${ROOT} ${source})
      string(APPEND offences "  ${name}: ${line}\n")
    endforeach()
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "includes that point up:\n${offences}")
endif()
