/*
 * Shows one day's intentions as cards, with buttons that copy the reminder or open it in the SMS
 * application. A change of day, parish or database goes through rebuild(), which updates the label
 * and chips and starts fetch(); that shows a busy bar, reads the day and fills the list. Reads may
 * overlap, so each takes a number from generation_ and just the newest may store its result. The
 * message text is made at the click, from a copy of the intention and the parish configuration of
 * that moment.
 */
#include "features/intentions/notices/intention_notification_service.h"  // the parish record first
#include "features/intentions/notices/daily_reminders_batch_dialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/theme/app_theme.h"
#include "core/composition/feedback.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/notices/daily_reminders.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

using Notices = IntentionNotificationService;

namespace {

// Days are compared in local time: 23:30 UTC on 14 March is already 15 March in a zone one hour
// ahead.
QDate remindersLocalDay(const QDateTime &d) { return d.toLocalTime().date(); }
QDateTime remindersNow() { return platform::system::nowUtc().toLocalTime(); }
// An intention without an orderer gets a general word, on its card and in the message after
// copying.
QString remindersOrderer(const Intention &i) {
  return i.orderedBy.isEmpty() ? QStringLiteral("Parafianin") : i.orderedBy;
}

}  // namespace

// The frame is built once. The label, the chips and list_ must exist before the closing rebuild(),
// which writes to them and starts the first read.
DailyRemindersBatchDialog::DailyRemindersBatchDialog(platform::state::ProviderContainer &container, QDateTime day,
                                                     QWidget *parent)
    : QWidget(parent), container_(container), selectedDate_(std::move(day)) {
  setObjectName(QLatin1StringView("dailyRemindersBatchDialog"));
  const auto &scheme = currentTheme().scheme;
  auto *content = new QWidget;
  auto *column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  auto *bar = new QHBoxLayout;
  dateLabel_ = new QLabel;
  dateLabel_->setObjectName(QLatin1StringView("remindersDate"));
  dateLabel_->setStyleSheet(QStringLiteral("font-weight:700;"));
  // The day on a line of its own: a weekday and month spelt out in another
  // language leave the chips beside it no room.
  column->addWidget(dateLabel_);
  bar->addStretch(1);
  const QString chipStyle =
      QStringLiteral("QPushButton{border:1px solid %1;border-radius:12px;padding:4px 12px;}"
                     "QPushButton:checked{background:%2;color:%3;}")
          .arg(scheme.outline.name(), scheme.primary.name(), scheme.onPrimary.name());
  today_ = new QPushButton(QCoreApplication::translate("DailyRemindersBatchDialog", "Dziś"));
  today_->setObjectName(QLatin1StringView("remindersToday"));
  tomorrow_ = new QPushButton(QCoreApplication::translate("DailyRemindersBatchDialog", "Jutro"));
  tomorrow_->setObjectName(QLatin1StringView("remindersTomorrow"));
  for (auto *chip : {today_, tomorrow_}) {
    // A click flips a checkable button by itself. The handlers end in rebuild(), which sets both
    // chips from the date, so a second click on the chosen chip leaves it checked.
    chip->setCheckable(true);
    chip->setStyleSheet(chipStyle);
    bar->addWidget(chip);
  }
  // Deselecting a chip changes nothing.
  connect(today_, &QPushButton::clicked, this, [this] { setSelectedDate(remindersNow()); });
  // rebuild() uses the same step of 24 hours to decide whether this chip is checked, so the two
  // must change together.
  connect(tomorrow_, &QPushButton::clicked, this, [this] { setSelectedDate(remindersNow().addSecs(24 * 3600)); });
  auto *other = new QPushButton(QCoreApplication::translate("DailyRemindersBatchDialog", "Inna data"));
  other->setObjectName(QLatin1StringView("remindersOtherDate"));
  // A click handler cannot wait for a task, so the picker runs detached and checks for itself
  // whether the dialog still exists.
  connect(other, &QPushButton::clicked, this, [this] { platform::state::detach(pickOtherDate()); });
  bar->addWidget(other);
  column->addLayout(bar);
  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setMinimumHeight(320);
  auto *listWidget = new QWidget;
  list_ = new QVBoxLayout(listWidget);
  list_->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(listWidget);
  column->addWidget(scroll, 1);

  auto *close = new LiquidHoverExpandButton(
      AppIcon::close, QCoreApplication::translate("DailyRemindersBatchDialog", "Zamknij"),
      [this] {
        // Closing goes through the modal route; a dialog that is not shown in one ignores the
        // button.
        if (auto *route = ModalRoute::of(this)) route->pop();
      },
      LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("DailyRemindersBatchDialog", "Zamknij okno przypomnień"), .alwaysExpanded = true});
  close->setObjectName(QLatin1StringView("remindersClose"));
  AppDialog::Params params;
  params.title = QCoreApplication::translate("DailyRemindersBatchDialog", "Przypomnienia");
  params.subtitle = QCoreApplication::translate("DailyRemindersBatchDialog", "Powiadomienia SMS i status intencji mszalnych");
  params.icon = WidgetIcon::info;
  params.content = content;
  params.actions = std::vector<QWidget *>{close};
  params.width = 680;
  auto *frame = new AppDialog(std::move(params), this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);
  // The callbacks capture this, so the dialog holds the subscriptions itself. They ignore the
  // value they are given, because fetch() and smsFor() read the current one from the container.
  listens_.push_back(container_.listen(parishConfigurationProvider,
                                       [this](const auto &, const std::optional<ParishConfiguration> &) { rebuild(); }));
  listens_.push_back(container_.listen(
      appDatabaseProvider, [this](const auto &, const std::shared_ptr<data::local::AppDatabase> &) { rebuild(); }));
  rebuild();
}

