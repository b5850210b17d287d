/*
 * Keeps at most one Qt translator installed, held with its language in a function-local static; a
 * change removes the old one before loading the next, so a failed load leaves Qt's English and an
 * empty language.
 */
#include "core/utils/qt_catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace sarvel {

namespace {

struct InstalledQtCatalogue {
  std::unique_ptr<QTranslator> translator;
  QString language;
};

InstalledQtCatalogue &qtCatalogueSlot() {
  static InstalledQtCatalogue value;
  return value;
}

}  // namespace

bool installQtCatalogue(const QString &language) {
  InstalledQtCatalogue &now = qtCatalogueSlot();
  if (now.translator && now.language == language) return true;
  if (now.translator) {
    QCoreApplication::removeTranslator(now.translator.get());
    now.translator.reset();
    now.language.clear();
  }
  // English is Qt's own language: nothing to load.
  if (language.isEmpty() || language == QLatin1String("en")) return language == QLatin1String("en");
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  // Qt is given only a plain pointer, so the slot must own the translator from here on; moving the
  // unique_ptr keeps its address.
  QCoreApplication::installTranslator(translator.get());
  now.translator = std::move(translator);
  now.language = language;
  return true;
}

QString installedQtCatalogue() { return qtCatalogueSlot().language; }

}  // namespace sarvel
