/*
 * Shows rows arriving from the back end and writes test rows to it at the press of a button. The
 * constructor builds the panel and starts initializeRealtimeSync(), which reads one row, marks the
 * panel connected and listens to two tables; each button runs one coroutine that works through the
 * RealtimeTestSource. Results and failures end in addEvent(), which stores an event and redraws
 * the whole list. Coroutines and stream callbacks can outlive the widget, so they hold a weak_ptr
 * to alive_ and check it before they touch the widget again. CrossPlatformTestTabs places the
 * panel first among its tabs.
 */
#include "features/dashboard_data/presentation/pages/realtime_sync_test_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/theme/app_theme.h"
#include "core/theme/sarvel_tokens.h"

#include "platform/backend/supabase_client.h"
#include "platform/backend/table_stream.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

// The source that talks to Supabase. The coroutine methods keep the query and the started call in
// named locals, so both live in the coroutine frame until the await ends. With a null client they
// throw, which the caller meets at its co_await.
class BackendSource : public RealtimeTestSource {
 public:
  explicit BackendSource(std::shared_ptr<platform::backend::SupabaseClient> client) : client_(std::move(client)) {}
  // Serves as a probe: the answer is discarded and the number of rows is not checked, so only a
  // failing request counts.
  QCoro::Task<> readOneConfiguration() override {
    if (!client_) throw std::runtime_error("no back-end client");
    auto query = client_->from(QStringLiteral("parish_configurations"));
    auto reading = query.select(QStringLiteral("id")).limit(1).execute();
    co_await reading;
  }
  QCoro::Task<Json> readSingleConfiguration() override {
    if (!client_) throw std::runtime_error("no back-end client");
    auto query = client_->from(QStringLiteral("parish_configurations"));
    // Two rows are asked for although one is wanted: that is enough to tell a single row from
    // several without loading the table. None or two end in the exception below, exactly one is
    // returned.
    auto reading = query.select(QStringLiteral("*")).limit(2).execute();
    const auto response = co_await reading;
    if (!response.data.is_array() || response.data.size() != 1)
      throw std::runtime_error("JSON object requested, multiple (or no) rows returned");
    co_return Json(response.data.at(0));
  }
  QCoro::Task<> updateConfiguration(QString id, Json values) override {
    if (!client_) throw std::runtime_error("no back-end client");
    auto query = client_->from(QStringLiteral("parish_configurations"));
    auto writing = query.update(std::move(values)).eq(QStringLiteral("id"), id.toStdString()).execute();
    co_await writing;
  }
  QCoro::Task<> insertRow(QString table, Json row) override {
    if (!client_) throw std::runtime_error("no back-end client");
    auto query = client_->from(table);
    // Sent as an array of one row. Being an upsert, it updates a row whose key already exists
    // instead of failing on it.
    auto writing = query.upsert(Json::array({std::move(row)})).execute();
    co_await writing;
  }
  QCoro::Task<> clearConfigurationMarks() override {
    if (!client_) throw std::runtime_error("no back-end client");
    auto query = client_->from(QStringLiteral("parish_configurations"));
    Json values = {{"last_sync_test", nullptr}, {"test_device", nullptr}};
    // The filter does not name this device, so marks left by other devices are cleared too, unlike
    // in deleteDeviceRows(). Rows whose test_device is null stay out of it, since an SQL
    // comparison with null is not true.
    auto writing = query.update(std::move(values)).neq(QStringLiteral("test_device"), "").execute();
    co_await writing;
  }
  QCoro::Task<> deleteDeviceRows(QString table, QString device) override {
    if (!client_) throw std::runtime_error("no back-end client");
    auto query = client_->from(table);
    // Limited to the given device, so the rows of others testing at the same time remain.
    auto deleting = query.remove().eq(QStringLiteral("test_device"), device.toStdString()).execute();
    co_await deleting;
  }
  platform::state::Stream<std::vector<Json>> rows(const QString &table) override {
    platform::backend::TableStreamOptions options;
    options.table = table;
    options.primaryKey = QStringLiteral("id");
    // Hands over a bare pointer; the ownership stays with client_. The widget cancels its
    // subscriptions in the destructor body, before it lets go of its source.
    return platform::backend::streamTable(client_.get(), options);
  }

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

QString describe(std::exception_ptr e) { return platform::state::describeEscapedError(e); }

[[noreturn]] void readOnly() { throw std::runtime_error("this source does not write"); }

// The label is returned without a parent and gets one from the layout it is added to.
QLabel *panelText(const QString &text, double size, int weight, const QColor &color) {
  auto *l = new QLabel(text);
  // Error texts and event messages pass through here; as plain text, anything in them that looks
  // like markup is shown literally.
  l->setTextFormat(Qt::PlainText);
  l->setFont(appFont(size, weight));
  l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColor(color)));
  return l;
}