DailyRemindersBatchDialog::~DailyRemindersBatchDialog() = default;

// Reads again even if the day is unchanged, so a click on the current chip also refreshes the
// list.
void DailyRemindersBatchDialog::setSelectedDate(const QDateTime &date) {
  selectedDate_ = date;
  rebuild();
}

void DailyRemindersBatchDialog::rebuild() {
  // The day in the interface language.
  dateLabel_->setText(QLocale().toString(remindersLocalDay(selectedDate_), QStringLiteral("dddd, d MMMM yyyy")));
  // On 14 March the 14th checks the first chip, the 15th the second and the 20th neither.
  // setChecked() does not emit clicked(), so this cannot call setSelectedDate() again.
  today_->setChecked(remindersLocalDay(selectedDate_) == remindersNow().date());
  tomorrow_->setChecked(remindersLocalDay(selectedDate_) == remindersLocalDay(remindersNow().addSecs(24 * 3600)));
  platform::state::detach(fetch());
}

QCoro::Task<> DailyRemindersBatchDialog::fetch() {
  // The dialog may be deleted during the read; the pointer then turns null.
  QPointer<DailyRemindersBatchDialog> self(this);
  // With two quick changes the first read holds 1 and the second 2. When the first returns,
  // generation_ is 2 and its rows are dropped, so a slow read cannot replace a later day.
  const int generation = ++generation_;
  fetching_ = true;
  // Takes the old cards away at once, while intentions_ keeps the earlier day until the new read
  // has finished.
  showList();
  const auto parish = container_.read(parishConfigurationProvider);
  std::vector<Intention> found;
  try {
    auto database = container_.read(appDatabaseProvider);
    auto reading = fetchReminderIntentions(database, parish ? parish->id() : QString(), selectedDate_);
    found = co_await reading;
  } catch (...) {
    // A failed read shows the day as empty.
  }
  // The pointer has to be tested first, since generation_ is a member of the dialog. A superseded
  // read leaves fetching_ set, because the newer one is still running.
  if (!self || generation != generation_) co_return;
  intentions_ = std::move(found);
  // Must be cleared before showList(), which otherwise draws the busy bar again.
  fetching_ = false;
  showList();
}

QString DailyRemindersBatchDialog::smsFor(const Intention &intention) const {
  if (const auto parish = container_.read(parishConfigurationProvider))
    return Notices::generateReminderSms(intention, *parish);
  // The generator needs a parish record, so without a configured parish it gets one with just a
  // general name.
  ParishConfiguration::Fields none;
  none.name = QStringLiteral("Parafii");
  return Notices::generateReminderSms(intention, ParishConfiguration(none));
}

