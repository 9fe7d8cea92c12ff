# Installation. The program folder lib/zant-help holds the program with what
# it looks for next to itself: its web engine module zanthelp-engine.so,
# Pictures/ and the help collection "ZANT Docs".
# bin/ holds links to the program under the names that pick the product; the
# program follows the link to its folder and keeps the name it was started
# under. Beside them: the desktop entry, the icon in the hicolor theme (an SVG
# and PNG sizes rendered from it at build time), the AppStream metainfo and
# the manual page.

set(ZANT_INSTALL_FOLDER lib/zant-help)
set(ZANT_PROGRAM_NAMES zanthelp zanthelpfv)
set(ZANT_APP_ID example.zant_help.zanthelp)
# The release date of this version, shown in the metainfo and the manual
# page; change it with the version.
set(ZANT_RELEASE_DATE 2026-12-15)
# Where the package puts everything; the manual page names the program folder
# under it.
set(ZANT_PACKAGE_PREFIX /usr)

set(_dist ${CMAKE_CURRENT_SOURCE_DIR}/dist)
set(_out ${CMAKE_CURRENT_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${_out}/bin ${_out}/man)

install(TARGETS zanthelp RUNTIME DESTINATION ${ZANT_INSTALL_FOLDER})
# The web engine module, which the program loads from its own folder.
install(TARGETS zanthelp-engine LIBRARY DESTINATION ${ZANT_INSTALL_FOLDER})
install(DIRECTORY samples/Pictures "samples/ZANT Docs" DESTINATION ${ZANT_INSTALL_FOLDER})

foreach(_name IN LISTS ZANT_PROGRAM_NAMES)
  file(CREATE_LINK ../${ZANT_INSTALL_FOLDER}/zanthelp ${_out}/bin/${_name} SYMBOLIC)
  install(FILES ${_out}/bin/${_name} DESTINATION bin)
endforeach()

# Desktop entry and metainfo.
install(FILES ${_dist}/zanthelp.desktop DESTINATION share/applications)
configure_file(${_dist}/${ZANT_APP_ID}.metainfo.xml.in ${_out}/${ZANT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_out}/${ZANT_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# Icon: the SVG, and the PNG sizes of the hicolor theme rendered from it.
install(FILES ${_dist}/zanthelp.svg DESTINATION share/icons/hicolor/scalable/apps)
find_program(ZANT_RSVG_CONVERT rsvg-convert)
if(ZANT_RSVG_CONVERT)
  set(_pngs "")
  foreach(_size 16 22 24 32 48 64 128 256)
    set(_png ${_out}/icons/${_size}x${_size}/apps/zanthelp.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/icons/${_size}x${_size}/apps
      COMMAND ${ZANT_RSVG_CONVERT} -w ${_size} -h ${_size} -o ${_png} ${_dist}/zanthelp.svg
      DEPENDS ${_dist}/zanthelp.svg
      VERBATIM)
    list(APPEND _pngs ${_png})
  endforeach()
  add_custom_target(zanthelp_icons ALL DEPENDS ${_pngs})
  install(DIRECTORY ${_out}/icons/ DESTINATION share/icons/hicolor)
else()
  message(WARNING "rsvg-convert not found (Debian: librsvg2-bin): the PNG icons are not built")
endif()

# Manual page, compressed as Debian keeps them, with a second name for the
# Ferravon link.
set(ZANT_INSTALLED_FOLDER ${ZANT_PACKAGE_PREFIX}/${ZANT_INSTALL_FOLDER})
configure_file(${_dist}/zanthelp.1.in ${_out}/man/zanthelp.1 @ONLY)
add_custom_command(OUTPUT ${_out}/man/zanthelp.1.gz
  COMMAND gzip -9nkf ${_out}/man/zanthelp.1
  DEPENDS ${_out}/man/zanthelp.1
  VERBATIM)
add_custom_target(zanthelp_man ALL DEPENDS ${_out}/man/zanthelp.1.gz)
file(CREATE_LINK zanthelp.1.gz ${_out}/man/zanthelpfv.1.gz SYMBOLIC)
install(FILES ${_out}/man/zanthelp.1.gz ${_out}/man/zanthelpfv.1.gz DESTINATION share/man/man1)

# Checks of these files, each where its tool is installed.
find_program(ZANT_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(ZANT_DESKTOP_FILE_VALIDATE)
  # Clean means no output at all: no error, warning or hint.
  add_test(NAME dist.DesktopEntryValidates
    COMMAND ${ZANT_DESKTOP_FILE_VALIDATE} ${_dist}/zanthelp.desktop)
  set_tests_properties(dist.DesktopEntryValidates PROPERTIES FAIL_REGULAR_EXPRESSION ".")
endif()
find_program(ZANT_APPSTREAMCLI appstreamcli)
if(ZANT_APPSTREAMCLI)
  # Warnings fail as errors do; infos pass.
  add_test(NAME dist.MetainfoValidates
    COMMAND ${ZANT_APPSTREAMCLI} validate --no-net ${_out}/${ZANT_APP_ID}.metainfo.xml)
endif()
find_program(ZANT_MAN man)
if(ZANT_MAN)
  # Formatted with every groff warning on: it must show its sections and
  # warn of nothing.
  add_test(NAME dist.ManualPageFormats
    COMMAND ${ZANT_MAN} --warnings=w -l ${_out}/man/zanthelp.1)
  set_tests_properties(dist.ManualPageFormats PROPERTIES
    ENVIRONMENT "MANWIDTH=80;MANPAGER=cat;LC_ALL=C.UTF-8"
    PASS_REGULAR_EXPRESSION "EXIT STATUS"
    FAIL_REGULAR_EXPRESSION "warning:|error:|can.t open")
endif()
