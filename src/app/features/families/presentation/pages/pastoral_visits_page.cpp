/*
 * Plans one day of house visits along a street and records how each visit went. Households come
 * from familyNotifierProvider; plan() turns those on the chosen street into stops, merges in the
 * statuses and notes held in memory, and has KoledaRoutePlannerService build the day plan. The
 * setters change one field and call redraw(), which works the plan out again and rebuilds the
 * street list, figures, chips and tiles from it. Statuses and notes are kept per parish and
 * calendar year in the storage service, and an accepted visit is also recorded on the family card.
 * Coroutines that use the page after an await first check a QPointer to it.
 */
#include "features/families/presentation/pages/pastoral_visits_page.h"

#include <QClipboard>
#include <algorithm>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/router/app_router.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/product_info.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/feedback/zizovoruz_toast_banner.h"
#include "features/families/data/datasources/family_card_local_datasource.h"
#include "features/families/data/services/koleda_storage_service.h"
#include "features/families/presentation/providers/family_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/tasks.h"
#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Stands in until the parish's priests are loaded, and afterwards whenever priestSignature() finds
// no priest or only an empty name.
const QString kKoledaPriest = QStringLiteral("ks. Duszpasterz");
// Reaches the plan only when chosenStreet() is empty, that is when nobody has picked a street and
// no household has one recorded.
const QString kKoledaAllStreets = QStringLiteral("Wszystkie ulice");

// There is no default branch, so a compiler can warn when a new status lacks a colour. Pending
// leaves the switch and shares the grey below it with values outside the enum.
QString koledaStatusColour(KoledaVisitStatus s) {
  switch (s) {
    case KoledaVisitStatus::accepted: return QStringLiteral("#10B981");
    case KoledaVisitStatus::notPresent: return QStringLiteral("#F59E0B");
    case KoledaVisitStatus::declined: return QStringLiteral("#EF4444");
    case KoledaVisitStatus::rescheduled: return QStringLiteral("#8B5CF6");
    case KoledaVisitStatus::pending: break;
  }
  return QStringLiteral("#607D8B");
}

// Sets the order of entries in each tile's status box. The box finds its current entry by the
// stored value, so this order can change without touching redraw().
const KoledaVisitStatus kKoledaStatuses[] = {KoledaVisitStatus::pending, KoledaVisitStatus::accepted,
                                             KoledaVisitStatus::notPresent, KoledaVisitStatus::declined,
                                             KoledaVisitStatus::rescheduled};

// The day in the interface's language (the announcement keeps the parish's Polish).
QString koledaDayLabel(const QDate &d) {
  QString weekday = QLocale().standaloneDayName(d.dayOfWeek(), QLocale::LongFormat);
  // The guard matters because an empty string has no first character to index. Some languages
  // write weekdays in lower case: a Monday in a Polish locale comes as "poniedziałek" and is shown
  // as "Poniedziałek".
  if (!weekday.isEmpty()) weekday[0] = weekday[0].toUpper();
  return d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") + weekday + QLatin1Char(')');
}

QString koledaStatusText(KoledaVisitStatus s) {
  switch (s) {
    case KoledaVisitStatus::pending:
      return QCoreApplication::translate("PastoralVisitsPage", "Oczekuje");
    case KoledaVisitStatus::accepted:
      return QCoreApplication::translate("PastoralVisitsPage", "Przyjęto kolędę");
    case KoledaVisitStatus::notPresent:
      return QCoreApplication::translate("PastoralVisitsPage", "Nieobecni");
    case KoledaVisitStatus::declined:
      return QCoreApplication::translate("PastoralVisitsPage", "Odmowa");
    case KoledaVisitStatus::rescheduled:
      return QCoreApplication::translate("PastoralVisitsPage", "Przełożona");
  }
  return {};
}

// Builds one figure card and returns its value label, so that redraw() can later change the
// number. A caller whose subtitle changes too passes a pointer to receive that label; the others
// pass null and their subtitle stays fixed.
QLabel *koledaMetric(QHBoxLayout *row, const QString &label, const QString &colour, const QString &name,
                     QLabel **subtitle, const QString &subtitleText) {
  auto *card = new QFrame;
  card->setObjectName(name + QStringLiteral("Card"));
  // The id selector keeps the border on the card alone. QLabel is a QFrame too, so a bare border
  // rule would also frame the labels inside. With the name koledaFamilies the selector reads
  // #koledaFamiliesCard, which must match the object name set above.
  card->setStyleSheet(QStringLiteral("#%1Card { border: 1px solid #e0d8c8; border-radius: 10px; }").arg(name));
  auto *column = new QVBoxLayout(card);
  column->addWidget(new QLabel(label));
  auto *value = new QLabel(QStringLiteral("0"));
  value->setObjectName(name);
  value->setStyleSheet(QStringLiteral("font-size: 20pt; font-weight: bold; color: %1;").arg(colour));
  column->addWidget(value);
  auto *sub = new QLabel(subtitleText);
  sub->setObjectName(name + QStringLiteral("Subtitle"));
  sub->setStyleSheet(QStringLiteral("color: #6b6b6b;"));
  column->addWidget(sub);
  if (subtitle) *subtitle = sub;
  row->addWidget(card);
  return value;
}

}  // namespace

