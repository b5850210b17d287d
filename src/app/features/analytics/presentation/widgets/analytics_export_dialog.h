#pragma once

// Where the analytics of the selected year leave the application: the
// official PDF report, the sheet and the pastoral summary on the clipboard.

#include <QFrame>
#include <QPointer>
#include <memory>
#include <optional>

#include "platform/state/widget_ref.h"

class QLabel;
class QVBoxLayout;

namespace sarvel {

class ModalRoute;

class AnalyticsExportDialog : public QFrame {
  Q_OBJECT
 public:
  AnalyticsExportDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);
  bool busy() const { return busy_; }
  const std::optional<QString> &message() const { return message_; }
  bool success() const { return success_; }
  void exportPdf();
  void exportSheet();
  void copySummary();

 private:
  void rebuildBody();
  QString parishName();

  platform::state::WidgetRef ref_;
  ModalRoute *route_;
  bool busy_ = false;
  std::optional<QString> message_;
  bool success_ = true;
  QVBoxLayout *body_ = nullptr;
  QWidget *bodyContent_ = nullptr;
};

// Opens the dialog; it lives until closed.
ModalRoute *showAnalyticsExportDialog(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
