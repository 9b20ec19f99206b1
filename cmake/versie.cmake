# The version is written once, in project(); every file that shows it is generated from it
# here. The Windows resources and manifests want four numbers.
if(NOT PROJECT_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "De versie heeft vier getallen nodig, zoals 1.2.3.4: ${PROJECT_VERSION}")
endif()
string(REPLACE "." "," ZEGELAAR_VERSIE_DELEN "${PROJECT_VERSION}")
string(REPLACE "." ", " ZEGELAAR_VERSIE_BRONTEKST "${PROJECT_VERSION}")

set(ZEGELAAR_VERSIEMAP ${CMAKE_BINARY_DIR}/versie)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zegelaarversie.h.in
               ${ZEGELAAR_VERSIEMAP}/zegelaarversie.h @ONLY)
# For the scripts: the version of this build, on one line.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/versie.txt CONTENT "@PROJECT_VERSION@\n" @ONLY)

add_library(zegelaar_versie INTERFACE)
target_include_directories(zegelaar_versie INTERFACE ${ZEGELAAR_VERSIEMAP})
