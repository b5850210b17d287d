#pragma once

// The backups part of the settings: create (optionally with a password), load
// a ZIP from a file, and per backup restore, save and delete.

#include <QByteArray>
#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/backup/data/parish_backup_service.h"
#include "core/utils/ui_language.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace sarvel {

// The questions the section asks; the application's dialogs unless a test
// answers them.
class BackupSectionPrompts {
 public:
  virtual ~BackupSectionPrompts() = default;
  // The typed password (possibly empty), none when cancelled.
  virtual QCoro::Task<std::optional<QString>> createPassword(QWidget *context) = 0;
  virtual QCoro::Task<std::optional<QString>> password(QWidget *context, QString message, QString title) = 0;
  virtual QCoro::Task<std::optional<ParishBackupRestoreMode>> restoreMode(QWidget *context, QString message,
                                                                           QString title) = 0;
  // Whether rows met through their act numbers may be replaced.
  virtual QCoro::Task<bool> replaceClashing(QWidget *context, std::vector<ParishBackupClash> clashes) = 0;
  virtual QCoro::Task<bool> confirmDelete(QWidget *context, QString fileName) = 0;
  // The name and bytes of a chosen ZIP file, none when cancelled.
  virtual QCoro::Task<std::optional<std::pair<QString, QByteArray>>> openZip(QWidget *context) = 0;

  static BackupSectionPrompts &dialogs();
};

// What the mail after a restore needs; the sender answers whether it sent one.
struct BackupRestoredMail {
  QString fileName;
  QString operatorEmail;
  QString parishName;
  QString restoreMode;
};
using BackupRestoredMailSender = std::function<QCoro::Task<bool>(BackupRestoredMail)>;

class BackupManagementSection : public QFrame {
  Q_OBJECT
 public:
  explicit BackupManagementSection(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~BackupManagementSection() override;

  void setPrompts(BackupSectionPrompts *prompts) { prompts_ = prompts; }
  // The restore notice mail; without a sender no mail goes and none is announced.
  static void setRestoredMailSender(BackupRestoredMailSender sender);
  // "512 KB", "1.5 MB"
  static QString formatSize(qint64 bytes);

  QCoro::Task<> createBackup();
  QCoro::Task<> restoreFromFile();
  QCoro::Task<> restore(ParishBackupListItem item);
  QCoro::Task<> download(ParishBackupListItem item);
  QCoro::Task<> remove(ParishBackupListItem item);

  // The last message shown (for tests): its text and whether it was an error.
  const QString &lastMessage() const { return lastMessage_; }

 private:
  enum class Tone { neutral, success, failure };
  void rebuildList();
  QWidget *makeTile(const ParishBackupListItem &item, bool first);
  void message(const QString &text, Tone tone);
  UiLang lang() const;
  QString t(int number) const;
  // The restore with the clash question, asked once when the merge meets other rows.
  QCoro::Task<> restoreAsking(std::function<QCoro::Task<>(ParishBackupRestoreOptions)> run);
  QCoro::Task<bool> sendMail(QString fileName, ParishBackupRestoreMode mode);
  // The mail, then the success text (its mail note only when one went).
  QCoro::Task<> announceRestored(QString fileName, ParishBackupRestoreMode mode, int text);

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  BackupSectionPrompts *prompts_;
  QVBoxLayout *list_ = nullptr;
  QWidget *progress_ = nullptr;
  QLabel *progressText_ = nullptr;
  QProgressBar *progressBar_ = nullptr;
  QString lastMessage_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
