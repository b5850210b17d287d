#include "core/theme/theme_providers.h"

#include <QLocale>
#include <QSettings>

#include "platform/system/log.h"

namespace sarvel {
namespace {
using platform::system::printLine;

class SettingsLocaleStore : public LocaleStore {
 public:
  std::optional<QString> read() override {
    QSettings s;
    const QVariant v = s.value(kKey);
    if (!v.isValid()) return std::nullopt;
    return v.toString();
  }
  void write(const QString &code) override {
    QSettings s;
    s.setValue(kKey, code);
    s.sync();
    if (s.status() != QSettings::NoError) throw std::runtime_error("preference store write failed");
  }
  void remove() override {
    QSettings s;
    s.remove(kKey);
  }
};
}  // namespace

QString themeModeName(ThemeMode mode) {
  switch (mode) {
    case ThemeMode::light: return QStringLiteral("light");
    case ThemeMode::dark: return QStringLiteral("dark");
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
    "localeStoreProvider", [](const platform::state::Ref &) -> std::shared_ptr<LocaleStore> {
      return std::make_shared<SettingsLocaleStore>();
    });

QString canonicalLanguageCode(const QString &locale) {
  const QLocale l(locale);
  if (l.language() == QLocale::C || l.language() == QLocale::AnyLanguage) {
    return locale.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  }
  return QLocale::languageToCode(l.language());
}

std::optional<QString> LocaleNotifier::build() {
  // The stored choice arrives a step later; until then the system decides.
  const auto r = ref();
  r.defer([this, r] {
    if (!r.mounted()) return;
    try {
      const auto store = r.read(localeStoreProvider);
      const std::optional<QString> code = store ? store->read() : std::nullopt;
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
    if (!languageCode) store->remove();
    else store->write(canonicalLanguageCode(*languageCode));
  } catch (...) {
    // The choice holds for this run even when it cannot be kept.
  }
}

const platform::state::NotifierProvider<LocaleNotifier> localeNotifierProvider("localeNotifierProvider");

const platform::state::StateProvider<int> appliedAppearanceProvider("appliedAppearanceProvider", 0);

}  // namespace sarvel
