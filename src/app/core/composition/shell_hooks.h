#pragma once

// Actions of the frame that other subsystems provide: the search palette,
// the assistant, the support dialog, the intention form, toasts and the
// navigation telemetry. Each starts as a plain stand-in that its owner
// replaces at start-up; the telemetry goes to the monitoring service and
// the usage-analytics client from the start.

#include <QMap>
#include <QString>
#include <functional>

#include "platform/json/json.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

enum class ToastKind { success, info, warning, error };

struct ShellHooks {
  std::function<void(QWidget *context)> showSpotlight;
  std::function<void(QWidget *context)> showAgentSheet;
  std::function<void(QWidget *context)> showSupportContactDialog;
  // The archive of the parish's uploaded book scans (the scan feature's dialog).
  std::function<void(QWidget *context)> showUploadedScansArchive;
  // The parish switch of the parish selector chip; the chip is hidden while
  // nobody provides it.
  std::function<void(QWidget *context)> showParishSwitchDialog;
  // The history of one record with its rollback (table, record id, title);
  // the register previews offer it while someone provides it.
  std::function<void(QWidget *context, const QString &table, const QString &recordId, const QString &title)>
      showRecordHistory;
  // The intention form for a new intention on today's date at "18:00".
  std::function<void(QWidget *context)> openNewIntentionForm;
  // The docked assistant panel; onClose is its close action.
  std::function<QWidget *(QWidget *parent, std::function<void()> onClose)> makeDockedAgentSheet;
  std::function<void(ToastKind kind, const QString &message, int durationMs)> showToast;
  std::function<void()> hideCurrentSnackBar;
  // Starts loading the dashboard's first figures (read once, not awaited).
  std::function<void(platform::state::ProviderContainer &container)> prewarmDashboard;
  // The user-facing message of an error, with the record label.
  std::function<QString(const QString &errorText, const QString &label)> friendlyErrorMessage;
  // The import error dialog; completes when it closes.
  std::function<void(QWidget *context, const QString &label, const QString &errorText, std::function<void()> retry)>
      showImportErrorDialog;
  // Navigation telemetry: a monitoring breadcrumb and a usage event (sent in
  // the background, its result ignored).
  std::function<void(const QString &category, const QString &message, const Json &data)> breadcrumb;
  std::function<void(const QString &name, const Json &properties)> trackEvent;
};

// The hooks in force (stand-ins until replaced).
ShellHooks &shellHooks();
// Restores the stand-ins (tests).
void resetShellHooks();

// The assistant's name in the interface language.
QString assistantTitle();

}  // namespace sarvel
