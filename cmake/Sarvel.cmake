# Shared helpers for the build: one static library per platform layer, one test
# executable per room of the code.

set(SARVEL_QT_PCH
  <QtCore/QString> <QtCore/QObject> <QtCore/QDateTime> <QtCore/QByteArray>
  <QtCore/QVariant> <QtCore/QList> <QtCore/QHash> <QtCore/QTimer>
  <functional> <memory> <string> <vector> <optional> <map>)

# sarvel_platform_layer(<name> DEPS <targets...>)
# Builds every .cpp under the current folder into sarvel_platform_<name>.
function(sarvel_platform_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(sarvel_platform_${name} STATIC ${sources})
  target_include_directories(sarvel_platform_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(sarvel_platform_${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(sarvel_platform_${name} PRIVATE ${SARVEL_QT_PCH})
endfunction()

# sarvel_test(<name> SOURCES_DIR <dir> LIBS <targets...>)
# One GoogleTest executable from every .cpp under <dir>, with the shared main.
function(sarvel_test name)
  cmake_parse_arguments(ARG "" "SOURCES_DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES_DIR}/*.cpp ${ARG_SOURCES_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE sarvel_test_support ${ARG_LIBS})
  target_precompile_headers(${name} REUSE_FROM sarvel_test_support)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300)
endfunction()
