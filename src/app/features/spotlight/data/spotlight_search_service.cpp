/*
 * Turns a typed query into a list of palette items, each carrying its texts, icon and an action to
 * run when chosen. Fixed items, the quick actions and page links, are filtered in memory; records
 * come from SQL queries that search() assembles from the descriptions in searchedTables(). Each
 * description names the columns to match and to select, and a builder that reads the selected
 * columns by position. The static items come first in the result, then the record hits in table
 * order. Actions run later than the search, so they capture what they need by value and receive
 * the widget context and provider container when called.
 */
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
#include <QCoreApplication>

namespace sarvel {

namespace sql = platform::sql;
using platform::state::ProviderContainer;

namespace {

// Opaque colours with the alpha byte first. A record hit and the quick action that creates the
// same kind of record share a colour, so change both uses together.
constexpr quint32 kBlue = 0xFF3B82F6, kYellow = 0xFFEAB308, kOrange = 0xFFF97316, kPink = 0xFFEC4899,
                  kGrey = 0xFF6B7280, kGreen = 0xFF10B981, kIndigo = 0xFF6366F1, kTeal = 0xFF14B8A6,
                  kSky = 0xFF0284C7, kEmerald = 0xFF059669, kViolet = 0xFF8B5CF6;

// The route name is captured by value because the action outlives this call. The router is read
// only when the action runs, from the container passed in then.
SpotlightItem::Action goTo(const QString &routeName) {
  return [routeName](QWidget *, ProviderContainer &c) { c.read(routerProvider)->goNamed(routeName); };
}

// The form's coroutine keeps its arguments in its own frame.
template <typename Open>
QCoro::Task<> runForm(Open open, QPointer<QWidget> context, ProviderContainer *container) {
  // A null context opens nothing. The container is held as a plain pointer across the co_await, so
  // it has to outlive the form.
  if (!context) co_return;
  auto opening = open(context.data(), *container);
  co_await opening;
}

// Opens a form as a modal dialog over the palette's context; nobody waits for it.
template <typename Open>
SpotlightItem::Action openForm(Open open) {
  return [open](QWidget *context, ProviderContainer &c) {
    // The opener is copied into each run, so one item can be activated repeatedly. Detaching means
    // the action returns while the form may still be open, and nothing here receives the form's
    // result.
    platform::state::detach(runForm(open, QPointer<QWidget>(context), &c));
  };
}

const QString &dateFormat() {
  static const QString format = QStringLiteral("dd.MM.yyyy");
  return format;
}

// Only text cells yield a value; NULL and integer cells become an empty string and are not
// converted. Columns that hold numbers or dates need another reader, such as dateAt.
QString textAt(const sql::ResultRow &row, int i) {
  const auto &v = row.at(i);
  return v.isText() ? v.text() : QString();
}
// Present means non-empty text. A cell of blanks still counts as present, which is why the address
// lines of a family trim before testing.
bool has(const sql::ResultRow &row, int i) { return row.at(i).isText() && !row.at(i).text().isEmpty(); }

// Dates are stored as whole seconds since 1970 in UTC and shown in the machine's time zone, so the
// printed day can depend on it: 1700000000 is 14.11.2023 22:13 UTC, which shows as 14.11.2023 at
// UTC+1 but as 15.11.2023 at UTC+2. A NULL or non-integer cell gives an empty string, and the
// label before it is still printed.
QString dateAt(const sql::ResultRow &row, int i) {
  const auto &v = row.at(i);
  if (!v.isInteger()) return QString();
  return QDateTime::fromSecsSinceEpoch(v.integer(), Qt::UTC).toLocalTime().toString(dateFormat());
}

// Carries its own trailing separator, so callers can put it straight before the next part; without
// an act number both the label and the bullet disappear. Number "12/2020" gives "Akt: 12/2020 • ".
QString actPrefix(const sql::ResultRow &row, int i) {
  return has(row, i) ? QCoreApplication::translate("SpotlightSearchService", "Akt: %1").arg(textAt(row, i)) + QStringLiteral(" • ") : QString();
}

// Trimming removes the joining space when one of the names is missing, so a lone last name doesn't
// start with a blank.
QString person(const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); }

using registers::FieldRole;

// The columns of a kind's fields with these roles, in their order.
template <typename E>
QStringList rolesOf(const registers::FieldTable<E> &fields, std::initializer_list<FieldRole> roles) {
  QStringList out;
  // The output follows the order of the requested roles, not that of the field table. The builders
  // count on this, because they address the selected columns by position.
  for (FieldRole role : roles) out << registers::roleColumn(fields, role);
  return out;
}

// Describes how one table is searched and shown. The table and column names are pasted into the
// SQL text, so they must be fixed identifiers and never user input. The columns in matched decide
// which rows are found, those in selected what the builder may read; the two lists need not agree.
struct SearchedTable {
  SpotlightCategory category;
  QString table;
  QStringList matched;
  QStringList selected;  // id first
  QString idPrefix;
  QString routeName;
  std::function<void(const sql::ResultRow &, SpotlightItem &)> build;
};

// Built once, on the first search, and shared afterwards. The builders call translate for every
// row, so their texts follow the translator installed at that moment, not the one present when the
// table was built. The order of the entries is the order of the hits in an unfiltered search. The
// indexes in each builder are positions in its selected list, with 0 for the id; inserting a
// column in the middle shifts all later ones and must be matched in the builder.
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
         // One known name is enough to list a parent. With only the first names "Jan" and "Anna"
         // stored, the list reads "Jan, Anna"; with no names at all the whole parents part is
         // dropped.
         if (has(r, 5) || has(r, 6)) parents << person(textAt(r, 5), textAt(r, 6));
         if (has(r, 7) || has(r, 8)) parents << person(textAt(r, 7), textAt(r, 8));
         // Both values go into one arg call, which fills the places in a single pass. With chained
         // calls, a "%2" inside an act number would be taken for a placeholder.
         item.subtitle = QCoreApplication::translate("SpotlightSearchService", "%1 Data chrztu: %2").arg(actPrefix(r, 3), dateAt(r, 4)) +
                         (parents.isEmpty() ? QString() : QStringLiteral(" • ") + QCoreApplication::translate("SpotlightSearchService", "Rodzice: %1").arg(parents.join(QStringLiteral(", "))));
         item.icon = AppIcon::waterDrop;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Chrzest");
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
         // With one column per role, the selected list gives 1 and 2 for the names, 3 for the act
         // number, 4 for the date and 5 for the school, which is appended after the roles.
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2);
         item.subtitle = actPrefix(r, 3) + QCoreApplication::translate("SpotlightSearchService", "Data I Komunii: %1").arg(dateAt(r, 4)) +
                         (has(r, 5) ? QStringLiteral(" • ") + QCoreApplication::translate("SpotlightSearchService", "Szkoła: %1").arg(textAt(r, 5)) : QString());
         item.icon = AppIcon::menuBook;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "I Komunia");
         item.color = kYellow;
       }},
      {SpotlightCategory::confirmations, QStringLiteral("confirmations"),
       {"first_name", "last_name", "confirmation_name", "certificate_number"},
       {"id", "first_name", "last_name", "confirmation_name", "certificate_number", "date_of_confirmation",
        "bishop_performing"},
       QStringLiteral("confirmation_"), QStringLiteral("confirmations"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         // The confirmation name is searchable as well, so it is shown in the title, where a hit
         // on it can be recognised.
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2) +
                      (has(r, 3) ? QLatin1Char(' ') + QCoreApplication::translate("SpotlightSearchService", "(Św. %1)").arg(textAt(r, 3)) : QString());
         item.subtitle = actPrefix(r, 4) + QCoreApplication::translate("SpotlightSearchService", "Data: %1").arg(dateAt(r, 5)) +
                         (has(r, 6) ? QStringLiteral(" • ") + QCoreApplication::translate("SpotlightSearchService", "Szafarz: %1").arg(textAt(r, 6)) : QString());
         item.icon = AppIcon::fireDepartment;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Bierzmowanie");
         item.color = kOrange;
       }},
      {SpotlightCategory::marriages, QStringLiteral("marriages"),
       {"husband_first_name", "husband_last_name", "wife_first_name", "wife_last_name", "certificate_number"},
       {"id", "husband_first_name", "husband_last_name", "wife_first_name", "wife_last_name", "certificate_number",
        "date_of_marriage"},
       QStringLiteral("marriage_"), QStringLiteral("marriages"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         // Husband and wife are matched on separate columns, so a query for either finds the row,
         // and the title shows both whichever of them matched.
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2) + QStringLiteral(" & ") + textAt(r, 3) +
                      QLatin1Char(' ') + textAt(r, 4);
         item.subtitle = actPrefix(r, 5) + QCoreApplication::translate("SpotlightSearchService", "Data ślubu: %1").arg(dateAt(r, 6));
         item.icon = AppIcon::favoriteBorder;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Ślub");
         item.color = kPink;
       }},
      {SpotlightCategory::funerals, QStringLiteral("funerals"),
       rolesOf(FuneralKind::fields(),
               {FieldRole::FirstName, FieldRole::LastName, FieldRole::ActNumber, FieldRole::Cemetery}),
       QStringList{"id"} << rolesOf(FuneralKind::fields(), {FieldRole::FirstName, FieldRole::LastName, FieldRole::ActNumber})
                         << "death_date" << rolesOf(FuneralKind::fields(), {FieldRole::Cemetery}),
       QStringLiteral("funeral_"), QStringLiteral("funerals"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         // The date of death is selected between the act number and the cemetery, hence index 4
         // for the date and 5 for the cemetery. The roles are requested in two calls to leave room
         // for it.
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2);
         item.subtitle = actPrefix(r, 3) + QCoreApplication::translate("SpotlightSearchService", "Data zgonu: %1").arg(dateAt(r, 4)) +
                         (has(r, 5) ? QStringLiteral(" • ") + QCoreApplication::translate("SpotlightSearchService", "Cmentarz: %1").arg(textAt(r, 5)) : QString());
         item.icon = AppIcon::church;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Pogrzeb");
         item.color = kGrey;
       }},
      {SpotlightCategory::families, QStringLiteral("families"),
       {"family_name", "address_street", "address_city", "address_postal_code"},
       {"id", "family_name", "address_street", "address_house_number", "address_apartment_number", "address_city"},
       QStringLiteral("family_"), QStringLiteral("families"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = QCoreApplication::translate("SpotlightSearchService", "Rodzina %1").arg(textAt(r, 1));
         QStringList parts;
         // Street and house number, each skipped when blank. Street "Polna", house "12", apartment
         // "4" and city "Lipno" give "Polna 12 m. 4 Lipno". The postal code is matched but not
         // selected, so a family found by it shows an address without the code.
         for (int i : {2, 3}) if (!textAt(r, i).trimmed().isEmpty()) parts << textAt(r, i);
         // "m." stays whenever an apartment number is stored, even an empty one.
         if (r.at(4).isText()) parts << QCoreApplication::translate("SpotlightSearchService", "m. %1").arg(textAt(r, 4));
         if (!textAt(r, 5).trimmed().isEmpty()) parts << textAt(r, 5);
         const QString address = parts.join(QLatin1Char(' '));
         item.subtitle = QCoreApplication::translate("SpotlightSearchService", "Adres: %1")
                             .arg(address.isEmpty() ? QCoreApplication::translate("SpotlightSearchService", "Brak adresu") : address);
         item.icon = AppIcon::familyRestroom;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Rodzina");
         item.color = kGreen;
       }},
      {SpotlightCategory::parishioners, QStringLiteral("family_card_people"),
       {"first_name", "last_name", "contact_info"},
       {"id", "first_name", "last_name", "date_of_birth", "contact_info"},
       QStringLiteral("person_"), QStringLiteral("registeredParishioners"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1) + QLatin1Char(' ') + textAt(r, 2);
         // The contact details are one of the matched columns, so a person can be found by phone
         // number; they are added to the subtitle only when present.
         item.subtitle = QCoreApplication::translate("SpotlightSearchService", "Mieszkaniec • Data ur.: %1").arg(dateAt(r, 3)) +
                         (has(r, 4) ? QStringLiteral(" • ") + QCoreApplication::translate("SpotlightSearchService", "Tel/Kontakt: %1").arg(textAt(r, 4)) : QString());
         item.icon = AppIcon::people;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Parafianin");
         item.color = kEmerald;
       }},
      {SpotlightCategory::intentions, QStringLiteral("intentions"),
       {"description", "ordered_by", "time"},
       {"id", "description", "intention_date", "time", "ordered_by"},
       QStringLiteral("intention_"), QStringLiteral("intentions"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         item.title = textAt(r, 1);
         item.subtitle = QCoreApplication::translate("SpotlightSearchService", "Data: %1").arg(dateAt(r, 2)) +
                         (has(r, 3) ? QLatin1Char(' ') + QCoreApplication::translate("SpotlightSearchService", "o godz. %1").arg(textAt(r, 3)) : QString()) +
                         (has(r, 4) ? QStringLiteral(" • ") + QCoreApplication::translate("SpotlightSearchService", "Zamawia: %1").arg(textAt(r, 4)) : QString());
         item.icon = AppIcon::calendarMonth;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Intencja");
         item.color = kIndigo;
       }},
      {SpotlightCategory::masses, QStringLiteral("masses"),
       {"mass_time", "notes"},
       {"id", "mass_time", "mass_date", "notes"},
       QStringLiteral("mass_"), QStringLiteral("masses"),
       [](const sql::ResultRow &r, SpotlightItem &item) {
         // A mass has no name of its own, so its time serves as the title. The notes, the other
         // matched column, follow the date when there are any.
         item.title = QCoreApplication::translate("SpotlightSearchService", "Msza Święta o godz. %1").arg(textAt(r, 1));
         item.subtitle = QCoreApplication::translate("SpotlightSearchService", "Data: %1").arg(dateAt(r, 2)) + (has(r, 3) ? QStringLiteral(" • ") + textAt(r, 3) : QString());
         item.icon = AppIcon::church;
         item.categoryLabel = QCoreApplication::translate("SpotlightSearchService", "Msza");
         item.color = kViolet;
       }},
  };
  return tables;
}

