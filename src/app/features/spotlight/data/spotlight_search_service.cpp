#include "features/spotlight/data/spotlight_search_service.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "core/registers/register_field_roles.h"
#include "core/router/app_router.h"
#include "l10n/generated/app_localizations.h"
#include "features/data_quality/presentation/widgets/data_quality_repair_dialog.h"
#include "data/local/app_database.h"
#include "features/families/presentation/widgets/family_edit_dialog.h"
#include "features/intentions/presentation/widgets/intention_form_dialog.h"
#include "features/sacraments/baptisms/presentation/widgets/baptism_form_dialog.h"
#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"
#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"
#include "platform/router/router.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using platform::state::ProviderContainer;

namespace {

constexpr quint32 kBlue = 0xFF3B82F6, kYellow = 0xFFEAB308, kOrange = 0xFFF97316, kPink = 0xFFEC4899,
                  kGrey = 0xFF6B7280, kGreen = 0xFF10B981, kIndigo = 0xFF6366F1, kTeal = 0xFF14B8A6,
                  kSky = 0xFF0284C7, kEmerald = 0xFF059669, kViolet = 0xFF8B5CF6;

SpotlightItem::Action goTo(const QString &routeName) {
  return [routeName](QWidget *, ProviderContainer &c) { c.read(routerProvider)->goNamed(routeName); };
}

// The form's coroutine keeps its arguments in its own frame.
template <typename Open>
QCoro::Task<> runForm(Open open, QPointer<QWidget> context, ProviderContainer *container) {
  if (!context) co_return;
  auto opening = open(context.data(), *container);
  co_await opening;
}

// Opens a form as a modal dialog over the palette's context; nobody waits for it.
template <typename Open>
SpotlightItem::Action openForm(Open open) {
  return [open](QWidget *context, ProviderContainer &c) {
    platform::state::detach(runForm(open, QPointer<QWidget>(context), &c));
  };
}

const QString &dateFormat() {
  static const QString format = QStringLiteral("dd.MM.yyyy");
  return format;
}

QString textAt(const sql::ResultRow &row, int i) {
  const auto &v = row.at(i);
  return v.isText() ? v.text() : QString();
}
bool has(const sql::ResultRow &row, int i) { return row.at(i).isText() && !row.at(i).text().isEmpty(); }

QString dateAt(const sql::ResultRow &row, int i) {
  const auto &v = row.at(i);
  if (!v.isInteger()) return QString();
  return QDateTime::fromSecsSinceEpoch(v.integer(), Qt::UTC).toLocalTime().toString(dateFormat());
}

QString actPrefix(const sql::ResultRow &row, int i) {
  return has(row, i) ? tr4("Akt: ", "Act: ", "Acte : ", "Atto: ") + textAt(row, i) + QStringLiteral(" • ") : QString();
}

QString person(const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); }

using registers::FieldRole;

// The columns of a kind's fields with these roles, in their order.
template <typename E>
QStringList rolesOf(const registers::FieldTable<E> &fields, std::initializer_list<FieldRole> roles) {
  QStringList out;
  for (FieldRole role : roles) out << registers::roleColumn(fields, role);
  return out;
}

struct SearchedTable {
  SpotlightCategory category;
  QString table;
  QStringList matched;
  QStringList selected;  // id first
  QString idPrefix;
  QString routeName;
  std::function<void(const sql::ResultRow &, SpotlightItem &)> build;
};

