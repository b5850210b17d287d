#pragma once

// The failure of a CSV import explained: a calm title and message, the
// suggested steps, and diagnostic details that can be copied for support.
// Polish only.

#include <QFrame>
#include <exception>
#include <functional>
#include <qcoro/qcorotask.h>

#include "core/error/database_error_handler.h"
#include "core/widgets/motion/motion.h"
#include "platform/system/time_source.h"

class QLabel;
class QPushButton;

namespace sarvel {

class ModalRoute;

class ImportErrorDialog : public QFrame {
  Q_OBJECT

 public:
  using DownloadTemplate = std::function<QCoro::Task<>()>;

  ImportErrorDialog(const QString &registerName, UserFriendlyDatabaseError error, DownloadTemplate downloadTemplate,
                    ModalRoute *route, QWidget *parent = nullptr);

  // Completes when the dialog is closed. An error that is not already
  // translated is translated first, with the register name as its label.
  static QCoro::Task<> show(QWidget *context, QString registerName, std::exception_ptr error,
                            DownloadTemplate downloadTemplate = {});
  static QCoro::Task<> show(QWidget *context, QString registerName, UserFriendlyDatabaseError error,
                            DownloadTemplate downloadTemplate = {});
  static ModalRoute *open(QWidget *context, const QString &registerName, const UserFriendlyDatabaseError &error,
                          DownloadTemplate downloadTemplate = {});
  static UserFriendlyDatabaseError translate(const QString &registerName, const std::exception_ptr &error);

  bool detailsShown() const { return detailsShown_; }
  bool logCopied() const { return copied_; }
  QString diagnosticLog() const;
  QSize sizeHint() const override;

 private:
  void setDetailsShown(bool shown);
  void copyLog();
  void setCopied(bool copied);

  QString registerName_;
  UserFriendlyDatabaseError error_;
  bool detailsShown_ = false;
  bool copied_ = false;
  QWidget *body_ = nullptr;
  QPushButton *toggle_ = nullptr;
  QWidget *details_ = nullptr;
  QPushButton *copy_ = nullptr;
  platform::system::Timer copiedReset_;
};

}  // namespace sarvel