// Builds the list anew on each call, so its labels use the current translation and its actions
// carry the parish id passed in. The braces fill SpotlightItem by position: id, title, subtitle,
// icon, category label, colour, action.
std::vector<SpotlightItem> quickActions(const QString &parishId) {
  const QString form = QCoreApplication::translate("SpotlightSearchService", "Formularz");
  return {
      {"action_new_baptism", QCoreApplication::translate("SpotlightSearchService", "Nowy chrzest"), QCoreApplication::translate("SpotlightSearchService", "Dodaj nowy wpis do Księgi Ochrzczonych"), AppIcon::waterDrop, form, kBlue,
       openForm([](QWidget *ctx, ProviderContainer &c) { return BaptismFormDialog::show(ctx, c, {}); })},
      {"action_new_first_communion", QCoreApplication::translate("SpotlightSearchService", "Nowa I komunia"), QCoreApplication::translate("SpotlightSearchService", "Dodaj wpis do Księgi Pierwszych Komunii"), AppIcon::menuBook,
       form, kYellow, openForm([parishId](QWidget *ctx, ProviderContainer &c) {
         return FirstCommunionFormDialog::show(ctx, c, {std::nullopt, parishId, false});
       })},
      {"action_new_confirmation", QCoreApplication::translate("SpotlightSearchService", "Nowe bierzmowanie"), QCoreApplication::translate("SpotlightSearchService", "Dodaj wpis do Księgi Bierzmowanych"), AppIcon::fireDepartment,
       form, kOrange, openForm([parishId](QWidget *ctx, ProviderContainer &c) {
         return ConfirmationFormDialog::show(ctx, c, {std::nullopt, parishId, false});
       })},
      {"action_new_marriage", QCoreApplication::translate("SpotlightSearchService", "Nowy ślub"), QCoreApplication::translate("SpotlightSearchService", "Dodaj wpis do Księgi Małżeństw"), AppIcon::favoriteBorder, form, kPink,
       openForm([](QWidget *ctx, ProviderContainer &c) { return MarriageEditDialog::show(ctx, c, {}); })},
      {"action_new_funeral", QCoreApplication::translate("SpotlightSearchService", "Nowy pogrzeb / zgon"), QCoreApplication::translate("SpotlightSearchService", "Dodaj wpis do Księgi Zmarłych"), AppIcon::church, form, kGrey,
       openForm([](QWidget *ctx, ProviderContainer &c) { return FuneralFormDialog::show(ctx, c, {}); })},
      {"action_new_family", QCoreApplication::translate("SpotlightSearchService", "Nowa rodzina"), QCoreApplication::translate("SpotlightSearchService", "Utwórz nową kartotekę rodzinną"), AppIcon::familyRestroom, form, kGreen,
       openForm([parishId](QWidget *ctx, ProviderContainer &c) {
         return FamilyEditDialog::open(ctx, c, Family::initial(parishId), true);
       })},
      {"action_new_intention", QCoreApplication::translate("SpotlightSearchService", "Nowa Intencja Mszalna"), QCoreApplication::translate("SpotlightSearchService", "Zapisz nową intencję mszalną w kalendarzu"),
       AppIcon::editCalendar, form, kIndigo, openForm([](QWidget *ctx, ProviderContainer &c) {
         IntentionFormDialog::Input input;
         // Taken when the action runs, not when the list is built, so a list kept open past
         // midnight still starts the form on the current day. The UTC clock is converted because
         // the form is given a local day.
         input.selectedDay = platform::system::nowUtc().toLocalTime();
         return IntentionFormDialog::show(ctx, c, input);
       })},
      {"action_data_quality", QCoreApplication::translate("SpotlightSearchService", "Jakość i Spójność Bazy Danych"),
       QCoreApplication::translate("SpotlightSearchService", "Skanuj bazy parafialne w poszukiwaniu anomalii i napraw błędy"), AppIcon::security, QCoreApplication::translate("SpotlightSearchService", "Narzędzie"), kTeal,
       [](QWidget *context, ProviderContainer &c) {
         // Opens directly rather than through openForm. The dialog gets the top-level window, not
         // the palette's own widget, and a null context is passed on as null instead of cancelling
         // the action.
         DataQualityRepairDialog::show(c, context ? context->window() : nullptr);
       }},
      {"action_printouts", QCoreApplication::translate("SpotlightSearchService", "Księgi i Zaświadczenia (Wydruki PDF)"),
       QCoreApplication::translate("SpotlightSearchService", "Pamiątki sakramentów, księgi metrykalne i zaświadczenia parafialne"), AppIcon::print, QCoreApplication::translate("SpotlightSearchService", "Wydruki"), kSky,
       goTo(QStringLiteral("printouts"))},
  };
}

