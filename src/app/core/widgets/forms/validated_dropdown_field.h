#pragma once

// A full-width dropdown over items of any type, validated on save and tied
// to a field key of the shared form error state.

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/widgets/forms/app_dropdown.h"
#include "core/widgets/forms/validated_text_field.h"

class QComboBox;

namespace sarvel {

class ValidatedDropdownBase : public ValidatingField {
  Q_OBJECT
 public:
  ValidatedDropdownBase(const QString &fieldKey, const QString &label, const QStringList &texts, int currentIndex,
                        QWidget *parent = nullptr);
  QComboBox *combo() const { return combo_; }
  std::optional<QString> validate() override;

 protected:
  // Shows the item at the index (-1: none) without a choice being made.
  void showIndex(int index);
  std::function<void(int)> chosen_;
  // The validator over the current item.
  std::function<std::optional<QString>()> check_;

 private:
  QString fieldKey_;
  QComboBox *combo_;
  QLabel *validation_;
};

template <typename T>
class ValidatedDropdownField : public ValidatedDropdownBase {
 public:
  ValidatedDropdownField(const QString &fieldKey, const QString &label, std::optional<T> value, std::vector<T> items,
                         std::function<QString(const T &)> itemLabel, std::function<void(const T &)> onChanged,
                         std::function<std::optional<QString>(const std::optional<T> &)> validator = {},
                         QWidget *parent = nullptr)
      : ValidatedDropdownBase(fieldKey, label, labelsOf(items, itemLabel), indexOfItem(items, value), parent),
        items_(std::move(items)),
        value_(std::move(value)) {
    chosen_ = [this, onChanged = std::move(onChanged)](int index) {
      if (index < 0 || index >= int(items_.size())) return;
      value_ = items_[size_t(index)];
      if (onChanged) onChanged(*value_);
    };
    check_ = [this, validator = std::move(validator)]() -> std::optional<QString> {
      return validator ? validator(value_) : std::nullopt;
    };
  }
  const std::optional<T> &value() const { return value_; }
  // Shows the item (none: no choice) without calling onChanged, as a form that fills itself does.
  void setValue(std::optional<T> value) {
    const int index = indexOfItem(items_, value);
    showIndex(index);
    value_ = index >= 0 ? std::move(value) : std::nullopt;
  }

 private:
  static QStringList labelsOf(const std::vector<T> &items, const std::function<QString(const T &)> &itemLabel) {
    QStringList out;
    for (const T &item : items) out << itemLabel(item);
    return out;
  }
  std::vector<T> items_;
  std::optional<T> value_;
};

}  // namespace sarvel
