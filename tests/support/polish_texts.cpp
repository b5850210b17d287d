/*
 * Decides whether a text reads as Polish and lists such texts under a widget. polishTextsIn takes
 * the texts from shownTextsIn, drops the ones allowed to be Polish and asks looksPolish about the
 * rest. That tries Polish letters, then words known only from the Polish sources, then the
 * caller's extra words. The word set is read from the translation files once, on first need, and
 * kept for the process.
 */
#include "support/polish_texts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QWidget>

#include "support/shown_texts.h"

namespace sarvel::test {

namespace {

// The words of the interface's Polish sources that no other interface language
// writes in its translations, in lower case: read from the catalogues, so a new
// text brings its words along. Words of two letters or fewer are too often shared.
const QSet<QString> &catalogueWords() {
  static const QSet<QString> words = [] {
    QSet<QString> polish, elsewhere;
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"), QRegularExpression::UseUnicodePropertiesOption);
    const auto collect = [](const QString &text, QSet<QString> &into) {
      for (auto it = word.globalMatch(text); it.hasNext();) into.insert(it.next().captured().toLower());
    };
    const QDir folder(QStringLiteral(SARVEL_TRANSLATIONS_DIR));
    for (const QString &name : folder.entryList({QStringLiteral("sarvel_*.ts")}, QDir::Files)) {
      if (name == QLatin1String("sarvel_pl.ts")) continue;
      QFile file(folder.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) continue;
      QXmlStreamReader xml(&file);
      while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Plural translations sit in child elements, so a translation is read together with its
        // children.
        if (xml.name() == QLatin1String("source")) collect(xml.readElementText(), polish);
        else if (xml.name() == QLatin1String("translation"))
          collect(xml.readElementText(QXmlStreamReader::IncludeChildElements), elsewhere);
      }
    }
    // Subtracted only after the last file, as a later catalogue may still write a word that the
    // earlier ones did not.
    return polish.subtract(elsewhere);
  }();
  return words;
}

bool hasCatalogueWord(const QString &text) {
  // Pattern and lower-casing must stay the same as in catalogueWords, or lookups miss. A run of
  // letters is compared whole, so an entry "dodaj" does not match "dodajemy".
  static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"), QRegularExpression::UseUnicodePropertiesOption);
  for (auto it = word.globalMatch(text); it.hasNext();)
    if (catalogueWords().contains(it.next().captured().toLower())) return true;
  return false;
}

const QRegularExpression &polishLetters() {
  static const QRegularExpression pattern(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
  return pattern;
}

bool insideUndoPair(const QWidget *w) {
  for (const QWidget *p = w; p; p = p->parentWidget())
    if (p->objectName() == QLatin1String("undoRedoBar")) return true;
  return false;
}

}  // namespace

bool looksPolish(const QString &given, const QStringList &extraWords) {
  // Addresses are the parish's own ("kancelaria@parafia.pl"), not words of the interface.
  static const QRegularExpression address(QStringLiteral("\\S+@\\S+|\\S*(://|www\\.)\\S*"));
  const QString text = QString(given).remove(address);
  if (polishLetters().match(text).hasMatch() || hasCatalogueWord(text)) return true;
  // Extra words count only in their exact case. With Unicode properties a letter such as ß belongs
  // to the word, so "Stra" is not found in "Straße".
  for (const QString &word : extraWords)
    if (QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"),
                           QRegularExpression::UseUnicodePropertiesOption)
            .match(text)
            .hasMatch())
      return true;
  return false;
}

QStringList polishTextsIn(const QWidget *root, const QStringList &recordWords, const QStringList &extraWords) {
  QStringList found;
  for (const ShownText &t : shownTextsIn(root)) {
    // Other texts inside the undo pair are still checked.
    if (t.where.endsWith(QLatin1String(" tooltip")) && insideUndoPair(t.widget)) continue;
    // The language picker names each language in itself.
    if (t.widget && t.widget->objectName().startsWith(QLatin1String("languageOption_"))) continue;
    bool record = false;
    // A match inside a longer word is enough, so an empty record word would leave out every text.
    for (const QString &word : recordWords)
      if ((record = t.text.contains(word))) break;
    if (!record && looksPolish(t.text, extraWords)) found << t.where + QStringLiteral(": ") + t.text;
  }
  found.removeDuplicates();
  return found;
}

}  // namespace sarvel::test
