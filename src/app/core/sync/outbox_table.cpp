/*
 * Keeps the synchronised tables in one constant array and answers each look-up by scanning it. A
 * table name goes through fromDbName to its row, whose priority the outbox writer stores with the
 * entry it queues.
 */
#include "core/sync/outbox_table.h"

#include <array>

namespace sarvel {
namespace {

using T = OutboxTable;
// Rows follow the order of the Member enum, which values() promises and the compiler does not
// check. The size is spelled out, so a new member needs its row here and a higher count; a
// mismatch does not compile, as OutboxTable has no default constructor.
constexpr std::array<OutboxTable, 26> members{{
    {T::parishes, "parishes", "parishes", 2},
    {T::parishConfigurations, "parishConfigurations", "parish_configurations", 1},
    {T::priests, "priests", "priests", 1},
    {T::masses, "masses", "masses", 2},
    {T::intentionTypes, "intentionTypes", "intention_types", 0},
    {T::intentions, "intentions", "intentions", 2},
    {T::massSchedules, "massSchedules", "mass_schedules", 1},
    {T::families, "families", "families", 2},
    {T::familyMembers, "familyMembers", "family_members", 2},
    {T::familyCardVersions, "familyCardVersions", "family_card_versions", 1},
    {T::familyCardPeople, "familyCardPeople", "family_card_people", 2},
    {T::familyCardCouples, "familyCardCouples", "family_card_couples", 2},
    {T::familyCardChildren, "familyCardChildren", "family_card_children", 2},
    {T::familyCardOtherResidents, "familyCardOtherResidents", "family_card_other_residents", 2},
    {T::familyRoles, "familyRoles", "family_roles", 1},
    {T::familyAuditLogs, "familyAuditLogs", "family_audit_logs", 0},
    {T::baptisms, "baptisms", "baptisms", 2},
    {T::confirmations, "confirmations", "confirmations", 2},
    {T::marriages, "marriages", "marriages", 2},
    {T::funerals, "funerals", "funerals", 2},
    {T::firstCommunions, "firstCommunions", "first_communions", 2},
    {T::offerings, "offerings", "offerings", 2},
    {T::offeringCategories, "offeringCategories", "offering_categories", 0},
    {T::fundraisingCampaigns, "fundraisingCampaigns", "fundraising_campaigns", 1},
    {T::newsletterCampaigns, "newsletterCampaigns", "newsletter_campaigns", 1},
    {T::twoFactorAuth, "twoFactorAuth", "two_factor_auth", 2},
}};

}  // namespace

// The span views the static array, so it stays valid after the call.
std::span<const OutboxTable> OutboxTable::values() { return members; }

std::optional<OutboxTable> OutboxTable::fromDbName(const QString &name) {
  for (const auto &m : members)
    if (name == QLatin1String(m.dbName_)) return m;
  return std::nullopt;
}

int OutboxTable::priorityOf(const QString &tableName) {
  const auto member = fromDbName(tableName);
  // "intention_types" gives 0, but "intentionTypes" gives 1: only the SQL name matches, and a miss
  // falls back silently.
  return member ? member->priority() : defaultPriority;
}

// The literals are ASCII, so decoding them as Latin-1 leaves them unchanged.
QString OutboxTable::name() const { return QString::fromLatin1(name_); }
QString OutboxTable::dbName() const { return QString::fromLatin1(dbName_); }

}  // namespace sarvel
