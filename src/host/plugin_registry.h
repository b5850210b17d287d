#pragma once

// The host's registry of platform plug-ins. The executable asks the registry
// for one registrar per plug-in key, in a fixed order, before the event loop
// handles anything, and hands each registrar to the plug-in's registration
// entry. On this platform the plug-ins are the application's own platform
// layers; a registrar records the channel through which the library reaches
// the plug-in.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace sarvel::host {

class PluginRegistrar {
 public:
  virtual ~PluginRegistrar() = default;
  // The channel the library uses to reach this plug-in.
  virtual void publishChannel(const QString &channel) = 0;
};

class PluginRegistry {
 public:
  virtual ~PluginRegistry() = default;
  virtual std::shared_ptr<PluginRegistrar> registrarForPlugin(const QString &key) = 0;
};

struct GeneratedPlugin {
  QString key;   // the plug-in's entry class
  QString role;  // what it does
  // Null: the plug-in only takes its registrar.
  std::function<void(PluginRegistrar &)> registerWith;
};

// The 21 plug-ins in their order of registration.
const std::vector<GeneratedPlugin> &generatedPlugins();

// Registers every plug-in of generatedPlugins() with the registry, in order.
void registerGeneratedPlugins(PluginRegistry &registry);

// The registry of the running executable: keeps every registrar and the
// channels published through it.
class HostPluginRegistry : public PluginRegistry {
 public:
  std::shared_ptr<PluginRegistrar> registrarForPlugin(const QString &key) override;
  const QStringList &keys() const { return keys_; }
  const QStringList &channels() const { return channels_; }

 private:
  QStringList keys_;
  QStringList channels_;
};

// The process-wide registry of the executable (empty until the host fills it).
HostPluginRegistry &hostPluginRegistry();

}  // namespace sarvel::host