// Collects each street once, after trimming, and skips households without one. " Polna" and
// "Polna" give a single entry, while spellings that differ in case stay separate here.
QStringList PastoralVisitsPage::streetsOf(const std::vector<Family> &families) {
  QStringList out;
  for (const auto &f : families) {
    const QString s = f.addressStreet.value_or(QString()).trimmed();
    if (!s.isEmpty() && !out.contains(s)) out << s;
  }
  // Case is ignored for the order only. The stable sort leaves streets that differ just in case in
  // the order the households brought them.
  std::stable_sort(out.begin(), out.end(), [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });
  return out;
}

// Turns a household into a stop without touching the page, so everything it needs is passed in. A
// household with no entry in statuses counts as pending.
KoledaStop PastoralVisitsPage::stopOf(const Family &f, const QString &chosenStreet,
                                      const QHash<QString, KoledaVisitStatus> &statuses,
                                      const QHash<QString, QString> &notes) {
  KoledaStop s;
  s.familyId = f.id;
  const QString name = f.familyName.value_or(QString());
  // A household without a surname is named by its address: street Polna and house 5 give
  // "Mieszkańcy (Polna 5)". This label is also what the search looks through.
  s.familyLabel = !name.isEmpty() ? QStringLiteral("Rodzina ") + name
                                  : QStringLiteral("Mieszkańcy (") + f.addressStreet.value_or(QString()) + QLatin1Char(' ') +
                                        f.addressHouseNumber.value_or(QString()) + QLatin1Char(')');
  s.street = f.addressStreet ? *f.addressStreet : chosenStreet;
  // A missing or empty house number becomes "0", so the stop has a number in any case, and the
  // tile shows that 0 as well.
  s.houseNumber = f.addressHouseNumber.value_or(QString()).isEmpty() ? QStringLiteral("0") : *f.addressHouseNumber;
  s.apartmentNumber = f.addressApartmentNumber;
  s.status = statuses.value(f.id, KoledaVisitStatus::pending);
  // A note from this page wins over the household's own texts, and attentionNotes wins over notes.
  // Presence decides in the map, which is why saveNote() removes an emptied note instead of
  // storing an empty one: the household's own text then shows again.
  if (notes.contains(f.id)) s.note = notes.value(f.id);
  else if (f.attentionNotes) s.note = f.attentionNotes;
  else s.note = f.notes;
  return s;
}

