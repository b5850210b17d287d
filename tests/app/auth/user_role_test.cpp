/*
 * Checks how the role, the parishioner flag and the home parish follow from the signed-in user and
 * the account's metadata. FixedAuth supplies the user without a back end, and the metadata
 * providers are overridden with plain JSON. The containers read the auth notifier first and the
 * derived providers after it, with no event loop in between.
 */
#include <gtest/gtest.h>

#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/state/provider_container.h"

using namespace sarvel;
using platform::state::ProviderContainer;

namespace {

// Gives the same user on every build; std::nullopt stands for signed out.
class FixedAuth : public AuthNotifier {
 public:
  explicit FixedAuth(std::optional<User> user) : user_(std::move(user)) {}
  QCoro::Task<std::optional<User>> build() override { co_return std::optional<User>(user_); }
  void setLoading() { setState(AuthState::loading()); }

 private:
  std::optional<User> user_;
};

// Values copied out of the providers, since the container they came from ends with rolesFor().
struct Roles {
  QString role;
  bool parishioner;
  ParishionerHomeParishInfo home;
};

// The default user's last field is empty, so the role has to come from the metadata.
Roles rolesFor(const Json &metadata, std::optional<User> user = User{"u1", "a@b.pl", ""}) {
  ProviderContainer c({authNotifierProvider.overrideWith([user] { return std::make_shared<FixedAuth>(user); }),
                       accountMetadataProvider.overrideWithValue(metadata)});
  c.read(authNotifierProvider);
  return {c.read(currentUserRoleProvider), c.read(isParishionerUserProvider), c.read(activeVisitedParishProvider)};
}

}  // namespace

TEST(UserRole, FromRoleElseAccountTypeElseParish) {
  // Values are trimmed and lower-cased: "Parishioner " gives "parishioner" and " Diocese" gives
  // "diocese". With neither key present the answer is "parish".
  struct Case {
    Json metadata;
    const char *role;
  } cases[] = {
      {{{"role", "Parishioner "}}, "parishioner"},
      {{{"account_type", "parish"}}, "parish"},
      {Json::object(), "parish"},
      {{{"role", "pastor"}, {"account_type", "parish"}}, "pastor"},
      {{{"role", ""}, {"account_type", "parishioner"}}, "parish"},  // a present role is taken first
      {{{"account_type", " Diocese"}}, "diocese"},
  };
  for (const Case &c : cases) {
    const Roles r = rolesFor(c.metadata);
    EXPECT_EQ(r.role, c.role) << c.metadata.dump();
    EXPECT_EQ(r.parishioner, QString(c.role) == "parishioner") << c.metadata.dump();
  }
  // Without a user the metadata does not count, even when it names a role.
  EXPECT_EQ(rolesFor({{"role", "pastor"}}, std::nullopt).role, "guest");
}

TEST(UserRole, TheServersAppMetadataWinsOverTheAccountsOwn) {
  auto user = std::optional<User>(User{"u1", "a@b.pl", ""});
  const auto roleOf = [&](const Json &app, const Json &own) {
    ProviderContainer c({authNotifierProvider.overrideWith([user] { return std::make_shared<FixedAuth>(user); }),
                         accountAppMetadataProvider.overrideWithValue(app),
                         accountMetadataProvider.overrideWithValue(own)});
    c.read(authNotifierProvider);
    return std::make_pair(c.read(currentUserRoleProvider), c.read(isParishionerUserProvider));
  };
  EXPECT_EQ(roleOf({{"role", "parishioner"}}, {{"role", "pastor"}}), std::make_pair(QString("parishioner"), true))
      << "an account cannot edit its way out of the portal";
  // App metadata that has no role leaves the choice to the account's own.
  EXPECT_EQ(roleOf({{"provider", "email"}}, {{"role", "pastor"}}), std::make_pair(QString("pastor"), false));
  // A blank role in the app metadata counts as absent. In the account's own metadata an empty role
  // behaves differently: it still keeps account_type from being used.
  EXPECT_EQ(roleOf({{"role", " "}}, {{"role", "parishioner"}}), std::make_pair(QString("parishioner"), true));
}

TEST(UserRole, GuestWhileSigningIn) {
  auto user = std::optional<User>(User{"u1", "a@b.pl", ""});
  // Points into the notifier held by the container, so it may be used while c lives and after the
  // first read has run the factory.
  FixedAuth *auth = nullptr;
  ProviderContainer c({authNotifierProvider.overrideWith([&] {
                         auto n = std::make_shared<FixedAuth>(user);
                         auth = n.get();
                         return n;
                       }),
                       accountMetadataProvider.overrideWithValue(Json{{"role", "pastor"}})});
  c.read(authNotifierProvider);
  EXPECT_EQ(c.read(currentUserRoleProvider), "pastor");
  auth->setLoading();
  // The provider follows the state change: while loading, the role is withheld although the user
  // and the metadata are the same as before.
  EXPECT_EQ(c.read(currentUserRoleProvider), "guest");
}

TEST(HomeParish, FromMetadataElseTheDefault) {
  const ParishionerHomeParishInfo fallback{"parish-default", "Parafia Narodzenia Najświętszej Maryi Panny", "Warszawa",
                                           "Archidiecezja Warszawska"};
  EXPECT_EQ(rolesFor(Json::object()).home, fallback);
  // The name decides: when it is blank the whole default is used and the given id p-7 is dropped.
  EXPECT_EQ(rolesFor({{"home_parish_id", "p-7"}, {"home_parish_name", "  "}}).home, fallback);
  // A name without an id gets the fixed id "home-parish-id". Texts are trimmed, and the missing
  // diocese stays empty instead of being taken from the default.
  EXPECT_EQ(rolesFor({{"home_parish_name", " Parafia św. Floriana "}, {"home_parish_city", " Kraków"}}).home,
            (ParishionerHomeParishInfo{"home-parish-id", "Parafia św. Floriana", "Kraków", ""}));
  EXPECT_EQ(rolesFor({{"home_parish_id", "p-7"},
                      {"home_parish_name", "Parafia Mariacka"},
                      {"home_parish_city", "Gdańsk"},
                      {"home_parish_diocese", "Archidiecezja Gdańska"}})
                .home,
            (ParishionerHomeParishInfo{"p-7", "Parafia Mariacka", "Gdańsk", "Archidiecezja Gdańska"}));
}
