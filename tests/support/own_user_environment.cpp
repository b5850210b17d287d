/*
 * Prepares a home folder for a program under test and returns an environment that points into it,
 * made from the test's own with a few variables taken out.
 */
#include "support/own_user_environment.h"

#include <QDir>
#include <QFile>

namespace sarvel::test {

QProcessEnvironment ownUserEnvironment(const QString &homePath, const QString &display) {
  QDir home(homePath);
  home.mkpath(QStringLiteral("run"));
  // A runtime folder has to be open to its owner alone, mode 0700, or programs may refuse it.
  QFile::setPermissions(home.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString services = home.filePath(QStringLiteral("data/dbus-1/services"));
  home.mkpath(services);
  QFile service(QDir(services).filePath(QStringLiteral("org.freedesktop.secrets.service")));
  if (!service.open(QIODevice::WriteOnly)) return {};
  // sleep starts but never takes the bus name, so whoever asks for the secret service is left
  // waiting.
  service.write("[D-BUS Service]\nName=org.freedesktop.secrets\nExec=/bin/sleep 40\n");
  service.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Left in, these could lead the program to the developer's session bus or Wayland display.
  for (const char *name : {"SARVEL_TEST_RUN", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("DISPLAY"), display);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("HOME"), homePath);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
  return env;
}

}  // namespace sarvel::test
