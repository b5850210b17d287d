/*
 * Derives what the interface needs to know about the signed-in account from its two metadata
 * objects: the role, the parishioner flag and the home parish. The auth notifier's state is the
 * trigger: the metadata providers watch it and then take the current user from the back-end
 * client. The role and parish providers watch those in turn, so a change of user runs down the
 * whole chain. Each step has a fallback, so readers get a usable value even when signed out or
 * without a client.
 */
#include <QString>

#include "core/providers/supabase_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/backend/supabase_client.h"

namespace sarvel {

using platform::state::Ref;

namespace {

QString metadataText(const Json &metadata, const char *key) {
  return json::stringOr(metadata, key);
}

// Tells a key that is absent or null from one that holds something. The order of the tests
// matters: indexing a const Json with a missing key is undefined, so contains() has to come first.
bool hasValue(const Json &metadata, const char *key) {
  return metadata.is_object() && metadata.contains(key) && !metadata[key].is_null();
}

ParishionerHomeParishInfo defaultHomeParish() {
  return ParishionerHomeParishInfo{QStringLiteral("parish-default"),
                                   QStringLiteral("Parafia Narodzenia Najświętszej Maryi Panny"),
                                   QStringLiteral("Warszawa"), QStringLiteral("Archidiecezja Warszawska")};
}

}  // namespace

const platform::state::Provider<Json> accountMetadataProvider("accountMetadataProvider", [](const Ref &ref) {
  // Follows the signed-in user, so that the next user never sees the last one's metadata.
  if (!signedInUser(ref.watch(authNotifierProvider))) return Json::object();
  try {
    // Read, not watched: only a change of the auth state makes this run again.
    const auto client = ref.read(supabaseProvider);
    const auto user = client->auth().currentUser();
    if (user && user->userMetadata.is_object()) return user->userMetadata;
  } catch (...) {
    // No back-end client: no metadata.
  }
  return Json::object();
});

const platform::state::Provider<Json> accountAppMetadataProvider("accountAppMetadataProvider", [](const Ref &ref) {
  if (!signedInUser(ref.watch(authNotifierProvider))) return Json::object();
  try {
    const auto client = ref.read(supabaseProvider);
    const auto user = client->auth().currentUser();
    if (user && user->appMetadata.is_object()) return user->appMetadata;
  } catch (...) {
    // No back-end client: no metadata.
  }
  return Json::object();
});

const platform::state::Provider<QString> currentUserRoleProvider("currentUserRoleProvider", [](const Ref &ref) {
  if (!signedInUser(ref.watch(authNotifierProvider))) return QStringLiteral("guest");
  // The server's app metadata, which the account cannot change, decides
  // where it names a role; the user's own metadata only otherwise.
  const Json serverSide = ref.watch(accountAppMetadataProvider);
  if (hasValue(serverSide, "role")) {
    const QString role = metadataText(serverSide, "role").trimmed().toLower();
    // A blank role counts as none: " Admin " gives "admin", while "  " falls through to the
    // account's own metadata.
    if (!role.isEmpty()) return role;
  }
  const Json metadata = ref.watch(accountMetadataProvider);
  QString role;
  // account_type is asked only when role is absent or null; a role that is present but blank ends
  // as "parish" below.
  if (hasValue(metadata, "role")) role = metadataText(metadata, "role");
  else if (hasValue(metadata, "account_type")) role = metadataText(metadata, "account_type");
  role = role.trimmed().toLower();
  return role.isEmpty() ? QStringLiteral("parish") : role;
});

const platform::state::Provider<bool> isParishionerUserProvider("isParishionerUserProvider", [](const Ref &ref) {
  return ref.watch(currentUserRoleProvider) == QLatin1String("parishioner");
});

const platform::state::Provider<ParishionerHomeParishInfo> parishionerHomeParishProvider(
    "parishionerHomeParishProvider", [](const Ref &ref) {
      const Json metadata = ref.watch(accountMetadataProvider);
      if (!metadata.is_object() || metadata.empty()) return defaultHomeParish();
      const QString name = metadataText(metadata, "home_parish_name").trimmed();
      // The name decides: without one, any stored id, city or diocese is ignored and the default
      // parish is returned whole.
      if (name.isEmpty()) return defaultHomeParish();
      QString id = metadataText(metadata, "home_parish_id");
      if (id.isEmpty()) id = QStringLiteral("home-parish-id");
      return ParishionerHomeParishInfo{id, name, metadataText(metadata, "home_parish_city").trimmed(),
                                       metadataText(metadata, "home_parish_diocese").trimmed()};
    });

// Yields the same value as the home parish and changes with it.
const platform::state::Provider<ParishionerHomeParishInfo> activeVisitedParishProvider(
    "activeVisitedParishProvider", [](const Ref &ref) { return ref.watch(parishionerHomeParishProvider); });

}  // namespace sarvel
