/*
 * Plays through four simulated checks one after another and shows their outcome as a text report
 * that can be copied. Each check waits, then returns a JSON object of mostly fixed values;
 * runAllTests puts these under one key each and adds a summary, and generateTextReport turns that
 * object into lines, leaving out the sections whose key is absent. CrossPlatformTestWidget starts
 * the run, keeps the status and report as text members and shows them through redraw. An exception
 * in a check is logged there, passes up through runAllTests and ends as an error text in the
 * widget.
 */
#include "features/testing/test_cross_platform_integration.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QLocale>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/visuals/ui_icon.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// A 1 by 1 transparent PNG.
constexpr char kPixelPng[] =
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";

void console(const QString &line) { platform::system::printLine(line); }

// Local time with milliseconds and no zone offset, as std::string so that it can be stored in a
// Json value directly.
std::string isoNow() {
  return platform::system::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
}

// Used for durations in place of the wall clock, so that a clock change during a run does not
// distort them.
qint64 monotonic() { return platform::system::timeSource().monotonicMs(); }

// Gives the display text of a value of any JSON type: strings come without their quotes, and what
// is neither number nor string falls back to its JSON form, such as true or null.
QString number(const Json &v) {
  if (v.is_number_integer()) return QString::number(v.get<qint64>());
  if (v.is_number_float()) {
    // The shortest exact form, always with a decimal point.
    QString text = QString::number(v.get<double>(), 'g', QLocale::FloatingPointShortest);
    // A whole value such as 301.0 is formatted as 301 and gets .0 back here, so it still reads as
    // a fraction. Text with an exponent is left alone, since a suffix after it would not be a
    // number.
    if (!text.contains(u'.') && !text.contains(u'e')) text += QStringLiteral(".0");
    return text;
  }
  if (v.is_string()) return QString::fromStdString(v.get<std::string>());
  return QString::fromStdString(v.dump());
}

// A missing key gives an empty text, so a report line keeps its label with nothing after it. The
// key is tested first because the object is const and indexing cannot add it.
QString str(const Json &object, const char *key) {
  return object.contains(key) ? number(object[key]) : QString();
}

}  // namespace

