#!/usr/bin/env python3
"""The interface catalogues (src/app/l10n/translations/sarvel_<code>.ts) against the sources.

  update --source src/app --also build/generated --lupdate LUPDATE
      brings every catalogue up to the sources (new texts unfinished, gone ones dropped)
  start CODE --source src/app --also build/generated --lupdate LUPDATE
      starts the catalogue of a new language: every text of the sources, unfinished
  check --source src/app --also build/generated --lupdate LUPDATE --lrelease LRELEASE
      fails when a catalogue of a language the interface offers misses a translation
      of a source text, when any catalogue keeps one of a text the sources no longer
      have or does not compile, and when a source text begins or ends with a space
      (a value glued to it: one text with %1 lets each language place the value);
      for a language not offered yet it reports how much is left to translate

The languages offered are the rows of l10n/interface_languages.cpp.

Polish is the source language: its catalogue holds only the plural forms.
translations/locale_texts/locale_texts_<code>.ts hold the texts that follow the locale's
language code (the assistants, the import screens) in a language
the interface has no catalogue of: only a text the sources lost or a file that does
not compile is a fault there.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tsfile  # noqa: E402


def catalogues(source):
    folder = os.path.join(source, "l10n", "translations")
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.startswith("sarvel_") and f.endswith(".ts"))


def partial_catalogues(source):
    folder = os.path.join(source, "l10n", "translations", "locale_texts")
    if not os.path.isdir(folder):
        return []
    return sorted(os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(".ts"))


LANGUAGE_ROW = re.compile(r'^\s*\{"([a-z]{2,3}(?:_[A-Z]{2})?)",', re.M)


def offered_languages(source):
    with open(os.path.join(source, "l10n", "interface_languages.cpp"), encoding="utf-8") as f:
        return set(LANGUAGE_ROW.findall(f.read()))


def language_of(path):
    return os.path.basename(path).rsplit("_", 1)[1][:-len(".ts")]


def lupdate(tool, source, ts, keep_obsolete, also=()):
    lang = language_of(ts)
    cmd = [tool, source, *also, "-extensions", "cpp,h", "-locations", "none", "-source-language", "pl",
           "-target-language", lang, "-silent"]
    if not keep_obsolete:
        cmd.append("-no-obsolete")
    if lang == "pl":
        cmd.append("-pluralonly")
    cmd += ["-ts", ts]
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f"lupdate failed for {ts}:\n{done.stdout}{done.stderr}")


def faults(path):
    """The catalogue's missing and obsolete translations, as lines."""
    out = []
    for m in tsfile.read(path)[2]:
        where = f"{m.context}: \"{m.source}\"" + (f" ({m.comment})" if m.comment else "")
        if m.state in ("vanished", "obsolete"):
            out.append(f"obsolete {where}")
        elif m.state == "unfinished" or (m.forms and not all(m.forms)) or (not m.numerus and not m.translation):
            out.append(f"missing {where}")
    return out


def glued(path):
    """Source texts that begin or end with a space: a value glued to a piece of text."""
    out = []
    for m in tsfile.read(path)[2]:
        if m.state in ("vanished", "obsolete"):
            continue
        if m.source != m.source.strip(" \u00a0"):
            out.append(f"glued {m.context}: \"{m.source}\"")
    return out


def unfinished_share(path):
    messages = [m for m in tsfile.read(path)[2] if m.state not in ("vanished", "obsolete")]
    left = sum(1 for m in messages if m.state == "unfinished" or (m.forms and not all(m.forms)) or
               (not m.numerus and not m.translation))
    return left, len(messages)


def outside_bmp_removed(text):
    return "".join(chr(ord(c) & 0xFFFF) for c in text)


def paired(lines):
    """lupdate 6.4 reads a \\U escape beyond the Basic Multilingual Plane (an emoji) as
    its low 16 bits: a text of the catalogue and the same text so cut are one."""
    missing = {outside_bmp_removed(l[len("missing "):]) for l in lines if l.startswith("missing ")}
    obsolete = {outside_bmp_removed(l[len("obsolete "):]) for l in lines if l.startswith("obsolete ")}
    same = missing & obsolete
    return [l for l in lines if outside_bmp_removed(l.split(" ", 1)[1]) not in same]


