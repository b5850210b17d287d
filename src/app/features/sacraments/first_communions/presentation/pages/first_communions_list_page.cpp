/*
 * Supplies what is particular to first communions on the generic register list page: cell texts,
 * quick filters, empty views, printed rows and the storing of scanned records. Small helpers
 * format dates, drop blank optionals and put a dash in empty cells, so the screen and the
 * printouts agree. Columns are known by number alone, so a change of order has to be made in each
 * switch that uses them. Printing and scan storing are coroutines that read or drive the shared
 * list notifier.
 */
#include "features/sacraments/first_communions/presentation/pages/first_communions_list_page.h"
#include "features/sacraments/presentation/register_list/register_page_texts.h"

#include "core/printouts/pdf_generator_notifier.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "l10n/catalogues.h"

namespace sarvel {

// Made in its own file (the _description.cpp beside this one).
extern template RegisterListDescription describeRegisterList<FirstCommunionPageTraits>();

namespace {

// The format is fixed and does not follow the locale: 12 May 2024 gives 12.05.2024. An invalid
// date gives an empty text.
QString firstCommunionPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Takes pointers so that the optionals are not copied. Absent and blank values are dropped, the
// rest trimmed and kept in order: " SP 3 " and "  " give a list with the single item "SP 3".
QStringList firstCommunionPagePresent(std::initializer_list<const std::optional<QString> *> values) {
  QStringList out;
  for (const auto *v : values)
    if (*v && !(*v)->trimmed().isEmpty()) out << (*v)->trimmed();
  return out;
}

// Trims only to test for blankness; a text with content is returned as it came.
QString firstCommunionPageDash(const QString &text) { return text.trimmed().isEmpty() ? QStringLiteral("—") : text; }

}  // namespace

const CustomPresets<FirstCommunion> &FirstCommunionPageTraits::presets() {
  return customPresetsFor<FirstCommunion>(QLocale(), [](const QLocale &locale) {
    return CustomPresets<FirstCommunion>{
        {QStringLiteral("thisYear"),
         {ZizovoruzI18n::presetThisYear(locale), QString(),
          [](const FirstCommunion &e) {
            // The current year is read at each test and in local time, so a page left open over
            // New Year follows the change. At UTC+1, 23:30 UTC on 31 December already counts as
            // the next year.
            return e.communionDate.date().year() == platform::system::nowUtc().toLocalTime().date().year();
          }}},
        {QStringLiteral("hasSchool"),
         {ZizovoruzI18n::presetHasSchool(locale), QString(),
          [](const FirstCommunion &e) { return !e.schoolName.value_or(QString()).trimmed().isEmpty(); }}},
    };
  });
}

// The compact layout has two kinds of cell: column 0 stacks the name over the act number, and any
// other column shows the communion date. The wide layout uses columns 0 to 5 and gives an empty
// text beyond them. The numbering must match cellAccessibleText.
QString FirstCommunionPageTraits::cellText(const FirstCommunion &e, int column, bool compact) {
  if (compact) {
    if (column == 0) return e.fullName() + QLatin1Char('\n') + register_page_texts::actLine(e.certificateNumber);
    return firstCommunionPageDate(e.communionDate);
  }
  switch (column) {
    case 0: return e.certificateNumber;
    case 1: {
      QString text = e.fullName();
      // The birth place is added only after a birth date, as in "ur. 03.04.2015 w Toruń"; a place
      // without a date is not shown.
      if (e.birthDate) {
        text += QStringLiteral("\nur. ") + firstCommunionPageDate(*e.birthDate);
        if (e.birthPlace && !e.birthPlace->trimmed().isEmpty()) text += QStringLiteral(" w ") + *e.birthPlace;
      }
      return text;
    }
    case 2: return firstCommunionPageDate(e.communionDate);
    // The separator appears only when both values are present. With one the cell holds just that
    // value, and with neither the empty join turns into a dash.
    case 3: return firstCommunionPageDash(firstCommunionPagePresent({&e.schoolName, &e.className}).join(QStringLiteral(" • ")));
    case 4: {
      // Blank names are dropped first, so index 0 is the father and index 1 the mother only when
      // both remain. With a single name the join below returns that name unchanged, and with none
      // it gives an empty text, which becomes a dash.
      const QStringList parents = firstCommunionPagePresent({&e.fatherName, &e.motherName});
      return firstCommunionPageDash(parents.size() == 2 ? register_page_texts::bothNames(parents[0], parents[1])
                                                        : parents.join(QString()));
    }
    case 5: return firstCommunionPageDash(e.placeOfCommunion.value_or(QString()));
    default: return {};
  }
}

QString FirstCommunionPageTraits::cellAccessibleText(const FirstCommunion &e, int column, bool compact) {
  // Compact cells give no separate description here, since the texts below describe the wide
  // columns.
  if (compact) return {};
  switch (column) {
    case 0: return QCoreApplication::translate("FirstCommunionsListPage", "Numer aktu I Komunii: %1").arg(e.certificateNumber);
    case 1: return QCoreApplication::translate("FirstCommunionsListPage", "Przyjmujący I Komunię: %1").arg(e.fullName());
    case 2: return QCoreApplication::translate("FirstCommunionsListPage", "Data I Komunii: %1").arg(firstCommunionPageDate(e.communionDate));
    case 3: return QCoreApplication::translate("FirstCommunionsListPage", "Szkoła: %1").arg(firstCommunionPagePresent({&e.schoolName, &e.className}).join(QLatin1Char(' ')));
    case 4: return QCoreApplication::translate("FirstCommunionsListPage", "Rodzice: %1").arg(firstCommunionPagePresent({&e.fatherName, &e.motherName}).join(QStringLiteral(", ")));
    case 5: return QCoreApplication::translate("FirstCommunionsListPage", "Miejsce: %1").arg(e.placeOfCommunion.value_or(QStringLiteral("—")));
    default: return {};
  }
}

// Three cases are tried in order: a preset that matches nothing, a search that matches nothing,
// and an empty register. A running search wins over a preset, so with both active the message
// speaks of the query.
RegisterEmptyView FirstCommunionPageTraits::emptyView(UiLang lang, bool searching, const QString &query, bool presetEmpty,
                                                    bool) {
  RegisterEmptyView v;
  if (presetEmpty && !searching) {
    v.title = register_page_texts::noResultsForPreset(lang);
    v.message = register_page_texts::changePresetToSeeMore(lang);
    v.actionLabel = ZizovoruzI18n::showAllLabel(QLocale());
    return v;
  }
  // No action label is set for a search, so this view offers no button text.
  if (searching) {
    v.title = catalogueOf(lang).translate("FirstCommunionsListPage", "Nie znaleziono pasujących I Komunii");
    v.message = register_page_texts::noResultsForQuery(lang, query);
    return v;
  }
  // This is the one case that sets addAction; the preset case has a label too, but for showing all
  // entries.
  v.title = catalogueOf(lang).translate("FirstCommunionsListPage", "Brak I Komunii w kartotece");
  v.message = ZizovoruzI18n::emptyMessage(QLocale(), false);
  v.actionLabel = ZizovoruzI18n::addLabel(QLocale(), ZizovoruzI18n::SacramentType::firstCommunions);
  v.addAction = true;
  return v;
}

PrintableRecord FirstCommunionPageTraits::printable(const FirstCommunion &e) {
  // Turns absent values into empty text, so every label below is present in the record even when
  // the entry has no value for it.
  const auto value = [](const std::optional<QString> &v) { return v.value_or(QString()).trimmed(); };
  PrintableRecord r;
  r.id = e.id;
  // The whole entry travels along with the flattened texts, so its typed values remain available.
  r.source = e;
  // With act number 7/2024 the label starts "7/2024 · " before the name; with a blank number it is
  // the name alone.
  r.label = (e.certificateNumber.trimmed().isEmpty() ? QString() : e.certificateNumber.trimmed() + QStringLiteral(" · ")) +
            e.fullName();
  // The labels the memento and the consent ask for, so that their dialogs start from the entry.
  r.fields = {
      {QStringLiteral("Imię i nazwisko"), e.fullName()},
      {QStringLiteral("Data I Komunii"), firstCommunionPageDate(e.communionDate)},
      {QStringLiteral("Celebrans"), value(e.celebrantName)},
      {QStringLiteral("Parafia chrztu"), value(e.baptismParish)},
      {QStringLiteral("Data chrztu"), e.baptismDate ? firstCommunionPageDate(*e.baptismDate) : QString()},
      {QStringLiteral("Parafia I Komunii"), value(e.placeOfCommunion)},
      {QStringLiteral("Rodzice"), firstCommunionPagePresent({&e.fatherName, &e.motherName}).join(QStringLiteral(", "))},
      {QStringLiteral("Data urodzenia"), e.birthDate ? firstCommunionPageDate(*e.birthDate) : QString()},
      {QStringLiteral("Miejsce urodzenia"), value(e.birthPlace)},
      {QStringLiteral("Ojciec"), value(e.fatherName)},
      {QStringLiteral("Matka"), value(e.motherName)},
      {QStringLiteral("Nr aktu chrztu"), value(e.baptismActNumber)},
  };
  r.notes = value(e.notes);
  return r;
}

// Any status other than loaded is refused with the same text, so a list that is still loading or
// has failed cannot be printed either.
std::optional<QString> FirstCommunionPageTraits::printRefusal(const FirstCommunionNotifier::State &s) {
  if (s.status == RegisterListStatus::loaded) return std::nullopt;
  return QCoreApplication::translate("FirstCommunionsListPage", "Brak wpisów I Komunii do wydruku.");
}

// The seven headings stand in the same order as the seven cells of printedRows; a column has to be
// added or moved in both.
QStringList FirstCommunionPageTraits::printHeaders() {
  return {QStringLiteral("Lp."),     QStringLiteral("Imię i nazwisko"), QStringLiteral("Data I Komunii"),
          QStringLiteral("Miejsce"), QStringLiteral("Szkoła i klasa"),  QStringLiteral("Rodzice"),
          QStringLiteral("Nr zaświadczenia")};
}

// Numbers follow the position in the given list and not the act number, so the same entry can be
// "5." in one printout and "1." in a filtered one. A blank place gets a dash, while school and
// parents may stay empty.
std::vector<QStringList> FirstCommunionPageTraits::printedRows(const std::vector<FirstCommunion> &entries) {
  std::vector<QStringList> out;
  int n = 0;
  for (const FirstCommunion &e : entries)
    out.push_back({QString::number(++n) + QLatin1Char('.'), e.fullName(), firstCommunionPageDate(e.communionDate),
                   firstCommunionPageDash(e.placeOfCommunion.value_or(QString())),
                   firstCommunionPagePresent({&e.schoolName, &e.className}).join(QLatin1Char(' ')),
                   firstCommunionPagePresent({&e.fatherName, &e.motherName}).join(QStringLiteral(", ")),
                   e.certificateNumber});
  return out;
}

QCoro::Task<> FirstCommunionPageTraits::generateListPdf(QWidget *context, platform::state::ProviderContainer &c,
                                                       PrintFeedback feedback) {
  // Stops before the state is read; feedback goes along so that the check can report to the user.
  if (!listIsPrintable(c, feedback)) co_return;
  // The copy lives in the coroutine's frame until printing ends, so the count in the subtitle and
  // the printed rows come from the same state.
  const auto state = c.read(firstCommunionNotifierProvider);
  const QString subtitle = QStringLiteral("Łączna liczba wpisów: ") + QString::number(state.rows().size());
  auto printing = printBook(context, c, state.rows(), subtitle);
  co_await printing;
}

// parish and records are taken by value because the coroutine suspends and the caller's originals
// may be gone by then; c is a reference and must outlive the task. Nullopt means that storing
// failed, while an empty scan can still answer 0.
QCoro::Task<std::optional<int>> FirstCommunionPageTraits::storeScanned(platform::state::ProviderContainer &c,
                                                                      QString parish,
                                                                      std::vector<ParishRecordDto> records) {
  std::vector<FirstCommunion> entries;
  for (const auto &r : records) entries.push_back(ParishRecordMapper::toFirstCommunion(r, parish));
  // Counted before the move below, after which the vector's content can no longer be relied on.
  // The number is that of the entries handed over, as the outcome of the storing call is not
  // looked at here.
  const int count = int(entries.size());
  try {
    auto storing = c.notifier(firstCommunionNotifierProvider).addMultipleWithStats(std::move(entries), false);
    co_await storing;
  } catch (...) {
    co_return std::nullopt;  // the list state shows the failure
  }
  // Runs only after storing has finished, so the list is read again with the new entries in place.
  // It lies outside the try, so an exception from it reaches the caller and does not become
  // nullopt.
  auto reloading = c.notifier(firstCommunionNotifierProvider).reload(parish);
  co_await reloading;
  co_return count;
}

}  // namespace sarvel
