#pragma once

// Undoable commands: a labelled change with execute and undo, built from the
// callbacks of the register that uses it. The history only orders and calls them.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace sarvel {

class UndoableCommand {
 public:
  virtual ~UndoableCommand() = default;
  virtual QString label() const = 0;
  // Performs or repeats the change.
  virtual QCoro::Task<> execute() = 0;
  // Reverses the change.
  virtual QCoro::Task<> undo() = 0;

  // The page the command was made on (its undo arrows show it); empty until
  // the history records it.
  const QString &page() const { return page_; }
  void setPage(QString page) { page_ = std::move(page); }

 private:
  QString page_;
};

using AsyncAction = std::function<QCoro::Task<>()>;

// A labelled change made of two callbacks: what it does and how it is undone.
class CallbackCommand : public UndoableCommand {
 public:
  CallbackCommand(QString label, AsyncAction onExecute, AsyncAction onUndo)
      : label_(std::move(label)), execute_(std::move(onExecute)), undo_(std::move(onUndo)) {}
  QString label() const override { return label_; }
  QCoro::Task<> execute() override { co_await execute_(); }
  QCoro::Task<> undo() override { co_await undo_(); }

 private:
  QString label_;
  AsyncAction execute_;
  AsyncAction undo_;
};

template <typename T>
class AddCommand : public CallbackCommand {
 public:
  using CallbackCommand::CallbackCommand;
};

template <typename T>
class UpdateCommand : public UndoableCommand {
 public:
  using Apply = std::function<QCoro::Task<>(const T &)>;
  UpdateCommand(QString label, T oldValue, T newValue, Apply apply)
      : label_(std::move(label)), old_(std::move(oldValue)), new_(std::move(newValue)), apply_(std::move(apply)) {}
  QString label() const override { return label_; }
  QCoro::Task<> execute() override { co_await apply_(new_); }
  QCoro::Task<> undo() override { co_await apply_(old_); }

 private:
  QString label_;
  T old_;
  T new_;
  Apply apply_;
};

template <typename T>
class DeleteCommand : public CallbackCommand {
 public:
  using CallbackCommand::CallbackCommand;
};

template <typename T>
class BulkDeleteCommand : public UndoableCommand {
 public:
  using IdOf = std::function<QString(const T &)>;
  using DeleteIds = std::function<QCoro::Task<>(const QStringList &)>;
  using Restore = std::function<QCoro::Task<>(const std::vector<T> &)>;

  BulkDeleteCommand(std::vector<T> items, IdOf idOf, DeleteIds onDelete, Restore onRestore,
                    std::optional<QString> label = std::nullopt)
      : items_(std::move(items)),
        idOf_(std::move(idOf)),
        delete_(std::move(onDelete)),
        restore_(std::move(onRestore)),
        label_(label ? *label
                     : QStringLiteral("Usunięto ") + QString::number(items_.size()) + QStringLiteral(" rekordów")) {}

  QString label() const override { return label_; }
  QCoro::Task<> execute() override {
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(items_.size()));
    for (const auto &item : items_) ids.append(idOf_(item));
    co_await delete_(ids);
  }
  QCoro::Task<> undo() override { co_await restore_(items_); }
  const std::vector<T> &items() const { return items_; }

 private:
  std::vector<T> items_;
  IdOf idOf_;
  DeleteIds delete_;
  Restore restore_;
  QString label_;
};

}  // namespace sarvel
