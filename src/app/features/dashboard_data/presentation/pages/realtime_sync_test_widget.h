#pragma once

// The live connection log of the diagnostics page's "Synchronizacja" tab:
// it reads one parish configuration as a connection test, opens the realtime
// row streams of parish_configurations and module_settings, and lists what
// arrives, newest first, at most 50 entries.

#include <QList>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/json/json.h"
#include "platform/state/stream.h"

class QListWidget;
class QLabel;

namespace sarvel {

namespace platform::backend {
class SupabaseClient;
}

// What the log reads of the back end.
class RealtimeTestSource {
 public:
  virtual ~RealtimeTestSource() = default;
  virtual QCoro::Task<> readOneConfiguration() = 0;
  virtual platform::state::Stream<std::vector<Json>> rows(const QString &table) = 0;
};
std::shared_ptr<RealtimeTestSource> backendRealtimeTestSource(std::shared_ptr<platform::backend::SupabaseClient> client);

class RealtimeSyncTestWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kKeptEvents = 50;

  explicit RealtimeSyncTestWidget(std::shared_ptr<RealtimeTestSource> source, QWidget *parent = nullptr);
  ~RealtimeSyncTestWidget() override;

  bool connected() const { return connected_; }
  const QList<Json> &events() const { return events_; }
  const QString &deviceName() const { return device_; }
  void addEvent(const QString &message, const QString &type, const QString &status, const Json &data = nullptr);

 private:
  QCoro::Task<> initializeRealtimeSync();
  void redraw();

  std::shared_ptr<RealtimeTestSource> source_;
  bool connected_ = false;
  QList<Json> events_;
  QString device_;
  platform::state::Subscription configurations_;
  platform::state::Subscription modules_;
  QLabel *status_ = nullptr;
  QListWidget *list_ = nullptr;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The diagnostics page's five tabs, the first one the realtime log.
class CrossPlatformTestTabs : public QTabWidget {
  Q_OBJECT
 public:
  CrossPlatformTestTabs(std::shared_ptr<RealtimeTestSource> source, std::vector<QWidget *> otherTabs,
                        QWidget *parent = nullptr);
  static QStringList tabTitles();
};

}  // namespace sarvel
