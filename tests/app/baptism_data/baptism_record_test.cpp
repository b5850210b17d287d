// The baptism record and its serialisable form: copies, value equality
// across the two classes, the union's names and the patch JSON.

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "baptism_fixtures.h"
#include "features/sacraments/baptisms/data/models/baptism_model.h"

using namespace sarvel;

// The same fields go into both classes and the same copyWith change is applied to each. The plain
// record's copy comes back with the flag false although it was set true, while the model's copy
// keeps it. The other fields not named in the change, such as the deletion mark and the creation
// time, carry over.
TEST(BaptismRecord, CopiesKeepOrDropTheMothersAddressFlagByClass) {
  auto f = test::baptismFields("b1", "p1", "1/2024");
  f.isMotherAddressSameAsFather = true;
  f.priestEntries = QStringLiteral("wpis");
  f.isDeleted = true;

  const Baptism plain(f);
  const Baptism copy = plain.copyWith({.isSynced = false});
  EXPECT_FALSE(copy.isMotherAddressSameAsFather());
  EXPECT_EQ(copy.priestEntries(), QStringLiteral("wpis"));
  EXPECT_TRUE(copy.isDeleted());
  EXPECT_EQ(copy.createdAt(), plain.createdAt());

  const BaptismModel model(f);
  EXPECT_TRUE(model.copyWith({.isSynced = false}).isMotherAddressSameAsFather());
  // An optional field cannot be cleared through the model's copy.
  EXPECT_EQ(model.copyWith({.notes = std::nullopt}).notes(), f.notes);
}

// A plain Priest handed to the model's copyWith comes out as a PriestModel, so a model never holds
// a plain person. Equality looks at the class as well as the values, which is why a converted
// person or record no longer equals the plain one it came from.
TEST(BaptismRecord, ModelPeopleAreAlwaysModelsAndClassesNeverMix) {
  const auto f = test::baptismFields("b1", "p1", "1/2024");
  const baptisms::Priest p(std::nullopt, QStringLiteral("Jan"), QStringLiteral("Mały"));
  const BaptismModel model = BaptismModel(f).copyWith({.priest = p});
  // Read through the base type, so that the casts below test what the object really is and not
  // what the accessor declares. The pointer form gives null on a mismatch.
  const Baptism &asBase = model;
  EXPECT_NE(dynamic_cast<const baptisms::PriestModel *>(&asBase.priest()), nullptr);
  EXPECT_NE(dynamic_cast<const ParentModel *>(&asBase.mother()), nullptr);
  // sameFields compares the values alone and ignores the class; == on the same pair is false
  // because one side is a model.
  EXPECT_TRUE(model.priest().sameFields(p));
  EXPECT_FALSE(model.priest() == p);
  EXPECT_TRUE(model.priest() == baptisms::PriestModel::fromEntity(p));

  EXPECT_FALSE(Baptism(f) == BaptismModel(f));
  EXPECT_TRUE(BaptismModel(f) == BaptismModel::fromEntity(Baptism(f)));
  // Equal records must hash alike, or a QHash or QSet would fail to find them.
  EXPECT_EQ(qHash(BaptismModel(f)), qHash(BaptismModel(f)));
  EXPECT_TRUE(Baptism(f) == Baptism(f));
  EXPECT_FALSE(Baptism(f) == Baptism(f).copyWith({.baptismNumber = QStringLiteral("2/2024")}));
}

// The name is first name, space, last name, without the title. An empty first name therefore
// leaves the joining space in front: " Nowak".
TEST(BaptismRecord, MinisterFullNameIsNotTrimmed) {
  EXPECT_EQ(baptisms::Priest(QStringLiteral("ks."), QString(), QStringLiteral("Nowak")).fullName(), " Nowak");
}

TEST(BaptismRecord, UnionNamesReadWithPrefixAndFallBackToMarried) {
  // Matching is case-sensitive: "other" is recognised with or without the prefix, but "Other"
  // counts as unknown and becomes married, as do empty text and a Polish word.
  const std::vector<std::pair<QString, ParentsConnectionType>> cases = {
      {"catholicMarriage", ParentsConnectionType::catholicMarriage},
      {"ParentsConnectionType.nonCatholicMarriage", ParentsConnectionType::nonCatholicMarriage},
      {"noMarriage", ParentsConnectionType::noMarriage},
      {"other", ParentsConnectionType::other},
      {"ParentsConnectionType.other", ParentsConnectionType::other},
      {"Other", ParentsConnectionType::married},
      {"", ParentsConnectionType::married},
      {"małżeństwo", ParentsConnectionType::married},
  };
  for (const auto &[text, value] : cases) EXPECT_EQ(parseParentsConnectionType(text), value) << text.toStdString();
  // Each listed value must survive being written and read back. A name the parser doesn't know
  // would return as married and fail here.
  for (const auto value : parentsConnectionTypeValues)
    EXPECT_EQ(parseParentsConnectionType(parentsConnectionTypeName(value)), value);
}

