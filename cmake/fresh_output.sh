#!/bin/sh
# Compiler launcher of the precompiled headers: removes the command's output
# (-o <file>) before running it. While an older .gch sits beside the header,
# the compiler cache's preprocessing pass loads it instead of reading the
# headers, so a changed header could be answered with the stale header.
previous=
for arg in "$@"; do
  if [ "$previous" = "-o" ]; then rm -f "$arg"; fi
  previous=$arg
done
exec "$@"
