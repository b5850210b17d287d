// Value semantics of the parish configuration and the priest: copies,
// equality and hash, the text form, and the priest's JSON and full name.

#include <QSet>

#include "parish_data_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// A configuration with many optional fields filled and some, such as the logo path and the finance
// access level, left at their defaults. The two secrets hold striking words that the text test can
// search for.
ParishConfiguration full() {
  return ParishConfiguration({.id = "p1",
                              .userId = QString("u1"),
                              .name = "Parafia św. Anny",
                              .shortName = QString("św. Anny"),
                              .parishCode = QString("KRK-01"),
                              .diocese = QString("krakowska"),
                              .modulesEnabled = ParishConfiguration::Modules{{"baptisms", true}, {"funerals", false}},
                              .stripePublishableKey = QString("pk_live_visible"),
                              .stripeSecretKey = QString("sk_live_TOPSECRET"),
                              .stripeWebhookSecret = QString("whsec_HIDDEN"),
                              .createdAt = kCreated,
                              .updatedAt = kCreated,
                              .isSynced = true,
                              .isDeleted = false});
}

}  // namespace

TEST(ParishConfigurationValue, CopyKeepsOrReplacesAndClearsOptionalFields) {
  const ParishConfiguration source = full();
  // A copy without arguments and one with an empty argument list both keep every field, and so the
  // hash too.
  EXPECT_EQ(source.copyWith(), source);
  EXPECT_EQ(source.copyWith({}).hashCode(), source.hashCode());

  // Giving a field as nullopt clears it, while leaving it out keeps the old value. Here the parish
  // code goes and the diocese stays "krakowska", so the arguments must tell "not given" from
  // "given as empty".
  const auto cleared = source.copyWith({.parishCode = std::nullopt});
  EXPECT_FALSE(cleared.parishCode().has_value());
  EXPECT_EQ(cleared.diocese(), source.diocese());

  const auto renamed = source.copyWith({.name = QString("Parafia NMP"), .modulesEnabled = std::nullopt});
  EXPECT_EQ(renamed.name(), "Parafia NMP");
  EXPECT_FALSE(renamed.modulesEnabled().has_value());
  EXPECT_EQ(renamed.parishCode(), QString("KRK-01"));
  EXPECT_EQ(renamed.createdAt(), kCreated);
  EXPECT_NE(renamed, source);
}

TEST(ParishConfigurationValue, ModuleMapsCompareByContent) {
  // The two maps hold the same pairs, inserted in opposite order, which must make no difference to
  // equality or hash.
  ParishConfiguration::Modules a;
  a.insert("intentions", true);
  a.insert("baptisms", false);
  ParishConfiguration::Modules b;
  b.insert("baptisms", false);
  b.insert("intentions", true);
  const auto one = full().copyWith({.modulesEnabled = a});
  const auto two = full().copyWith({.modulesEnabled = b});
  EXPECT_EQ(one, two);
  EXPECT_EQ(qHash(one), qHash(two));
  // The set depends on both operators: if equal configurations hashed differently, it could keep
  // two of them.
  EXPECT_EQ((QSet<ParishConfiguration>{one, two}).size(), 1);

  // No module map and an empty one are different values and must not be merged.
  const auto none = full().copyWith({.modulesEnabled = std::nullopt});
  const auto empty = full().copyWith({.modulesEnabled = ParishConfiguration::Modules{}});
  EXPECT_NE(none, empty);
  // The keys match and just the value of "intentions" differs, so comparing keys alone would not
  // be enough.
  EXPECT_NE(one, full().copyWith({.modulesEnabled = ParishConfiguration::Modules{{"intentions", false}, {"baptisms", false}}}));
}

TEST(ParishConfigurationValue, EveryFieldTakesPartInEquality) {
  const ParishConfiguration base = full();
  // QDateTime's own comparison treats equal instants as equal, whatever their time specification.
  // The configuration must therefore also compare how the date is held.
  const QDateTime sameInstantLocal = kCreated.toLocalTime();
  // Each copy differs from the base in one field, so an unexpected match points to a field that
  // equality ignores. A field added to the class needs an entry here to be covered.
  const std::vector<ParishConfiguration> changed = {
      base.copyWith({.id = QString("p2")}),
      base.copyWith({.userId = std::nullopt}),
      base.copyWith({.addressCountry = QString("Polska")}),
      base.copyWith({.logoPath = QString("logos/a.png")}),
      base.copyWith({.stripeSecretKey = std::nullopt}),
      base.copyWith({.updatedAt = kCreated.addSecs(1)}),
      // The same instant held as local time is another value.
      base.copyWith({.createdAt = sameInstantLocal}),
      base.copyWith({.isSynced = false}),
      base.copyWith({.isDeleted = true}),
      base.copyWith({.financeAccessLevel = QString("all")}),
  };
  for (const auto &c : changed) EXPECT_NE(c, base) << c.toString().toStdString();
  // A date copied with its time specification unchanged leaves the configuration equal.
  EXPECT_EQ(base.copyWith({.createdAt = QDateTime(kCreated)}), base);
}

