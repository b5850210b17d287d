# The table objects, row types and companions are generated from
# tables.schema at build time; nothing generated is committed.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(sarvel_tables_schema ${CMAKE_CURRENT_LIST_DIR}/tables.schema)
set(sarvel_tables_generator ${PROJECT_SOURCE_DIR}/tools/sqlgen/generate_tables.py)
set(sarvel_tables_out ${CMAKE_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sarvel_tables_schema})

file(STRINGS ${sarvel_tables_schema} sarvel_table_lines REGEX "^table ")
set(sarvel_tables_outputs
    ${sarvel_tables_out}/data/local/app_database_tables.h
    ${sarvel_tables_out}/data/local/app_database_tables.cpp
    ${sarvel_tables_out}/data/local/tables/all_tables.h
    ${sarvel_tables_out}/data/local/tables/kind_roles.h
    ${sarvel_tables_out}/data/local/tables/kind_roles.cpp)
foreach(line IN LISTS sarvel_table_lines)
  string(REGEX REPLACE "^table ([a-z_0-9]+) .*" "\\1" name "${line}")
  list(APPEND sarvel_tables_outputs
       ${sarvel_tables_out}/data/local/tables/${name}_table.h
       ${sarvel_tables_out}/data/local/tables/${name}_table.cpp)
endforeach()

add_custom_command(
  OUTPUT ${sarvel_tables_outputs}
  COMMAND Python3::Interpreter ${sarvel_tables_generator} ${sarvel_tables_schema} ${sarvel_tables_out}
  DEPENDS ${sarvel_tables_schema} ${sarvel_tables_generator}
  COMMENT "Generating the local table classes"
  VERBATIM)

target_sources(sarvel_app_core PRIVATE ${sarvel_tables_outputs})
target_include_directories(sarvel_app_core PUBLIC ${sarvel_tables_out})

# Each record kind's entity, traits and field table, from its "kind" line.
set(sarvel_kinds_generator ${PROJECT_SOURCE_DIR}/tools/sqlgen/generate_kinds.py)
file(STRINGS ${sarvel_tables_schema} sarvel_kind_lines REGEX "^  kind ")
set(sarvel_kinds_outputs "")
set(sarvel_kinds_sources "")
foreach(line IN LISTS sarvel_kind_lines)
  string(REGEX REPLACE ".* path=([^ ]+).*" "\\1" path "${line}")
  list(APPEND sarvel_kinds_outputs ${sarvel_tables_out}/${path}.h ${sarvel_tables_out}/${path}_kind.h
       ${sarvel_tables_out}/${path}_kind.cpp)
  list(APPEND sarvel_kinds_sources ${sarvel_tables_out}/${path}_kind.cpp)
  # A model of a flat kind.
  if(line MATCHES " model=")
    if(line MATCHES " model_path=([^ ]+)")
      list(APPEND sarvel_kinds_outputs ${sarvel_tables_out}/${CMAKE_MATCH_1}.h)
    endif()
  endif()
  # An entity class over the flat record, and its model (kind_classes.py).
  if(line MATCHES " entity_path=([^ ]+)")
    list(APPEND sarvel_kinds_outputs ${sarvel_tables_out}/${CMAKE_MATCH_1}.h ${sarvel_tables_out}/${CMAKE_MATCH_1}.cpp)
    if(line MATCHES " model_header=([^ ]+)")
      list(APPEND sarvel_kinds_outputs ${sarvel_tables_out}/${CMAKE_MATCH_1}.h)
    endif()
  endif()
endforeach()
# The kinds' value classes and enums, a header each (and the value's model).
file(STRINGS ${sarvel_tables_schema} sarvel_kind_part_lines REGEX "^  (value|enum) ")
foreach(line IN LISTS sarvel_kind_part_lines)
  string(REGEX REPLACE ".* path=([^ ]+).*" "\\1" path "${line}")
  list(APPEND sarvel_kinds_outputs ${sarvel_tables_out}/${path}.h)
  if(line MATCHES " model_header=([^ ]+)")
    list(APPEND sarvel_kinds_outputs ${sarvel_tables_out}/${CMAKE_MATCH_1}.h)
  endif()
endforeach()
add_custom_command(
  OUTPUT ${sarvel_kinds_outputs}
  COMMAND Python3::Interpreter ${sarvel_kinds_generator} ${sarvel_tables_schema} ${sarvel_tables_out}
  DEPENDS ${sarvel_tables_schema} ${sarvel_kinds_generator} ${sarvel_tables_generator}
          ${PROJECT_SOURCE_DIR}/tools/sqlgen/kind_classes.py
  COMMENT "Generating the record kinds"
  VERBATIM)
