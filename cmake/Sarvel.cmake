# Shared helpers for the build: one static library per platform layer, one test
# executable per room of the code, one precompiled header for all of them and
# CMake's unity builds.

option(SARVEL_UNITY_BUILD "Compile each target's sources in unity batches (CMake's UNITY_BUILD)" ON)
# Each translation unit pays seconds for the same headers and template
# instantiations before it compiles a line of its own, so sources compile in
# batches of this many, in the order of their paths (neighbouring files of one
# feature share a batch). A one-line edit recompiles its batch; the files
# edited most compile on their own (sarvel_unity ALONE).
set(SARVEL_UNITY_BATCH 64 CACHE STRING "Most source files in one unity batch")
option(SARVEL_PCH "Use the shared precompiled header" ON)

# What every library and test target compiles against, so that all of them can
# share one precompiled header (the header's compile flags and Qt module macros
# must match its users').
add_library(sarvel_build_base INTERFACE)
target_link_libraries(sarvel_build_base INTERFACE
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network QCoro6::Core QCoro6::Network nlohmann_json::nlohmann_json)
target_include_directories(sarvel_build_base INTERFACE ${PROJECT_SOURCE_DIR}/src)

# Qt's test module defines the test target's source and build folders for
# QFINDTESTDATA, which no test uses; those absolute paths in every test
# compile's command line kept a clone in another folder from hitting the
# compiler cache.
get_target_property(sarvel_qt_test_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
list(FILTER sarvel_qt_test_definitions EXCLUDE REGEX "^QT_TESTCASE_")
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${sarvel_qt_test_definitions}")

# sarvel_pch_owner(<target>): the target compiles a precompiled header. Its
# compiles remove their output first: with an older .gch beside the header,
# the compiler cache's preprocessing pass loads that one instead of the
# headers, and a changed header was answered with the stale one.
function(sarvel_pch_owner target)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
    "sh;${PROJECT_SOURCE_DIR}/cmake/fresh_output.sh;${CMAKE_CXX_COMPILER_LAUNCHER}")
endfunction()

# The owner of the libraries' precompiled header (compiled with -fPIC).
add_library(sarvel_pch STATIC ${PROJECT_SOURCE_DIR}/src/pch/pch_owner.cpp)
sarvel_pch_owner(sarvel_pch)
target_link_libraries(sarvel_pch PUBLIC sarvel_build_base)
if(SARVEL_PCH)
  # Named through the include path, not by its absolute path, so that the
  # generated wrapper is the same in every clone.
  target_precompile_headers(sarvel_pch PRIVATE [["pch/sarvel_pch.h"]])
endif()

# sarvel_use_pch(<target>): the library target reuses the shared header.
function(sarvel_use_pch target)
  target_link_libraries(${target} PUBLIC sarvel_build_base)
  if(SARVEL_PCH)
    target_precompile_headers(${target} REUSE_FROM sarvel_pch)
  endif()
endfunction()