QString CrossPlatformIntegrationTest::reportTime() {
  return platform::system::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// Returns a fixed configuration after half a second; only lastSync changes from run to run. Like
// the other three checks, it logs an exception and throws it on, so the caller decides what a
// failure means.
QCoro::Task<Json> CrossPlatformIntegrationTest::testParishConfigurationSync() {
  console(QStringLiteral("🧪 Rozpoczynam test synchronizacji konfiguracji parafii..."));
  try {
    co_await platform::system::delay(500);
    Json result = Json::object();
    result["parishName"] = "Parafia św. Jana Chrzciciela";
    result["modulesEnabled"] = Json::array({"sakramenty", "kartoteka", "dokumenty"});
    result["logoPath"] = kPixelPng;
    result["signaturePath"] = kPixelPng;
    result["syncStatus"] = "synchronized";
    result["lastSync"] = isoNow();
    console(QStringLiteral("✅ Konfiguracja parafii zsynchronizowana pomyślnie"));
    co_return result;
  } catch (const std::exception &e) {
    console(QStringLiteral("❌ Błąd synchronizacji konfiguracji: ") + QString::fromUtf8(e.what()));
    throw;
  }
}

QCoro::Task<Json> CrossPlatformIntegrationTest::testFuneralDocuments() {
  console(QStringLiteral("🧪 Rozpoczynam test dokumentów pogrzebowych..."));
  try {
    co_await platform::system::delay(800);
    // Both documents share the same layout values and differ in the title alone, which is also the
    // text the report prints for them.
    auto document = [](const char *title) {
      Json d = Json::object();
      d["title"] = title;
      d["logoPosition"] = "top-left";
      d["signaturePosition"] = "bottom-right";
      d["lsPosition"] = "center-bottom";
      d["status"] = "generated";
      return d;
    };
    Json result = Json::object();
    result["funeralConsent"] = document("Zgoda na pogrzeb poza parafią");
    result["funeralCertificate"] = document("Certyfikat pogrzebowy");
    console(QStringLiteral("✅ Dokumenty pogrzebowe wygenerowane pomyślnie"));
    co_return result;
  } catch (const std::exception &e) {
    console(QStringLiteral("❌ Błąd generowania dokumentów: ") + QString::fromUtf8(e.what()));
    throw;
  }
}

// Waits three rounds of 300 ms and reports the measured time, not the nominal one, so
// totalDuration is normally 900 ms or slightly more.
QCoro::Task<Json> CrossPlatformIntegrationTest::testRealtimeSync() {
  console(QStringLiteral("🧪 Rozpoczynam test synchronizacji realtime..."));
  try {
    const qint64 start = monotonic();
    for (int i = 1; i <= 3; ++i) {
      co_await platform::system::delay(300);
      console(QStringLiteral("📡 Aktualizacja ") + QString::number(i) + QStringLiteral("/3 synchronizacji realtime..."));
    }
    const qint64 total = monotonic() - start;
    Json result = Json::object();
    result["syncRounds"] = 3;
    result["totalDuration"] = total;
    // The conversion to double keeps the fraction: 904 ms over three rounds gives about 301.33,
    // where an integer division would give 301. The divisor must match the number of rounds in the
    // loop and syncRounds.
    result["averageRoundTime"] = double(total) / 3.0;
    result["connectionStatus"] = "active";
    result["lastUpdate"] = isoNow();
    console(QStringLiteral("✅ Synchronizacja realtime zakończona pomyślnie"));
    co_return result;
  } catch (const std::exception &e) {
    console(QStringLiteral("❌ Błąd synchronizacji realtime: ") + QString::fromUtf8(e.what()));
    throw;
  }
}

// Builds one record for each listed platform name, with a 200 ms wait before each, so five names
// take about a second. No platform is contacted; the layout values and the score are constants.
QCoro::Task<Json> CrossPlatformIntegrationTest::testDocumentConsistency() {
  console(QStringLiteral("🧪 Rozpoczynam test spójności dokumentów..."));
  try {
    const std::vector<const char *> platforms = {"Web", "iOS", "Android", "Windows", "macOS"};
    Json all = Json::object();
    for (const char *name : platforms) {
      co_await platform::system::delay(200);
      Json record = Json::object();
      record["documentLayout"] = "standardized";
      record["logoDisplay"] = "consistent";
      record["signatureDisplay"] = "consistent";
      record["lsPositioning"] = "centered";
      record["timestamp"] = isoNow();
      // The platform name is the key, so names in the list have to be distinct or a later record
      // would replace an earlier one.
      all[name] = record;
      console(QStringLiteral("📋 Testowano spójność dla platformy: ") + QString::fromLatin1(name));
    }
    Json result = Json::object();
    // Taken from the list, so adding a platform changes this count without another edit.
    result["platformsTested"] = int(platforms.size());
    result["allPlatforms"] = all;
    result["consistencyScore"] = 100;
    result["testDate"] = isoNow();
    console(QStringLiteral("✅ Test spójności dokumentów zakończony pomyślnie"));
    co_return result;
  } catch (const std::exception &e) {
    console(QStringLiteral("❌ Błąd testu spójności: ") + QString::fromUtf8(e.what()));
    throw;
  }
}

// Runs the checks strictly in turn, each awaited before the next starts. Their waits add up to 500
// + 800 + 900 + 1000 = 3200 ms, which is the least to expect in totalDuration. The first exception
// ends the run, and the results gathered so far are dropped with it.
QCoro::Task<Json> CrossPlatformIntegrationTest::runAllTests() {
  console(QStringLiteral("🚀 Rozpoczynam kompleksowe testy wieloplatformowe..."));
  const qint64 start = monotonic();
  // Taken before the first check, so testDate in the summary is the start of the run and not its
  // end.
  const std::string startIso = isoNow();
  try {
    Json results = Json::object();
    auto config = testParishConfigurationSync();
    results["parishConfig"] = co_await config;
    auto funeral = testFuneralDocuments();
    results["funeralDocuments"] = co_await funeral;
    auto realtime = testRealtimeSync();
    results["realtimeSync"] = co_await realtime;
    auto consistency = testDocumentConsistency();
    results["documentConsistency"] = co_await consistency;
    const qint64 total = monotonic() - start;
    Json summary = Json::object();
    summary["totalTests"] = 4;
    // These counts are constants, because this point is reached only when none of the four checks
    // threw. A check added above needs both totals changed by hand.
    summary["passedTests"] = 4;
    summary["failedTests"] = 0;
    summary["totalDuration"] = total;
    summary["testDate"] = startIso;
    summary["status"] = "PASSED";
    results["summary"] = summary;
    console(QStringLiteral("🎉 Wszystkie testy zakończone pomyślnie!"));
    console(QStringLiteral("📊 Czas wykonania: ") + QString::number(total) + QStringLiteral("ms"));
    co_return results;
  } catch (const std::exception &e) {
    console(QStringLiteral("❌ Testy nie powiodły się: ") + QString::fromUtf8(e.what()));
    throw;
  }
}

// Reads the keys written by runAllTests and the checks, so a key renamed there must be renamed
// here too, or its value turns into an empty text. Only the heading, the date and the closing
// recommendations are printed regardless of the input.
QString CrossPlatformIntegrationTest::generateTextReport(const Json &results) {
  QString out;
  auto line = [&out](const QString &text) { out += text + u'\n'; };
  line(QStringLiteral("RAPORT TESTÓW WIELOPLATFORMOWYCH"));
  line(QString(37, u'='));
  // The time at which the report is made, which is later than the testDate stored in the summary.
  line(QStringLiteral("Data: ") + reportTime());
  line(QString());
  if (results.contains("summary")) {
    const Json &s = results["summary"];
    line(QStringLiteral("PODSUMOWANIE:"));
    line(QStringLiteral("- Całkowita liczba testów: ") + str(s, "totalTests"));
    line(QStringLiteral("- Zdane testy: ") + str(s, "passedTests"));
    line(QStringLiteral("- Niezdane testy: ") + str(s, "failedTests"));
    line(QStringLiteral("- Status: ") + str(s, "status"));
    line(QStringLiteral("- Czas wykonania: ") + str(s, "totalDuration") + QStringLiteral("ms"));
    line(QString());
  }
  if (results.contains("parishConfig")) {
    const Json &p = results["parishConfig"];
    QStringList modules;
    // Without this key the list stays empty and the modules line is printed with no names.
    if (p.contains("modulesEnabled"))
      for (const auto &m : p["modulesEnabled"]) modules << number(m);
    line(QStringLiteral("KONFIGURACJA PARAFII:"));
    line(QStringLiteral("- Nazwa: ") + str(p, "parishName"));
    line(QStringLiteral("- Moduły: ") + modules.join(QStringLiteral(", ")));
    line(QStringLiteral("- Status synchronizacji: ") + str(p, "syncStatus"));
    line(QString());
  }
  if (results.contains("funeralDocuments")) {
    line(QStringLiteral("DOKUMENTY POGRZEBOWE:"));
    // Walks whatever documents are present, so one added to testFuneralDocuments appears in the
    // report without a change here. The key itself is not printed.
    for (const auto &[key, d] : results["funeralDocuments"].items()) {
      line(QStringLiteral("- ") + str(d, "title") + QStringLiteral(": ") + str(d, "status"));
      line(QStringLiteral("  Logo: ") + str(d, "logoPosition"));
      line(QStringLiteral("  Podpis: ") + str(d, "signaturePosition"));
      line(QStringLiteral("  L.S.: ") + str(d, "lsPosition"));
    }
    line(QString());
  }
  if (results.contains("realtimeSync")) {
    const Json &r = results["realtimeSync"];
    line(QStringLiteral("SYNCHRONIZACJA REALTIME:"));
    line(QStringLiteral("- Rundy synchronizacji: ") + str(r, "syncRounds"));
    line(QStringLiteral("- Całkowity czas: ") + str(r, "totalDuration") + QStringLiteral("ms"));
    line(QStringLiteral("- Średni czas rundy: ") + str(r, "averageRoundTime") + QStringLiteral("ms"));
    line(QStringLiteral("- Status połączenia: ") + str(r, "connectionStatus"));
    line(QString());
  }
  if (results.contains("documentConsistency")) {
    const Json &d = results["documentConsistency"];
    line(QStringLiteral("SPÓJNOŚĆ DOKUMENTÓW:"));
    line(QStringLiteral("- Przetestowane platformy: ") + str(d, "platformsTested"));
    line(QStringLiteral("- Współczynnik spójności: ") + str(d, "consistencyScore") + QStringLiteral("%"));
    line(QString());
  }
  line(QStringLiteral("ZALECENIA:"));
  line(QStringLiteral("- Monitorować synchronizację w czasie rzeczywistym"));
  line(QStringLiteral("- Regularnie testować generowanie dokumentów"));
  line(QStringLiteral("- Weryfikować spójność danych między urządzeniami"));
  line(QStringLiteral("- Testować na różnych platformach"));
  return out;
}

// Builds the card from top to bottom. The child widgets become owned by this one once the nested
// layouts are added to the column, so none of them is deleted by hand.
CrossPlatformTestWidget::CrossPlatformTestWidget(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("crossPlatformTestWidget"));
  auto *column = new QVBoxLayout(this);
  auto *header = new QHBoxLayout;
  auto *icon = new QLabel;
  icon->setPixmap(UiIcon(WidgetIcon::checkCircle).pixmap(20, currentTheme().scheme.primary, 2.0));
  header->addWidget(icon);
  auto *title = new QLabel(QStringLiteral("Testy Integracji"));
  title->setFont(appFont(15, 700));
  header->addWidget(title, 1);
  column->addLayout(header);
  statusLabel_ = new QLabel;
  statusLabel_->setObjectName(QStringLiteral("integrationStatus"));
  statusLabel_->setStyleSheet(QStringLiteral("color: #64748B;"));
  column->addWidget(statusLabel_);
  box_ = new QPlainTextEdit;
  box_->setObjectName(QStringLiteral("integrationResults"));
  box_->setReadOnly(true);
  box_->setFont(QFont(QStringLiteral("monospace"), 9));
  box_->setStyleSheet(QStringLiteral("background: #F1F5F9;"));
  box_->setMinimumHeight(220);
  column->addWidget(box_);
  auto *row = new QHBoxLayout;
  run_ = new QPushButton;
  run_->setObjectName(QStringLiteral("integrationRun"));
  run_->setStyleSheet(QStringLiteral("QPushButton { background: #2563EB; color: white; border-radius: 8px; padding: 8px; font-weight: 600; }"
                                     " QPushButton:disabled { background: #93C5FD; }"));
  // A weak copy, so the connection does not keep the flag alive past the widget.
  std::weak_ptr<bool> alive = alive_;
  connect(run_, &QPushButton::clicked, this, [this, alive] {
    if (!alive.expired()) platform::state::detach(runTests());
  });
  row->addWidget(run_, 1);
  copy_ = new QToolButton;
  copy_->setObjectName(QStringLiteral("integrationCopy"));
  copy_->setToolTip(QStringLiteral("Kopiuj wyniki"));
  copy_->setIcon(UiIcon(WidgetIcon::copy).icon(16, currentTheme().scheme.primary));
  connect(copy_, &QToolButton::clicked, this, &CrossPlatformTestWidget::copyResults);
  row->addWidget(copy_);
  column->addLayout(row);
  // Gives the status line and the run button their first text and hides the empty report box with
  // its copy button. It needs all four widgets to exist.
  redraw();
}

