#pragma once

// The operator's form for a parish's identifying data, address, contacts,
// pastor and bank account. An emptied field clears the stored value.

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"

class QComboBox;
class QLabel;
class QLineEdit;
#include <QPushButton>

namespace sarvel {

class ModalRoute;

class EditParishDetailsDialog : public QWidget {
  Q_OBJECT
 public:
  // Reads the parish's configuration first, then opens the form.
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               SuperadminParishOverview parish);

  EditParishDetailsDialog(platform::state::ProviderContainer &container, ModalRoute *route, SuperadminParishOverview parish,
                          std::optional<Json> configuration, QWidget *parent = nullptr);
  std::vector<QWidget *> actions() const { return {cancel_, save_}; }

 private:
  QCoro::Task<> save();
  void refresh();

  platform::state::ProviderContainer &container_;
  QPointer<ModalRoute> route_;
  SuperadminParishOverview parish_;
  bool saving_ = false;
  QMap<QString, QLineEdit *> fields_;
  QMap<QString, QString> initial_;
  QComboBox *diocese_ = nullptr;
  std::optional<QString> selectedDiocese_;
  QLabel *error_ = nullptr;
  QPushButton *cancel_ = nullptr, *save_ = nullptr;
};

}  // namespace sarvel
