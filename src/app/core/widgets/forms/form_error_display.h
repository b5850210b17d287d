#pragma once

// Shows the shared form error state: with a field key, the error held for
// that field under its child; without one, the form's general error above it.

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;

namespace sarvel {

namespace platform::state {
class WidgetRef;
}

class FormErrorDisplay : public QWidget {
  Q_OBJECT
 public:
  explicit FormErrorDisplay(std::optional<QString> fieldKey = std::nullopt, QWidget *child = nullptr,
                            QWidget *parent = nullptr);
  ~FormErrorDisplay() override;
  // The text shown now, or empty.
  QString shownError() const;

 private:
  void refresh();

  std::optional<QString> fieldKey_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  QWidget *errorBox_ = nullptr;
  QLabel *errorText_ = nullptr;
};

}  // namespace sarvel
