#include "features/intentions/printouts/print_intentions_dialog.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/intentions/domain/repositories/intention_repository.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

QDateTime printListDayStart(const QDate &d) { return QDateTime(d, QTime(0, 0, 0), Qt::LocalTime); }
QDateTime printListDayEnd(const QDate &d) { return QDateTime(d, QTime(23, 59, 59), Qt::LocalTime); }

QString printListErrorText(const std::exception_ptr &e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception &ex) {
    return QString::fromUtf8(ex.what());
  } catch (...) {
    return QCoreApplication::translate("PrintIntentionsDialog", "nieznany błąd");
  }
}

}  // namespace

PrintIntentionsDialog::RangePicker &PrintIntentionsDialog::rangePicker() {
  // Without a range picker of its own, the platform asks for the first and then the last day.
  static RangePicker picker = [](QWidget *context, QDate start, QDate end) -> QCoro::Task<std::optional<std::pair<QDate, QDate>>> {
    QPointer<QWidget> guard(context);
    auto first = ValidatedDateField::picker()(context, start, QDate(2020, 1, 1), QDate(2030, 1, 1));
    const std::optional<QDate> from = co_await first;
    if (!from || !guard) co_return std::nullopt;
    auto second = ValidatedDateField::picker()(context, qMax(end, *from), *from, QDate(2030, 1, 1));
    const std::optional<QDate> to = co_await second;
    if (!to) co_return std::nullopt;
    co_return std::make_pair(*from, *to);
  };
  return picker;
}

PrintIntentionsDialog::Range PrintIntentionsDialog::periodRange(const QString &period, const QDateTime &now,
                                                                const std::optional<Range> &current) {
  const QDate today = now.toLocalTime().date();
  QDate start = today, end = today;
  if (period == QStringLiteral("current_week") || period == QStringLiteral("next_week")) {
    const QDate base = period == QStringLiteral("next_week") ? today.addDays(7) : today;
    start = base.addDays(-(base.dayOfWeek() - 1));
    end = start.addDays(6);
  } else if (period == QStringLiteral("current_month")) {
    start = QDate(today.year(), today.month(), 1);
    end = start.addMonths(1).addDays(-1);
  } else if (current) {
    start = current->first.toLocalTime().date();
    end = current->second.toLocalTime().date();
  }
  return {printListDayStart(start), printListDayEnd(end)};
}

