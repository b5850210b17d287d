#pragma once

// The undo and redo key bindings of the command history, installed around
// all pages of the application. A text field with the keyboard focus keeps
// its own undo and redo.

#include <QWidget>

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

struct UndoIntent {};
struct RedoIntent {};

class GlobalUndoRedoShortcuts : public QWidget {
  Q_OBJECT

 public:
  // child may be null; it fills the element.
  GlobalUndoRedoShortcuts(platform::state::ProviderContainer &container, QWidget *child, QWidget *parent = nullptr);

  QWidget *child() const { return child_; }
  // Neither waits for the history.
  void invoke(UndoIntent);
  void invoke(RedoIntent);

 private:
  platform::state::ProviderContainer &container_;
  QWidget *child_;
};

}  // namespace sarvel
