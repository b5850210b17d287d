/*
 * Fills the test database with one short call per row, leaving a test to state just the values its
 * figures depend on. AnalyticsParish sets the time zone and inserts the parishes first, then its
 * helpers insert rows that refer to them. One counter supplies most ids, while family(),
 * intentionType(), priest() and category() deal in ids that later calls pass on. Dates are seconds
 * since the epoch, normally built with at(), which depends on the time zone being set already.
 */
#pragma once

// A small parish whose counts are known, in a real local database, and the
// local time zone of a Polish parish for every case.

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>

#include "app/baptism_data/local_database_fixture.h"
#include "support/db_rows.h"

namespace sarvel::test {

// A value or NULL. Built outside the braced row: g++ 12 takes the two arms of
// a conditional inside it for uninitialised when the file is compiled alone.
inline platform::sql::SqlValue sqlOrNull(const std::optional<qint64> &v) {
  platform::sql::SqlValue out;
  if (v) out = platform::sql::SqlValue(*v);
  return out;
}
// An empty text and an absent one are the same here: both become NULL, so this cannot store an
// empty string.
inline platform::sql::SqlValue sqlOrNull(const QString &v) {
  platform::sql::SqlValue out;
  if (!v.isEmpty()) out = platform::sql::SqlValue(v);
  return out;
}

// Local time of the parish; both Qt and the C library read TZ.
inline void useWarsawTime() {
  // The variable has to be set before tzset(), which reads it. The change holds for the whole
  // process and is not undone afterwards.
  qputenv("TZ", "Europe/Warsaw");
  tzset();
}

// Noon is the default, well away from the day's borders: at(2024, 1, 1) is 11:00 UTC in Warsaw.
// Called before useWarsawTime(), it would use the zone of the machine.
inline qint64 at(int y, int m, int d, int h = 12, int min = 0, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime).toSecsSinceEpoch();
}

