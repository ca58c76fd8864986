# The Debian package (make package, from the release tree): the home under
# /opt/darividi, the sysop's editable files as conffiles under /etc/opt/darividi
# with links from the home, links in /usr/bin, the manual pages and the host
# guide where Debian keeps them. reshape.cmake moves the installed tree into
# that shape; the maintainer scripts make the group that owns the writable parts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME darividi)
set(CPACK_PACKAGE_VERSION ${DV_VERSION_TEXT})
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/darividi)
set(CPACK_PACKAGE_CONTACT "DARIVidi developers <darividi@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen message editor for bulletin-board hosts")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"DARIVidi is the external editor a bulletin-board host starts while a caller
writes a message or a reply: word wrap, blocks, search and replace, quoting,
a spell checker with personal word lists, tag lines, help and a per-caller
setup menu, on the caller's terminal and the operator's console at once.

The host passes the caller on the standard streams, a serial line or an
open descriptor, with a drop file describing the caller and the message.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "adduser")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# conffiles and postinst are written by reshape.cmake, which knows the conffiles.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_BINARY_DIR}/package/control/conffiles
    ${CMAKE_BINARY_DIR}/package/control/postinst
    ${CMAKE_SOURCE_DIR}/package/postrm)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/package/reshape.cmake)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_DARIVIDI_SOURCE_DIR ${CMAKE_SOURCE_DIR})  # read by reshape.cmake
set(CPACK_STRIP_FILES ON)
include(CPack)
