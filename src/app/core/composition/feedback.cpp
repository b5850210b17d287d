#include "core/composition/feedback.h"

#include <QWidget>

#include "core/utils/test_environment.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

bool silenced() { return isTestEnvironment(); }

void show(const std::optional<FeedbackMessage> &m) {
  if (!m || silenced()) return;
  if (const auto &toast = shellHooks().showToast) toast(m->kind, m->text, m->durationMs);
}

}  // namespace

// What was exported or imported is named by pickDescribed (a source of the catalogues, or as it stands).
std::optional<FeedbackMessage> exportSuccessMessage(const QString &what, const QString &path, std::optional<int> count) {
  if (path.trimmed().isEmpty() || path == QLatin1String("null")) return std::nullopt;
  const QString named = pickDescribed(what);
  const QString subject = count ? QString::number(*count) + QLatin1Char(' ') + named : named;
  return FeedbackMessage{ToastKind::success,
                         QCoreApplication::translate("Feedback", "Pomyślnie wyeksportowano ") + subject +
                             QCoreApplication::translate("Feedback", " do: ") + path,
                         4000};
}

std::optional<FeedbackMessage> exportErrorMessage(const QString &what, const QString &errorText) {
  const QString lower = errorText.toLower();
  for (const char *word : {"zapis anulowany", "nie wybrano", "cancelled", "canceled"})
    if (lower.contains(QString::fromUtf8(word))) return std::nullopt;
  const QString named = pickDescribed(what);
  const auto &friendly = shellHooks().friendlyErrorMessage;
  const QString message = friendly ? friendly(errorText, named) : errorText;
  return FeedbackMessage{ToastKind::error,
                         QCoreApplication::translate("Feedback", "Błąd eksportu ") +
                             named + QStringLiteral(": ") + message,
                         4000};
}

FeedbackMessage importSummaryMessage(const QString &what, const ImportCounts &c) {
  return {ToastKind::info,
          QCoreApplication::translate("Feedback", "Zaimportowano %1: nowe %2, zaktualizowane %3, błędy %4.")
              .arg(pickDescribed(what))
              .arg(c.inserted)
              .arg(c.updated)
              .arg(c.errors),
          5000};
}

bool importErrorIsCancellation(const QString &errorText) {
  const QString lower = errorText.toLower();
  return lower.contains(QStringLiteral("nie wybrano pliku")) || lower.contains(QStringLiteral("user cancelled")) ||
         lower.contains(QStringLiteral("cancelled by user"));
}

void showExportSuccess(QWidget *, const QString &what, const QString &path, std::optional<int> count) {
  show(exportSuccessMessage(what, path, count));
}
void showExportError(QWidget *, const QString &what, const QString &errorText) {
  show(exportErrorMessage(what, errorText));
}
void showImportSummary(QWidget *, const QString &what, const ImportCounts &counts) {
  show(importSummaryMessage(what, counts));
}
void showImportErrorDialog(QWidget *context, const QString &what, const QString &errorText, std::function<void()> retry) {
  if (silenced() || importErrorIsCancellation(errorText) || !context) return;
  if (const auto &dialog = shellHooks().showImportErrorDialog) dialog(context, what, errorText, std::move(retry));
}
void showInfoSuccess(QWidget *, const QString &message) { show(FeedbackMessage{ToastKind::success, message, 4000}); }
void showWarning(QWidget *, const QString &message) { show(FeedbackMessage{ToastKind::warning, message, 4000}); }
void showInfoError(QWidget *, const QString &message) { show(FeedbackMessage{ToastKind::error, message, 4000}); }

}  // namespace sarvel
