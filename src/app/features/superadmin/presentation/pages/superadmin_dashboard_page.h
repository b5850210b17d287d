/*
 * Declares a page whose view state sits in the widget itself: filter texts and choices, flags for
 * bulk work and queued rebuilds, and raw pointers to the child widgets. Providers are reached
 * through container_ and ref_, and the parish list is passed by const reference to fillTabs() and
 * the tab builders that need it. The actions are coroutines, so control returns to the event loop
 * while they wait.
 */
#pragma once

// The operators' console: a header of global actions and six tabs over the
// cloud data of every parish, diocese and account. Anyone but an operator
// sees only the access-denied notice, and nothing is requested for them.

#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <qcoro/qcorotask.h>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "platform/state/async_value.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLineEdit;
class QComboBox;
class QTabWidget;
class QVBoxLayout;
class QLabel;
class QCheckBox;
class QStackedWidget;

namespace sarvel {

// An incomplete type is enough here, because the header names the service only inside a shared_ptr
// return type.
class SuperadminService;

class SuperadminDashboardPage : public QWidget {
  Q_OBJECT
 public:
  SuperadminDashboardPage(platform::state::ProviderContainer &container, int initialTab, QWidget *parent = nullptr);
  ~SuperadminDashboardPage() override;

  // Returns the stored tab number, whereas currentTab() is a separate query, so the two need not
  // agree.
  int initialTab() const { return initialTab_; }
  // The same route reached again with another "tab".
  void setInitialTab(int tab);
  int currentTab() const;
  bool isBulkOperationRunning() const { return bulkRunning_; }

  // The episcopate report of a parish list (semicolon-separated lines).
  static QString episcopateReport(const QList<SuperadminParishOverview> &parishes, const QDateTime &generatedAt,
                                  const QString &portal);

 private:
  void rebuild();
  void buildFrame();
  void refreshHeader();
  void fillTabs(const QList<SuperadminParishOverview> &parishes);
  QWidget *buildOverviewTab(const QList<SuperadminParishOverview> &parishes);
  QWidget *buildDiocesesTab(const QList<SuperadminParishOverview> &parishes);
  QWidget *buildParishesTab(const QList<SuperadminParishOverview> &parishes);
  QWidget *buildAccountsTab(const QList<SuperadminParishOverview> &parishes);
  QWidget *buildFinancesTab(const QList<SuperadminParishOverview> &parishes);
  QWidget *buildBackupsTab();
  QWidget *buildIncidentsSection();
  QWidget *buildParishRow(const SuperadminParishOverview &parish);

  // The handlers take their arguments by value: a reference parameter could dangle once the
  // coroutine has suspended. Copying a QList is cheap because Qt shares its data implicitly.
  QCoro::Task<> handleCleanupEmptyParishes();
  QCoro::Task<> handleCreateAllSnapshots();
  QCoro::Task<> handlePurgeExpired();
  QCoro::Task<> handleResolveIncident(QString id);
  QCoro::Task<> handleNewAccount(bool withMessage, QString initialRole, QString initialDiocese);
  QCoro::Task<> handleExportEpiscopateReport(QList<SuperadminParishOverview> parishes);
  QCoro::Task<> showParishDetails(SuperadminParishOverview parish);
  void forceRefresh();
  void setBulkRunning(bool running);
  std::shared_ptr<SuperadminService> service();

  // Held by reference, so the container must outlive the page.
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  int initialTab_ = 0;
  bool bulkRunning_ = false;
  bool frameBuilt_ = false;
  bool rebuildQueued_ = false;

  // Filters live in the page and survive switching tabs.
  QString parishSearchQuery_, accountSearchQuery_, dioceseSearchQuery_;
  QString parishStatusFilter_ = QStringLiteral("all");
  QString parishDioceseFilter_ = QStringLiteral("all");
  QString accountRoleFilter_ = QStringLiteral("all");
  bool onlyDiocesesWithParishes_ = false;

  QStackedWidget *stack_ = nullptr;
  QWidget *denied_ = nullptr;
  QWidget *console_ = nullptr;
  QLabel *cachePill_ = nullptr;
  QTabWidget *tabs_ = nullptr;
  QStackedWidget *body_ = nullptr;
  QLabel *bodyMessage_ = nullptr;
  QLineEdit *parishSearch_ = nullptr;
  QLineEdit *accountSearch_ = nullptr;
  QLineEdit *dioceseSearch_ = nullptr;
  QComboBox *dioceseFilter_ = nullptr;
  QCheckBox *onlyWithParishes_ = nullptr;
  // One layout slot per tab, null until assigned; valid indexes are 0 to 5.
  QVBoxLayout *tabContent_[6] = {};
  // Shared ownership lets a copy of this pointer outlive the page, so code that resumes later must
  // read its own copy and not the member.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
