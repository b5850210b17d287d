#include "core/utils/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>
#include <coroutine>
#include <qcoro/qcorotask.h>
#include <utility>

namespace sarvel {
namespace {

QString filterOf(const QString &label, const QStringList &extensions) {
  QStringList patterns;
  for (const auto &ext : extensions) patterns << QStringLiteral("*.") + ext;
  return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// The dialog's answer, taken while the dialog still exists. A dialog deleted
// on close is gone before any resumption queued to it runs, so the answer is
// read in the dialog's own signal and the wait resumes from the event loop.
class DialogAnswer {
 public:
  explicit DialogAnswer(QFileDialog *dialog) : dialog_(dialog) {}
  // Moved only before the wait starts, while nothing is connected yet.
  DialogAnswer(DialogAnswer &&) = default;
  DialogAnswer(const DialogAnswer &) = delete;
  DialogAnswer &operator=(const DialogAnswer &) = delete;
  ~DialogAnswer() {
    QObject::disconnect(finished_);
    QObject::disconnect(destroyed_);
  }

  bool await_ready() const noexcept { return dialog_.isNull(); }
  void await_suspend(std::coroutine_handle<> waiting) {
    waiting_ = waiting;
    finished_ = QObject::connect(dialog_.data(), &QDialog::finished, [this](int code) {
      if (code == QDialog::Accepted && dialog_ && !dialog_->selectedFiles().isEmpty())
        answer_ = dialog_->selectedFiles().constFirst();
      if (dialog_) dialog_->deleteLater();
      resumeLater();
    });
    // Closed with its window, unanswered.
    destroyed_ = QObject::connect(dialog_.data(), &QObject::destroyed, [this] { resumeLater(); });
  }
  std::optional<QString> await_resume() { return std::move(answer_); }

 private:
  void resumeLater() {
    QObject::disconnect(finished_);
    QObject::disconnect(destroyed_);
    if (!waiting_) return;
    const std::coroutine_handle<> waiting = std::exchange(waiting_, nullptr);
    QMetaObject::invokeMethod(qApp, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
  }

  QPointer<QFileDialog> dialog_;
  std::optional<QString> answer_;
  std::coroutine_handle<> waiting_;
  QMetaObject::Connection finished_;
  QMetaObject::Connection destroyed_;
};

// Opens the dialog window-modal without a nested event loop and waits for its answer.
QCoro::Task<std::optional<QString>> runDialog(QPointer<QFileDialog> dialog) {
  if (!dialog) co_return std::nullopt;
  dialog->open();
  co_return co_await DialogAnswer(dialog.data());
}

// Where an office keeps its files, not the folder the program was started
// in: the documents folder, or the home folder where the desktop has none.
QString officeFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

class NativeFileDialogs : public FileDialogs {
 public:
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList extensions) override {
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(filterOf(extensions.join(QStringLiteral(", ")).toUpper(), extensions));
    dialog->setDirectory(officeFolder());
    co_return co_await runDialog(dialog);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString suggestedName, QString filterLabel,
                                                   QStringList extensions) override {
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (!extensions.isEmpty()) {
      dialog->setNameFilter(filterOf(filterLabel.isEmpty() ? extensions.join(QStringLiteral(", ")).toUpper() : filterLabel,
                                     extensions));
      dialog->setDefaultSuffix(extensions.first());
    }
    dialog->setDirectory(officeFolder());
    dialog->selectFile(suggestedName);
    co_return co_await runDialog(dialog);
  }
};

FileDialogs *installedDialogs = nullptr;

}  // namespace

FileDialogs &FileDialogs::instance() {
  static NativeFileDialogs native;
  return installedDialogs ? *installedDialogs : native;
}

void FileDialogs::setInstance(FileDialogs *dialogs) { installedDialogs = dialogs; }

QCoro::Task<QStringList> FileDialogs::pickOpenFiles(QStringList extensions) {
  auto picking = pickOpenFile(std::move(extensions));
  const std::optional<QString> one = co_await picking;
  co_return one ? QStringList{*one} : QStringList{};
}

}  // namespace sarvel
