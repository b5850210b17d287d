#pragma once

// A date field: the date is typed as a Polish office writes it (d.m.yyyy,
// dd.mm.yy, dots, slashes or dashes; readTypedDate) or chosen in the calendar
// that its trailing icon (or Alt+Down, F4) opens on the field's own date. A
// chosen day replaces only the day: a time after it ("dd.MM.yyyy HH:mm")
// stays. The typed text is never rewritten; a day that does not exist, a
// date without its day and, in a birth or death field (its key names one),
// a day after today are refused with the reason under the field.

#include <QDate>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/widgets/forms/validated_text_field.h"
#include "core/utils/typed_date.h"

namespace sarvel {

class ValidatedDateField : public ValidatingField {
  Q_OBJECT
 public:
  static inline const QDate kFirstDate{1900, 1, 1};
  static inline const QDate kLastDate{2100, 1, 1};

  ValidatedDateField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                     Validator validator = {}, std::function<void(const QDate &)> onDateSelected = {},
                     QWidget *parent = nullptr);

  std::optional<QString> validate() override;
  // A birth or death: no day after today (set from the key; a form may say otherwise).
  void setNotFuture(bool on) { rules_.notFuture = on; }
  bool notFuture() const { return rules_.notFuture; }
  // The reason the text is refused, or none (an empty text is the validator's matter).
  std::optional<QString> dateProblem(const QString &text) const;
  QLineEdit *input() const { return line_; }
  QAction *calendarAction() const { return calendarAction_; }
  // The days the calendar offers (kFirstDate to kLastDate unless a form narrows them).
  void setPickerRange(QDate first, QDate last);
  // The day the calendar opens on while the field holds none (today unless a form says otherwise).
  void setPickerOpeningDay(QDate day) { openingDay_ = day; }
  // Opens the picker at the field's date (else the opening day) and applies the choice.
  QCoro::Task<> pickDate();
  // The day the text names (d.m.yyyy, yyyy-m-d, d/m/yyyy, d-m-yyyy, a time may follow), or none.
  static std::optional<QDate> readDay(const QString &text);
  // Writes a chosen date as if the user had picked it.
  void applyDate(const QDate &date);

  // The picker; returns the confirmed date or none. Tests and hosts may replace it.
  using Picker = std::function<QCoro::Task<std::optional<QDate>>(QWidget *context, QDate initial, QDate first, QDate last)>;
  static Picker &picker();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QString fieldKey_;
  TextEditingController *controller_;
  Validator validator_;
  TypedDateRules rules_;
  std::function<void(const QDate &)> onDateSelected_;
  void typed(const QString &text);

  QLineEdit *line_;
  QAction *calendarAction_;
  QLabel *validation_;
  bool picking_ = false;
  QDate first_ = kFirstDate;
  QDate last_ = kLastDate;
  QDate openingDay_;
};

}  // namespace sarvel
