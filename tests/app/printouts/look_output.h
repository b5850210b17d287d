#pragma once

// Where a developer asks for the documents and screens of a run to look at
// them: with SARVEL_LOOK_DIR set, each is also written there under its name.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QWidget>
#include "support/render_file.h"

namespace sarvel::test {

inline QString lookPath(const QString &name) {
  const QString dir = qEnvironmentVariable("SARVEL_LOOK_DIR");
  if (dir.isEmpty()) return {};
  QDir().mkpath(dir);
  return QDir(dir).filePath(name);
}

inline void saveLook(const QString &name, const QByteArray &bytes) {
  const QString path = lookPath(name);
  if (path.isEmpty()) return;
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

inline void saveLook(const QString &name, QWidget *widget) {
  const QString path = lookPath(name);
  if (!path.isEmpty()) saveWidgetRender(widget, path);
}

}  // namespace sarvel::test
