#pragma once

// The dialog in which one entry of the marriage register is added or edited:
// the described fields (the act, the date, both spouses, the witnesses, the
// notes) and this register's own: the place and the priest choices, each
// spouse's one name field and both witnesses dictated in one value; the
// parish's defaults for a new entry (place, priest, next act number), the
// merge of dictated or scanned fields with its highlights and undo, and the
// record lock and presence while an existing entry is open.

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/ui/dictation_form_binder.h"
#include "core/registers/ui/minister_choice.h"
#include "core/registers/ui/register_form_dialog.h"
#include "core/registers/ui/register_form_fields.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

class QComboBox;
class QPushButton;

namespace sarvel {

class AiFieldHighlight;
class InlineDictationButton;
class TextEditingController;
class ValidatingField;
class RecordCollaborationSession;

class MarriageEditDialog : public RegisterFormDialog {
  Q_OBJECT
 public:
  static inline const QString kParishPlace = QStringLiteral("__parish__");
  static inline const QString kOtherPlace = QStringLiteral("__other_place__");

  struct Input {
    std::optional<Marriage> record;
    std::optional<QString> parishId;
    bool startDictation = false;
  };

  MarriageEditDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                     QWidget *parent = nullptr);
  ~MarriageEditDialog() override;

  // Opens the dialog; true when an entry was stored.
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               Input input);
  // The opening's completion (place, priest, act number, collaboration).
  QCoro::Task<> complete();
  bool isCompleted() const { return completed_; }

  // A spouse's one name field: the first word, then the rest joined by single spaces.
  struct SplitName {
    QString firstName;
    QString lastName;
    friend bool operator==(const SplitName &, const SplitName &) = default;
  };
  static SplitName splitName(const QString &text);
  static std::optional<registers::MinisterOption> matchPriestByFullName(
      const std::vector<registers::MinisterOption> &priests, const QString &text);
  // The first priest whose last name occurs in the text, ignoring case.
  static std::optional<registers::MinisterOption> matchPriestFuzzy(const std::vector<registers::MinisterOption> &priests,
                                                                   const QString &text);
  // The patch of an edit, in the back end's column names.
  static Json patchOf(const Marriage &marriage);

  TextEditingController *controller(const QString &key) const;
  QComboBox *priestList() const { return priestList_; }
  QComboBox *placeMode() const { return placeMode_; }
  const QString &selectedPriestId() const { return selectedPriestId_; }
  bool isOtherPriest() const { return isOtherPriest_; }
  bool isOtherPlace() const { return isOtherPlace_; }
  const QString &selectedPlaceOption() const { return selectedPlaceOption_; }

  // Dictation and scan filling.
  void applyDictatedFields(const DictationFields &fields);
  void undoDictation();
  QVariantMap formSnapshot() const;
  const QSet<QString> &dictatedFields() const { return dictated_; }
  void openOcrSheet();
  InlineDictationButton *dictationControl() const { return dictation_; }
  AiFieldHighlight *highlight(const QString &key) const { return form_.highlight(key); }

 protected:
  QCoro::Task<std::optional<QString>> store() override;

 private:
  void fillControls(const Marriage &m);
  void choosePlace(const QString &mode);
  void choosePriest(const QString &value);
  void rebuildPriestList();
  void refreshVisibility();
  QCoro::Task<> openOcrSheetDetached();
  void refreshHighlights();
  Marriage fromForm(const Marriage &base) const;
  QCoro::Task<> completeDetached();

  Input input_;
  bool isEdit_;
  bool testSwitch_;
  registers::RegisterFormFields form_;
  // The spouses' one name fields, by key.
  QMap<QString, TextEditingController *> names_;
  ValidatingField *priestField_ = nullptr;
  ValidatingField *placeField_ = nullptr;
  QComboBox *priestList_ = nullptr;
  QComboBox *placeMode_ = nullptr;
  QString parishText_;
  std::vector<registers::MinisterOption> priests_;
  QString selectedPriestId_;
  bool isOtherPriest_ = false;
  QString selectedPlaceOption_ = kParishPlace;
  bool isOtherPlace_ = false;
  QSet<QString> dictated_;
  std::optional<QVariantMap> dictationSnapshot_;
  InlineDictationButton *dictation_ = nullptr;
  std::unique_ptr<RecordCollaborationSession> collaboration_;
  bool completed_ = false;
};

}  // namespace sarvel
