#pragma once

// Values given once for the selected records of a batch review: the
// celebrant (with the parish's remembered priests as choices), the year,
// the parish or place and a canonical formula (with the register's ready
// formulas as choices). It changes no record itself.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;

namespace sarvel {

struct BulkFormulaResult {
  std::optional<QString> celebrant;
  std::optional<QString> parish;
  std::optional<QString> year;
  std::optional<QString> formula;
};

class BulkFormulaDialog : public QWidget {
  Q_OBJECT
 public:
  BulkFormulaDialog(int selectedCount, QString registerCode, QStringList rememberedPriests, QWidget *parent = nullptr);

  static QStringList presetFormulas(const QString &registerCode);
  // The four fields, trimmed; an empty one is absent.
  BulkFormulaResult result() const;
  QLineEdit *celebrantField() const { return celebrant_; }
  QLineEdit *yearField() const { return year_; }
  QLineEdit *parishField() const { return parish_; }
  QPlainTextEdit *formulaField() const { return formula_; }

  // The widget's own show() stays beside the dialog's opener.
  using QWidget::show;
  static QCoro::Task<std::optional<BulkFormulaResult>> show(QWidget *context, int selectedCount, QString registerCode,
                                                            QStringList rememberedPriests);

 private:
  QLineEdit *celebrant_ = nullptr;
  QLineEdit *year_ = nullptr;
  QLineEdit *parish_ = nullptr;
  QPlainTextEdit *formula_ = nullptr;
};

}  // namespace sarvel
