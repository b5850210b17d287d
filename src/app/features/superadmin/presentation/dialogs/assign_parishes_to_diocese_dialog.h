/*
 * Works on its own copy of the parish list and a list of ticked ids, so the search narrows what is
 * shown but not what is saved. show() is the usual way in: it frames the widget, places its
 * buttons and returns the result.
 */
#pragma once

// Which parishes belong to one diocese: every parish with a tick box, the
// diocese's own ticked at first; the ticked set replaces the diocese's
// parishes on the server.

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "platform/state/provider_container.h"

class QLabel;
class QLineEdit;
#include <QPushButton>
class QVBoxLayout;

namespace sarvel {

class ModalRoute;

class AssignParishesToDioceseDialog : public QWidget {
  Q_OBJECT
 public:
  static QCoro::Task<std::optional<bool>> show(QWidget *context, platform::state::ProviderContainer &container,
                                               QList<SuperadminParishOverview> parishes, QString diocese);

  AssignParishesToDioceseDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                QList<SuperadminParishOverview> parishes, QString diocese, QWidget *parent = nullptr);
  // The constructor puts these buttons in no layout, so whoever frames the widget must place them.
  std::vector<QWidget *> actions() const { return {cancel_, save_}; }
  QList<const SuperadminParishOverview *> filteredParishes() const;
  const QStringList &selectedParishIds() const { return selected_; }

 private:
  void redraw();
  QCoro::Task<> handleSave();

  platform::state::ProviderContainer &container_;
  QPointer<ModalRoute> route_;
  // Filled by the constructor; filteredParishes() hands out pointers into it.
  QList<SuperadminParishOverview> parishes_;
  QString diocese_;
  QString search_;
  // Includes ticked parishes the search currently hides.
  QStringList selected_;
  bool saving_ = false;
  std::optional<QString> error_;
  QLineEdit *searchField_ = nullptr;
  QLabel *counter_ = nullptr;
  QVBoxLayout *list_ = nullptr;
  QLabel *errorLabel_ = nullptr;
  QPushButton *cancel_ = nullptr, *save_ = nullptr;
};

}  // namespace sarvel
