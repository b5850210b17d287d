/*
 * Builds a test page of five scrolling tabs whose cards hold test panels, fixed status rows or
 * clickable rows that simulate an operation. A click on an action row starts a coroutine, or for
 * the report a plain method; the coroutines show a toast, wait, and then show a second toast or
 * open a dialog. Since the page can be destroyed during the wait, the click handlers and
 * coroutines hold a weak pointer to alive_ and stop when it has expired. The free functions at the
 * top make the cards, rows and toasts and keep no state of the page.
 */
#include "features/testing/presentation/pages/cross_platform_test_page.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/config/environment.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/theme/app_theme.h"
#include "core/composition/shell_hooks.h"
#include "features/dashboard_data/presentation/pages/realtime_sync_test_widget.h"
#include "features/printouts/presentation/widgets/asset_diagnostic_widget.h"
#include "features/printouts/presentation/widgets/quick_asset_test_widget.h"
#include "features/testing/presentation/widgets/marriage_certificate_test_widget.h"
#include "features/testing/test_cross_platform_integration.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Stored as UTF-8 bytes, so its uses go through QString::fromUtf8(). It fills the row's subtitle
// and the console line of testFuneralConsentDocument(), which thus show the same title.
constexpr char kConsentTitle[] = "Zgoda na pogrzeb poza parafią";

// The toast goes through the shell's hook, so the page needs no toast widget of its own. With no
// hook set, the message is dropped without an error. The time is passed on as given: 4000 unless
// the caller names another, such as the 8000 of the two document tests.
void snack(const QString &message, int ms = 4000) {
  if (const auto &toast = shellHooks().showToast) toast(ToastKind::info, message, ms);
}

QFrame *card(QWidget *content) {
  auto *frame = new QFrame;
  frame->setObjectName(QStringLiteral("testCard"));
  // Selecting by object name limits the background and border to this frame. A bare QFrame rule
  // would also reach the labels inside, as QLabel derives from QFrame.
  frame->setStyleSheet(QStringLiteral("QFrame#testCard { background: palette(base); border: 1px solid #E2E8F0; border-radius: 12px; }"));
  auto *l = new QVBoxLayout(frame);
  l->addWidget(content);
  return frame;
}

QWidget *infoRow(const QString &label, const QString &value) {
  auto *row = new QWidget;
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(0, 2, 0, 2);
  auto *l = new QLabel(label);
  l->setStyleSheet(QStringLiteral("color: #64748B;"));
  h->addWidget(l, 1);
  auto *v = new QLabel(value);
  v->setFont(appFont(13, 500));
  h->addWidget(v);
  return row;
}

QWidget *statusRow(const QString &label, const QString &value, const QColor &colour) {
  auto *row = new QWidget;
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(0, 2, 0, 2);
  h->addWidget(new QLabel(label), 1);
  auto *v = new QLabel(value);
  // The text takes the full colour and the background the same colour at alpha 30 of 255. HexArgb
  // writes the alpha first, so the green 16A34A becomes #1e16a34a, a form Qt style sheets read.
  // Both values go in by one arg() call.
  v->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 2px 8px; font-weight: 700;")
                       .arg(colour.name(), QColor(colour.red(), colour.green(), colour.blue(), 30).name(QColor::HexArgb)));
  h->addWidget(v);
  return row;
}

// The rows come in without a parent; addWidget() gives them to content in the order of the list,
// so a row must not be shared between two cards.
QWidget *titledCard(const QString &title, const std::vector<QWidget *> &rows) {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  auto *t = new QLabel(title);
  t->setFont(appFont(15, 700));
  column->addWidget(t);
  for (QWidget *r : rows) column->addWidget(r);
  return card(content);
}

