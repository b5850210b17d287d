#pragma once

// The conversation half of the drafting workspace: the hub's chat, quick
// topics, style modifiers and the input; every request goes to the hub's
// notifier, the answers come back through the hub state.

#include <QWidget>
#include <vector>

#include "features/marketing/presentation/widgets/newsletter_hero_input_view.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QPlainTextEdit;
class QScrollArea;
class QVBoxLayout;

namespace sarvel {

class MarketingAiChatPanel : public QWidget {
  Q_OBJECT
 public:
  explicit MarketingAiChatPanel(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  static std::vector<PromptEntry> quickPromptChips(const QString &languageCode);
  static std::vector<PromptEntry> aiStyleModifiers(const QString &languageCode);

  QPlainTextEdit *input() const { return input_; }
  QScrollArea *conversation() const { return scroll_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void handleSubmit();
  void refresh();

  platform::state::WidgetRef ref_;
  QPlainTextEdit *input_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  QVBoxLayout *messages_ = nullptr;
  QWidget *working_ = nullptr;
  int shownMessages_ = -1;
};

}  // namespace sarvel