TEST(BaptismRecord, PatchJsonHasEveryKeyInOrderWithNullsForAbsentValues) {
  auto f = test::baptismFields("b1", "p1", "1/2024");
  f.birthDate.reset();
  f.priest = baptisms::Priest(std::nullopt, "Piotr", "Nowak");
  f.father = Parent("Adam", "Kowalski", std::nullopt, std::nullopt, "R", "A");
  f.mother = Parent("Ewa", "Kowalska", std::nullopt, std::nullopt, "R", "A");
  f.godfather = Godparent("T", "W", std::nullopt, "R", "A");
  f.godmother = Godparent("A", "Z", std::nullopt, "R", "A");
  f.notes.reset();
  f.baptismDate = QDateTime(QDate(2024, 5, 12), QTime(0, 0), Qt::LocalTime);
  f.createdAt = QDateTime(QDate(2024, 5, 12), QTime(10, 30, 5, 7), Qt::UTC);
  const Json j = BaptismModel(f).toJson();

  // Collected in the order the object holds them and compared as a list, so a moved key fails as
  // surely as a missing one. The order is not alphabetical, so the JSON type has to keep insertion
  // order.
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  const std::vector<std::string> expected = {
      "id", "parish_id", "baptism_number", "baptism_date", "birth_date", "birth_place", "birth_certificate_number",
      "priest", "father", "mother", "parents_connection", "parents_connection_other", "godfather", "godmother",
      "priest_entries", "notes", "baptized_first_name", "baptized_last_name", "is_synced", "is_deleted",
      "created_at", "updated_at", "is_mother_address_same_as_father"};
  EXPECT_EQ(keys, expected);
  for (const char *k : {"birth_date", "parents_connection_other", "priest_entries", "notes"})
    EXPECT_TRUE(j[k].is_null()) << k;
  EXPECT_TRUE(j["priest"]["title"].is_null());
  EXPECT_TRUE(j["mother"]["maiden_name"].is_null());
  EXPECT_TRUE(j["mother"]["age"].is_null());
  EXPECT_TRUE(j["godfather"]["age"].is_null());
  // Absent values count too: the father has no maiden name or age here, yet both keys are present.
  // A godparent has one key fewer, having no maiden name.
  EXPECT_EQ(j["father"].size(), 6u);
  EXPECT_EQ(j["godmother"].size(), 5u);
  EXPECT_EQ(j["parents_connection"], "catholicMarriage");
  // Local time as held, without an offset; UTC with "Z".
  EXPECT_EQ(j["baptism_date"], "2024-05-12T00:00:00.000");
  EXPECT_EQ(j["created_at"], "2024-05-12T10:30:05.007Z");
  EXPECT_EQ(j["is_synced"], false);
}

// What the register list reads of an entry, made on first use: the same for
// a plain record and a model, for copies, and when many threads ask at once.
TEST(BaptismRecord, ListFieldsAreMadeOnceFromTheFieldsForEveryCopyAndThread) {
  auto f = test::baptismFields("B-1", "p1", "7/2024");
  f.baptizedFirstName = QString::fromUtf8("Łucja");
  f.baptizedLastName = QStringLiteral("NOWAK");
  f.birthCertificateNumber = QStringLiteral("AB-9");
  f.priest = baptisms::Priest(QStringLiteral("ks."), QStringLiteral("Jan"), QString::fromUtf8("ŻAK"));
  f.isSynced = true;
  f.updatedAt = QDateTime::fromMSecsSinceEpoch(1718000000123, Qt::UTC);
  f.revision = 4;
  // Id, sync flag, update time in milliseconds and revision, joined by colons.
  const QString fingerprint = QStringLiteral("B-1:true:1718000000123:4");
  // Folded for the search: lower case, no accents.
  const QString search = QString::fromUtf8("lucja\nnowak\n7/2024\nab-9\nparafia sw. anny, krakow");
  // Only lower-cased: "ŻAK" keeps its accent as "żak", whereas the search text turns "Łucja" into
  // "lucja". The title "ks." is left out.
  const QString minister = QString::fromUtf8("jan\nżak");

  const Baptism plain(f);
  const BaptismModel model(f);
  for (const Baptism *b : {static_cast<const Baptism *>(&plain), static_cast<const Baptism *>(&model)}) {
    EXPECT_EQ(b->listFingerprint(), fingerprint);
    EXPECT_EQ(b->listSearchText(), search);
    EXPECT_EQ(b->listMinisterText(), minister);
    // The act number "7/2024" splits into number 7 and year 2024, and the whole text is kept
    // beside them.
    EXPECT_EQ(b->listKey().year, 2024);
    EXPECT_EQ(b->listKey().number, 7);
    EXPECT_EQ(b->listKey().act, QStringLiteral("7/2024"));
  }
  // Copied after the list fields of the original have been read, so a copy that carried the
  // finished texts along would still show "B-1".
  const Baptism renamed = plain.copyWith({.id = QStringLiteral("B-2")});
  EXPECT_EQ(renamed.listFingerprint(), QStringLiteral("B-2:true:1718000000123:4")) << "a copy with changes has its own";

  // Fresh entries, each asked by several threads at once.
  for (int round = 0; round < 50; ++round) {
    // A new record each round, since only the first request makes the texts and a reused one would
    // leave nothing to compete for.
    const Baptism shared(f);
    std::vector<QString> seen(8);
    std::vector<std::thread> threads;
    // Each thread asks its own copy, captured by value, and writes only its own element of a
    // vector sized beforehand, so the results need no lock.
    for (int t = 0; t < 8; ++t) threads.emplace_back([&seen, t, copy = shared] { seen[std::size_t(t)] = copy.listFingerprint() + copy.listSearchText(); });
    // All threads must finish before the results are read, and a thread still joinable when
    // destroyed would end the program.
    for (auto &t : threads) t.join();
    for (const auto &s : seen) ASSERT_EQ(s, fingerprint + search) << "round " << round;
  }
}

