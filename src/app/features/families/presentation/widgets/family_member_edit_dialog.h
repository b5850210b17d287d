#pragma once

#include <vector>

// One person of a household: name, group and function, the dates of birth,
// wedding and death, place of birth, contact and whether the person died.
// It stores nothing: the finished member goes to the opener's callback.

#include <QDateTime>
#include <QHash>
#include <qcoro/qcorotask.h>
#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

#include "features/families/domain/entities/family_member.h"
#include <QVariantMap>

#include "core/registers/ui/field_merge_report.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace sarvel {

class AiFieldHighlight;
class ValidatedDateField;

class ModalRoute;
class TextEditingController;

class FamilyMemberEditDialog : public QWidget {
  Q_OBJECT
 public:
  using OnSave = std::function<void(const FamilyMember &)>;

  FamilyMemberEditDialog(QString familyId, FamilyMember member, OnSave onSave, ModalRoute *route = nullptr,
                         QWidget *parent = nullptr);

  // The group's choice text and default function; "other" for any other value.
  static QString roleLabel(const QString &role);
  static QString roleToDefaultFunction(const QString &role);
  // The group a dictated text names: parent, child, grandparent, else other.
  static QString roleFromKeywords(const QString &text);

  // Hands the member to the callback and closes; false when a name is blank.
  bool submit();
  // A dictated or scanned field map merged into the fields (an empty field
  // is filled, a typed one only corrected on request); the merge's report.
  FieldMergeReport applyDictatedFields(const QVariantMap &map);
  const QSet<QString> &filledKeys() const { return filled_; }
  void undoDictation();
  // One scanned record read into the fields, as dictation is.
  QCoro::Task<> openOcrSheet();
  bool isMarked(const QString &key) const;
  QString lastMergeMessage() const { return lastMerge_; }
  // The member the fields describe now.
  FamilyMember memberFromFields() const;

 private:
  void setDateText(QLineEdit *field, const std::optional<QDateTime> &date);
  std::optional<QDateTime> dateOf(const QLineEdit *field) const;
  void updateRoleLine();
  QVariantMap fieldTexts() const;
  void refreshMarks();

  QString familyId_;
  FamilyMember member_;
  OnSave onSave_;
  ModalRoute *route_;
  QString role_;
  QLineEdit *firstName_;
  QLineEdit *lastName_;
  QComboBox *group_;
  QLineEdit *function_;
  QLineEdit *birth_;
  QLineEdit *wedding_;
  QLineEdit *placeOfBirth_;
  QLineEdit *contact_;
  QCheckBox *deceased_;
  QLineEdit *death_;
  // The date lines' fields: their checks and the reasons under them.
  std::vector<ValidatedDateField *> dateFields_;
  QLabel *roleLine_;
  QLabel *firstNameError_;
  QLabel *lastNameError_;
  QSet<QString> filled_;
  std::optional<QVariantMap> snapshot_;
  QHash<QString, AiFieldHighlight *> marks_;
  QString lastMerge_;
  TextEditingController *first_, *last_, *functionText_, *birthText_, *weddingText_, *place_, *contactText_, *deathText_;
};

}  // namespace sarvel