TEST(ParishConfigurationValue, FinanceLevelDefaultsAndTextLeavesSecretsOut) {
  const ParishConfiguration plain = configuration("p9");
  // The level applies when none was given; the end of the text form below shows it too.
  EXPECT_EQ(plain.financeAccessLevel(), "pastor_only");

  const QString text = full().toString();
  EXPECT_TRUE(text.startsWith("ParishConfiguration(id: p1, userId: u1, name: Parafia św. Anny, shortName: św. Anny"));
  EXPECT_TRUE(text.endsWith(", isSynced: true, isDeleted: false, financeAccessLevel: pastor_only)"));
  // An absent optional field is written out as null, not skipped.
  EXPECT_TRUE(text.contains(", logoPath: null, "));
  EXPECT_TRUE(text.contains(", modulesEnabled: {baptisms: true, funerals: false}, "));
  // The publishable key may appear in the text; the two secrets may not.
  EXPECT_TRUE(text.contains("stripePublishableKey: pk_live_visible"));
  // Searching for a fragment of the value finds a leak under whatever label it is printed. For the
  // secret key, the label must be missing as well.
  EXPECT_FALSE(text.contains("TOPSECRET"));
  EXPECT_FALSE(text.contains("HIDDEN"));
  EXPECT_FALSE(text.contains("stripeSecretKey"));
}

TEST(PriestValue, EqualityHashTextAndJson) {
  const Priest a = priest("k1", "p1");
  EXPECT_EQ(a, a.copyWith());
  EXPECT_EQ(qHash(a), qHash(a.copyWith()));
  EXPECT_NE(a, a.copyWith({.isMain = true}));
  // Clearing an optional field is enough to make two priests unequal.
  EXPECT_NE(a, a.copyWith({.title = std::nullopt}));
  // The text form shows the synchronisation flag and a null account link; the JSON checked next
  // has neither.
  EXPECT_EQ(a.toString(),
            "Priest(id: k1, parishId: p1, firstName: Jan, lastName: Nowak, title: ks., authUserId: null, "
            "createdAt: 2025-03-01T08:00:00.000Z, updatedAt: 2025-03-01T08:00:00.000Z, isSynced: false, "
            "isDeleted: false, isMain: false)");

  EXPECT_EQ(keysOf(a.toJson()),
            (QStringList{"id", "parish_id", "first_name", "last_name", "title", "created_at", "updated_at",
                         "is_deleted", "is_main"}));
  // The two optional fields behave differently in JSON. An absent title stays as a key with null,
  // whereas the account link is a key only when it has a value, and then stands between the title
  // and the dates.
  const Json linked = a.copyWith({.title = std::nullopt, .authUserId = QString("auth-7")}).toJson();
  EXPECT_EQ(keysOf(linked), (QStringList{"id", "parish_id", "first_name", "last_name", "title", "auth_user_id",
                                         "created_at", "updated_at", "is_deleted", "is_main"}));
  EXPECT_TRUE(linked["title"].is_null());
  EXPECT_EQ(linked["auth_user_id"], "auth-7");
  EXPECT_EQ(linked["created_at"], "2025-03-01T08:00:00.000Z");
}

TEST(PriestValue, FullName) {
  // The title is trimmed at both ends and joined to the name with one space, while the space
  // inside "ks. prał." is kept. A title of blanks counts as none, so the name does not start with
  // a space.
  const struct {
    std::optional<QString> title;
    const char *expected;
  } cases[] = {
      {QString("ks."), "ks. Jan Nowak"},
      {QString("  ks. prał. "), "ks. prał. Jan Nowak"},
      {QString("   "), "Jan Nowak"},
      {std::nullopt, "Jan Nowak"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(priest("k1", "p1").copyWith({.title = c.title}).fullName(), QString::fromUtf8(c.expected));
}
