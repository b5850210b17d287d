#pragma once

// The history of one household's card: the yearly versions and the family
// audit log, with date, entity and action filters over the log, and a small
// summary of a version. It only reads.

#include <QDate>
#include <QWidget>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "data/local/tables/family_card_versions_table.h"
#include "features/families/data/services/family_audit_service.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
class WidgetRef;
}  // namespace sarvel::platform::state

namespace sarvel {

class ModalRoute;

struct FamilyAuditFilters {
  std::optional<QDate> from;
  std::optional<QDate> to;
  std::optional<AuditEntityType> entityType;
  std::optional<AuditAction> action;
  bool any() const { return from || to || entityType || action; }
};

class FamilyCardHistoryDialog : public QWidget {
  Q_OBJECT
 public:
  FamilyCardHistoryDialog(platform::state::ProviderContainer &container, QString familyId, ModalRoute *route = nullptr,
                          QWidget *parent = nullptr);
  ~FamilyCardHistoryDialog() override;
  static QCoro::Task<> show(QWidget *context, platform::state::ProviderContainer &container, QString familyId);

  // The entries the filters keep, in their order: after the start of the
  // from-day, before the end of the to-day, of the type and of the action.
  static std::vector<FamilyAuditLog> filtered(const std::vector<FamilyAuditLog> &entries, const FamilyAuditFilters &f);
  // dd.MM.yyyy; "—" for none or the year 0.
  static QString dateText(const std::optional<QDateTime> &when);

  void setFilters(FamilyAuditFilters filters);
  const FamilyAuditFilters &filters() const { return filters_; }
  QCoro::Task<> showVersionSummary(data::local::FamilyCardVersion version);

 private:
  void redraw();
  void redrawVersions();
  void redrawAudit();
  QCoro::Task<> pickDate(bool from);

  platform::state::ProviderContainer &container_;
  QString familyId_;
  ModalRoute *route_;
  std::unique_ptr<platform::state::WidgetRef> ref_;
  FamilyAuditFilters filters_;
  QPushButton *fromButton_;
  QPushButton *toButton_;
  QComboBox *entityBox_;
  QComboBox *actionBox_;
  QPushButton *clearButton_;
  QTabWidget *tabs_;
  QVBoxLayout *versionsList_;
  QVBoxLayout *auditList_;
};

}  // namespace sarvel
