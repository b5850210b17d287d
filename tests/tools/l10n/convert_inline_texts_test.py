#!/usr/bin/env python3
"""The conversion of inline four-language texts, on a small tree of its own:
both argument orders of tr4, a count, a forwarder, a text table, a schema label,
what it must leave, a second run that changes nothing, the other pickers, the
described texts and the counts an earlier run left."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "..", "tools", "l10n", "convert_inline_texts.py")
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "l10n"))
import tsfile  # noqa: E402

PAGE = r'''#include "core/utils/ui_language.h"

namespace sarvel {
// tr4("w komentarzu", "in a comment", "x", "y") stays
QString a() { return tr4("Zapisz", "Save", "Enregistrer", "Salva"); }
QString b(UiLang l) { return tr4(l, "Zapisz", "Save", "Salva", "Enregistrer"); }
QString c(int n) { return tr4("Usunięto %1 rekordów", "Deleted %1 records", "%1 enregistrements supprimés",
                              "Eliminati %1 record").arg(n); }
QString d(int n) { return QString::number(n) + tr4(" transakcji", " transactions", " transactions", " transazioni"); }
QString e() { return tr4("Otwórz", "Open", "Ouvrir", "Apri") + tr4("Otwórz", "Opening", "Ouverture", "Apertura"); }
QString f(const char *x) { return tr4(x, "en", "fr", "it"); }
QString g() { return tr4(" r.", "", "", ""); }
// One answer, Polish first.
QString L(const char *pl, const char *en, const char *fr, const char *it) { return tr4(pl, en, fr, it); }
QString h() { return L("Pomoc", "Help", "Aide", "Aiuto"); }
const InlineText kTexts[] = {
    {"title", "Ustawienia", "Settings", "Impostazioni", "Param\xc3\xa8tres"},
};
}  // namespace sarvel
'''
SCHEMA = 'table x\n  kind X ; path=x\n  a text ; form_label="Imię|First name|Prénom|Nome" samples="Jan|Anna"\n'
SHARED = 'QString AppLocalizations{0}::help() const {{ return QStringLiteral("{1}"); }}\n'


class ConvertInlineTextsTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.write("src/app/features/demo/demo_page.cpp", PAGE)
        self.write("src/app/data/local/tables/tables.schema", SCHEMA)
        for code, text in (("Pl", "Pomoc"), ("En", "Help"), ("Fr", "Aide"), ("It", "Aiuto")):
            self.write(f"src/app/l10n/generated/app_localizations_{code.lower()}.cpp", SHARED.format(code, text))

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, rel):
        with open(os.path.join(self.root, rel), encoding="utf-8") as f:
            return f.read()

    def run_tool(self):
        done = subprocess.run([sys.executable, TOOL, "--root", self.root], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stderr

    def catalogue(self, lang):
        return {m.key: m for m in tsfile.read(os.path.join(self.root, f"src/app/l10n/translations/sarvel_{lang}.ts"))[2]}

    def test_converts_both_orders_counts_forwarders_and_tables(self):
        report = self.run_tool()
        page = self.read("src/app/features/demo/demo_page.cpp")
        self.assertIn('QString a() { return QCoreApplication::translate("DemoPage", "Zapisz"); }', page)
        self.assertIn('QString b(UiLang l) { return catalogueOf(l).translate("DemoPage", "Zapisz"); }', page)
        self.assertIn('translate("DemoPage", "Usunięto %n rekordów", nullptr, n); }', page)
        self.assertIn('return QCoreApplication::translate("DemoPage", "%n transakcji", nullptr, n); }', page)
        self.assertIn('QString h() { return QCoreApplication::translate("DemoPage", "Pomoc"); }', page)
        self.assertNotIn("QString L(", page)
        self.assertNotIn("Polish first", page)
        self.assertIn('{"title", "DemoPage", QT_TRANSLATE_NOOP("DemoPage", "Ustawienia")}', page)
        self.assertIn("const CatalogueText kTexts[]", page)
        self.assertIn('// tr4("w komentarzu"', page)
        # Left as they were, and said so.
        self.assertIn('tr4(x, "en", "fr", "it")', page)
        self.assertIn('tr4(" r.", "", "", "")', page)
        self.assertIn("demo_page.cpp:11: tr4 with arguments that are not literals", report)
        self.assertIn("demo_page.cpp:12: tr4 where a language shows nothing", report)

        en, fr, it, pl = (self.catalogue(x) for x in ("en", "fr", "it", "pl"))
        # The UiLang overload is Polish, English, Italian, French.
        self.assertEqual(fr[("DemoPage", "Zapisz", "")].translation, "Enregistrer")
        self.assertEqual(it[("DemoPage", "Zapisz", "")].translation, "Salva")
        self.assertEqual(fr[("DemoPage", "Ustawienia", "")].translation, "Paramètres")
        # One source, two translations: the second is told apart.
        self.assertEqual(en[("DemoPage", "Otwórz", "")].translation, "Open")
        self.assertEqual(en[("DemoPage", "Otwórz", "Opening")].translation, "Opening")
        self.assertIn('QCoreApplication::translate("DemoPage", "Otwórz", "Opening")', page)
        self.assertEqual(pl[("DemoPage", "Usunięto %n rekordów", "")].forms,
                         ["Usunięto %n rekord", "Usunięto %n rekordy", "Usunięto %n rekordów"])
        self.assertEqual(en[("DemoPage", "Usunięto %n rekordów", "")].forms, ["Deleted %n record", "Deleted %n records"])
        self.assertEqual(it[("DemoPage", "%n transakcji", "")].forms, ["%n transazione", "%n transazioni"])
        self.assertNotIn(("DemoPage", "Zapisz", ""), pl)  # Polish holds the plural forms only
        self.assertEqual(en[("RecordKinds", "Imię", "")].translation, "First name")
        self.assertEqual(it[("AppLocalizations", "Pomoc", "")].translation, "Aiuto")
        schema = self.read("src/app/data/local/tables/tables.schema")
        self.assertIn('form_label="Imię" samples="Jan|Anna"', schema)

    def test_a_second_run_changes_nothing_and_takes_new_calls(self):
        self.run_tool()
        first = {rel: self.read(rel) for rel in ("src/app/features/demo/demo_page.cpp",
                                                  "src/app/l10n/translations/sarvel_en.ts")}
        self.run_tool()
        for rel, text in first.items():
            self.assertEqual(self.read(rel), text, rel)
        self.write("src/app/features/demo/other_page.cpp",
                   'QString z() { return tr4("Zapisz", "Store", "Stocker", "Memorizza"); }\n')
        self.run_tool()
        en = self.catalogue("en")
        self.assertEqual(en[("DemoPage", "Zapisz", "")].translation, "Save")
        self.assertEqual(en[("OtherPage", "Zapisz", "")].translation, "Store")

    def test_pickers_described_texts_and_counts_left_by_an_earlier_run(self):
        self.write("src/app/features/demo/more_page.cpp", r'''namespace sarvel {
QString a() { return pickText(QStringLiteral("Anuluj"), QStringLiteral("Cancel"), QStringLiteral("Annuler"),
                              QStringLiteral("Annulla")); }
QString b() { return mu::pick("Odbiorcy", "Recipients", "Destinatari", "Destinataires"); }
const char *kLabels[] = {"Imię matki|Mother's first name|Prénom de la mère|Nome della madre",
                         "Imię matki|Mother's name|Prénom de la mère|Nome della mamma"};
const QRegularExpression kWords(QStringLiteral("\\b(?:rok|lat|lata|roku)\\b"));
QString c(int age) { return QString::number(age) + QCoreApplication::translate("MorePage", " lat"); }
}  // namespace sarvel
''')
        first = self.run_tool()  # the inline texts first; then " lat" is a translated text of the catalogue
        for code, word in (("en", " years"), ("fr", " ans"), ("it", " anni")):
            path = os.path.join(self.root, f"src/app/l10n/translations/sarvel_{code}.ts")
            lang, source, messages = tsfile.read(path)
            years = tsfile.Message("MorePage", " lat")
            years.translation = word
            tsfile.write(path, lang, messages + [years])
        self.run_tool()
        page = self.read("src/app/features/demo/more_page.cpp")
        self.assertIn('QString a() { return QCoreApplication::translate("MorePage", "Anuluj"); }', page)
        self.assertIn('QString b() { return QCoreApplication::translate("MorePage", "Odbiorcy"); }', page)
        en, fr, it, pl = (self.catalogue(x) for x in ("en", "fr", "it", "pl"))
        self.assertEqual(fr[("MorePage", "Anuluj", "")].translation, "Annuler")
        # mu::pick is Polish, English, Italian, French.
        self.assertEqual(fr[("MorePage", "Odbiorcy", "")].translation, "Destinataires")
        self.assertEqual(it[("MorePage", "Odbiorcy", "")].translation, "Destinatari")
        # Described texts: one context; a second wording takes the first one's, and is listed.
        self.assertEqual(page.count('QT_TRANSLATE_NOOP("DescribedTexts", "Imię matki")'), 2)
        self.assertEqual(en[("DescribedTexts", "Imię matki", "")].translation, "Mother's first name")
        self.assertNotIn(("DescribedTexts", "Imię matki", "Mother's name"), en)
        self.assertIn('more_page.cpp:5: described "Imię matki" takes the translations of its first use', first)
        self.assertIn(r'QStringLiteral("\\b(?:rok|lat|lata|roku)\\b")', page)  # a pattern, not a text
        # The count beside " lat" takes the plural forms.
        self.assertIn('QCoreApplication::translate("MorePage", "%n lat", nullptr, age)', page)
        self.assertEqual(pl[("MorePage", "%n lat", "")].forms, ["%n rok", "%n lata", "%n lat"])
        self.assertEqual(en[("MorePage", "%n lat", "")].forms, ["%n year", "%n years"])


if __name__ == "__main__":
    unittest.main()
