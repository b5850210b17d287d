/*
 * Supplies the baptism register's table cells with their accessible texts, the empty view, the
 * printed table and the record for documents. Small helpers are shared so that the date, the name
 * and the missing-place test come out alike where they are used. Column numbers tie the methods
 * together: 0 act number, 1 name, 2 date, 3 place, 4 minister, and printHeaders and printedRow
 * keep that order. In the compact layout column 0 joins name and act number, and another column
 * gives the date.
 */
#include "features/sacraments/baptisms/presentation/pages/baptisms_list_page.h"
#include "features/sacraments/baptisms/presentation/pages/baptism_printable.h"
#include "features/sacraments/presentation/register_list/register_page_texts.h"

#include "core/parish/providers/active_parish_id_provider.h"
#include "l10n/catalogues.h"


namespace sarvel {

// Made in its own file (the _description.cpp beside this one).
extern template RegisterListDescription describeRegisterList<BaptismPageTraits>();

namespace {

// MM is the month, mm would be minutes; the fifth of March starts as "05.03.". An invalid
// QDateTime gives an empty text.
QString baptismPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

QString baptismPageName(const Baptism &b) { return (b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName()).trimmed(); }

// Trimming drops the joining space when one name is missing; with both missing nothing is left and
// the dash takes over.
QString baptismPageMinister(const Baptism &b) {
  const QString m = (b.priest().firstName() + QLatin1Char(' ') + b.priest().lastName()).trimmed();
  return m.isEmpty() ? QStringLiteral("—") : m;
}

// Shared by the preset, the cell text and the badge, which must agree on what counts as missing. A
// place made of blanks only counts too.
bool baptismPageNoPlace(const Baptism &b) { return b.birthPlace().trimmed().isEmpty(); }

// In a test environment the provider is not read at all.
bool baptismPageTestMode(platform::state::ProviderContainer &c) { return isTestEnvironment() || c.read(testModeProvider); }

}  // namespace

const CustomPresets<Baptism> &BaptismPageTraits::presets() {
  return customPresetsFor<Baptism>(QLocale(), [](const QLocale &locale) {
    return CustomPresets<Baptism>{
        {QStringLiteral("noBirthPlace"),
         {ZizovoruzI18n::presetNoBirthPlace(locale), QString(), [](const Baptism &b) { return baptismPageNoPlace(b); }}}};
  });
}

QString BaptismPageTraits::cellText(const Baptism &b, int column, bool compact) {
  if (compact) {
    if (column == 0) return baptismPageName(b) + QLatin1Char('\n') + register_page_texts::actLine(b.baptismNumber());
    return baptismPageDate(b.baptismDate());
  }
  switch (column) {
    case 0: return b.baptismNumber();
    case 1: return b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName();
    case 2: return baptismPageDate(b.baptismDate());
    case 3: return baptismPageNoPlace(b) ? register_page_texts::noPlace(byLocalizationClass(languageCodeOf(QLocale()))) : b.birthPlace();
    case 4: return baptismPageMinister(b);
    default: return {};
  }
}

bool BaptismPageTraits::cellIsBadge(const Baptism &b, int column, bool compact) {
  // Marks just the cell where cellText put the missing-place wording; the compact layout shows no
  // place and so has no badge.
  return !compact && column == 3 && baptismPageNoPlace(b);
}

QString BaptismPageTraits::cellAccessibleText(const Baptism &b, int column, bool compact) {
  if (compact) return {};
  switch (column) {
    case 0: return QCoreApplication::translate("BaptismsListPage", "Numer aktu chrztu: %1").arg(b.baptismNumber());
    case 1:
      return QCoreApplication::translate("BaptismsListPage", "Imię i nazwisko ochrzczonego: %1").arg(b.baptizedFirstName()) + QLatin1Char(' ') +
             b.baptizedLastName();
    case 2: return QCoreApplication::translate("BaptismsListPage", "Data chrztu: %1").arg(baptismPageDate(b.baptismDate()));
    case 3: return QCoreApplication::translate("BaptismsListPage", "Miejsce chrztu: %1").arg(b.birthPlace());
    case 4: return QCoreApplication::translate("BaptismsListPage", "Szafarz: %1").arg(b.priest().fullName());
    default: return {};
  }
}

RegisterEmptyView BaptismPageTraits::emptyView(UiLang lang, bool searching, const QString &, bool, bool presetAll) {
  RegisterEmptyView v;
  v.title = searching ? catalogueOf(lang).translate("BaptismsListPage", "Nie znaleziono pasujących chrztów")
                      : catalogueOf(lang).translate("BaptismsListPage", "Brak chrztów w kartotece");
  const QLocale locale;
  v.message = ZizovoruzI18n::emptyMessage(locale, searching);
  // Adding is offered only with no search running and presetAll set. Otherwise the list may be
  // empty because it is narrowed, so the label offers to show everything.
  v.addAction = !searching && presetAll;
  v.actionLabel = v.addAction ? ZizovoruzI18n::addLabel(locale, ZizovoruzI18n::SacramentType::baptisms)
                              : ZizovoruzI18n::showAllLabel(locale);
  return v;
}

std::optional<QString> BaptismPageTraits::retryParish(platform::state::ProviderContainer &c) {
  if (baptismPageTestMode(c)) return QStringLiteral("test_parish");
  return c.read(activeParishIdProvider);
}

QStringList BaptismPageTraits::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Ochrzczony"), QStringLiteral("Data chrztu"),
          QStringLiteral("Miejsce"), QStringLiteral("Szafarz")};
}