const std::vector<SearchedTable> &searchedTables() {
  static const std::vector<SearchedTable> tables = {
      {SpotlightCategory::baptisms, QStringLiteral("baptisms"),
       {"baptized_first_name", "baptized_last_name", "father_first_name", "father_last_name", "mother_first_name",
        "mother_last_name", "baptism_number"},
       {"id", "baptized_first_name", "baptized_last_name", "baptism_number", "baptism_date", "father_first_name",
        "father_last_name", "mother_first_name", "mother_last_name"},
       QStringLiteral("baptism_"), QStringLiteral("baptisms"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2);
         QStringList parents;
         if (has(r, 5) || has(r, 6)) parents << person(textAt(r, 5), textAt(r, 6));
         if (has(r, 7) || has(r, 8)) parents << person(textAt(r, 7), textAt(r, 8));
         item.subtitle = actPrefix(r, 3) + tr4(" Data chrztu: ", " Baptism date: ", " Date du baptême : ", " Data del battesimo: ") + dateAt(r, 4) +
                         (parents.isEmpty() ? QString() : tr4(" • Rodzice: ", " • Parents: ", " • Parents : ", " • Genitori: ") + parents.join(QStringLiteral(", ")));
         item.icon = AppIcon::waterDrop;
         item.categoryLabel = tr4("Chrzest", "Baptism", "Baptême", "Battesimo");
         item.color = kBlue;
       }},
      {SpotlightCategory::firstCommunions, QStringLiteral("first_communions"),
       rolesOf(FirstCommunionKind::fields(), {FieldRole::FirstName, FieldRole::LastName}) << "school_name"
           << rolesOf(FirstCommunionKind::fields(), {FieldRole::ActNumber}),
       QStringList{"id"} << rolesOf(FirstCommunionKind::fields(), {FieldRole::FirstName, FieldRole::LastName,
                                                                    FieldRole::ActNumber, FieldRole::MainDate})
                         << "school_name",
       QStringLiteral("communion_"), QStringLiteral("firstCommunions"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2);
         item.subtitle = actPrefix(r, 3) + tr4("Data I Komunii: ", "First Communion date: ", "Date de la première communion : ", "Data della Prima Comunione: ") + dateAt(r, 4) +
                         (has(r, 5) ? tr4(" • Szkoła: ", " • School: ", " • École : ", " • Scuola: ") + textAt(r, 5) : QString());
         item.icon = AppIcon::menuBook;
         item.categoryLabel = tr4("I Komunia", "First Communion", "Première communion", "Prima Comunione");
         item.color = kYellow;
       }},
      {SpotlightCategory::confirmations, QStringLiteral("confirmations"),
       {"first_name", "last_name", "confirmation_name", "certificate_number"},
       {"id", "first_name", "last_name", "confirmation_name", "certificate_number", "date_of_confirmation",
        "bishop_performing"},
       QStringLiteral("confirmation_"), QStringLiteral("confirmations"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2) +
                      (has(r, 3) ? tr4(" (Św. ", " (St. ", " (St ", " (S. ") + textAt(r, 3) + QLatin1Char(')') : QString());
         item.subtitle = actPrefix(r, 4) + tr4("Data: ", "Date: ", "Date : ", "Data: ") + dateAt(r, 5) +
                         (has(r, 6) ? tr4(" • Szafarz: ", " • Minister: ", " • Ministre : ", " • Ministro: ") + textAt(r, 6) : QString());
         item.icon = AppIcon::fireDepartment;
         item.categoryLabel = tr4("Bierzmowanie", "Confirmation", "Confirmation", "Cresima");
         item.color = kOrange;
       }},
      {SpotlightCategory::marriages, QStringLiteral("marriages"),
       {"husband_first_name", "husband_last_name", "wife_first_name", "wife_last_name", "certificate_number"},
       {"id", "husband_first_name", "husband_last_name", "wife_first_name", "wife_last_name", "certificate_number",
        "date_of_marriage"},
       QStringLiteral("marriage_"), QStringLiteral("marriages"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2) + QStringLiteral(" & ") + textAt(r, 3) +
                      QLatin1Char(' ') + textAt(r, 4);
         item.subtitle = actPrefix(r, 5) + tr4("Data ślubu: ", "Wedding date: ", "Date du mariage : ", "Data del matrimonio: ") + dateAt(r, 6);
         item.icon = AppIcon::favoriteBorder;
         item.categoryLabel = tr4("Ślub", "Marriage", "Mariage", "Matrimonio");
         item.color = kPink;
       }},
      {SpotlightCategory::funerals, QStringLiteral("funerals"),
       rolesOf(FuneralKind::fields(),
               {FieldRole::FirstName, FieldRole::LastName, FieldRole::ActNumber, FieldRole::Cemetery}),
       QStringList{"id"} << rolesOf(FuneralKind::fields(), {FieldRole::FirstName, FieldRole::LastName, FieldRole::ActNumber})
                         << "death_date" << rolesOf(FuneralKind::fields(), {FieldRole::Cemetery}),
       QStringLiteral("funeral_"), QStringLiteral("funerals"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2);
         item.subtitle = actPrefix(r, 3) + tr4("Data zgonu: ", "Date of death: ", "Date du décès : ", "Data del decesso: ") + dateAt(r, 4) +
                         (has(r, 5) ? tr4(" • Cmentarz: ", " • Cemetery: ", " • Cimetière : ", " • Cimitero: ") + textAt(r, 5) : QString());
         item.icon = AppIcon::church;
         item.categoryLabel = tr4("Pogrzeb", "Funeral", "Obsèques", "Funerale");
         item.color = kGrey;
       }},
      {SpotlightCategory::families, QStringLiteral("families"),
       {"family_name", "address_street", "address_city", "address_postal_code"},
       {"id", "family_name", "address_street", "address_house_number", "address_apartment_number", "address_city"},
       QStringLiteral("family_"), QStringLiteral("families"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = tr4("Rodzina ", "Family ", "Famille ", "Famiglia ") + textAt(r, 1);
         QStringList parts;
         for (int i : {2, 3}) if (!textAt(r, i).trimmed().isEmpty()) parts << textAt(r, i);
         // "m." stays whenever an apartment number is stored, even an empty one.
         if (r.at(4).isText()) parts << tr4("m. ", "flat ", "app. ", "int. ") + textAt(r, 4);
         if (!textAt(r, 5).trimmed().isEmpty()) parts << textAt(r, 5);
         const QString address = parts.join(QLatin1Char(' '));
         item.subtitle = tr4("Adres: ", "Address: ", "Adresse : ", "Indirizzo: ") + (address.isEmpty() ? tr4("Brak adresu", "No address", "Pas d'adresse", "Nessun indirizzo") : address);
         item.icon = AppIcon::familyRestroom;
         item.categoryLabel = tr4("Rodzina", "Family", "Famille", "Famiglia");
         item.color = kGreen;
       }},
      {SpotlightCategory::parishioners, QStringLiteral("family_card_people"),
       {"first_name", "last_name", "contact_info"},
       {"id", "first_name", "last_name", "date_of_birth", "contact_info"},
       QStringLiteral("person_"), QStringLiteral("registeredParishioners"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2);
         item.subtitle = tr4("Mieszkaniec • Data ur.: ", "Resident • Born: ", "Habitant • Né(e) le : ", "Residente • Nato/a il: ") + dateAt(r, 3) +
                         (has(r, 4) ? tr4(" • Tel/Kontakt: ", " • Phone/contact: ", " • Tél./contact : ", " • Tel./contatto: ") + textAt(r, 4) : QString());
         item.icon = AppIcon::people;
         item.categoryLabel = tr4("Parafianin", "Parishioner", "Paroissien", "Parrocchiano");
         item.color = kEmerald;
       }},
      {SpotlightCategory::intentions, QStringLiteral("intentions"),
       {"description", "ordered_by", "time"},
       {"id", "description", "intention_date", "time", "ordered_by"},
       QStringLiteral("intention_"), QStringLiteral("intentions"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1);
         item.subtitle = tr4("Data: ", "Date: ", "Date : ", "Data: ") + dateAt(r, 2) +
                         (has(r, 3) ? tr4(" o godz. ", " at ", " à ", " alle ") + textAt(r, 3) : QString()) +
                         (has(r, 4) ? tr4(" • Zamawia: ", " • Ordered by: ", " • Demandée par : ", " • Richiesta da: ") + textAt(r, 4) : QString());
         item.icon = AppIcon::calendarMonth;
         item.categoryLabel = tr4("Intencja", "Intention", "Intention", "Intenzione");
         item.color = kIndigo;
       }},
      {SpotlightCategory::masses, QStringLiteral("masses"),
       {"mass_time", "notes"},
       {"id", "mass_time", "mass_date", "notes"},
       QStringLiteral("mass_"), QStringLiteral("masses"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = tr4("Msza Święta o godz. ", "Holy Mass at ", "Sainte Messe à ", "Santa Messa alle ") + textAt(r, 1);
         item.subtitle = tr4("Data: ", "Date: ", "Date : ", "Data: ") + dateAt(r, 2) + (has(r, 3) ? QStringLiteral(" • ") + textAt(r, 3) : QString());
         item.icon = AppIcon::church;
         item.categoryLabel = tr4("Msza", "Mass", "Messe", "Messa");
         item.color = kViolet;
       }},
  };
  return tables;
}

