#include "features/analytics/presentation/widgets/analytics_export_dialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include "core/widgets/app_dialog.h"
#include "core/widgets/modal_route.h"
#include "core/widgets/sarvel_circle_logo.h"
#include "core/widgets/tap_scale.h"
#include "core/widgets/ui_icon.h"
#include "features/analytics/domain/services/analytics_export_service.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

QLabel *dialogLabel(const QString &text, const QString &style, const QString &name = {}) {
  auto *l = new QLabel(text);
  l->setStyleSheet(style);
  l->setWordWrap(true);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

}  // namespace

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
  titles->addWidget(dialogLabel(tr4("Eksport i druk raportu analitycznego", "Export and print the statistics report", "Export et impression du rapport statistique", "Esportazione e stampa del rapporto statistico"),
                                QStringLiteral("font-size:16px;font-weight:900;color:#102C57;")));
  titles->addWidget(dialogLabel(tr4("Zestawienia A4 dla kurii diecezjalnej, arkusze kalkulacyjne oraz podsumowanie", "A4 summaries for the diocesan curia, spreadsheets and a summary", "Récapitulatifs A4 pour la curie diocésaine, tableurs et résumé", "Riepiloghi A4 per la curia diocesana, fogli di calcolo e sintesi"),
                                QStringLiteral("font-size:11px;color:#64748B;")));
  header->addLayout(titles, 1);
  auto *close = new QToolButton;
  close->setObjectName(QStringLiteral("exportDialogCloseIcon"));
  close->setToolTip(tr4("Zamknij", "Close", "Fermer", "Chiudi"));
  close->setText(QStringLiteral("✕"));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, [this] { if (route_) route_->pop(); });
  header->addWidget(close, 0, Qt::AlignTop);
  v->addLayout(header);
  auto *scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto *holder = new QWidget;
  body_ = new QVBoxLayout(holder);
  body_->setContentsMargins(0, 8, 0, 8);
  scroll->setWidget(holder);
  v->addWidget(scroll, 1);
  auto *line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setStyleSheet(QStringLiteral("color:#E2E8F0;"));
  v->addWidget(line);
  auto *footer = new QHBoxLayout;
  footer->addStretch(1);
  auto *closeButton = new QPushButton(tr4("Zamknij", "Close", "Fermer", "Chiudi"));
  closeButton->setObjectName(QStringLiteral("exportDialogClose"));
  connect(closeButton, &QPushButton::clicked, this, [this] { if (route_) route_->pop(); });
  footer->addWidget(closeButton);
  v->addLayout(footer);
  setMinimumSize(360, 420);
  resize(680, 560);
  rebuildBody();
}

QString AnalyticsExportDialog::parishName() {
  const auto configuration = ref_.read(parishConfigurationProvider);
  return configuration && !configuration->name().isEmpty() ? configuration->name() : tr4("Parafia", "Parish", "Paroisse", "Parrocchia");
}

