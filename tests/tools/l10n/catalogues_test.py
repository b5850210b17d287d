#!/usr/bin/env python3
"""The catalogue check on a small tree of its own: a text glued to a value fails
it, a language not offered yet is reported with what is left and does not fail
it, an offered language that misses a text does, and a new language starts with
every text unfinished.

  catalogues_test.py LUPDATE LRELEASE"""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "..", "tools", "l10n", "catalogues.py")
LUPDATE, LRELEASE = sys.argv[1], sys.argv[2]

PAGE = '''#include <QCoreApplication>
QString a(int n) { return QCoreApplication::translate("Page", "Zapisz"); }
QString b(const QString &x) { return QCoreApplication::translate("Page", "Błąd: %1").arg(x); }
'''
GLUED = '''#include <QCoreApplication>
QString c(const QString &x) { return QCoreApplication::translate("Page", "Błąd zapisu: ") + x; }
'''
LANGUAGES = '''namespace sarvel {
constexpr InterfaceLanguageRow kInterfaceLanguages[] = {
    {"pl", "Polski"},
    {"en", "English"},
};
}
'''


def catalogue(language, translations):
    messages = "".join(
        f"    <message>\n        <source>{s}</source>\n        <translation>{t}</translation>\n    </message>\n"
        for s, t in translations)
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}" '
            f'sourcelanguage="pl">\n<context>\n    <name>Page</name>\n{messages}</context>\n</TS>\n')


class CataloguesCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "app")
        os.makedirs(os.path.join(self.src, "l10n", "translations"))
        self.write("page.cpp", PAGE)
        self.write("l10n/interface_languages.cpp", LANGUAGES)
        self.write("l10n/translations/sarvel_en.ts",
                   catalogue("en", [("Zapisz", "Save"), ("Błąd: %1", "Error: %1")]))

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.src, name), "w", encoding="utf-8") as f:
            f.write(text)

    def run_tool(self, *args):
        done = subprocess.run([sys.executable, TOOL, *args, "--source", self.src, "--lupdate", LUPDATE,
                               *(["--lrelease", LRELEASE] if args[0] == "check" else [])],
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_a_complete_tree_passes_and_a_glued_text_fails(self):
        code, out = self.run_tool("check")
        self.assertEqual(code, 0, out)
        self.write("glued.cpp", GLUED)
        self.write("l10n/translations/sarvel_en.ts", catalogue(
            "en", [("Zapisz", "Save"), ("Błąd: %1", "Error: %1"), ("Błąd zapisu: ", "Saving failed: ")]))
        code, out = self.run_tool("check")
        self.assertEqual(code, 1, out)
        self.assertIn('glued Page: "Błąd zapisu: "', out)

    def test_a_language_in_progress_is_reported_and_an_offered_one_must_be_whole(self):
        code, out = self.run_tool("start", "de")
        self.assertEqual(code, 0, out)
        with open(os.path.join(self.src, "l10n", "translations", "sarvel_de.ts"), encoding="utf-8") as f:
            started = f.read()
        self.assertEqual(started.count('type="unfinished"'), 2, started)
        self.assertIn('language="de"', started)
        code, out = self.run_tool("check")
        self.assertEqual(code, 0, out)
        self.assertIn("sarvel_de.ts: not offered yet; 2 of 2 texts left to translate (100.0 %)", out)
        # Offered before it is translated: the check fails on every text it misses.
        self.write("l10n/interface_languages.cpp", LANGUAGES.replace('{"en", "English"},', '{"en", "English"},\n    {"de", "Deutsch"},'))
        code, out = self.run_tool("check")
        self.assertEqual(code, 1, out)
        self.assertIn('sarvel_de.ts: missing Page: "Zapisz"', out)
        # A language offered without a catalogue at all is refused too.
        self.write("l10n/interface_languages.cpp", LANGUAGES.replace('{"en", "English"},', '{"en", "English"},\n    {"cs", "Čeština"},'))
        code, out = self.run_tool("check")
        self.assertIn("offers cs, which has no catalogue", out)
        self.assertEqual(code, 1, out)
        # Starting a language twice keeps the first.
        code, out = self.run_tool("start", "de")
        self.assertNotEqual(code, 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
