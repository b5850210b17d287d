/*
 * Shows a read-only summary of the parish setup before it is finished. rebuild() discards the
 * whole body and draws it again, and is triggered by provider changes, by new schedule rows and by
 * the width crossing the two-column limit. It first calls watchSchedules(), which keeps one
 * database watch for the current parish and stores its rows in members that the drawing then
 * reads. Priests are requested separately by loadPriests() and drawn from activePriestsProvider.
 */
#include "features/parish_setup/presentation/widgets/steps/summary_step.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "l10n/generated/app_localizations.h"
#include "core/config/environment.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/mass_schedules_table.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "features/parish_setup/presentation/widgets/steps/parish_image_preview.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"
#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// An empty string is shown like a missing value, as a dash.
QString summaryOr(const std::optional<QString> &v) { return v && !v->isEmpty() ? *v : QStringLiteral("-"); }

// The fixed label width lines the values up from row to row. The object name goes to the value
// label, not to the row.
QWidget *summaryRow(const QString &labelText, const QString &value, QWidget *parent, const QString &name) {
  auto *row = new QWidget(parent);
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  auto *l = setup_ui::label(labelText, row, {}, QStringLiteral("font-weight: 700;"));
  l->setFixedWidth(100);
  h->addWidget(l);
  h->addWidget(setup_ui::label(value, row, name), 1);
  return row;
}

}  // namespace

MassesEmptyState::MassesEmptyState(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("massesEmptyState"));
  auto *outer = new QVBoxLayout(this);
  QVBoxLayout *body = nullptr;
  auto *card = setup_ui::card(this, {}, &body, QStringLiteral("massesEmptyCard"));
  auto *icon = new QLabel(card);
  // The icon is rendered once, in the highlight colour the palette has at construction.
  icon->setPixmap(UiIcon(WidgetIcon::timer).pixmap(36, palette().color(QPalette::Highlight)));
  icon->setAlignment(Qt::AlignCenter);
  body->addWidget(icon);
  auto *title = setup_ui::label(QCoreApplication::translate("SummaryStep", "Brak skonfigurowanych godzin mszy"), card, QStringLiteral("massesEmptyTitle"),
                                QStringLiteral("font-weight: 700;"));
  title->setAlignment(Qt::AlignCenter);
  body->addWidget(title);
  auto *text = setup_ui::label(
      QCoreApplication::translate("SummaryStep", "Dodaj pierwszą stałą godzinę mszy, aby móc rezerwować intencje w kalendarzu."), card);
  text->setAlignment(Qt::AlignCenter);
  body->addWidget(text);
  outer->addWidget(card);
}

SummaryStep::SummaryStep(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("summaryStep"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  body_ = new QVBoxLayout(inner);
  scroll->setWidget(inner);
  outer->addWidget(scroll);
  // Requests the priests as soon as a configuration with an id appears or changes; one without an
  // id has nothing to fetch for.
  ref_.listen(parishConfigurationProvider, [this](const auto &, const std::optional<ParishConfiguration> &next) {
    if (next && !next->id().isEmpty()) loadPriests();
  });
  // Covers a configuration that is already present when the step opens. It runs from the event
  // loop, after construction, and is dropped if the step is deleted first because this is the
  // timer's context.
  QTimer::singleShot(0, this, [this] { loadPriests(); });
  rebuild();
}

// Stops both sources of rebuild() calls, the database watch and the providers, before the members
// go away.
SummaryStep::~SummaryStep() {
  scheduleWatch_.cancel();
  ref_.unwatchAll();
}

// Does nothing until there is a configuration with an id. The fetch is started without waiting for
// it.
void SummaryStep::loadPriests() {
  const auto configuration = ref_.read(parishConfigurationProvider);
  if (configuration && !configuration->id().isEmpty())
    platform::state::detach(ref_.notifier(priestListNotifierProvider).fetchPriests(configuration->id()));
}

void SummaryStep::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The limit is exclusive: a width of exactly kTwoColumnWidth still gives one column.
  const bool two = event->size().width() > kTwoColumnWidth;
  if (two != twoColumns_) {
    twoColumns_ = two;
    // Only a crossing of the limit causes a rebuild, not each resize step. It is deferred because
    // rebuild() removes the child widgets, which should not happen in the middle of the resize and
    // layout pass that delivered this event.
    QTimer::singleShot(0, this, [this] { rebuild(); });
  }
}