std::vector<SpotlightItem> navigationItems() {
  const QString nav = QCoreApplication::translate("SpotlightSearchService", "Nawigacja");
  // Capturing the label by reference is enough here, since the lambda is used only inside this
  // function; goTo keeps its own copy of the route name. Navigation entries have no colour, which
  // the empty optional states. The route strings must match names the router knows.
  const auto entry = [&nav](const char *id, const QString &title, const QString &subtitle, AppIcon icon, const char *route) {
    return SpotlightItem{QString::fromUtf8(id), title, subtitle, icon, nav,
                         std::nullopt, goTo(QString::fromUtf8(route))};
  };
  return {
      entry("nav_dashboard", QCoreApplication::translate("SpotlightSearchService", "Pulpit Główny"), QCoreApplication::translate("SpotlightSearchService", "Podsumowanie parafii, finanse i kalendarz"), AppIcon::dashboard,
            "dashboard"),
      entry("nav_baptisms", QCoreApplication::translate("SpotlightSearchService", "Księga Ochrzczonych"), QCoreApplication::translate("SpotlightSearchService", "Przejdź do pełnej kartoteki chrztów"), AppIcon::waterDrop,
            "baptisms"),
      entry("nav_first_communions", QCoreApplication::translate("SpotlightSearchService", "Księga I Komunii Świętej"), QCoreApplication::translate("SpotlightSearchService", "Przejdź do kartoteki pierwszych komunii"),
            AppIcon::menuBook, "firstCommunions"),
      entry("nav_confirmations", QCoreApplication::translate("SpotlightSearchService", "Księga Bierzmowanych"), QCoreApplication::translate("SpotlightSearchService", "Przejdź do kartoteki bierzmowań"), AppIcon::fireDepartment,
            "confirmations"),
      entry("nav_marriages", QCoreApplication::translate("SpotlightSearchService", "Księga Małżeństw"), QCoreApplication::translate("SpotlightSearchService", "Przejdź do ewidencji ślubów"), AppIcon::favoriteBorder, "marriages"),
      entry("nav_funerals", QCoreApplication::translate("SpotlightSearchService", "Księga Zmarłych"), QCoreApplication::translate("SpotlightSearchService", "Przejdź do ewidencji pogrzebów i zmarłych"), AppIcon::church,
            "funerals"),
      entry("nav_families", QCoreApplication::translate("SpotlightSearchService", "Kartoteka Rodzin"), QCoreApplication::translate("SpotlightSearchService", "Przejdź do spisu rodzin i adresów"), AppIcon::familyRestroom,
            "families"),
      entry("nav_parishioners", QCoreApplication::translate("SpotlightSearchService", "Kartoteka Mieszkańców i Parafian"), QCoreApplication::translate("SpotlightSearchService", "Imienny spis wszystkich mieszkańców parafii"),
            AppIcon::people, "registeredParishioners"),
      entry("nav_intentions", QCoreApplication::translate("SpotlightSearchService", "Intencje Mszalne i Kalendarz"), QCoreApplication::translate("SpotlightSearchService", "Terminarz intencji i grafiki celebracji"),
            AppIcon::calendarMonth, "intentions"),
      entry("nav_analytics", QCoreApplication::translate("SpotlightSearchService", "Statystyki i Analizy Parafii"), QCoreApplication::translate("SpotlightSearchService", "Wykresy sakramentów, intencji, ofiar i rodzin"),
            AppIcon::barChart, "analytics"),
      entry("nav_family_analytics", QCoreApplication::translate("SpotlightSearchService", "Statystyki Rodzin"), QCoreApplication::translate("SpotlightSearchService", "Struktura rodzin, wielkość gospodarstw i kolęda"),
            AppIcon::barChart, "familyAnalytics"),
      entry("nav_settings", QCoreApplication::translate("SpotlightSearchService", "Ustawienia Parafii i Kopia Zapasowa"), QCoreApplication::translate("SpotlightSearchService", "Konfiguracja, dane parafii i zabezpieczenia"),
            AppIcon::settings, "settings"),
  };
}

