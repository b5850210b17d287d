#pragma once

// One recognised record checked and corrected before its batch is saved:
// the act's place in the book, the register's own fields under its own
// captions, the notes. Confirming gives a copy that counts as verified
// (confidence 1, no warnings); an emptied field keeps the earlier value.

#include <QHash>
#include <QString>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/registers/parish_record_dto.h"

class QLineEdit;
class QPlainTextEdit;

namespace sarvel {

class InlineEditRecordDialog : public QWidget {
  Q_OBJECT
 public:
  InlineEditRecordDialog(ParishRecordDto record, QString registerCode, QWidget *parent = nullptr);

  // The layout chosen for the code: "chrzest", ..., "ofiara", or "generic".
  static QString layoutFor(const QString &registerCode);
  // The text field of a record field ("actNumber", "notes", ...), shown or not.
  QLineEdit *field(const QString &name) const { return fields_.value(name); }
  QPlainTextEdit *notesField() const { return notes_; }
  // The record as the fields now read.
  ParishRecordDto result() const;

  // The widget's own show() stays beside the dialog's opener.
  using QWidget::show;
  // The corrected record, or none when left without "Zatwierdź".
  static QCoro::Task<std::optional<ParishRecordDto>> show(QWidget *context, ParishRecordDto record,
                                                          QString registerCode);

 private:
  QLineEdit *addField(const QString &name, const QString &text);
  ParishRecordDto record_;
  QHash<QString, QLineEdit *> fields_;
  QPlainTextEdit *notes_ = nullptr;
};

}  // namespace sarvel
