#pragma once

// The settings hub: parish, database, account and appearance entries, each
// opening the dialog or page that does the work.

#include <QFrame>
#include <QWidget>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/widgets/visuals/ui_icon.h"
#include "core/utils/ui_language.h"
#include "platform/state/widget_ref.h"

class QVBoxLayout;
class QScrollArea;

namespace sarvel {

// A titled card framing one group of the page.
class SettingsGlassSection : public QFrame {
  Q_OBJECT
 public:
  SettingsGlassSection(UiIcon icon, const QString &title, QWidget *child, QWidget *parent = nullptr);
};

// Deletes the temporary scan files (the application's scan working folder)
// and tells how many went.
class DataRetentionService {
 public:
  static QString temporaryScanFolder();
  static QCoro::Task<int> purgeTemporaryScanCache();
};

class SettingsPage : public QWidget {
  Q_OBJECT
 public:
  explicit SettingsPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~SettingsPage() override;

  // Opens a dialog titled `title` holding `content` in a scroll view, with a close button.
  static QCoro::Task<> showSettingsDialog(QWidget *context, QWidget *content, QString title);
  // The page's texts in the interface language.
  static QString text(UiLang lang, const char *key);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void rebuild();
  void scheduleRebuild();
  UiLang lang() const;
  QWidget *navRow(const char *name, UiIcon icon, const char *titleKey, const QString &subtitle,
                  std::function<void()> action);
  QWidget *group(const std::vector<QWidget *> &rows);
  QWidget *pushSwitchRow();
  QWidget *themeSelector();
  QWidget *languageSelector();
  QCoro::Task<> purgeCache();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QVBoxLayout *content_ = nullptr;
  bool rebuildPending_ = false;
  bool narrow_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The page of "/settings/dev-tools".
class DevToolsPage : public QWidget {
  Q_OBJECT
 public:
  explicit DevToolsPage(QWidget *parent = nullptr);
};

}  // namespace sarvel
