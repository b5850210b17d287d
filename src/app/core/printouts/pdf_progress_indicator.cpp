/*
 * Shows how far the generation of a PDF has come, as read from the generator's state. The
 * constructor builds the bar and the two labels, and refresh() is the one place that fills, shows
 * or hides them. It runs at the end of construction, from the callback given to ref_ and after a
 * change of parent, so each route ends in a fresh read of the state.
 */
#include "core/printouts/pdf_progress_indicator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <cmath>

#include "core/printouts/pdf_generator_notifier.h"

namespace sarvel {

PdfProgressIndicator::PdfProgressIndicator(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("pdfProgressIndicator"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 4, 0, 4);
  column->setSpacing(4);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("pdfProgressBar"));
  bar_->setTextVisible(false);
  bar_->setMaximumHeight(6);
  column->addWidget(bar_);
  auto *row = new QHBoxLayout;
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("pdfProgressMessage"));
  percent_ = new QLabel(this);
  percent_->setObjectName(QStringLiteral("pdfProgressPercent"));
  row->addWidget(message_, 1);
  row->addWidget(percent_);
  column->addLayout(row);
  // Comes last because refresh() writes to the bar and to both labels, which must exist by then.
  refresh();
}

bool PdfProgressIndicator::event(QEvent *event) {
  const bool handled = QWidget::event(event);
  // A frame that re-parents the indicator hides it; show it again while generating.
  if (event->type() == QEvent::ParentChange) refresh();
  return handled;
}

void PdfProgressIndicator::refresh() {
  const PdfGeneratorState s = ref_.watch(pdfGeneratorNotifierProvider);
  const bool generating = s.status == PdfGenerationStatus::generating;
  setVisible(generating);
  if (!generating) return;
  if (s.progress) {
    // A share outside 0 to 1 is clamped before it is rounded: 0.456 shows as 46, 1.3 as 100.
    const int value = int(std::lround(qBound(0.0, *s.progress, 1.0) * 100));
    bar_->setRange(0, 100);
    bar_->setValue(value);
    percent_->setText(QString::number(value) + QLatin1Char('%'));
  } else {
    // An equal minimum and maximum put QProgressBar into its busy display; the branch above sets 0
    // to 100 again once a share is known.
    bar_->setRange(0, 0);
    percent_->clear();
  }
  message_->setText(s.progressMessage);
}

}  // namespace sarvel
