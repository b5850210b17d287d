# Shared helpers for the build: one static library per platform layer, one test
# executable per room of the code, one precompiled header for all of them and
# unity builds grouped by folder.

option(SARVEL_UNITY_BUILD "Compile sources in unity groups by folder" ON)
# (Named anew whenever its default changes, 8 to 16 to 32 to 64: build folders
# keep the old value in their cache, group differently from everyone else and
# so never hit the shared compiler cache.) An area's groups instantiate the same
# templates each: one group of 36 files cost 18% less than its four groups, and
# the three areas of 33 to 64 files cost 92 s of CPU as one group each against
# 124 s as two.
set(SARVEL_UNITY_GROUP_LIMIT 64 CACHE STRING "Most source files in one unity group")
# The application's own areas are edited most: smaller groups there, so that a
# one-line edit recompiles a few files, not a whole feature (see docs/BUILD.md
# for the measured sizes). Named anew whenever its default changes.
set(SARVEL_APP_UNITY_GROUP_FILES 64 CACHE STRING "Most source files in one unity group of the application's libraries")
# Neighbouring areas of an application library compile together up to this
# many files: each unit instantiates the same templates and emits the same
# inline functions again. Five register data layers cost 46 s of CPU as five
# units and 24 s as one; the four libraries 806 s as 72 units, 687 s in bins of
# 64 files and 652 s in bins of 128 (docs/BUILD.md). Named anew whenever its
# default changes.
set(SARVEL_APP_UNITY_BIN_FILES 128 CACHE STRING "Most source files of neighbouring areas in one unity group of the application's libraries")
# Each register's screens and data layer (features/sacraments/<name>) are
# what a developer edits most: groups of about this many files there. Its
# list page and form compile on their own whatever the size (ALONE of the
# app's sarvel_unity calls), so that their one-line edit recompiles that file,
# not the register's nine; the rest of an area shares its headers' cost in one
# group (docs/BUILD.md). Named anew whenever its default changes.
set(SARVEL_APP_REGISTER_AREA_FILES 64 CACHE STRING "Most source files in one unity group of a register's screens or data layer")
# Test folders change less often than application code and an edit there
# rebuilds one executable only: fewer, larger groups.
set(SARVEL_TEST_UNITY_AREA_FILES 64 CACHE STRING "Most source files in one unity group of a test executable")
# Areas of at most this many files (other than LEAF_DIRS areas) share groups
# with the other small areas of their target: each translation unit costs
# seconds before it compiles a line of its own.
set(SARVEL_UNITY_POOL_FILES 5 CACHE STRING "Areas of at most this many files share their target's pooled groups")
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
  # generated wrapper is the same in every clone (see sarvel_unity).
  target_precompile_headers(sarvel_pch PRIVATE [["pch/sarvel_pch.h"]])
endif()

# sarvel_use_pch(<target>): the library target reuses the shared header.
function(sarvel_use_pch target)
  target_link_libraries(${target} PUBLIC sarvel_build_base)
  if(SARVEL_PCH)
    target_precompile_headers(${target} REUSE_FROM sarvel_pch)
  endif()
endfunction()