// Records made one after another may share equal people; each must still
// hold exactly the people it was given, whichever field tells two apart.
TEST(BaptismRecord, EachRecordKeepsItsOwnPeopleWhenEqualOnesAreShared) {
  using Change = std::function<void(BaptismFields &)>;
  // Each entry changes one person, and the label names the field that should tell the new one
  // apart. Near misses are included: an empty maiden name is not an absent one, and age 0 is a
  // real age. "nobody" changes nothing, as a control.
  const std::vector<std::pair<const char *, Change>> changes = {
      {"minister title", [](BaptismFields &f) { f.priest = baptisms::Priest(std::nullopt, "Piotr", "Nowak"); }},
      {"minister name", [](BaptismFields &f) { f.priest = baptisms::Priest(QStringLiteral("ks."), "Paweł", "Nowak"); }},
      {"father age", [](BaptismFields &f) { f.father = Parent("Adam", "Kowalski", std::nullopt, 35, "Rzymskokatolickie", "ul. Długa 1, Kraków"); }},
      {"father maiden name", [](BaptismFields &f) { f.father = Parent("Adam", "Kowalski", QStringLiteral(""), 34, "Rzymskokatolickie", "ul. Długa 1, Kraków"); }},
      {"mother address", [](BaptismFields &f) { f.mother = Parent("Ewa", "Kowalska", QStringLiteral("Zając"), 31, "Rzymskokatolickie", "ul. Długa 2, Kraków"); }},
      {"godfather religion", [](BaptismFields &f) { f.godfather = Godparent("Tomasz", "Wiśniewski", 40, "Prawosławne", "ul. Krótka 2, Kraków"); }},
      {"godmother age", [](BaptismFields &f) { f.godmother = Godparent("Anna", "Zielińska", 0, "Rzymskokatolickie", "ul. Krótka 3, Kraków"); }},
      {"nobody", [](BaptismFields &) {}},
  };
  // The same people first, then one changed, then the first ones again, over
  // more records than a thread keeps in mind.
  std::vector<BaptismFields> given;
  for (int round = 0; round < 3; ++round)
    for (const auto &[name, change] : changes) {
      // The size before the push serves as a unique id. Changed records land on even positions and
      // untouched ones on odd, giving 3 × 8 × 2 = 48.
      given.push_back(test::baptismFields(QString::number(given.size()), "p", "1/2024"));
      change(given.back());
      given.push_back(test::baptismFields(QString::number(given.size()), "p", "2/2024"));
    }
  // Built one after another in the given order, from copies, so the originals remain to compare
  // with.
  std::vector<Baptism> made;
  for (const auto &f : given) made.emplace_back(f);
  for (std::size_t i = 0; i < given.size(); ++i) {
    const auto &b = made[i];
    const auto &f = given[i];
    // Two records per change, repeating each round: record 18 gives 18 / 2 = 9, and 9 % 8 = 1,
    // "minister name".
    const char *name = changes[(i / 2) % changes.size()].first;
    EXPECT_EQ(b.priest(), f.priest) << i << " " << name;
    EXPECT_EQ(b.father(), f.father) << i << " " << name;
    EXPECT_EQ(b.mother(), f.mother) << i << " " << name;
    EXPECT_EQ(b.godfather(), f.godfather) << i << " " << name;
    EXPECT_EQ(b.godmother(), f.godmother) << i << " " << name;
    EXPECT_EQ(b.fields().father.age(), f.father.age()) << i << " " << name;
  }
  // A copy with new people has them; the record it was made from keeps its own.
  const Baptism changed = made[0].copyWith({.father = Parent("Jan", "Nowy", std::nullopt, 20, "Brak", "")});
  EXPECT_EQ(changed.father().firstName(), "Jan");
  EXPECT_EQ(made[0].father(), given[0].father);
  // Records 0 and 1 were given equal fathers, because the first change touches only the minister.
  // If they share one object, a copy that altered it in place would show up here.
  EXPECT_EQ(made[1].father(), given[1].father);
}
