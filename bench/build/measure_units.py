#!/usr/bin/env python3
"""The CPU of compiling chosen translation units of a build, without another build.

Usage: measure_units.py BUILD REGEX [--jobs N] [--cores LIST]

Compiles every unit of BUILD (compile_commands.json) whose object path matches
REGEX with the build's own command line (its precompiled header, no compiler
cache) into a temporary folder, and prints for each its CPU (user + system, from
wait4), the compiler's peak memory and the object's size, then the sum. Run it
on two build folders side by side (say before and after a change of groups or
of a header) with --jobs 1 each, so that both see the same load.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("regex")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--cores", default=None)
    args = ap.parse_args()
    entries = json.load(open(os.path.join(args.build, "compile_commands.json")))
    pattern = re.compile(args.regex)
    tmp = tempfile.mkdtemp(prefix="units_")
    jobs = []
    for entry in entries:
        words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        compiler = next(i for i, w in enumerate(words) if re.search(r"(g\+\+|c\+\+)$", w))
        words = words[compiler:]
        out = words[words.index("-o") + 1]
        if not pattern.search(out):
            continue
        for flag in ("-MF", "-MT"):
            if flag in words:
                i = words.index(flag)
                del words[i : i + 2]
        words = [w for w in words if w != "-MD"]
        words[words.index("-o") + 1] = os.path.join(tmp, f"{len(jobs)}.o")
        jobs.append((out, entry["directory"], words))
    lock = threading.Lock()
    results = []

    def run(job):
        out, directory, words = job
        command = (["taskset", "-c", args.cores] if args.cores else []) + words
        env = dict(os.environ, CCACHE_DISABLE="1")
        process = subprocess.Popen(command, cwd=directory, env=env, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(process.pid, 0)
        errors = process.stderr.read().decode(errors="replace")
        obj = words[words.index("-o") + 1]
        size = os.path.getsize(obj) // 1024 if os.path.exists(obj) else 0
        cpu = usage.ru_utime + usage.ru_stime
        with lock:
            if status != 0:
                print(f"  failed: {out}: {errors[-600:]}")
            results.append(cpu)
            print(f"{cpu:7.1f} s CPU {usage.ru_maxrss // 1024:6d} MB {size:7d} KB  {out}", flush=True)

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        list(pool.map(run, jobs))
    print(f"{len(results)} translation units, {sum(results):.0f} s CPU")


if __name__ == "__main__":
    main()