void AnalyticsExportDialog::rebuildBody() {
  if (bodyContent_) bodyContent_->deleteLater();
  bodyContent_ = new QWidget;
  auto *v = new QVBoxLayout(bodyContent_);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(10);
  body_->addWidget(bodyContent_);
  const auto value = ref_.watch(comprehensiveAnalyticsProvider);
  if (value.isLoading() || (!value.hasValue() && !value.hasError())) {
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("exportLoading"));
    progress->setRange(0, 0);
    v->addWidget(progress);
    return;
  }
  if (value.hasError()) {
    v->addWidget(dialogLabel(tr4("Błąd ładowania danych: ", "Loading the data failed: ", "Échec du chargement des données : ", "Caricamento dei dati non riuscito: ") + value.errorText(),
                             QStringLiteral("color:#DC2626;"), QStringLiteral("exportLoadError")));
    return;
  }
  const ComprehensiveAnalyticsData &data = *value.valueOrNull();
  v->addWidget(dialogLabel(tr4("Wybierz format eksportu sprawozdania dla roku ", "Choose the export format of the report for the year ", "Choisissez le format d'export du rapport pour l'année ", "Scegli il formato di esportazione del resoconto per l'anno ") +
                               QString::number(data.filter.selectedYear) + QStringLiteral(":"),
                           QStringLiteral("font-size:12px;color:#334155;"), QStringLiteral("exportIntro")));
  QPointer<AnalyticsExportDialog> self(this);
  const auto option = [&](const QString &name, WidgetIcon icon, const QColor &colour, const QString &title,
                          const QString &badge, const QString &description, std::function<void()> action) {
    auto *card = new QFrame;
    card->setObjectName(name);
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
      if (self && !self->busy_) action();
    }));
  };
  option(QStringLiteral("exportPdf"), WidgetIcon::document, QColor(0xDC, 0x26, 0x26),
         tr4("Oficjalny raport PDF (format A4)", "Official PDF report (A4)", "Rapport PDF officiel (A4)", "Rapporto PDF ufficiale (A4)"), tr4("Zalecany", "Recommended", "Recommandé", "Consigliato"),
         tr4("Gotowe, czytelne sprawozdanie statystyczno-duszpasterskie dla kurii diecezjalnej, rady "
             "parafialnej i do archiwum.",
             "A ready, readable statistical and pastoral report for the diocesan curia, the parish council and the archive.",
             "Un rapport statistique et pastoral prêt et lisible pour la curie diocésaine, le conseil paroissial et les archives.",
             "Un resoconto statistico-pastorale pronto e leggibile per la curia diocesana, il consiglio parrocchiale e l'archivio."),
         [self] { self->exportPdf(); });
  option(QStringLiteral("exportCsv"), WidgetIcon::table, QColor(0x16, 0xA3, 0x4A),
         tr4("Arkusz CSV (Microsoft Excel / kalkulator)", "CSV spreadsheet (Microsoft Excel / calc)", "Feuille CSV (Microsoft Excel / tableur)", "Foglio CSV (Microsoft Excel / calc)"), tr4("Tabela", "Table", "Tableau", "Tabella"),
         tr4("Zawiera tabele danych: chrzty, śluby, zgony, intencje, ofiary, rozkład miesięczny i porównanie "
             "wieloletnie.",
             "Holds the data tables: baptisms, marriages, deaths, intentions, offerings, the monthly breakdown and the "
             "multi-year comparison.",
             "Contient les tableaux de données : baptêmes, mariages, décès, intentions, offrandes, répartition mensuelle et "
             "comparaison pluriannuelle.",
             "Contiene le tabelle dei dati: battesimi, matrimoni, decessi, intenzioni, offerte, andamento mensile e "
             "confronto pluriennale."),
         [self] { self->exportSheet(); });
  option(QStringLiteral("exportSummary"), WidgetIcon::copy, QColor(0xD9, 0x77, 0x06),
         tr4("Kopiuj podsumowanie duszpasterskie (tekst)", "Copy the pastoral summary (text)", "Copier le résumé pastoral (texte)", "Copia il riepilogo pastorale (testo)"), QString(),
         tr4("Zwięzłe podsumowanie tekstowe ze wszystkimi kluczowymi wnioskami i wskaźnikami, gotowe do "
             "wklejenia do ogłoszeń lub e-maila.",
             "A short text summary with all the key conclusions and figures, ready to paste into announcements or an e-mail.",
             "Un résumé court avec toutes les conclusions et tous les indicateurs clés, prêt à coller dans des annonces ou un e-mail.",
             "Un breve riepilogo testuale con tutte le conclusioni e gli indicatori principali, pronto da incollare negli avvisi o in un'e-mail."),
         [self] { self->copySummary(); });
  if (busy_) {
    auto *progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("exportBusy"));
    progress->setRange(0, 0);
    v->addWidget(progress);
  }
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