// The base class is constructed first, so db can be used in the constructor body. Rows go to
// parish p1 unless a helper takes a parish; baptism(), confirmation() and family() do, so that p2
// can hold rows that p1 must not count.
struct AnalyticsParish : LocalDatabase {
  AnalyticsParish() {
    useWarsawTime();
    for (const char *p : {"p1", "p2"}) insertRow(*db, "parishes", {{"id", QString::fromLatin1(p)}});
    // Priests belong to a parish configuration.
    insertRow(*db, "parish_configurations", {{"id", "p1"}, {"name", "Parafia"}});
  }
  // Shared by all prefixes, so a baptism followed by a marriage gives b1 and m2. Ids therefore
  // depend on the order of the calls, and tests should not count on a particular number.
  int next = 0;
  QString id(const char *prefix) { return QString::fromLatin1(prefix) + QString::number(++next); }
  void baptism(qint64 date, const QString &name, std::optional<qint64> birth = std::nullopt,
               const QString &parish = "p1", bool deleted = false) {
    insertRow(*db, "baptisms",
              {{"id", id("b")}, {"parish_id", parish}, {"baptism_date", date}, {"baptized_first_name", name},
               {"birth_date", sqlOrNull(birth)},
               {"is_deleted", deleted}});
  }
  void confirmation(qint64 date, const QString &parish = "p1") {
    insertRow(*db, "confirmations", {{"id", id("c")}, {"parish_id", parish}, {"date_of_confirmation", date}});
  }
  // Notes and place are passed on as given, even when empty; a missing birth date becomes NULL,
  // which leaves the age at marriage unknown.
  void marriage(qint64 date, const QString &notes = {}, const QString &place = {},
                std::optional<qint64> husband = std::nullopt, std::optional<qint64> wife = std::nullopt) {
    insertRow(*db, "marriages",
              {{"id", id("m")}, {"parish_id", "p1"}, {"date_of_marriage", date}, {"notes", notes},
               {"place_of_marriage", place},
               {"husband_birth_date", husband ? platform::sql::SqlValue(*husband) : platform::sql::SqlValue()},
               {"wife_birth_date", wife ? platform::sql::SqlValue(*wife) : platform::sql::SqlValue()}});
  }
  // Birth and death are both required here, so the age at death can be worked out for each funeral
  // added this way.
  void funeral(qint64 date, qint64 birth, qint64 death, const QString &notes = {}, const QString &cause = {},
               const QString &priest = {}) {
    insertRow(*db, "funerals",
              {{"id", id("f")}, {"parish_id", "p1"}, {"funeral_date", date}, {"birth_date", birth},
               {"death_date", death}, {"notes", notes}, {"cause_of_death", cause}, {"priest_performing", priest}});
  }
  // The caller picks the id, because intention() has to name the type by it.
  void intentionType(const QString &typeId, const QString &name, bool deleted = false) {
    insertRow(*db, "intention_types", {{"id", typeId}, {"parish_id", "p1"}, {"name", name}, {"is_deleted", deleted}});
  }
  void priest(const QString &priestId, const QString &first, const QString &last, bool deleted = false) {
    insertRow(*db, "priests",
              {{"id", priestId}, {"parish_id", "p1"}, {"first_name", first}, {"last_name", last}, {"is_deleted", deleted}});
  }
  // An empty priestId is stored as NULL, an intention with no priest, rather than as an id that
  // matches nobody.
  void intention(qint64 date, const QString &type, const QString &description, double amount,
                 const QString &priestId = {}) {
    insertRow(*db, "intentions",
              {{"id", id("i")}, {"parish_id", "p1"}, {"intention_date", date}, {"intention_type_id", type},
               {"description", description}, {"amount", amount},
               {"priest_id", priestId.isEmpty() ? platform::sql::SqlValue() : platform::sql::SqlValue(priestId)}});
  }
  void category(const QString &categoryId, const QString &name) {
    insertRow(*db, "offering_categories", {{"id", categoryId}, {"parish_id", "p1"}, {"name", name}});
  }
  void offering(qint64 date, double amount, const QString &categoryId = {}, const QString &method = "cash",
                const QString &description = {}, bool withIntention = false, bool withCampaign = false) {
    // Braced values are evaluated from left to right and before the call, so the first offering
    // with an intention takes its own number, then anyIntention() inserts its rows, and the
    // offering goes in last, with its target already present.
    insertRow(*db, "offerings",
              {{"id", id("o")}, {"parish_id", "p1"}, {"offering_date", date}, {"amount", amount},
               {"category_id", categoryId.isEmpty() ? platform::sql::SqlValue() : platform::sql::SqlValue(categoryId)},
               {"payment_method", method},
               {"description", description.isEmpty() ? platform::sql::SqlValue() : platform::sql::SqlValue(description)},
               {"intention_id", withIntention ? platform::sql::SqlValue(anyIntention()) : platform::sql::SqlValue()},
               {"campaign_id", withCampaign ? platform::sql::SqlValue("c-x") : platform::sql::SqlValue()},
               {"currency", "PLN"}});
  }
  // An intention an offering can point at, dated far from the analysed years.
  QString anyIntention() {
    // Created on first use only, so tests without such an offering get no extra intention in their
    // tables.
    if (anyIntention_.isEmpty()) {
      intentionType("t-any", "Msza");
      intention(at(1990, 1, 1), "t-any", "x", 0);
      // intention() does not return its id, so it is read back by type. The type id t-any must
      // stay reserved for this one row.
      anyIntention_ = value("SELECT id FROM intentions WHERE intention_type_id = 't-any'");
    }
    return anyIntention_;
  }
  QString anyIntention_;
  // Returns the new id for member(), which is how people are attached to a family. The creation
  // date is fixed, so it does not depend on the day the tests run.
  QString family(const QString &street = {}, bool attention = false, const QString &parish = "p1",
                 bool deleted = false) {
    const QString familyId = id("fam");
    insertRow(*db, "families",
              {{"id", familyId}, {"parish_id", parish}, {"address_street", street}, {"attention_required", attention},
               {"is_deleted", deleted}, {"created_at", at(2024, 1, 1)}});
    return familyId;
  }
  // Takes no parish: a member belongs to one through the family. An empty role and a missing birth
  // date are stored as NULL.
  void member(const QString &familyId, const QString &function, std::optional<qint64> birth = std::nullopt,
              bool deceased = false, const QString &role = {}, bool deleted = false) {
    insertRow(*db, "family_members",
              {{"id", id("mem")}, {"family_id", familyId}, {"function", function},
               {"date_of_birth", sqlOrNull(birth)},
               {"is_deceased", deceased},
               {"member_role", sqlOrNull(role)},
               {"is_deleted", deleted}});
  }
};

}  // namespace sarvel::test