std::vector<SpotlightItem> matchStatic(const QString &query, const QString &parishId) {
  auto all = SpotlightSearchService::staticItems(parishId);
  // An empty query keeps everything, so the palette can offer its fixed items before anything is
  // typed.
  if (query.isEmpty()) return all;
  const QString q = query.toLower();
  std::vector<SpotlightItem> out;
  // The query is looked for as one piece, ignoring case: "nowy ślub" finds the action, "ślub nowy"
  // does not. The category label counts too, so with the source texts "nawig" returns every
  // navigation entry. Items are moved out of the local list, which is not used again.
  for (auto &item : all)
    if (item.title.toLower().contains(q) || item.subtitle.toLower().contains(q) ||
        item.categoryLabel.toLower().contains(q))
      out.push_back(std::move(item));
  return out;
}

}  // namespace

QString spotlightCategoryText(SpotlightCategory category) {
  // Indexed by the enum's numeric value, so the order must follow the enum's declaration and a new
  // category needs its name at the same position. Value 1 gives "SpotlightCategory.baptisms".
  // There is no range check.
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
  // Quick actions stay ahead of navigation entries, and matchStatic preserves that order. The
  // strings and actions are moved, leaving nav with emptied items.
  items.insert(items.end(), std::make_move_iterator(nav.begin()), std::make_move_iterator(nav.end()));
  return items;
}

