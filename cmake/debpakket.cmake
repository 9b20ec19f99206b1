# The Debian package of the console program, made with `cpack -G DEB` in the build folder:
# the stripped program, its manual page, the README and the licence under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zegelaar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "auditfiles inpakken, uitpakken en controleren")
set(CPACK_PACKAGE_DESCRIPTION "Zegelaar pakt auditfiles (.adf, .xaf, .xas, .xaa, .xaw) met \
zlib in tot ingepakte bestanden met een kop van 76 bytes, knipt ze in stukken van 1,4 MB en \
pakt ze weer uit.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "De ontwikkelaars van Zegelaar <zegelaar@invalid>")
# The libraries the program links, zlib among them, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Only the console program: the benchmarks and tools stay in the build folder.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Zegelaar;Unspecified;/")
include(CPack)