PrintIntentionsDialog::PrintIntentionsDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QLatin1StringView("printIntentionsDialog"));
  const auto &scheme = currentTheme().scheme;
  auto *panel = new QFrame;
  panel->setObjectName(QLatin1StringView("printIntentionsPanel"));
  panel->setFixedWidth(540);
  panel->setStyleSheet(QStringLiteral("QFrame#printIntentionsPanel{background:%1;border-radius:18px;}").arg(scheme.surface.name()));
  auto *column = new QVBoxLayout(panel);
  column->setContentsMargins(20, 16, 20, 16);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(40));
  auto *icon = new QLabel;
  icon->setPixmap(iconPixmap(AppIcon::calendarMonth, 26, scheme.primary, devicePixelRatioF()));
  header->addWidget(icon);
  auto *titles = new QVBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("PrintIntentionsDialog", "Drukuj intencje mszalne"));
  title->setObjectName(QLatin1StringView("printIntentionsTitle"));
  title->setStyleSheet(QStringLiteral("font-size:17px;font-weight:700;"));
  auto *subtitle = new QLabel(QCoreApplication::translate("PrintIntentionsDialog", "Wybierz okres do wygenerowania zestawienia intencji (PDF / Wydruk)"));
  subtitle->setWordWrap(true);
  titles->addWidget(title);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *closeButton = new QPushButton(QStringLiteral("✕"));
  closeButton->setObjectName(QLatin1StringView("printIntentionsClose"));
  closeButton->setToolTip(QCoreApplication::translate("PrintIntentionsDialog", "Zamknij"));
  closeButton->setFlat(true);
  connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
  header->addWidget(closeButton, 0, Qt::AlignTop);
  column->addLayout(header);

  auto *label = new QLabel(QCoreApplication::translate("PrintIntentionsDialog", "Zakres czasowy intencji"));
  label->setStyleSheet(QStringLiteral("font-weight:600;"));
  column->addWidget(label);
  changeDates_ = new QPushButton(QCoreApplication::translate("PrintIntentionsDialog", "Zmień daty"));
  changeDates_->setObjectName(QLatin1StringView("printIntentionsChangeDates"));
  connect(changeDates_, &QPushButton::clicked, this, [this] { platform::state::detach(selectCustomRange()); });
  column->addWidget(periodTile(QStringLiteral("current_week"), QStringLiteral("current"), QCoreApplication::translate("PrintIntentionsDialog", "Bieżący tydzień")));
  column->addWidget(periodTile(QStringLiteral("next_week"), QStringLiteral("next"), QCoreApplication::translate("PrintIntentionsDialog", "Przyszły tydzień")));
  column->addWidget(periodTile(QStringLiteral("current_month"), QStringLiteral("month"), QCoreApplication::translate("PrintIntentionsDialog", "Bieżący miesiąc")));
  column->addWidget(
      periodTile(QStringLiteral("custom"), QStringLiteral("custom"), QCoreApplication::translate("PrintIntentionsDialog", "Zakres niestandardowy"), changeDates_));
  rangeLabel_ = new QLabel;
  rangeLabel_->setObjectName(QLatin1StringView("printIntentionsRange"));
  rangeLabel_->setStyleSheet(QStringLiteral("font-weight:600;color:%1;").arg(scheme.primary.name()));
  column->addWidget(rangeLabel_);

  auto *cancel = new QPushButton(QCoreApplication::translate("PrintIntentionsDialog", "Anuluj"));
  cancel->setObjectName(QLatin1StringView("printIntentionsCancel"));
  connect(cancel, &QPushButton::clicked, this, [this] { close(); });
  generate_ = new QPushButton;
  generate_->setObjectName(QLatin1StringView("printIntentionsGenerate"));
  connect(generate_, &QPushButton::clicked, this, [this] { platform::state::detach(print()); });

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(generate_);
  column->addSpacing(8);
  column->addLayout(buttons);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);
  setPeriod(QStringLiteral("current_week"));
}

QWidget *PrintIntentionsDialog::periodTile(const QString &period, const QString &icon, const QString &label,
                                           QWidget *trailing) {
  auto *tile = new QWidget;
  auto *row = new QHBoxLayout(tile);
  row->setContentsMargins(0, 0, 0, 0);
  auto *button = new QPushButton;
  button->setObjectName(QStringLiteral("printIntentionsPeriod_") + period);
  button->setCheckable(true);
  button->setProperty("label", label);
  const AppIcon glyph = icon == QStringLiteral("custom") ? AppIcon::editCalendar : AppIcon::calendarMonth;
  button->setIcon(QIcon(iconPixmap(glyph, 18, currentTheme().scheme.primary, devicePixelRatioF())));
  button->setStyleSheet(QStringLiteral("QPushButton{text-align:left;padding:10px 12px;border:1px solid %1;border-radius:10px;}"
                                       "QPushButton:checked{background:%2;border-color:%3;font-weight:700;}")
                            .arg(currentTheme().scheme.outline.name(), currentTheme().scheme.surfaceContainerHighest.name(),
                                 currentTheme().scheme.primary.name()));
  connect(button, &QPushButton::clicked, this, [this, period] { setPeriod(period); });
  row->addWidget(button, 1);
  if (trailing) row->addWidget(trailing);
  tiles_.emplace_back(period, button);
  return tile;
}

void PrintIntentionsDialog::setPeriod(const QString &period) {
  range_ = periodRange(period, platform::system::nowUtc().toLocalTime(), range_);
  period_ = period;
  refresh();
}

QCoro::Task<> PrintIntentionsDialog::selectCustomRange() {
  QPointer<PrintIntentionsDialog> self(this);
  const QDate start = range_ ? range_->first.date() : platform::system::nowUtc().toLocalTime().date();
  const QDate end = range_ ? range_->second.date() : start;
  auto picking = rangePicker()(this, start, end);
  const std::optional<std::pair<QDate, QDate>> picked = co_await picking;
  if (!self || !picked) co_return;
  self->period_ = QStringLiteral("custom");
  self->range_ = Range{printListDayStart(picked->first), printListDayStart(picked->second).addSecs(23 * 3600 + 59 * 60 + 59)};
  self->refresh();
}

