// An edit form's patch, made from the kind's own outgoing row, as the back
// end's apply_patch takes it: every name a column of the table (it refuses
// the whole patch for one that is not), the edit stored there, and what
// identifies, owns or deletes the row left as it was: a patch writes its
// columns as they stand, past the back end's revision rule, so one that
// carried the deletion flag revived a record another desk had deleted.

#include <gtest/gtest.h>

#include "app/baptism_data/baptism_fixtures.h"
#include "app/confirmation_data/confirmation_fixture.h"
#include "app/funeral_data/funeral_test_data.h"
#include "app/marriage_data/marriage_fixture.h"
#include "core/sync/outgoing_row.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class EditPatchOnTheBackEnd : public BackendClientTest {};

struct EditedKind {
  const char *table;
  QString id;
  Json stored;  // the outbox payload of the record as the back end holds it
  Json edited;  // that of the record as the form saves it
  const char *column;
  const char *value;
};

std::vector<EditedKind> editedKinds() {
  std::vector<EditedKind> kinds;
  {
    BaptismFields f = baptismFields(uuid(QStringLiteral("patch-b")), QStringLiteral("p1"), QStringLiteral("3/2024"));
    const Json stored = BaptismRegister::outboxPayload(Baptism(f));
    f.baptizedFirstName = QStringLiteral("Janusz");
    kinds.push_back({"baptisms", f.id, stored, BaptismRegister::outboxPayload(Baptism(f)), "baptized_first_name",
                     "Janusz"});
  }
  {
    Marriage m = fullMarriage(uuid(QStringLiteral("patch-m")), QStringLiteral("p1"), QStringLiteral("4/2024"));
    const Json stored = MarriageLocalDatasourceImpl::outboxPayload(m);
    m.wifeLastName = QStringLiteral("Nowak-Kowalska");
    kinds.push_back({"marriages", m.id, stored, MarriageLocalDatasourceImpl::outboxPayload(m), "wife_last_name",
                     "Nowak-Kowalska"});
  }
  {
    Confirmation c = sampleConfirmation(uuid(QStringLiteral("patch-c")), QStringLiteral("5/2024"));
    const Json stored = ConfirmationRegister::outboxPayload(c);
    c.lastName = QStringLiteral("Wójcik-Nowak");
    kinds.push_back({"confirmations", c.id, stored, ConfirmationRegister::outboxPayload(c), "last_name",
                     "Wójcik-Nowak"});
  }
  {
    Funeral f = sampleFuneral(funeralId(QStringLiteral("patch-f")), QStringLiteral("p1"), QStringLiteral("6/2024"));
    const Json stored = FuneralRegister::outboxPayload(f);
    f.deceasedLastName = QStringLiteral("Adamczyk");
    kinds.push_back({"funerals", f.id, stored, FuneralRegister::outboxPayload(f), "deceased_last_name", "Adamczyk"});
  }
  return kinds;
}

}  // namespace

TEST_F(EditPatchOnTheBackEnd, EveryFormsPatchIsAppliedToItsRow) {
  makeParish("p1");
  auto anna = member("anna", "p1");
  SupabasePostgrestApi api(anna.client.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-A"); },
                           5000);
  for (const auto &kind : editedKinds()) {
    SCOPED_TRACE(kind.table);
    const QString table = QString::fromLatin1(kind.table);
    // The row as the push sends it.
    const UpsertReport pushed = await(api.upsert(table, {sync::outgoingRow(kind.stored, table, QStringLiteral("p1"))}));
    ASSERT_TRUE(pushed.complete());
    // Another desk deleted the record meanwhile.
    backend().sql(QStringLiteral("UPDATE public.%1 SET is_deleted = true, revision = 7 WHERE id = '%2'").arg(table, kind.id));

    const Json patch = sync::editPatchOf(table, kind.edited);
    for (const char *own : {"id", "parish_id", "is_deleted", "revision", "updated_at", "is_synced", "_op"})
      EXPECT_FALSE(patch.contains(own)) << own;
    const Json body{{"table", kind.table}, {"recordId", kind.id.toStdString()}, {"patch", patch}};
    const auto answer = await(anna.client->functions().invoke(QStringLiteral("applyPatch"), body));
    EXPECT_EQ(answer.data.value("ok", false), true) << answer.data.dump();

    const auto rows = backend().sql(QStringLiteral("SELECT %1 AS edited, parish_id, is_deleted, revision FROM public.%2 WHERE id = '%3'")
                                        .arg(QLatin1String(kind.column), table, kind.id));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["edited"], kind.value);
    EXPECT_EQ(rows[0]["parish_id"], "p1");
    EXPECT_EQ(rows[0]["is_deleted"], true) << "the other desk's deletion stays";
    EXPECT_EQ(rows[0]["revision"], 7);
  }
}
