# The portable Windows download, made with `cpack -G ZIP` in the build folder from the install
# rules: one folder Zegelaar-<version>-win64 laid out as the installed program.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Zegelaar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Zegelaar-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Zegelaar;Unspecified;/")
include(CPack)