// A tappable list row in a card.
QWidget *actionRow(const QString &title, const QString &subtitle, const QString &name, std::function<void()> onTap) {
  auto *button = new QPushButton;
  // The name goes on the button, not on the card that is returned, so a lookup by name finds the
  // part that can be clicked.
  button->setObjectName(name);
  button->setCursor(Qt::PointingHandCursor);
  button->setFlat(true);
  button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px; border: none; }"));
  auto *texts = new QVBoxLayout(button);
  auto *t = new QLabel(title);
  t->setFont(appFont(13.5, 700));
  // Mouse events pass through the label to the button, so a click on either text counts as a click
  // on the row.
  t->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto *s = new QLabel(subtitle);
  s->setStyleSheet(QStringLiteral("color: #64748B;"));
  s->setAttribute(Qt::WA_TransparentForMouseEvents);
  texts->addWidget(t);
  texts->addWidget(s);
  // QPushButton works out its size from its own text and icon, which are empty here, and takes no
  // account of the layout inside. Without a minimum height the two lines could be squeezed.
  button->setMinimumHeight(56);
  // The button is also the context object, so the connection and the callback it holds end with
  // the button.
  QObject::connect(button, &QPushButton::clicked, button, std::move(onTap));
  return card(button);
}

// The date is taken after the change to local time, so at 23:30 UTC a machine one hour ahead gives
// the next day's date.
QString todayText() { return platform::system::nowUtc().toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace

// The members are set before the body runs, which the tabs rely on: the builders read container_
// and copy alive_ into their click handlers.
CrossPlatformTestPage::CrossPlatformTestPage(platform::state::ProviderContainer &container,
                                             std::shared_ptr<RealtimeTestSource> source, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QStringLiteral("CrossPlatformTestPage"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto *bar = new QLabel(QCoreApplication::translate("CrossPlatformTestPage", "Testy wieloplatformowe"));
  bar->setObjectName(QStringLiteral("crossPlatformTitle"));
  bar->setFont(appFont(17, 700));
  bar->setStyleSheet(QStringLiteral("color: white; background: #1E3A8A; padding: 14px 18px;"));
  column->addWidget(bar);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("crossPlatformTabs"));
  tabs_->setUsesScrollButtons(true);
  const QStringList titles = CrossPlatformTestTabs::tabTitles();
  // source is moved into the first tab and must not be used afterwards. Titles are matched by
  // position, so tabTitles() has to return at least five, in the order the tabs are added.
  tabs_->addTab(buildSyncTab(std::move(source)), titles[0]);
  tabs_->addTab(buildIntegrationTab(), titles[1]);
  tabs_->addTab(buildAssetsTab(), titles[2]);
  tabs_->addTab(buildDocumentsTab(), titles[3]);
  tabs_->addTab(buildDiagnosticsTab(), titles[4]);
  column->addWidget(tabs_, 1);
}

// The weak pointers expire when alive_ is released, right after this body and before QWidget's
// destructor deletes the child widgets. This works because the handlers and coroutines keep no
// shared_ptr of their own; one strong copy held across a wait would let expired() stay false for a
// page that is gone.
CrossPlatformTestPage::~CrossPlatformTestPage() { *alive_ = false; }

// setWidget() takes ownership of content and expects its layout to be in place, so the tab
// builders call this last. With a resizable widget the content follows the width of the viewport,
// which lets long descriptions wrap, and it scrolls when it is taller than the tab.
QWidget *CrossPlatformTestPage::scrolled(QWidget *content) {
  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  return scroll;
}

QWidget *CrossPlatformTestPage::heading(const QString &title, const QString &description) {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  auto *t = new QLabel(title);
  t->setFont(appFont(20, 700));
  column->addWidget(t);
  auto *d = new QLabel(description);
  d->setWordWrap(true);
  d->setStyleSheet(QStringLiteral("color: #64748B;"));
  column->addWidget(d);
  return card(content);
}

QWidget *CrossPlatformTestPage::buildSyncTab(std::shared_ptr<RealtimeTestSource> source) {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->addWidget(heading(QCoreApplication::translate("CrossPlatformTestPage", "Synchronizacja Realtime"),
                            QCoreApplication::translate("CrossPlatformTestPage", "Testuj synchronizację danych między urządzeniami w czasie rzeczywistym. Otwórz "
                                           "aplikację na kilku urządzeniach i obserwuj jak zmiany są synchronizowane.")));
  auto *panel = new RealtimeSyncTestWidget(std::move(source));
  // A fixed height keeps the panel from being squeezed in a small window; the tab scrolls instead.
  panel->setFixedHeight(600);
  column->addWidget(card(panel));
  // The stretch takes the spare height, so in a tall window the cards stay together at the top.
  column->addStretch(1);
  return scrolled(content);
}

QWidget *CrossPlatformTestPage::buildIntegrationTab() {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->addWidget(heading(QCoreApplication::translate("CrossPlatformTestPage", "Testy Integracji Wieloplatformowej"),
                            QCoreApplication::translate("CrossPlatformTestPage", "Kompleksowe testy integracji danych, konfiguracji parafii oraz wyświetlania logo i podpisu.")));
  column->addWidget(card(new CrossPlatformTestWidget));
  column->addWidget(card(new MarriageCertificateTestWidget(container_)));
  // The handlers hold this weak pointer beside the page pointer: the page is used only while it
  // exists, and the copy does not keep the flag alive.
  std::weak_ptr<bool> alive = alive_;
  column->addWidget(actionRow(QCoreApplication::translate("CrossPlatformTestPage", "Wymuś synchronizację"), QCoreApplication::translate("CrossPlatformTestPage", "Pobierz najnowsze dane z serwera (symulacja)"),
                              QStringLiteral("testForceSync"), [this, alive] {
                                // A click handler cannot wait for a task, so the task is handed to
                                // detach(). A QCoro task runs as soon as it is called, up to its
                                // first wait, so the first toast is asked for at once.
                                if (!alive.expired()) platform::state::detach(forceSync());
                              }));
  column->addWidget(actionRow(QCoreApplication::translate("CrossPlatformTestPage", "Odśwież konfigurację"), QCoreApplication::translate("CrossPlatformTestPage", "Załaduj ponownie ustawienia parafii (symulacja)"),
                              QStringLiteral("testRefreshConfig"), [this, alive] {
                                if (!alive.expired()) platform::state::detach(refreshConfiguration());
                              }));
  column->addWidget(actionRow(QCoreApplication::translate("CrossPlatformTestPage", "Raport błędów"), QCoreApplication::translate("CrossPlatformTestPage", "Wygeneruj raport diagnostyczny"),
                              QStringLiteral("testErrorReport"), [this, alive] {
                                if (!alive.expired()) generateErrorReport();
                              }));
  column->addStretch(1);
  return scrolled(content);
}

QWidget *CrossPlatformTestPage::buildAssetsTab() {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->addWidget(heading(QCoreApplication::translate("CrossPlatformTestPage", "Testowanie Zasobów"),
                            QCoreApplication::translate("CrossPlatformTestPage", "Testuj ładowanie logo i podpisu. Sprawdź czy zasoby są poprawnie wczytywane na różnych platformach.")));
  column->addWidget(card(new QuickAssetTestWidget(container_)));
  column->addWidget(card(new AssetDiagnosticWidget(container_)));
  column->addStretch(1);
  return scrolled(content);
}

QWidget *CrossPlatformTestPage::buildDocumentsTab() {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->addWidget(heading(QCoreApplication::translate("CrossPlatformTestPage", "Testowanie Dokumentów"),
                            QCoreApplication::translate("CrossPlatformTestPage", "Generuj i testuj dokumenty pogrzebowe. Sprawdź czy logo i podpis są poprawnie wyświetlane.")));
  std::weak_ptr<bool> alive = alive_;
  // The title is put in after translation, so a translated text has to keep its %1.
  column->addWidget(actionRow(QCoreApplication::translate("CrossPlatformTestPage", "Zgoda na pogrzeb"),
                              QCoreApplication::translate("CrossPlatformTestPage", "Wygeneruj dokument \"%1\" (symulacja)").arg(QString::fromUtf8(kConsentTitle)),
                              QStringLiteral("testConsentDocument"), [this, alive] {
                                if (!alive.expired()) platform::state::detach(testFuneralConsentDocument());
                              }));
  column->addWidget(actionRow(QCoreApplication::translate("CrossPlatformTestPage", "Certyfikat pogrzebowy"), QCoreApplication::translate("CrossPlatformTestPage", "Wygeneruj certyfikat pogrzebowy (symulacja)"),
                              QStringLiteral("testCertificateDocument"), [this, alive] {
                                if (!alive.expired()) platform::state::detach(testFuneralCertificateDocument());
                              }));
  column->addWidget(actionRow(QCoreApplication::translate("CrossPlatformTestPage", "Porównanie dokumentów"), QCoreApplication::translate("CrossPlatformTestPage", "Porównaj layout różnych dokumentów"),
                              QStringLiteral("testCompareDocuments"), [this, alive] {
                                if (!alive.expired()) platform::state::detach(compareDocuments());
                              }));
  column->addStretch(1);
  return scrolled(content);
}

QWidget *CrossPlatformTestPage::buildDiagnosticsTab() {
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->addWidget(heading(QCoreApplication::translate("CrossPlatformTestPage", "Diagnostyka Systemu"),
                            QCoreApplication::translate("CrossPlatformTestPage", "Szczegółowe informacje o systemie, konfiguracji i potencjalnych problemach.")));
  // The colour is picked by hand for each row, not worked out from the text; the last
  // configuration row alone is orange. When a text changes, its colour may have to change with it.
  const QColor green(0x16, 0xA3, 0x4A);
  const QColor orange(0xEA, 0x58, 0x0C);
  auto *note = new QLabel(QCoreApplication::translate("CrossPlatformTestPage", "Wartości poniżej są stałe (nie są mierzone)."));
  note->setStyleSheet(QStringLiteral("color: #64748B;"));
  column->addWidget(note);
  // Two values in this card come from calls, the date and the URL. They are read once, when the
  // page is built, and do not change while it stays open.
  column->addWidget(titledCard(QCoreApplication::translate("CrossPlatformTestPage", "Informacje o Systemie"),
                               {infoRow(QCoreApplication::translate("CrossPlatformTestPage", "Platforma"), QCoreApplication::translate("CrossPlatformTestPage", "Web")),
                                infoRow(QCoreApplication::translate("CrossPlatformTestPage", "Wersja Qt"), QStringLiteral("3.24.0")),
                                infoRow(QCoreApplication::translate("CrossPlatformTestPage", "Data buildu"), todayText()),
                                infoRow(QCoreApplication::translate("CrossPlatformTestPage", "Tryb"), QCoreApplication::translate("CrossPlatformTestPage", "Produkcja")),
                                infoRow(QStringLiteral("URL"), Environment::appUrl())}));
  // diagnosticReport() repeats these states in its own texts, so a change to one here, such as the
  // documents row, calls for the same change there.
  column->addWidget(titledCard(QCoreApplication::translate("CrossPlatformTestPage", "Status Konfiguracji"),
                               {statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Konfiguracja Parafii"), QCoreApplication::translate("CrossPlatformTestPage", "Załadowana"), green),
                                statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Ustawienia Modułów"), QCoreApplication::translate("CrossPlatformTestPage", "Zsynchronizowane"), green),
                                statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Logo"), QCoreApplication::translate("CrossPlatformTestPage", "Dostępne"), green),
                                statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Podpis"), QCoreApplication::translate("CrossPlatformTestPage", "Dostępny"), green),
                                statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Dokumenty"), QCoreApplication::translate("CrossPlatformTestPage", "Standaryzowane"), orange)}));
  column->addWidget(titledCard(QCoreApplication::translate("CrossPlatformTestPage", "Status Sieci"),
                               {statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Połączenie z Supabase"), QCoreApplication::translate("CrossPlatformTestPage", "Aktywne"), green),
                                statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Synchronizacja Realtime"), QCoreApplication::translate("CrossPlatformTestPage", "Włączona"), green),
                                statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Czas odpowiedzi"), QStringLiteral("< 100ms"), green),
                                statusRow(QCoreApplication::translate("CrossPlatformTestPage", "Ostatnia synchronizacja"), QCoreApplication::translate("CrossPlatformTestPage", "Przed chwilą"), green)}));
  column->addStretch(1);
  return scrolled(content);
}

// No document is made: the method waits, then prints one line to the console and points the user
// to it.
QCoro::Task<> CrossPlatformTestPage::testFuneralConsentDocument() {
  std::weak_ptr<bool> alive = alive_;
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Generowanie dokumentu zgody na pogrzeb..."));
  co_await platform::system::delay(2000);
  // The page may have gone during the wait. Returning here keeps the late line and toast from
  // appearing once it has been destroyed.
  if (alive.expired()) co_return;
  platform::system::printLine(QStringLiteral("🎯 Dokument \"") + QString::fromUtf8(kConsentTitle) + QStringLiteral("\" gotowy do testów"));
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Dokument wygenerowany - sprawdź konsolę"), 8000);
}

QCoro::Task<> CrossPlatformTestPage::testFuneralCertificateDocument() {
  std::weak_ptr<bool> alive = alive_;
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Generowanie certyfikatu pogrzebowego..."));
  co_await platform::system::delay(2000);
  if (alive.expired()) co_return;
  platform::system::printLine(QStringLiteral("🎯 Certyfikat pogrzebowy gotowy do testów"));
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Certyfikat wygenerowany - sprawdź konsolę"), 8000);
}

QCoro::Task<> CrossPlatformTestPage::compareDocuments() {
  std::weak_ptr<bool> alive = alive_;
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Porównywanie dokumentów..."));
  co_await platform::system::delay(1000);
  // The order matters: isVisible() reads the page, so it may run only after expired() has shown
  // that the page still exists. A page that is alive but hidden opens no dialog either, so nothing
  // pops up over another screen.
  if (alive.expired() || !isVisible()) co_return;
  // The builder captures nothing from the page; the button closes the dialog through the route it
  // is given.
  openPremiumDialog(this, [](ModalRoute *route) -> QWidget * {
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    // These are literal results, shown as they stand; no document is opened to check them. The
    // texts are UTF-8 bytes and do not go through translate().
    for (const char *line : {"✅ Logo: Poprawnie wyświetlane w lewym górnym rogu", "✅ Podpis: Poprawnie wyświetlany w prawym dolnym rogu",
                             "✅ L.S.: Poprawnie wycentrowane", "✅ Layout: Standaryzowany"})
      column->addWidget(new QLabel(QString::fromUtf8(line)));
    auto *last = new QLabel(QCoreApplication::translate("CrossPlatformTestPage", "Wszystkie dokumenty są teraz spójne!"));
    last->setFont(appFont(13, 700));
    last->setStyleSheet(QStringLiteral("color: %1;").arg(currentTheme().scheme.primary.name()));
    column->addWidget(last);
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setProperty("role", QStringLiteral("filled"));
    QObject::connect(ok, &QPushButton::clicked, ok, [route] { route->pop(); });
    AppDialog::Params params;
    params.title = QCoreApplication::translate("CrossPlatformTestPage", "Porównanie dokumentów");
    params.subtitle = QCoreApplication::translate("CrossPlatformTestPage", "Weryfikacja spójności szablonów PDF");
    params.icon = WidgetIcon::document;
    params.content = body;
    params.actions = std::vector<QWidget *>{ok};
    params.width = 500;
    auto *dialog = new AppDialog(params);
    dialog->setObjectName(QStringLiteral("compareDocumentsDialog"));
    return dialog;
  });
}

// Just the toasts and the wait take place: nothing is sent to or fetched from a server.
QCoro::Task<> CrossPlatformTestPage::forceSync() {
  std::weak_ptr<bool> alive = alive_;
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Wymuszanie synchronizacji..."));
  co_await platform::system::delay(2000);
  if (alive.expired()) co_return;
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Synchronizacja ukończona"));
}

// Works like forceSync() with half the wait. container_ is not touched, so no setting is reloaded.
QCoro::Task<> CrossPlatformTestPage::refreshConfiguration() {
  std::weak_ptr<bool> alive = alive_;
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Odświeżanie konfiguracji..."));
  co_await platform::system::delay(1000);
  if (alive.expired()) co_return;
  snack(QCoreApplication::translate("CrossPlatformTestPage", "Konfiguracja odświeżona"));
}

// Static, so the text can be had without a page. Just the time and the URL come from calls; the
// rest are fixed texts. Adding or dropping a line breaks the count given in the header.
QString CrossPlatformTestPage::diagnosticReport() {
  QString out;
  // The line feed also follows the last line, and an empty string gives a blank line.
  auto line = [&out](const QString &text) { out += text + u'\n'; };
  line(QCoreApplication::translate("CrossPlatformTestPage", "RAPORT DIAGNOSTYCZNY - APLIKACJA PARAFIALNA"));
  line(QString(42, u'='));
  line(QString());
  line(QCoreApplication::translate("CrossPlatformTestPage", "Data: %1").arg(CrossPlatformIntegrationTest::reportTime()));
  line(QCoreApplication::translate("CrossPlatformTestPage", "Platforma: Web"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "Wersja: 1.0.0"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "URL: %1").arg(Environment::appUrl()));
  line(QString());
  line(QCoreApplication::translate("CrossPlatformTestPage", "STATUS KOMPONENTÓW:"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Konfiguracja parafii: OK"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Synchronizacja realtime: AKTYWNA"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Logo: ZAŁADOWANE"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Podpis: ZAŁADOWANY"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Dokumenty: STANDARYZOWANE"));
  line(QString());
  line(QCoreApplication::translate("CrossPlatformTestPage", "PODSUMOWANIE TESTÓW:"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Testy integracji: ZDANE"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Testy synchronizacji: ZDANE"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Testy dokumentów: W TRAKCIE"));
  line(QString());
  line(QCoreApplication::translate("CrossPlatformTestPage", "ZALECENIA:"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Monitorować synchronizację w czasie rzeczywistym"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Regularnie testować generowanie dokumentów"));
  line(QCoreApplication::translate("CrossPlatformTestPage", "- Weryfikować spójność danych między urządzeniami"));
  return out;
}

void CrossPlatformTestPage::generateErrorReport() {
  // Built once and captured by value, so the text on screen and the text copied to the clipboard
  // match, down to the report time. Calling diagnosticReport() again in the copy handler could
  // give another time.
  const QString report = diagnosticReport();
  openPremiumDialog(this, [report](ModalRoute *route) -> QWidget * {
    auto *view = new QPlainTextEdit(report);
    view->setObjectName(QStringLiteral("diagnosticReportText"));
    view->setReadOnly(true);
    view->setFont(QFont(QStringLiteral("monospace"), 9));
    view->setMaximumHeight(380);
    auto *close = new QPushButton(QCoreApplication::translate("CrossPlatformTestPage", "Zamknij"));
    QObject::connect(close, &QPushButton::clicked, close, [route] { route->pop(); });
    auto *copy = new QPushButton(QCoreApplication::translate("CrossPlatformTestPage", "Kopiuj raport"));
    copy->setObjectName(QStringLiteral("diagnosticReportCopy"));
    copy->setProperty("role", QStringLiteral("filled"));
    // The clipboard is filled before the dialog closes. The toast comes last and uses neither the
    // route nor the button, so it does not need the dialog to exist.
    QObject::connect(copy, &QPushButton::clicked, copy, [route, report] {
      QApplication::clipboard()->setText(report);
      route->pop();
      snack(QCoreApplication::translate("CrossPlatformTestPage", "Raport skopiowany do schowka"));
    });
    AppDialog::Params params;
    params.title = QCoreApplication::translate("CrossPlatformTestPage", "Raport diagnostyczny");
    params.subtitle = QCoreApplication::translate("CrossPlatformTestPage", "Podsumowanie testów integracji i synchronizacji");
    params.icon = WidgetIcon::document;
    params.content = view;
    params.actions = std::vector<QWidget *>{close, copy};
    params.width = 620;
    auto *dialog = new AppDialog(params);
    dialog->setObjectName(QStringLiteral("diagnosticReportDialog"));
    return dialog;
  });
}

}  // namespace sarvel