// Tries four spellings, so that a hit doesn't depend on LIKE folding case for letters such as "ł":
// "łucja" is tried as typed, in lower case, as "ŁUCJA" and as "Łucja". Only the first letter of
// the whole query is raised, so "anna maria" becomes "Anna maria". An empty query would give "%%",
// which matches any text; search() returns before that can happen.
SpotlightSearchService::Match SpotlightSearchService::matchCol(const QString &column, const QString &query) {
  const QString capitalised = query.isEmpty() ? query : query.left(1).toUpper() + query.mid(1).toLower();
  Match m;
  // Bound as typed: "%" and "_" stay wildcards, nothing reaches the SQL text.
  for (const QString &form : {query, query.toLower(), query.toUpper(), capitalised})
    m.args.emplace_back(QLatin1Char('%') + form + QLatin1Char('%'));
  // Each "%1" receives the column name, while the four question marks take the arguments in the
  // order they were added above. Adding a spelling means adding a placeholder as well.
  m.sql = QStringLiteral("(%1 LIKE ? OR %1 LIKE ? OR %1 LIKE ? OR %1 LIKE ?)").arg(column);
  return m;
}

// The parameters are taken by value so that the coroutine's frame owns them across the suspensions
// below. The service itself is not kept alive by the frame and must exist until the task finishes,
// because database_ is read again for each table.
QCoro::Task<std::vector<SpotlightItem>> SpotlightSearchService::search(std::optional<SpotlightCategory> category,
                                                                       QString parishId, QString query) const {
  const QString q = query.trimmed();
  std::vector<SpotlightItem> out;
  // Without a category the static items are searched along with the tables. A record category
  // skips them, and for the two static categories the loop below finds no table to query.
  if (!category || *category == SpotlightCategory::actions || *category == SpotlightCategory::navigation)
    out = matchStatic(q, parishId);
  // Tested after trimming, so a query of blanks never reaches the database. With a record category
  // the result is then empty.
  if (q.isEmpty()) co_return out;
  for (const auto &table : searchedTables()) {
    if (category && *category != table.category) continue;
    QStringList conditions;
    // Starts afresh for every table with the parish id, which belongs to the first placeholder of
    // the statement. Four arguments follow per matched column, in the order of the conditions: the
    // seven baptism columns make 1 + 28 = 29.
    std::vector<sql::SqlValue> args{sql::SqlValue(parishId)};
    for (const auto &column : table.matched) {
      auto m = matchCol(column, q);
      conditions << m.sql;
      args.insert(args.end(), m.args.begin(), m.args.end());
    }
    // The parentheses around the joined conditions matter: AND binds tighter than OR, so without
    // them a match on a later column would bring in deleted rows and those of other parishes. The
    // limit applies to each table, and as there is no ORDER BY, which six of many matches appear
    // is left to the database.
    const QString statement = QStringLiteral("SELECT ") + table.selected.join(QStringLiteral(", ")) +
                              QStringLiteral(" FROM ") + table.table +
                              QStringLiteral(" WHERE parish_id = ? AND is_deleted = 0 AND (") +
                              conditions.join(QStringLiteral(" OR ")) + QStringLiteral(") LIMIT 6");
    auto reading = database_->customSelect(statement, args);
    // Tables are queried one after another, which keeps the hits in the order of searchedTables().
    const auto rows = co_await reading;
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto row = rows.row(i);
      SpotlightItem item;
      // The prefix keeps ids from different tables apart: id "42" becomes "baptism_42" or
      // "marriage_42". The id column has to hold text, as textAt returns nothing for other types.
      item.id = table.idPrefix + textAt(row, 0);
      table.build(row, item);
      // Choosing a hit opens the page of its register; the record's id is not passed to the route.
      item.action = goTo(table.routeName);
      out.push_back(std::move(item));
    }
  }
  co_return out;
}

}  // namespace sarvel
