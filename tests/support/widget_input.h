#pragma once

// Mouse and keyboard input for the widget tests, the way QTest sends it
// (these call QTest's functions), compiled once in the support library:
// <QTest> cost every test unit that included it about a second of CPU to
// parse, these declarations next to nothing.

#include <QPoint>
#include <QString>
#include <QtCore/qnamespace.h>

class QWidget;

namespace TestInput {

void mouseClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
                QPoint pos = QPoint(), int delay = -1);
void mouseDClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
                 QPoint pos = QPoint(), int delay = -1);
void mousePress(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
                QPoint pos = QPoint(), int delay = -1);
void mouseRelease(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {},
                  QPoint pos = QPoint(), int delay = -1);
void mouseMove(QWidget *widget, QPoint pos = QPoint(), int delay = -1);

void keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int delay = -1);
void keyClick(QWidget *widget, char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int delay = -1);
void keyClicks(QWidget *widget, const QString &sequence, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               int delay = -1);
// A press and release of a key that has no Qt::Key of its own (a Polish letter), with its text.
void keyClickText(QWidget *widget, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// QTest::qWait and QTest::qWaitFor: events processed meanwhile.
void qWait(int ms);
// The predicate is held by reference for the call.
class WaitCondition {
 public:
  template <typename F>
  WaitCondition(const F &f)  // implicit: any predicate converts
      : f_(&f), call_([](const void *p) { return bool((*static_cast<const F *>(p))()); }) {}
  bool operator()() const { return call_(f_); }

 private:
  const void *f_;
  bool (*call_)(const void *);
};
bool qWaitFor(WaitCondition done, int timeoutMs = 5000);

}  // namespace TestInput
