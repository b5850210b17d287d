/*
 * Builds the texts of export, import and plain notices and passes them to the shell through
 * shellHooks(). The message functions show nothing themselves, and an empty optional from them
 * means that nothing is to be said. Toasts go through show(), which drops them in a test
 * environment or when no toast hook is set; the import error dialog uses a hook of its own.
 */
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

namespace {
// A counted export is one sentence per noun, so that each language gives the
// noun its forms for the count ("1 rodzinę", "2 rodziny", "5 rodzin"). Both the
// plural and the singular word of a register name it.
struct CountedExport {
  const char *plural, *singular, *sentence;
};
// The sentences are only marked for extraction here; the lookup happens at the translate call,
// with the count. A null singular means there is one form to match.
constexpr CountedExport kCountedExports[] = {
    {"chrztów", "chrztu", QT_TRANSLATE_N_NOOP("Feedback", "Pomyślnie wyeksportowano %n chrztów do: %1")},
    {"małżeństw", "małżeństwa", QT_TRANSLATE_N_NOOP("Feedback", "Pomyślnie wyeksportowano %n małżeństw do: %1")},
    {"pogrzebów", "pogrzebu", QT_TRANSLATE_N_NOOP("Feedback", "Pomyślnie wyeksportowano %n pogrzebów do: %1")},
    {"bierzmowań", "bierzmowania", QT_TRANSLATE_N_NOOP("Feedback", "Pomyślnie wyeksportowano %n bierzmowań do: %1")},
    {"I Komunii", "wpisu I Komunii", QT_TRANSLATE_N_NOOP("Feedback", "Pomyślnie wyeksportowano %n wpisów I Komunii do: %1")},
    {"rodzin", nullptr, QT_TRANSLATE_N_NOOP("Feedback", "Pomyślnie wyeksportowano %n rodzin do: %1")},
    {"intencji", nullptr, QT_TRANSLATE_N_NOOP("Feedback", "Pomyślnie wyeksportowano %n intencji do: %1")},
};

const char *countedExportSentence(const QString &what) {
  // The test for a null singular matters: a null QString equals an empty one, so an empty name
  // would otherwise match a row without a singular.
  for (const CountedExport &e : kCountedExports)
    if (what == QString::fromUtf8(e.plural) || (e.singular && what == QString::fromUtf8(e.singular))) return e.sentence;
  return nullptr;
}
}  // namespace

// What was exported or imported is named by pickDescribed (a source of the catalogues, or as it stands).
std::optional<FeedbackMessage> exportSuccessMessage(const QString &what, const QString &path, std::optional<int> count) {
  // A blank path, or the literal text "null", gives no message.
  if (path.trimmed().isEmpty() || path == QLatin1String("null")) return std::nullopt;
  if (count) {
    const int n = *count;
    // translate() fills %n from the count and arg() puts the path into %1: 5 and "rodzin" give,
    // untranslated, "Pomyślnie wyeksportowano 5 rodzin do: " and the path.
    if (const char *sentence = countedExportSentence(what))
      return FeedbackMessage{ToastKind::success, QCoreApplication::translate("Feedback", sentence, nullptr, n).arg(path),
                             4000};
  }
  // A noun without its counted forms gets the count apart, where no form depends on it.
  const QString named = pickDescribed(what);
  const QString subject = count ? named + QStringLiteral(" (") + QString::number(*count) + QLatin1Char(')') : named;
  // The two-argument arg() fills both places in one pass, so a %1 or %2 inside the name or the
  // path is left as it is.
  return FeedbackMessage{ToastKind::success,
                         QCoreApplication::translate("Feedback", "Pomyślnie wyeksportowano %1 do: %2").arg(subject, path),
                         4000};
}

std::optional<FeedbackMessage> exportErrorMessage(const QString &what, const QString &errorText) {
  const QString lower = errorText.toLower();
  // One of these phrases in the text, in any letter case, means the save was called off, so no
  // error is shown.
  for (const char *word : {"zapis anulowany", "nie wybrano", "cancelled", "canceled"})
    if (lower.contains(QString::fromUtf8(word))) return std::nullopt;
  const QString named = pickDescribed(what);
  const auto &friendly = shellHooks().friendlyErrorMessage;
  const QString message = friendly ? friendly(errorText, named) : errorText;
  // The message is joined on after arg(), so percent signs in it are not taken for places to fill.
  return FeedbackMessage{ToastKind::error,
                         QCoreApplication::translate("Feedback", "Błąd eksportu %1").arg(named) + QStringLiteral(": ") + message,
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

// Narrower than the export's list: "Cancelled by user" matches, but "Operation cancelled" does not
// and still leads to the dialog.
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
  // This path does not go through show(), so it tests for silence itself. When nothing opens,
  // retry is dropped uncalled.
  if (silenced() || importErrorIsCancellation(errorText) || !context) return;
  if (const auto &dialog = shellHooks().showImportErrorDialog) dialog(context, what, errorText, std::move(retry));
}
void showInfoSuccess(QWidget *, const QString &message) { show(FeedbackMessage{ToastKind::success, message, 4000}); }
void showWarning(QWidget *, const QString &message) { show(FeedbackMessage{ToastKind::warning, message, 4000}); }
void showInfoError(QWidget *, const QString &message) { show(FeedbackMessage{ToastKind::error, message, 4000}); }

}  // namespace sarvel