QPushButton *testButton(const QString &label, const QString &colour, const QString &name) {
  auto *b = new QPushButton(label);
  b->setObjectName(name);
  b->setCursor(Qt::PointingHandCursor);
  // The disabled colour is what the test buttons show while redraw() keeps them off for want of a
  // connection.
  b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 8px;"
                                  " padding: 6px 12px; font-weight: 600; } QPushButton:disabled { background: #CBD5E1; }")
                       .arg(colour));
  return b;
}

}  // namespace

// This and the four methods below refuse unless a source overrides them. The co_return after
// readOnly() is never reached, but it makes the body a coroutine: the exception is therefore kept
// in the task and rethrown at the caller's co_await instead of leaving the call itself.
QCoro::Task<Json> RealtimeTestSource::readSingleConfiguration() {
  readOnly();
  co_return Json();
}
QCoro::Task<> RealtimeTestSource::updateConfiguration(QString, Json) {
  readOnly();
  co_return;
}
QCoro::Task<> RealtimeTestSource::insertRow(QString, Json) {
  readOnly();
  co_return;
}
QCoro::Task<> RealtimeTestSource::clearConfigurationMarks() {
  readOnly();
  co_return;
}
QCoro::Task<> RealtimeTestSource::deleteDeviceRows(QString, QString) {
  readOnly();
  co_return;
}

// A null client is accepted here. It shows only on first use, when the widget's opening read
// throws and is listed as a connection error.
std::shared_ptr<RealtimeTestSource> backendRealtimeTestSource(std::shared_ptr<platform::backend::SupabaseClient> client) {
  return std::make_shared<BackendSource>(std::move(client));
}

// The device name is built from the creation time in milliseconds, for example
// device_1700000000000. It marks the rows this widget writes, and clearTestData() deletes by it,
// so a widget opened at another moment does not remove them.
RealtimeSyncTestWidget::RealtimeSyncTestWidget(std::shared_ptr<RealtimeTestSource> source, QWidget *parent)
    : QWidget(parent),
      source_(std::move(source)),
      device_(QStringLiteral("device_") + QString::number(platform::system::nowUtc().toMSecsSinceEpoch())) {
  setObjectName(QStringLiteral("realtimeSyncTest"));
  auto *column = new QVBoxLayout(this);
  auto *header = new QHBoxLayout;
  icon_ = new QLabel;
  header->addWidget(icon_);
  header->addWidget(panelText(QCoreApplication::translate("RealtimeSyncTestWidget", "Synchronizacja Realtime"), 15, 700, brandInk()), 1);
  pill_ = new QLabel;
  pill_->setObjectName(QStringLiteral("realtimePill"));
  header->addWidget(pill_);
  column->addLayout(header);
  status_ = panelText(QCoreApplication::translate("RealtimeSyncTestWidget", "Urządzenie: %1").arg(device_), 11, 500, currentTheme().scheme.onSurfaceVariant);
  status_->setObjectName(QStringLiteral("realtimeDevice"));
  column->addWidget(status_);
  auto *buttons = new QHBoxLayout;
  QPointer<RealtimeSyncTestWidget> self(this);
  auto *config = testButton(QCoreApplication::translate("RealtimeSyncTestWidget", "Test Konfiguracji"), QStringLiteral("#2563EB"), QStringLiteral("realtimeTestConfig"));
  // The click handler cannot wait for the coroutine, so it detaches it; the coroutine catches its
  // own errors and lists them as events. The same holds for the other buttons.
  connect(config, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->testConfigurationUpdate());
  });
  auto *modules = testButton(QCoreApplication::translate("RealtimeSyncTestWidget", "Test Modułów"), QStringLiteral("#EA580C"), QStringLiteral("realtimeTestModules"));
  connect(modules, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->testModuleSync());
  });
  auto *documents = testButton(QCoreApplication::translate("RealtimeSyncTestWidget", "Test Dokumentów"), QStringLiteral("#16A34A"), QStringLiteral("realtimeTestDocuments"));
  connect(documents, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->testDocumentSync());
  });
  auto *clear = testButton(QCoreApplication::translate("RealtimeSyncTestWidget", "Wyczyść"), QStringLiteral("#64748B"), QStringLiteral("realtimeClear"));
  connect(clear, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->clearTestData());
  });
  // Only the buttons kept here are switched by redraw(). The clear button is left out and stays
  // usable without a connection.
  testButtons_[0] = config;
  testButtons_[1] = modules;
  testButtons_[2] = documents;
  for (QWidget *b : {static_cast<QWidget *>(config), static_cast<QWidget *>(modules), static_cast<QWidget *>(documents),
                     static_cast<QWidget *>(clear)})
    buttons->addWidget(b);
  buttons->addStretch(1);
  column->addLayout(buttons);
  auto *divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  column->addWidget(divider);
  column->addWidget(panelText(QCoreApplication::translate("RealtimeSyncTestWidget", "Zdarzenia Synchronizacji:"), 13, 700, brandInk()));
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("realtimeEvents"));
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(QStringLiteral("QScrollArea#realtimeEvents { border: 1px solid #CBD5E1; border-radius: 8px; }"));
  listBox_ = new QWidget;
  listLayout_ = new QVBoxLayout(listBox_);
  listLayout_->setContentsMargins(4, 4, 4, 4);
  listLayout_->setSpacing(2);
  scroll->setWidget(listBox_);
  column->addWidget(scroll, 1);
  redraw();
  // Started last, because the coroutine may get as far as addEvent() before this call returns, and
  // the redraw() in there needs icon_, pill_ and listLayout_ in place.
  platform::state::detach(initializeRealtimeSync());
}

