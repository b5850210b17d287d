#pragma once

// The data-quality report of the current parish, held once for the whole
// application: rescanned 1.5 s after the last change of the nine tables it
// reads, and every repair made after a safety copy and followed by a push of
// the outbox and a fresh scan.

#include <QList>
#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/data_quality/domain/services/data_quality_service.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"

namespace sarvel {

class DataQualityNotifier : public platform::state::AsyncNotifier<DataQualityReport>,
                            public std::enable_shared_from_this<DataQualityNotifier> {
 public:
  static constexpr qint64 kRescanDelayMs = 1500;

  QCoro::Task<DataQualityReport> build() override;
  // Replaces the state with a fresh scan (or its error); never fails.
  QCoro::Task<> refreshReport(bool useAssistant = false);
  // Each: safety copy, the fix, the outbox push started, a rescan. A failing
  // fix becomes the error state and is raised again.
  // True when the record was written.
  QCoro::Task<bool> applySingleFix(DataQualityIssue issue);
  QCoro::Task<bool> applyManualFix(DataQualityIssue issue, QString value);
  QCoro::Task<int> applyAllAutoFixes(QList<DataQualityIssue> issues);

 private:
  bool live() const { return container_ && !alive_.expired(); }
  QString parishId() const;
  QCoro::Task<> safetyCopy(QString reason);
  void triggerSyncIfOnline();
  void fail(std::exception_ptr error);
  template <typename F>
  QCoro::Task<> repair(QString reason, F fix, QList<DataQualityIssue> issues);

  platform::state::ProviderContainer *container_ = nullptr;
  std::weak_ptr<bool> alive_;
  std::shared_ptr<platform::system::Timer> rescan_;
  // The number of the latest scan started: a scan that ends after a newer
  // one or after a parish switch is dropped.
  quint64 scans_ = 0;
};

extern const platform::state::Provider<std::shared_ptr<DataQualityAssistant>> openRouterDataQualityServiceProvider;
extern const platform::state::Provider<std::shared_ptr<DataQualityService>> dataQualityServiceProvider;
extern const platform::state::AsyncNotifierProvider<DataQualityNotifier> dataQualityReportProvider;

}  // namespace sarvel
