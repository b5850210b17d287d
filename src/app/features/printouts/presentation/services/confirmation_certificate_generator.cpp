/*
 * Collects the confirmation's details as a list of fields and leaves the page itself to
 * printout::standardCertificate. Optional details either drop out with their gap or show a dash.
 */
#include "features/printouts/presentation/services/confirmation_certificate_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

namespace pdf = platform::pdf;
using printout::formatDate;

GeneratedDocument ConfirmationCertificateGenerator::generate(const Confirmation &c,
                                                             const ParishConfiguration &configuration,
                                                             const DocumentContext &context, bool includeNotes) {
  const QString lang = context.language;
  const QString dash = DocumentDefaults::noValue();
  // The labels are Polish whatever the language, and the second line is left empty; the language
  // is just passed on.
  const auto field = [&lang](const char *label, const QString &value) {
    return PrintoutFieldStyles::buildField(QString::fromUtf8(label), {}, value, lang);
  };
  std::vector<pdf::BoxPtr> lines{
      field("Imię (imiona) i nazwisko bierzmowanego", c.firstName + QLatin1Char(' ') + c.lastName),
      pdf::spacer(14),
  };
  // Field and spacer are added together, so a missing confirmation name leaves no double gap.
  if (c.confirmationName && !c.confirmationName->isEmpty()) {
    lines.push_back(field("Imię przyjęte przy bierzmowaniu", *c.confirmationName));
    lines.push_back(pdf::spacer(14));
  }
  // The parish's own name stands in when no place is recorded; value_or replaces an unset value,
  // not an empty text.
  lines.push_back(field("Miejsce i data bierzmowania", c.placeOfConfirmation.value_or(configuration.name()) +
                                                           QStringLiteral(", ") + formatDate(c.dateOfConfirmation)));
  lines.push_back(pdf::spacer(14));
  lines.push_back(field("Biskup udzielający sakramentu", c.givenBy.value_or(dash)));
  lines.push_back(pdf::spacer(14));
  lines.push_back(pdf::row({field("Świadek bierzmowania", c.witness.value_or(dash)),
                            field("Parafia świadka", c.witnessOriginParish.value_or(dash))},
                           {3, 2}, 14));
  lines.push_back(pdf::spacer(14));
  // Stays unset when notes are not wanted, so no notes box is built.
  std::optional<pdf::BoxPtr> notes;
  if (includeNotes) notes = printout::notesField(c.notes, lang);
  // Order: number, year, book, page, entry. The year comes from the confirmation date.
  const ActReference act{c.certificateNumber, c.dateOfConfirmation.date().year(), c.bookNumber.value_or(QString()),
                         c.pageNumber.value_or(QString()), c.entryNumberInBook.value_or(QString())};
  return printout::standardCertificate(configuration, context, QStringLiteral("Testimonium Confirmationis"),
                                       QStringLiteral("ŚWIADECTWO BIERZMOWANIA"), 20, std::move(lines), notes, act);
}

}  // namespace sarvel
