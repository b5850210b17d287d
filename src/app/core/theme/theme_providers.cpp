/*
 * Holds the state behind theme mode, text size and interface language, and the store that keeps
 * the language between runs. Theme mode and text size begin at fixed defaults, while the language
 * begins as none and is filled in by a deferred read of the store. A change of language goes to
 * the state first and to the store second, so a failing store does not block it.
 */
#include "core/theme/theme_providers.h"

#include <QLocale>

#include "core/services/platform/platform_providers.h"
#include "platform/storage/preferences.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {
using platform::system::printLine;

// The chosen language in the platform's preference store.
class PreferencesLocaleStore : public LocaleStore {
 public:
  explicit PreferencesLocaleStore(std::shared_ptr<platform::storage::Preferences> prefs) : prefs_(std::move(prefs)) {}
  // Without preferences this reads as no choice, and the two methods below do nothing.
  std::optional<QString> read() override { return prefs_ ? prefs_->getString(kKey) : std::nullopt; }
  void write(const QString &code) override {
    if (prefs_) prefs_->setString(kKey, code);
  }
  void remove() override {
    if (prefs_) prefs_->remove(kKey);
  }

 private:
  std::shared_ptr<platform::storage::Preferences> prefs_;
};
}  // namespace

QString themeModeName(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light: return QStringLiteral("light");
    case ThemeMode::dark: return QStringLiteral("dark");
    // System leaves the switch for the final return, which also gives a value outside the enum a
    // name.
    case ThemeMode::system: break;
  }
  return QStringLiteral("system");
}

ThemeMode ThemeNotifier::build() {
  printLine(QStringLiteral("ThemeNotifier: Initialized with mode: system"));
  return ThemeMode::system;
}

void ThemeNotifier::setTheme(ThemeMode mode) {
  printLine(QStringLiteral("ThemeNotifier: Attempting to set theme to: ") + themeModeName(mode));
  setState(mode);
  // Reads the mode back from the state, so the log shows what was stored, not what was asked for.
  printLine(QStringLiteral("ThemeNotifier: Theme set to: ") + themeModeName(state()));
}

const platform::state::NotifierProvider<ThemeNotifier> themeNotifierProvider("themeNotifierProvider");

QString fontScaleOptionText(FontScaleOption option) {
  switch (option) {
    case FontScaleOption::small: return QStringLiteral("FontScaleOption.small");
    case FontScaleOption::large: return QStringLiteral("FontScaleOption.large");
    case FontScaleOption::extraLarge: return QStringLiteral("FontScaleOption.extraLarge");
    case FontScaleOption::normal: break;
  }
  return QStringLiteral("FontScaleOption.normal");
}

const platform::state::NotifierProvider<FontScaleNotifier> fontScaleNotifierProvider("fontScaleNotifierProvider");

const platform::state::Provider<std::shared_ptr<LocaleStore>> localeStoreProvider(
    "localeStoreProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<LocaleStore> {
      return std::make_shared<PreferencesLocaleStore>(ref.watch(preferencesProvider));
    });

std::optional<QString> LocaleNotifier::build() {
  // The stored choice arrives a step later; until then the system decides.
  const auto r = ref();
  // The lambda holds its own copy of the ref because it runs after build has returned. The mounted
  // check comes before anything that touches this notifier.
  r.defer([this, r] {
    if (!r.mounted()) return;
    try {
      const auto store = r.read(localeStoreProvider);
      const std::optional<QString> code = store ? store->read() : std::nullopt;
      // An empty stored code counts as no choice, so the state stays none.
      if (code && !code->isEmpty()) setState(*code);
    } catch (...) {
      // An unreadable store leaves the system's language.
    }
  });
  return std::nullopt;
}

void LocaleNotifier::setLocale(const std::optional<QString> &languageCode) {
  setState(languageCode);
  try {
    const auto store = ref().read(localeStoreProvider);
    if (!store) return;
    // No language removes the key instead of writing an empty code, so the next start finds no
    // choice and follows the system. Otherwise the store gets the canonical form, while the state
    // holds the code as passed in.
    if (!languageCode) store->remove();
    else store->write(canonicalLanguageCode(*languageCode));
  } catch (...) {
    // The choice holds for this run even when it cannot be kept.
  }
}

const platform::state::NotifierProvider<LocaleNotifier> localeNotifierProvider("localeNotifierProvider");

const platform::state::StateProvider<int> appliedAppearanceProvider("appliedAppearanceProvider", 0);

}  // namespace sarvel