// Builds the widgets first, then the provider subscription, then the first redraw(). That order
// has to stay, since redraw() writes to nearly every widget made here without checking that it
// exists.
PastoralVisitsPage::PastoralVisitsPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), day_(platform::system::nowUtc().toLocalTime()) {
  setObjectName(QLatin1StringView("PastoralVisitsPage"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *inner = new QWidget(scroll);
  auto *column = new QVBoxLayout(inner);
  column->setContentsMargins(20, 16, 20, 16);
  column->setSpacing(12);
  scroll->setWidget(inner);
  outer->addWidget(scroll);
  // Shared by the callbacks below that can run later than the click or change that set them up; it
  // turns null once the page is destroyed.
  QPointer<PastoralVisitsPage> self(this);

  auto *titleRow = new QHBoxLayout;
  auto *title = new QLabel(QStringLiteral("<span style='font-size:16pt; font-weight:bold'>") +
                           QCoreApplication::translate("PastoralVisitsPage", "Trasy Kolędowe i Wizyty Duszpasterskie") +
                           QStringLiteral("</span>"));
  titleRow->addWidget(title, 1);
  auto *exportButton = new QPushButton(QCoreApplication::translate("PastoralVisitsPage", "Eksport CSV"));
  exportButton->setObjectName(QLatin1StringView("koledaExport"));
  exportButton->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Eksportuj trasę do arkusza CSV"));
  exportButton->setStyleSheet(QStringLiteral("background: #102C57; color: white; padding: 6px 12px; border-radius: 8px;"));
  connect(exportButton, &QPushButton::clicked, this, [self] {
    if (self) platform::state::detach(self->exportCsv());
  });
  auto *back = new QPushButton(QCoreApplication::translate("PastoralVisitsPage", "Kartoteka"));
  back->setObjectName(QLatin1StringView("koledaBack"));
  back->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Wróć do kartoteki rodzin"));
  connect(back, &QPushButton::clicked, this, [this] {
    if (const auto router = container_.read(routerProvider)) router->go(QStringLiteral("/families"));
  });
  titleRow->addWidget(exportButton);
  titleRow->addWidget(back);
  column->addLayout(titleRow);
  column->addWidget(new ZizovoruzToastBanner(inner));

  auto *panel = new QFrame;
  panel->setObjectName(QLatin1StringView("koledaConfig"));
  panel->setStyleSheet(QStringLiteral("#koledaConfig { border: 1px solid #e0d8c8; border-radius: 10px; }"));
  auto *panelColumn = new QVBoxLayout(panel);
  panelColumn->addWidget(new QLabel(QStringLiteral("<b>") + QCoreApplication::translate("PastoralVisitsPage", "Konfiguracja Dnia i Trasy Kolędowej") + QStringLiteral("</b>")));
  auto *config = new QHBoxLayout;
  streetBox_ = new QComboBox;
  streetBox_->setObjectName(QLatin1StringView("koledaStreet"));
  streetBox_->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Ulica kolędowa"));
  streetBox_->setMinimumWidth(180);
  // The activated signal fires only when the user picks an entry. redraw() clears and refills this
  // box each time, so a signal that also reports changes made by code would call chooseStreet()
  // from inside redraw(). The entry shown when there are no streets carries empty data and is
  // ignored.
  connect(streetBox_, &QComboBox::activated, this, [this](int i) {
    const QString v = streetBox_->itemData(i).toString();
    if (!v.isEmpty()) chooseStreet(v);
  });
  strategyBox_ = new QComboBox;
  strategyBox_->setObjectName(QLatin1StringView("koledaStrategy"));
  strategyBox_->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Strategia numeracji"));
  // Each entry carries its enum value, so the entries can be reordered freely. The box opens on
  // the first one and redraw() never sets it, so the first entry has to agree with the initial
  // strategy_.
  strategyBox_->addItem(QCoreApplication::translate("PastoralVisitsPage", "Nieparzyste -> Parzyste"), int(KoledaStreetStrategy::oddsThenEvens));
  strategyBox_->addItem(QCoreApplication::translate("PastoralVisitsPage", "Rosnąco (1, 2, 3...)"), int(KoledaStreetStrategy::ascending));
  strategyBox_->addItem(QCoreApplication::translate("PastoralVisitsPage", "Malejąco (50, 49, 48...)"), int(KoledaStreetStrategy::descending));
  connect(strategyBox_, &QComboBox::activated, this,
          [this](int i) { setStrategy(KoledaStreetStrategy(strategyBox_->itemData(i).toInt())); });
  // The field and signature_ start with the same text. loadParishPriest() relies on this to
  // recognise a field the user has not edited.
  signature_ = kKoledaPriest;
  priest_ = new QLineEdit(signature_);
  priest_->setObjectName(QLatin1StringView("koledaPriest"));
  priest_->setPlaceholderText(QCoreApplication::translate("PastoralVisitsPage", "Duszpasterz"));
  // plan() reads the name straight from this field, so each keystroke builds the plan and the
  // announcement anew.
  connect(priest_, &QLineEdit::textChanged, this, [this] { redraw(); });
  dayButton_ = new QPushButton;
  dayButton_->setObjectName(QLatin1StringView("koledaDay"));
  dayButton_->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Wybierz datę kolędy"));
  connect(dayButton_, &QPushButton::clicked, this, [self] {
    if (!self) return;
    // The page is passed as a parameter, not captured. Parameters are copied into the coroutine's
    // frame, while captures belong to the lambda object, which is gone by the time the picker
    // answers.
    platform::state::detach([](QPointer<PastoralVisitsPage> page) -> QCoro::Task<> {
      auto picking = ValidatedDateField::picker()(page, page->day_.date(), QDate(2020, 1, 1), QDate(2035, 1, 1));
      const std::optional<QDate> picked = co_await picking;
      // The page may have been closed while the picker was open, and no date comes back if nothing
      // was picked; in both cases the day stays as it was.
      if (page && picked) page->setDay(*picked);
    }(self));
  });
  startEdit_ = new QTimeEdit(start_);
  startEdit_->setObjectName(QLatin1StringView("koledaStartTime"));
  // Single quotes mark literal text in a Qt time format. "Od %1" becomes 'Od 'HH:mm, so half past
  // four in the afternoon reads "Od 16:30" and the letters of the word are not taken for format
  // codes. The closing quote comes with the argument, so a translation must keep %1 after its
  // words.
  startEdit_->setDisplayFormat(QLatin1Char('\'') + QCoreApplication::translate("PastoralVisitsPage", "Od %1").arg(QStringLiteral("'HH:mm")));
  startEdit_->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Godzina rozpoczęcia kolędy"));
  connect(startEdit_, &QTimeEdit::timeChanged, this, [this](const QTime &t) { setStartTime(t); });
  minutesBox_ = new QComboBox;
  minutesBox_->setObjectName(QLatin1StringView("koledaMinutes"));
  for (int m : {10, 15, 20, 30}) minutesBox_->addItem(QString::number(m) + QStringLiteral(" min"), m);
  // Index 1 is 15 minutes. redraw() does not write this box back, so the preselected entry must
  // match the initial minutes_.
  minutesBox_->setCurrentIndex(1);
  connect(minutesBox_, &QComboBox::activated, this, [this](int i) { setMinutesPerFamily(minutesBox_->itemData(i).toInt()); });
  // Two rows: the route, then the day and its times; one row ran past a laptop's window.
  config->addWidget(streetBox_, 1);
  config->addWidget(strategyBox_);
  config->addWidget(priest_, 1);
  panelColumn->addLayout(config);
  auto *timing = new QHBoxLayout;
  timing->addWidget(dayButton_);
  timing->addWidget(startEdit_);
  timing->addWidget(new QLabel(QCoreApplication::translate("PastoralVisitsPage", "Czas/rodzina:")));
  timing->addWidget(minutesBox_);
  timing->addStretch();
  panelColumn->addLayout(timing);
  column->addWidget(panel);

  auto *cards = new QWidget;
  // Kept as a member because redraw() switches the direction of this row with the width of the
  // page.
  cardsRow_ = new QHBoxLayout(cards);
  cardsRow_->setContentsMargins(0, 0, 0, 0);
  familiesValue_ = koledaMetric(cardsRow_, QCoreApplication::translate("PastoralVisitsPage", "Liczba Rodzin"), QStringLiteral("#102C57"),
                                QStringLiteral("koledaFamilies"), nullptr, QCoreApplication::translate("PastoralVisitsPage", "Na zaplanowanej trasie"));
  durationValue_ = koledaMetric(cardsRow_, QCoreApplication::translate("PastoralVisitsPage", "Szacowany Czas"), QStringLiteral("#3B82F6"),
                                QStringLiteral("koledaDuration"), &durationSubtitle_, QString());
  acceptedValue_ = koledaMetric(cardsRow_, QCoreApplication::translate("PastoralVisitsPage", "Przyjęto Kolędę"), QStringLiteral("#10B981"),
                                QStringLiteral("koledaAccepted"), nullptr, QCoreApplication::translate("PastoralVisitsPage", "Wizyt zrealizowanych"));
  absentValue_ = koledaMetric(cardsRow_, QCoreApplication::translate("PastoralVisitsPage", "Nieobecni / Odmowy"), QStringLiteral("#EF4444"),
                              QStringLiteral("koledaAbsent"), &absentSubtitle_, QString());
  column->addWidget(cards);

  auto *announcementPanel = new QFrame;
  announcementPanel->setObjectName(QLatin1StringView("koledaAnnouncementPanel"));
  announcementPanel->setStyleSheet(
      QStringLiteral("#koledaAnnouncementPanel { border: 1px solid #e0d8c8; border-radius: 10px; }"));
  auto *ann = new QVBoxLayout(announcementPanel);
  auto *annHead = new QHBoxLayout;
  annHead->addWidget(new QLabel(QStringLiteral("<b>") + QCoreApplication::translate("PastoralVisitsPage", "Gotowe Ogłoszenie Duszpasterskie na Ambonę / Biuletyn") + QStringLiteral("</b>")), 1);
  auto *copy = new QPushButton(QCoreApplication::translate("PastoralVisitsPage", "Kopiuj ogłoszenie"));
  copy->setObjectName(QLatin1StringView("koledaCopy"));
  copy->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Skopiuj treść ogłoszenia do schowka"));
  connect(copy, &QPushButton::clicked, this, [this] { copyAnnouncement(); });
  annHead->addWidget(copy);
  ann->addLayout(annHead);
  announcement_ = new QLabel;
  announcement_->setObjectName(QLatin1StringView("koledaAnnouncement"));
  announcement_->setWordWrap(true);
  announcement_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ann->addWidget(announcement_);
  column->addWidget(announcementPanel);

  auto *filters = new QHBoxLayout;
  search_ = new QLineEdit;
  search_->setObjectName(QLatin1StringView("koledaSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("PastoralVisitsPage", "Szukaj po nazwisku, numerze domu lub notatce..."));
  connect(search_, &QLineEdit::textChanged, this, [this] { redraw(); });
  filters->addWidget(search_, 1);
  auto *chipRow = new QHBoxLayout;
  // redraw() addresses the chips by position, so this order must match chipTexts and chipStatus
  // there. Rescheduled visits have no chip of their own and are listed only under "all".
  const std::vector<std::pair<const char *, std::optional<KoledaVisitStatus>>> chipDefs = {
      {"all", std::nullopt},
      {"pending", KoledaVisitStatus::pending},
      {"accepted", KoledaVisitStatus::accepted},
      {"notPresent", KoledaVisitStatus::notPresent},
      {"declined", KoledaVisitStatus::declined}};
  for (const auto &[key, status] : chipDefs) {
    auto *chip = new QPushButton;
    chip->setObjectName(QStringLiteral("koledaChip_") + QString::fromLatin1(key));
    chip->setCheckable(true);
    // A plain copy for the lambda below, since not every compiler lets a structured binding be
    // captured.
    const auto value = status;
    chip->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; color: #102C57; border: 1px solid #b9b2a4; border-radius: 14px; "
        "padding: 4px 12px; } QPushButton:checked { background: #102C57; color: white; border-color: #102C57; }"));
    // A checkable button flips itself on a click. The redraw() that follows sets every chip from
    // filter_, so clicking the active chip leaves it checked and exactly one chip is lit.
    connect(chip, &QPushButton::clicked, this, [this, value] { setStatusFilter(value); });
    chipRow->addWidget(chip);
    chips_.push_back(chip);
  }
  chipRow->addStretch();
  column->addLayout(filters);
  column->addLayout(chipRow);
  routeHeading_ = new QLabel;
  routeHeading_->setObjectName(QLatin1StringView("koledaRouteHeading"));
  column->addWidget(routeHeading_);
  auto *routeHolder = new QWidget;
  routeList_ = new QVBoxLayout(routeHolder);
  routeList_->setContentsMargins(0, 0, 0, 0);
  column->addWidget(routeHolder);
  column->addStretch();

  ref_ = std::make_unique<platform::state::WidgetRef>(container_, [self] {
    if (self) self->redraw();
  });
  ref_->watch(familyNotifierProvider);
  redraw();
  // After the first frame: the stored statuses and notes of this year.
  QMetaObject::invokeMethod(
      this, [self] {
        // The two loads do not depend on each other: one fills statuses_ and notes_, the other
        // signature_ and the priest field. Each ends with its own redraw(), so either may finish
        // first.
        if (self) {
          platform::state::detach(self->loadPersistedData());
          platform::state::detach(self->loadParishPriest());
        }
      },
      Qt::QueuedConnection);
}

// Picks the default priest from the sorted list and returns the name to print. No priest, or one
// whose full name is empty, gives the general signature, so the result is never empty.
QString PastoralVisitsPage::priestSignature(const std::vector<registers::MinisterOption> &priests) {
  const auto chosen = registers::MinisterChoice::defaultPriest(registers::MinisterChoice::sorted(priests));
  if (!chosen) return kKoledaPriest;
  const QString name = registers::MinisterChoice::fullName(*chosen);
  if (name.isEmpty()) return kKoledaPriest;
  // A priest recorded without a title signs as "ks.", as the announcement is read in church.
  if (!chosen->title || chosen->title->trimmed().isEmpty()) return QStringLiteral("ks. ") + name;
  return name;
}

QCoro::Task<> PastoralVisitsPage::loadParishPriest() {
  QPointer<PastoralVisitsPage> self(this);
  auto loading = loadRegisterFormContext(container_);
  const registers::RegisterFormContext context = co_await loading;
  // The page can be closed while the register context loads; no member may be touched before this
  // check.
  if (!self) co_return;
  const QString signature = priestSignature(context.priests);
  // A name the user already typed stays.
  const bool untouched = priest_->text().trimmed().isEmpty() || priest_->text() == signature_;
  signature_ = signature;
  if (untouched) priest_->setText(signature_);
  redraw();
}

PastoralVisitsPage::~PastoralVisitsPage() {
  *alive_ = false;
  // Ends the subscription while the widgets still exist, so that a change of the families cannot
  // start a redraw() on a page being torn down.
  ref_.reset();
}

// Treats an empty id like a missing one. The callers then leave storage alone, so statuses and
// notes changed without an active parish live only as long as the page.
std::optional<QString> PastoralVisitsPage::parishId() const {
  auto parish = container_.read(activeParishIdProvider);
  if (!parish || parish->isEmpty()) return std::nullopt;
  return parish;
}

// A street picked by the user wins; until then it is the first in sorted order. An empty result
// means that no household has a street, and plan() then takes them all.
QString PastoralVisitsPage::chosenStreet() const {
  const QStringList streets = streetsOf(container_.read(familyNotifierProvider).rows());
  if (street_) return *street_;
  return streets.isEmpty() ? QString() : streets.first();
}

// Nothing is cached: each call rebuilds the plan from the families, the input fields and the two
// maps. The status filter and the search are left out on purpose of this step, so the figures, the
// announcement and the CSV export cover the whole route whatever the list shows.
KoledaDayPlan PastoralVisitsPage::plan() const {
  const auto families = container_.read(familyNotifierProvider).families;
  const QString street = chosenStreet();
  std::vector<KoledaStop> stops;
  for (const auto &f : *families) {
    // Trimming and lower case make " polna" match the chosen "Polna". With no street chosen the
    // test is skipped and households without an address are included.
    if (!street.isEmpty() && f.addressStreet.value_or(QString()).trimmed().toLower() != street.toLower()) continue;
    stops.push_back(stopOf(f, street, statuses_, notes_));
  }
  // A field of nothing but spaces counts as blank and falls back to the parish signature.
  const QString priest = priest_->text().trimmed().isEmpty() ? signature_ : priest_->text().trimmed();
  return KoledaRoutePlannerService::generateDayPlan(day_, minutes_, priest, start_.hour(), start_.minute(), stops,
                                                    strategy_, street.isEmpty() ? kKoledaAllStreets : street);
}

// Narrows the plan for the list on screen. A stop must pass both the status filter and the search,
// which looks for the text anywhere in the label, house number, flat or note: "5" finds house 15
// as well as a note that mentions 5.
std::vector<KoledaStop> PastoralVisitsPage::filteredStops() const {
  const QString search = search_->text().toLower();
  std::vector<KoledaStop> out;
  // The loop binds to a data member of the temporary plan, which keeps the whole plan alive until
  // the loop ends. Reaching the stops through a function that returns a reference would lose that.
  for (const auto &s : plan().stops) {
    if (filter_ && s.status != *filter_) continue;
    if (!search.isEmpty() && !s.familyLabel.toLower().contains(search) && !s.houseNumber.toLower().contains(search) &&
        !s.apartmentNumber.value_or(QString()).toLower().contains(search) &&
        !s.note.value_or(QString()).toLower().contains(search))
      continue;
    out.push_back(s);
  }
  return out;
}

void PastoralVisitsPage::chooseStreet(const QString &street) {
  street_ = street;
  redraw();
}

void PastoralVisitsPage::setStrategy(KoledaStreetStrategy strategy) {
  strategy_ = strategy;
  redraw();
}

void PastoralVisitsPage::setDay(const QDate &day) {
  // Read before day_ changes, to tell below whether the year has moved.
  const int before = day_.date().year();
  day_ = QDateTime(day, day_.time(), Qt::LocalTime);
  redraw();
  // Statuses and notes belong to a year. Going from 30 December to 2 January drops the old entries
  // and loads those of the new year, while a move within one year keeps what is in memory.
  if (day.year() != before) platform::state::detach(loadPersistedData(true));
}

void PastoralVisitsPage::setStartTime(const QTime &time) {
  // Seconds are cut off, since plan() passes on only the hour and the minute.
  start_ = QTime(time.hour(), time.minute());
  redraw();
}

void PastoralVisitsPage::setMinutesPerFamily(int minutes) {
  minutes_ = minutes;
  redraw();
}

// An unset status means no filter, which is what the first chip sends.
void PastoralVisitsPage::setStatusFilter(std::optional<KoledaVisitStatus> status) {
  filter_ = status;
  redraw();
}

// Brings the whole page in line with the current fields. The setters, the text fields, the loads
// and the family subscription all end here, so a new piece of state needs only to be read in this
// method to stay current.
void PastoralVisitsPage::redraw() {
  const auto families = ref_ ? ref_->watch(familyNotifierProvider).families : container_.read(familyNotifierProvider).families;
  const QStringList streets = streetsOf(*families);
  streetBox_->clear();
  if (streets.isEmpty()) {
    streetBox_->addItem(QCoreApplication::translate("PastoralVisitsPage", "Brak zdefiniowanych ulic"), QString());
    streetBox_->setCurrentIndex(-1);
    streetBox_->setPlaceholderText(QCoreApplication::translate("PastoralVisitsPage", "Ulica kolędowa"));
  } else {
    for (const auto &s : streets) streetBox_->addItem(s, s);
    // indexOf() gives -1 for a street that is not in the list; max() turns that into the first
    // entry.
    streetBox_->setCurrentIndex(std::max(0, int(streets.indexOf(chosenStreet()))));
  }
  dayButton_->setText(koledaDayLabel(day_.date()));
  const KoledaDayPlan p = plan();
  int accepted = 0, absent = 0, declined = 0;
  // Keyed by the enum's integer value. A status with no stops has no entry, and value() then reads
  // as 0 for its chip.
  QHash<int, int> counts;
  for (const auto &s : p.stops) {
    counts[int(s.status)] += 1;
    if (s.status == KoledaVisitStatus::accepted) ++accepted;
    if (s.status == KoledaVisitStatus::notPresent) ++absent;
    if (s.status == KoledaVisitStatus::declined) ++declined;
  }
  familiesValue_->setText(QString::number(p.stops.size()));
  // 135 minutes read "2h 15m", and 45 read "0h 45m".
  durationValue_->setText(QString::number(p.estimatedMinutes / 60) + QStringLiteral("h ") +
                          QString::number(p.estimatedMinutes % 60) + QStringLiteral("m"));
  durationSubtitle_->setText(QCoreApplication::translate("PastoralVisitsPage", "Od %1").arg(start_.toString(QStringLiteral("HH:mm"))));
  acceptedValue_->setText(QString::number(accepted));
  // One figure for both outcomes, split again in the subtitle: 3 absent and 2 refusals show 5,
  // with 3 and 2 below.
  absentValue_->setText(QString::number(absent + declined));
  absentSubtitle_->setText(QCoreApplication::translate("PastoralVisitsPage", "Nieobecni: %1").arg(QString::number(absent)) + QCoreApplication::translate("PastoralVisitsPage", ", Odmowy: %1").arg(QString::number(declined)));
  // Four cards side by side from 750 pixels, else two rows of two.
  cardsRow_->setDirection(width() >= 750 || width() == 0 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  announcement_->setText(p.announcementText);
  const QStringList chipTexts{QCoreApplication::translate("PastoralVisitsPage", "Wszystkie"), QCoreApplication::translate("PastoralVisitsPage", "Oczekuje ("), QCoreApplication::translate("PastoralVisitsPage", "Przyjęto ("),
                              QCoreApplication::translate("PastoralVisitsPage", "Nieobecni ("), QCoreApplication::translate("PastoralVisitsPage", "Odmowa (")};
  const std::optional<KoledaVisitStatus> chipStatus[] = {std::nullopt, KoledaVisitStatus::pending, KoledaVisitStatus::accepted,
                                                         KoledaVisitStatus::notPresent, KoledaVisitStatus::declined};
  for (std::size_t i = 0; i < chips_.size(); ++i) {
    // The first chip has no count and no status, and reading the value of an unset optional is
    // undefined, so it is handled apart. The others end their text with an open bracket: "Oczekuje
    // (" with 4 stops becomes "Oczekuje (4)". Counts cover the whole route, not the filtered list.
    chips_[i]->setText(i == 0 ? chipTexts[0]
                              : chipTexts[int(i)] + QString::number(counts.value(int(*chipStatus[i]))) + QLatin1Char(')'));
    // Two unset optionals compare equal, so the "all" chip is lit when there is no filter.
    chips_[i]->setChecked(filter_ == chipStatus[i]);
  }
  const auto shown = filteredStops();
  routeHeading_->setText(QStringLiteral("<b>") + QCoreApplication::translate("PastoralVisitsPage", "Trasa według kolejności wizyt (") + QString::number(shown.size()) +
                         QStringLiteral(")</b>"));
  // takeAt() hands over the layout item but not its widget, so both are released here. The widget
  // is hidden at once and deleted later because redraw() often runs from a signal of a box inside
  // the tile, and deleting the sender during its own signal would crash.
  while (auto *item = routeList_->takeAt(0)) {
    if (auto *w = item->widget()) {
      w->hide();
      w->deleteLater();
    }
    delete item;
  }
  if (shown.empty()) {
    auto *empty = new QLabel(QStringLiteral("<div align='center'><b>") +
                             QCoreApplication::translate("PastoralVisitsPage", "Brak rodzin na wybranej trasie kolędowej.") +
                             QStringLiteral("</b><br>") +
                             QCoreApplication::translate("PastoralVisitsPage", "Wybierz inną ulicę lub dodaj adresy w Kartotece Rodzin.") +
                             QStringLiteral("</div>"));
    empty->setObjectName(QLatin1StringView("koledaEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    routeList_->addWidget(empty);
    // Leaves before the tiles are built. Anything that must also be updated for an empty list
    // belongs above this block.
    return;
  }
  QPointer<PastoralVisitsPage> self(this);
  int position = 0;
  for (const auto &s : shown) {
    auto *tile = new QFrame;
    tile->setObjectName(QStringLiteral("koledaStop_") + s.familyId);
    tile->setStyleSheet(QStringLiteral("#koledaStop_%1 { border: 1px solid %2; border-radius: 10px; }")
                            .arg(s.familyId, s.status == KoledaVisitStatus::accepted ? QStringLiteral("rgba(16,185,129,0.5)")
                                                                                     : QStringLiteral("#c8c8d0")));
    auto *row = new QHBoxLayout(tile);
    // Counts the stops shown, not those of the full route. With a filter on, the numbering starts
    // again from 1.
    auto *number = new QLabel(QString::number(++position));
    number->setObjectName(QLatin1StringView("koledaPosition"));
    number->setFixedSize(32, 32);
    number->setAlignment(Qt::AlignCenter);
    number->setStyleSheet(QStringLiteral("background: #102C57; color: white; border-radius: 8px; font-weight: bold;"));
    row->addWidget(number);
    // House 12 with flat 4 gives "12/4"; an unset or empty flat leaves "12" without the slash.
    const QString flat = s.apartmentNumber.value_or(QString()).isEmpty() ? QString() : QLatin1Char('/') + *s.apartmentNumber;
    // The label shows rich text, so names and addresses are escaped; otherwise a "<" or "&" in the
    // records would be read as markup.
    QString text = QStringLiteral("<b>") + QCoreApplication::translate("PastoralVisitsPage", "nr %1").arg((s.houseNumber + flat).toHtmlEscaped()) + QStringLiteral("</b> •  ") +
                   s.familyLabel.toHtmlEscaped() + QStringLiteral("<br><small>") +
                   (s.street + QLatin1Char(' ') + s.houseNumber + flat).toHtmlEscaped() + QStringLiteral("</small>");
    // Escaping comes before the line breaks are replaced. The other way round, the inserted <br>
    // tags would be escaped too and appear as text.
    if (!s.note.value_or(QString()).isEmpty())
      text += QStringLiteral("<br><i>") + QCoreApplication::translate("PastoralVisitsPage", "Notatka: %1").arg(s.note->toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))) +
              QStringLiteral("</i>");
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1StringView("koledaStopText"));
    label->setWordWrap(true);
    row->addWidget(label, 1);
    auto *status = new QComboBox;
    status->setObjectName(QStringLiteral("koledaStatus_") + s.familyId);
    for (const auto st : kKoledaStatuses) {
      status->addItem(QStringLiteral("● ") + koledaStatusText(st), int(st));
      status->setItemData(status->count() - 1, QColor(koledaStatusColour(st)), Qt::ForegroundRole);
    }
    status->setCurrentIndex(status->findData(int(s.status)));
    // A copy for the lambdas below, because s refers to an element of a local list that is gone
    // when a button is clicked.
    const QString id = s.familyId;
    connect(status, &QComboBox::activated, this, [self, status, id](int i) {
      if (self) platform::state::detach(self->setStatus(id, KoledaVisitStatus(status->itemData(i).toInt())));
    });
    row->addWidget(status);
    const bool hasNote = !s.note.value_or(QString()).isEmpty();
    auto *note = new QPushButton(hasNote ? QCoreApplication::translate("PastoralVisitsPage", "✎ Notatka") : QCoreApplication::translate("PastoralVisitsPage", "＋ Notatka"));
    note->setObjectName(QStringLiteral("koledaNote_") + s.familyId);
    note->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Notatka duszpasterska"));
    if (hasNote) note->setStyleSheet(QStringLiteral("color: #C5A059;"));
    const QString label2 = s.familyLabel;
    // The text as it stood when the tile was built; the next redraw() makes a new tile with the
    // new text. It may be the household's own note, and saving it unchanged from the dialog stores
    // it as this year's visit note.
    const QString current = s.note.value_or(QString());
    connect(note, &QPushButton::clicked, this, [self, id, label2, current] {
      if (self) platform::state::detach(self->editNote(id, label2, current));
    });
    row->addWidget(note);
    auto *open = new QPushButton(QCoreApplication::translate("PastoralVisitsPage", "Kartoteka"));
    open->setObjectName(QStringLiteral("koledaOpen_") + s.familyId);
    open->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Otwórz kartotekę rodziny"));
    connect(open, &QPushButton::clicked, this, [this, id] {
      if (const auto router = container_.read(routerProvider)) router->push(QStringLiteral("/families/") + id);
    });
    row->addWidget(open);
    routeList_->addWidget(tile);
  }
}

// Merges the stored entries of the day's year into memory, or replaces what is there when clear is
// set. Nothing is awaited, so the page cannot disappear halfway; adding an await here would call
// for a QPointer check after it.
QCoro::Task<> PastoralVisitsPage::loadPersistedData(bool clear) {
  const auto parish = parishId();
  if (!parish) co_return;
  const int year = day_.date().year();
  auto storage = container_.read(koledaStorageServiceProvider);
  const auto statuses = storage->loadStatuses(*parish, year);
  const auto notes = storage->loadNotes(*parish, year);
  if (clear) {
    statuses_.clear();
    notes_.clear();
  }
  // insert() overwrites, so a stored value wins over the one in memory for the same household, and
  // entries for other households stay.
  for (auto it = statuses.begin(); it != statuses.end(); ++it) statuses_.insert(it.key(), it.value());
  for (auto it = notes.begin(); it != notes.end(); ++it) notes_.insert(it.key(), it.value());
  redraw();
}

// Shows the new status first, then stores it, and records a visit on the family card only for an
// acceptance. The arguments are taken by value because a coroutine may outlive the caller's
// strings.
QCoro::Task<> PastoralVisitsPage::setStatus(QString familyId, KoledaVisitStatus status) {
  QPointer<PastoralVisitsPage> self(this);
  statuses_.insert(familyId, status);
  redraw();
  const auto parish = parishId();
  if (!parish) co_return;
  const QDate day = day_.date();
  container_.read(koledaStorageServiceProvider)->saveStatus(*parish, day.year(), familyId, status);
  if (status != KoledaVisitStatus::accepted) co_return;
  // Only a note entered for the visit goes to the card. Where the tile shows the household's own
  // text, no note is passed.
  const std::optional<QString> note = notes_.contains(familyId) ? std::optional(notes_.value(familyId)) : std::nullopt;
  try {
    auto recording = container_.read(familyCardRepositoryProvider)
                         ->recordPastoralVisit(familyId, note, day_, day.year());
    co_await recording;
  } catch (...) {
    // The status stays saved; the card is recorded again on the next acceptance.
  }
}

// Stores the trimmed note and, if the visit is already accepted, records it again so the card gets
// the new text. Blank text takes the note out of memory, and storage receives an empty string.
QCoro::Task<> PastoralVisitsPage::saveNote(QString familyId, QString text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) notes_.remove(familyId);
  else notes_.insert(familyId, trimmed);
  redraw();
  const auto parish = parishId();
  if (!parish) co_return;
  const QDate day = day_.date();
  container_.read(koledaStorageServiceProvider)->saveNote(*parish, day.year(), familyId, trimmed);
  if (statuses_.value(familyId, KoledaVisitStatus::pending) != KoledaVisitStatus::accepted) co_return;
  // The note is in storage by now, so a failure to update the card is dropped without undoing it.
  try {
    auto recording = container_.read(familyCardRepositoryProvider)
                         ->recordPastoralVisit(familyId, trimmed, day_, day.year());
    co_await recording;
  } catch (...) {
  }
}

QCoro::Task<> PastoralVisitsPage::editNote(QString familyId, QString label, QString current) {
  QPointer<PastoralVisitsPage> self(this);
  // Stays unset unless Save is clicked, so closing the dialog differs from saving an emptied
  // field: the first changes nothing, the second removes the note. It is shared because the
  // button's handler and this coroutine both hold it.
  auto typed = std::make_shared<std::optional<QString>>();
  std::function<QWidget *(ModalRoute *)> build = [label, current, typed](ModalRoute *route) -> QWidget * {
    auto *holder = new QWidget;
    holder->setObjectName(QLatin1StringView("koledaNoteDialog"));
    auto *text = new QPlainTextEdit(current);
    text->setObjectName(QLatin1StringView("koledaNoteText"));
    text->setPlaceholderText(
        QCoreApplication::translate("PastoralVisitsPage", "Wpisz ustalenia z wizyty kolędowej, prośby o modlitwę, uwagi duszpasterskie..."));
    text->setFixedHeight(96);
    text->setFocus();
    auto *cancel = new QPushButton(QCoreApplication::translate("PastoralVisitsPage", "Anuluj"));
    cancel->setObjectName(QLatin1StringView("koledaNoteCancel"));
    auto *save = new QPushButton(QCoreApplication::translate("PastoralVisitsPage", "Zapisz"));
    save->setObjectName(QLatin1StringView("koledaNoteSave"));
    save->setToolTip(QCoreApplication::translate("PastoralVisitsPage", "Zapisz notatkę duszpasterską"));
    QObject::connect(cancel, &QPushButton::clicked, holder, [route] { route->pop(); });
    QObject::connect(save, &QPushButton::clicked, holder, [route, text, typed] {
      *typed = text->toPlainText();
      route->pop(true);
    });
    AppDialog::Params frame;
    frame.title = QCoreApplication::translate("PastoralVisitsPage", "Notatka duszpasterska");
    frame.subtitle = label;
    frame.icon = WidgetIcon::document;
    frame.content = text;
    frame.actions = std::vector<QWidget *>{cancel, save};
    frame.width = 520;
    auto *outer = new QVBoxLayout(holder);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new AppDialog(frame, holder));
    return holder;
  };
  auto showing = showPremiumDialog<bool>(this, build);
  co_await showing;
  // The dialog's own result is not used; typed alone tells whether there is something to save. The
  // page may also have gone while the dialog was open.
  if (!self || !*typed) co_return;
  auto saving = self->saveNote(familyId, **typed);
  co_await saving;
}

