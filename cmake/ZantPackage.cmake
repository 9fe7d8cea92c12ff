# The Debian package: `cpack -G DEB` in the build folder. Its dependencies
# are found by dpkg-shlibdeps; its post-install step builds the installed
# help collection once.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zant-help)
set(CPACK_PACKAGE_VENDOR ZANT)
set(CPACK_PACKAGE_CONTACT "ZANT <help@zant-help.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "help viewer for the documentation of Vendrix and Ferravon")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ZANT Help shows a collection of numbered HTML pages with a contents tree,
keyword search, bookmarks, history, printing and a manual builder. The
package brings the program with a sample collection: zanthelp shows its
Vendrix pages, zanthelpfv its Ferravon pages.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${ZANT_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.zant-help.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The native Wayland platform. (Qt's SVG module, which draws the program's
# pictures, is linked, so dpkg-shlibdeps finds it.)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/dist/postinst.in
               ${CMAKE_CURRENT_BINARY_DIR}/dist/debian/postinst @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/dist/debian/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)

# Builds the package and checks it unpacked into a temporary root: its file
# list, its dependencies, its post-install step, and the program started
# through the links of bin/.
find_program(ZANT_DPKG_DEB dpkg-deb)
find_program(ZANT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ZANT_DPKG_DEB AND ZANT_DPKG_SHLIBDEPS)
  add_test(NAME dist.PackageBuildsAndRuns
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/dist/check_package.sh
            ${CMAKE_CURRENT_BINARY_DIR} ${ZANT_APP_ID})
  set_tests_properties(dist.PackageBuildsAndRuns PROPERTIES TIMEOUT 900)
endif()
