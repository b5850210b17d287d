/*
 * Shows a dialog that exports the loaded statistics as PDF or CSV, or copies a text summary to the
 * clipboard. The constructor builds the fixed frame once, and rebuildBody() replaces the middle
 * part from the provider's state and the fields busy_, message_ and success_. Each action sets
 * those fields first and then calls rebuildBody(), which is how progress and results become
 * visible. The two file exports continue in a detached coroutine that may outlive the dialog, so
 * it reaches the dialog through a QPointer. Closing goes through the ModalRoute.
 */
#include "features/analytics/presentation/widgets/analytics_export_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/motion/tap_scale.h"
#include "core/widgets/visuals/ui_icon.h"
#include "features/analytics/domain/services/analytics_export_service.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Created without a parent; the layout it is added to adopts it. Word wrap lets long texts grow
// downwards instead of widening the dialog.
QLabel *dialogLabel(const QString &text, const QString &style, const QString &name = {}) {
  auto *l = new QLabel(text);
  l->setStyleSheet(style);
  l->setWordWrap(true);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

}  // namespace

// Hands rebuildBody() to ref_ as its callback, so that a change of the watched statistics redraws
// the body. The route may be null; the close buttons then do nothing.
AnalyticsExportDialog::AnalyticsExportDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                             QWidget *parent)
    : QFrame(parent), ref_(container, [this] { rebuildBody(); }), route_(route) {
  setObjectName(QStringLiteral("analyticsExportDialog"));
  setStyleSheet(QStringLiteral("#analyticsExportDialog{background:palette(window);border-radius:20px;}"));
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(20, 18, 20, 14);
  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(36));
  auto *titles = new QVBoxLayout;
  titles->addWidget(dialogLabel(QCoreApplication::translate("AnalyticsExportDialog", "Eksport i druk raportu analitycznego"),
                                QStringLiteral("font-size:16px;font-weight:900;color:#102C57;")));
  titles->addWidget(dialogLabel(QCoreApplication::translate("AnalyticsExportDialog", "Zestawienia A4 dla kurii diecezjalnej, arkusze kalkulacyjne oraz podsumowanie"),
                                QStringLiteral("font-size:11px;color:#64748B;")));
  header->addLayout(titles, 1);
  auto *close = new QToolButton;
  close->setObjectName(QStringLiteral("exportDialogCloseIcon"));
  close->setToolTip(QCoreApplication::translate("AnalyticsExportDialog", "Zamknij"));
  close->setText(QStringLiteral("✕"));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, [this] { if (route_) route_->pop(); });
  header->addWidget(close, 0, Qt::AlignTop);
  v->addLayout(header);
  auto *scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto *holder = new QWidget;
  // body_ belongs to the holder inside the scroll area and stays for the life of the dialog; only
  // the widget placed in it is exchanged.
  body_ = new QVBoxLayout(holder);
  body_->setContentsMargins(0, 8, 0, 8);
  scroll->setWidget(holder);
  // The stretch gives the scroll area the spare height, so the header and the close button stay in
  // view while the body scrolls.
  v->addWidget(scroll, 1);
  auto *line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet(QStringLiteral("color:#E2E8F0;"));
  v->addWidget(line);
  auto *footer = new QHBoxLayout;
  footer->addStretch(1);
  auto *closeButton = new QPushButton(QCoreApplication::translate("AnalyticsExportDialog", "Zamknij"));
  closeButton->setObjectName(QStringLiteral("exportDialogClose"));
  connect(closeButton, &QPushButton::clicked, this, [this] { if (route_) route_->pop(); });
  footer->addWidget(closeButton);
  v->addLayout(footer);
  setMinimumSize(360, 420);
  resize(680, 560);
  // Has to come after body_ is set, because the new content is added to that layout.
  rebuildBody();
}

// Falls back to a generic word both when there is no configuration and when its name is empty, so
// the exports always have a name to print.
QString AnalyticsExportDialog::parishName() {
  const auto configuration = ref_.read(parishConfigurationProvider);
  return configuration && !configuration->name().isEmpty() ? configuration->name() : QCoreApplication::translate("AnalyticsExportDialog", "Parafia");
}

