# Install rules: `cmake --install build --prefix P` lays the program out for
# P = /usr, /usr/local or ~/.local. The program folder P/lib/dazezed holds
# the executables, the printing module, the help pages, the support page and
# the marker by which the program knows it is installed; P/bin holds links
# to it, P/share/dazezed/templates the score-sheet templates. The launcher,
# the MIME type, the icons, the AppStream file and the manual pages go where
# the desktop looks for them; the package's lintian overrides where lintian
# looks for them.
if(NOT DAZEZED_GUI)
  return()
endif()
include(GNUInstallDirs)

set(dazezed_program_dir lib/dazezed)
set(dazezed_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(dazezed_install_dir ${CMAKE_BINARY_DIR}/install-files)
file(MAKE_DIRECTORY ${dazezed_install_dir})

install(TARGETS dazezed dazezed-sheet dazezed-sheet-desktop dazezed-clipboard-keeper
  RUNTIME DESTINATION ${dazezed_program_dir})
# The printing module, loaded from the program's folder on the first print;
# a private module, not a library for others to link, so no SONAME.
install(TARGETS dazezed-printing
  LIBRARY DESTINATION ${dazezed_program_dir}
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/help/
  DESTINATION ${dazezed_program_dir}/dazezed.HLP)
# The user guides, in the help folder for its contents' link and in the
# documentation folder, each with the pictures they show.
set(dazezed_guides ${PROJECT_SOURCE_DIR}/docs/user-guide.md ${PROJECT_SOURCE_DIR}/docs/user-guide.ja.md)
foreach(guide_dir ${dazezed_program_dir}/dazezed.HLP/guide ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${dazezed_guides} DESTINATION ${guide_dir})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/images DESTINATION ${guide_dir}
    FILES_MATCHING PATTERN "*.png")
endforeach()
# The support page goes in under the name it has while the program runs: an
# installed program renames nothing in its folder.
install(FILES
  ${PROJECT_SOURCE_DIR}/resources/support/dazezed.html
  ${PROJECT_SOURCE_DIR}/resources/support/orbel.gif
  ${PROJECT_SOURCE_DIR}/resources/support/software.gif
  ${PROJECT_SOURCE_DIR}/resources/support/mark.gif
  DESTINATION ${dazezed_program_dir})
file(WRITE ${dazezed_install_dir}/dazezed.installed
  "Installed program: it keeps its settings in the user's folder.\n")
install(FILES ${dazezed_install_dir}/dazezed.installed DESTINATION ${dazezed_program_dir})
# The score-sheet templates the build writes beside the program, and a
# relative link to them in the program folder, so that the program folder's
# templates/ holds them installed as in a build.
install(FILES ${DAZEZED_TEMPLATE_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/dazezed/templates)
file(CREATE_LINK ../../${CMAKE_INSTALL_DATADIR}/dazezed/templates ${dazezed_install_dir}/templates
  SYMBOLIC)
install(FILES ${dazezed_install_dir}/templates DESTINATION ${dazezed_program_dir})

# Relative links, so that they hold wherever P is; the program finds its
# folder through its real path.
foreach(command dazezed dazezed-sheet)
  file(CREATE_LINK ../${dazezed_program_dir}/${command} ${dazezed_install_dir}/${command} SYMBOLIC)
  install(FILES ${dazezed_install_dir}/${command} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

install(FILES ${dazezed_packaging_dir}/dazezed.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dazezed_packaging_dir}/dazezed-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME dazezed.xml)
install(FILES ${dazezed_packaging_dir}/example.dazezed.Dazezed.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  set(icon_dir ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/IDI_ICON_1_${size}.png
    DESTINATION ${icon_dir}/apps RENAME dazezed.png)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/IDI_ICON_3_${size}.png
    DESTINATION ${icon_dir}/mimetypes RENAME application-x-dazezed-define.png)
endforeach()

# The copyright file in Debian's format, with the licence from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "\n+$" "" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text " ${license_text}")
configure_file(${dazezed_packaging_dir}/copyright.in ${dazezed_install_dir}/copyright @ONLY)
install(FILES ${dazezed_install_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${dazezed_packaging_dir}/dazezed.lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME dazezed)

# Manual pages and the changelog compressed as Debian wants them, without a
# time stamp so that the package is the same on every build.
set(compressed)
foreach(source dazezed.1 dazezed-sheet.1 changelog)
  set(output ${dazezed_install_dir}/${source}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${dazezed_packaging_dir}/${source} > ${output}
    DEPENDS ${dazezed_packaging_dir}/${source}
    COMMENT "Compressing ${source}")
  list(APPEND compressed ${output})
endforeach()
add_custom_target(dazezed_install_files ALL DEPENDS ${compressed})
install(FILES ${dazezed_install_dir}/dazezed.1.gz ${dazezed_install_dir}/dazezed-sheet.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dazezed_install_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# An install straight onto this machine refreshes the desktop's caches; a
# staged one (DESTDIR, as the package build does) leaves that to the
# package manager's triggers.
install(CODE [[
  if("$ENV{DESTDIR}" STREQUAL "")
    set(share "${CMAKE_INSTALL_PREFIX}/share")
    foreach(refresh
        "update-mime-database;${share}/mime"
        "update-desktop-database;-q;${share}/applications"
        "gtk-update-icon-cache;-q;-t;-f;${share}/icons/hicolor")
      list(POP_FRONT refresh tool)
      find_program(tool_path ${tool})
      if(tool_path)
        execute_process(COMMAND ${tool_path} ${refresh} OUTPUT_QUIET ERROR_QUIET)
      endif()
      unset(tool_path CACHE)
      unset(tool_path)
    endforeach()
  endif()
]])