QCoro::Task<> PastoralVisitsPage::exportCsv() {
  QPointer<PastoralVisitsPage> self(this);
  // Taken once, before the wait, so the file, its name and the clipboard text all describe the
  // same plan even if the page changes meanwhile.
  const KoledaDayPlan p = plan();
  const QString text = KoledaRoutePlannerService::routeCsvText(p, productWebsite());
  auto saving = CrossPlatformFileSaver::saveCsv(text, KoledaRoutePlannerService::routeCsvFileName(p));
  const std::optional<QString> path = co_await saving;
  if (path && !path->isEmpty()) {
    if (self) SarvelToast::success(self, QCoreApplication::translate("PastoralVisitsPage", "Wyeksportowano plan trasy do: %1").arg(*path));
    co_return;
  }
  // Without a path the same text goes to the clipboard, so the export still yields something. This
  // works after the page has closed; only the message needs the page.
  QGuiApplication::clipboard()->setText(text);
  if (self) SarvelToast::success(self, QCoreApplication::translate("PastoralVisitsPage", "Skopiowano plan kolędy do schowka."));
}

// Takes the text from a fresh plan, so the copy matches the current fields and does not depend on
// the filter or the search.
void PastoralVisitsPage::copyAnnouncement() {
  QGuiApplication::clipboard()->setText(plan().announcementText);
  SarvelToast::success(this, QCoreApplication::translate("PastoralVisitsPage", "Treść ogłoszenia na ambonę skopiowana do schowka!"));
}

}  // namespace sarvel
