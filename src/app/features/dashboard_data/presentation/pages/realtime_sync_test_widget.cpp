#include "features/dashboard_data/presentation/pages/realtime_sync_test_widget.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/backend/supabase_client.h"
#include "platform/backend/table_stream.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

class BackendSource : public RealtimeTestSource {
 public:
  explicit BackendSource(std::shared_ptr<platform::backend::SupabaseClient> client) : client_(std::move(client)) {}
  QCoro::Task<> readOneConfiguration() override {
    if (!client_) throw std::runtime_error("no back-end client");
    auto query = client_->from(QStringLiteral("parish_configurations"));
    auto reading = query.select(QStringLiteral("id")).limit(1).execute();
    co_await reading;
  }
  platform::state::Stream<std::vector<Json>> rows(const QString &table) override {
    platform::backend::TableStreamOptions options;
    options.table = table;
    options.primaryKey = QStringLiteral("id");
    return platform::backend::streamTable(client_.get(), options);
  }

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

QString describe(std::exception_ptr e) { return platform::state::describeEscapedError(e); }

}  // namespace

std::shared_ptr<RealtimeTestSource> backendRealtimeTestSource(std::shared_ptr<platform::backend::SupabaseClient> client) {
  return std::make_shared<BackendSource>(std::move(client));
}

RealtimeSyncTestWidget::RealtimeSyncTestWidget(std::shared_ptr<RealtimeTestSource> source, QWidget *parent)
    : QWidget(parent),
      source_(std::move(source)),
      device_(QStringLiteral("device_") + QString::number(platform::system::nowUtc().toMSecsSinceEpoch())) {
  setObjectName(QStringLiteral("realtimeSyncTest"));
  auto *column = new QVBoxLayout(this);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("realtimeStatus"));
  column->addWidget(status_);
  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("realtimeEvents"));
  column->addWidget(list_, 1);
  redraw();
  platform::state::detach(initializeRealtimeSync());
}

RealtimeSyncTestWidget::~RealtimeSyncTestWidget() {
  *alive_ = false;
  configurations_.cancel();
  modules_.cancel();
}

void RealtimeSyncTestWidget::addEvent(const QString &message, const QString &type, const QString &status,
                                      const Json &data) {
  Json event = Json::object();
  event["timestamp"] = platform::system::nowUtc().toLocalTime().toString(Qt::ISODateWithMs).toStdString();
  event["message"] = message.toStdString();
  event["type"] = type.toStdString();
  event["status"] = status.toStdString();
  event["data"] = data;
  event["device"] = device_.toStdString();
  events_.prepend(std::move(event));
  while (events_.size() > kKeptEvents) events_.removeLast();
  redraw();
}

void RealtimeSyncTestWidget::redraw() {
  status_->setText(connected_ ? QStringLiteral("Połączono") : QStringLiteral("Brak połączenia"));
  list_->clear();
  for (const Json &e : events_)
    list_->addItem(QString::fromStdString(e["timestamp"].get<std::string>()) + QStringLiteral("  ") +
                   QString::fromStdString(e["message"].get<std::string>()));
}

QCoro::Task<> RealtimeSyncTestWidget::initializeRealtimeSync() {
  std::weak_ptr<bool> alive = alive_;
  auto source = source_;
  try {
    auto reading = source->readOneConfiguration();
    co_await reading;
    if (alive.expired() || !*alive.lock()) co_return;
    connected_ = true;
    addEvent(QStringLiteral("Połączono z bazą danych"), QStringLiteral("connection"), QStringLiteral("success"));
    configurations_ = source->rows(QStringLiteral("parish_configurations"))
                          .listen(
                              [this, alive](const std::vector<Json> &rows) {
                                if (alive.expired()) return;
                                addEvent(QStringLiteral("Odebrano aktualizację konfiguracji"), QStringLiteral("sync"),
                                         QStringLiteral("info"), Json(rows));
                              },
                              [this, alive](std::exception_ptr e) {
                                if (alive.expired()) return;
                                addEvent(QStringLiteral("Błąd synchronizacji: ") + describe(e), QStringLiteral("error"),
                                         QStringLiteral("error"));
                              });
    modules_ = source->rows(QStringLiteral("module_settings")).listen([this, alive](const std::vector<Json> &rows) {
      if (alive.expired()) return;
      addEvent(QStringLiteral("Odebrano aktualizację modułów"), QStringLiteral("modules"), QStringLiteral("info"),
               Json(rows));
    });
  } catch (...) {
    if (alive.expired() || !*alive.lock()) co_return;
    connected_ = false;
    addEvent(QStringLiteral("Błąd połączenia: ") + describe(std::current_exception()), QStringLiteral("connection"),
             QStringLiteral("error"));
  }
}

QStringList CrossPlatformTestTabs::tabTitles() {
  return {QStringLiteral("Synchronizacja"), QStringLiteral("Integracja"), QStringLiteral("Zasoby"),
          QStringLiteral("Dokumenty"), QStringLiteral("Diagnostyka")};
}

CrossPlatformTestTabs::CrossPlatformTestTabs(std::shared_ptr<RealtimeTestSource> source,
                                             std::vector<QWidget *> otherTabs, QWidget *parent)
    : QTabWidget(parent) {
  setObjectName(QStringLiteral("crossPlatformTestTabs"));
  const QStringList titles = tabTitles();
  addTab(new RealtimeSyncTestWidget(std::move(source)), titles[0]);
  for (int i = 1; i < titles.size(); ++i) {
    QWidget *tab = std::size_t(i - 1) < otherTabs.size() && otherTabs[std::size_t(i - 1)] ? otherTabs[std::size_t(i - 1)]
                                                                                          : new QWidget;
    addTab(tab, titles[i]);
  }
}

}  // namespace sarvel
