#pragma once

// The page of "/": a portal account gets the parishioner's home; everyone
// else the dashboard once its warm-up has completed (a loading view before
// the first result, an error view with a retry), in the desktop layout from
// 600 logical pixels of window width and the mobile one below.

#include <QWidget>
#include <optional>

#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QVBoxLayout;

namespace sarvel {

class DashboardHomePage : public QWidget {
  Q_OBJECT
 public:
  explicit DashboardHomePage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  // "portal", "loading", "error", "desktop" or "mobile".
  QString viewKey() const { return viewKey_; }
  static QString greeting(const std::optional<QString> &parishName);
  // Tests that drive the page without a back end leave the realtime activator out.
  static void setRealtimeActivatorEnabled(bool enabled);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void refresh();
  QString wantedKey(bool &changedName);
  void show(const QString &key);
  QWidget *loadingView();
  QWidget *errorView(const QString &error);
  QWidget *dashboardView(bool mobile);

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *layout_ = nullptr;
  QWidget *current_ = nullptr;
  QString viewKey_;
  std::optional<QString> parishName_;
  bool refreshing_ = false;
};

// The parish name of the current parish, alone, so that other edits of the
// configuration do not rebuild the dashboard.
extern const platform::state::Provider<std::optional<QString>> dashboardParishNameProvider;

}  // namespace sarvel