void AnalyticsExportDialog::exportPdf() {
  const auto configuration = ref_.read(parishConfigurationProvider);
  const auto value = ref_.read(comprehensiveAnalyticsProvider);
  if (!configuration || !value.valueOrNull() || busy_) return;
  busy_ = true;
  message_ = tr4("Generowanie dokumentu PDF...", "Generating the PDF document...", "Génération du document PDF...", "Generazione del documento PDF...");
  success_ = true;
  rebuildBody();
  QPointer<AnalyticsExportDialog> self(this);
  platform::state::detach([](QPointer<AnalyticsExportDialog> self, ComprehensiveAnalyticsData data,
                             ParishConfiguration configuration) -> QCoro::Task<> {
    std::optional<QString> path;
    QString error;
    try {
      auto exporting = AnalyticsExportService::exportToPdf(std::move(data), std::move(configuration));
      path = co_await exporting;
    } catch (const std::exception &e) {
      error = QString::fromUtf8(e.what());
      if (error.isEmpty()) error = tr4("nieznany błąd", "unknown error", "erreur inconnue", "errore sconosciuto");
    }
    if (!self) co_return;
    self->busy_ = false;
    self->success_ = error.isEmpty();
    self->message_ = !error.isEmpty() ? tr4("Błąd generowania PDF: ", "Generating the PDF failed: ", "Échec de la génération du PDF : ", "Generazione del PDF non riuscita: ") + error
                     : path           ? tr4("Wygenerowano raport PDF: ", "PDF report generated: ", "Rapport PDF généré : ", "Rapporto PDF generato: ") + *path
                                      : tr4("Raport PDF został wygenerowany pomyślnie.", "The PDF report was generated.", "Le rapport PDF a été généré.", "Il rapporto PDF è stato generato.");
    self->rebuildBody();
  }(self, *value.valueOrNull(), *configuration));
}

void AnalyticsExportDialog::exportSheet() {
  const auto value = ref_.read(comprehensiveAnalyticsProvider);
  if (!value.valueOrNull() || busy_) return;
  busy_ = true;
  message_ = tr4("Generowanie pliku CSV...", "Generating the CSV file...", "Génération du fichier CSV...", "Generazione del file CSV...");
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
      if (error.isEmpty()) error = tr4("nieznany błąd", "unknown error", "erreur inconnue", "errore sconosciuto");
    }
    if (!self) co_return;
    self->busy_ = false;
    self->success_ = error.isEmpty();
    self->message_ = !error.isEmpty() ? tr4("Błąd eksportu: ", "Export failed: ", "Échec de l'export : ", "Esportazione non riuscita: ") + error
                     : path           ? tr4("Pomyślnie wyeksportowano do: ", "Exported to: ", "Exporté vers : ", "Esportato in: ") + *path
                                      : tr4("Eksport CSV ukończony.", "CSV export finished.", "Export CSV terminé.", "Esportazione CSV completata.");
    self->rebuildBody();
  }(self, *value.valueOrNull(), parishName()));
}

void AnalyticsExportDialog::copySummary() {
  const auto value = ref_.read(comprehensiveAnalyticsProvider);
  if (!value.valueOrNull()) return;
  QApplication::clipboard()->setText(AnalyticsExportService::generateMarkdownSummary(*value.valueOrNull(), parishName()));
  message_ = tr4("Skopiowano podsumowanie do schowka.", "The summary was copied to the clipboard.", "Le résumé a été copié dans le presse-papiers.", "Il riepilogo è stato copiato negli appunti.");
  success_ = true;
  rebuildBody();
}

ModalRoute *showAnalyticsExportDialog(QWidget *context, platform::state::ProviderContainer &container) {
  platform::state::ProviderContainer *c = &container;
  return openPremiumDialog(
      context,
      [c, context](ModalRoute *route) -> QWidget * {
        auto *dialog = new AnalyticsExportDialog(*c, route);
        const double width = context && context->window() ? context->window()->width() : 1200;
        const double height = context && context->window() ? context->window()->height() : 800;
        dialog->setFixedWidth(int(width < 720 ? width * 0.95 : 680));
        dialog->setMaximumHeight(int(height * 0.92));
        return dialog;
      },
      QStringLiteral("analyticsExport"));
}

}  // namespace sarvel
