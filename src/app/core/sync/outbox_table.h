#pragma once

// The closed list of synchronised tables and their outbox priorities: the
// engine sends entries of higher priority first.

#include <QString>
#include <optional>
#include <span>

namespace sarvel {

class OutboxTable {
 public:
  enum Member {
    parishes,
    parishConfigurations,
    priests,
    masses,
    intentionTypes,
    intentions,
    massSchedules,
    families,
    familyMembers,
    familyCardVersions,
    familyCardPeople,
    familyCardCouples,
    familyCardChildren,
    familyCardOtherResidents,
    familyRoles,
    familyAuditLogs,
    baptisms,
    confirmations,
    marriages,
    funerals,
    firstCommunions,
    offerings,
    offeringCategories,
    fundraisingCampaigns,
    newsletterCampaigns,
    twoFactorAuth,
  };

  // A table outside the list is sent with this priority.
  static constexpr int defaultPriority = 1;

  // Every member in declaration order.
  static std::span<const OutboxTable> values();
  // The member whose table name equals name exactly (letter case counts).
  static std::optional<OutboxTable> fromDbName(const QString &name);
  // The priority of a table name, defaultPriority when it is not listed.
  static int priorityOf(const QString &tableName);

  Member member() const { return member_; }
  QString name() const;    // "familyRoles"
  QString dbName() const;  // "family_roles"
  int priority() const { return priority_; }
  QString toString() const { return QStringLiteral("OutboxTable.") + name(); }
  bool operator==(const OutboxTable &other) const { return member_ == other.member_; }

  constexpr OutboxTable(Member member, const char *name, const char *dbName, int priority)
      : member_(member), name_(name), dbName_(dbName), priority_(priority) {}

 private:
  Member member_;
  const char *name_;
  const char *dbName_;
  int priority_;
};

}  // namespace sarvel