void AnalyticsExportDialog::rebuildBody() {
  // A rebuild can start from a tap on a card inside this very widget: the card runs exportPdf(),
  // which calls back here. Deleting at once would destroy the card while its handler is still
  // running, so the removal waits for the event loop.
  if (bodyContent_) bodyContent_->deleteLater();
  bodyContent_ = new QWidget;
  auto *v = new QVBoxLayout(bodyContent_);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(10);
  body_->addWidget(bodyContent_);
  // Watched here, while the actions merely read the same provider: the body has to follow later
  // changes, an action needs just the value of the moment.
  const auto value = ref_.watch(comprehensiveAnalyticsProvider);
  // Loading is tested first, so a reload shows the progress bar even if an earlier value or error
  // is still held. A state with neither value nor error counts as loading too.
  if (value.isLoading() || (!value.hasValue() && !value.hasError())) {
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("exportLoading"));
    // A range from 0 to 0 makes Qt show a moving busy indicator instead of a percentage.
    progress->setRange(0, 0);
    v->addWidget(progress);
    return;
  }
  if (value.hasError()) {
    v->addWidget(dialogLabel(QCoreApplication::translate("AnalyticsExportDialog", "Błąd ładowania danych: %1").arg(value.errorText()),
                             QStringLiteral("color:#DC2626;"), QStringLiteral("exportLoadError")));
    // Leaving early also skips the status message; message_ keeps its text and appears again at
    // the next rebuild that has a value.
    return;
  }
  // The two returns above leave just the state with a value. The reference points into the local
  // value, so the handlers below must not capture it; the actions read the provider again instead.
  const ComprehensiveAnalyticsData &data = *value.valueOrNull();
  v->addWidget(dialogLabel(QCoreApplication::translate("AnalyticsExportDialog", "Wybierz format eksportu sprawozdania dla roku %1").arg(QString::number(data.filter.selectedYear)) + QStringLiteral(":"),
                           QStringLiteral("font-size:12px;color:#334155;"), QStringLiteral("exportIntro")));
  QPointer<AnalyticsExportDialog> self(this);
  // Builds one option card. Capturing by reference is fine for this helper because it is called
  // only within this function, while the tap handler inside, which lives on, copies what it needs.
  const auto option = [&](const QString &name, WidgetIcon icon, const QColor &colour, const QString &title,
                          const QString &badge, const QString &description, std::function<void()> action) {
    auto *card = new QFrame;
    card->setObjectName(name);
    // The border is bound to the card's own name. A rule for QFrame would also hit the labels
    // inside, since QLabel derives from it.
    card->setStyleSheet(QStringLiteral("#%1{border:1px solid #E2E8F0;border-radius:14px;}").arg(name));
    auto *h = new QHBoxLayout(card);
    auto *i = new QLabel;
    i->setFixedSize(40, 40);
    i->setAlignment(Qt::AlignCenter);
    QColor tint = colour;
    tint.setAlphaF(0.12);
    i->setStyleSheet(QStringLiteral("background:%1;border-radius:10px;").arg(tint.name(QColor::HexArgb)));
    i->setPixmap(UiIcon(icon).pixmap(20, colour));
    h->addWidget(i);
    auto *texts = new QVBoxLayout;
    auto *top = new QHBoxLayout;
    top->addWidget(dialogLabel(title, QStringLiteral("font-weight:800;color:#102C57;")), 1);
    if (!badge.isEmpty())
      top->addWidget(dialogLabel(badge, QStringLiteral("font-size:10px;font-weight:800;color:white;background:%1;"
                                                       "border-radius:7px;padding:1px 6px;").arg(colour.name())));
    texts->addLayout(top);
    texts->addWidget(dialogLabel(description, QStringLiteral("font-size:11px;color:#64748B;")));
    h->addLayout(texts, 1);
    h->addWidget(dialogLabel(QStringLiteral("›"), QStringLiteral("font-size:18px;color:#94A3B8;")));
    v->addWidget(new TapScale(card, [self, action] {
      // The pointer is tested before busy_ is read through it. The actions passed in rely on this
      // test and use self without one of their own. While an export runs, taps on the cards have
      // no effect.
      if (self && !self->busy_) action();
    }));
  };
  option(QStringLiteral("exportPdf"), WidgetIcon::document, QColor(0xDC, 0x26, 0x26),
         QCoreApplication::translate("AnalyticsExportDialog", "Oficjalny raport PDF (format A4)"), QCoreApplication::translate("AnalyticsExportDialog", "Zalecany"),
         QCoreApplication::translate("AnalyticsExportDialog", "Gotowe, czytelne sprawozdanie statystyczno-duszpasterskie dla kurii diecezjalnej, rady "
             "parafialnej i do archiwum."),
         [self] { self->exportPdf(); });
  option(QStringLiteral("exportCsv"), WidgetIcon::table, QColor(0x16, 0xA3, 0x4A),
         QCoreApplication::translate("AnalyticsExportDialog", "Arkusz CSV (Microsoft Excel / kalkulator)"), QCoreApplication::translate("AnalyticsExportDialog", "Tabela"),
         QCoreApplication::translate("AnalyticsExportDialog", "Zawiera tabele danych: chrzty, śluby, zgony, intencje, ofiary, rozkład miesięczny i porównanie "
             "wieloletnie."),
         [self] { self->exportSheet(); });
  option(QStringLiteral("exportSummary"), WidgetIcon::copy, QColor(0xD9, 0x77, 0x06),
         QCoreApplication::translate("AnalyticsExportDialog", "Kopiuj podsumowanie duszpasterskie (tekst)"), QString(),
         QCoreApplication::translate("AnalyticsExportDialog", "Zwięzłe podsumowanie tekstowe ze wszystkimi kluczowymi wnioskami i wskaźnikami, gotowe do "
             "wklejenia do ogłoszeń lub e-maila."),
         [self] { self->copySummary(); });
  // The cards stay visible during an export; this bar is added below them.
  if (busy_) {
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("exportBusy"));
    progress->setRange(0, 0);
    v->addWidget(progress);
  }
  // Empty until the first action. The same field carries the progress text and later the result,
  // and success_ chooses the mark and the colours.
  if (message_) {
    auto *status = dialogLabel((success_ ? QStringLiteral("✔ ") : QStringLiteral("⚠ ")) + *message_,
                               success_ ? QStringLiteral("color:#047857;font-weight:600;background:rgba(16,185,129,0.1);"
                                                         "border:1px solid #10B981;border-radius:10px;padding:8px;")
                                        : QStringLiteral("color:#DC2626;background:rgba(220,38,38,0.08);"
                                                         "border:1px solid #DC2626;border-radius:10px;padding:8px;"),
                               QStringLiteral("exportStatus"));
    status->setProperty("success", success_);
    v->addWidget(status);
  }
  v->addStretch(1);
}

