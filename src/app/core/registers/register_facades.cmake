# The calls each register's facades name after its record and list, generated
# at build time from register_facades.table (tools/sqlgen/generate_facades.py);
# nothing generated is committed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(sarvel_facades_table ${CMAKE_CURRENT_LIST_DIR}/register_facades.table)
set(sarvel_facades_generator ${PROJECT_SOURCE_DIR}/tools/sqlgen/generate_facades.py)
set(sarvel_facades_out ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sarvel_facades_table})

set(sarvel_facades_files
    local_source_calls.h local_source_overrides.h local_source_forwards.h
    remote_source_calls.h remote_source_overrides.h remote_source_forwards.h
    repository_calls.h repository_overrides.h repository_usecases.h repository_forwards.h
    repository_kit_calls.h csv_file_calls.h csv_file_forwards.h)
file(STRINGS ${sarvel_facades_table} sarvel_facades_lines REGEX "^[a-z_]+ ")
set(sarvel_facades_outputs "")
foreach(line IN LISTS sarvel_facades_lines)
  string(REGEX REPLACE "^([a-z_]+) .*" "\\1" folder "${line}")
  foreach(file IN LISTS sarvel_facades_files)
    list(APPEND sarvel_facades_outputs ${sarvel_facades_out}/core/registers/facades/${folder}/${file})
  endforeach()
endforeach()

add_custom_command(
  OUTPUT ${sarvel_facades_outputs}
  COMMAND Python3::Interpreter ${sarvel_facades_generator} ${sarvel_facades_table} ${sarvel_facades_out}
  DEPENDS ${sarvel_facades_table} ${sarvel_facades_generator}
  COMMENT "Generating the registers' facade calls"
  VERBATIM)
