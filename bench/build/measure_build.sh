#!/usr/bin/env bash
# measure_build.sh SRC OUT: the build's two figures on cores 0 and 1, compiler cache off.
#  1. a clean build and the whole suite as scripts/test runs them (-j2 build, -j8 tests);
#  2. the rebuild after a one-line edit (an appended comment line, removed again) of the
#     funeral form and of the funeral list page, through the program a developer runs
#     (Sarvel) and, after another edit, through the test executable of the register screens.
# Wall and CPU (user + system) of each step; the load average is sampled every 30 s into
# OUT/load.log. SRC is edited and restored: give it a copy of the tree (git archive) with
# tests/conformance/node_modules. With MEASURE_BUILD=<dir>, only the edits, in that
# existing build of SRC (built before, with or without the compiler cache). See docs/BUILD.md.
set -euo pipefail
src=$(cd "$1" && pwd); out=$(mkdir -p "$2" && cd "$2" && pwd)
build="${MEASURE_BUILD:-$out/build}"
cores=${MEASURE_CORES:-0,1}
export CCACHE_DISABLE=1
(while :; do echo "$(date -u +%T) $(cut -d' ' -f1-3 /proc/loadavg)"; sleep 30; done) > "$out/load.log" &
sampler=$!
trap 'kill $sampler' EXIT
TIMEFORMAT="%R s wall, %U s user, %S s system"
echo "load at start: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -z "${MEASURE_BUILD:-}" ]; then
  rm -rf "$build"
  # scripts/test prints the build's and the tests' times apart; this one adds the configure.
  { time (cd "$src" && SARVEL_BUILD_DIR="$build" taskset -c "$cores" scripts/test > "$out/test.log" 2>&1) ; } 2> "$out/total.time" || true
  grep -E '^(build|tests):|tests passed|tests failed' "$out/test.log" || true
  echo "clean build + tests, configure included: $(cat "$out/total.time")"
fi
edit() {  # edit FILE TARGET
  local file=$1 target=$2
  cp -p "$src/$file" "$out/original"
  echo "// measure" >> "$src/$file"
  { time taskset -c "$cores" cmake --build "$build" -j2 --target "$target" > "$out/edit.log" 2>&1 ; } 2> "$out/edit.time"
  # Back with its old time, so that the next edit's build does not recompile this one's group.
  cp -p "$out/original" "$src/$file"
  echo "$(basename "$file") -> $target: $(cat "$out/edit.time") ($(grep -c '^\[' "$out/edit.log") steps)"
}
for f in src/app/features/sacraments/funerals/presentation/widgets/funeral_form_dialog.cpp \
         src/app/features/sacraments/funerals/presentation/pages/funerals_list_page.cpp; do
  edit "$f" Sarvel
  edit "$f" app_register_screens_tests
done
# Leave the build matching the source again.
taskset -c "$cores" cmake --build "$build" -j2 --target Sarvel app_register_screens_tests > /dev/null
echo "load at end: $(cut -d' ' -f1-3 /proc/loadavg)"
