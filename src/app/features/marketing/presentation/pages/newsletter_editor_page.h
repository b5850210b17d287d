#pragma once

// The page of "/newsletter-editor": a newsletter assembled from blocks (kept
// for the life of the application), its working title and subject, the
// announcements generator, a preview, the page's own recipients and the
// history of queued sends (both dropped when the page closes).

#include <QVariantMap>
#include <QWidget>
#include <vector>

#include "features/marketing/domain/entities/newsletter_block.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_ref.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QVBoxLayout;
class QLabel;

namespace sarvel {

class NewsletterEditorPage : public QWidget {
  Q_OBJECT
 public:
  explicit NewsletterEditorPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);

  static const QStringList &recipientGroups();
  static std::vector<QVariantMap> matchingRecipients(const std::vector<QVariantMap> &all, const QString &search);

  QLineEdit *titleField() const { return title_; }
  QLineEdit *subjectField() const { return subject_; }
  const std::vector<QVariantMap> &recipients() const { return recipients_; }
  const std::vector<QVariantMap> &history() const { return history_; }
  QTabWidget *tabs() const { return tabs_; }
  void addRecipient(const QString &name, const QString &email, const QString &group);

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  QWidget *buildEditorTab();
  QWidget *buildToolbox();
  QWidget *buildBlockWidget(const NewsletterBlock &block);
  QWidget *buildSubscribersTab();
  QWidget *buildHistoryTab();
  void refreshBlocks();
  void refreshSubscribers();
  void refreshHistory();
  void showAddSubscriberDialog();
  void showPreviewModal();
  void showAiAnnouncementsDialog();
  void sendNewsletter();

  platform::state::WidgetRef ref_;
  QTabWidget *tabs_ = nullptr;
  QLineEdit *title_ = nullptr;
  QLineEdit *subject_ = nullptr;
  QLineEdit *search_ = nullptr;
  QListWidget *canvas_ = nullptr;
  QLabel *emptyCanvas_ = nullptr;
  QWidget *toolbox_ = nullptr;
  QVBoxLayout *recipientsList_ = nullptr;
  QLabel *recipientsHeading_ = nullptr;
  QVBoxLayout *historyList_ = nullptr;
  std::vector<QVariantMap> recipients_;
  std::vector<QVariantMap> history_;
  QStringList shownStructure_;
  bool moving_ = false;
};

}  // namespace sarvel
