// The kinds' roles by table, which the code below the kinds reads (the sync
// engine, the local schema's indexes): the same columns as the kinds' field
// tables give those roles, and the act number each table's clash rule checks.

#include <gtest/gtest.h>

#include "core/registers/register_field_roles.h"
#include "core/sync/act_number_clash.h"
#include "data/local/tables/kind_roles.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"

using namespace sarvel;

namespace {

template <typename Kind>
void expectSameRoles(const char *table) {
  SCOPED_TRACE(table);
  const auto *byTable = data::local::kindRolesOf(QString::fromLatin1(table));
  ASSERT_NE(byTable, nullptr);
  const registers::RoleColumns fields = registers::roleColumnsOf(Kind::fields());
  EXPECT_EQ(byTable->actNumber, fields.actNumber);
  EXPECT_EQ(byTable->firstName, fields.firstName);
  EXPECT_EQ(byTable->lastName, fields.lastName);
  EXPECT_EQ(byTable->mainDate, fields.mainDate);
}

TEST(KindRoles, TablesGiveTheColumnsTheirKindsFieldTablesGive) {
  expectSameRoles<BaptismColumnsKind>("baptisms");
  expectSameRoles<ConfirmationKind>("confirmations");
  expectSameRoles<FirstCommunionKind>("first_communions");
  expectSameRoles<FuneralKind>("funerals");
  expectSameRoles<MarriageKind>("marriages");
  // Who performed a funeral, where the deceased rests (as the back end's
  // shared names, minister and place of burial, read them) and of what they died.
  const auto *funerals = data::local::kindRolesOf(u"funerals");
  ASSERT_NE(funerals, nullptr);
  EXPECT_EQ(funerals->minister, QStringLiteral("priest_performing"));
  EXPECT_EQ(funerals->place, QStringLiteral("burial_place"));
  EXPECT_EQ(funerals->cause, QStringLiteral("cause_of_death"));
  EXPECT_EQ(data::local::kindRolesOf(u"sync_outbox"), nullptr);
}

TEST(KindRoles, EachTablesClashRuleChecksItsOwnActNumber) {
  const std::pair<const char *, const char *> cases[] = {
      {"baptisms", "baptism_number"},          {"funerals", "funeral_act_number"},
      {"marriages", "certificate_number"},     {"confirmations", "certificate_number"},
      {"first_communions", "certificate_number"},
      // Kinds without an act number, and tables of no kind, have none to clash.
      {"intentions", ""},                      {"offerings", ""},
      {"families", ""},                        {"parishes", ""},
      {"no_such_table", ""},
  };
  for (const auto &[table, column] : cases)
    EXPECT_EQ(sync::actNumberColumnOf(QString::fromLatin1(table)), QString::fromLatin1(column)) << table;
}

}  // namespace
