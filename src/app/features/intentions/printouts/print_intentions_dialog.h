#pragma once

// Chooses a period and prints the A4 list of its mass intentions through
// the shared PDF state, then shows it in the preview.

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <utility>

#include "platform/state/provider_container.h"

class QLabel;
class QPushButton;

namespace sarvel {

class PrintIntentionsDialog : public QWidget {
  Q_OBJECT
 public:
  using Range = std::pair<QDateTime, QDateTime>;
  explicit PrintIntentionsDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  // The range of a period key computed from `now`: whole days, 00:00:00 to
  // 23:59:59; "custom" keeps `current` (now when none).
  static Range periodRange(const QString &period, const QDateTime &now, const std::optional<Range> &current);

  const QString &period() const { return period_; }
  const std::optional<Range> &selectedRange() const { return range_; }
  bool isGenerating() const { return generating_; }

  void setPeriod(const QString &period);
  QCoro::Task<> selectCustomRange();
  QCoro::Task<> print();

  // The platform's range picker: the confirmed first and last day, or none.
  using RangePicker =
      std::function<QCoro::Task<std::optional<std::pair<QDate, QDate>>>(QWidget *context, QDate start, QDate end)>;
  static RangePicker &rangePicker();

 private:
  void refresh();
  QWidget *periodTile(const QString &period, const QString &icon, const QString &label, QWidget *trailing = nullptr);
  void close();

  platform::state::ProviderContainer &container_;
  QString period_ = QStringLiteral("current_week");
  std::optional<Range> range_;
  bool generating_ = false;
  std::vector<std::pair<QString, QPushButton *>> tiles_;
  QPushButton *changeDates_ = nullptr;
  QLabel *rangeLabel_ = nullptr;
  QPushButton *generate_ = nullptr;
};

QCoro::Task<> showPrintIntentionsDialog(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
