#pragma once

// The A4 confirmation of a series of masses, typed in by the office: the
// kind of series, how the masses follow each other, the orderer, the text,
// the first day, the hour and the offering. Nothing is read from or written
// to the stored intentions; the receipt goes to the shared PDF preview. An
// intention chosen on the calendar fills the form's first values.

#include <QDateTime>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/intentions/domain/entities/intention.h"
#include "features/intentions/printouts/series_receipt_pdf_generator.h"
#include "platform/state/provider_container.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sarvel {

enum class ScheduleFrequency { daily, weekdays, weekly };
QString toString(ScheduleFrequency frequency);

class PrintIntentionReceiptDialog : public QWidget {
  Q_OBJECT
 public:
  explicit PrintIntentionReceiptDialog(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  // The planned masses: 30, 7 or 1 dates from `start` at the hour of
  // `timeText` ("18" is 18:00, "abc" 07:00, "7:5" 07:05), stepping by
  // calendar days as the frequency admits.
  static std::vector<QDateTime> generateDates(IntentionSeriesType type, ScheduleFrequency frequency, const QDate &start,
                                              const QString &timeText);
  // "," read as "."; none when empty or no number.
  static std::optional<double> stipendValue(const QString &text);
  static QString previewTitle(IntentionSeriesType type);

  IntentionSeriesType seriesType() const { return type_; }
  ScheduleFrequency frequency() const { return frequency_; }
  const QDateTime &startDate() const { return startDate_; }
  bool isGenerating() const { return generating_; }
  // What the form holds now, as handed to the receipt.
  printouts::IntentionReceiptData receiptData() const;

  // The orderer, text, first day, hour and offering of the intention; for a
  // day of a series (the wizard's "Dzień 7/30: ...", the form's "... (7/30
  // Msza Gregoriańska)"), the series: its kind, its first day, the text
  // without the day and the offering of all its masses. `series` holds the
  // series' stored intentions when they were read: the receipt then lists
  // their own days and hours and their offerings' sum, until the office
  // changes the kind, the rhythm, the first day or the hour.
  void prefill(const Intention &intention, const std::vector<Intention> &series = {});
  // The kind of series and the text without its day when the intention is a
  // day of a series; none for a single intention.
  struct SeriesDay {
    IntentionSeriesType type = IntentionSeriesType::gregorian;
    QString text;
    int number = 1;
    int count = 30;
  };
  static std::optional<SeriesDay> seriesDayOf(const Intention &intention);
  // The parish's stored intentions of the series the intention belongs to, in
  // date order; just the intention when it is no day of a series.
  static QCoro::Task<std::vector<Intention>> readSeries(platform::state::ProviderContainer &container, Intention intention);
  // Each planned date at a Mass said that day (the schedule's and the stored
  // masses' times): its hour where one is said at it, else the day's nearest.
  static QCoro::Task<std::vector<QDateTime>> atHeldMasses(platform::state::ProviderContainer &container,
                                                          QString parishId, std::vector<QDateTime> dates);
  void setSeriesType(IntentionSeriesType type);
  void setFrequency(ScheduleFrequency frequency);
  QCoro::Task<> selectDate();
  QCoro::Task<> generateAndPreview();

 private:
  bool validate();
  void refresh();
  void close();

  platform::state::ProviderContainer &container_;
  IntentionSeriesType type_ = IntentionSeriesType::gregorian;
  ScheduleFrequency frequency_ = ScheduleFrequency::daily;
  QDateTime startDate_;
  bool generating_ = false;
  std::vector<std::pair<IntentionSeriesType, QPushButton *>> typeButtons_;
  std::vector<std::pair<ScheduleFrequency, QPushButton *>> frequencyButtons_;
  QWidget *frequencyBox_ = nullptr;
  QLineEdit *donor_ = nullptr;
  QLabel *donorError_ = nullptr;
  QPlainTextEdit *content_ = nullptr;
  QLabel *contentError_ = nullptr;
  QPushButton *start_ = nullptr;
  QLineEdit *time_ = nullptr;
  QLineEdit *stipend_ = nullptr;
  QPushButton *generate_ = nullptr;
  // The stored series' own masses, while the form still describes it.
  std::optional<std::vector<QDateTime>> seriesDates_;
};

QCoro::Task<> showPrintIntentionReceiptDialog(QWidget *context, platform::state::ProviderContainer &container,
                                              std::optional<Intention> chosen = std::nullopt);

}  // namespace sarvel
