/*
 * Supplies the user-facing texts of an import in the language of a given code and recognises error
 * texts that only mean the user backed out.
 */
#include "core/widgets/universal_import_handler.h"

#include "core/utils/ui_language.h"
#include "l10n/catalogues.h"

namespace sarvel {
namespace {
// The catalogue of the code; Polish for a code without one.
Catalogue handlerTexts(const QString &code) { return catalogueOf(byLanguageCode(code)); }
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
// The match is by substring on lowered text, so "Error: User Cancelled" counts while an empty text
// does not. New wording for a cancellation has to be added here in lower case, or it will pass as
// a real error.
bool UniversalImportHandler::isCancellation(const QString &errorText) {
  const QString lower = errorText.toLower();
  return lower.contains(QStringLiteral("nie wybrano pliku")) || lower.contains(QStringLiteral("user cancelled")) ||
         lower.contains(QStringLiteral("cancelled by user"));
}

}  // namespace sarvel
