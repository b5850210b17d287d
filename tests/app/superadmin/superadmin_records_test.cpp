// How the console reads the back end's answers, and the diocese figures it
// computes from a parish list and the account directory.

#include <gtest/gtest.h>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "features/superadmin/domain/services/superadmin_service.h"
#include "features/superadmin/presentation/dialogs/confirm_restore_tenant_dialog.h"
#include "features/superadmin/presentation/pages/superadmin_dashboard_page.h"

using namespace sarvel;

namespace {

// Values of the wrong type are converted or replaced here, not refused, in contrast to the account
// entries further down. Each row carries its own check because the rows look at different fields.
TEST(SuperadminRecords, AParishOverviewTakesLooseValuesAsTheyCome) {
  struct Case {
    const char *what;
    Json json;
    std::function<void(const SuperadminParishOverview &)> check;
  };
  // Fractions are cut, not rounded, so 12.9 gives 12, and a word that is no number gives 0. An
  // unreadable backup date leaves the field empty instead of inventing one.
  const std::vector<Case> cases = {
      {"id without parish_id", Json{{"id", "p7"}},
       [](const auto &p) {
         EXPECT_EQ(p.parishId, "p7");
         EXPECT_EQ(p.name, "Nieznana Parafia");
       }},
      {"neither identifier", Json::object(), [](const auto &p) { EXPECT_EQ(p.parishId, ""); }},
      {"count as text", Json{{"baptisms_count", "12"}}, [](const auto &p) { EXPECT_EQ(p.baptismsCount, 12); }},
      {"count as fraction", Json{{"baptisms_count", 12.9}}, [](const auto &p) { EXPECT_EQ(p.baptismsCount, 12); }},
      {"count as word", Json{{"baptisms_count", "dwanaście"}}, [](const auto &p) { EXPECT_EQ(p.baptismsCount, 0); }},
      {"progress as text", Json{{"onboarding_progress", "45.5"}},
       [](const auto &p) { EXPECT_DOUBLE_EQ(p.onboardingProgress, 45.5); }},
      {"bad backup date", Json{{"latest_backup_date", "wczoraj"}},
       [](const auto &p) { EXPECT_FALSE(p.latestBackupDate.has_value()); }},
      {"healthy with an open incident", Json{{"health_status", "healthy"}, {"open_incidents_count", 1}},
       [](const auto &p) { EXPECT_FALSE(p.isHealthy()); }},
      {"no address", Json{{"parish_id", "p"}}, [](const auto &p) { EXPECT_EQ(p.email, kNoAccountEmail); }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    c.check(SuperadminParishOverview::fromJson(c.json));
  }
  // Counterpart of the open-incident row: the same status without incidents is healthy, so it was
  // the incident that tipped the result.
  EXPECT_TRUE(SuperadminParishOverview::fromJson(Json{{"health_status", "healthy"}}).isHealthy());
}

TEST(SuperadminRecords, SnapshotsIncidentsAndDioceseRates) {
  // Unlike the parish overview, a snapshot with an unreadable date takes the current time. The
  // second of slack on either side allows for the clock moving between the calls.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  const auto undated = ParishBackupSnapshot::fromJson(Json{{"id", "s"}, {"backup_date", "nie-data"}});
  EXPECT_GE(undated.backupDate, before);
  EXPECT_LE(undated.backupDate, QDateTime::currentDateTime().addSecs(1));

  EXPECT_TRUE(ParishBackupSnapshot::fromJson(Json{{"created_by", "manual:pre_restore:x"}}).isPreRestoreSafety());
  EXPECT_FALSE(ParishBackupSnapshot::fromJson(Json{{"created_by", "system_cron"}}).isPreRestoreSafety());

  // Values on both sides of each unit limit. The unit is chosen from the raw byte count before
  // rounding, so 1048575 bytes stay in KB and 1023.999 is shown as 1024.0.
  const std::vector<std::pair<qint64, QString>> sizes = {
      {1023, "1023 B"}, {1024, "1.0 KB"}, {1048575, "1024.0 KB"}, {1048576, "1.00 MB"}};
  for (const auto &[bytes, shown] : sizes) {
    ParishBackupSnapshot s;
    s.sizeBytes = bytes;
    EXPECT_EQ(s.formattedSize(), shown) << bytes;
  }
  const auto counted =
      ParishBackupSnapshot::fromJson(Json{{"record_counts", Json{{"baptisms", "5"}, {"marriages", 3.7}}}});
  // The text "5" counts as 5 and 3.7 is cut to 3, giving 8; rounding would give 9.
  EXPECT_EQ(counted.totalRecordsSum(), 8);
  EXPECT_EQ(counted.countOf("baptisms"), 5);

  // Only a JSON boolean marks an incident as resolved; the text "true" leaves it open.
  EXPECT_FALSE(SystemIncidentEntry::fromJson(Json{{"id", "i"}, {"resolved", "true"}}).resolved);
  EXPECT_TRUE(SystemIncidentEntry::fromJson(Json{{"id", "i"}, {"resolved", true}}).resolved);

  SuperadminDioceseOverview d;
  // With no registered parishes the rate is 1.0, which avoids dividing by zero.
  EXPECT_DOUBLE_EQ(d.backupHealthRate(), 1.0);
  d.registeredParishesCount = 3;
  d.healthyBackupsCount = 2;
  EXPECT_NEAR(d.backupHealthRate(), 2.0 / 3.0, 1e-9);
  // More healthy backups than parishes, 5 to 3, is capped at 1.0 instead of giving 1.67.
  d.healthyBackupsCount = 5;
  EXPECT_DOUBLE_EQ(d.backupHealthRate(), 1.0);
}

// A missing field gets its default text, but a field that is present with a non-text value throws.
TEST(SuperadminRecords, DirectoryEntriesRefuseNonTextValues) {
  const auto entry = UserAccountEntry::fromJson(Json{{"id", "u"}, {"email", "a@b.pl"}});
  EXPECT_EQ(entry.role, "Parafianin");
  EXPECT_EQ(entry.parishName, "Wszystkie instancje");
  EXPECT_THROW(UserAccountEntry::fromJson(Json{{"id", "u"}, {"email", 5}}), std::invalid_argument);
}

// A null diocese leaves the member at its default, as for a parish that was never assigned; an
// empty but non-null string would be stored.
SuperadminParishOverview parish(const QString &id, const QString &diocese) {
  SuperadminParishOverview p;
  p.parishId = id;
  p.name = id;
  if (!diocese.isNull()) p.diocese = diocese;
  return p;
}

TEST(SuperadminRecords, DioceseStatisticsTrimGroupOrderAndCountCuria) {
  // The groups come out as 6, 5, 5, 1 and 1 parishes. The tie at 5 is settled by name, Elbląska
  // before Kielecka, although Kielecka was added first. The padded Płocka entry must be trimmed to
  // join the listed diocese.
  QList<SuperadminParishOverview> parishes;
  parishes << parish("plock", "  Diecezja Płocka  ") << parish("none", QString());
  for (int i = 0; i < 5; ++i) parishes << parish(QStringLiteral("k%1").arg(i), "Diecezja Kielecka");
  for (int i = 0; i < 5; ++i) parishes << parish(QStringLiteral("e%1").arg(i), "Diecezja Elbląska");
  for (int i = 0; i < 6; ++i) parishes << parish(QStringLiteral("z%1").arg(i), "Diecezja Zamojsko-Lubaczowska");
  UserAccountEntry curia;
  curia.id = "c";
  curia.role = "Kuria Diecezjalna";
  curia.diocese = "Diecezja Kielecka";

  const auto stats = dioceseStatistics(parishes, {curia});
  QStringList order;
  for (const auto &d : stats) order << d.dioceseName;
  ASSERT_GE(order.size(), 4);
  EXPECT_EQ(order.mid(0, 3), (QStringList{"Diecezja Zamojsko-Lubaczowska", "Diecezja Elbląska", "Diecezja Kielecka"}));
  // One parish each: ties go by name, and the zero-count dioceses follow.
  EXPECT_EQ(order.mid(3, 2), (QStringList{"Diecezja Płocka", "Nieprzypisana"}));
  // Each listed diocese appears once even without parishes, plus one group for parishes that have
  // none. An untrimmed name would add another row.
  EXPECT_EQ(order.size(), polishDioceseNames().size() + 1);
  for (const auto &d : stats) {
    if (d.dioceseName == "Diecezja Płocka") {
      EXPECT_EQ(d.registeredParishesCount, 1);
    } else if (d.dioceseName == "Diecezja Kielecka") {
      EXPECT_EQ(d.curiaAccountsCount, 1);
    } else if (d.dioceseName == "Diecezja Elbląska") {
      EXPECT_EQ(d.curiaAccountsCount, 0);
    }
  }
}

// The time and the address are passed in, so the report's text is the same on every run.
TEST(SuperadminRecords, TheEpiscopateReportCountsExactDioceseNamesOnly) {
  const QDateTime at(QDate(2026, 3, 1), QTime(9, 0));
  const QString empty = SuperadminDashboardPage::episcopateReport({}, at, QStringLiteral("https://sarvel.example"));
  QStringList lines = empty.split('\n');
  ASSERT_EQ(lines.takeLast(), "");  // the last line ends with a line feed
  // Five heading lines come before one row for each of the 41 dioceses, so row i sits at index 5 +
  // i.
  ASSERT_EQ(lines.size(), 5 + 41);
  EXPECT_EQ(lines[1], "Data wygenerowania: 2026-03-01 09:00");
  for (int i = 0; i < 41; ++i) EXPECT_EQ(lines[5 + i], polishDioceseNames()[i] + ";0;0;0;0;0;0;0;0;0");

  // Only the first name matches exactly; the padded and the lower-case ones are left out, so the
  // parish column shows 1, not 3. This is stricter than dioceseStatistics, which trims.
  QList<SuperadminParishOverview> parishes{parish("a", "Diecezja Płocka"), parish("b", " Diecezja Płocka "),
                                           parish("c", "diecezja płocka")};
  parishes[0].baptismsCount = 4;
  const QString report = SuperadminDashboardPage::episcopateReport(parishes, at, QStringLiteral("https://sarvel.example"));
  // The line feeds at both ends make this match a whole row, with the 4 baptisms in the fourth
  // figure.
  EXPECT_TRUE(report.contains("\nDiecezja Płocka;1;1;0;4;0;0;0;0;0\n")) << report.toStdString();
}

// The capital Ś shows that case is ignored beyond ASCII. A missing accent, a doubled space inside
// the name or no input at all is refused, so only the ends are trimmed.
TEST(SuperadminRecords, TheRestoreNameCheckIgnoresCaseAndSurroundingSpacesOnly) {
  const QString name = QStringLiteral("Parafia św. Anny");
  EXPECT_TRUE(ConfirmRestoreTenantDialog::namesMatch(QStringLiteral("  parafia ŚW. anny "), name));
  EXPECT_FALSE(ConfirmRestoreTenantDialog::namesMatch(QStringLiteral("Parafia sw. Anny"), name));
  EXPECT_FALSE(ConfirmRestoreTenantDialog::namesMatch(QStringLiteral("Parafia  św. Anny"), name));
  EXPECT_FALSE(ConfirmRestoreTenantDialog::namesMatch(QString(), name));
}

}  // namespace
