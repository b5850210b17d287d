/*
 * Supplies the untemplated parts of the import handler: texts translated for a language code
 * passed in by the caller, and the test that tells a cancelled file choice from a real failure.
 */
#include "features/csv_import/universal_import_handler.h"

#include "l10n/language_texts.h"

namespace sarvel {
namespace {
// German too, which the interface has no catalogue of; Polish for a code without one.
LocaleTexts handlerTexts(const QString &code) { return LocaleTexts{code}; }
}  // namespace

QString UniversalImportHandler::noParishText(const QString &l) {
  return handlerTexts(l).translate("UniversalImportHandler",
                         "Brak aktywnej parafii. Zaloguj się lub uzupełnij konfigurację parafii.");
}
QString UniversalImportHandler::startingText(const QString &l) {
  return handlerTexts(l).translate("UniversalImportHandler", "Rozpoczynanie importu...");
}
QString UniversalImportHandler::syncingText(const QString &l) {
  return handlerTexts(l).translate("UniversalImportHandler", "Synchronizacja w tle...");
}
// Judges by the error's text alone, in lower case, so "User Cancelled" matches and an unlisted
// wording counts as a failure.
bool UniversalImportHandler::isCancellation(const QString &errorText) {
  const QString lower = errorText.toLower();
  return lower.contains(QStringLiteral("nie wybrano pliku")) || lower.contains(QStringLiteral("user cancelled")) ||
         lower.contains(QStringLiteral("cancelled by user"));
}

}  // namespace sarvel
