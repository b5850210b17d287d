#include "core/utils/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <qcoro/qcorosignal.h>

namespace sarvel {
namespace {

QString filterOf(const QString &label, const QStringList &extensions) {
  QStringList patterns;
  for (const auto &ext : extensions) patterns << QStringLiteral("*.") + ext;
  return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Opens the dialog window-modal without a nested event loop and waits for its answer.
QCoro::Task<std::optional<QString>> runDialog(QPointer<QFileDialog> dialog) {
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  const int code = co_await qCoro(dialog.data(), &QDialog::finished);
  if (!dialog || code != QDialog::Accepted || dialog->selectedFiles().isEmpty()) co_return std::nullopt;
  co_return dialog->selectedFiles().first();
}

class NativeFileDialogs : public FileDialogs {
 public:
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList extensions) override {
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(filterOf(extensions.join(QStringLiteral(", ")).toUpper(), extensions));
    co_return co_await runDialog(dialog);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString suggestedName, QString filterLabel,
                                                   QStringList extensions) override {
    QPointer<QFileDialog> dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(filterOf(filterLabel, extensions));
    if (!extensions.isEmpty()) dialog->setDefaultSuffix(extensions.first());
    dialog->selectFile(suggestedName);
    co_return co_await runDialog(dialog);
  }
};

FileDialogs *installed = nullptr;

}  // namespace

FileDialogs &FileDialogs::instance() {
  static NativeFileDialogs native;
  return installed ? *installed : native;
}

void FileDialogs::setInstance(FileDialogs *dialogs) { installed = dialogs; }

QCoro::Task<QStringList> FileDialogs::pickOpenFiles(QStringList extensions) {
  auto picking = pickOpenFile(std::move(extensions));
  const std::optional<QString> one = co_await picking;
  co_return one ? QStringList{*one} : QStringList{};
}

}  // namespace sarvel
