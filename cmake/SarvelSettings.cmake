# Settings files bundled into the application: only the keys the application
# reads as public are copied; a key that names a secret fails the build, since
# whatever is bundled ships inside the binary.
#
# Include it and call sarvel_filter_settings(<source> <output>) or
# sarvel_settings_resources(...), or run it as a script:
# cmake -DSOURCE=<file> -DOUTPUT=<file> -P SarvelSettings.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.21)
endif()

set(SARVEL_PUBLIC_SETTINGS
  SUPABASE_URL SUPABASE_ANON_KEY SYNC_FALLBACK_SUPABASE_URL SYNC_FALLBACK_SUPABASE_ANON_KEY
  APP_ENV APP_URL LANDING_URL LOG_LEVEL EDGE_GATEWAY_URL RELEASES_URL
  SENTRY_DSN GLITCHTIP_DSN
  GEMINI_MODEL OPENROUTER_MODEL OPENROUTER_VISION_MODEL OCR_OPENROUTER_MODEL
  LISTMONK_API_URL LISTMONK_SARVEL_LIST_ID RESEND_FROM_EMAIL
  OPENPANEL_URL OPDASH_URL OPENPANEL_PROJECT_ID OPDASH_PROJECT_ID
  FIREBASE_API_KEY FIREBASE_APP_ID FIREBASE_MESSAGING_SENDER_ID FIREBASE_PROJECT_ID FIREBASE_STORAGE_BUCKET
  # The public half of the release signing key: it only verifies, so it may ship.
  UPDATE_SIGNING_PUBLIC_KEY)

# Names that hold credentials: never bundled.
set(SARVEL_SECRET_SETTING_PATTERN
  "(PASSWORD|PASSWD|PASSPHRASE|SECRET|PRIVATE|SERVICE_ROLE|TOKEN|CREDENTIAL|USERNAME|JWT|_KEY$|_KEY_|API_KEY|APIKEY|DATABASE_URL|DB_URL)")

function(sarvel_filter_settings source output)
  file(READ "${source}" content)
  # List-safe: no semicolons or brackets may reach CMake's list splitting.
  string(ASCII 29 open_mark)
  string(ASCII 30 close_mark)
  string(ASCII 31 semi_mark)
  string(REPLACE ";" "${semi_mark}" content "${content}")
  string(REPLACE "[" "${open_mark}" content "${content}")
  string(REPLACE "]" "${close_mark}" content "${content}")
  string(REPLACE "\r" "" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(kept "")
  set(dropped "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*(export[ \t]+)?([^=#]*[^=# \t])[ \t]*=")
      continue()
    endif()
    set(key "${CMAKE_MATCH_2}")
    string(TOUPPER "${key}" upper)
    if(key IN_LIST SARVEL_PUBLIC_SETTINGS)
      string(REPLACE "${semi_mark}" ";" line "${line}")
      string(REPLACE "${open_mark}" "[" line "${line}")
      string(REPLACE "${close_mark}" "]" line "${line}")
      string(APPEND kept "${line}\n")
    elseif(upper MATCHES "${SARVEL_SECRET_SETTING_PATTERN}")
      message(FATAL_ERROR "Secret setting ${key} found in ${source}: settings files are compiled into the "
                          "application, so secrets must not be in them. Remove the line (a key the application "
                          "also reads from the process environment can be given there).")
    else()
      list(APPEND dropped "${key}")
    endif()
  endforeach()
  if(dropped)
    string(REPLACE ";" ", " dropped "${dropped}")
    message(STATUS "Settings ${source}: not bundled (not read by the application): ${dropped}")
  endif()
  file(WRITE "${output}.tmp" "${kept}")
  file(COPY_FILE "${output}.tmp" "${output}" ONLY_IF_DIFFERENT)
  file(REMOVE "${output}.tmp")
endfunction()

# The settings files the application looks for, as paths of the source tree;
# each is compiled in under the same name.
set(SARVEL_SETTINGS_CANDIDATES assets/env_production assets/.env .env.production .env)

# Filters the candidates present under source_dir into <output_dir>/settings
# and lists them in <output_dir>/settings.qrc. out_qrc names that file, and
# out_sources the candidates found; with none there is nothing to compile in,
# so no resource file is written and out_qrc is empty.
function(sarvel_settings_resources source_dir output_dir out_qrc out_sources)
  set(entries "")
  set(found "")
  foreach(name IN LISTS SARVEL_SETTINGS_CANDIDATES)
    if(NOT EXISTS "${source_dir}/${name}")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${name}" bundled_name)
    set(bundled "${output_dir}/settings/${bundled_name}")
    file(MAKE_DIRECTORY "${output_dir}/settings")
    sarvel_filter_settings("${source_dir}/${name}" "${bundled}")
    string(APPEND entries "    <file alias=\"${name}\">${bundled}</file>\n")
    list(APPEND found "${source_dir}/${name}")
  endforeach()
  set(qrc "${output_dir}/settings.qrc")
  if(entries STREQUAL "")
    file(REMOVE "${qrc}" "${qrc}.in")
    set(${out_qrc} "" PARENT_SCOPE)
  else()
    file(WRITE "${qrc}.in" "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
    # Unchanged content keeps its time stamp, so rcc does not run again.
    configure_file("${qrc}.in" "${qrc}" COPYONLY)
    set(${out_qrc} "${qrc}" PARENT_SCOPE)
  endif()
  set(${out_sources} "${found}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED SOURCE AND DEFINED OUTPUT)
  sarvel_filter_settings("${SOURCE}" "${OUTPUT}")
endif()
