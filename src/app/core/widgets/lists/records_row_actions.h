#pragma once

// The end of every register table row: edit and print buttons and a "more"
// menu (preview, export of the one record, delete). It only reports the choice.

#include <QWidget>
#include <functional>
#include <qcoro/qcorotask.h>

class QToolButton;

namespace sarvel {

class RecordsMenuPopup;

enum class RecordsRowMenuAction { edit, print, exportRecord, deleteRecord };

class RecordsRowActions : public QWidget {
  Q_OBJECT
 public:
  using OnAction = std::function<QCoro::Task<>(RecordsRowMenuAction)>;
  RecordsRowActions(std::function<void()> onPreview, OnAction onAction, QWidget *parent = nullptr);

  RecordsMenuPopup *openMoreMenu();

 private:
  void run(RecordsRowMenuAction action);

  std::function<void()> onPreview_;
  OnAction onAction_;
  QToolButton *more_ = nullptr;
};

}  // namespace sarvel
