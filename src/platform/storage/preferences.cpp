/*
 * Turns stored variants into typed answers and supplies the stores behind them. The typed getters
 * go through the virtual value(), so they work over an INI file and over memory, with nullopt for
 * a missing key and for one that does not fit the type. SettingsPreferences pushes each change to
 * disk at once.
 */
#include "platform/storage/preferences.h"

#include <stdexcept>

namespace sarvel::platform::storage {

std::optional<QString> Preferences::getString(const QString &key) const {
  auto v = value(key);
  if (!v || !v->canConvert<QString>()) return std::nullopt;
  return v->toString();
}

// Strict: only a real boolean or the exact texts "true" and "false" count, so "1", "True" or the
// number 1 give nullopt.
std::optional<bool> Preferences::getBool(const QString &key) const {
  auto v = value(key);
  if (!v) return std::nullopt;
  // INI files give booleans back as text.
  if (v->typeId() == QMetaType::QString) {
    const QString s = v->toString();
    if (s == QLatin1String("true")) return true;
    if (s == QLatin1String("false")) return false;
    return std::nullopt;
  }
  if (v->typeId() != QMetaType::Bool) return std::nullopt;
  return v->toBool();
}

std::optional<qint64> Preferences::getInt(const QString &key) const {
  auto v = value(key);
  if (!v) return std::nullopt;
  bool ok = false;
  // Converts text as well, since an INI file gives numbers back as text: "42" gives 42, "abc"
  // gives nullopt.
  const qint64 n = v->toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

SettingsPreferences::SettingsPreferences(const QString &filePath)
    : settings_(filePath.isEmpty() ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                                 QStringLiteral("Sarvel"), QStringLiteral("Sarvel"))
                                   : std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

std::optional<QVariant> SettingsPreferences::value(const QString &key) const {
  if (!settings_->contains(key)) return std::nullopt;
  return settings_->value(key);
}

void SettingsPreferences::setValue(const QString &key, const QVariant &value) {
  settings_->setValue(key, value);
  // QSettings holds changes in memory, so without sync the status below could not tell whether the
  // file was written.
  settings_->sync();
  if (settings_->status() != QSettings::NoError) throw std::runtime_error("preference store could not be written");
}

void SettingsPreferences::remove(const QString &key) {
  settings_->remove(key);
  settings_->sync();
}

QStringList SettingsPreferences::keys() const { return settings_->allKeys(); }

std::optional<QVariant> InMemoryPreferences::value(const QString &key) const {
  auto it = values_.constFind(key);
  if (it == values_.constEnd()) return std::nullopt;
  return *it;
}

void InMemoryPreferences::setValue(const QString &key, const QVariant &value) { values_.insert(key, value); }
void InMemoryPreferences::remove(const QString &key) { values_.remove(key); }
QStringList InMemoryPreferences::keys() const { return values_.keys(); }

// Overrides only the write: since none succeeds, the inherited readers find an empty store and
// remove has nothing to do.
void FailingPreferences::setValue(const QString &, const QVariant &) {
  throw std::runtime_error("preference store could not be written");
}

}  // namespace sarvel::platform::storage