void DailyRemindersBatchDialog::showList() {
  // takeAt() hands over the layout item but not its widget, so both are disposed of; a stretch has
  // no widget. An empty layout returns null and ends the loop.
  while (QLayoutItem *item = list_->takeAt(0)) {
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
  if (fetching_) {
    auto *bar = new QProgressBar;
    // A range from 0 to 0 makes the bar show activity without a percentage.
    bar->setRange(0, 0);
    list_->addWidget(bar);
    return;
  }
  if (intentions_.empty()) {
    auto *none = new QLabel(QCoreApplication::translate("DailyRemindersBatchDialog", "Brak intencji mszalnych na wybrany dzień."));
    none->setObjectName(QLatin1StringView("remindersEmpty"));
    none->setAlignment(Qt::AlignCenter);
    list_->addWidget(none);
    list_->addStretch();
    return;
  }
  const auto &scheme = currentTheme().scheme;
  for (const auto &intention : intentions_) {
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("reminderCard_") + intention.id);
    // The selector names this card. QLabel derives from QFrame, so a plain QFrame rule would also
    // draw the border around the labels inside.
    card->setStyleSheet(QStringLiteral("QFrame#%1{border:1px solid %2;border-radius:10px;}")
                            .arg(card->objectName(), scheme.outline.name()));
    auto *row = new QHBoxLayout(card);
    // A missing time and an empty one both show as a dash.
    const QString time = intention.time && !intention.time->isEmpty() ? *intention.time : QStringLiteral("—");
    auto *badge = new QLabel(time);
    badge->setObjectName(QLatin1StringView("reminderTime"));
    badge->setStyleSheet(QStringLiteral("background:%1;color:%2;border-radius:8px;padding:6px 10px;font-weight:700;")
                             .arg(scheme.primary.name(), scheme.onPrimary.name()));
    row->addWidget(badge);
    auto *texts = new QVBoxLayout;
    auto *description = new QLabel(intention.description);
    description->setObjectName(QLatin1StringView("reminderDescription"));
    description->setWordWrap(true);
    // Room for two lines and 2 pixels: a line spacing of 17 gives 36. Longer text is cut off.
    description->setMaximumHeight(description->fontMetrics().lineSpacing() * 2 + 2);
    texts->addWidget(description);
    auto *orderer = new QLabel(QCoreApplication::translate("DailyRemindersBatchDialog", "Zamawiający: %1").arg(remindersOrderer(intention)));
    orderer->setStyleSheet(QStringLiteral("color:%1;").arg(scheme.onSurfaceVariant.name()));
    texts->addWidget(orderer);
    row->addLayout(texts, 1);
    // The handlers keep their own copy, as the next read replaces intentions_ and a reference into
    // it would dangle.
    const Intention copy = intention;
    auto *copyButton = new LiquidHoverExpandButton(
        WidgetIcon::copy, QCoreApplication::translate("DailyRemindersBatchDialog", "Kopiuj"),
        [this, copy] {
          Notices::copyToClipboard(smsFor(copy));
          showInfoSuccess(this, QCoreApplication::translate("DailyRemindersBatchDialog", "Skopiowano SMS dla: %1").arg(remindersOrderer(copy)));
        },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("DailyRemindersBatchDialog", "Kopiuj treść SMS")});
    copyButton->setObjectName(QLatin1StringView("reminderCopy"));
    row->addWidget(copyButton);
    auto *send = new LiquidHoverExpandButton(
        WidgetIcon::send, QCoreApplication::translate("DailyRemindersBatchDialog", "Wyślij"),
        [this, copy] {
          const QString text = smsFor(copy);
          // If the SMS application cannot be started, the same text goes to the clipboard and the
          // user is told.
          if (!Notices::launchSms(text, extractReminderPhoneNumber(copy))) {
            Notices::copyToClipboard(text);
            showInfoSuccess(this, QCoreApplication::translate("DailyRemindersBatchDialog", "Skopiowano treść SMS do schowka."));
          }
        },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("DailyRemindersBatchDialog", "Wyślij przypomnienie SMS"), .isPrimary = true});
    send->setObjectName(QLatin1StringView("reminderSend"));
    row->addWidget(send);
    list_->addWidget(card);
  }
  list_->addStretch();
}

QCoro::Task<> DailyRemindersBatchDialog::pickOtherDate() {
  QPointer<DailyRemindersBatchDialog> self(this);
  // The picker opens on the selected day and is given the range from 2020 to the start of 2040.
  auto picking = ValidatedDateField::picker()(this, remindersLocalDay(selectedDate_), QDate(2020, 1, 1), QDate(2040, 1, 1));
  const auto chosen = co_await picking;
  // A cancelled or invalid choice keeps the current day and list.
  if (!self || !chosen || !chosen->isValid()) co_return;
  // Only the day counts later on; noon keeps the value well away from either edge of it.
  setSelectedDate(QDateTime(*chosen, QTime(12, 0), Qt::LocalTime));
}

QCoro::Task<> showDailyRemindersBatchDialog(QWidget *context, platform::state::ProviderContainer &container,
                                            QDateTime day) {
  // The builder holds a pointer to the container, which must therefore outlive the dialog; the day
  // is copied.
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, day](ModalRoute *) -> QWidget * {
    return new DailyRemindersBatchDialog(*c, day);
  };
  auto waiting = showPremiumDialog<bool>(context, builder);
  co_await waiting;
}

}  // namespace sarvel