// The values stand in the order of printHeaders; a new column has to enter both at the same
// position.
QStringList BaptismPageTraits::printedRow(const Baptism &b) {
  return {b.baptismNumber(), baptismPageName(b), baptismPageDate(b.baptismDate()), b.birthPlace(), b.priest().fullName()};
}

PrintableRecord BaptismPageTraits::printable(const Baptism &b) {
  const auto person = [](const QString &first, const QString &last) { return (first + QLatin1Char(' ') + last).trimmed(); };
  PrintableRecord r;
  r.id = b.id();
  r.source = b;
  // For the number "12" the label is "12 · " followed by the name; a blank number leaves out the
  // separator too.
  r.label = (b.baptismNumber().trimmed().isEmpty() ? QString() : b.baptismNumber().trimmed() + QStringLiteral(" · ")) +
            baptismPageName(b);
  QString mother = person(b.mother().firstName(), b.mother().lastName());
  // The presence test must come first, as the second condition dereferences the optional. The
  // maiden name "Lis" adds " z d. Lis"; a blank one adds nothing.
  if (b.mother().maidenName() && !b.mother().maidenName()->trimmed().isEmpty())
    mother += QStringLiteral(" z d. ") + b.mother().maidenName()->trimmed();
  // An entry without a birth date keeps that row with an empty text, so each record carries the
  // same labels in the same order.
  r.fields = {
      {QStringLiteral("Numer aktu"), b.baptismNumber()},
      {QStringLiteral("Imię i nazwisko"), baptismPageName(b)},
      {QStringLiteral("Data urodzenia"), b.birthDate() ? baptismPageDate(*b.birthDate()) : QString()},
      {QStringLiteral("Data chrztu"), baptismPageDate(b.baptismDate())},
      {QStringLiteral("Miejsce chrztu"), b.birthPlace()},
      {QStringLiteral("Numer aktu urodzenia"), b.birthCertificateNumber()},
      {QStringLiteral("Ojciec"), person(b.father().firstName(), b.father().lastName())},
      {QStringLiteral("Matka"), mother},
      {QStringLiteral("Ojciec chrzestny"), person(b.godfather().firstName(), b.godfather().lastName())},
      {QStringLiteral("Matka chrzestna"), person(b.godmother().firstName(), b.godmother().lastName())},
      {QStringLiteral("Szafarz"), b.priest().fullName()},
  };
  // The notes a document may carry are the register's annotations; the
  // office's own remarks are printed nowhere.
  r.notes = b.priestEntries().value_or(QString());
  return r;
}

PrintableRecord baptismPrintable(const Baptism &entry) { return BaptismPageTraits::printable(entry); }

}  // namespace sarvel
