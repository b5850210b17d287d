/*
 * Checks how registerGeneratedPlugins() walks the plugin table, once against a recording double
 * and once against HostPluginRegistry. The double logs a "registrar" event when asked for a
 * registrar and a "register" event when a plugin publishes a channel through it, so one list shows
 * both the order and the pairing of the calls. The second test confirms the same counts, and the
 * first and last channel, on the real registry.
 */
#include <gtest/gtest.h>

#include "plugin_registry.h"

namespace sarvel::host {
namespace {

// Records every registrar request and every registration call, in order.
class RecordingRegistry : public PluginRegistry {
 public:
  struct Event {
    QString kind;  // "registrar" or "register"
    QString key;
  };
  std::vector<Event> events;
  // Weak pointers, so that the record does not keep a registrar alive; with shared ones the expiry
  // check at the end of the first test could never succeed.
  std::vector<std::weak_ptr<PluginRegistrar>> handedOut;

  std::shared_ptr<PluginRegistrar> registrarForPlugin(const QString &key) override {
    events.push_back({QStringLiteral("registrar"), key});
    auto registrar = std::make_shared<Registrar>(this, key);
    handedOut.push_back(registrar);
    return registrar;
  }

 private:
  class Registrar : public PluginRegistrar {
   public:
    Registrar(RecordingRegistry *owner, QString key) : owner_(owner), key_(std::move(key)) {}
    // Only the key is logged, not the channel name. The raw owner pointer requires the registry to
    // outlive its registrars.
    void publishChannel(const QString &) override { owner_->events.push_back({QStringLiteral("register"), key_}); }

   private:
    RecordingRegistry *owner_;
    QString key_;
  };
};

TEST(HostPluginRegistration, RegistersTheTwentyOnePluginsInTheirOrderAndSkipsOnlyTheSqliteCall) {
  RecordingRegistry registry;
  registerGeneratedPlugins(registry);

  const QStringList roles = {"Deep links", "Network connectivity", "Device information", "File picker", "File selector",
                             "Push messaging core", "Push messaging", "Local notifications", "Secure key storage",
                             "Local authentication", "Package information", "Printing", "Screen information",
                             "Error reporting", "Preferences", "Speech recognition", "SQLite libraries", "URL launcher",
                             "Web view", "Window management", "Background work"};
  // Must stop the test on a mismatch, because the loop below indexes the table by the position of
  // each role.
  ASSERT_EQ(generatedPlugins().size(), size_t(roles.size()));
  QStringList expected;
  for (int i = 0; i < roles.size(); ++i) {
    EXPECT_EQ(generatedPlugins()[size_t(i)].role, roles[i]) << i;
    const QString key = generatedPlugins()[size_t(i)].key;
    expected << QStringLiteral("registrar ") + key;
    // The SQLite entry still gets its registrar event above; only its registration call is left
    // out of the expected list.
    if (roles[i] != QLatin1String("SQLite libraries")) expected << QStringLiteral("register ") + key;
  }
  QStringList seen;
  for (const auto &e : registry.events) seen << e.kind + QLatin1Char(' ') + e.key;
  EXPECT_EQ(seen, expected);  // 21 registrar requests, 20 registration calls, each right after its registrar

  // Keys are unique, and no registrar is kept by the shell.
  QStringList keys;
  for (const auto &p : generatedPlugins()) keys << p.key;
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), roles.size());
  for (const auto &weak : registry.handedOut) EXPECT_TRUE(weak.expired());
}

TEST(HostPluginRegistration, TheExecutablesRegistryKeepsEachKeyAndChannel) {
  HostPluginRegistry registry;
  registerGeneratedPlugins(registry);
  EXPECT_EQ(registry.keys().size(), 21);
  EXPECT_EQ(registry.channels().size(), 20);
  EXPECT_EQ(registry.channels().first(), QStringLiteral("sarvel/deep_links"));
  EXPECT_EQ(registry.channels().last(), QStringLiteral("sarvel/background_work"));
}

}  // namespace
}  // namespace sarvel::host
