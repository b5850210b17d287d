#!/usr/bin/env bash
# measure_unity_groups.sh SRC N: configures SRC with the application's groups of N files in ./bN,
# builds what the application stands on, then times (CPU and wall) a clean build of App on
# cores 0 and 1 without the compiler cache, and the rebuild after a one-line edit of the funeral
# form and of the funeral list page (appended to SRC and removed again: give it a copy of the
# tree). See docs/BUILD.md.
set -euo pipefail
src=$1; n=$2
b=${MEASURE_DIR:-$PWD}/b$n
rm -rf "$b"
export CCACHE_DISABLE=1
cmake -S "$src" -B "$b" -G Ninja -DSARVEL_BUILD_TESTS=OFF -DSARVEL_APP_UNITY_GROUP_FILES=$n >/dev/null
groups=$(ls "$b"/src/app/*_unity/*.cpp | wc -l)
# What the app layers stand on, untimed.
pre=$(cd "$b" && ninja -t targets all | grep -o '^sarvel_platform_[a-z_]*:\|^sarvel_pch:\|^sarvel_sqlgen:' | tr -d : | sort -u | tr '\n' ' ')
taskset -c 0,1 cmake --build "$b" -j2 --target $pre >/dev/null
TIMEFORMAT="%R %U %S"
{ time taskset -c 0,1 cmake --build "$b" -j2 --target App >/dev/null ; } 2> "$b/clean.time"
one() {
  local f=$1
  echo "// measure" >> "$src/$f"
  { time taskset -c 0,1 cmake --build "$b" -j2 --target App >/dev/null ; } 2> "$b/edit.time"
  sed -i '$ d' "$src/$f"
  echo "$(basename $f) $(cat $b/edit.time)"
}
echo "N=$n groups=$groups clean(wall user sys)=$(cat $b/clean.time)"
one src/app/features/sacraments/funerals/presentation/widgets/funeral_form_dialog.cpp
one src/app/features/sacraments/funerals/presentation/pages/funerals_list_page.cpp
# restore the build to the source as it is
taskset -c 0,1 cmake --build "$b" -j2 --target App >/dev/null
