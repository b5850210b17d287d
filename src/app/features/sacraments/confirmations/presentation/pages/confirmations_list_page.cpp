/*
 * Turns confirmation entries into what the register page shows and prints: cell texts, their
 * accessible wording, the empty view, printable records and the list PDF. The row functions share
 * small date and name helpers, so a name or a date reads alike on screen and on paper.
 * generateListPdf is the one asynchronous path: it takes the rows and the parish from the
 * container, fills the parameters through printedRow, printHeaders and formatParishAddress, awaits
 * the signature and then the document, and stores the bytes before a preview opens.
 */
#include "features/sacraments/confirmations/presentation/pages/confirmations_list_page.h"
#include "features/sacraments/confirmations/presentation/pages/confirmation_printable.h"
#include "features/sacraments/presentation/register_list/register_page_texts.h"

#include <QRegularExpression>

#include "core/parish/print_parish.h"
#include "core/printouts/generate_sacrament_list_use_case.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/parish/providers/parish_context_providers.h"
#include "l10n/office_texts.h"
#include "l10n/catalogues.h"

namespace sarvel {

// Made in its own file (the _description.cpp beside this one).
extern template RegisterListDescription describeRegisterList<ConfirmationPageTraits>();

namespace {

// 5 March 2024 becomes "05.03.2024"; an invalid date gives an empty string.
QString confirmationPageDate(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
// Trimming after the join removes the separating space when one of the names is empty, and leaves
// an empty string when both are.
QString confirmationPageName(const Confirmation &e) { return (e.firstName + QLatin1Char(' ') + e.lastName).trimmed(); }
// An absent minister and a blank one both come out empty, so cellText and cellIsBadge treat them
// the same way.
QString confirmationPageMinister(const Confirmation &e) { return e.givenBy.value_or(QString()).trimmed(); }

}  // namespace

const CustomPresets<Confirmation> &ConfirmationPageTraits::presets() {
  // Named in the interface language in force, not the first one shown.
  return customPresetsFor<Confirmation>(QLocale(), [](const QLocale &locale) {
    // Both conditions trim first, so a field that holds only spaces counts as missing. The keys
    // are fixed strings and do not change with the language; the names do.
    return CustomPresets<Confirmation>{
        {QStringLiteral("hasName"),
         {ZizovoruzI18n::presetHasPatronName(locale), QString(),
          [](const Confirmation &e) { return !e.confirmationName.value_or(QString()).trimmed().isEmpty(); }}},
        {QStringLiteral("hasWitness"),
         {ZizovoruzI18n::presetHasWitness(locale), QString(),
          [](const Confirmation &e) { return !e.witness.value_or(QString()).trimmed().isEmpty(); }}},
    };
  });
}

// The compact form has two columns: column 0 carries the name and, on a second line, the act with
// the confirmation name in brackets; any other column gives the date. The wide form has columns 0
// to 4, and their numbers must stay in step with cellAccessibleText and cellIsBadge.
QString ConfirmationPageTraits::cellText(const Confirmation &e, int column, bool compact) {
  if (compact) {
    if (column == 0) {
      QString act = register_page_texts::actLine(e.certificateNumber);
      if (e.confirmationName) act += QStringLiteral(" (") + *e.confirmationName + QLatin1Char(')');
      return confirmationPageName(e) + QLatin1Char('\n') + act;
    }
    return confirmationPageDate(e.dateOfConfirmation);
  }
  switch (column) {
    case 0: return e.certificateNumber;
    case 1: return confirmationPageName(e);
    case 2: return confirmationPageDate(e.dateOfConfirmation);
    case 3: return e.confirmationName.value_or(QStringLiteral("-"));
    case 4: {
      const QString m = confirmationPageMinister(e);
      // Without a minister the cell shows a fixed text in the language of the default locale;
      // cellIsBadge marks exactly this case.
      return m.isEmpty() ? register_page_texts::noBishop(byLocalizationClass(languageCodeOf(QLocale()))) : m;
    }
    default: return {};
  }
}

// True just where cellText puts the "no bishop" text in place of a name, which is wide column 4
// with a blank minister.
bool ConfirmationPageTraits::cellIsBadge(const Confirmation &e, int column, bool compact) {
  return !compact && column == 4 && confirmationPageMinister(e).isEmpty();
}

QString ConfirmationPageTraits::cellAccessibleText(const Confirmation &e, int column, bool compact) {
  // No separate wording is given for the compact cells.
  if (compact) return {};
  switch (column) {
    case 0: return QCoreApplication::translate("ConfirmationsListPage", "Numer aktu bierzmowania: %1").arg(e.certificateNumber);
    case 1: return QStringLiteral("Bierzmowany: ") + confirmationPageName(e);
    case 2: return QCoreApplication::translate("ConfirmationsListPage", "Data: %1").arg(confirmationPageDate(e.dateOfConfirmation));
    case 3: return QCoreApplication::translate("ConfirmationsListPage", "Wybrane imię: %1").arg(e.confirmationName.value_or(QStringLiteral("-")));
    case 4: return QCoreApplication::translate("ConfirmationsListPage", "Biskup udzielający: %1").arg(e.givenBy.value_or(QStringLiteral("—")));
    default: return {};
  }
}

// The query text and presetEmpty are not used. The title follows `lang`, while the message and the
// button label follow the default locale.
RegisterEmptyView ConfirmationPageTraits::emptyView(UiLang lang, bool searching, const QString &, bool, bool presetAll) {
  RegisterEmptyView v;
  v.title = searching ? catalogueOf(lang).translate("ConfirmationsListPage", "Nie znaleziono pasujących bierzmowań")
                      : catalogueOf(lang).translate("ConfirmationsListPage", "Brak bierzmowań w kartotece");
  const QLocale locale;
  v.message = ZizovoruzI18n::emptyMessage(locale, searching);
  // Adding is offered when nothing is searched and the preset shows all entries. With a search
  // running, or another preset chosen, the button carries the "show all" label instead.
  v.addAction = !searching && presetAll;
  v.actionLabel = v.addAction ? ZizovoruzI18n::addLabel(locale, ZizovoruzI18n::SacramentType::confirmations)
                              : ZizovoruzI18n::showAllLabel(locale);
  return v;
}

PrintableRecord ConfirmationPageTraits::printable(const Confirmation &e) {
  // Absent and blank optionals both become an empty string, so the record needs no separate mark
  // for a missing value.
  const auto value = [](const std::optional<QString> &v) { return v.value_or(QString()).trimmed(); };
  PrintableRecord r;
  r.id = e.id;
  r.source = e;
  // Act "12/2024" of Jan gives "12/2024 · Jan"; with a blank act number the separator goes too and
  // the name stands alone.
  r.label = (e.certificateNumber.trimmed().isEmpty() ? QString() : e.certificateNumber.trimmed() + QStringLiteral(" · ")) +
            confirmationPageName(e);
  r.fields = {
      {QStringLiteral("Numer aktu"), e.certificateNumber},
      {QStringLiteral("Imię i nazwisko"), confirmationPageName(e)},
      {QStringLiteral("Imię z bierzmowania"), value(e.confirmationName)},
      {QStringLiteral("Data urodzenia"), e.birthDate ? confirmationPageDate(*e.birthDate) : QString()},
      {QStringLiteral("Miejsce urodzenia"), value(e.birthPlace)},
      {QStringLiteral("Data bierzmowania"), confirmationPageDate(e.dateOfConfirmation)},
      {QStringLiteral("Miejsce bierzmowania"), value(e.placeOfConfirmation)},
      {QStringLiteral("Biskup udzielający"), value(e.givenBy)},
      {QStringLiteral("Świadek"), value(e.witness)},
      {QStringLiteral("Parafia świadka"), value(e.witnessOriginParish)},
  };
  r.notes = value(e.notes);
  return r;
}

PrintableRecord confirmationPrintable(const Confirmation &entry) { return ConfirmationPageTraits::printable(entry); }

// An empty optional means that printing may go ahead. It takes a loaded state with at least one
// row, so a list that is still loading is refused with the same text as an empty one.
std::optional<QString> ConfirmationPageTraits::printRefusal(const ConfirmationNotifier::State &s) {
  if (s.status == RegisterListStatus::loaded && !s.rows().empty()) return std::nullopt;
  return QCoreApplication::translate("ConfirmationsListPage", "Brak bierzmowań do wydruku.");
}

// Six headings in the order of the cells in printedRow; a column added, moved or removed in one
// has to change in the other as well.
QStringList ConfirmationPageTraits::printHeaders() {
  return {QStringLiteral("Numer Aktu"), QStringLiteral("Bierzmowany"), QStringLiteral("Wybrane imię"),
          QStringLiteral("Biskup udzielający"), QStringLiteral("Data"), QStringLiteral("Miejsce")};
}

QStringList ConfirmationPageTraits::printedRow(const Confirmation &e, const QString &absent) {
  // The trimming serves the blank test alone: a cell with content keeps its text as stored, one of
  // only spaces becomes `absent`.
  const auto cell = [&absent](const QString &v) { return v.trimmed().isEmpty() ? absent : v; };
  return {cell(e.certificateNumber),
          cell(confirmationPageName(e)),
          cell(e.confirmationName.value_or(QString())),
          cell(e.givenBy.value_or(QString())),
          confirmationPageDate(e.dateOfConfirmation),
          cell(e.placeOfConfirmation.value_or(QString()))};
}

// A null configuration and one whose parts are all blank give the same answer, none, so callers
// need not check first.
std::optional<QString> ConfirmationPageTraits::formatParishAddress(const ParishConfiguration *config) {
  if (!config) return std::nullopt;
  const auto part = [](const std::optional<QString> &v) { return v.value_or(QString()).trimmed(); };
  QStringList parts;
  if (const QString street = part(config->addressStreet()); !street.isEmpty()) parts << street;
  // The filter drops an empty postal code or city before the join; with a city alone the result is
  // the city without a leading space.
  const QString town = QStringList({part(config->addressPostalCode()), part(config->addressCity())})
                           .filter(QRegularExpression(QStringLiteral("\\S")))
                           .join(QLatin1Char(' '));
  if (!town.isEmpty()) parts << town;
  if (const QString country = part(config->addressCountry()); !country.isEmpty()) parts << country;
  if (parts.isEmpty()) return std::nullopt;
  return parts.join(QStringLiteral(", "));
}

QCoro::Task<> ConfirmationPageTraits::generateListPdf(QWidget *context, platform::state::ProviderContainer &c,
                                                     PrintFeedback feedback) {
  // The widget may be destroyed while the coroutine is suspended; the QPointer then turns null,
  // where a raw pointer would dangle.
  QPointer<QWidget> guard(context);
  // The container is held by plain address and used after the awaits, so it has to outlive this
  // coroutine.
  platform::state::ProviderContainer *container = &c;
  if (!listIsPrintable(c, feedback)) co_return;
  // The count in the subtitle and the printed rows both come from this one reading, so they match
  // even if the list changes during the awaits.
  const auto state = c.read(confirmationNotifierProvider);
  const std::optional<ParishConfiguration> config = c.read(parishConfigurationProvider);
  GenerateSacramentListParams params;
  params.title = QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Lista bierzmowań"));
  const QString subtitle = office_texts::listSubtitle(QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Lista bierzmowań")), int(state.rows().size()));
  params.subtitle = subtitle;
  // A missing value is printed as "-" here, where the default of printedRow would leave the cell
  // empty.
  for (const Confirmation &e : state.rows()) params.rows.push_back(printedRow(e, QStringLiteral("-")));
  params.columnHeaders = printHeaders();
  if (config && !config->name().trimmed().isEmpty()) params.parishName = config->name().trimmed();
  // The pointer refers to the local `config`, and null stands for a parish that is not configured.
  params.parishAddress = formatParishAddress(config ? &*config : nullptr);
  if (config && config->signaturePath() && !config->signaturePath()->isEmpty()) {
    // The reference is a synchronised value: only the asset service reads it, never as a local path.
    PrintParish signed_;
    // Just the signature reference is filled in, since the signature is the one image the list
    // uses.
    signed_.signaturePath = config->signaturePath();
    auto loading = loadPrintParishImages(signed_);
    const PrintParishImages images = co_await loading;
    // Nothing has been generated yet at this point, so the work simply ends when the page is gone.
    if (!guard) co_return;
    params.signatureBytes = images.signature;
  }
  const auto useCase = c.read(generateSacramentListUseCaseProvider);
  auto generating = useCase->call(std::move(params));
  const Result<QByteArray> result = co_await generating;
  if (result.isFailure()) {
    // `feedback` may be empty and is tested before the call; a failure leaves the bytes in the
    // notifier as they were.
    if (feedback) feedback(QCoreApplication::translate("ConfirmationsListPage", "Błąd generowania: %1").arg(result.failure().message()), PrintColours::red());
    co_return;
  }
  // openPdfPreview is given no bytes, just a widget and the container, so the document has to be
  // stored there before the preview opens.
  container->notifier(pdfGeneratorNotifierProvider)
      .setPdfBytes(result.value(), subtitle, QStringLiteral(QT_TRANSLATE_NOOP("PdfPreviewDialog", "Lista bierzmowań")));
  // A page that was closed or hidden meanwhile gets no preview, though the finished document stays
  // in the notifier.
  if (guard && guard->isVisible()) openPdfPreview(guard, *container);
}

}  // namespace sarvel