// Clears the flag and cancels both streams while the members still exist, as their callbacks
// captured this. A coroutine still waiting holds only a weak_ptr, which expires along with alive_
// and makes it return without touching the widget.
RealtimeSyncTestWidget::~RealtimeSyncTestWidget() {
  *alive_ = false;
  configurations_.cancel();
  modules_.cancel();
}

// Puts the newest event first and drops the oldest from the end beyond kKeptEvents. The timestamp
// is kept as text and parsed again in redraw() to work out the age, so both places must use
// Qt::ISODateWithMs.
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

// Gives a single unit, rounded down: 90000 ms are 90 s and become 1m, 7199000 ms are 7199 s and
// become 1h, 86400000 ms become 1d. Anything under a second is 0s.
QString RealtimeSyncTestWidget::formatDuration(qint64 ms) {
  const qint64 seconds = ms / 1000;
  if (seconds >= 86400) return QString::number(seconds / 86400) + u'd';
  if (seconds >= 3600) return QString::number(seconds / 3600) + u'h';
  if (seconds < 60) return QString::number(seconds) + u's';
  return QString::number(seconds / 60) + u'm';
}

void RealtimeSyncTestWidget::showEventData(QWidget *context, const Json &data) {
  // Turned into text before the dialog opens and captured by value, so the builder does not depend
  // on how long data lives.
  const QString text = QString::fromStdString(data.dump(2));
  openPremiumDialog(context, [text](ModalRoute *route) -> QWidget * {
    auto *view = new QPlainTextEdit(text);
    view->setObjectName(QStringLiteral("realtimeEventData"));
    view->setReadOnly(true);
    view->setFont(QFont(QStringLiteral("monospace"), 9));
    view->setMaximumHeight(400);
    auto *close = new QPushButton(QCoreApplication::translate("RealtimeSyncTestWidget", "Zamknij"));
    // The button is also the context object, so the connection to the route ends with the button.
    QObject::connect(close, &QPushButton::clicked, close, [route] { route->pop(); });
    AppDialog::Params params;
    params.title = QCoreApplication::translate("RealtimeSyncTestWidget", "Dane Zdarzenia");
    params.subtitle = QCoreApplication::translate("RealtimeSyncTestWidget", "Szczegóły payloadu synchronizacji w czasie rzeczywistym");
    params.icon = WidgetIcon::list;
    params.content = view;
    params.actions = std::vector<QWidget *>{close};
    params.width = 600;
    return new AppDialog(params);
  });
}

// Local time written without a UTC offset, in the same form as the event timestamps.
QString RealtimeSyncTestWidget::now() const {
  return platform::system::nowUtc().toLocalTime().toString(Qt::ISODateWithMs);
}