# sarvel_unity(<target> BASE <dir> [AREA <name>] [LEAF_DIRS <regex>] [GROUP_FILES <n>]
#              [SMALL_DIRS <regex> SMALL_GROUP_FILES <n>] [ALONE <regex>] [BINS <n>] [SKIP <files...>])
# Puts the target's .cpp files under <dir> into unity groups: the files of one
# area (first folder under <dir>; core/<name>, data/<name>, features/<name> and
# features/sacraments/<name> count as areas of their own) are compiled together. Files whose folder
# (relative to <dir>) matches LEAF_DIRS form an area of the part that the
# regex's first group matches (the whole folder when it has no group). An
# area of more than SARVEL_UNITY_GROUP_LIMIT files is split into a power of two
# of groups by a hash of each file's path, so adding or removing a file moves
# no other file between groups (only doubling the count of an area does), and
# an edit rebuilds only its group. SKIP files (relative to <dir>) are compiled
# on their own. Areas of at most SARVEL_UNITY_POOL_FILES files that are not
# LEAF_DIRS areas are pooled into one area of the target (split by hash like
# any other). The target's AUTOMOC file (mocs_compilation.cpp) is compiled as
# the first file of its smallest group rather than as a translation unit of
# its own. GROUP_FILES overrides SARVEL_UNITY_GROUP_LIMIT. Files whose folder
# matches SMALL_DIRS form areas as LEAF_DIRS do, split at SMALL_GROUP_FILES:
# the code edited most, where a one-line edit must recompile little. Files
# whose path (relative to <dir>) matches ALONE compile on their own, as SKIP
# files do: the few edited most, whose one-line edit must recompile only them.
# The group files are written here rather than by CMake's UNITY_BUILD, whose
# files include each source by its absolute path: that path is part of every
# group's preprocessed text, so a clone in another folder never hit the
# compiler cache. These include each source by its path relative to the group
# file, which is the same in every clone. AREA: every file under <dir> is one
# area of that name, whatever its folder (a test executable of several rooms).
function(sarvel_unity target)
  cmake_parse_arguments(ARG "" "BASE;AREA;LEAF_DIRS;GROUP_FILES;SMALL_DIRS;SMALL_GROUP_FILES;ALONE;BINS" "SKIP" ${ARGN})
  if(NOT SARVEL_UNITY_BUILD)
    return()
  endif()
  if(NOT ARG_GROUP_FILES)
    set(ARG_GROUP_FILES ${SARVEL_UNITY_GROUP_LIMIT})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  # Group names must be the same in every clone: name the base by its place in the tree.
  file(RELATIVE_PATH base_rel "${PROJECT_SOURCE_DIR}" "${ARG_BASE}")
  string(MD5 base_digest "${base_rel}")
  string(SUBSTRING "${base_digest}" 0 4 base_digest)
  set(unity_dir "${binary_dir}/${target}_unity")
  set(keys "")
  set(leaf_keys "")
  set(small_keys "")
  set(leaf_groups "")
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(abs "${src}" ABSOLUTE BASE_DIR "${source_dir}")
    file(RELATIVE_PATH rel "${ARG_BASE}" "${abs}")
    if(rel MATCHES "^\\.\\./" OR rel IN_LIST ARG_SKIP)
      continue()
    endif()
    if(ARG_ALONE AND rel MATCHES "${ARG_ALONE}")
      continue()
    endif()
    get_filename_component(dir "${rel}" DIRECTORY)
    set(leaf OFF)
    set(small_area OFF)
    if(ARG_AREA)
      set(key "${ARG_AREA}")
    elseif(ARG_SMALL_DIRS AND dir MATCHES "${ARG_SMALL_DIRS}")
      set(leaf ON)
      set(small_area ON)
      if(CMAKE_MATCH_1)
        set(key "${CMAKE_MATCH_1}")
      else()
        set(key "${dir}")
      endif()
    elseif(ARG_LEAF_DIRS AND dir MATCHES "${ARG_LEAF_DIRS}")
      set(leaf ON)
      if(CMAKE_MATCH_1)
        set(key "${CMAKE_MATCH_1}")
      else()
        set(key "${dir}")
      endif()
    elseif(dir MATCHES "^(features/sacraments/[^/]+)")
      set(key "${CMAKE_MATCH_1}")
    elseif(dir MATCHES "^(features/[^/]+|core/[^/]+|data/[^/]+)")
      set(key "${CMAKE_MATCH_1}")
    elseif(dir MATCHES "^([^/]+)")
      set(key "${CMAKE_MATCH_1}")
    else()
      set(key "top")
    endif()
    string(MAKE_C_IDENTIFIER "${key}" id)
    if(NOT id IN_LIST keys)
      list(APPEND keys ${id})
      set(files_${id} "")
    endif()
    list(APPEND files_${id} "${abs}")
    if(leaf)
      list(APPEND leaf_keys ${id})
    endif()
    if(small_area)
      list(APPEND small_keys ${id})
    endif()
  endforeach()
  # Small areas share the pool, when there are at least two of them.
  set(small "")
  foreach(id IN LISTS keys)
    list(LENGTH files_${id} count)
    if(NOT id IN_LIST leaf_keys AND NOT count GREATER SARVEL_UNITY_POOL_FILES)
      list(APPEND small ${id})
    endif()
  endforeach()
  list(LENGTH small small_count)
  if(small_count GREATER 1)
    set(files_pool "")
    foreach(id IN LISTS small)
      list(APPEND files_pool ${files_${id}})
    endforeach()
    list(REMOVE_ITEM keys ${small})
    list(APPEND keys pool)
  endif()
  # Neighbouring areas (in the order of their names) share a bin of up to BINS
  # files; an area of more files keeps its own groups. A bin is named after
  # its first area.
  set(bin_keys "")
  if(ARG_BINS)
    list(SORT keys)
    set(bins "")
    set(bin "")
    set(bin_count 0)
    foreach(id IN LISTS keys)
      list(LENGTH files_${id} count)
      if(count GREATER ARG_BINS)
        list(APPEND bins ${id})
        continue()
      endif()
      math(EXPR total "${bin_count} + ${count}")
      if(bin STREQUAL "" OR total GREATER ARG_BINS)
        set(bin "${id}_bin")
        list(APPEND bins ${bin})
        list(APPEND bin_keys ${bin})
        set(files_${bin} "")
        set(bin_count 0)
      endif()
      list(APPEND files_${bin} ${files_${id}})
      math(EXPR bin_count "${bin_count} + ${count}")
    endforeach()
    set(keys ${bins})
    set(leaf_keys "")
    set(small_keys "")
  endif()
  set(groups "")
  foreach(id IN LISTS keys)
    list(LENGTH files_${id} count)
    set(group_files ${ARG_GROUP_FILES})
    if(id IN_LIST small_keys)
      set(group_files ${ARG_SMALL_GROUP_FILES})
    elseif(id IN_LIST bin_keys)
      set(group_files ${ARG_BINS})
    endif()
    set(buckets 1)
    while(buckets LESS 64)
      math(EXPR capacity "${buckets} * ${group_files}")
      if(NOT count GREATER capacity)
        break()
      endif()
      math(EXPR buckets "${buckets} * 2")
    endwhile()
    foreach(file IN LISTS files_${id})
      file(RELATIVE_PATH rel "${ARG_BASE}" "${file}")
      string(MD5 digest "${rel}")
      if(group_files EQUAL 1)
        # Each file on its own: named by its digest, never sharing a bucket.
        string(SUBSTRING "${digest}" 0 8 bucket)
      else()
        string(SUBSTRING "${digest}" 0 6 digest)
        math(EXPR bucket "0x${digest} % ${buckets}")
      endif()
      set(group "${id}_${bucket}_${base_digest}")
      if(NOT group IN_LIST groups)
        list(APPEND groups ${group})
        set(members_${group} "")
        if(id IN_LIST leaf_keys)
          list(APPEND leaf_groups ${group})
        endif()
      endif()
      list(APPEND members_${group} "${file}")
    endforeach()
  endforeach()
  # The smallest group of two or more files also compiles the AUTOMOC file
  # (once per target, first, before any source's own using-directives).
  # A group of a LEAF_DIRS area (a register's data layer) only when there is
  # no other, so that a header's meta-object change leaves those alone.
  set(moc_group "")
  get_target_property(automoc ${target} AUTOMOC)
  get_target_property(moc_done ${target} SARVEL_MOCS_IN_UNITY)
  if(automoc AND NOT moc_done)
    set(smallest 0)
    foreach(pass shared leaf)
      foreach(group IN LISTS groups)
        list(LENGTH members_${group} count)
        if(group IN_LIST leaf_groups)
          set(kind leaf)
        else()
          set(kind shared)
        endif()
        if(kind STREQUAL pass AND count GREATER 1 AND (smallest EQUAL 0 OR count LESS smallest))
          set(smallest ${count})
          set(moc_group ${group})
        endif()
      endforeach()
      if(moc_group)
        break()
      endif()
    endforeach()
  endif()
  set(unity_sources "")
  foreach(group IN LISTS groups)
    list(LENGTH members_${group} count)
    if(count LESS 2)
      continue()  # a lone file compiles as itself
    endif()
    set(content "// Generated by sarvel_unity; compiles these sources as one.\n")
    if(group STREQUAL moc_group)
      set(mocs "${binary_dir}/${target}_autogen/mocs_compilation.cpp")
      file(RELATIVE_PATH included "${unity_dir}" "${mocs}")
      string(APPEND content "#include \"${included}\"\n")
      set_source_files_properties("${mocs}" TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
      set_target_properties(${target} PROPERTIES SARVEL_MOCS_IN_UNITY ON)
    endif()
    foreach(file IN LISTS members_${group})
      file(RELATIVE_PATH included "${unity_dir}" "${file}")
      string(APPEND content "#include \"${included}\"\n")
    endforeach()
    set(out "${unity_dir}/${group}.cpp")
    # Rewritten only when its list changes, so a configure rebuilds nothing.
    file(WRITE "${out}.new" "${content}")
    file(COPY_FILE "${out}.new" "${out}" ONLY_IF_DIFFERENT)
    file(REMOVE "${out}.new")
    list(APPEND unity_sources "${out}")
    set_source_files_properties(${members_${group}} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  target_sources(${target} PRIVATE ${unity_sources})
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
# Several folders make one executable of rooms compiled as one unity area;
# UNITY_SKIP files are then relative to their nearest common parent.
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
  list(LENGTH ARG_SOURCES_DIR dirs)
  if(dirs GREATER 1)
    # Rooms compiled together are one area: each unit pays again for the same
    # headers and template instantiations, and a test unit at -O0 emits every
    # inline function it uses. The base is the folders' nearest common parent.
    list(GET ARG_SOURCES_DIR 0 base)
    get_filename_component(base "${base}" DIRECTORY)
    foreach(dir IN LISTS ARG_SOURCES_DIR)
      string(FIND "${dir}/" "${base}/" at)
      while(NOT at EQUAL 0)
        get_filename_component(base "${base}" DIRECTORY)
        string(FIND "${dir}/" "${base}/" at)
      endwhile()
    endforeach()
    sarvel_unity(${name} BASE ${base} AREA ${name} GROUP_FILES ${SARVEL_TEST_UNITY_AREA_FILES}
                 SKIP ${ARG_UNITY_SKIP})
  else()
    sarvel_unity(${name} BASE ${ARG_SOURCES_DIR} GROUP_FILES ${SARVEL_TEST_UNITY_AREA_FILES} SKIP ${ARG_UNITY_SKIP})
  endif()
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
