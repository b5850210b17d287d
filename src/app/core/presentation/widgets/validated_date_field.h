#pragma once

// A read-only date field that opens the date picker on a tap and writes the
// chosen date as dd.MM.yyyy.

#include <QDate>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/presentation/widgets/validated_text_field.h"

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
  QLineEdit *input() const { return line_; }
  // Opens the picker at today and applies the choice (also what a tap does).
  QCoro::Task<> pickDate();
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
  std::function<void(const QDate &)> onDateSelected_;
  QLineEdit *line_;
  QLabel *validation_;
  bool picking_ = false;
};

}  // namespace sarvel
