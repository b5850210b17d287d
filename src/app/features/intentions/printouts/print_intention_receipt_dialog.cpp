/*
 * Shows a form for the receipt of a Mass series and turns it into a PDF preview. When an intention
 * was chosen, the stored rows of its series are read first and fill in the form. Changes to the
 * type, frequency and start date go through refresh, which brings the controls in line with the
 * fields. Generating checks the form, finds the parish, collects the data, moves typed days to
 * held Masses, draws the PDF and opens the preview. Days taken from a stored series are kept in
 * seriesDates_ and win over computed ones until the type, frequency, date or hour is changed.
 */
#include "features/intentions/printouts/print_intention_receipt_dialog.h"

#include <QFrame>
#include <QRegularExpression>
#include <cmath>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "core/widgets/app_dialog.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/intentions_table.h"
#include "features/intentions/domain/services/intention_series.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "core/widgets/sarvel_circle_logo.h"
#include "core/widgets/validated_date_field.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/sarvel_toast.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Rethrows the stored exception to reach its message, so the pointer must not be null. What does
// not derive from std::exception gets a general text.
QString seriesDialogErrorText(const std::exception_ptr &e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception &ex) {
    return QString::fromUtf8(ex.what());
  } catch (...) {
    return QCoreApplication::translate("PrintIntentionReceiptDialog", "nieznany błąd");
  }
}

// The receipt with the parish's logo, watermark and signature in the language.
QCoro::Task<QByteArray> seriesDialogRegenerate(ParishConfiguration parish, printouts::IntentionReceiptData data,
                                               QString language) {
  // The parameters are copies kept by the coroutine, so they stay valid during the wait even if
  // the dialog is destroyed.
  auto loading = loadDocumentContext(parish, language, PdfStyle::modern());
  const DocumentContext context = co_await loading;
  co_return printouts::IntentionReceiptPdfGenerator::generateDocument(parish, data, context).bytes;
}

QLabel *seriesDialogLabel(const QString &text) {
  auto *label = new QLabel(text);
  label->setStyleSheet(QStringLiteral("font-weight:600;"));
  return label;
}

// Starts hidden and without text. validate fills and shows it, and typing something into the field
// hides it again.
QLabel *seriesDialogError(const QString &name) {
  auto *label = new QLabel;
  label->setObjectName(name);
  label->setStyleSheet(QStringLiteral("color:%1;").arg(currentTheme().scheme.error.name()));
  label->hide();
  return label;
}

QString seriesDialogChipStyle() {
  const auto &s = currentTheme().scheme;
  return QStringLiteral("QPushButton{border:1px solid %1;padding:6px 12px;}QPushButton:checked{background:%2;color:%3;}")
      .arg(s.outline.name(), s.primary.name(), s.onPrimary.name());
}

}  // namespace

// The part after the dot also ends the object names of the frequency buttons, as in
// "receiptFrequency_weekly", so a change here renames them.
QString toString(ScheduleFrequency frequency) {
  switch (frequency) {
    case ScheduleFrequency::daily: return QStringLiteral("ScheduleFrequency.daily");
    case ScheduleFrequency::weekdays: return QStringLiteral("ScheduleFrequency.weekdays");
    case ScheduleFrequency::weekly: return QStringLiteral("ScheduleFrequency.weekly");
  }
  return {};
}

