/*
 * Turns a funeral into what the register page shows and prints: table cells, their accessible
 * texts, the empty view, the print record and the rows of the list printout. Values are mostly
 * read by role through FuneralKind::fields(), using the small helpers at the top, so screen and
 * paper take the same field for the same role. The full table's column order (act number, name,
 * date, place, priest) is repeated in cellText, cellIsBadge, cellAccessibleText, printHeaders and
 * printedRow, so a changed column has to change in all five.
 */
#include "features/sacraments/funerals/presentation/pages/funerals_list_page.h"
#include "features/sacraments/funerals/presentation/pages/funeral_printable.h"
#include "core/registers/register_field_roles.h"
#include "core/registers/ui/register_field_rows.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "features/sacraments/presentation/register_list/register_page_texts.h"

namespace sarvel {

// Made in its own file (the _description.cpp beside this one).
extern template RegisterListDescription describeRegisterList<FuneralPageTraits>();

namespace {

using registers::FieldRole;

QString funeralPageText(const Funeral &f, FieldRole role) { return registers::roleText(FuneralKind::fields(), f, role); }

QString funeralPageDate(const Funeral &f) {
  return registers::roleDate(FuneralKind::fields(), f).toString(QStringLiteral("dd.MM.yyyy"));
}

QString funeralPageName(const Funeral &f) { return registers::personName(FuneralKind::fields(), f).trimmed(); }

QString funeralPagePriest(const Funeral &f) {
  const QString p = funeralPageText(f, FieldRole::Minister).trimmed();
  return p.isEmpty() ? QStringLiteral("—") : p;
}

QString funeralPagePlace(const Funeral &f) { return funeralPageText(f, FieldRole::Place); }

// A place made only of spaces counts as missing. The preset, the badge and both place texts ask
// here, so they agree on which entries lack a place.
bool funeralPageNoPlace(const Funeral &f) { return funeralPagePlace(f).trimmed().isEmpty(); }

}  // namespace

std::optional<QString> FuneralPageTraits::actOf(const Funeral &f) { return funeralPageText(f, FieldRole::ActNumber); }

const CustomPresets<Funeral> &FuneralPageTraits::presets() {
  return customPresetsFor<Funeral>(QLocale(), [](const QLocale &locale) {
    return CustomPresets<Funeral>{
        {QStringLiteral("noBurialPlace"),
         {ZizovoruzI18n::presetNoBurialPlace(locale), QString(), [](const Funeral &f) { return funeralPageNoPlace(f); }}}};
  });
}

QString FuneralPageTraits::cellText(const Funeral &f, int column, bool compact) {
  if (compact) {
    // The compact table stacks the name over the act line in column 0; any other column gives the
    // date.
    if (column == 0) return funeralPageName(f) + QLatin1Char('\n') + register_page_texts::actLine(funeralPageText(f, FieldRole::ActNumber));
    return funeralPageDate(f);
  }
  switch (column) {
    case 0: return funeralPageText(f, FieldRole::ActNumber);
    case 1: return funeralPageName(f);
    case 2: return funeralPageDate(f);
    case 3:
      return funeralPageNoPlace(f) ? register_page_texts::noPlace(byLocalizationClass(languageCodeOf(QLocale())))
                                   : funeralPagePlace(f);
    case 4: return funeralPagePriest(f);
    default: return {};
  }
}

bool FuneralPageTraits::cellIsBadge(const Funeral &f, int column, bool compact) {
  // Has to use the same column and test as cellText, or a real place name would be marked as a
  // badge.
  return !compact && column == 3 && funeralPageNoPlace(f);
}

QString FuneralPageTraits::cellAccessibleText(const Funeral &f, int column, bool compact) {
  // The texts below name the columns of the full table, which the compact cells do not follow.
  if (compact) return {};
  switch (column) {
    case 0: return QCoreApplication::translate("FuneralsListPage", "Numer Aktu: %1").arg(funeralPageText(f, FieldRole::ActNumber));
    case 1: return QCoreApplication::translate("FuneralsListPage", "Zmarły: %1").arg(funeralPageName(f));
    case 2: return QCoreApplication::translate("FuneralsListPage", "Data pogrzebu: %1").arg(funeralPageDate(f));
    case 3: return QCoreApplication::translate("FuneralsListPage", "Miejsce pogrzebu: %1").arg((funeralPageNoPlace(f) ? QStringLiteral("-") : funeralPagePlace(f)));
    case 4: return QCoreApplication::translate("FuneralsListPage", "Kapłan: %1").arg(funeralPagePriest(f));
    default: return {};
  }
}

RegisterEmptyView FuneralPageTraits::emptyView(UiLang, bool searching, const QString &, bool, bool presetAll) {
  const QLocale locale;
  RegisterEmptyView v;
  v.title = ZizovoruzI18n::emptyTitle(locale, ZizovoruzI18n::SacramentType::funerals, searching);
  v.message = ZizovoruzI18n::emptyMessage(locale, searching);
  // Adding is offered only when neither a search nor a preset narrows the list. With searching
  // false and presetAll true the button adds an entry; with either one changed it shows all
  // entries instead.
  v.addAction = !searching && presetAll;
  v.actionLabel = v.addAction ? ZizovoruzI18n::addLabel(locale, ZizovoruzI18n::SacramentType::funerals)
                              : ZizovoruzI18n::showAllLabel(locale);
  return v;
}

QStringList FuneralPageTraits::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Zmarły"), QStringLiteral("Data pogrzebu"),
          QStringLiteral("Miejsce pogrzebu"), QStringLiteral("Kapłan")};
}

