/*
 * Fills the fields of a marriage certificate and hands them to printout::standardCertificate,
 * which builds the page around them. Small lambdas share the work: one makes a labelled field in
 * the document's language, one looks up a value by its register role, one supplies the default
 * religion, and one sets two fields side by side. Missing values are replaced before a field is
 * built, mostly by the common no-value mark.
 */
#include "features/printouts/presentation/services/marriage_certificate_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"

namespace sarvel {

namespace pdf = platform::pdf;
using printout::formatDate;

GeneratedDocument MarriageCertificateGenerator::generate(const Marriage &m, const ParishConfiguration &configuration,
                                                         const DocumentContext &context, bool includeNotes) {
  const QString lang = context.language;
  const QString dash = DocumentDefaults::noValue();
  // The labels are Polish UTF-8 literals, hence fromUtf8; the language goes to buildField with
  // each of them.
  const auto field = [&lang](const char *label, const QString &value) {
    return PrintoutFieldStyles::buildField(QString::fromUtf8(label), {}, value, lang);
  };
  // The place and the priest by their roles in the description.
  const auto role = [&m](registers::FieldRole r) { return registers::roleOptional(MarriageKind::fields(), m, r); };
  // Absent or empty: the default religion; blanks only stay an empty box.
  const auto religion = [&lang](const std::optional<QString> &r) {
    return r && !r->isEmpty() ? *r : DocumentDefaults::religion(lang);
  };
  // The weights divide the width between the two fields: 3 and 2 give a name three fifths and the
  // religion two fifths. Birth rows use 2 and 3, since a place needs more room than a date.
  const auto pair = [](pdf::BoxPtr a, pdf::BoxPtr b, qreal wa, qreal wb) {
    return pdf::row({std::move(a), std::move(b)}, {wa, wb}, 14);
  };
  // value_or replaces a birthplace only when it is absent, so an empty text would pass through
  // unchanged. The place of marriage falls back to the parish name, the priest to the no-value
  // mark.
  std::vector<pdf::BoxPtr> lines{
      pair(field("Imię (imiona) i nazwisko męża", m.husbandFirstName + QLatin1Char(' ') + m.husbandLastName),
           field("Wyznanie", religion(m.husbandReligion)), 3, 2),
      pdf::spacer(10),
      pair(field("Data urodzenia męża", formatDate(m.husbandBirthDate, dash)),
           field("Miejsce urodzenia męża", m.husbandBirthPlace.value_or(dash)), 2, 3),
      pdf::spacer(14),
      pair(field("Imię (imiona) i nazwisko żony", m.wifeFirstName + QLatin1Char(' ') + m.wifeLastName),
           field("Wyznanie", religion(m.wifeReligion)), 3, 2),
      pdf::spacer(10),
      pair(field("Data urodzenia żony", formatDate(m.wifeBirthDate, dash)),
           field("Miejsce urodzenia żony", m.wifeBirthPlace.value_or(dash)), 2, 3),
      pdf::spacer(14),
      field("Data i miejsce ślubu",
            formatDate(m.marriageDate) + QStringLiteral(", ") + role(registers::FieldRole::Place).value_or(configuration.name())),
      pdf::spacer(10),
      field("Kapłan asystujący", role(registers::FieldRole::Minister).value_or(dash)),
      pdf::spacer(10),
      // The register stores a missing witness as an empty text.
      pair(field("Świadek męża", printout::valueOr(m.husbandWitnessName, dash)),
           field("Świadek żony", printout::valueOr(m.wifeWitnessName, dash)), 1, 1),
      pdf::spacer(10),
  };
  // Stays unset when the caller wants no notes, which differs from passing a notes field built
  // from an empty text.
  std::optional<pdf::BoxPtr> notes;
  if (includeNotes) notes = printout::notesField(m.notes, lang);
  // The act is identified by the certificate number and the year of the wedding; the other three
  // parts are left empty.
  const ActReference act{m.certificateNumber, m.marriageDate.date().year(), {}, {}, {}};
  return printout::standardCertificate(configuration, context, QStringLiteral("Testimonium Matrimonii"),
                                       QStringLiteral("ŚWIADECTWO ŚLUBU"), 18, std::move(lines), notes, act);
}

}  // namespace sarvel
