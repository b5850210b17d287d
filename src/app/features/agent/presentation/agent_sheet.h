#pragma once

// The assistant panel: header, category bar, the conversation (or the
// prompt templates while it is empty), quick suggestions, the error banner
// and the input bar. Docked beside the page on wide windows, else a dialog.

#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "features/agent/application/agent_provider.h"
#include "features/agent/domain/agent_models.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;
class QHBoxLayout;

namespace sarvel {
class AgentConversationView;
class ElidedLabel;

// The preferred panel width, kept in the preference store.
class AgentPanelWidthNotifier : public platform::state::Notifier<double> {
 public:
  static constexpr double kMin = 295, kInitial = 440;
  static constexpr const char *kKey = "sarvel_agent_panel_width";
  double build() override;
  void updateWidth(double width, double maxWidth);
  void saveWidth();
};
extern const platform::state::NotifierProvider<AgentPanelWidthNotifier> agentPanelWidthProvider;

struct AgentPanelGeometry {
  static bool isWide(double windowWidth) { return windowWidth > 768; }
  static double maxWidth(double windowWidth);
  static double width(double windowWidth, double stored);
  // The width a double tap on the handle sets.
  static double doubleTapTarget(double windowWidth, double stored);
};

class AgentSheet : public QFrame {
  Q_OBJECT
 public:
  AgentSheet(platform::state::ProviderContainer &container, bool docked, std::function<void()> onClose,
             QWidget *parent = nullptr);
  // For the frame: the process container.
  AgentSheet(bool docked, std::function<void()> onClose, QWidget *parent = nullptr);
  ~AgentSheet() override;

  // Sends the text as the user's message (trimmed; blank sends nothing).
  void sendText(const QString &text);
  // The width for the current window, applied.
  void applyWidth();
  double maxWidthNow() const;
  void dragBy(double dx);
  void dragEnded();
  void doubleTapHandle();
  QPlainTextEdit *input() const { return input_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void build();
  // The panel made again in the interface language that is now shown.
  void rebuildInLanguage();
  QString shownLanguage() const;
  void refresh();
  void refreshMessages(const AgentState &s);
  void refreshEmptyState(const AgentState &s);
  void refreshCategories(const AgentState &s);
  void close();
  void toggleDictation();
  void send();
  QString lang() const;
  double windowWidth() const;

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  bool docked_;
  std::function<void()> onClose_;
  ElidedLabel *statusLine_ = nullptr;
  ElidedLabel *title_ = nullptr;
  QLabel *badge_ = nullptr;
  QLabel *avatarDot_ = nullptr;
  QToolButton *clearButton_ = nullptr;
  QWidget *categoryBar_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  QWidget *listBox_ = nullptr;
  QVBoxLayout *list_ = nullptr;
  QWidget *emptyState_ = nullptr;
  QVBoxLayout *templates_ = nullptr;
  AgentCategory shownCategory_ = AgentCategory::latinGlossary;
  bool templatesShown_ = false;
  QWidget *suggestions_ = nullptr;
  QLabel *typing_ = nullptr;
  QLabel *errorBanner_ = nullptr;
  QPlainTextEdit *input_ = nullptr;
  QToolButton *mic_ = nullptr;
  QToolButton *sendButton_ = nullptr;
  QWidget *handle_ = nullptr;
  bool dictating_ = false;
  AgentConversationView *conversation_ = nullptr;
  std::size_t shownCount_ = 0;
  QString builtLanguage_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The panel as a dialog sliding in at the right (narrow windows).
void showAgentSheet(QWidget *context, platform::state::ProviderContainer &container);

}  // namespace sarvel
