#pragma once

// The religion of a person: three named options and "Inne", which opens a
// text field for any other religion. The text lives in the controller.

#include <QStringList>

#include "core/widgets/forms/validated_text_field.h"

class QComboBox;

namespace sarvel {

class ValidatedReligionSelectField : public ValidatingField {
  Q_OBJECT
 public:
  static inline const QString kOtherValue = QStringLiteral("__other__");
  static QStringList namedOptions();

  ValidatedReligionSelectField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                               std::function<void(const QString &)> onChanged = {}, QWidget *parent = nullptr);

  std::optional<QString> validate() override;
  // The current choice: one of the named options or kOtherValue.
  const QString &choice() const { return choice_; }
  QComboBox *combo() const { return combo_; }
  QLineEdit *otherInput() const { return other_; }
  // What a pick from the dropdown does.
  void pick(const QString &value);

 private:
  void decideInitialChoice();
  void showChoice();

  QString fieldKey_;
  QString label_;
  TextEditingController *controller_;
  std::function<void(const QString &)> onChanged_;
  QString choice_;
  QComboBox *combo_;
  QWidget *otherBox_;
  QLineEdit *other_;
  QLabel *validation_;
};

}  // namespace sarvel
