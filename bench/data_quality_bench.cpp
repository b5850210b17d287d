// The data-quality scan of a large parish: 10,000 families with 40,000
// members and 20,000 acts (about one row in twenty needing a correction).
// The rows are examined on the database worker; "ui_stall_ms" is the longest
// pause of the interface thread's event loop during a scan, "ui_busy_ms" its
// longest CPU stretch between two ticks of a 1 ms timer (target 16 for both;
// a loaded machine stretches the pause, not the stretch), and "ui_cpu_ms" the
// interface thread's own CPU time for the whole scan. The scan is started
// once the clocks run, so what it does before its first wait counts.

#include <QTemporaryDir>

#include "bench_loop.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/data_quality/domain/services/data_quality_service.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"

using namespace sarvel;

namespace {

// Builds the parish in a temporary folder, has the scan benchmark run over it, and drops both when
// the benchmark ends. The constructor writes families and members in one transaction, then
// seedActs() writes the acts in a second; both run over the database's connection while runOnLoop
// waits for them. The rows follow from their index alone, so each build holds the same mistakes in
// the same places. dir is declared before db, so the database handle is released before the folder
// is removed.
struct DataQualityBenchParish {
  QTemporaryDir dir;
  std::shared_ptr<data::local::AppDatabase> db;
  DataQualityBenchParish() {
    // Set before the open, so that the database file is created in the temporary folder and not
    // among the user's documents.
    data::local::setDocumentsFolderOverride(dir.path());
    db = data::local::openAppDatabase(QStringLiteral("bench"));
    std::function<void(platform::sql::Connection &)> seed = [](platform::sql::Connection &c) {
      using platform::sql::SqlValue;
      // One transaction for 50,001 rows (a parish, 10,000 families, 40,000 members); without it
      // each insert would be a commit of its own.
      c.execute(QStringLiteral("BEGIN"));
      c.execute(QStringLiteral("INSERT INTO parishes (id, name, city, postal_code, created_at, updated_at) VALUES ('p1', 'Parafia', 'C', '00-000', 0, 0)"));
      // The callers shift the index so that different mistakes fall on neighbouring families: 18
      // gets the postal code without its dash, 19 the lower-case city, 20 the lower-case name. The
      // 500 families with the lower-case name also share it, while the others carry their number.
      auto odd = [](int i) { return i % 20 == 0; };
      for (int f = 0; f < 10000; ++f) {
        const QString id = QStringLiteral("f%1").arg(f);
        c.execute(QStringLiteral("INSERT INTO families (id, parish_id, family_name, address_city, address_postal_code, "
                                 "address_street, created_at, updated_at) VALUES (?, 'p1', ?, ?, ?, ?, 0, 0)"),
                  {SqlValue(id), SqlValue(odd(f) ? QStringLiteral("kowalscy") : QStringLiteral("Kowalscy %1").arg(f)),
                   SqlValue(odd(f + 1) ? QStringLiteral("krakow") : QStringLiteral("Kraków")),
                   SqlValue(odd(f + 2) ? QStringLiteral("31000") : QStringLiteral("31-000")),
                   SqlValue(QStringLiteral("ul. Długa %1").arg(f))});
        // The phone with spaces falls where f + m divides by 20: family 17 has it on member 3,
        // family 20 on member 0, 2,000 members in all. Last names come round again after 3,001
        // families, so families 5 and 3006 share one.
        for (int m = 0; m < 4; ++m)
          c.execute(QStringLiteral("INSERT INTO family_members (id, family_id, first_name, last_name, function, "
                                   "contact_info, created_at, updated_at) VALUES (?, ?, ?, ?, 'Członek', ?, 0, 0)"),
                    {SqlValue(QStringLiteral("m%1_%2").arg(f).arg(m)), SqlValue(id),
                     SqlValue(QStringLiteral("Imię%1").arg((f * 4 + m) % 997)),
                     SqlValue(QStringLiteral("Nazwisko%1").arg(f % 3001)),
                     SqlValue(odd(f + m) ? QStringLiteral("601 234 567") : QStringLiteral("+48601234567"))});
      }
      c.execute(QStringLiteral("COMMIT"));
    };
    // Waits for the commit, so the parish row is there before the acts that name p1 are written.
    bench::runOnLoop(db->runVoid(seed));
    seedActs();
  }