std::vector<SpotlightItem> quickActions(const QString &parishId) {
  const QString form = tr4("Formularz", "Form", "Formulaire", "Modulo");
  return {
      {"action_new_baptism", tr4("Nowy chrzest", "New baptism", "Nouveau baptême", "Nuovo battesimo"), tr4("Dodaj nowy wpis do Księgi Ochrzczonych", "Add a new entry to the Book of Baptisms", "Ajouter une fiche au registre des baptêmes", "Aggiungi una voce al registro dei battesimi"), AppIcon::waterDrop, form, kBlue,
       openForm([](QWidget *ctx, ProviderContainer &c) { return BaptismFormDialog::show(ctx, c, {}); })},
      {"action_new_first_communion", tr4("Nowa I komunia", "New First Communion", "Nouvelle première communion", "Nuova Prima Comunione"), tr4("Dodaj wpis do Księgi Pierwszych Komunii", "Add an entry to the Book of First Communions", "Ajouter une fiche au registre des premières communions", "Aggiungi una voce al registro delle Prime Comunioni"), AppIcon::menuBook,
       form, kYellow, openForm([parishId](QWidget *ctx, ProviderContainer &c) {
         return FirstCommunionFormDialog::show(ctx, c, {std::nullopt, parishId, false});
       })},
      {"action_new_confirmation", tr4("Nowe bierzmowanie", "New confirmation", "Nouvelle confirmation", "Nuova cresima"), tr4("Dodaj wpis do Księgi Bierzmowanych", "Add an entry to the Book of Confirmations", "Ajouter une fiche au registre des confirmations", "Aggiungi una voce al registro delle cresime"), AppIcon::fireDepartment,
       form, kOrange, openForm([parishId](QWidget *ctx, ProviderContainer &c) {
         return ConfirmationFormDialog::show(ctx, c, {std::nullopt, parishId, false});
       })},
      {"action_new_marriage", tr4("Nowy ślub", "New marriage", "Nouveau mariage", "Nuovo matrimonio"), tr4("Dodaj wpis do Księgi Małżeństw", "Add an entry to the Book of Marriages", "Ajouter une fiche au registre des mariages", "Aggiungi una voce al registro dei matrimoni"), AppIcon::favoriteBorder, form, kPink,
       openForm([](QWidget *ctx, ProviderContainer &c) { return MarriageEditDialog::show(ctx, c, {}); })},
      {"action_new_funeral", tr4("Nowy pogrzeb / zgon", "New funeral / death", "Nouvelles obsèques / décès", "Nuovo funerale / decesso"), tr4("Dodaj wpis do Księgi Zmarłych", "Add an entry to the Book of the Dead", "Ajouter une fiche au registre des défunts", "Aggiungi una voce al registro dei defunti"), AppIcon::church, form, kGrey,
       openForm([](QWidget *ctx, ProviderContainer &c) { return FuneralFormDialog::show(ctx, c, {}); })},
      {"action_new_family", tr4("Nowa rodzina", "New family", "Nouvelle famille", "Nuova famiglia"), tr4("Utwórz nową kartotekę rodzinną", "Create a new family card", "Créer une nouvelle fiche familiale", "Crea una nuova scheda della famiglia"), AppIcon::familyRestroom, form, kGreen,
       openForm([parishId](QWidget *ctx, ProviderContainer &c) {
         return FamilyEditDialog::open(ctx, c, Family::initial(parishId), true);
       })},
      {"action_new_intention", tr4("Nowa Intencja Mszalna", "New Mass intention", "Nouvelle intention de messe", "Nuova intenzione di Messa"), tr4("Zapisz nową intencję mszalną w kalendarzu", "Write a new Mass intention into the calendar", "Inscrire une nouvelle intention de messe au calendrier", "Registra una nuova intenzione di Messa nel calendario"),
       AppIcon::editCalendar, form, kIndigo, openForm([](QWidget *ctx, ProviderContainer &c) {
         IntentionFormDialog::Input input;
         input.selectedDay = platform::system::nowUtc().toLocalTime();
         return IntentionFormDialog::show(ctx, c, input);
       })},
      {"action_data_quality", tr4("Jakość i Spójność Bazy Danych", "Quality and consistency of the database", "Qualité et cohérence de la base", "Qualità e coerenza del database"),
       tr4("Skanuj bazy parafialne w poszukiwaniu anomalii i napraw błędy", "Scan the parish records for anomalies and repair the faults", "Analyser les registres de la paroisse et corriger les erreurs", "Analizza i registri della parrocchia e correggi gli errori"), AppIcon::security, tr4("Narzędzie", "Tool", "Outil", "Strumento"), kTeal,
       [](QWidget *context, ProviderContainer &c) {
         DataQualityRepairDialog::show(c, context ? context->window() : nullptr);
       }},
      {"action_printouts", tr4("Księgi i Zaświadczenia (Wydruki PDF)", "Books and certificates (PDF printouts)", "Registres et certificats (impressions PDF)", "Registri e certificati (stampe PDF)"),
       tr4("Pamiątki sakramentów, księgi metrykalne i zaświadczenia parafialne", "Sacrament keepsakes, register books and parish certificates", "Souvenirs de sacrements, registres et certificats paroissiaux", "Ricordi dei sacramenti, registri e certificati parrocchiali"), AppIcon::print, tr4("Wydruki", "Printouts", "Impressions", "Stampe"), kSky,
       goTo(QStringLiteral("printouts"))},
  };
}

