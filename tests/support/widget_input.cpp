/*
 * Each function hands its arguments to QTest unchanged, so the defaults declared in the header
 * reach QTest as they are. QTest takes a null point as the middle of the widget, and QPoint(0, 0)
 * is null too: a click meant for the very corner lands in the centre.
 */
#include "support/widget_input.h"

#include <QTest>

namespace TestInput {

void mouseClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos, int delay) {
  QTest::mouseClick(widget, button, modifiers, pos, delay);
}
void mouseDClick(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos, int delay) {
  QTest::mouseDClick(widget, button, modifiers, pos, delay);
}
void mousePress(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos, int delay) {
  QTest::mousePress(widget, button, modifiers, pos, delay);
}
void mouseRelease(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos, int delay) {
  QTest::mouseRelease(widget, button, modifiers, pos, delay);
}
void mouseMove(QWidget *widget, QPoint pos, int delay) { QTest::mouseMove(widget, pos, delay); }

void keyClick(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, int delay) {
  QTest::keyClick(widget, key, modifiers, delay);
}
void keyClick(QWidget *widget, char key, Qt::KeyboardModifiers modifiers, int delay) {
  QTest::keyClick(widget, key, modifiers, delay);
}
void keyClicks(QWidget *widget, const QString &sequence, Qt::KeyboardModifiers modifiers, int delay) {
  QTest::keyClicks(widget, sequence, modifiers, delay);
}
// Goes one level below keyClick, which works out the text from the key itself; here the caller's
// text travels in the event.
void keyClickText(QWidget *widget, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers) {
  QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

void qWait(int ms) { QTest::qWait(ms); }
// The lambda only borrows the caller's predicate, which lives until this call returns. False means
// the time ran out.
bool qWaitFor(WaitCondition done, int timeoutMs) { return QTest::qWaitFor([&] { return done(); }, timeoutMs); }

}  // namespace TestInput
