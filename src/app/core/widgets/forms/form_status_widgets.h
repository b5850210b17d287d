#pragma once

// The loading and success states of the shared form error state.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace sarvel {

namespace platform::state {
class WidgetRef;
}

// While the form is saving: the child under a dark layer with a spinner and the message.
class FormLoadingIndicator : public QWidget {
  Q_OBJECT
 public:
  explicit FormLoadingIndicator(QWidget *child = nullptr, std::optional<QString> message = std::nullopt,
                                QWidget *parent = nullptr);
  ~FormLoadingIndicator() override;
  bool overlayShown() const;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void refresh();
  std::unique_ptr<platform::state::WidgetRef> ref_;
  class LoadingOverlay *overlay_;
};

// After a successful save: a box with a check mark, the message and an optional close button.
class FormSuccessMessage : public QWidget {
  Q_OBJECT
 public:
  explicit FormSuccessMessage(const QString &message, std::function<void()> onDismiss = {}, QWidget *parent = nullptr);
  ~FormSuccessMessage() override;

 private:
  void refresh();
  std::unique_ptr<platform::state::WidgetRef> ref_;
};

}  // namespace sarvel