// Walks from the start day and collects admitted days until the count of the series is reached. A
// skipped Sunday does not use up a Mass: thirty weekday Masses starting on a Saturday continue on
// Monday and still number thirty.
std::vector<QDateTime> PrintIntentionReceiptDialog::generateDates(IntentionSeriesType type, ScheduleFrequency frequency,
                                                                  const QDate &start, const QString &timeText) {
  const QStringList parts = timeText.trimmed().split(QLatin1Char(':'));
  bool ok = false;
  // "18:30" gives 18 and 30, and "18" gives 18:00. An unreadable hour becomes 7 and an unreadable
  // minute 0, so "abc" gives 7:00 and "abc:30" gives 7:30.
  int hour = parts.value(0).toInt(&ok);
  if (!ok) hour = 7;
  int minute = 0;
  if (parts.size() > 1) {
    minute = parts[1].toInt(&ok);
    if (!ok) minute = 0;
  }
  const int count = type == IntentionSeriesType::gregorian ? 30 : type == IntentionSeriesType::supplicatory ? 7 : 1;
  // The hour and minute are taken as typed; what lies off the clock carries
  // over into the neighbouring days as a clock would (25:00 is 01:00 of the next day).
  const qint64 total = qint64(hour) * 60 + minute;
  // Integer division rounds towards zero, so negative totals are rounded down by hand. For -30
  // minutes the shift is -((30 + 1439) / 1440) = -1, which leaves minute 1410, that is 23:30 of
  // the day before.
  const qint64 dayShift = total >= 0 ? total / 1440 : -((-total + 1439) / 1440);
  const int minuteOfDay = int(total - dayShift * 1440);
  const QTime clock(minuteOfDay / 60, minuteOfDay % 60);
  std::vector<QDateTime> dates;
  QDate cursor = start;
  while (int(dates.size()) < count) {
    // The weekday choice leaves out Sundays only; Saturdays stay in.
    const bool admitted = frequency != ScheduleFrequency::weekdays || cursor.dayOfWeek() != Qt::Sunday;
    if (admitted) dates.push_back(QDateTime(cursor.addDays(dayShift), clock, Qt::LocalTime));
    cursor = cursor.addDays(frequency == ScheduleFrequency::weekly ? 7 : 1);
  }
  return dates;
}

// Takes a comma or a point as the decimal sign, so "150,50" gives 150.5. Blank and unreadable
// texts, such as "2 000" with its inner space, both give no value, so the caller cannot tell them
// apart.
std::optional<double> PrintIntentionReceiptDialog::stipendValue(const QString &text) {
  const QString t = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok) return std::nullopt;
  return v;
}

// Returns the Polish source text, only marked for translation in the context "PdfPreviewDialog";
// nothing is translated here.
QString PrintIntentionReceiptDialog::previewTitle(IntentionSeriesType type) {
  switch (type) {
    case IntentionSeriesType::gregorian: return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Potwierdzenie Mszy Gregoriańskich"));
    case IntentionSeriesType::supplicatory: return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Potwierdzenie Mszy Suplikacyjnych"));
    case IntentionSeriesType::collective: return QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Potwierdzenie Intencji Zbiorczej"));
  }
  return {};
}

