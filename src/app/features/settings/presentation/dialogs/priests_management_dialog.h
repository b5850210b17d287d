#pragma once

// The clergy of the current parish: one form to add or edit a priest, the
// list in the saved order (dragged into another), deletion after a question,
// naming the pastor, and a notice mail to the signed-in account on changes.

#include <QFrame>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/entities/priest.h"
#include "core/utils/ui_language.h"
#include "platform/json/json.h"
#include "platform/state/widget_ref.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace sarvel {

class ModalRoute;

class PriestsManagementDialog : public QFrame {
  Q_OBJECT
 public:
  static inline const QStringList kTitles = {QStringLiteral("ks."),         QStringLiteral("ks. proboszcz"),
                                             QStringLiteral("ks. prałat"),  QStringLiteral("ks. kanonik"),
                                             QStringLiteral("o."),          QStringLiteral("ks. dr"),
                                             QStringLiteral("ks. dziekan"), QStringLiteral("ks. infułat")};

  PriestsManagementDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent = nullptr);
  ~PriestsManagementDialog() override;

  static QString text(UiLang lang, const char *key);
  static QCoro::Task<> present(QWidget *context, platform::state::ProviderContainer &container);

  void setMain(bool isMain);
  void editPriest(const Priest &priest);
  void clearForm();
  void submitForm();
  QCoro::Task<> confirmDelete(Priest priest);
  QCoro::Task<> makePastor(Priest priest);
  // A card dropped at `dropRow` (a gap before that row, the count for the end).
  void moveByDrop(int from, int dropRow);
  std::optional<QString> editingPriestId() const { return editingPriestId_; }
  bool isMain() const { return isMain_; }

 private:
  void rebuildList();
  void refreshForm();
  QWidget *priestCard(const Priest &priest);
  std::optional<QString> parishId();
  QString parishName();
  std::optional<QString> signedInEmail();
  void sendNotice(std::function<QCoro::Task<Json>(class ListmonkService &, QString parish, QString email)> send);
  UiLang lang() const;

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  ModalRoute *route_;
  QLabel *formHeading_ = nullptr;
  QPushButton *vicarSegment_ = nullptr;
  QPushButton *pastorSegment_ = nullptr;
  QWidget *titleChoices_ = nullptr;
  QLineEdit *titleField_ = nullptr;
  QLineEdit *firstNameField_ = nullptr;
  QLineEdit *lastNameField_ = nullptr;
  QLabel *firstNameError_ = nullptr;
  QLabel *lastNameError_ = nullptr;
  QPushButton *cancelButton_ = nullptr;
  QPushButton *submitButton_ = nullptr;
  QLabel *listHeading_ = nullptr;
  QVBoxLayout *listArea_ = nullptr;
  QListWidget *list_ = nullptr;
  QScrollArea *scroll_ = nullptr;
  bool isMain_ = false;
  std::optional<QString> editingPriestId_;
  bool rebuildPending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
