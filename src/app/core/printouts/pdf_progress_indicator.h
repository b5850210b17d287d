#pragma once

// The progress of the document being generated, above a register's list:
// a bar (indeterminate while the share is unknown), the message and the
// share in per cent; it takes no space when nothing is generated.

#include <QWidget>

#include "platform/state/widget_ref.h"

class QLabel;
class QProgressBar;

namespace sarvel {

class PdfProgressIndicator : public QWidget {
  Q_OBJECT
 public:
  explicit PdfProgressIndicator(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

 protected:
  bool event(QEvent *event) override;

 private:
  void refresh();
  platform::state::WidgetRef ref_;
  QProgressBar *bar_;
  QLabel *message_;
  QLabel *percent_;
};

}  // namespace sarvel