// Rebuilds the list from events_ and brings the header and the buttons in line with connected_,
// rather than patching single cards. The ages are worked out here, so they stand still between two
// redraws.
void RealtimeSyncTestWidget::redraw() {
  const QColor green = QColor::fromRgba(0xFF16A34A);
  const QColor red = QColor::fromRgba(0xFFDC2626);
  icon_->setPixmap(UiIcon(connected_ ? WidgetIcon::sync : WidgetIcon::errorOutline).pixmap(20, connected_ ? green : red, 2.0));
  pill_->setText(connected_ ? QCoreApplication::translate("RealtimeSyncTestWidget", "POŁĄCZONO") : QCoreApplication::translate("RealtimeSyncTestWidget", "BRAK POŁĄCZENIA"));
  pill_->setStyleSheet(QStringLiteral("color: white; background: %1; border-radius: 9px; padding: 2px 8px; font-weight: 700;")
                           .arg(cssColor(connected_ ? green : red)));
  for (QWidget *b : testButtons_)
    if (b) b->setEnabled(connected_);
  // takeAt() hands over the layout item but not its widget, so both are disposed of. deleteLater()
  // waits for the event loop, which keeps a card alive while one of its signals is being handled,
  // and hide() takes it off the screen until then. The closing stretch has no widget, hence the
  // check.
  while (auto *item = listLayout_->takeAt(0)) {
    if (auto *w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  if (events_.isEmpty()) {
    QLabel *empty = panelText(QCoreApplication::translate("RealtimeSyncTestWidget", "Brak zdarzeń"), 12, 500, currentTheme().scheme.onSurfaceVariant);
    empty->setObjectName(QStringLiteral("realtimeNoEvents"));
    empty->setAlignment(Qt::AlignCenter);
    listLayout_->addWidget(empty, 1);
    return;
  }
  // Taken once, so that all cards measure their age against the same moment.
  const QDateTime nowTime = platform::system::nowUtc().toLocalTime();
  for (const Json &e : events_) {
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("realtimeEvent"));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(6, 3, 6, 3);
    const QString status = QString::fromStdString(e.value("status", std::string()));
    // The starting values are the look of "info"; a missing or unknown status ends at the gray
    // circle.
    UiIcon icon = WidgetIcon::info;
    QColor colour = QColor::fromRgba(0xFF2563EB);
    if (status == QLatin1String("success")) {
      icon = WidgetIcon::checkCircle;
      colour = green;
    } else if (status == QLatin1String("error")) {
      icon = WidgetIcon::errorOutline;
      colour = red;
    } else if (status != QLatin1String("info")) {
      icon = AppIcon::circleOutline;
      colour = QColor(Qt::gray);
    }
    auto *mark = new QLabel;
    mark->setPixmap(icon.pixmap(16, colour, 2.0));
    row->addWidget(mark);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(panelText(QString::fromStdString(e.value("message", std::string())), 12, 600, brandInk()));
    const QDateTime at = QDateTime::fromString(QString::fromStdString(e.value("timestamp", std::string())), Qt::ISODateWithMs);
    // Held at 0 so that a clock set back does not give a negative age. A timestamp that cannot be
    // parsed counts as 0 too and reads 0s.
    const qint64 age = at.isValid() ? std::max<qint64>(0, at.msecsTo(nowTime)) : 0;
    texts->addWidget(panelText(QCoreApplication::translate("RealtimeSyncTestWidget", "%1 temu • %2").arg(formatDuration(age), QString::fromStdString(e.value("device", std::string()))),
                               10.5, 500, currentTheme().scheme.onSurfaceVariant));
    row->addLayout(texts, 1);
    if (e.contains("data") && !e["data"].is_null()) {
      auto *data = new QToolButton;
      data->setObjectName(QStringLiteral("realtimeEventDataButton"));
      data->setIcon(UiIcon(WidgetIcon::eye).icon(16, currentTheme().scheme.primary));
      data->setAutoRaise(true);
      // A copy for the click handler, because events_ may have moved or dropped this event by the
      // time of the click.
      const Json payload = e["data"];
      QPointer<RealtimeSyncTestWidget> self(this);
      connect(data, &QToolButton::clicked, this, [self, payload] {
        if (self) showEventData(self, payload);
      });
      row->addWidget(data);
    }
    listLayout_->addWidget(card);
  }
  // Takes up the spare height, so a few cards stay at the top instead of spreading over the area.
  listLayout_->addStretch(1);
}

// Reads the one configuration row, then writes the time and the device name into it by its id. The
// local source keeps the source alive during a call even if the widget is closed; members may be
// used only after alive has been checked.
QCoro::Task<> RealtimeSyncTestWidget::testConfigurationUpdate() {
  std::weak_ptr<bool> alive = alive_;
  auto source = source_;
  addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Rozpoczynam test aktualizacji konfiguracji..."), QStringLiteral("test"), QStringLiteral("info"));
  try {
    auto reading = source->readSingleConfiguration();
    const Json row = co_await reading;
    // The widget may have been closed during the read. now() and device_ below need it, so in that
    // case the update is not sent either.
    if (alive.expired()) co_return;
    const Json values = {{"last_sync_test", now().toStdString()}, {"test_device", device_.toStdString()}};
    auto writing = source->updateConfiguration(QString::fromStdString(row.value("id", std::string())), values);
    co_await writing;
    if (alive.expired()) co_return;
    // Success means only that the write went through. Receiving the change is a separate event,
    // added by the listener set up in initializeRealtimeSync().
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Wysłano aktualizację konfiguracji"), QStringLiteral("update"), QStringLiteral("success"), values);
  } catch (...) {
    if (alive.expired()) co_return;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Błąd aktualizacji: %1").arg(describe(std::current_exception())), QStringLiteral("error"),
             QStringLiteral("error"));
  }
}

