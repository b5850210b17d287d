#pragma once

// The dialog in which one entry of the marriage register is added or edited:
// the act, the place and the priest, both spouses and the witnesses, the
// parish's defaults for a new entry (place, priest, next act number), and the
// record lock and presence while an existing entry is open.

#include <QMap>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/ui/minister_choice.h"
#include "core/registers/ui/register_form_dialog.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

class QComboBox;
class QPushButton;

namespace sarvel {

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
  // What the capture controls ask for; dictation and scan are wired here later.
  enum class Capture { dictation, scan };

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
  // The patch of an edit, in the back end's column names.
  static Json patchOf(const Marriage &marriage);

  TextEditingController *controller(const QString &key) const;
  QComboBox *priestList() const { return priestList_; }
  QComboBox *placeMode() const { return placeMode_; }
  const QString &selectedPriestId() const { return selectedPriestId_; }
  bool isOtherPriest() const { return isOtherPriest_; }
  bool isOtherPlace() const { return isOtherPlace_; }
  // The capture requests made so far (the controls' single hook).
  const std::vector<Capture> &captureRequests() const { return captures_; }

 protected:
  QCoro::Task<std::optional<QString>> store() override;

 private:
  TextEditingController *addController(const QString &key);
  void addField(class QVBoxLayout *section, ValidatingField *field, const QString &key);
  void fillControls(const Marriage &m);
  void choosePlace(const QString &mode);
  void choosePriest(const QString &value);
  void rebuildPriestList();
  void refreshVisibility();
  void requestCapture(Capture kind);
  std::optional<QString> optionalText(const QString &key) const;
  std::optional<QDateTime> optionalDate(const QString &key) const;
  Marriage fromForm(const Marriage &base) const;
  QCoro::Task<> completeDetached();

  Input input_;
  bool isEdit_;
  bool testSwitch_;
  QMap<QString, TextEditingController *> controllers_;
  QMap<QString, ValidatingField *> fields_;
  QComboBox *priestList_ = nullptr;
  QComboBox *placeMode_ = nullptr;
  QString parishText_;
  std::vector<registers::MinisterOption> priests_;
  QString selectedPriestId_;
  bool isOtherPriest_ = false;
  QString selectedPlaceOption_ = kParishPlace;
  bool isOtherPlace_ = false;
  std::vector<Capture> captures_;
  std::unique_ptr<RecordCollaborationSession> collaboration_;
  bool completed_ = false;
};

}  // namespace sarvel