def check(args):
    failed = False
    offered = offered_languages(args.source)
    glue_checked = False
    with tempfile.TemporaryDirectory() as tmp:
        # A partial catalogue (a language the interface has none of) holds only
        # some texts: there only a text the sources lost is a fault.
        for ts, partial in [(ts, False) for ts in catalogues(args.source)] + \
                           [(ts, True) for ts in partial_catalogues(args.source)]:
            name = os.path.basename(ts)
            qm = os.path.join(tmp, name[:-3] + ".qm")
            done = subprocess.run([args.lrelease, ts, "-qm", qm], capture_output=True, text=True)
            if done.returncode != 0 or "rror" in done.stderr:
                print(f"{name} does not compile:\n{done.stdout}{done.stderr}")
                failed = True
            copy = os.path.join(tmp, name)
            shutil.copy(ts, copy)
            lupdate(args.lupdate, args.source, copy, keep_obsolete=True, also=args.also)
            in_progress = not partial and language_of(ts) not in offered
            for line in paired(faults(copy)):
                if line.startswith("obsolete ") or not (partial or in_progress):
                    print(f"{name}: {line}")
                    failed = True
            if in_progress:
                left, total = unfinished_share(copy)
                share = 100.0 * left / total if total else 0.0
                print(f"{name}: not offered yet; {left} of {total} texts left to translate ({share:.1f} %)")
            if not partial and language_of(ts) != "pl" and not glue_checked:
                # The sources are the same in every catalogue: one says which are glued.
                glue_checked = True
                for line in glued(copy):
                    print(line)
                    failed = True
    # Polish is the source language: its texts need no catalogue.
    missing = sorted(offered - {"pl"} - {language_of(ts) for ts in catalogues(args.source)})
    for code in missing:
        print(f"interface_languages.cpp offers {code}, which has no catalogue sarvel_{code}.ts")
        failed = True
    if failed:
        print("Bring the catalogues up to the sources with `cmake --build build --target sarvel_lupdate`, "
              "then translate what is missing; a glued text becomes one text with %1 (docs/DEVELOPING.md).")
    return 1 if failed else 0


def start(args):
    folder = os.path.join(args.source, "l10n", "translations")
    ts = os.path.join(folder, f"sarvel_{args.code}.ts")
    if os.path.exists(ts):
        raise SystemExit(f"{ts} exists already")
    if not re.fullmatch(r"[a-z]{2,3}(_[A-Z]{2})?", args.code):
        raise SystemExit(f"not a language code: {args.code}")
    lupdate(args.lupdate, args.source, ts, keep_obsolete=False, also=args.also)
    left, total = unfinished_share(ts)
    print(f"{ts}: {total} texts, {left} to translate; add its row to l10n/interface_languages.cpp "
          "once it is translated")
    return 0


MESSAGE = re.compile(r"<message[^>]*>\s*<source>(.*?)</source>.*?</message>", re.S)


def beyond_bmp_kept(before, after):
    """lupdate 6.4 writes a text beyond the Basic Multilingual Plane as its low 16
    bits, unfinished, in place of the entry (paired()): the entry as it was goes back."""
    for m in MESSAGE.finditer(before):
        source = m.group(1)
        if all(ord(c) <= 0xFFFF for c in source):
            continue
        cut = re.compile(r"<message[^>]*>\s*<source>" + re.escape(outside_bmp_removed(source)) +
                         r"</source>.*?</message>", re.S)
        after = cut.sub(lambda _, whole=m.group(0): whole, after)
    return after


def update(args):
    for ts in catalogues(args.source):
        with open(ts, encoding="utf-8") as f:
            before = f.read()
        lupdate(args.lupdate, args.source, ts, keep_obsolete=False, also=args.also)
        with open(ts, encoding="utf-8") as f:
            after = f.read()
        kept = beyond_bmp_kept(before, after)
        if kept != after:
            with open(ts, "w", encoding="utf-8") as f:
                f.write(kept)
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("command", choices=("check", "update", "start"))
    ap.add_argument("code", nargs="?", help="with start: the new language's code")
    ap.add_argument("--source", required=True)
    ap.add_argument("--lupdate", required=True)
    ap.add_argument("--lrelease")
    ap.add_argument("--also", action="append", default=[],
                    help="another folder of sources: the generated record kinds")
    args = ap.parse_args()
    if args.command == "start":
        if not args.code:
            ap.error("start needs the new language's code")
        return start(args)
    return check(args) if args.command == "check" else update(args)


if __name__ == "__main__":
    sys.exit(main())
