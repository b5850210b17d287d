#pragma once

// Answers the application's real file dialog as a user does: waits for the
// Qt file dialog to open, types the path into its file name box and presses
// Return. Neither the offscreen platform nor a plain X server offers native
// dialogs, so the widget dialog is the one the application opened.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include "support/widget_input.h"

#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel::test {

struct AnsweredFileDialog {
  bool shown = false;
  // What the dialog offered before the path was typed.
  QString suggestedName;
  QStringList nameFilters;
  QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
  // The folder it opened in.
  QString directory;
  // The dialog was gone once the answer was given.
  bool closed = false;
};

inline QFileDialog *openFileDialog() {
  for (QWidget *w : QApplication::allWidgets())
    if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}

// An empty path presses Escape instead. With a png path, the dialog as it
// opened is saved there first, to be looked at.
inline AnsweredFileDialog answerFileDialog(const QString &path, int timeoutMs = 5000, const QString &png = {}) {
  AnsweredFileDialog out;
  QPointer<QFileDialog> dialog;
  processEventsUntil([&] { return (dialog = openFileDialog()) != nullptr; }, timeoutMs);
  if (!dialog) return out;
  out.shown = true;
  out.nameFilters = dialog->nameFilters();
  out.mode = dialog->acceptMode();
  out.directory = dialog->directory().absolutePath();
  auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
  if (!name) return out;
  out.suggestedName = name->text();
  if (!png.isEmpty()) {
    QDir().mkpath(QFileInfo(png).absolutePath());
    saveWidgetRender(dialog, png);
  }
  if (path.isEmpty()) {
    TestInput::keyClick(name, Qt::Key_Escape);
  } else {
    // As a window manager does for a new modal window.
    QApplication::setActiveWindow(dialog);
    name->setFocus();
    name->selectAll();
    // Key by key, letters outside ASCII as the text a keyboard layout gives.
    for (const QChar c : path) {
      if (c.unicode() < 128) TestInput::keyClick(name, char(c.unicode()));
      else TestInput::keyClickText(name, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    TestInput::keyClick(name, Qt::Key_Return);
  }
  out.closed = processEventsUntil([&] { return !dialog || !dialog->isVisible(); }, timeoutMs);
  return out;
}

}  // namespace sarvel::test