std::vector<SpotlightItem> navigationItems() {
  const QString nav = tr4("Nawigacja", "Navigation", "Navigation", "Navigazione");
  const auto entry = [&nav](const char *id, const QString &title, const QString &subtitle, AppIcon icon, const char *route) {
    return SpotlightItem{QString::fromUtf8(id), title, subtitle, icon, nav,
                         std::nullopt, goTo(QString::fromUtf8(route))};
  };
  return {
      entry("nav_dashboard", tr4("Pulpit Główny", "Dashboard", "Tableau de bord", "Cruscotto"), tr4("Podsumowanie parafii, finanse i kalendarz", "The parish at a glance, finances and calendar", "Aperçu de la paroisse, finances et calendrier", "Panoramica della parrocchia, finanze e calendario"), AppIcon::dashboard,
            "dashboard"),
      entry("nav_baptisms", tr4("Księga Ochrzczonych", "Book of Baptisms", "Registre des baptêmes", "Registro dei battesimi"), tr4("Przejdź do pełnej kartoteki chrztów", "Go to the whole baptism register", "Aller au registre complet des baptêmes", "Vai al registro completo dei battesimi"), AppIcon::waterDrop,
            "baptisms"),
      entry("nav_first_communions", tr4("Księga I Komunii Świętej", "Book of First Holy Communion", "Registre des premières communions", "Registro delle Prime Comunioni"), tr4("Przejdź do kartoteki pierwszych komunii", "Go to the first communion register", "Aller au registre des premières communions", "Vai al registro delle Prime Comunioni"),
            AppIcon::menuBook, "firstCommunions"),
      entry("nav_confirmations", tr4("Księga Bierzmowanych", "Book of Confirmations", "Registre des confirmations", "Registro delle cresime"), tr4("Przejdź do kartoteki bierzmowań", "Go to the confirmation register", "Aller au registre des confirmations", "Vai al registro delle cresime"), AppIcon::fireDepartment,
            "confirmations"),
      entry("nav_marriages", tr4("Księga Małżeństw", "Book of Marriages", "Registre des mariages", "Registro dei matrimoni"), tr4("Przejdź do ewidencji ślubów", "Go to the marriage register", "Aller au registre des mariages", "Vai al registro dei matrimoni"), AppIcon::favoriteBorder, "marriages"),
      entry("nav_funerals", tr4("Księga Zmarłych", "Book of the Dead", "Registre des défunts", "Registro dei defunti"), tr4("Przejdź do ewidencji pogrzebów i zmarłych", "Go to the register of funerals and the dead", "Aller au registre des obsèques et des défunts", "Vai al registro dei funerali e dei defunti"), AppIcon::church,
            "funerals"),
      entry("nav_families", tr4("Kartoteka Rodzin", "Family file", "Fichier des familles", "Schedario delle famiglie"), tr4("Przejdź do spisu rodzin i adresów", "Go to the list of families and addresses", "Aller à la liste des familles et des adresses", "Vai all'elenco delle famiglie e degli indirizzi"), AppIcon::familyRestroom,
            "families"),
      entry("nav_parishioners", tr4("Kartoteka Mieszkańców i Parafian", "Residents and parishioners", "Habitants et paroissiens", "Residenti e parrocchiani"), tr4("Imienny spis wszystkich mieszkańców parafii", "Everyone living in the parish, by name", "Tous les habitants de la paroisse, par nom", "Tutti i residenti della parrocchia, per nome"),
            AppIcon::people, "registeredParishioners"),
      entry("nav_intentions", tr4("Intencje Mszalne i Kalendarz", "Mass intentions and calendar", "Intentions de messe et calendrier", "Intenzioni di Messa e calendario"), tr4("Terminarz intencji i grafiki celebracji", "The intentions' diary and the celebrations' schedule", "Agenda des intentions et horaire des célébrations", "Agenda delle intenzioni e orario delle celebrazioni"),
            AppIcon::calendarMonth, "intentions"),
      entry("nav_analytics", tr4("Statystyki i Analizy Parafii", "Parish statistics and analyses", "Statistiques et analyses de la paroisse", "Statistiche e analisi della parrocchia"), tr4("Wykresy sakramentów, intencji, ofiar i rodzin", "Charts of sacraments, intentions, offerings and families", "Graphiques des sacrements, intentions, offrandes et familles", "Grafici di sacramenti, intenzioni, offerte e famiglie"),
            AppIcon::barChart, "analytics"),
      entry("nav_family_analytics", tr4("Statystyki Rodzin", "Family statistics", "Statistiques des familles", "Statistiche delle famiglie"), tr4("Struktura rodzin, wielkość gospodarstw i kolęda", "Families' make-up, household sizes and pastoral visits", "Composition des familles, taille des foyers et visites", "Composizione delle famiglie, dimensioni dei nuclei e visite"),
            AppIcon::barChart, "familyAnalytics"),
      entry("nav_settings", tr4("Ustawienia Parafii i Kopia Zapasowa", "Parish settings and backup", "Paramètres de la paroisse et sauvegarde", "Impostazioni della parrocchia e backup"), tr4("Konfiguracja, dane parafii i zabezpieczenia", "Configuration, parish data and security", "Configuration, données de la paroisse et sécurité", "Configurazione, dati della parrocchia e sicurezza"),
            AppIcon::settings, "settings"),
  };
}

