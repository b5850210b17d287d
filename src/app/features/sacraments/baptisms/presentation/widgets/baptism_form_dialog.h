#pragma once

// The dialog in which one entry of the baptism register is added or edited:
// five sections of fields, the parish's defaults for a new entry (place,
// minister, next act number), the date order check, the minister choice, the
// merge of dictated or scanned fields, and the record lock while editing.

#include <QMap>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/ui/dictation_form_binder.h"
#include "core/widgets/forms/validated_dropdown_field.h"
#include "core/registers/ui/minister_choice.h"
#include "core/registers/ui/register_form_dialog.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace sarvel {

class AiFieldHighlight;
class InlineDictationButton;
class TextEditingController;
class ValidatingField;
class RecordCollaborationSession;

class BaptismFormDialog : public RegisterFormDialog {
  Q_OBJECT
 public:
  static inline const QString kParishPlace = QStringLiteral("__parish__");
  static inline const QString kOtherPlace = QStringLiteral("__other_place__");

  struct Input {
    std::optional<Baptism> record;
    std::optional<QString> parishId;
    bool startDictation = false;
  };

  BaptismFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                    QWidget *parent = nullptr);
  ~BaptismFormDialog() override;

  // Opens the dialog; true when an entry was stored.
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               Input input);
  // The opening's completion (context, place, minister, act number, collaboration).
  QCoro::Task<> complete();
  bool isCompleted() const { return completed_; }

  // Dictation and scan filling.
  void applyDictatedFields(const DictationFields &fields);
  void undoDictation();
  QVariantMap formSnapshot() const;
  const QSet<QString> &dictatedFields() const { return dictated_; }
  void openOcrSheet();
  InlineDictationButton *dictationControl() const { return dictation_; }
  AiFieldHighlight *highlight(const QString &key) const { return highlights_.value(key); }
  // The class of a dictated union text.
  static std::optional<ParentsConnectionType> classifyUnion(const QString &text);

  TextEditingController *controller(const QString &key) const;
  QComboBox *ministerList() const { return ministerList_; }
  QComboBox *placeMode() const { return placeMode_; }
  QComboBox *unionList() const { return union_; }
  QCheckBox *motherSameAddress() const { return sameAddress_; }
  const QString &selectedPriestId() const { return selectedPriestId_; }
  bool isOtherPriest() const { return isOtherPriest_; }
  static QString parentsConnectionToString(ParentsConnectionType value);

 protected:
  std::optional<QString> checkBeforeSave() override;
  void writeForm() override;
  QCoro::Task<std::optional<QString>> store() override;

 private:
  TextEditingController *addController(const QString &key);
  void fillControls(const Baptism &b);
  void setPlaceMode(const QString &mode);
  void rebuildMinisterList();
  void choosePriest(const QString &value);
  void takePriest(const registers::MinisterOption &p);
  void onFullNameTyped(const QString &text);
  void setUnion(std::optional<ParentsConnectionType> value);
  void refreshVisibility();
  void applyMinisterSaveRule();
  QCoro::Task<> completeDetached();
  QCoro::Task<> openOcrSheetDetached();
  void refreshHighlights();
  // A typed age; nullopt when the text is not a number.
  static std::optional<int> ageOf(const QString &text);

  Input input_;
  bool isEdit_;
  QMap<QString, TextEditingController *> controllers_;
  QMap<QString, ValidatingField *> fields_;
  QComboBox *ministerList_ = nullptr;
  QLabel *ministerHint_ = nullptr;
  QComboBox *placeMode_ = nullptr;
  ValidatedDropdownField<ParentsConnectionType> *unionField_ = nullptr;
  QComboBox *union_ = nullptr;  // the union field's own
  QCheckBox *sameAddress_ = nullptr;
  QString placeModeValue_ = kParishPlace;
  QString parishText_;
  std::vector<registers::MinisterOption> priests_;
  QString selectedPriestId_;
  bool isOtherPriest_ = false;
  std::optional<ParentsConnectionType> union_value_;
  bool isMotherAddressSameAsFather_ = false;
  QSet<QString> dictated_;
  std::optional<QVariantMap> dictationSnapshot_;
  QString dictationPlaceMode_;
  QMap<QString, AiFieldHighlight *> highlights_;
  InlineDictationButton *dictation_ = nullptr;
  std::unique_ptr<RecordCollaborationSession> collaboration_;
  bool completed_ = false;
  bool filling_ = false;
};

}  // namespace sarvel
