#include "features/data_sync/application/app_health.h"

#include "core/services/network/network_resilience_service.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/office_texts.h"

namespace sarvel {

namespace {

// A module of the health view as plain texts; its tables end at the first empty place.
struct HealthModuleDef {
  const char *key;
  const char *title;  // "pl|en|fr|it"; none: the families' file, named by the office texts
  const char *icon;
  const char *tables[5];
};

const HealthModuleDef kHealthModules[] = {
    {"database", "Baza danych i Chmura|Database and cloud|Base de données et cloud|Database e cloud", "cloud_done_outlined",
     {"sync_outbox", "parish_configurations"}},
    {"intentions", "Intencje mszalne|Mass intentions|Intentions de messe|Intenzioni di messa", "edit_calendar_outlined",
     {"intentions", "masses", "mass_schedules", "intention_types"}},
    {"families", nullptr, "family_restroom_outlined",
     {"families", "family_card_people", "family_card_couples", "family_card_children", "family_card_other_residents"}},
    {"baptisms", "Chrzty|Baptisms|Baptêmes|Battesimi", "water_drop_outlined", {"baptisms"}},
    {"confirmations", "Bierzmowania|Confirmations|Confirmations|Cresime", "local_fire_department", {"confirmations"}},
    {"marriages", "Małżeństwa|Marriages|Mariages|Matrimoni", "favorite_border", {"marriages"}},
    {"funerals", "Pogrzeby|Funerals|Obsèques|Funerali", "church_outlined", {"funerals"}},
    {"offerings", "Ofiary i Zbiórki|Offerings and fundraisers|Offrandes et collectes|Offerte e raccolte",
     "receipt_long_outlined", {"offerings", "offering_categories"}},
};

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
  return {};
}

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
      if (!online) {
        m.level = HealthLevel::warning;
        m.message = tr4("Brak połączenia z internetem. Aplikacja pracuje offline.", "No internet connection. The application works offline.", "Pas de connexion Internet. L'application fonctionne hors ligne.", "Nessuna connessione a Internet. L'applicazione funziona offline.");
      } else if (status.outboxErrors < 1) {
        m.level = syncing ? HealthLevel::syncing : HealthLevel::ok;
        m.message = syncing ? tr4("Trwa wymiana danych z serwerem Supabase...", "Exchanging data with the Supabase server...", "Échange de données avec le serveur Supabase...", "Scambio di dati con il server Supabase...")
                            : tr4("Połączono z bazą danych Supabase. Stan prawidłowy.", "Connected to the Supabase database. All is well.", "Connecté à la base Supabase. État normal.", "Connesso al database Supabase. Stato regolare.");
      } else {
        m.level = HealthLevel::error;
        m.message = tr4("Wykryto %1 błędów wysyłu w kolejce synchronizacji.", "%1 sending errors found in the synchronisation queue.",
                        "%1 erreurs d'envoi dans la file de synchronisation.", "%1 errori di invio nella coda di sincronizzazione.")
                        .arg(status.outboxErrors);
      }
    } else {
      qint64 errors = 0, pulled = 0, pushed = 0;
      for (const char *name : def.tables) {
        if (!name) break;
        const QString t = QString::fromLatin1(name);
        errors += status.errorsByTable.value(t, 0);
        pulled += status.pulledByTable.value(t, 0);
        pushed += status.pushedByTable.value(t, 0);
      }
      if (!online) {
        m.level = HealthLevel::warning;
        m.message = tr4("Zapisane lokalnie (oczekuje na połączenie z siecią).", "Saved locally (waiting for the network).", "Enregistré localement (en attente du réseau).", "Salvato in locale (in attesa della rete).");
      } else if (errors < 1) {
        if (syncing) {
          m.level = HealthLevel::syncing;
          m.message = tr4("Synchronizowanie zmian...", "Synchronising changes...", "Synchronisation des modifications...", "Sincronizzazione delle modifiche...");
        } else {
          m.level = HealthLevel::ok;
          m.message = pulled > 0 || pushed > 0
                          ? tr4("Zaktualizowano (pobrano: %1, wysłano: %2).", "Updated (%1 received, %2 sent).",
                                    "Mis à jour (%1 reçus, %2 envoyés).", "Aggiornato (%1 ricevuti, %2 inviati).")
                                    .arg(pulled)
                                    .arg(pushed)
                          : tr4("Wszystkie dane zsynchronizowane.", "All data synchronised.", "Toutes les données sont synchronisées.", "Tutti i dati sono sincronizzati.");
        }
      } else {
        m.level = HealthLevel::error;
        m.message = tr4("Błąd synchronizacji! %1 wpisów nie mogło zostać wysłanych.", "Synchronisation error! %1 entries could not be sent.",
                        "Erreur de synchronisation ! %1 entrées n'ont pas pu être envoyées.",
                        "Errore di sincronizzazione! %1 voci non sono state inviate.")
                        .arg(errors);
      }
    }
    if (m.level == HealthLevel::error) ++modulesInError;
    health.modules.push_back(std::move(m));
  }
  if (modulesInError > 0 || status.outboxErrors >= 1) {
    health.level = HealthLevel::error;
    health.title = tr4("Wykryto błąd synchronizacji!", "A synchronisation error was found!", "Une erreur de synchronisation a été détectée !", "È stato rilevato un errore di sincronizzazione!");
    health.description = tr4("Niektóre dane nie mogły zostać przesłane do chmury. Przekaż poniższy raport deweloperowi.",
                             "Some data could not be sent to the cloud. Pass the report below to the developer.",
                             "Certaines données n'ont pas pu être envoyées en ligne. Transmettez le rapport ci-dessous au développeur.",
                             "Alcuni dati non sono stati inviati al cloud. Inoltra il rapporto qui sotto allo sviluppatore.");
  } else if (!online) {
    health.level = HealthLevel::warning;
    health.title = tr4("Tryb pracy offline", "Working offline", "Mode hors ligne", "Modalità offline");
    health.description =
        tr4("Brak połączenia z siecią. Zmiany są bezpiecznie zapisywane lokalnie w urządzeniu.",
            "No network connection. Changes are kept safely on this device.",
            "Pas de connexion réseau. Les modifications sont conservées en sécurité sur l'appareil.",
            "Nessuna connessione di rete. Le modifiche sono salvate in sicurezza sul dispositivo.");
  } else if (syncing) {
    health.level = HealthLevel::syncing;
    health.title = tr4("Trwa synchronizacja danych...", "Synchronising data...", "Synchronisation des données...", "Sincronizzazione dei dati...");
    health.description = tr4("Aplikacja w tle aktualizuje dane z serwerem.", "The application is updating its data with the server in the background.", "L'application met à jour ses données avec le serveur en arrière-plan.", "L'applicazione aggiorna i dati con il server in background.");
  } else if (status.outboxQueued <= 0) {
    health.level = HealthLevel::ok;
    health.title = tr4("Wszystko w porządku", "All is well", "Tout va bien", "Tutto a posto");
    health.description =
        tr4("Wszystkie kartoteki i części aplikacji są zsynchronizowane i działają prawidłowo.",
            "All files and parts of the application are synchronised and working properly.",
            "Tous les fichiers et parties de l'application sont synchronisés et fonctionnent correctement.",
            "Tutti gli schedari e le parti dell'applicazione sono sincronizzati e funzionano correttamente.");
  } else {
    health.level = HealthLevel::warning;
    health.title = tr4("Oczekujące zmiany (", "Changes waiting (", "Modifications en attente (", "Modifiche in attesa (") +
                   QString::number(status.outboxQueued) + QLatin1Char(')');
    health.description = tr4("Trwa przygotowywanie wpisów do wysłania do chmury.", "Entries are being prepared to be sent to the cloud.", "Les entrées sont en préparation pour l'envoi en ligne.", "Le voci sono in preparazione per l'invio al cloud.");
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
