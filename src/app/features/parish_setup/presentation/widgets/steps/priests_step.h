#pragma once

// The priests step: the parish priest in three fields, the other priests as
// a list of rows, and the form that adds or edits one priest.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <optional>

#include "core/parish/domain/entities/priest.h"
#include "platform/state/widget_ref.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace sarvel {

// Ends with the edited priest (accepted) or nothing; stores nothing itself.
class PriestFormDialog : public QDialog {
 public:
  PriestFormDialog(std::optional<Priest> priest, QString parishId, QWidget *parent = nullptr);
  const std::optional<Priest> &result() const { return result_; }
  // Opens the form and calls back with the priest once it is saved.
  static void open(QWidget *context, std::optional<Priest> priest, QString parishId,
                   std::function<void(const Priest &)> onSaved);

 private:
  void save();

  std::optional<Priest> priest_;
  QString parishId_;
  QLineEdit *firstName_ = nullptr;
  QLineEdit *lastName_ = nullptr;
  QLineEdit *title_ = nullptr;
  QCheckBox *isMain_ = nullptr;
  QLabel *firstNameError_ = nullptr;
  QLabel *lastNameError_ = nullptr;
  QLabel *formError_ = nullptr;
  std::optional<Priest> result_;
};

class PriestListTile : public QWidget {
 public:
  PriestListTile(platform::state::ProviderContainer &container, Priest priest, QString parishId,
                 QWidget *parent = nullptr);
  static QString displayName(const Priest &priest);

 private:
  platform::state::ProviderContainer &container_;
  Priest priest_;
  QString parishId_;
};

class PriestsStep : public QWidget {
 public:
  explicit PriestsStep(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~PriestsStep() override;

  // The first main priest, else a blank main priest of the parish.
  static Priest displayedMainPriest(const std::vector<Priest> &priests, const QString &parishId);

 private:
  void rebuild();
  void saveMainPriest();
  QString parishId() const;

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  QLineEdit *firstName_ = nullptr;
  QLineEdit *lastName_ = nullptr;
  QLineEdit *title_ = nullptr;
  QWidget *content_ = nullptr;
  QLabel *status_ = nullptr;
  QLabel *noParishInfo_ = nullptr;
  QWidget *saveMain_ = nullptr;
  QWidget *addPriest_ = nullptr;
  QVBoxLayout *others_ = nullptr;
  std::optional<QString> filledFrom_;
  bool rebuilding_ = false;
};

}  // namespace sarvel