// Writes one row to module_settings and lists it as an event. The test_device field ties the row
// to this widget: clearTestData() finds it by that value, and a row written without it would stay
// behind.
QCoro::Task<> RealtimeSyncTestWidget::testModuleSync() {
  std::weak_ptr<bool> alive = alive_;
  auto source = source_;
  addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Rozpoczynam test synchronizacji modułów..."), QStringLiteral("test"), QStringLiteral("info"));
  try {
    Json row = Json::object();
    row["modules_enabled"] = {{"sacraments", true}, {"registry", true}, {"finance", false}, {"printouts", true}, {"test_sync", true}};
    row["last_module_test"] = now().toStdString();
    row["test_device"] = device_.toStdString();
    auto writing = source->insertRow(QStringLiteral("module_settings"), row);
    co_await writing;
    // If the widget was closed during the write, the row is stored all the same and only the event
    // is dropped.
    if (alive.expired()) co_return;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Wysłano aktualizację modułów"), QStringLiteral("modules"), QStringLiteral("success"), row);
  } catch (...) {
    if (alive.expired()) co_return;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Błąd synchronizacji modułów: %1").arg(describe(std::current_exception())), QStringLiteral("error"),
             QStringLiteral("error"));
  }
}

// Takes the same course as testModuleSync(), but for document_settings. initializeRealtimeSync()
// does not listen to that table, so only the sending is listed and no arrival follows.
QCoro::Task<> RealtimeSyncTestWidget::testDocumentSync() {
  std::weak_ptr<bool> alive = alive_;
  auto source = source_;
  addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Rozpoczynam test synchronizacji dokumentów..."), QStringLiteral("test"), QStringLiteral("info"));
  try {
    Json row = Json::object();
    row["logo_position"] = "top_left";
    row["signature_position"] = "bottom_right";
    row["ls_position"] = "centered";
    row["document_format"] = "standardized";
    row["last_document_test"] = now().toStdString();
    row["test_device"] = device_.toStdString();
    auto writing = source->insertRow(QStringLiteral("document_settings"), row);
    co_await writing;
    if (alive.expired()) co_return;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Wysłano ustawienia dokumentów"), QStringLiteral("documents"), QStringLiteral("success"), row);
  } catch (...) {
    if (alive.expired()) co_return;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Błąd synchronizacji dokumentów: %1").arg(describe(std::current_exception())), QStringLiteral("error"),
             QStringLiteral("error"));
  }
}

// The steps run one after the other and not as one transaction: if the second fails, the
// configuration marks are already cleared, the third is not tried, and the error joins the events
// already listed.
QCoro::Task<> RealtimeSyncTestWidget::clearTestData() {
  std::weak_ptr<bool> alive = alive_;
  auto source = source_;
  // A copy, because the deletions carry on after the widget is closed: alive is checked only once
  // all of them have finished.
  const QString device = device_;
  try {
    auto marks = source->clearConfigurationMarks();
    co_await marks;
    auto modules = source->deleteDeviceRows(QStringLiteral("module_settings"), device);
    co_await modules;
    auto documents = source->deleteDeviceRows(QStringLiteral("document_settings"), device);
    co_await documents;
    if (alive.expired()) co_return;
    // Emptied only after every step succeeded, so the cleanup event is then the sole entry of the
    // list.
    events_.clear();
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Wyczyszczono dane testowe"), QStringLiteral("cleanup"), QStringLiteral("success"));
  } catch (...) {
    if (alive.expired()) co_return;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Błąd czyszczenia danych: %1").arg(describe(std::current_exception())), QStringLiteral("error"),
             QStringLiteral("error"));
  }
}

