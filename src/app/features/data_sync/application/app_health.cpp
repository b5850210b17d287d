/*
 * Turns the sync counters and the connectivity into what the health view shows: one entry per
 * module, then one level for the whole application. computeAppHealth judges the modules of a fixed
 * table one by one before it settles the overall level, since a module in error raises it. It
 * keeps no state between calls. appHealthProvider feeds it from two watched providers, after
 * healthConnectivityOf has reduced the connection status to three cases.
 */
#include "features/data_sync/application/app_health.h"

#include "core/services/network/network_resilience_service.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/office_texts.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// A module of the health view as plain texts; its tables end at the first empty place.
struct HealthModuleDef {
  // computeAppHealth compares this with "database" to choose the module's rule, so renaming that
  // one key would send its module down the per-table path.
  const char *key;
  const char *title;  // a source of DescribedTexts; none: the families' file, named by the office texts
  const char *icon;
  // Places left out in an entry are null. The families entry fills all five, so a reader must stop
  // at the array's end as well as at a null, and a sixth table needs a larger array.
  const char *tables[5];
};

// The modules appear in the result in this order. QT_TRANSLATE_NOOP only marks a title for
// translation and leaves the Polish text in place, so the title still has to pass through
// pickDescribed when it is used.
const HealthModuleDef kHealthModules[] = {
    {"database", QT_TRANSLATE_NOOP("DescribedTexts", "Baza danych i Chmura"), "cloud_done_outlined",
     {"sync_outbox", "parish_configurations"}},
    {"intentions", QT_TRANSLATE_NOOP("DescribedTexts", "Intencje mszalne"), "edit_calendar_outlined",
     {"intentions", "masses", "mass_schedules", "intention_types"}},
    {"families", nullptr, "family_restroom_outlined",
     {"families", "family_card_people", "family_card_couples", "family_card_children", "family_card_other_residents"}},
    {"baptisms", QT_TRANSLATE_NOOP("DescribedTexts", "Chrzty"), "water_drop_outlined", {"baptisms"}},
    {"confirmations", QT_TRANSLATE_NOOP("DescribedTexts", "Bierzmowania"), "local_fire_department", {"confirmations"}},
    {"marriages", QT_TRANSLATE_NOOP("DescribedTexts", "Małżeństwa"), "favorite_border", {"marriages"}},
    {"funerals", QT_TRANSLATE_NOOP("DescribedTexts", "Pogrzeby"), "church_outlined", {"funerals"}},
    {"offerings", QT_TRANSLATE_NOOP("DescribedTexts", "Ofiary i Zbiórki"),
     "receipt_long_outlined", {"offerings", "offering_categories"}},
};

// Returns a source text, not one ready to show: the caller passes it through pickDescribed. For
// the families the office's own name is followed by further variants, split by '|'.
QString healthModuleTitle(const HealthModuleDef &def) {
  if (def.title) return QString::fromUtf8(def.title);
  return office_texts::familiesFile() + QStringLiteral("|Family records|Fichier des familles|Schedario delle famiglie");
}

}  // namespace

QString healthLevelName(HealthLevel level) {
  switch (level) {
    case HealthLevel::ok:
      return QStringLiteral("ok");
    case HealthLevel::syncing:
      return QStringLiteral("syncing");
    case HealthLevel::warning:
      return QStringLiteral("warning");
    case HealthLevel::error:
      return QStringLiteral("error");
  }
  // Reached only by a value outside the enum. With no default case, compilers can point out a
  // level that was added but not named here.
  return {};
}

