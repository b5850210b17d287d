#pragma once

// The system status dialog: the overall health, the clock offset, the
// refused outbox entries with a retry and a discard, the version and the
// silent updates, and one row per part of the application. It reads every
// figure from the providers and redraws while they change.

#include <QWidget>

#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QVBoxLayout;

namespace sarvel {

class ModalRoute;

class AppHealthStatusDialog : public QWidget {
  Q_OBJECT
 public:
  AppHealthStatusDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);
  // The clock card's text for an offset, none under 2 whole seconds.
  static QString clockText(qint64 offsetMs);
  static QString updateLine(int state, const QString &latestVersion);
  void discardRefused();
  void retryRefused();
  void checkUpdates();
  void runAudit();
  void synchronise();
  // The footer's synchronise button, which follows the busy state.
  void setSyncButton(QWidget *button) {
    syncButton_ = button;
    rebuild();
  }

 private:
  void rebuild();
  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  ModalRoute *route_ = nullptr;
  QVBoxLayout *body_ = nullptr;
  QWidget *syncButton_ = nullptr;
};

// Opens the dialog and returns at once.
void showAppHealthStatusDialog(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
