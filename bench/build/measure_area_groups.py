#!/usr/bin/env python3
"""What smaller unity groups would cost, area by area, without another build.

Usage: measure_area_groups.py BUILD REGEX SIZES [--jobs N] [--cores LIST] [--watch FILE...]

For every unity group file of BUILD whose path in BUILD matches REGEX (for
instance "features_sacraments_" for the registers' screens and data layers), regroups
its sources as sarvel_unity would at each group size in SIZES (comma
separated; "0" is the group as built), compiles each group with the group
file's own command line (the build's precompiled header, no compiler cache),
and prints the CPU time (user + system, from wait4) of each grouping: the sum
over the areas, which is what a clean build pays, and the group of each
watched source (relative to src/app), which is what an edit of it pays.
Objects go to a temporary folder; the build is left as it is.
"""

import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def buckets_for(count, size):
    buckets = 1
    while buckets < 64 and count > buckets * size:
        buckets *= 2
    return buckets


def regroup(members, size, app):
    """members: absolute sources of one area; the groups sarvel_unity makes of them."""
    if size == 0:
        return [members]
    if size == 1:
        return [[m] for m in members]
    buckets = buckets_for(len(members), size)
    groups = {}
    for path in members:
        rel = os.path.relpath(path, app)
        bucket = int(hashlib.md5(rel.encode()).hexdigest()[:6], 16) % buckets
        groups.setdefault(bucket, []).append(path)
    return [groups[k] for k in sorted(groups)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("regex")
    ap.add_argument("sizes")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--cores", default=None)
    ap.add_argument("--watch", nargs="*", default=[])
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    root = None
    entries = json.load(open(os.path.join(build, "compile_commands.json")))
    areas = []  # (name, command words, directory, members)
    for entry in entries:
        file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if "_unity" + os.sep not in file or not re.search(args.regex, os.path.relpath(file, build)):
            continue
        text = open(file, encoding="utf-8").read()
        members = [os.path.normpath(os.path.join(os.path.dirname(file), inc)) for inc in INCLUDE.findall(text)]
        members = [m for m in members if not m.endswith("mocs_compilation.cpp")]
        words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        compiler = next(i for i, w in enumerate(words) if re.search(r"(g\+\+|c\+\+)$", w))
        words = words[compiler:]
        for i, w in enumerate(words):
            if w in ("-o", "-c"):
                words[i + 1] = None
        words = [w for w in words if w not in ("-o", "-c", None)]
        if root is None:
            src = next(m for m in members)
            root = src[: src.index(os.sep + "src" + os.sep + "app" + os.sep)]
        areas.append((os.path.basename(file), words, entry["directory"], members))
    app = os.path.join(root, "src", "app")
    watch = [os.path.join(app, w) for w in args.watch]
    tmp = tempfile.mkdtemp(prefix="area_groups_")
    jobs = []  # (size, area, index, members)
    sizes = [int(s) for s in args.sizes.split(",")]
    for size in sizes:
        for name, words, directory, members in areas:
            for index, group in enumerate(regroup(members, size, app)):
                jobs.append((size, name, index, group, words, directory))
    lock = threading.Lock()

    def run(job):
        size, name, index, group, words, directory = job
        stem = f"{size}_{name[:-4]}_{index}"
        if len(group) == 1:
            source = group[0]
        else:
            source = os.path.join(tmp, stem + ".cpp")
            with open(source, "w") as out:
                out.write("".join(f'#include "{m}"\n' for m in group))
        command = words + ["-c", source, "-o", os.path.join(tmp, stem + ".o")]
        if args.cores:
            command = ["taskset", "-c", args.cores] + command
        process = subprocess.Popen(command, cwd=directory, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(process.pid, 0)
        errors = process.stderr.read().decode(errors="replace")
        cpu = usage.ru_utime + usage.ru_stime
        with lock:
            if status != 0:
                print(f"  failed: {stem}: {errors[-600:]}")
        return size, name, group, cpu

    results = []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(run, jobs))
    for size in sizes:
        mine = [r for r in results if r[0] == size]
        total = sum(r[3] for r in mine)
        label = "as built" if size == 0 else f"groups of {size}"
        print(f"{label}: {len(mine)} translation units, {total:.0f} s CPU")
        for w in watch:
            for _, name, group, cpu in mine:
                if w in group:
                    print(f"  {os.path.basename(w)}: its group of {len(group)} file(s) {cpu:.1f} s CPU")


if __name__ == "__main__":
    main()
