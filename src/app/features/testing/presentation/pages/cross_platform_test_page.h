#pragma once

// The operators' test bench at "/settings/cross-platform-test": five tabs
// (the realtime panel, the integration tests, the assets, the documents and
// the system's status cards). The cards and actions other than the test
// panels are fixed texts and simulations, and say so.

#include <QWidget>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

class QTabWidget;

namespace sarvel {

class RealtimeTestSource;

class CrossPlatformTestPage : public QWidget {
  Q_OBJECT
 public:
  CrossPlatformTestPage(platform::state::ProviderContainer &container, std::shared_ptr<RealtimeTestSource> source,
                        QWidget *parent = nullptr);
  ~CrossPlatformTestPage() override;
  QTabWidget *tabs() const { return tabs_; }
  // The 24 lines of the diagnostic report, each ended by a line feed.
  static QString diagnosticReport();

  QCoro::Task<> testFuneralConsentDocument();
  QCoro::Task<> testFuneralCertificateDocument();
  QCoro::Task<> compareDocuments();
  QCoro::Task<> forceSync();
  QCoro::Task<> refreshConfiguration();
  void generateErrorReport();

 private:
  QWidget *heading(const QString &title, const QString &description);
  QWidget *buildSyncTab(std::shared_ptr<RealtimeTestSource> source);
  QWidget *buildIntegrationTab();
  QWidget *buildAssetsTab();
  QWidget *buildDocumentsTab();
  QWidget *buildDiagnosticsTab();
  QWidget *scrolled(QWidget *content);

  platform::state::ProviderContainer &container_;
  QTabWidget *tabs_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