void PrintIntentionsDialog::refresh() {
  for (auto &[key, button] : tiles_) {
    const bool on = key == period_;
    button->setChecked(on);
    button->setText((on ? QStringLiteral("◉  ") : QStringLiteral("○  ")) + button->property("label").toString());
  }
  changeDates_->setVisible(period_ == QStringLiteral("custom"));
  rangeLabel_->setVisible(range_.has_value());
  if (range_)
    rangeLabel_->setText(QCoreApplication::translate("PrintIntentionsDialog", "Wybrany okres: %1 – %2")
                             .arg(range_->first.toString(QStringLiteral("dd.MM.yyyy")),
                                  range_->second.toString(QStringLiteral("dd.MM.yyyy"))));
  generate_->setEnabled(!generating_);
  generate_->setText(generating_ ? QCoreApplication::translate("PrintIntentionsDialog", "Generowanie...") : QCoreApplication::translate("PrintIntentionsDialog", "Generuj zestawienie PDF"));
  // The small progress circle stands in for the PDF icon while it works.
  generate_->setIcon(generating_ ? QIcon(iconPixmap(AppIcon::circleOutline, 16, currentTheme().scheme.primary, devicePixelRatioF()))
                                 : QIcon(iconPixmap(AppIcon::print, 16, currentTheme().scheme.primary, devicePixelRatioF())));
}

void PrintIntentionsDialog::close() {
  if (auto *route = ModalRoute::of(this)) route->pop();
}

QCoro::Task<> PrintIntentionsDialog::print() {
  if (!range_ || generating_) co_return;
  QPointer<PrintIntentionsDialog> self(this);
  platform::state::ProviderContainer *c = &container_;
  const std::weak_ptr<bool> life = c->lifetime();
  const Range range = *range_;
  generating_ = true;
  refresh();
  std::optional<QString> error;
  try {
    std::vector<Intention> intentions;
    if (c->read(currentParishProvider)) {
      const auto repository = c->read(intentionScreenRepositoryProvider);
      auto reading = repository->getIntentionsInRange(range.first, range.second);
      const auto result = co_await reading;
      if (life.expired()) co_return;
      if (result.isFailure()) {
        if (self) SarvelToast::error(self, QCoreApplication::translate("PrintIntentionsDialog", "Błąd pobierania intencji: %1").arg(result.failure().message()));
        if (self) {
          self->generating_ = false;
          self->refresh();
        }
        co_return;
      }
      intentions = result.value();
    }
    if (intentions.empty()) {
      if (self) SarvelToast::info(self, QCoreApplication::translate("PrintIntentionsDialog", "Brak intencji w wybranym okresie"), SarvelToast::kLongMs);
    } else {
      const std::optional<ParishConfiguration> parish = c->read(parishConfigurationProvider);
      IntentionsListData data;
      data.startDate = range.first;
      data.endDate = range.second;
      data.parishName = parish ? parish->name() : QStringLiteral("Parafia");
      data.diocese = parish ? parish->diocese().value_or(QString()) : QString();
      for (const Intention &i : intentions)
        data.intentions.push_back(IntentionItemData{i.intentionDate, i.time.value_or(QString()), i.description,
                                                    i.orderedBy, i.amount, i.isPaid, i.notes});
      data.generatedAt = platform::system::nowUtc().toLocalTime();
      auto generating = c->notifier(pdfGeneratorNotifierProvider).generateIntentionsListPdf(std::move(data));
      co_await generating;
      if (life.expired()) co_return;
      if (self) {
        QWidget *context = self->parentWidget() ? self->parentWidget() : self.data();
        QPointer<QWidget> anchor(context);
        self->close();
        co_await platform::system::delay(50);
        if (life.expired()) co_return;
        openPdfPreview(anchor, *c);
        co_return;
      }
    }
  } catch (...) {
    error = printListErrorText(std::current_exception());
  }
  if (error && self) SarvelToast::error(self, QCoreApplication::translate("PrintIntentionsDialog", "Błąd generowania: %1").arg(*error));
  if (self) {
    self->generating_ = false;
    self->refresh();
  }
}

QCoro::Task<> showPrintIntentionsDialog(QWidget *context, platform::state::ProviderContainer &container) {
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *) -> QWidget * { return new PrintIntentionsDialog(*c); };
  auto waiting = showPremiumDialog<bool>(context, builder);
  co_await waiting;
}

}  // namespace sarvel