# sarvel_unity(<target> [BASE <dir>] [ALONE <regex>] [SKIP <files...>])
# Compiles the target in CMake's unity batches of SARVEL_UNITY_BATCH sources.
# Files whose path relative to BASE matches ALONE, and the SKIP files
# (relative to BASE), compile on their own: the few edited most, whose
# one-line edit must recompile only them, and those with definitions of their
# own (an absolute path compiled into one tiny file only).
function(sarvel_unity target)
  cmake_parse_arguments(ARG "" "BASE;ALONE" "SKIP" ${ARGN})
  if(NOT SARVEL_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
                        UNITY_BUILD_BATCH_SIZE ${SARVEL_UNITY_BATCH})
  if(NOT ARG_ALONE AND NOT ARG_SKIP)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  if(NOT ARG_BASE)
    set(ARG_BASE "${source_dir}")
  endif()
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${source_dir}")
    file(RELATIVE_PATH rel "${ARG_BASE}" "${abs}")
    if(rel IN_LIST ARG_SKIP OR (ARG_ALONE AND rel MATCHES "${ARG_ALONE}"))
      set_source_files_properties("${abs}" TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# sarvel_platform_layer(<name> DEPS <targets...>)
# Builds every .cpp under the current folder into sarvel_platform_<name>.
function(sarvel_platform_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(sarvel_platform_${name} STATIC ${sources})
  target_include_directories(sarvel_platform_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(sarvel_platform_${name} PUBLIC ${ARG_DEPS})
  sarvel_use_pch(sarvel_platform_${name})
  sarvel_unity(sarvel_platform_${name} BASE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# sarvel_test(<name> SOURCES_DIR <dirs...> LIBS <targets...> [BACKEND] [SHARDS <n>] [UNITY_SKIP <files...>])
# One GoogleTest executable from every .cpp under <dirs>, with the shared main.
# UNITY_SKIP files (relative to the folders' nearest common parent) compile
# outside the unity batches.
# BACKEND: its cases use the local back end that the run's fixture starts.
# CTest runs the executable as one entry, one process for all its cases: a
# process start and the fixtures it builds cost more than most cases do. An
# executable named in SARVEL_TESTS_PER_CASE runs each case in a process of its
# own instead (listed when CTest runs), for cases that cannot share one yet.
# SHARDS: an executable whose cases take minutes runs as <n> entries, each a
# share of its cases (GoogleTest's own sharding), so that on two cores it does
# not finish alone long after the others.
function(sarvel_test name)
  cmake_parse_arguments(ARG "BACKEND" "SHARDS" "SOURCES_DIR;LIBS;UNITY_SKIP" ${ARGN})
  set(patterns "")
  foreach(dir IN LISTS ARG_SOURCES_DIR)
    list(APPEND patterns ${dir}/*.cpp ${dir}/*.h)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE sarvel_test_support sarvel_test_base ${ARG_LIBS})
  if(SARVEL_PCH)
    target_precompile_headers(${name} REUSE_FROM sarvel_test_pch)
  endif()
  # UNITY_SKIP files are relative to the folders' nearest common parent.
  list(GET ARG_SOURCES_DIR 0 base)
  list(LENGTH ARG_SOURCES_DIR dirs)
  if(dirs GREATER 1)
    get_filename_component(base "${base}" DIRECTORY)
    foreach(dir IN LISTS ARG_SOURCES_DIR)
      string(FIND "${dir}/" "${base}/" at)
      while(NOT at EQUAL 0)
        get_filename_component(base "${base}" DIRECTORY)
        string(FIND "${dir}/" "${base}/" at)
      endwhile()
    endforeach()
  endif()
  sarvel_unity(${name} BASE ${base} SKIP ${ARG_UNITY_SKIP})
  # The shared main sets QT_QPA_PLATFORM and marks the test run itself.
  set(environment "QT_QPA_PLATFORM=offscreen")
  set(fixture "")
  if(ARG_BACKEND)
    target_link_libraries(${name} PRIVATE sarvel_local_backend_fixture)
    set(environment "SARVEL_TEST_BACKEND_FILE=${SARVEL_TEST_BACKEND_FILE}")
    set(fixture FIXTURES_REQUIRED local_backend)
  endif()
  if(name IN_LIST SARVEL_TESTS_PER_CASE)
    # Listing the cases when CTest runs keeps the build from running the
    # executable; one variable only, since this splits a list into properties.
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300 ${fixture})
    return()
  endif()
  # Only failing cases print their results, and the summary names each of them.
  if(ARG_SHARDS)
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(shard RANGE ${last})
      math(EXPR number "${shard} + 1")
      set(entry ${name}_${number}of${ARG_SHARDS})
      add_test(NAME ${entry} COMMAND ${name} --gtest_brief=1)
      set_tests_properties(${entry} PROPERTIES
        ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
        TIMEOUT 600 ${fixture})
    endforeach()
    return()
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600 ${fixture})
endfunction()

# sarvel_compiled_targets(<out-var> <dirs...>): the targets that compile
# sources, defined in the given folders or below them.
function(sarvel_compiled_targets out)
  set(found "")
  set(dirs ${ARGN})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
        list(APPEND found ${target})
      endif()
    endforeach()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# sarvel_moc_without_pch(<dirs...>)
# Loading the precompiled header costs a translation unit several seconds of
# CPU, whatever it compiles. A target whose headers declare no Qt meta-object
# gets an empty mocs_compilation.cpp from AUTOMOC; that file is compiled
# without the header. Called once at the end of the top-level CMakeLists.txt
# for every target under the given folders; a header that gains a Q_OBJECT
# later still builds (without the header) until the next configure.
function(sarvel_moc_without_pch)
  sarvel_compiled_targets(targets ${ARGN})
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT automoc OR (NOT own AND NOT reused))
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(has_meta OFF)
    foreach(src IN LISTS sources)
      if(NOT src MATCHES "\\.(h|hpp)$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE "${src}")
        set(src "${source_dir}/${src}")
      endif()
      if(NOT EXISTS "${src}")
        continue()
      endif()
      file(STRINGS "${src}" meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
      if(meta)
        set(has_meta ON)
        break()
      endif()
    endforeach()
    if(NOT has_meta)
      get_target_property(binary_dir ${target} BINARY_DIR)
      set_source_files_properties("${binary_dir}/${target}_autogen/mocs_compilation.cpp"
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# sarvel_moc_without_compiler_includes(<dirs...>)
# Every AUTOMOC target under the given folders runs moc through a wrapper
# (cmake/moc_own_includes.sh.in) that leaves out the compiler's implicit
# include folders: moc read the whole standard library through them for each
# header, most of the AUTOMOC steps' CPU, for the same output. Called once at
# the end of the top-level CMakeLists.txt, like sarvel_moc_without_pch.
function(sarvel_moc_without_compiler_includes)
  get_target_property(real_moc Qt6::moc LOCATION)
  # A folder that holds Qt's headers stays, whatever the compiler says.
  get_target_property(qt_dirs Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(dropped "")
  foreach(dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    if(dir IN_LIST qt_dirs)
      continue()
    endif()
    if(dropped)
      string(APPEND dropped " | ")
    endif()
    string(APPEND dropped "-I\"${dir}\"")
  endforeach()
  if(NOT real_moc OR NOT dropped)
    return()
  endif()
  set(SARVEL_MOC_REAL "${real_moc}")
  set(SARVEL_MOC_DROPPED "    ${dropped}")
  set(wrapper "${PROJECT_BINARY_DIR}/sarvel_moc")
  configure_file("${PROJECT_SOURCE_DIR}/cmake/moc_own_includes.sh.in" "${wrapper}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  sarvel_compiled_targets(targets ${ARGN})
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${wrapper}")
    endif()
  endforeach()
endfunction()