// Makes sure that the schedule watch belongs to the current parish. Called at the start of each
// rebuild, so it has to be cheap when nothing changed.
void SummaryStep::watchSchedules() {
  const auto current = ref_.watch(currentParishNotifierProvider);
  const QString parishId = current ? current->id() : QString();
  // Returns if the parish is the same and its watch is running, or if there is still no parish.
  // This also breaks a loop: the watch callback calls rebuild(), which comes back here, and
  // restarting the watch each time would trigger the callback again. When the parish changes from
  // A to B, the code goes on and replaces the watch.
  if (parishId == watchedParish_ && (scheduleWatch_.active() || parishId.isEmpty())) return;
  watchedParish_ = parishId;
  scheduleWatch_.cancel();
  // Old rows go at once, so the times of the previous parish are not shown under the new one.
  // schedulesLoaded_ separates "no answer yet" from "no masses", which look the same in an empty
  // list.
  scheduleRows_.clear();
  schedulesLoaded_ = false;
  if (parishId.isEmpty()) return;
  auto database = ref_.watch(appDatabaseProvider);
  const auto &table = database->massSchedules();
  platform::sql::SelectQuery query;
  // Only enabled schedules of this parish are listed.
  query.where = table.parishId().eq(parishId) && table.isEnabled().eq(true);
  // The callback may arrive after the step is destroyed; the QPointer is null by then and the
  // callback returns.
  QPointer<SummaryStep> self(this);
  scheduleWatch_ = database->watchSelect(table, query, [self](const std::vector<data::local::MassSchedule> &rows) {
    if (!self) return;
    self->scheduleRows_.clear();
    for (const auto &r : rows) self->scheduleRows_.emplace_back(r.time, formatMassDays(r.daysOfWeek));
    self->schedulesLoaded_ = true;
    // If the rows arrive while a rebuild is already running, this call is ignored, but nothing is
    // lost: the rows are stored above and the running rebuild draws them after watchSchedules()
    // returns.
    self->rebuild();
  });
}

