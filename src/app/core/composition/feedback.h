#pragma once

// Notifications of the outcome of an export, an import or another action.
// The message builders are separate so that their silence rules can be
// checked without showing anything.

#include <QString>
#include <functional>
#include <optional>

#include "core/composition/shell_hooks.h"

class QWidget;

namespace sarvel {

struct ImportCounts {
  int inserted = 0;
  int updated = 0;
  int errors = 0;
  int duplicates = 0;
};

struct FeedbackMessage {
  ToastKind kind;
  QString text;
  int durationMs;
  bool operator==(const FeedbackMessage &) const = default;
};

std::optional<FeedbackMessage> exportSuccessMessage(const QString &what, const QString &path,
                                                    std::optional<int> count = std::nullopt);
std::optional<FeedbackMessage> exportErrorMessage(const QString &what, const QString &errorText);
FeedbackMessage importSummaryMessage(const QString &what, const ImportCounts &counts);
bool importErrorIsCancellation(const QString &errorText);

// Each does nothing in the test environment.
void showExportSuccess(QWidget *context, const QString &what, const QString &path,
                       std::optional<int> count = std::nullopt);
void showExportError(QWidget *context, const QString &what, const QString &errorText);
void showImportSummary(QWidget *context, const QString &what, const ImportCounts &counts);
void showImportErrorDialog(QWidget *context, const QString &what, const QString &errorText,
                           std::function<void()> retry = {});
void showInfoSuccess(QWidget *context, const QString &message);
void showWarning(QWidget *context, const QString &message);
void showInfoError(QWidget *context, const QString &message);

}  // namespace sarvel
