#pragma once

// Households and their members as the register kit sees them: the generated
// mapping of the two kinds, their texts and write rules, and the outbox
// payloads. Neither has an act number, a back-end source of its own or an
// entry in the general audit log (the family audit log is the dialogs').

#include "core/registers/register_local_store.h"
#include "features/families/domain/entities/family_kind.h"
#include "features/families/domain/entities/family_member_kind.h"

namespace sarvel {

struct FamilyRegister : FamilyKind {
  static const registers::RegisterDescription &description();
  // The household's keys for the back-end table, "is_synced" always false.
  static Json outboxPayload(const Family &family);
  static QString auditValues(const Family &) { return {}; }
  static QString auditValues(const Table::Row &) { return {}; }
};

struct FamilyMemberRegister : FamilyMemberKind {
  static const registers::RegisterDescription &description();
  // The person's keys, "updated_at" the moment of queuing.
  static Json outboxPayload(const FamilyMember &member);
  // A member row keeps no parish: its household's is the member's.
  static platform::sql::ColumnMap columns(const FamilyMember &member);
  static QString auditValues(const FamilyMember &) { return {}; }
  static QString auditValues(const Table::Row &) { return {}; }
};

using FamilyLocalStore = registers::RegisterLocalStore<FamilyRegister>;
SARVEL_LOCAL_STORE_EXTERN(FamilyRegister);
using FamilyMemberLocalStore = registers::RegisterLocalStore<FamilyMemberRegister>;
SARVEL_LOCAL_STORE_EXTERN(FamilyMemberRegister);
SARVEL_LOCAL_STORE_CHILD_EXTERN(FamilyRegister, FamilyMemberRegister);

}  // namespace sarvel
