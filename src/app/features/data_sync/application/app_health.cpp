#include "features/data_sync/application/app_health.h"

#include "core/services/network/network_resilience_service.h"
#include "l10n/office_texts.h"

namespace sarvel {

namespace {

struct HealthModuleDef {
  const char *key;
  QString title;
  const char *icon;
  QStringList tables;
};

const std::vector<HealthModuleDef> &healthModules() {
  static const std::vector<HealthModuleDef> defs = {
      {"database", QString::fromUtf8("Baza danych i Chmura"), "cloud_done_outlined",
       {QStringLiteral("sync_outbox"), QStringLiteral("parish_configurations")}},
      {"intentions", QString::fromUtf8("Intencje mszalne"), "edit_calendar_outlined",
       {QStringLiteral("intentions"), QStringLiteral("masses"), QStringLiteral("mass_schedules"),
        QStringLiteral("intention_types")}},
      {"families", office_texts::familiesFile(), "family_restroom_outlined",
       {QStringLiteral("families"), QStringLiteral("family_card_people"), QStringLiteral("family_card_couples"),
        QStringLiteral("family_card_children"), QStringLiteral("family_card_other_residents")}},
      {"baptisms", QString::fromUtf8("Chrzty"), "water_drop_outlined", {QStringLiteral("baptisms")}},
      {"confirmations", QString::fromUtf8("Bierzmowania"), "local_fire_department", {QStringLiteral("confirmations")}},
      {"marriages", QString::fromUtf8("Małżeństwa"), "favorite_border", {QStringLiteral("marriages")}},
      {"funerals", QString::fromUtf8("Pogrzeby"), "church_outlined", {QStringLiteral("funerals")}},
      {"offerings", QString::fromUtf8("Ofiary i Zbiórki"), "receipt_long_outlined",
       {QStringLiteral("offerings"), QStringLiteral("offering_categories")}},
  };
  return defs;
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
  return {};
}

AppHealth computeAppHealth(const SyncStatus &status, HealthConnectivity connectivity) {
  AppHealth health;
  const bool online = connectivity != HealthConnectivity::offline;
  const bool syncing = status.isPushing || status.isPulling;
  int modulesInError = 0;
  for (const auto &def : healthModules()) {
    ModuleHealthStatus m;
    m.title = def.title;
    m.icon = QString::fromLatin1(def.icon);
    if (QLatin1String(def.key) == QLatin1String("database")) {
      if (!online) {
        m.level = HealthLevel::warning;
        m.message = QString::fromUtf8("Brak połączenia z internetem. Aplikacja pracuje offline.");
      } else if (status.outboxErrors < 1) {
        m.level = syncing ? HealthLevel::syncing : HealthLevel::ok;
        m.message = syncing ? QString::fromUtf8("Trwa wymiana danych z serwerem Supabase...")
                            : QString::fromUtf8("Połączono z bazą danych Supabase. Stan prawidłowy.");
      } else {
        m.level = HealthLevel::error;
        m.message = QString::fromUtf8("Wykryto ") + QString::number(status.outboxErrors) +
                    QString::fromUtf8(" błędów wysyłu w kolejce synchronizacji.");
      }
    } else {
      qint64 errors = 0, pulled = 0, pushed = 0;
      for (const auto &t : def.tables) {
        errors += status.errorsByTable.value(t, 0);
        pulled += status.pulledByTable.value(t, 0);
        pushed += status.pushedByTable.value(t, 0);
      }
      if (!online) {
        m.level = HealthLevel::warning;
        m.message = QString::fromUtf8("Zapisane lokalnie (oczekuje na połączenie z siecią).");
      } else if (errors < 1) {
        if (syncing) {
          m.level = HealthLevel::syncing;
          m.message = QString::fromUtf8("Synchronizowanie zmian...");
        } else {
          m.level = HealthLevel::ok;
          m.message = pulled > 0 || pushed > 0
                          ? QString::fromUtf8("Zaktualizowano (pobrano: ") + QString::number(pulled) +
                                QString::fromUtf8(", wysłano: ") + QString::number(pushed) + QStringLiteral(").")
                          : QString::fromUtf8("Wszystkie dane zsynchronizowane.");
        }
      } else {
        m.level = HealthLevel::error;
        m.message = QString::fromUtf8("Błąd synchronizacji! ") + QString::number(errors) +
                    QString::fromUtf8(" wpisów nie mogło zostać wysłanych.");
      }
    }
    if (m.level == HealthLevel::error) ++modulesInError;
    health.modules.push_back(std::move(m));
  }
  if (modulesInError > 0 || status.outboxErrors >= 1) {
    health.level = HealthLevel::error;
    health.title = QString::fromUtf8("Wykryto błąd synchronizacji!");
    health.description = QString::fromUtf8(
        "Niektóre dane nie mogły zostać przesłane do chmury. Przekaż poniższy raport deweloperowi.");
  } else if (!online) {
    health.level = HealthLevel::warning;
    health.title = QString::fromUtf8("Tryb pracy offline");
    health.description =
        QString::fromUtf8("Brak połączenia z siecią. Zmiany są bezpiecznie zapisywane lokalnie w urządzeniu.");
  } else if (syncing) {
    health.level = HealthLevel::syncing;
    health.title = QString::fromUtf8("Trwa synchronizacja danych...");
    health.description = QString::fromUtf8("Aplikacja w tle aktualizuje dane z serwerem.");
  } else if (status.outboxQueued <= 0) {
    health.level = HealthLevel::ok;
    health.title = QString::fromUtf8("Wszystko w porządku");
    health.description =
        QString::fromUtf8("Wszystkie kartoteki i części aplikacji są zsynchronizowane i działają prawidłowo.");
  } else {
    health.level = HealthLevel::warning;
    health.title = QString::fromUtf8("Oczekujące zmiany (") + QString::number(status.outboxQueued) + QLatin1Char(')');
    health.description = QString::fromUtf8("Trwa przygotowywanie wpisów do wysłania do chmury.");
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