void SummaryStep::rebuild() {
  // Guards against re-entry and against a call before the constructor has created body_.
  if (rebuilding_ || !body_) return;
  rebuilding_ = true;
  // Must run before the drawing, since the mass card depends on watchedParish_, scheduleRows_ and
  // schedulesLoaded_ being up to date.
  watchSchedules();
  setup_ui::clear(body_);
  const auto setup = ref_.watch(parishSetupNotifierProvider);
  const auto priests = ref_.watch(activePriestsProvider);
  const auto fallback = ref_.watch(parishConfigurationProvider);
  std::optional<ParishConfiguration> configuration;
  // The configuration held by the setup state takes precedence; the one from
  // parishConfigurationProvider is used only if the setup state has none.
  if (setup.valueOrNull() && setup.valueOrNull()->parishConfiguration)
    configuration = setup.valueOrNull()->parishConfiguration;
  else
    configuration = fallback;
  QWidget *inner = body_->parentWidget();
  if (!configuration) {
    auto *empty = setup_ui::label(QCoreApplication::translate("SummaryStep", "Brak danych konfiguracji do wyświetlenia."), inner,
                                  QStringLiteral("summaryEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    body_->addWidget(empty);
    // This early exit has to reset the flag too, or no later rebuild would get past the guard and
    // the empty message would stay.
    rebuilding_ = false;
    return;
  }
  const ParishConfiguration &c = *configuration;
  body_->addWidget(setup_ui::label(QCoreApplication::translate("SummaryStep", "✦ Podsumowanie i Gotowość do Startu"), inner, QStringLiteral("summaryTitle"),
                                   QStringLiteral("font-size: 18px; font-weight: 700;")));
  // Saving and error messages are added above the cards and do not replace them, so the data stays
  // visible in both cases.
  if (setup.isLoading())
    body_->addWidget(setup_ui::infoBox(QCoreApplication::translate("SummaryStep", "Trwa zapisywanie i synchronizacja..."), inner,
                                       QStringLiteral("summarySaving")));
  if (setup.hasError())
    body_->addWidget(setup_ui::errorBox(QCoreApplication::translate("SummaryStep", "Błąd: %1").arg(setup.errorText()), inner,
                                        QStringLiteral("summaryError")));

  QVBoxLayout *parishBody = nullptr;
  auto *parishCard = setup_ui::card(inner, QCoreApplication::translate("SummaryStep", "Dane parafii"), &parishBody, QStringLiteral("summaryParishCard"));
  parishBody->addWidget(summaryRow(QCoreApplication::translate("SummaryStep", "Nazwa:"), c.name(), parishCard, QStringLiteral("summaryName")));
  parishBody->addWidget(summaryRow(QCoreApplication::translate("SummaryStep", "Diecezja:"), summaryOr(c.diocese()), parishCard, QStringLiteral("summaryDiocese")));
  parishBody->addWidget(summaryRow(QCoreApplication::translate("SummaryStep", "Dekanat:"), summaryOr(c.deanery()), parishCard, QStringLiteral("summaryDeanery")));
  parishBody->addWidget(summaryRow(QCoreApplication::translate("SummaryStep", "Adres:"),
                                   c.addressPostalCode().value_or(QString()) + u' ' + c.addressCity().value_or(QString()) +
                                       QStringLiteral(", ") + c.addressStreet().value_or(QString()),
                                   parishCard, QStringLiteral("summaryAddress")));
  parishBody->addWidget(summaryRow(QCoreApplication::translate("SummaryStep", "Telefon:"), summaryOr(c.phoneNumber()), parishCard, QStringLiteral("summaryPhone")));
  parishBody->addWidget(summaryRow(QStringLiteral("E-mail:"), summaryOr(c.email()), parishCard, QStringLiteral("summaryEmail")));
  // Shows only whether an account number was entered, not the number itself.
  parishBody->addWidget(summaryRow(QCoreApplication::translate("SummaryStep", "Konto:"),
                                   c.accountNumber() && !c.accountNumber()->isEmpty() ? QCoreApplication::translate("SummaryStep", "Podano")
                                                                                      : QStringLiteral("-"),
                                   parishCard, QStringLiteral("summaryAccount")));

  QVBoxLayout *identityBody = nullptr;
  auto *identityCard =
      setup_ui::card(inner, QCoreApplication::translate("SummaryStep", "Tożsamość i pieczęć"), &identityBody, QStringLiteral("summaryIdentityCard"));
  auto *previews = new QHBoxLayout;
  // The first pass draws the logo, the second the signature. A stretch before each column and one
  // after the loop spread the two previews evenly over the card.
  for (int i = 0; i < 2; ++i) {
    auto *column = new QVBoxLayout;
    column->addWidget(setup_ui::label(i == 0 ? QCoreApplication::translate("SummaryStep", "Herb / Logo") : QCoreApplication::translate("SummaryStep", "Podpis / Pieczęć"),
                                      identityCard));
    auto *preview = new ParishImagePreview(ParishImagePreview::Kind::summary, i == 0 ? c.logoPath() : c.signaturePath(),
                                           identityCard);
    preview->setObjectName(i == 0 ? QStringLiteral("summaryLogoPreview") : QStringLiteral("summarySignaturePreview"));
    column->addWidget(preview);
    previews->addStretch(1);
    previews->addLayout(column);
  }
  previews->addStretch(1);
  identityBody->addLayout(previews);
  auto *cards = new QGridLayout;
  cards->addWidget(parishCard, 0, 0);
  // With two columns both get the same stretch and share the width equally; otherwise the identity
  // card moves to the second row.
  if (twoColumns_) {
    cards->addWidget(identityCard, 0, 1);
    cards->setColumnStretch(0, 1);
    cards->setColumnStretch(1, 1);
  } else {
    cards->addWidget(identityCard, 1, 0);
  }
  body_->addLayout(cards);

  QVBoxLayout *priestBody = nullptr;
  auto *priestCard =
      setup_ui::card(inner, QCoreApplication::translate("SummaryStep", "Zespół duszpasterski"), &priestBody, QStringLiteral("summaryPriestsCard"));
  if (priests.empty()) {
    priestBody->addWidget(setup_ui::label(QCoreApplication::translate("SummaryStep", "Brak dodanych księży."), priestCard, QStringLiteral("summaryNoPriests")));
  } else {
    int i = 0;
    // Lists the main priest together with the others, marked by a suffix. The index gives the
    // labels the names summaryPriest0, summaryPriest1 and so on, in list order.
    for (const auto &p : priests) {
      QString line = QString() + p.title().value_or(QString()) + u' ' + p.firstName() + u' ' + p.lastName();
      if (p.isMain()) line += QStringLiteral("   [PROBOSZCZ]");
      priestBody->addWidget(setup_ui::label(line, priestCard, QStringLiteral("summaryPriest%1").arg(i++)));
    }
  }
  body_->addWidget(priestCard);

  QVBoxLayout *massBody = nullptr;
  auto *massCard = setup_ui::card(inner, QCoreApplication::translate("SummaryStep", "Harmonogram mszy"), &massBody, QStringLiteral("summaryMassesCard"));
  // Distinguishes three cases: no parish, a finished query without rows, and the rest. While the
  // query is still pending the last branch runs over an empty list, so the card shows just its
  // title instead of claiming that there are no masses.
  if (watchedParish_.isEmpty()) {
    massBody->addWidget(setup_ui::label(QCoreApplication::translate("SummaryStep", "Brak danych parafii"), massCard, QStringLiteral("summaryNoParish")));
  } else if (schedulesLoaded_ && scheduleRows_.empty()) {
    massBody->addWidget(setup_ui::label(QCoreApplication::translate("SummaryStep", "Brak zaplanowanych mszy"), massCard, QStringLiteral("summaryNoMasses")));
  } else {
    int i = 0;
    // The label text is HTML because of the bold time, so both values are escaped; a character
    // such as < or & then appears as itself.
    for (const auto &[time, days] : scheduleRows_)
      massBody->addWidget(setup_ui::label(QStringLiteral("<b>") + time.toHtmlEscaped() + QStringLiteral("</b>  ") +
                                              days.toHtmlEscaped(),
                                          massCard, QStringLiteral("summaryMass%1").arg(i++)));
  }
  body_->addWidget(massCard);

  // At most one problem is shown, the name first. If both the name and the PDF style are missing,
  // the style message appears only once a name is set.
  const bool hasStyle = c.pdfStylePreference() && !c.pdfStylePreference()->isEmpty();
  if (c.name().isEmpty() || !hasStyle)
    body_->addWidget(setup_ui::errorBox(c.name().isEmpty() ? QCoreApplication::translate("SummaryStep", "Nazwa parafii jest wymagana.")
                                                           : QCoreApplication::translate("SummaryStep", "Musisz wybrać preferowany styl PDF."),
                                        inner, QStringLiteral("summaryValidation")));
  auto *hint = setup_ui::infoBox(
      QCoreApplication::translate("SummaryStep", "Po kliknięciu „Zapisz i zakończ”, konfiguracja zostanie natychmiast zsynchronizowana i uzyskasz pełny dostęp do kancelarii."),
      inner, QStringLiteral("summaryHint"));
  hint->setAlignment(Qt::AlignCenter);
  body_->addWidget(hint);
  // The product's public site is the application address setting, as on the printouts.
  const QUrl site(Environment::appUrl());
  auto *link = new QPushButton(QCoreApplication::translate("SummaryStep", "Więcej informacji o wdrożeniach i ofercie na %1").arg(site.host()) +
                                   QStringLiteral(" ↗"),
                               inner);
  link->setObjectName(QStringLiteral("summaryLink"));
  link->setFlat(true);
  // Drawn as a link, not as the application's filled buttons.
  link->setStyleSheet(QStringLiteral("QPushButton#summaryLink { background: transparent; border: none; padding: 4px; "
                                     "text-decoration: underline; color: palette(link); }"));
  // The URL is captured by value because the local variable ends with this function. An invalid
  // address makes the click do nothing.
  connect(link, &QPushButton::clicked, link, [site] {
    if (site.isValid()) QDesktopServices::openUrl(site);
  });
  body_->addWidget(link, 0, Qt::AlignHCenter);
  body_->addStretch(1);
  rebuilding_ = false;
}

}  // namespace sarvel