// The order of the tests decides, and it differs by scope: a module tests offline first, the whole
// tests errors first. With the network gone and outboxErrors = 3, the database module is a warning
// and modulesInError stays 0, yet the overall level is error because outboxErrors is tested too.
AppHealth computeAppHealth(const SyncStatus &status, HealthConnectivity connectivity) {
  AppHealth health;
  const bool online = connectivity != HealthConnectivity::offline;
  const bool syncing = status.isPushing || status.isPulling;
  int modulesInError = 0;
  for (const auto &def : kHealthModules) {
    ModuleHealthStatus m;
    m.title = pickDescribed(healthModuleTitle(def));
    m.icon = QString::fromLatin1(def.icon);
    if (QLatin1String(def.key) == QLatin1String("database")) {
      // This module is judged by the outbox as a whole; the tables of its entry are not summed.
      if (!online) {
        m.level = HealthLevel::warning;
        m.message = QCoreApplication::translate("AppHealth", "Brak połączenia z internetem. Aplikacja pracuje offline.");
      } else if (status.outboxErrors < 1) {
        m.level = syncing ? HealthLevel::syncing : HealthLevel::ok;
        m.message = syncing ? QCoreApplication::translate("AppHealth", "Trwa wymiana danych z serwerem Supabase...")
                            : QCoreApplication::translate("AppHealth", "Połączono z bazą danych Supabase. Stan prawidłowy.");
      } else {
        m.level = HealthLevel::error;
        m.message = QCoreApplication::translate("AppHealth", "Wykryto %1 błędów wysyłu w kolejce synchronizacji.")
                        .arg(status.outboxErrors);
      }
    } else {
      qint64 errors = 0, pulled = 0, pushed = 0;
      for (const char *name : def.tables) {
        if (!name) break;
        const QString t = QString::fromLatin1(name);
        // A table missing from a map counts as 0, so a module whose tables saw no traffic ends
        // with all three sums at 0.
        errors += status.errorsByTable.value(t, 0);
        pulled += status.pulledByTable.value(t, 0);
        pushed += status.pushedByTable.value(t, 0);
      }
      if (!online) {
        m.level = HealthLevel::warning;
        m.message = QCoreApplication::translate("AppHealth", "Zapisane lokalnie (oczekuje na połączenie z siecią).");
      } else if (errors < 1) {
        if (syncing) {
          m.level = HealthLevel::syncing;
          m.message = QCoreApplication::translate("AppHealth", "Synchronizowanie zmian...");
        } else {
          m.level = HealthLevel::ok;
          // One count above 0 is enough to show both: pulled = 4 and pushed = 0 give "pobrano: 4,
          // wysłano: 0".
          m.message = pulled > 0 || pushed > 0
                          ? QCoreApplication::translate("AppHealth", "Zaktualizowano (pobrano: %1, wysłano: %2).")
                                    .arg(pulled)
                                    .arg(pushed)
                          : QCoreApplication::translate("AppHealth", "Wszystkie dane zsynchronizowane.");
        }
      } else {
        m.level = HealthLevel::error;
        // translate fills %n from its last argument and picks the plural form by it; that argument
        // is an int, hence the cast.
        m.message = QCoreApplication::translate("AppHealth", "Błąd synchronizacji! %n wpisów nie mogło zostać wysłanych.",
                                                nullptr, int(errors));
      }
    }
    if (m.level == HealthLevel::error) ++modulesInError;
    health.modules.push_back(std::move(m));
  }
  if (modulesInError > 0 || status.outboxErrors >= 1) {
    health.level = HealthLevel::error;
    health.title = QCoreApplication::translate("AppHealth", "Wykryto błąd synchronizacji!");
    health.description = QCoreApplication::translate("AppHealth", "Niektóre dane nie mogły zostać przesłane do chmury. Przekaż poniższy raport deweloperowi.");
  } else if (!online) {
    health.level = HealthLevel::warning;
    health.title = QCoreApplication::translate("AppHealth", "Tryb pracy offline");
    health.description =
        QCoreApplication::translate("AppHealth", "Brak połączenia z siecią. Zmiany są bezpiecznie zapisywane lokalnie w urządzeniu.");
  } else if (syncing) {
    health.level = HealthLevel::syncing;
    health.title = QCoreApplication::translate("AppHealth", "Trwa synchronizacja danych...");
    health.description = QCoreApplication::translate("AppHealth", "Aplikacja w tle aktualizuje dane z serwerem.");
  } else if (status.outboxQueued <= 0) {
    health.level = HealthLevel::ok;
    health.title = QCoreApplication::translate("AppHealth", "Wszystko w porządku");
    health.description =
        QCoreApplication::translate("AppHealth", "Wszystkie kartoteki i części aplikacji są zsynchronizowane i działają prawidłowo.");
  } else {
    health.level = HealthLevel::warning;
    health.title = QCoreApplication::translate("AppHealth", "Oczekujące zmiany (") +
                   QString::number(status.outboxQueued) + QLatin1Char(')');
    health.description = QCoreApplication::translate("AppHealth", "Trwa przygotowywanie wpisów do wysłania do chmury.");
  }
  health.isOnline = online;
  health.outboxQueued = status.outboxQueued;
  health.outboxErrors = status.outboxErrors;
  return health;
}

HealthConnectivity healthConnectivityOf(const platform::state::AsyncValue<ConnectionStatus> &status) {
  // Still loading or failed: the device counts as online.
  if (status.hasError() || !status.valueOrNull()) return HealthConnectivity::unknown;
  return *status.valueOrNull() == ConnectionStatus::offline ? HealthConnectivity::offline : HealthConnectivity::online;
}

const platform::state::Provider<AppHealth> appHealthProvider("appHealthProvider", [](const platform::state::Ref &ref) {
  return computeAppHealth(ref.watch(syncStatusProvider), healthConnectivityOf(ref.watch(connectionStatusProvider)));
});

}  // namespace sarvel
