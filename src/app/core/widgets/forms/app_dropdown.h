#pragma once

// A labelled dropdown field in the shared style: each item shows the text
// form of its value; choosing one calls back.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;

namespace sarvel {

// The position of a value among items, or -1 (none or not among them).
template <typename T>
int indexOfItem(const std::vector<T> &items, const std::optional<T> &value) {
  if (!value) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == *value) return int(i);
  return -1;
}

class AppDropdownBase : public QWidget {
  Q_OBJECT
 public:
  AppDropdownBase(const QString &label, const QStringList &texts, int currentIndex, bool enabled,
                  QWidget *parent = nullptr);
  QComboBox *combo() const { return combo_; }

 protected:
  // Called with the chosen index.
  std::function<void(int)> chosen_;

 private:
  QComboBox *combo_;
};

template <typename T>
class AppDropdown : public AppDropdownBase {
 public:
  AppDropdown(std::optional<T> value, std::vector<T> items, const QString &label, std::function<void(const T &)> onChanged,
              bool enabled = true, std::function<QString(const T &)> textOf = {}, QWidget *parent = nullptr)
      : AppDropdownBase(label, textsOf(items, textOf), indexOfItem(items, value), enabled, parent), items_(std::move(items)) {
    chosen_ = [this, onChanged = std::move(onChanged)](int index) {
      if (onChanged && index >= 0 && index < int(items_.size())) onChanged(items_[size_t(index)]);
    };
  }

 private:
  static QStringList textsOf(const std::vector<T> &items, const std::function<QString(const T &)> &textOf) {
    QStringList out;
    for (const T &item : items) {
      if (textOf) out << textOf(item);
      else if constexpr (std::is_convertible_v<T, QString>) out << QString(item);
      else out << QString::number(item);
    }
    return out;
  }
  std::vector<T> items_;
};

}  // namespace sarvel
