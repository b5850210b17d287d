/*
 * Splits a store into four virtual operations on QVariant and typed helpers built on them, so a
 * new store implements only the four and gets the rest. The typed setters go through setValue, so
 * a store that throws there fails them too; the getters go through value and answer nullopt for
 * what is missing or does not fit.
 */
#pragma once

// The key-value preference store: interface state and caches, never secrets.

#include <QHash>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace sarvel::platform::storage {

class Preferences {
 public:
  virtual ~Preferences() = default;
  // nullopt stands for an absent key; contains and the typed getters rely on that.
  virtual std::optional<QVariant> value(const QString &key) const = 0;
  // Throws std::runtime_error when the store cannot be written, as the INI store does.
  virtual void setValue(const QString &key, const QVariant &value) = 0;
  virtual void remove(const QString &key) = 0;
  virtual QStringList keys() const = 0;

  bool contains(const QString &key) const { return value(key).has_value(); }
  std::optional<QString> getString(const QString &key) const;
  std::optional<bool> getBool(const QString &key) const;
  std::optional<qint64> getInt(const QString &key) const;
  void setString(const QString &key, const QString &v) { setValue(key, v); }
  void setBool(const QString &key, bool v) { setValue(key, v); }
  void setInt(const QString &key, qint64 v) { setValue(key, v); }
};

// An INI file per application (QSettings).
class SettingsPreferences : public Preferences {
 public:
  // Empty path: the application's default settings file.
  explicit SettingsPreferences(const QString &filePath = {});
  std::optional<QVariant> value(const QString &key) const override;
  void setValue(const QString &key, const QVariant &value) override;
  void remove(const QString &key) override;
  QStringList keys() const override;

 private:
  std::unique_ptr<QSettings> settings_;
};

// Values keep the type they were set with and vanish with the object.
class InMemoryPreferences : public Preferences {
 public:
  std::optional<QVariant> value(const QString &key) const override;
  void setValue(const QString &key, const QVariant &value) override;
  void remove(const QString &key) override;
  QStringList keys() const override;

 private:
  QHash<QString, QVariant> values_;
};

// Fails every write, as a full or locked store would.
class FailingPreferences : public InMemoryPreferences {
 public:
  void setValue(const QString &key, const QVariant &value) override;
};

}  // namespace sarvel::platform::storage