  // Acts through plain inserts filling every required column.
  void seedActs() {
    std::function<void(platform::sql::Connection &)> seed = [](platform::sql::Connection &c) {
      using platform::sql::SqlValue;
      c.execute(QStringLiteral("BEGIN"));
      // Writes count rows into a table, asking the schema which columns it has. A column in given
      // takes its value from the function for row i, a required one gets a filler, and the rest
      // are left out. A new required column therefore needs no change here, but a name in given
      // that the table lacks is passed over without an error.
      auto fill = [&](const QString &table, int count, const QHash<QString, std::function<SqlValue(int)>> &given) {
        const auto info = c.select(QStringLiteral("PRAGMA table_info(") + table + u')');
        for (int i = 0; i < count; ++i) {
          QStringList names, marks;
          std::vector<SqlValue> args;
          for (int r = 0; r < info.rowCount(); ++r) {
            const auto row = info.row(r);
            const QString name = row.value(QStringLiteral("name"))->text();
            // Required means NOT NULL with no default: leaving such a column out would make SQLite
            // refuse the insert.
            const bool required = row.value(QStringLiteral("notnull"))->integer() == 1 &&
                                  row.value(QStringLiteral("dflt_value"))->isNull();
            // names, marks and args must grow together, one entry for each column written. The
            // continue below skips all three, which keeps each question mark in line with its
            // value.
            if (given.contains(name)) args.push_back(given.value(name)(i));
            else if (required)
              args.push_back(row.value(QStringLiteral("type"))->text() == QLatin1String("TEXT") ? SqlValue(QString())
                                                                                               : SqlValue(qint64(0)));
            else continue;
            names << name;
            marks << QStringLiteral("?");
          }
          c.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(u',') +
                        QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                    args);
        }
      };
      auto id = [](const char *p) { return [p](int i) { return SqlValue(QString::fromLatin1(p) + QString::number(i)); }; };
      // Rows 0, 20, 40 and so on get the bad text. The returned function holds the two pointers by
      // value, so they must point to string literals, which outlive it.
      auto text = [](const char *good, const char *bad) {
        return [good, bad](int i) { return SqlValue(QString::fromUtf8(i % 20 == 0 ? bad : good)); };
      };
      // Row 1234 becomes "234/2001": the remainder is the number and each full thousand moves the
      // year on. No two rows of a table share a number.
      auto number = [](int i) { return SqlValue(QStringLiteral("%1/%2").arg(i % 1000).arg(2000 + i / 1000)); };
      auto date = [](int i) { return SqlValue(qint64(1'400'000'000) + qint64(i) * 5000); };
      auto parish = [](int) { return SqlValue(QStringLiteral("p1")); };
      // The functions all count from the same i, so the mistakes gather in the same rows: baptisms
      // 0, 20, 40 and so on, 400 in all, each have four wrong fields. The numbered last names keep
      // the people apart.
      fill(QStringLiteral("baptisms"), 8000,
           {{"id", id("b")}, {"parish_id", parish}, {"baptism_number", number},
            {"baptized_first_name", text("Jan", "jan")}, {"baptized_last_name", [](int i) {
               return SqlValue(QStringLiteral("Nowak%1").arg(i));
             }},
            {"baptism_date", date}, {"birth_certificate_number", text("USC/1", "")},
            {"birth_place", text("Kraków", "krakow")}, {"priest_last_name", text("Nowak", "nowak")}});
      // Equal good and bad texts switch the mistake off for a field, so in the marriages just the
      // wife's last name goes wrong, in 200 rows.
      fill(QStringLiteral("marriages"), 4000,
           {{"id", id("s")}, {"parish_id", parish}, {"certificate_number", number},
            {"husband_first_name", text("Jan", "Jan")}, {"husband_last_name", [](int i) {
               return SqlValue(QStringLiteral("Kos%1").arg(i));
             }},
            {"wife_first_name", text("Anna", "Anna")}, {"wife_last_name", text("Lis", "lis")},
            {"date_of_marriage", date}});
      fill(QStringLiteral("funerals"), 4000,
           {{"id", id("z")}, {"parish_id", parish}, {"funeral_act_number", number},
            {"deceased_first_name", text("Jan", "JAN")}, {"deceased_last_name", [](int i) {
               return SqlValue(QStringLiteral("Wrona%1").arg(i));
             }},
            {"death_date", date}, {"funeral_date", date}, {"burial_place", text("Cmentarz", "")}});
      fill(QStringLiteral("confirmations"), 2000,
           {{"id", id("c")}, {"parish_id", parish}, {"certificate_number", number},
            {"first_name", text("Ola", "ola")}, {"last_name", [](int i) { return SqlValue(QStringLiteral("Sowa%1").arg(i)); }},
            {"date_of_confirmation", date}, {"confirmation_name", text("Maria", "")}});
      fill(QStringLiteral("first_communions"), 2000,
           {{"id", id("k")}, {"parish_id", parish}, {"certificate_number", number},
            {"first_name", text("Ola", "ola")}, {"last_name", [](int i) { return SqlValue(QStringLiteral("Kruk%1").arg(i)); }},
            {"communion_date", date}, {"school_name", text("Szkoła Podstawowa", "szkoła podstawowa")}});
      c.execute(QStringLiteral("COMMIT"));
    };
    bench::runOnLoop(db->runVoid(seed));
  }

};

// Building the parish and the service stays outside the timed loop. The pauses and CPU times
// reported are the worst of the scans, while records, findings and score come from the last one.
void BM_ScanOf10000FamiliesAnd20000Acts(benchmark::State &state) {
  DataQualityBenchParish parish;
  DataQualityService service(parish.db);
  double worstStall = 0, worstCpu = 0, worstBusy = 0;
  DataQualityReport report;
  for (auto _ : state) {
    double stall = 0, busy = 0;
    // Read on the interface thread before and after the scan, so the difference leaves out what
    // the database worker spends.
    const double cpu = bench::threadCpuMs();
    report = bench::runMadeOnLoop([&service] { return service.scanParishData(QStringLiteral("p1")); }, &stall, &busy);
    worstCpu = std::max(worstCpu, bench::threadCpuMs() - cpu);
    worstStall = std::max(worstStall, stall);
    worstBusy = std::max(worstBusy, busy);
  }
  state.counters["records"] = report.recordsScanned;
  state.counters["findings"] = double(report.issues.size());
  state.counters["score"] = report.score;
  state.counters["ui_stall_ms"] = worstStall;
  state.counters["ui_busy_ms"] = worstBusy;
  state.counters["ui_cpu_ms"] = worstCpu;
}
// The fixed count also keeps the library from calling the function again with growing counts to
// find one, which would seed a new parish of 70,000 rows each time.
BENCHMARK(BM_ScanOf10000FamiliesAnd20000Acts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char **argv) { return sarvel::bench::offscreenMain(argc, argv); }