// Starts the PDF export and returns at once; the result arrives through the coroutine below. Needs
// the whole parish configuration, not just its name, so without one nothing happens.
void AnalyticsExportDialog::exportPdf() {
  const auto configuration = ref_.read(parishConfigurationProvider);
  const auto value = ref_.read(comprehensiveAnalyticsProvider);
  if (!configuration || !value.valueOrNull() || busy_) return;
  // Set before the rebuild, so the bar and the message appear together, and before the coroutine
  // starts, so a second call returns at the check above.
  busy_ = true;
  message_ = QCoreApplication::translate("AnalyticsExportDialog", "Generowanie dokumentu PDF...");
  // Gives the progress message the neutral green look, not the error look; the real outcome is
  // written when the export ends.
  success_ = true;
  rebuildBody();
  QPointer<AnalyticsExportDialog> self(this);
  // The lambda captures nothing and receives everything as parameters. Parameters are copied into
  // the coroutine's own frame, whereas captures would live in the temporary lambda object, which
  // is gone after this statement although the coroutine may still be suspended.
  platform::state::detach([](QPointer<AnalyticsExportDialog> self, ComprehensiveAnalyticsData data,
                             ParishConfiguration configuration) -> QCoro::Task<> {
    std::optional<QString> path;
    QString error;
    try {
      auto exporting = AnalyticsExportService::exportToPdf(std::move(data), std::move(configuration));
      path = co_await exporting;
    } catch (const std::exception &e) {
      error = QString::fromUtf8(e.what());
      // An empty error string means success below, so an exception without text must be given one.
      if (error.isEmpty()) error = QCoreApplication::translate("AnalyticsExportDialog", "nieznany błąd");
    }
    // The dialog may have been closed during the wait. The export itself is finished by then, so
    // there is just nothing left to update.
    if (!self) co_return;
    self->busy_ = false;
    self->success_ = error.isEmpty();
    // Three outcomes: an error, a finished export with a path, and one that ended without a path,
    // which gets a general success text.
    self->message_ = !error.isEmpty() ? QCoreApplication::translate("AnalyticsExportDialog", "Błąd generowania PDF: %1").arg(error)
                     : path           ? QCoreApplication::translate("AnalyticsExportDialog", "Wygenerowano raport PDF: %1").arg(*path)
                                      : QCoreApplication::translate("AnalyticsExportDialog", "Raport PDF został wygenerowany pomyślnie.");
    // Comes last, because it draws from the three fields set above.
    self->rebuildBody();
  }(self, *value.valueOrNull(), *configuration));
}

