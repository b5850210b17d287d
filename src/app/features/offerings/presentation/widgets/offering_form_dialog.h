#pragma once

// The dialog in which the office records one offering or corrects one:
// category, amount, payment method, date, description and donor, saved
// through the undoable commands of the book.

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QVariantMap>
#include <optional>
#include <vector>

#include "features/offerings/domain/entities/offering.h"
#include "features/offerings/domain/entities/offering_category.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace sarvel {

class ValidatedDateField;
class AiFieldHighlight;
class InlineDictationButton;
namespace platform::state {
class ProviderContainer;
}

class OfferingFormDialog : public QDialog {
  Q_OBJECT

 public:
  OfferingFormDialog(platform::state::ProviderContainer &container, std::optional<OfferingEntity> edited,
                     std::vector<OfferingCategoryEntity> categories, QWidget *parent = nullptr,
                     bool startDictation = false);

  // The amount text as the form reads it ("12,50" is 12.5); none when empty or not above zero.
  static std::optional<double> amountOf(const QString &text);

  // Validates and saves; closes with accept() when the book took it.
  void save();

  // A dictated field map: empty fields take their values, a filled one only
  // on a spoken correction or when dictation filled it; the proposed date of
  // a new offering is not a typed value.
  void applyDictatedFields(const QVariantMap &map);
  void undoDictation();
  QVariantMap formSnapshot() const;
  InlineDictationButton *dictationControl() const { return dictation_; }
  AiFieldHighlight *highlight(const QString &key) const { return highlights_.value(key); }
  const QSet<QString> &dictatedFields() const { return dictated_; }

 private:
  void scanIntoForm();
  platform::state::ProviderContainer &container_;
  std::optional<OfferingEntity> edited_;
  QDateTime date_;
  QComboBox *category_;
  QLineEdit *amount_;
  QComboBox *method_;
  ValidatedDateField *dateEdit_;
  QLineEdit *description_;
  QLineEdit *donor_;
  QLabel *categoryError_;
  QLabel *amountError_;
  QLabel *saveError_;
  QPushButton *saveButton_;
  bool saving_ = false;
  bool dateTouched_ = false;
  InlineDictationButton *dictation_ = nullptr;
  QHash<QString, AiFieldHighlight *> highlights_;
  QSet<QString> dictated_;
  std::optional<QVariantMap> beforeDictation_;
};

}  // namespace sarvel
