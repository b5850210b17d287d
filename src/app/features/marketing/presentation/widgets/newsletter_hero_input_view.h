#pragma once

// The starting view of the bulletin generator: one idea typed, taken from
// an inspiration or from a template starts a draft in the hub, which opens
// the drafting workspace in this view's place.

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLineEdit;
class QLabel;

namespace sarvel {

class AnimatedPromptPlaceholder;

struct PromptEntry {
  QString icon;
  QString label;
  QString prompt;
};

class NewsletterHeroInputView : public QWidget {
  Q_OBJECT
 public:
  explicit NewsletterHeroInputView(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  static std::vector<PromptEntry> heroInspirations(const QString &languageCode);
  static QStringList rotatingExamples();
  // The example without its "np. " and its "...".
  static QString exampleAsIdea(const QString &example);

  QLineEdit *ideaField() const { return field_; }
  AnimatedPromptPlaceholder *placeholder() const { return placeholder_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void handleSubmit();
  void onTextChanged();
  void openTemplatesDialog();
  void showPlaceholder(bool show);
  void refresh();

  platform::state::WidgetRef ref_;
  QLineEdit *field_ = nullptr;
  AnimatedPromptPlaceholder *placeholder_ = nullptr;
  QWidget *working_ = nullptr;
  bool hasText_ = false;
};

}  // namespace sarvel
