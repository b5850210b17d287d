/*
 * Keeps a desktop entry for the address scheme up to date and makes it the default handler.
 * registerAtStartup starts the work in the background; ensureRegistered compares the entry on disk
 * with the wanted text, replaces it if they differ and then calls xdg-mime through the runner. The
 * entry must be written before that command, which refers to it by file name. Failures end in a
 * log line and an Outcome, so start-up does not depend on them.
 */
#include "core/startup/scheme_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <memory>
#include <qcoro/qcorosignal.h>

#include "core/utils/test_environment.h"
#include "core/utils/product_info.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

using platform::system::printLine;

constexpr qint64 kCommandTimeoutMs = 30'000;

// One argument of an Exec line: always quoted, with a backslash before each of
// the characters " ` $ and backslash inside the quotes; then the value's own
// escaping doubles every backslash, and a literal % is written %%.
QString execArgument(const QString &argument) {
  // Two layers in this order: "a$b" first becomes a\$b, then a\\$b, so a backslash in the path
  // itself ends up as four. Doubling first would leave the backslashes added for quoting single.
  QString quoted;
  for (const QChar c : argument) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    quoted += c;
  }
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

SchemeRegistration::SchemeRegistration(QString applicationsFolder, QString executable, CommandRunner runner)
    : folder_(std::move(applicationsFolder)), executable_(std::move(executable)), runner_(std::move(runner)) {}

SchemeRegistration SchemeRegistration::forCurrentUser() {
  return SchemeRegistration(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                            QCoreApplication::applicationFilePath(), processRunner());
}

void SchemeRegistration::registerAtStartup() {
  if (isTestEnvironment()) return;
  // The lambda captures nothing and builds its registration inside the coroutine, where it lives
  // until the awaited work ends.
  backgroundRun([]() -> QCoro::Task<> {
    try {
      SchemeRegistration registration = forCurrentUser();
      auto pending = registration.ensureRegistered();
      co_await pending;
    } catch (const std::exception &e) {
      printLine(QStringLiteral("[SchemeRegistration] Registration failed: ") + QString::fromUtf8(e.what()));
    }
  });
}

QString SchemeRegistration::entryFileName() { return QStringLiteral("sarvel-url-handler.desktop"); }

QString SchemeRegistration::mimeType() {
  return QStringLiteral("x-scheme-handler/") + QString::fromLatin1(kAuthCallbackScheme);
}

QString SchemeRegistration::entryText(const QString &executable) {
  // The %u stands outside the quoted path, so the desktop replaces it with the address as a
  // separate argument, which is where addressFromArguments looks.
  return QStringLiteral("[Desktop Entry]\n"
                        "Type=Application\n"
                        "Name=Sarvel\n"
                        "Exec=") +
         execArgument(executable) +
         QStringLiteral(" %u\n"
                        "Terminal=false\n"
                        "NoDisplay=true\n"
                        "MimeType=") +
         mimeType() + QStringLiteral(";\n");
}

SchemeRegistration::CommandRunner SchemeRegistration::processRunner() {
  return [](QString program, QStringList arguments) -> QCoro::Task<CommandResult> {
    QProcess process;
    // Puts error output into the same stream, so the text read after a failure includes it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    bool timedOut = false;
    platform::system::Timer guard;
    // Capturing by reference works because the process, the flag and the timer share this
    // coroutine's frame. The kill brings the process to NotRunning, which ends the loop below.
    guard.startSingleShot(kCommandTimeoutMs, [&process, &timedOut] {
      timedOut = true;
      process.kill();
    });
    process.start(program, arguments);
    // Both a start failure and the end of the run come back to NotRunning.
    while (process.state() != QProcess::NotRunning) {
      auto changed = qCoro(&process, &QProcess::stateChanged);
      co_await changed;
    }
    guard.stop();
    CommandResult result;
    // A killed process reports a crash, not a failed start, so a timeout still counts as started
    // and is told apart by the flag.
    result.started = process.error() != QProcess::FailedToStart;
    if (!result.started) {
      result.error = process.errorString();
      co_return result;
    }
    if (timedOut) {
      result.error = QStringLiteral("timed out");
      co_return result;
    }
    // A crash has no usable exit code and becomes -1, which callers treat like any other nonzero
    // code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (result.exitCode != 0) result.error = QString::fromUtf8(process.readAll()).trimmed();
    co_return result;
  };
}

QString SchemeRegistration::entryPath() const { return QDir(folder_).filePath(entryFileName()); }

QCoro::Task<SchemeRegistration::Outcome> SchemeRegistration::ensureRegistered() {
  // Copies: the object may be gone once the command runs.
  const QString folder = folder_;
  const QString path = entryPath();
  const CommandRunner runner = runner_;
  // A line feed in the path would break the Exec line in two, so such an executable is refused
  // before anything is written.
  if (folder.isEmpty() || executable_.isEmpty() || executable_.contains(QLatin1Char('\n'))) {
    printLine(QStringLiteral("[SchemeRegistration] No usable applications folder or executable path"));
    co_return Outcome::failed;
  }
  const QByteArray wanted = entryText(executable_).toUtf8();

  QFile existing(path);
  // An identical entry ends the work here, with neither a write nor a command.
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == wanted) co_return Outcome::unchanged;
  existing.close();

  // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed step
  // leaves the old entry whole. The folder has to exist before the open.
  QSaveFile file(path);
  if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(wanted) != wanted.size() ||
      !file.commit()) {
    printLine(QStringLiteral("[SchemeRegistration] Could not write the desktop entry: ") + path);
    co_return Outcome::failed;
  }

  const QString program = QStringLiteral("xdg-mime");
  const QStringList arguments{QStringLiteral("default"), entryFileName(), mimeType()};
  auto running = runner(program, arguments);
  const CommandResult result = co_await running;
  // A timed-out command arrives with started true and the default exit code -1, so it fails here
  // as well and is logged as "timed out".
  if (!result.started || result.exitCode != 0) {
    printLine(QStringLiteral("[SchemeRegistration] xdg-mime could not set the default handler: ") +
              (result.error.isEmpty() ? QStringLiteral("exit code %1").arg(result.exitCode) : result.error));
    co_return Outcome::failed;
  }
  co_return Outcome::registered;
}

}  // namespace sarvel
