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

class QLabel;
class QVBoxLayout;

namespace sarvel {

namespace platform::backend {
class SupabaseClient;
}

// What the panel reads and writes of the back end. The writes fail unless
// a source gives them (a read-only source).
class RealtimeTestSource {
 public:
  virtual ~RealtimeTestSource() = default;
  virtual QCoro::Task<> readOneConfiguration() = 0;
  virtual platform::state::Stream<std::vector<Json>> rows(const QString &table) = 0;
  // The one configuration row the user sees (fails on none or several).
  virtual QCoro::Task<Json> readSingleConfiguration();
  virtual QCoro::Task<> updateConfiguration(QString id, Json values);
  // An upsert without identifier: the back end makes the row.
  virtual QCoro::Task<> insertRow(QString table, Json row);
  // Clears the test marks of every configuration row that carries one.
  virtual QCoro::Task<> clearConfigurationMarks();
  virtual QCoro::Task<> deleteDeviceRows(QString table, QString device);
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

  // The four buttons (each adds its start event, then its outcome).
  QCoro::Task<> testConfigurationUpdate();
  QCoro::Task<> testModuleSync();
  QCoro::Task<> testDocumentSync();
  QCoro::Task<> clearTestData();
  // "59s", "1m", "1h", "1d": the whole largest unit of an age.
  static QString formatDuration(qint64 ms);
  // The dialog of an event's data, as indented JSON.
  static void showEventData(QWidget *context, const Json &data);

 private:
  QCoro::Task<> initializeRealtimeSync();
  void redraw();

  std::shared_ptr<RealtimeTestSource> source_;
  bool connected_ = false;
  QList<Json> events_;
  QString device_;
  platform::state::Subscription configurations_;
  platform::state::Subscription modules_;
  QString now() const;
  QLabel *status_ = nullptr;
  QLabel *pill_ = nullptr;
  QLabel *icon_ = nullptr;
  QWidget *testButtons_[3] = {nullptr, nullptr, nullptr};
  QWidget *listBox_ = nullptr;
  QVBoxLayout *listLayout_ = nullptr;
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