std::vector<SpotlightItem> matchStatic(const QString &query, const QString &parishId) {
  auto all = SpotlightSearchService::staticItems(parishId);
  if (query.isEmpty()) return all;
  const QString q = query.toLower();
  std::vector<SpotlightItem> out;
  for (auto &item : all)
    if (item.title.toLower().contains(q) || item.subtitle.toLower().contains(q) ||
        item.categoryLabel.toLower().contains(q))
      out.push_back(std::move(item));
  return out;
}

}  // namespace

QString spotlightCategoryText(SpotlightCategory category) {
  static const char *const names[] = {"actions",  "baptisms", "firstCommunions", "confirmations",
                                      "marriages", "funerals", "families",        "parishioners",
                                      "intentions", "masses",  "navigation"};
  return QStringLiteral("SpotlightCategory.") + QString::fromLatin1(names[int(category)]);
}

SpotlightSearchService::SpotlightSearchService(std::shared_ptr<data::local::AppDatabase> database)
    : database_(std::move(database)) {}

std::vector<SpotlightItem> SpotlightSearchService::staticItems(const QString &parishId) {
  auto items = quickActions(parishId);
  auto nav = navigationItems();
  items.insert(items.end(), std::make_move_iterator(nav.begin()), std::make_move_iterator(nav.end()));
  return items;
}