// Builds the whole form in code. The start moment is the present local time, but only its date is
// shown and used for the days.
PrintIntentionReceiptDialog::PrintIntentionReceiptDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), startDate_(platform::system::nowUtc().toLocalTime()) {
  setObjectName(QLatin1StringView("printIntentionReceiptDialog"));
  const auto &scheme = currentTheme().scheme;
  auto *panel = new QFrame;
  panel->setObjectName(QLatin1StringView("receiptPanel"));
  panel->setMaximumWidth(580);
  panel->setMinimumWidth(540);
  panel->setStyleSheet(QStringLiteral("QFrame#receiptPanel{background:%1;border-radius:18px;}").arg(scheme.surface.name()));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel);
  auto *panelColumn = new QVBoxLayout(panel);
  panelColumn->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setMinimumHeight(520);
  // The form scrolls down only; its rows fit the panel's width.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panelColumn->addWidget(scroll);
  auto *body = new QWidget;
  body->setObjectName(QLatin1StringView("receiptBody"));
  body->setStyleSheet(QStringLiteral("QWidget#receiptBody{background:transparent;}"));
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  scroll->viewport()->setAutoFillBackground(false);
  scroll->setWidget(body);
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(20, 16, 20, 16);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(40));
  auto *printIcon = new QLabel;
  printIcon->setPixmap(iconPixmap(AppIcon::print, 26, scheme.primary, devicePixelRatioF()));
  header->addWidget(printIcon);
  auto *titles = new QVBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Druk potwierdzenia intencji"));
  title->setObjectName(QLatin1StringView("receiptTitle"));
  title->setStyleSheet(QStringLiteral("font-size:17px;font-weight:700;"));
  // A longer language's title breaks rather than widening the dialog.
  title->setWordWrap(true);
  auto *subtitle = new QLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Wygeneruj pokwitowanie z harmonogramem i pouczeniem KKK"));
  subtitle->setWordWrap(true);
  titles->addWidget(title);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *closeButton = new QPushButton(QStringLiteral("✕"));
  closeButton->setObjectName(QLatin1StringView("receiptClose"));
  closeButton->setToolTip(QCoreApplication::translate("PrintIntentionReceiptDialog", "Zamknij"));
  closeButton->setFlat(true);
  connect(closeButton, &QPushButton::clicked, this, [this] { close(); });
  header->addWidget(closeButton, 0, Qt::AlignTop);
  column->addLayout(header);

  column->addWidget(seriesDialogLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Rodzaj intencji mszalnej:")));
  auto *types = new QHBoxLayout;
  types->setSpacing(0);
  const std::pair<IntentionSeriesType, QString> typeChoices[] = {
      {IntentionSeriesType::gregorian, QCoreApplication::translate("PrintIntentionReceiptDialog", "Gregoriańskie (30)")},
      {IntentionSeriesType::supplicatory, QCoreApplication::translate("PrintIntentionReceiptDialog", "Suplikacyjne (7)")},
      {IntentionSeriesType::collective, QCoreApplication::translate("PrintIntentionReceiptDialog", "Zbiorcze")}};
  for (const auto &[value, label] : typeChoices) {
    auto *b = new QPushButton(label);
    b->setObjectName(QStringLiteral("receiptSeries_") + toString(value).section(QLatin1Char('.'), 1));
    b->setCheckable(true);
    b->setStyleSheet(seriesDialogChipStyle());
    // A plain copy for the lambda, since structured bindings cannot be captured before C++20.
    const IntentionSeriesType v = value;
    connect(b, &QPushButton::clicked, this, [this, v] { setSeriesType(v); });
    types->addWidget(b);
    // Keeps the value beside its button, so refresh can check the one that matches the current
    // choice.
    typeButtons_.emplace_back(value, b);
  }
  column->addLayout(types);

  // The label and the buttons share one container, so refresh can hide them together.
  frequencyBox_ = new QWidget;
  auto *frequencyColumn = new QVBoxLayout(frequencyBox_);
  frequencyColumn->setContentsMargins(0, 0, 0, 0);
  frequencyColumn->addWidget(seriesDialogLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Częstotliwość odprawiania Mszy świętych:")));
  auto *frequencies = new QHBoxLayout;
  frequencies->setSpacing(0);
  const std::pair<ScheduleFrequency, QString> frequencyChoices[] = {
      {ScheduleFrequency::daily, QCoreApplication::translate("PrintIntentionReceiptDialog", "Codziennie")},
      {ScheduleFrequency::weekdays, QCoreApplication::translate("PrintIntentionReceiptDialog", "Dni powszednie (bez niedziel)")},
      {ScheduleFrequency::weekly, QCoreApplication::translate("PrintIntentionReceiptDialog", "Co tydzień")}};
  for (const auto &[value, label] : frequencyChoices) {
    auto *b = new QPushButton(label);
    b->setObjectName(QStringLiteral("receiptFrequency_") + toString(value).section(QLatin1Char('.'), 1));
    b->setCheckable(true);
    b->setStyleSheet(seriesDialogChipStyle());
    const ScheduleFrequency v = value;
    connect(b, &QPushButton::clicked, this, [this, v] { setFrequency(v); });
    frequencies->addWidget(b);
    frequencyButtons_.emplace_back(value, b);
  }
  frequencyColumn->addLayout(frequencies);
  column->addWidget(frequencyBox_);

  column->addWidget(seriesDialogLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Zamawiający (Ofiarodawca)")));
  donor_ = new QLineEdit;
  donor_->setObjectName(QLatin1StringView("receiptDonor"));
  donor_->setPlaceholderText(QCoreApplication::translate("PrintIntentionReceiptDialog", "np. Janina Kowalska z rodziną"));
  column->addWidget(donor_);
  // donorError_ is created only below. That works because this runs on a change of text, and none
  // happens before the label exists.
  connect(donor_, &QLineEdit::textChanged, this, [this] {
    if (!donor_->text().trimmed().isEmpty()) donorError_->hide();
  });
  donorError_ = seriesDialogError(QStringLiteral("receiptDonorError"));
  column->addWidget(donorError_);

  column->addWidget(seriesDialogLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Treść intencji mszalnej")));
  content_ = new QPlainTextEdit;
  content_->setObjectName(QLatin1StringView("receiptContent"));
  content_->setPlaceholderText(QCoreApplication::translate("PrintIntentionReceiptDialog", "np. O pokój wieczny i dar nieba dla śp. Wincentego Kowalskiego"));
  // Room for two lines of text plus 16 pixels for the frame and margins.
  content_->setFixedHeight(content_->fontMetrics().lineSpacing() * 2 + 16);
  column->addWidget(content_);
  connect(content_, &QPlainTextEdit::textChanged, this, [this] {
    if (!content_->toPlainText().trimmed().isEmpty()) contentError_->hide();
  });
  contentError_ = seriesDialogError(QStringLiteral("receiptContentError"));
  column->addWidget(contentError_);

  auto *side = new QHBoxLayout;
  auto *startColumn = new QVBoxLayout;
  startColumn->addWidget(seriesDialogLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Data rozpoczęcia")));
  start_ = new QPushButton;
  start_->setObjectName(QLatin1StringView("receiptStartDate"));
  connect(start_, &QPushButton::clicked, this, [this] { platform::state::detach(selectDate()); });
  startColumn->addWidget(start_);
  auto *timeColumn = new QVBoxLayout;
  timeColumn->addWidget(seriesDialogLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Godzina Mszy św.")));
  // The same hour that generateDates falls back to when the text cannot be read.
  time_ = new QLineEdit(QStringLiteral("07:00"));
  time_->setObjectName(QLatin1StringView("receiptTime"));
  time_->setPlaceholderText(QStringLiteral("07:00"));
  // textEdited reports typing only, not setText. With textChanged, prefill would discard the
  // series days it has just stored when it sets the hour.
  connect(time_, &QLineEdit::textEdited, this, [this] { seriesDates_.reset(); });
  timeColumn->addWidget(time_);
  side->addLayout(startColumn, 1);
  side->addLayout(timeColumn, 1);
  column->addLayout(side);

  column->addWidget(seriesDialogLabel(QCoreApplication::translate("PrintIntentionReceiptDialog", "Złożona ofiara / stypendium (PLN) - opcjonalnie")));
  stipend_ = new QLineEdit;
  stipend_->setObjectName(QLatin1StringView("receiptStipend"));
  stipend_->setPlaceholderText(QCoreApplication::translate("PrintIntentionReceiptDialog", "np. 2000"));
  // Only a hint for on-screen keyboards; other text can still be typed and is sorted out by
  // stipendValue.
  stipend_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  column->addWidget(stipend_);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  auto *cancel = new QPushButton(QCoreApplication::translate("PrintIntentionReceiptDialog", "Anuluj"));
  cancel->setObjectName(QLatin1StringView("receiptCancel"));
  connect(cancel, &QPushButton::clicked, this, [this] { close(); });
  generate_ = new QPushButton;
  generate_->setObjectName(QLatin1StringView("receiptGenerate"));
  connect(generate_, &QPushButton::clicked, this, [this] { platform::state::detach(generateAndPreview()); });
  buttons->addWidget(cancel);
  buttons->addWidget(generate_);
  column->addSpacing(8);
  column->addLayout(buttons);
  column->addStretch();
  // Must come after the last widget is created, because it touches the buttons, and before the
  // width is measured, because it sets their texts.
  refresh();
  // As wide as the rows of the interface's language need, the scroll bar
  // beside them, within the dialog's bounds.
  const int needed = body->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
  // A need of 560 pixels gives 560, and one of 700 stops at 580, the panel's maximum.
  panel->setMinimumWidth(std::clamp(needed, 540, 580));
}

// Recognises a day of a series by its description alone, which comes in two forms. The result
// holds the type, the bare text, the day's number and the length of the series; any other
// description gives nothing.
std::optional<PrintIntentionReceiptDialog::SeriesDay> PrintIntentionReceiptDialog::seriesDayOf(const Intention &intention) {
  const QString text = intention.description.trimmed();
  static const QRegularExpression wizardDay(QStringLiteral("^Dzień (\\d+)/30:\\s*(.*)$"));
  // "Dzień 5/30: O zdrowie" gives day 5 of 30 with the text "O zdrowie".
  if (const QRegularExpressionMatch m = wizardDay.match(text); m.hasMatch()) {
    const int number = m.captured(1).toInt();
    // The pattern accepts any digits, so the range is checked here. "Dzień 31/30: ..." is not
    // taken as a day of a series.
    if (number >= 1 && number <= 30) return SeriesDay{IntentionSeriesType::gregorian, m.captured(2).trimmed(), number, 30};
  }
  static const QRegularExpression formDay(QStringLiteral("^(.*) \\((\\d+)/(\\d+) Msza (Gregoriańska|Suplikacyjna)\\)$"));
  // "O zdrowie (3/7 Msza Suplikacyjna)" gives day 3 of 7. The pattern is tied to the end of the
  // text, so brackets earlier in the intention remain part of it.
  if (const QRegularExpressionMatch m = formDay.match(text); m.hasMatch()) {
    const bool gregorian = m.captured(4) == QStringLiteral("Gregoriańska");
    const int number = m.captured(2).toInt(), count = m.captured(3).toInt();
    // The length must fit the name, 30 for Gregorian and 7 for supplicatory, so "3/30 Msza
    // Suplikacyjna" is refused.
    if (count == (gregorian ? 30 : 7) && number >= 1 && number <= count)
      return SeriesDay{gregorian ? IntentionSeriesType::gregorian : IntentionSeriesType::supplicatory,
                       m.captured(1).trimmed(), number, count};
  }
  return std::nullopt;
}

// Gives the days of the series in order of time, or just the given intention when it belongs to
// none or no row matches, so the result is not empty. Database errors pass through to the caller.
QCoro::Task<std::vector<Intention>> PrintIntentionReceiptDialog::readSeries(platform::state::ProviderContainer &container,
                                                                            Intention intention) {
  std::vector<Intention> out;
  const auto day = seriesDayOf(intention);
  if (!day) {
    out.push_back(intention);
    co_return out;
  }
  auto database = container.read(appDatabaseProvider);
  const auto &t = database->intentions();
  platform::sql::Where where = t.parishId().eq(intention.parishId) && t.isDeleted().eq(false);
  // The wizard marks its thirty rows with the series' identifier; the form's
  // rows share their text, orderer and moment of saving.
  const QString notes = intention.notes.value_or(QString());
  if (notes.startsWith(QStringLiteral("Seria gregoriańska: ")))
    where = where && t.notes().eq(notes);
  else
    where = where && t.orderedBy().eq(intention.orderedBy) && t.createdAt().eq(intention.createdAt);
  auto reading = database->selectRaw(t, platform::sql::SelectQuery{where, {}, {}, {}});
  const platform::sql::QueryResult raw = co_await reading;
  for (const auto &row : data::local::IntentionsTable::mapAll(raw, t.info())) {
    // Starts from the chosen intention and replaces what differs from day to day. The other
    // fields, such as the orderer, keep the chosen intention's values.
    Intention one = intention;
    one.id = row.id;
    one.description = row.description;
    one.intentionDate = row.intentionDate;
    one.time = row.time;
    one.amount = row.amount;
    const auto other = seriesDayOf(one);
    // The query can also return other intentions saved by the same orderer at the same moment.
    // Comparing the text and the length keeps only the days of this series.
    if (other && other->text == day->text && other->count == day->count) out.push_back(one);
  }
  // prefill takes the first element as the start of the series, so the order matters.
  std::sort(out.begin(), out.end(), [](const Intention &a, const Intention &b) { return a.intentionDate < b.intentionDate; });
  if (out.empty()) out.push_back(intention);
  co_return out;
}

// Moves only the clock of the given moments; their number, order and days stay as they were.
QCoro::Task<std::vector<QDateTime>> PrintIntentionReceiptDialog::atHeldMasses(platform::state::ProviderContainer &container,
                                                                              QString parishId,
                                                                              std::vector<QDateTime> dates) {
  auto database = container.read(appDatabaseProvider);
  for (QDateTime &date : dates) {
    auto reading = combinedMassTimesForDate(database, parishId, date);
    const QStringList times = co_await reading;
    const QString held = nearestMassTime(times, date.time().toString(QStringLiteral("HH:mm")));
    // Pads "7:00" to "07:00", because the format asks for two digits of the hour. If no valid time
    // results, the date keeps the hour it had.
    const QTime at = QTime::fromString(held.trimmed().rightJustified(5, QLatin1Char('0')), QStringLiteral("HH:mm"));
    if (at.isValid()) date = QDateTime(date.date(), at, Qt::LocalTime);
  }
  co_return dates;
}

// Fills the form from the chosen intention. For a day of a series, the start, hour and amount are
// replaced by those of the whole series, preferably from its stored rows.
void PrintIntentionReceiptDialog::prefill(const Intention &intention, const std::vector<Intention> &series) {
  donor_->setText(intention.orderedBy.trimmed());
  QString text = intention.description.trimmed();
  QDateTime day = intention.intentionDate.toLocalTime();
  QString hour = intention.time.value_or(QString()).trimmed();
  double amount = intention.amount;
  // A day of a series stands for the whole series: the receipt names all its Masses.
  if (const auto of = seriesDayOf(intention)) {
    type_ = of->type;
    text = of->text;
    if (series.size() > 1) {
      day = series.front().intentionDate.toLocalTime();
      hour = series.front().time.value_or(QString()).trimmed();
      // The total is summed from the rows: thirty Masses of 50 make 1500.
      amount = 0;
      std::vector<QDateTime> dates;
      for (const Intention &one : series) {
        amount += one.amount;
        const QTime at = QTime::fromString(one.time.value_or(QString()).trimmed().rightJustified(5, QLatin1Char('0')),
                                           QStringLiteral("HH:mm"));
        // A row without a readable hour keeps its day and gets midnight.
        dates.push_back(QDateTime(one.intentionDate.toLocalTime().date(), at.isValid() ? at : QTime(0, 0), Qt::LocalTime));
      }
      // From here on receiptData uses the stored days as they are, and generating does not move
      // them to other Masses.
      seriesDates_ = dates;
    } else {
      // The series could not be read: its days follow daily from the first.
      if (day.isValid()) day = day.addDays(-(of->number - 1));
      // Only one day is known, so its amount stands for the others: 50 on day 5 of 30 gives 1500,
      // and the start lies four days earlier.
      amount = intention.amount * of->count;
    }
  }
  content_->setPlainText(text);
  // Without a valid day the start date stays as the constructor set it.
  if (day.isValid()) startDate_ = QDateTime(day.date(), startDate_.time(), Qt::LocalTime);
  // An empty hour leaves the default in the field.
  if (!hour.isEmpty()) time_->setText(hour);
  // Written as the office types it ("150", "150,50"): the stipend reads it back.
  amount = double(qRound64(amount * 100)) / 100.0;
  // The amount was rounded to hundredths first, so a sum that drifted to 149.9999999 counts as a
  // whole 150. Any real fraction is at least 0.01 and lies above the limit.
  const bool whole = std::abs(amount - double(qRound64(amount))) < 0.005;
  stipend_->setText(amount > 0 ? QString::number(amount, 'f', whole ? 0 : 2).replace(QLatin1Char('.'), QLatin1Char(','))
                               : QString());
  refresh();
}

void PrintIntentionReceiptDialog::setSeriesType(IntentionSeriesType type) {
  // Stored days belong to the former type and would no longer fit the new one. Choosing the same
  // type again keeps them.
  if (type != type_) seriesDates_.reset();
  type_ = type;
  // Needed even when nothing changed: a click on the checked button unchecks it, and refresh
  // checks it again.
  refresh();
}

void PrintIntentionReceiptDialog::setFrequency(ScheduleFrequency frequency) {
  // A new rhythm needs newly computed days, so the stored ones go.
  if (frequency != frequency_) seriesDates_.reset();
  frequency_ = frequency;
  refresh();
}

// Sets the controls from type_, frequency_, startDate_ and generating_, so call it after changing
// one of them.
void PrintIntentionReceiptDialog::refresh() {
  for (auto &[v, b] : typeButtons_) b->setChecked(v == type_);
  for (auto &[v, b] : frequencyButtons_) b->setChecked(v == frequency_);
  // A collective intention is a single Mass, so there is no frequency to choose.
  frequencyBox_->setVisible(type_ != IntentionSeriesType::collective);
  start_->setText(startDate_.toString(QStringLiteral("dd.MM.yyyy")));
  generate_->setEnabled(!generating_);
  generate_->setText(generating_ ? QCoreApplication::translate("PrintIntentionReceiptDialog", "Generowanie...") : QCoreApplication::translate("PrintIntentionReceiptDialog", "Generuj Druk PDF"));
  generate_->setIcon(generating_ ? QIcon(iconPixmap(AppIcon::circleOutline, 16, currentTheme().scheme.primary, devicePixelRatioF()))
                                 : QIcon(iconPixmap(AppIcon::print, 16, currentTheme().scheme.primary, devicePixelRatioF())));
}

QCoro::Task<> PrintIntentionReceiptDialog::selectDate() {
  // The dialog may be closed while the date is being picked. The pointer then turns null, and no
  // member may be touched.
  QPointer<PrintIntentionReceiptDialog> self(this);
  auto picking = ValidatedDateField::picker()(this, startDate_.date(), QDate(2020, 1, 1), QDate(2035, 1, 1));
  const std::optional<QDate> picked = co_await picking;
  if (!self || !picked) co_return;
  // Picking the same day again keeps the stored days of the series.
  if (*picked != self->startDate_.date()) self->seriesDates_.reset();
  self->startDate_ = QDateTime(*picked, self->startDate_.time(), Qt::LocalTime);
  self->refresh();
}

// Checks both fields before returning, so both messages can show at once. The hour and the stipend
// are not checked, because unreadable text there has its own fallback.
bool PrintIntentionReceiptDialog::validate() {
  const bool donorOk = !donor_->text().trimmed().isEmpty();
  const bool contentOk = !content_->toPlainText().trimmed().isEmpty();
  donorError_->setText(QCoreApplication::translate("PrintIntentionReceiptDialog", "Wpisz zamawiającego"));
  donorError_->setVisible(!donorOk);
  contentError_->setText(QCoreApplication::translate("PrintIntentionReceiptDialog", "Wpisz treść intencji"));
  contentError_->setVisible(!contentOk);
  return donorOk && contentOk;
}

printouts::IntentionReceiptData PrintIntentionReceiptDialog::receiptData() const {
  printouts::IntentionReceiptData data;
  data.seriesType = type_;
  data.content = content_->toPlainText().trimmed();
  data.donor = donor_->text().trimmed();
  data.stipend = stipendValue(stipend_->text());
  // Stored days win; otherwise the days are computed from the form as it stands now.
  data.dates = seriesDates_ ? *seriesDates_ : generateDates(type_, frequency_, startDate_.date(), time_->text());
  return data;
}

// Removes the dialog by popping its route, and does nothing when there is none. It hides
// QWidget::close, so a call through a QWidget pointer would not pop the route.
void PrintIntentionReceiptDialog::close() {
  if (auto *route = ModalRoute::of(this)) route->pop();
}

QCoro::Task<> PrintIntentionReceiptDialog::generateAndPreview() {
  // A second click during the work is ignored. generating_ is set only after the check, so a
  // refused form leaves the button usable.
  if (generating_ || !validate()) co_return;
  generating_ = true;
  refresh();
  std::optional<ParishConfiguration> parish = container_.read(parishConfigurationProvider);
  if (!parish) {
    // The parish may not be available from the first provider, so the setup state is asked as well
    // before giving up.
    const auto setup = container_.read(parishSetupNotifierProvider);
    if (setup.hasValue() && setup.valueOrNull()) parish = setup.valueOrNull()->parishConfiguration;
  }
  if (!parish) {
    SarvelToast::error(this, QCoreApplication::translate("PrintIntentionReceiptDialog", "Brak skonfigurowanej parafii."));
    generating_ = false;
    refresh();
    co_return;
  }
  // Read from the widgets before the first wait, so later typing does not change the receipt being
  // made.
  printouts::IntentionReceiptData data = receiptData();
  // The container is still needed after the dialog is closed, when its members may be gone, so a
  // pointer to it is kept here. The container must outlive the dialog.
  platform::state::ProviderContainer *c = &container_;
  QByteArray bytes;
  // The images load asynchronously: the dialog may be gone when they arrive.
  QPointer<PrintIntentionReceiptDialog> self(this);
  try {
    // Typed days promise only Masses that are said: each at its hour where a
    // Mass is, else at that day's nearest.
    if (!seriesDates_) {
      auto placing = atHeldMasses(*c, parish->id(), data.dates);
      // The adjusted days replace the typed ones in data, so a later version in another language
      // shows the same Masses.
      data.dates = co_await placing;
      if (!self) co_return;
    }
    auto drawing = seriesDialogRegenerate(*parish, data, QStringLiteral("pl"));
    bytes = co_await drawing;
  } catch (...) {
    // The wait may have ended in an error after the dialog was closed; there is then nothing left
    // to show the message on.
    if (!self) co_return;
    SarvelToast::error(this, QCoreApplication::translate("PrintIntentionReceiptDialog", "Błąd generowania PDF: %1").arg(seriesDialogErrorText(std::current_exception())));
    generating_ = false;
    refresh();
    co_return;
  }
  if (!self) co_return;
  // Taken before the dialog closes, and the parent is preferred because the dialog itself is about
  // to go.
  QPointer<QWidget> anchor(parentWidget() ? parentWidget() : this);
  const ParishConfiguration from = *parish;
  // Holds copies of the parish and the data, so the preview can ask for another language without
  // the dialog.
  PdfRegenerateCallback regenerate = [from, data](QString language) { return seriesDialogRegenerate(from, data, language); };
  close();
  // The preview is given only an anchor and the container, so the document must be in the notifier
  // before it opens.
  c->notifier(pdfGeneratorNotifierProvider)
      .setPdfBytes(bytes, data.donor, previewTitle(data.seriesType), QStringLiteral("pl"), true, regenerate);
  openPdfPreview(anchor, *c);
}

// Opens the dialog, empty or filled from a chosen intention. A series that cannot be read does not
// stop it from opening.
QCoro::Task<> showPrintIntentionReceiptDialog(QWidget *context, platform::state::ProviderContainer &container,
                                              std::optional<Intention> chosen) {
  auto *c = &container;
  std::vector<Intention> series;
  if (chosen) {
    // Reading the series waits, and the calling widget may be gone afterwards. Without a chosen
    // intention nothing is awaited before the widget is used, so no guard is needed.
    QPointer<QWidget> guard(context);
    try {
      auto reading = PrintIntentionReceiptDialog::readSeries(container, *chosen);
      series = co_await reading;
    } catch (...) {
      // Unread, the series is prefilled from the chosen day alone.
      series.clear();
    }
    if (!guard) co_return;
  }
  // Captures copies of the intention and its series, so it does not depend on these locals. The
  // form is filled in before the dialog is handed over.
  std::function<QWidget *(ModalRoute *)> builder = [c, chosen, series](ModalRoute *) -> QWidget * {
    auto *dialog = new PrintIntentionReceiptDialog(*c);
    if (chosen) dialog->prefill(*chosen, series);
    return dialog;
  };
  auto waiting = showPremiumDialog<bool>(context, builder);
  co_await waiting;
}

}  // namespace sarvel
