/*
 * Walks a fixed table of plug-ins, asks the registry for a registrar for each key and lets the
 * entry publish its channel name through it. The host's registry collects both as plain lists:
 * keys when a registrar is requested, channels when one is published. Nothing removes duplicates,
 * so registration is meant to run once per registry.
 */
#include "plugin_registry.h"

namespace sarvel::host {

namespace {
// The returned function captures the pointer, not the characters, so the name must outlive the
// table; string literals do.
std::function<void(PluginRegistrar &)> channel(const char *name) {
  return [name](PluginRegistrar &registrar) { registrar.publishChannel(QString::fromLatin1(name)); };
}
}  // namespace

const std::vector<GeneratedPlugin> &generatedPlugins() {
  // Built on the first call and kept until the process exits, so references to its entries stay
  // valid.
  static const std::vector<GeneratedPlugin> plugins = {
      {QStringLiteral("DeepLinksPlugin"), QStringLiteral("Deep links"), channel("sarvel/deep_links")},
      {QStringLiteral("ConnectivityPlugin"), QStringLiteral("Network connectivity"), channel("sarvel/connectivity")},
      {QStringLiteral("DeviceInfoPlugin"), QStringLiteral("Device information"), channel("sarvel/device_info")},
      {QStringLiteral("FilePickerPlugin"), QStringLiteral("File picker"), channel("sarvel/file_picker")},
      {QStringLiteral("FileSelectorPlugin"), QStringLiteral("File selector"), channel("sarvel/file_selector")},
      {QStringLiteral("PushMessagingCorePlugin"), QStringLiteral("Push messaging core"), channel("sarvel/push_core")},
      {QStringLiteral("PushMessagingPlugin"), QStringLiteral("Push messaging"), channel("sarvel/push_messaging")},
      {QStringLiteral("LocalNotificationsPlugin"), QStringLiteral("Local notifications"), channel("sarvel/local_notifications")},
      {QStringLiteral("SecureStoragePlugin"), QStringLiteral("Secure key storage"), channel("sarvel/secure_storage")},
      {QStringLiteral("LocalAuthPlugin"), QStringLiteral("Local authentication"), channel("sarvel/local_auth")},
      {QStringLiteral("PackageInfoPlugin"), QStringLiteral("Package information"), channel("sarvel/package_info")},
      {QStringLiteral("PrintingPlugin"), QStringLiteral("Printing"), channel("sarvel/printing")},
      {QStringLiteral("ScreenInfoPlugin"), QStringLiteral("Screen information"), channel("sarvel/screen_info")},
      {QStringLiteral("ErrorReportingPlugin"), QStringLiteral("Error reporting"), channel("sarvel/error_reporting")},
      {QStringLiteral("PreferencesPlugin"), QStringLiteral("Preferences"), channel("sarvel/preferences")},
      {QStringLiteral("SpeechRecognitionPlugin"), QStringLiteral("Speech recognition"), channel("sarvel/speech")},
      // The SQLite libraries only ship with the bundle: a registrar, no call.
      {QStringLiteral("SqliteLibrariesPlugin"), QStringLiteral("SQLite libraries"), nullptr},
      {QStringLiteral("UrlLauncherPlugin"), QStringLiteral("URL launcher"), channel("sarvel/url_launcher")},
      {QStringLiteral("WebViewPlugin"), QStringLiteral("Web view"), channel("sarvel/web_view")},
      {QStringLiteral("WindowManagerPlugin"), QStringLiteral("Window management"), channel("sarvel/window_manager")},
      {QStringLiteral("BackgroundWorkPlugin"), QStringLiteral("Background work"), channel("sarvel/background_work")},
  };
  return plugins;
}

void registerGeneratedPlugins(PluginRegistry &registry) {
  for (const GeneratedPlugin &plugin : generatedPlugins()) {
    std::shared_ptr<PluginRegistrar> registrar = registry.registrarForPlugin(plugin.key);
    // An entry without a function still has its key recorded by the line above, but adds no
    // channel. One pass over the host's registry thus leaves 21 keys and 20 channels, and from the
    // SQLite entry on the two lists no longer match by index.
    if (plugin.registerWith && registrar) plugin.registerWith(*registrar);
    registrar.reset();  // the plug-in keeps what it needs
  }
}

namespace {
class HostRegistrar : public PluginRegistrar {
 public:
  explicit HostRegistrar(QStringList *channels) : channels_(channels) {}
  void publishChannel(const QString &channel) override { channels_->append(channel); }

 private:
  // Borrowed from the registry that made the registrar, which must therefore outlive it.
  QStringList *channels_;
};
}  // namespace

std::shared_ptr<PluginRegistrar> HostPluginRegistry::registrarForPlugin(const QString &key) {
  // Recorded on request, whether or not the plug-in goes on to publish a channel.
  keys_.append(key);
  return std::make_shared<HostRegistrar>(&channels_);
}

HostPluginRegistry &hostPluginRegistry() {
  // One static object, so the host and later readers see the same lists.
  static HostPluginRegistry registry;
  return registry;
}

}  // namespace sarvel::host
