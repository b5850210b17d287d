#pragma once

// The native file dialogs behind a small interface, so that tests answer them.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Lets the user pick one existing file with one of the extensions; none on cancel.
  virtual QCoro::Task<std::optional<QString>> pickOpenFile(QStringList extensions) = 0;
  // Several existing files; empty on cancel. Unless a dialog offers more, one file.
  virtual QCoro::Task<QStringList> pickOpenFiles(QStringList extensions);
  // Asks where to save; none on cancel. The filter is shown as its label with the extensions.
  virtual QCoro::Task<std::optional<QString>> pickSavePath(QString suggestedName, QString filterLabel,
                                                           QStringList extensions) = 0;

  // The dialogs in force: the native ones unless a test installed others.
  static FileDialogs &instance();
  // nullptr restores the native dialogs; the caller keeps ownership.
  static void setInstance(FileDialogs *dialogs);
};

}  // namespace sarvel