// A plain read comes before the subscriptions to show that the back end answers. connected_, and
// with it the test buttons, depends on that read and not on a first delivery from the streams.
QCoro::Task<> RealtimeSyncTestWidget::initializeRealtimeSync() {
  std::weak_ptr<bool> alive = alive_;
  auto source = source_;
  try {
    auto reading = source->readOneConfiguration();
    co_await reading;
    // Either sign ends it: the pointer has expired with the widget, or the flag was cleared at the
    // start of the destructor.
    if (alive.expired() || !*alive.lock()) co_return;
    // Set before addEvent(), whose redraw() then turns the pill green and enables the test
    // buttons.
    connected_ = true;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Połączono z bazą danych"), QStringLiteral("connection"), QStringLiteral("success"));
    // Kept in a member so that the destructor can cancel it. Each delivery becomes one event, with
    // all the rows it carried as its data.
    configurations_ = source->rows(QStringLiteral("parish_configurations"))
                          .listen(
                              [this, alive](const std::vector<Json> &rows) {
                                if (alive.expired()) return;
                                addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Odebrano aktualizację konfiguracji"), QStringLiteral("sync"),
                                         QStringLiteral("info"), Json(rows));
                              },
                              [this, alive](std::exception_ptr e) {
                                // An error from the stream is listed but leaves connected_ as it
                                // was.
                                if (alive.expired()) return;
                                addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Błąd synchronizacji: %1").arg(describe(e)), QStringLiteral("error"),
                                         QStringLiteral("error"));
                              });
    modules_ = source->rows(QStringLiteral("module_settings")).listen([this, alive](const std::vector<Json> &rows) {
      if (alive.expired()) return;
      addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Odebrano aktualizację modułów"), QStringLiteral("modules"), QStringLiteral("info"),
               Json(rows));
    });
  } catch (...) {
    if (alive.expired() || !*alive.lock()) co_return;
    // Needed although the read comes first: subscribing can also throw, and by then the flag has
    // been set to true.
    connected_ = false;
    addEvent(QCoreApplication::translate("RealtimeSyncTestWidget", "Błąd połączenia: %1").arg(describe(std::current_exception())), QStringLiteral("connection"),
             QStringLiteral("error"));
  }
}

// The order matters: the constructor gives the first title to the realtime panel and the others to
// the widgets of otherTabs in turn.
QStringList CrossPlatformTestTabs::tabTitles() {
  return {QCoreApplication::translate("RealtimeSyncTestWidget", "Synchronizacja"), QCoreApplication::translate("RealtimeSyncTestWidget", "Integracja"), QCoreApplication::translate("RealtimeSyncTestWidget", "Zasoby"),
          QCoreApplication::translate("RealtimeSyncTestWidget", "Dokumenty"), QCoreApplication::translate("RealtimeSyncTestWidget", "Diagnostyka")};
}

CrossPlatformTestTabs::CrossPlatformTestTabs(std::shared_ptr<RealtimeTestSource> source,
                                             std::vector<QWidget *> otherTabs, QWidget *parent)
    : QTabWidget(parent) {
  setObjectName(QStringLiteral("crossPlatformTestTabs"));
  const QStringList titles = tabTitles();
  addTab(new RealtimeSyncTestWidget(std::move(source)), titles[0]);
  // Starts at 1 because title 0 is taken, so title i belongs to otherTabs[i - 1]. With two widgets
  // given, tabs 1 and 2 show them and tabs 3 and 4 get an empty page, as does a null entry;
  // entries beyond the fourth are not added.
  for (int i = 1; i < titles.size(); ++i) {
    QWidget *tab = std::size_t(i - 1) < otherTabs.size() && otherTabs[std::size_t(i - 1)] ? otherTabs[std::size_t(i - 1)]
                                                                                          : new QWidget;
    addTab(tab, titles[i]);
  }
}

}  // namespace sarvel
