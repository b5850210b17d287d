#pragma once

// Registers the application with the desktop as the handler of its own
// address scheme, so that the browser's "sarvel://login-callback?..." redirect
// starts (or reaches) this program: a desktop entry in the user's
// applications folder and the scheme's default handler through xdg-mime.

#include <QString>
#include <QStringList>
#include <functional>
#include <qcoro/qcorotask.h>

namespace sarvel {

class SchemeRegistration {
 public:
  struct CommandResult {
    bool started = false;
    int exitCode = -1;
    QString error;
  };
  // Runs a program with an argument list (never through a shell).
  using CommandRunner = std::function<QCoro::Task<CommandResult>(QString program, QStringList arguments)>;

  enum class Outcome { unchanged, registered, failed };

  SchemeRegistration(QString applicationsFolder, QString executable, CommandRunner runner);

  // The user's applications folder, this executable and QProcess.
  static SchemeRegistration forCurrentUser();
  // Start-up's call: does nothing under the test runner; never throws.
  static void registerAtStartup();

  static QString entryFileName();
  static QString mimeType();
  // The desktop entry that opens an address of the scheme with the executable.
  static QString entryText(const QString &executable);
  static CommandRunner processRunner();

  QString entryPath() const;

  // Writes the entry when it is missing or different and then makes it the
  // scheme's default handler; a failing command is logged and ignored.
  QCoro::Task<Outcome> ensureRegistered();

 private:
  QString folder_;
  QString executable_;
  CommandRunner runner_;
};

}  // namespace sarvel