// The rows by the description (print=); the name and the cemetery with its plot are the funeral's own.
PrintableRecord FuneralPageTraits::printable(const Funeral &f) {
  const QString act = funeralPageText(f, FieldRole::ActNumber).trimmed();
  PrintableRecord r;
  r.id = f.id;
  r.source = f;
  // Act number "7" puts "7 · " before the name; without a number the label is the name alone, with
  // no separator left in front.
  r.label = (act.isEmpty() ? QString() : act + QStringLiteral(" · ")) + funeralPageName(f);
  QString cemetery = funeralPageText(f, FieldRole::Cemetery).trimmed();
  const QString plot = f.cemeteryPlot.value_or(QString()).trimmed();
  // The comma appears only between two present parts: cemetery "North" with plot "B4" gives
  // "North, B4", and a plot alone gives "B4".
  if (!plot.isEmpty()) cemetery += (cemetery.isEmpty() ? QString() : QStringLiteral(", ")) + plot;
  r.fields = registers::printedRows(FuneralKind::fields(), f,
                                    {{2, QStringLiteral("Imię i nazwisko zmarłego"), funeralPageName(f)},
                                     {12, QStringLiteral("Cmentarz"), cemetery}});
  r.notes = f.notes.value_or(QString());
  return r;
}

PrintableRecord funeralPrintable(const Funeral &entry) { return FuneralPageTraits::printable(entry); }

// Place and minister go out as their roles give them, without the notice or the dash that the
// table cells put in for a missing value.
QStringList FuneralPageTraits::printedRow(const Funeral &f) {
  return {funeralPageText(f, FieldRole::ActNumber), funeralPageName(f), funeralPageDate(f), funeralPagePlace(f),
          funeralPageText(f, FieldRole::Minister)};
}

// Having no value means printing may go on. Only the status is tested, so a loaded list without
// entries is not refused here.
std::optional<QString> FuneralPageTraits::printRefusal(const FuneralNotifier::State &s) {
  if (s.status != RegisterListStatus::loaded) return QCoreApplication::translate("FuneralsListPage", "Brak pogrzebów do wydruku.");
  return std::nullopt;
}

QString FuneralPageTraits::editParish(platform::state::ProviderContainer &c, const Funeral &f) {
  QString parish = isTestEnvironment() || c.read(testModeProvider) ? QStringLiteral("test_parish") : f.parishId;
  // The result can still be empty, when the entry has no parish and none is active.
  if (parish.isEmpty()) parish = c.read(activeParishIdProvider).value_or(QString());
  return parish;
}

QCoro::Task<> FuneralsListPage::printList(bool selectionOnly) {
  if (selectionOnly) {
    auto printing = printSelected();
    co_await printing;
    co_return;
  }
  // The qualifier is needed: the printList declared in this class hides the base's, so a plain
  // call without an argument would not compile.
  auto printing = Base::printList();
  co_await printing;
}

}  // namespace sarvel