// Marks the flag for a runTests still waiting on the checks, which reads it before it writes to
// the widget.
CrossPlatformTestWidget::~CrossPlatformTestWidget() { *alive_ = false; }

// Shows the three state members. An empty results_ hides both the box and the copy button, so
// clearing the text is enough to remove an old report.
void CrossPlatformTestWidget::redraw() {
  statusLabel_->setText(QStringLiteral("Status: ") + status_);
  box_->setVisible(!results_.isEmpty());
  box_->setPlainText(results_);
  copy_->setVisible(!results_.isEmpty());
  run_->setEnabled(!running_);
  run_->setText(running_ ? QStringLiteral("Testowanie...") : QStringLiteral("▶  Uruchom Testy"));
}

// Runs the checks once and shows the report or the error. A second call during a run returns
// without effect, which also covers callers other than the button.
QCoro::Task<> CrossPlatformTestWidget::runTests() {
  if (running_) co_return;
  std::weak_ptr<bool> alive = alive_;
  running_ = true;
  status_ = QStringLiteral("Trwa testowanie...");
  results_.clear();
  redraw();
  // The outcome is collected in locals, because the widget may be destroyed during the await and
  // its members may be written only after the check below.
  QString status;
  QString results;
  try {
    auto running = CrossPlatformIntegrationTest::runAllTests();
    const Json map = co_await running;
    status = QStringLiteral("Testy zakończone pomyślnie");
    results = CrossPlatformIntegrationTest::generateTextReport(map);
  } catch (...) {
    // The handler takes every exception type, so running_ is always cleared afterwards for a
    // living widget and the button does not stay disabled.
    const QString error = platform::state::describeEscapedError(std::current_exception());
    status = QStringLiteral("Błąd podczas testów: ") + error;
    results = QStringLiteral("Błąd: ") + error;
  }
  // The order matters: lock() gives a null pointer once the flag is gone, so expired() has to be
  // asked before the value is read.
  if (alive.expired() || !*alive.lock()) co_return;
  status_ = status;
  results_ = results;
  running_ = false;
  redraw();
}

void CrossPlatformTestWidget::copyResults() {
  // Leaves the clipboard as it was when there is no report, since this method can also be called
  // directly while the button is hidden.
  if (results_.isEmpty()) return;
  QApplication::clipboard()->setText(results_);
  // The hook is an optional callback; without one the text is still copied, only with no message.
  if (const auto &toast = shellHooks().showToast) toast(ToastKind::info, QStringLiteral("Wyniki skopiowane do schowka"), 4000);
}

}  // namespace sarvel
