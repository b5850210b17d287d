#pragma once

// The history of one household as the office keeps it: one row of
// family_audit_logs per logged action, and a watch over the rows of one
// household. No outbox entry: the rows reach the back end through the
// backfill of unsynchronised rows.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "platform/json/json.h"
#include "platform/state/stream.h"

namespace sarvel::data::local {
class AppDatabase;
struct FamilyAuditLogRow;
}  // namespace sarvel::data::local

namespace sarvel {

enum class AuditAction { create, update, delete_, view, export_, print, restore };
enum class AuditEntityType {
  family,
  familyMember,
  familyCard,
  familyCardVersion,
  familyCardPerson,
  familyCardCouple,
  familyCardChild,
  familyCardOtherResident,
  familyCardReport,
};

struct AuditActionExtension {
  static QString storedText(AuditAction action);
  static QString label(AuditAction action);
  // The value of that stored text; update for any other text.
  static AuditAction fromString(const QString &text);
  // The action the callers choose from a word: "delete", "create", else update.
  static AuditAction fromWord(const QString &word);
};

struct AuditEntityTypeExtension {
  static QString storedText(AuditEntityType type);
  static QString displayText(AuditEntityType type);
  // The value of that stored text; family for any other text.
  static AuditEntityType fromString(const QString &text);
};

struct FamilyAuditLog {
  QString id;
  QString parishId;
  AuditEntityType entityType = AuditEntityType::family;
  QString entityId;
  AuditAction action = AuditAction::update;
  std::optional<QString> userId;
  std::optional<QString> userName;
  std::optional<Json> previousData;
  std::optional<Json> newData;
  std::optional<QString> description;
  QDateTime timestamp;
  std::optional<QString> versionId;
  std::optional<QString> familyId;

  bool operator==(const FamilyAuditLog &) const = default;
};

class FamilyAuditService {
 public:
  // The user name stored when the signed-in user has no e-mail.
  static QString anonymousUserName() { return QStringLiteral("Kancelaria"); }

  explicit FamilyAuditService(std::shared_ptr<data::local::AppDatabase> database) : database_(std::move(database)) {}

  QCoro::Task<> logAction(AuditAction action, QString description, QString entityId, QString familyId, QString parishId,
                          std::optional<QString> userId, std::optional<QString> userName) const;
  // Newest first, whatever their parish or deletion; a data text that is not
  // a JSON object fails the emission.
  platform::state::Stream<std::vector<FamilyAuditLog>> watchLogsForFamily(QString familyId) const;

  static FamilyAuditLog mapToEntity(const data::local::FamilyAuditLogRow &row);

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
