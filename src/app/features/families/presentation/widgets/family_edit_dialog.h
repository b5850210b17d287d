#pragma once

// The household card: name, address, the pastoral-attention switch, the
// church wedding date and the household's members grouped as parents,
// children and other residents. A new household is stored with its members
// in one transaction; a stored one's member changes are written at once.
// Every successful save writes one family audit entry.

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVariantMap>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/ui/field_merge_report.h"
#include "features/families/domain/entities/family.h"
#include "features/families/domain/entities/family_member.h"
#include "platform/state/stream.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class AiFieldHighlight;
class ValidatedDateField;

class ModalRoute;
class TextEditingController;

class FamilyEditDialog : public QWidget {
  Q_OBJECT
 public:
  // With startDictation the dictation listens as the dialog opens (the list's "Dyktuj akt").
  FamilyEditDialog(platform::state::ProviderContainer &container, Family family, bool isNew,
                   ModalRoute *route = nullptr, QWidget *parent = nullptr, bool startDictation = false);
  ~FamilyEditDialog() override;

  // Opens the dialog; true after a save.
  static QCoro::Task<bool> open(QWidget *context, platform::state::ProviderContainer &container, Family family,
                                bool isNew, bool startDictation = false);

  // Validates, writes and closes; stays open with the error shown on failure.
  QCoro::Task<bool> save();
  // The member dialog's answer for a new member of `role` with `function`,
  // and for an edit; how the member is stored depends on the household.
  QCoro::Task<> memberAdded(FamilyMember member);
  QCoro::Task<> memberEdited(FamilyMember member);
  QCoro::Task<> memberDeleted(QString memberId);
  // A new member of the household as the add buttons make it.
  FamilyMember newMember(const QString &function, const QString &role) const;

  // A dictated or scanned field map merged into the household fields (and,
  // for a new household, its dictated members); the report is also shown.
  FieldMergeReport applyDictatedFields(const QVariantMap &map);
  void undoDictation();
  // One scanned household card read into the fields.
  QCoro::Task<> openOcrSheet();
  const QSet<QString> &filledKeys() const { return filled_; }
  bool isMarked(const QString &key) const;
  QString lastMergeMessage() const { return lastMerge_; }

  const std::vector<FamilyMember> &members() const { return members_; }
  const std::optional<QDateTime> &weddingDate() const { return wedding_; }
  void setWeddingDate(std::optional<QDateTime> date);
  QString errorText() const;

 private:
  // A new household's town and postal code from the parish configuration, where the fields are empty.
  void fillParishTown();
  void rebuildMembers();
  QWidget *memberRow(int position, const FamilyMember &member);
  // `key` names the slot's widgets ("M", "Ż") in every language.
  QWidget *parentSlot(const QString &title, const QString &key, const QString &letter,
                      const std::optional<FamilyMember> &member, const QString &function);
  void addMemberVia(const QString &function, const QString &role);
  void editMemberVia(const FamilyMember &member);
  void confirmDelete(const FamilyMember &member);
  QVariantMap fieldTexts() const;
  void refreshMarks();
  QCoro::Task<> logAudit(QString action, QString description, QString familyId, QString parishId);

  platform::state::ProviderContainer &container_;
  Family family_;
  bool isNew_;
  QPointer<ModalRoute> route_;
  std::optional<QDateTime> wedding_;
  std::vector<FamilyMember> members_;
  QSet<QString> filled_;
  std::optional<QVariantMap> snapshot_;
  QHash<QString, AiFieldHighlight *> marks_;
  QString lastMerge_;
  bool saving_ = false;
  platform::state::Subscription watching_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  QLineEdit *name_, *street_, *house_, *apartment_, *postal_, *city_, *notes_;
  TextEditingController *nameText_, *streetText_, *houseText_, *apartmentText_, *postalText_, *cityText_, *notesText_;
  QLineEdit *weddingField_;
  ValidatedDateField *weddingBox_;
  QCheckBox *attention_;
  QVBoxLayout *membersBox_;
  QLabel *error_;
  QPushButton *save_;
};

}  // namespace sarvel
