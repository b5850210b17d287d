#pragma once

// Appearance state: theme mode, text-size option and interface language.

#include <QString>
#include <memory>
#include <optional>

#include "core/utils/ui_language.h"
#include "platform/state/provider_container.h"

namespace sarvel {

enum class ThemeMode { system, light, dark };
QString themeModeName(ThemeMode mode);

class ThemeNotifier : public platform::state::Notifier<ThemeMode> {
 public:
  ThemeMode build() override;
  void setTheme(ThemeMode mode);
};
extern const platform::state::NotifierProvider<ThemeNotifier> themeNotifierProvider;

enum class FontScaleOption { small, normal, large, extraLarge };
QString fontScaleOptionText(FontScaleOption option);

class FontScaleNotifier : public platform::state::Notifier<FontScaleOption> {
 public:
  FontScaleOption build() override { return FontScaleOption::normal; }
};
extern const platform::state::NotifierProvider<FontScaleNotifier> fontScaleNotifierProvider;

// Where the chosen language is kept ("app_user_locale_code"). Every call may
// throw; the notifier ignores failures.
class LocaleStore {
 public:
  static inline const QString kKey = QStringLiteral("app_user_locale_code");
  virtual ~LocaleStore() = default;
  virtual std::optional<QString> read() = 0;
  virtual void write(const QString &code) = 0;
  virtual void remove() = 0;
};
// The platform's preference store (`preferencesProvider`) by default.
extern const platform::state::Provider<std::shared_ptr<LocaleStore>> localeStoreProvider;

// The chosen language as its language code, or none (the system decides).
class LocaleNotifier : public platform::state::Notifier<std::optional<QString>> {
 public:
  std::optional<QString> build() override;
  void setLocale(const std::optional<QString> &languageCode);
};
extern const platform::state::NotifierProvider<LocaleNotifier> localeNotifierProvider;

// Bumped by the root object after it has installed a new theme or language,
// so that widgets that draw with them refresh afterwards.
extern const platform::state::StateProvider<int> appliedAppearanceProvider;


}  // namespace sarvel
