/*
 * Serves interface texts from the catalogues in the resource folder, by two routes. A Catalogue
 * translates into its own language without changing the application, while
 * installInterfaceCatalogues makes one language current for Qt's own lookups. Both take our
 * translators from the cache in compiledCatalogue, so they share one object per name. Polish is
 * installed when the application object starts.
 */
#include "l10n/catalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace sarvel {
namespace {

constexpr auto kCatalogueFolder = ":/i18n";

const QTranslator *loadedCatalogue(const QString &code) { return compiledCatalogue(QStringLiteral("sarvel_") + code); }

// QTranslator leaves %n in the text, so it is filled here: with n = 3, "%n files" becomes "3
// files". A negative n means no count.
QString fillCatalogueCount(QString text, int n) {
  if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
  return text;
}

struct InstalledCatalogues {
  QString code = QStringLiteral("pl");
  QTranslator *ours = nullptr;
  std::unique_ptr<QTranslator> qt;
};
InstalledCatalogues &installedCatalogues() {
  static InstalledCatalogues state;
  return state;
}

}  // namespace

const QTranslator *compiledCatalogue(const QString &name) {
  static QHash<QString, std::shared_ptr<QTranslator>> loaded;
  // A failed load is stored as null too, so a missing catalogue is not looked for again. The cache
  // owns what it returns.
  if (const auto it = loaded.constFind(name); it != loaded.cend()) return it->get();
  auto translator = std::make_shared<QTranslator>();
  if (!translator->load(name, QString::fromLatin1(kCatalogueFolder))) translator.reset();
  loaded.insert(name, translator);
  return translator.get();
}

Catalogue::Catalogue(const QString &code) : code_(code), translator_(loadedCatalogue(code)) {}

QString Catalogue::translate(const char *context, const char *source, const char *disambiguation, int n) const {
  if (translator_) {
    const QString found = translator_->translate(context, source, disambiguation, n);
    if (!found.isNull()) return fillCatalogueCount(found, n);
  }
  return fillCatalogueCount(QString::fromUtf8(source), n);
}

// Unlike translate, this does not fall back to the source text: a null string means no entry.
QString Catalogue::find(const char *context, const char *source) const {
  return translator_ ? translator_->translate(context, source) : QString();
}

Catalogue catalogueOf(UiLang lang) { return Catalogue(lang.code()); }

QStringList catalogueLanguages() {
  QStringList codes;
  const QStringList files =
      QDir(QString::fromLatin1(kCatalogueFolder)).entryList({QStringLiteral("sarvel_*.qm")}, QDir::Files, QDir::Name);
  // Cuts the 7 characters of "sarvel_" and the 3 of ".qm": "sarvel_pl.qm" has 12, so mid(7, 2)
  // gives "pl".
  for (const QString &f : files) codes << f.mid(7, f.size() - 10);
  return codes;
}

bool hasInterfaceCatalogue(const QString &code) {
  static const QStringList codes = catalogueLanguages();
  return codes.contains(code);
}

void installInterfaceCatalogues(const QString &code) {
  if (!QCoreApplication::instance()) return;
  InstalledCatalogues &state = installedCatalogues();
  // The old pair is taken out first, or its texts would still be found after the switch.
  if (state.ours) QCoreApplication::removeTranslator(state.ours);
  if (state.qt) QCoreApplication::removeTranslator(state.qt.get());
  state.ours = const_cast<QTranslator *>(loadedCatalogue(code));
  state.qt.reset();
  auto qt = std::make_unique<QTranslator>();
  const QString name = QStringLiteral("qtbase_") + code;
  // Qt's own translations folder is tried before the resource folder; without either, only ours is
  // installed.
  if (qt->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      qt->load(name, QString::fromLatin1(kCatalogueFolder)))
    state.qt = std::move(qt);
  // Ours last: searched first, so our wording wins over Qt's.
  if (state.qt) QCoreApplication::installTranslator(state.qt.get());
  if (state.ours) QCoreApplication::installTranslator(state.ours);
  state.code = code;
}

QString interfaceCatalogueLanguage() { return installedCatalogues().code; }

namespace {
// Polish until a language is installed, as l10n() is: its plural forms too.
void installPolishCatalogues() {
  if (!installedCatalogues().ours) installInterfaceCatalogues(QStringLiteral("pl"));
}
}  // namespace
Q_COREAPP_STARTUP_FUNCTION(installPolishCatalogues)

}  // namespace sarvel

namespace sarvel {
QString translateIn(UiLang lang, const char *context, const char *source) {
  return catalogueOf(lang).translate(context, source);
}
}  // namespace sarvel