// Follows the same course as exportPdf(), but needs only the parish name. It therefore also works
// without a configuration, using the fallback of parishName().
void AnalyticsExportDialog::exportSheet() {
  const auto value = ref_.read(comprehensiveAnalyticsProvider);
  if (!value.valueOrNull() || busy_) return;
  busy_ = true;
  message_ = QCoreApplication::translate("AnalyticsExportDialog", "Generowanie pliku CSV...");
  success_ = true;
  rebuildBody();
  QPointer<AnalyticsExportDialog> self(this);
  platform::state::detach([](QPointer<AnalyticsExportDialog> self, ComprehensiveAnalyticsData data,
                             QString name) -> QCoro::Task<> {
    std::optional<QString> path;
    QString error;
    try {
      auto exporting = AnalyticsExportService::exportToCsv(std::move(data), std::move(name));
      path = co_await exporting;
    } catch (const std::exception &e) {
      error = QString::fromUtf8(e.what());
      if (error.isEmpty()) error = QCoreApplication::translate("AnalyticsExportDialog", "nieznany błąd");
    }
    if (!self) co_return;
    self->busy_ = false;
    self->success_ = error.isEmpty();
    self->message_ = !error.isEmpty() ? QCoreApplication::translate("AnalyticsExportDialog", "Błąd eksportu: %1").arg(error)
                     : path           ? QCoreApplication::translate("AnalyticsExportDialog", "Pomyślnie wyeksportowano do: %1").arg(*path)
                                      : QCoreApplication::translate("AnalyticsExportDialog", "Eksport CSV ukończony.");
    // parishName() in the call below is evaluated before the coroutine starts, so the name is the
    // one valid at the tap and the coroutine never asks the dialog for it.
    self->rebuildBody();
  }(self, *value.valueOrNull(), parishName()));
}

// Finishes within the call, so it needs neither busy_ nor a coroutine. Without a loaded value it
// leaves the clipboard and the message untouched.
void AnalyticsExportDialog::copySummary() {
  const auto value = ref_.read(comprehensiveAnalyticsProvider);
  if (!value.valueOrNull()) return;
  QApplication::clipboard()->setText(AnalyticsExportService::generateMarkdownSummary(*value.valueOrNull(), parishName()));
  message_ = QCoreApplication::translate("AnalyticsExportDialog", "Skopiowano podsumowanie do schowka.");
  success_ = true;
  rebuildBody();
}

// Opens the dialog and returns its route. The builder keeps plain pointers to the container and
// the context, so both must still exist when it runs, and the container for as long as the dialog
// does.
ModalRoute *showAnalyticsExportDialog(QWidget *context, platform::state::ProviderContainer &container) {
  platform::state::ProviderContainer *c = &container;
  return openPremiumDialog(
      context,
      [c, context](ModalRoute *route) -> QWidget * {
        auto *dialog = new AnalyticsExportDialog(*c, route);
        // Without a context or a window, sizes of 1200 by 800 are assumed.
        const double width = context && context->window() ? context->window()->width() : 1200;
        const double height = context && context->window() ? context->window()->height() : 800;
        // Windows narrower than 720 give the dialog 95 percent of their width, others a fixed 680:
        // a window of 600 yields 570, one of 1000 yields 680. This replaces the width set in the
        // constructor.
        dialog->setFixedWidth(int(width < 720 ? width * 0.95 : 680));
        // Just an upper limit: in a window 800 high the dialog may grow to 736, and the body
        // scrolls beyond that.
        dialog->setMaximumHeight(int(height * 0.92));
        return dialog;
      },
      QStringLiteral("analyticsExport"));
}

}  // namespace sarvel