SpotlightSearchService::Match SpotlightSearchService::matchCol(const QString &column, const QString &query) {
  const QString capitalised = query.isEmpty() ? query : query.left(1).toUpper() + query.mid(1).toLower();
  Match m;
  // Bound as typed: "%" and "_" stay wildcards, nothing reaches the SQL text.
  for (const QString &form : {query, query.toLower(), query.toUpper(), capitalised})
    m.args.emplace_back(QLatin1Char('%') + form + QLatin1Char('%'));
  m.sql = QStringLiteral("(%1 LIKE ? OR %1 LIKE ? OR %1 LIKE ? OR %1 LIKE ?)").arg(column);
  return m;
}

QCoro::Task<std::vector<SpotlightItem>> SpotlightSearchService::search(std::optional<SpotlightCategory> category,
                                                                       QString parishId, QString query) const {
  const QString q = query.trimmed();
  std::vector<SpotlightItem> out;
  if (!category || *category == SpotlightCategory::actions || *category == SpotlightCategory::navigation)
    out = matchStatic(q, parishId);
  if (q.isEmpty()) co_return out;
  for (const auto &table : searchedTables()) {
    if (category && *category != table.category) continue;
    QStringList conditions;
    std::vector<sql::SqlValue> args{sql::SqlValue(parishId)};
    for (const auto &column : table.matched) {
      auto m = matchCol(column, q);
      conditions << m.sql;
      args.insert(args.end(), m.args.begin(), m.args.end());
    }
    const QString statement = QStringLiteral("SELECT ") + table.selected.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM ") + table.table +
                              QStringLiteral(" WHERE parish_id = ? AND is_deleted = 0 AND (") +
                              conditions.join(QStringLiteral(" OR ")) + QStringLiteral(") LIMIT 6");
    auto reading = database_->customSelect(statement, args);
    const auto rows = co_await reading;
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto row = rows.row(i);
      SpotlightItem item;
      item.id = table.idPrefix + textAt(row, 0);
      table.build(row, item);
      item.action = goTo(table.routeName);
      out.push_back(std::move(item));
    }
  }
  co_return out;
}

}  // namespace sarvel
