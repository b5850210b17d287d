cmake_minimum_required(VERSION 3.21)
# Runs the settings filter of the build on small files: public keys are kept
# as written, unread keys are left out, a secret key fails; and the resource
# list of a source tree: its candidates under their own names, none without.
# cmake -DMODULE=<cmake/SarvelSettings.cmake> -DWORK=<folder> -P settings_bundle_test.cmake

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(filter name text out_result out_text)
  file(WRITE "${WORK}/${name}" "${text}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${WORK}/${name} -DOUTPUT=${WORK}/${name}.out -P "${MODULE}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(bundled "")
  if(EXISTS "${WORK}/${name}.out")
    file(READ "${WORK}/${name}.out" bundled)
  endif()
  set(${out_text} "${bundled}" PARENT_SCOPE)
  set(last_stderr "${stderr}" PARENT_SCOPE)
endfunction()

# expect(<message> <condition...>)
function(expect message)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${message}")
  endif()
endfunction()

# Public keys survive byte for byte (quotes, export, semicolons, brackets); others go.
filter(public.env [=[
# local back end
export SUPABASE_URL="http://127.0.0.1:54321"
SUPABASE_ANON_KEY=eyJhbGciOiJIUzI1NiJ9.eyJyb2xlIjoiYW5vbiJ9.sig
APP_ENV=development ; note [x]
UNUSED_FLAG=1
UPDATE_SIGNING_PUBLIC_KEY=MCowBQYDK2VwAyEAq1fS+0Xx6G1bS9tU7s1P8Kq0wXz8yQ0m1J2nZ3kL4oA=
]=] result bundled)
expect("public settings were refused: ${last_stderr}" result EQUAL 0)
string(FIND "${bundled}" "export SUPABASE_URL=\"http://127.0.0.1:54321\"\n" at)
expect("SUPABASE_URL line not kept: ${bundled}" NOT at EQUAL -1)
string(FIND "${bundled}" "SUPABASE_ANON_KEY=eyJhbGciOiJIUzI1NiJ9.eyJyb2xlIjoiYW5vbiJ9.sig\n" at)
expect("anon key line not kept: ${bundled}" NOT at EQUAL -1)
string(FIND "${bundled}" "APP_ENV=development ; note [x]\n" at)
expect("line with a semicolon and brackets changed: ${bundled}" NOT at EQUAL -1)
string(FIND "${bundled}" "UPDATE_SIGNING_PUBLIC_KEY=MCowBQYDK2VwAyEAq1fS+0Xx6G1bS9tU7s1P8Kq0wXz8yQ0m1J2nZ3kL4oA=\n" at)
expect("the public signing key was not bundled: ${bundled}" NOT at EQUAL -1)
string(FIND "${bundled}" "UNUSED_FLAG" at)
expect("a key the application does not read was bundled: ${bundled}" at EQUAL -1)
string(FIND "${bundled}" "local back end" at)
expect("comments are not bundled" at EQUAL -1)

# Every secret form fails the build, wherever it stands in the file.
foreach(line "SUPABASE_SERVICE_ROLE_KEY=abc" "OPENROUTER_API_KEY=sk-or-1" "LISTMONK_PASSWORD=pw"
             "export OPENPANEL_CLIENT_SECRET=s" "RESEND_API_KEY='re_1'" "GITHUB_TOKEN=ghp_1" "JWT_SECRET=x"
             "  db_password = x" "UPDATE_SIGNING_PRIVATE_KEY=k")
  filter(secret.env "SUPABASE_URL=https://db.example.org\n${line}\n" result bundled)
  expect("secret line accepted: ${line}" NOT result EQUAL 0)
  string(FIND "${last_stderr}" "Secret setting" at)
  expect("no clear message for ${line}: ${last_stderr}" NOT at EQUAL -1)
endforeach()

# The resource list names each candidate of a tree under its own name, pointing
# at the filtered copy; a tree without any gets no resource file, and one whose
# last candidate went away loses it.
include("${MODULE}")
set(tree "${WORK}/tree")
set(out "${WORK}/tree-build")
file(WRITE "${tree}/assets/.env" "SUPABASE_URL=https://db.example.org\nUNUSED_FLAG=1\n")
file(WRITE "${tree}/.env" "APP_ENV=production\n")
file(WRITE "${tree}/assets/other.env" "APP_ENV=ignored\n")
sarvel_settings_resources("${tree}" "${out}" qrc sources)
expect("no resource file for a tree with settings" EXISTS "${qrc}")
file(READ "${qrc}" listed)
foreach(name "assets/.env" ".env")
  string(MAKE_C_IDENTIFIER "${name}" bundled_name)
  string(FIND "${listed}" "<file alias=\"${name}\">${out}/settings/${bundled_name}</file>" at)
  expect("${name} not listed: ${listed}" NOT at EQUAL -1)
endforeach()
string(FIND "${listed}" "other.env" at)
expect("a file that is no candidate was listed: ${listed}" at EQUAL -1)
file(READ "${out}/settings/assets__env" filtered)
string(COMPARE EQUAL "${filtered}" "SUPABASE_URL=https://db.example.org\n" is_filtered)
expect("the listed copy is not the filtered one: ${filtered}" is_filtered)
list(LENGTH sources found)
expect("candidates found: ${sources}" found EQUAL 2)

file(REMOVE "${tree}/assets/.env" "${tree}/.env")
sarvel_settings_resources("${tree}" "${out}" qrc sources)
expect("a tree without settings has a resource file: ${qrc}" NOT qrc)
expect("the stale resource file stayed" NOT EXISTS "${out}/settings.qrc")
expect("candidates found in an empty tree: ${sources}" NOT sources)
