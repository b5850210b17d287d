#!/usr/bin/env python3
"""The source check's rule for features on a small tree of its own: a feature
includes only the features its CMakeLists.txt names, names none it does not
include, uses none of a layer above its own, and every feature folder declares
itself."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "..", "scripts", "check-sources")


class FeatureUses(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        self.feature("mailing", "sarvel_feature(mailing LAYER services)", {"mail.h": ""})
        self.feature("auth", "sarvel_feature(auth LAYER account USES mailing)",
                     {"sign_in.cpp": '#include "features/mailing/mail.h"\n', "sign_in.h": ""})
        self.feature("offerings", "sarvel_feature(offerings\n  LAYER registers\n  USES auth)  # the sign-in's user",
                     {"book.cpp": '#include "features/auth/sign_in.h"\n'})

    def tearDown(self):
        self.tmp.cleanup()

    def feature(self, name, declaration, files):
        folder = os.path.join(self.root, "src", "app", "features", name)
        os.makedirs(folder, exist_ok=True)
        if declaration is not None:
            with open(os.path.join(folder, "CMakeLists.txt"), "w") as f:
                f.write(declaration + "\n")
        for file, text in files.items():
            with open(os.path.join(folder, file), "w") as f:
                f.write(text)

    def check(self):
        done = subprocess.run([sys.executable, TOOL, self.root], capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_declared_uses_pass(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_each_fault_is_named(self):
        cases = [
            ("an include it does not declare",
             lambda: self.feature("offerings", None, {"more.cpp": '#include "features/mailing/mail.h"\n'}),
             "features/offerings includes features/mailing, which its CMakeLists.txt does not name under USES"),
            ("a use it does not include",
             lambda: self.feature("offerings", "sarvel_feature(offerings LAYER registers USES auth mailing)", {}),
             "USES mailing, which none of its files includes"),
            ("a use of the layer above",
             lambda: self.feature("auth", "sarvel_feature(auth LAYER account USES mailing offerings)",
                                  {"up.cpp": '#include "features/offerings/book.h"\n'}),
             "USES offerings, a feature of the layer above (registers)"),
            ("a folder without its declaration",
             lambda: self.feature("spotlight", None, {"search.cpp": ""}),
             "src/app/features/spotlight/CMakeLists.txt: missing"),
            ("a use that is no feature",
             lambda: self.feature("auth", "sarvel_feature(auth LAYER account USES mailing nowhere)", {}),
             "USES nowhere, which is no feature"),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                change()
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
