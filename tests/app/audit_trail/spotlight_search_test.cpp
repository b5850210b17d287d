/*
 * Searches a fixed list of actions and pages together with the parish's records, and checks which
 * items come back, in what order and with what texts. Each test inserts rows into a real database
 * and calls the service through find(), which defaults to no category and parish p1. Result ids
 * join a kind and a record id, as in "baptism_b1", so most checks compare ids. An empty query is
 * answered from the fixed list alone, while any other text may also read tables.
 */
#include <gtest/gtest.h>

#include "features/spotlight/data/spotlight_search_service.h"
#include "support/db_rows.h"
#include "support/real_database.h"

namespace sarvel {
namespace {

using test::await;
using test::insertRow;

class SpotlightSearchTest : public ::testing::Test {
 protected:
  test::RealDatabase real;
  // Built from the database above it, so the two members must stay in this order.
  SpotlightSearchService service{real.db};

  void SetUp() override {
    for (const char *p : {"p1", "p2"}) insertRow(*real.db, "parishes", {{"id", QString::fromLatin1(p)}});
  }
  // The date is noon local time, which keeps the calendar day at 12 May through a time zone shift
  // of less than twelve hours.
  void baptism(const QString &id, const QString &first, const QString &last, const QString &parish = "p1",
               bool deleted = false, const QString &number = QString(), const QString &father = QString()) {
    insertRow(*real.db, "baptisms",
              {{"id", id}, {"parish_id", parish}, {"baptized_first_name", first}, {"baptized_last_name", last},
               {"baptism_number", number}, {"father_first_name", father}, {"is_deleted", deleted},
               {"baptism_date", QDateTime(QDate(2024, 5, 12), QTime(12, 0), Qt::LocalTime)}});
  }
  std::vector<SpotlightItem> find(const QString &q, std::optional<SpotlightCategory> c = std::nullopt,
                                  const QString &parish = "p1") {
    return await(service.search(c, parish, q));
  }
  static QStringList ids(const std::vector<SpotlightItem> &items) {
    QStringList out;
    for (const auto &i : items) out << i.id;
    return out;
  }
};

TEST_F(SpotlightSearchTest, StaticItemsAndCategories) {
  baptism("b1", "Jan", "Formularz");
  const auto blank = find("   ");
  // Spaces count as an empty query. The fixed list has nine entries before nav_dashboard, and
  // "nawigacja" below finds twelve: 9 + 12 = 21.
  ASSERT_EQ(blank.size(), 21u) << "no table is searched for an empty query";
  EXPECT_EQ(blank.front().id, QStringLiteral("action_new_baptism"));
  EXPECT_EQ(blank[9].id, QStringLiteral("nav_dashboard"));
  EXPECT_TRUE(find("", SpotlightCategory::baptisms).empty());

  const auto forms = ids(find("formularz"));
  // Seven fixed items and the baptism of Jan Formularz, which comes last because records follow
  // the fixed items.
  EXPECT_EQ(forms.size(), 8) << forms.join(",").toStdString();
  EXPECT_EQ(forms.last(), QStringLiteral("baptism_b1")) << "every table is searched too";
  EXPECT_EQ(ids(find("nawigacja")).size(), 12);

  // Asking for actions still returns pages, and the navigation query below returns an action:
  // these two categories search the same fixed list.
  const auto books = ids(find("księga", SpotlightCategory::actions));
  EXPECT_EQ(books, QStringList({"nav_baptisms", "nav_first_communions", "nav_confirmations", "nav_marriages",
                                "nav_funerals"}));
  EXPECT_EQ(ids(find("nowy chrzest", SpotlightCategory::navigation)), QStringList({"action_new_baptism"}));
  // The one hit is the baptism: in the SQL pattern % matches any text, while fixed items are
  // compared with the character itself.
  EXPECT_EQ(ids(find("%")).size(), 1) << "a lone wildcard matches no static item";
}

TEST_F(SpotlightSearchTest, PolishInitialsWildcardsParishAndDeletion) {
  baptism("b1", "Jan", "Żak");
  baptism("b2", "Anna", "Żurek", "p2");
  baptism("b3", "Ewa", "Żmuda", "p1", true);
  baptism("b4", "Łucja", "Nowak");
  // SQLite's LIKE ignores case for ASCII letters only, so "ż" would not match "Ż" by itself. The
  // service has to cover Polish initials on its own.
  EXPECT_EQ(ids(find("żak", SpotlightCategory::baptisms)), QStringList({"baptism_b1"}));
  EXPECT_EQ(ids(find("ŻAK", SpotlightCategory::baptisms)), QStringList({"baptism_b1"}));
  EXPECT_EQ(ids(find("łucja", SpotlightCategory::baptisms)), QStringList({"baptism_b4"}));
  EXPECT_EQ(ids(find("ż_k", SpotlightCategory::baptisms)), QStringList({"baptism_b1"})) << "bound, not escaped";
  // Of the four rows b1 and b4 remain; b2 belongs to p2 and b3 is deleted.
  EXPECT_EQ(ids(find("%", SpotlightCategory::baptisms)).size(), 2);
  EXPECT_TRUE(find("Żak", SpotlightCategory::baptisms, "").empty()) << "no parish: no records";
  EXPECT_TRUE(find("' OR 1=1 --", SpotlightCategory::baptisms).empty());
  for (int i = 0; i < 8; ++i) baptism(QStringLiteral("n%1").arg(i), "Piotr", "Nowak");
  // Nine live records match, the eight just added and Łucja Nowak, so six is the limit for a table
  // and not the number of matches.
  EXPECT_EQ(find("nowak", SpotlightCategory::baptisms).size(), 6u);
}

TEST_F(SpotlightSearchTest, SubtitlesOfFoundRecords) {
  baptism("b1", "Jan", "Kos", "p1", false, "", "");
  baptism("b2", "Ola", "Kos", "p1", false, "12/2024", "Piotr");
  insertRow(*real.db, "families", {{"id", QStringLiteral("f1")}, {"parish_id", QStringLiteral("p1")},
                                    {"family_name", QStringLiteral("Kosowie")}});
  insertRow(*real.db, "families",
            {{"id", QStringLiteral("f2")}, {"parish_id", QStringLiteral("p1")}, {"family_name", QStringLiteral("Kosiccy")},
             {"address_street", QStringLiteral("Polna")}, {"address_house_number", QStringLiteral("4")},
             {"address_apartment_number", QString("")}, {"address_city", QStringLiteral("Kraków")}});
  insertRow(*real.db, "masses", {{"id", QStringLiteral("m1")}, {"parish_id", QStringLiteral("p1")},
                                  {"mass_time", QStringLiteral("18:00")},
                                  {"mass_date", QDateTime(QDate(2024, 5, 12), QTime(12, 0), Qt::LocalTime)}});
  const auto items = find("kos");
  QHash<QString, QString> subtitles;
  for (const auto &i : items) subtitles[i.id] = i.subtitle;
  // The act number and the father's name are empty here, so their parts and the bullets between
  // them are left out.
  EXPECT_EQ(subtitles["baptism_b1"], QStringLiteral(" Data chrztu: 12.05.2024"));
  EXPECT_EQ(subtitles["baptism_b2"], QStringLiteral("Akt: 12/2024 •  Data chrztu: 12.05.2024 • Rodzice: Piotr"));
  // The family was inserted without any address column, which gives the fixed text instead of an
  // empty address.
  EXPECT_EQ(subtitles["family_f1"], QStringLiteral("Adres: Brak adresu"));
  EXPECT_EQ(subtitles["family_f2"], QStringLiteral("Adres: Polna 4 m.  Kraków"));
  const auto mass = find("18:00", SpotlightCategory::masses);
  ASSERT_EQ(mass.size(), 1u);
  EXPECT_EQ(mass[0].title, QStringLiteral("Msza Święta o godz. 18:00"));
  EXPECT_EQ(mass[0].subtitle, QStringLiteral("Data: 12.05.2024"));
  EXPECT_FALSE(mass[0].color == std::nullopt);
}

// The funeral and first communion are found by their person's names and act
// number and show them with their dates, whatever the columns are called.
TEST_F(SpotlightSearchTest, FuneralsAndFirstCommunionsByNameAndActNumber) {
  const QDateTime day(QDate(2024, 5, 12), QTime(12, 0), Qt::LocalTime);
  insertRow(*real.db, "funerals",
            {{"id", QStringLiteral("d1")}, {"parish_id", QStringLiteral("p1")},
             {"deceased_first_name", QStringLiteral("Anna")}, {"deceased_last_name", QStringLiteral("Wrona")},
             {"funeral_act_number", QStringLiteral("31/2024")}, {"death_date", day},
             {"cemetery_name", QStringLiteral("Komunalny")}});
  insertRow(*real.db, "first_communions",
            {{"id", QStringLiteral("c1")}, {"parish_id", QStringLiteral("p1")}, {"first_name", QStringLiteral("Ola")},
             {"last_name", QStringLiteral("Wronka")}, {"certificate_number", QStringLiteral("7/2024")},
             {"communion_date", day}, {"school_name", QStringLiteral("SP 3")}});
  const auto byName = find("wron");
  QHash<QString, const SpotlightItem *> found;
  // The pointers refer to elements of byName, so that vector must stay alive and unchanged while
  // they are used.
  for (const auto &i : byName) found[i.id] = &i;
  // Must stop the test when an id is absent: operator[] on the hash would insert a null pointer,
  // and the checks below would dereference it.
  ASSERT_TRUE(found.contains("funeral_d1") && found.contains("communion_c1")) << ids(byName).join(',').toStdString();
  EXPECT_EQ(found["funeral_d1"]->title, QStringLiteral("Anna Wrona"));
  EXPECT_EQ(found["funeral_d1"]->subtitle, QStringLiteral("Akt: 31/2024 • Data zgonu: 12.05.2024 • Cmentarz: Komunalny"));
  EXPECT_EQ(found["communion_c1"]->title, QStringLiteral("Ola Wronka"));
  EXPECT_EQ(found["communion_c1"]->subtitle, QStringLiteral("Akt: 7/2024 • Data I Komunii: 12.05.2024 • Szkoła: SP 3"));
  // The act number is matched as well as the names, and the category keeps the search to one
  // table.
  EXPECT_EQ(ids(find("31/2024", SpotlightCategory::funerals)), QStringList{"funeral_d1"});
  EXPECT_EQ(ids(find("7/2024", SpotlightCategory::firstCommunions)), QStringList{"communion_c1"});
}

TEST_F(SpotlightSearchTest, AFailingTableFailsTheWholeSearch) {
  await(real.db->close());
  // Still answered after the close, because the fixed list needs no database.
  EXPECT_EQ(find("").size(), 21u) << "no table is read for an empty query";
  // The error reaches the caller; the search does not fall back to the fixed items it could still
  // offer.
  EXPECT_THROW(find("x"), std::exception);
}

}  // namespace
}  // namespace sarvel
