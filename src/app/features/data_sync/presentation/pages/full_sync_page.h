#pragma once

// The blocking full synchronisation after sign-in: a waiting screen with the
// live per-table metrics, a CSV export of them, and the dashboard once the
// synchronisation has settled.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/data_sync/domain/services/sync_status.h"
#include "platform/state/provider_container.h"

class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

class FullSyncPage : public QWidget {
  Q_OBJECT
 public:
  explicit FullSyncPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~FullSyncPage() override;

  // The per-table lines as shown (filtered and sorted).
  static QStringList metricLines(const SyncStatus &status, const QString &sortKey, bool descending, bool onlyChanged);
  // tabela,upserts,rows,czas_ms and one line per table.
  static QString metricsCsv(const SyncStatus &status);

  QCoro::Task<> run();
  QCoro::Task<> exportMetricsCsv();
  bool started() const { return started_; }

 protected:
  void showEvent(QShowEvent *event) override;

 private:
  void refresh();

  platform::state::ProviderContainer &container_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool started_ = false;
  std::optional<QString> error_;
  std::optional<qint64> elapsedMs_;
  QString sortKey_ = QStringLiteral("pulled");
  bool descending_ = true;
  bool onlyChanged_ = true;

  QLabel *lastRun_ = nullptr;
  QLabel *elapsed_ = nullptr;
  QComboBox *sort_ = nullptr;
  QCheckBox *descendingBox_ = nullptr;
  QCheckBox *onlyChangedBox_ = nullptr;
  QLabel *outbox_ = nullptr;
  QLabel *noMetrics_ = nullptr;
  QVBoxLayout *tableList_ = nullptr;
  QWidget *tableHolder_ = nullptr;
  QLabel *errorLabel_ = nullptr;
  QPushButton *retry_ = nullptr;
  platform::state::ProviderSubscription statusSub_;
  platform::state::ProviderSubscription metricsSub_;
};

}  // namespace sarvel
