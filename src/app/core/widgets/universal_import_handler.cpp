#include "core/widgets/universal_import_handler.h"

#include "core/utils/ui_language.h"

namespace sarvel {
namespace {
QString byLang(const QString &lang, const char *pl, const char *en, const char *it, const char *fr, const char *de) {
  if (lang == QLatin1String("en")) return QString::fromUtf8(en);
  if (lang == QLatin1String("it")) return QString::fromUtf8(it);
  if (lang == QLatin1String("fr")) return QString::fromUtf8(fr);
  if (lang == QLatin1String("de")) return QString::fromUtf8(de);
  return QString::fromUtf8(pl);
}
}  // namespace

QString UniversalImportHandler::noParishText(const QString &l) {
  return byLang(l, "Brak aktywnej parafii. Zaloguj się lub uzupełnij konfigurację parafii.",
                "No active parish. Please sign in or complete parish configuration.",
                "Nessuna parrocchia attiva. Accedi o completa la configurazione.",
                "Aucune paroisse active. Veuillez vous connecter ou compléter la configuration.",
                "Keine aktive Pfarrei. Bitte anmelden oder Pfarreikonfiguration vervollständigen.");
}
QString UniversalImportHandler::startingText(const QString &l) {
  return byLang(l, "Rozpoczynanie importu...", "Starting import...", "Avvio dell'importazione...",
                "Démarrage de l'importation...", "Import wird gestartet...");
}
QString UniversalImportHandler::syncingText(const QString &l) {
  return byLang(l, "Synchronizacja w tle...", "Synchronizing in background...", "Sincronizzazione in background...",
                "Synchronisation en arrière-plan...", "Synchronisierung im Hintergrund...");
}
bool UniversalImportHandler::isCancellation(const QString &errorText) {
  const QString lower = errorText.toLower();
  return lower.contains(QStringLiteral("nie wybrano pliku")) || lower.contains(QStringLiteral("user cancelled")) ||
         lower.contains(QStringLiteral("cancelled by user"));
}

}  // namespace sarvel
