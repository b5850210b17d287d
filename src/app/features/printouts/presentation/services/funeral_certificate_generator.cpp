/*
 * Prints a funeral record as a certificate, reading some values by their role in the field
 * description and others directly from the record. The column starts as a fixed list and is then
 * extended step by step, because the cause of death is optional and the burial text must first be
 * assembled from up to three parts. The finished column is framed and placed on one sheet.
 */
#include "features/printouts/presentation/services/funeral_certificate_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

namespace pdf = platform::pdf;
using printout::formatDate;

GeneratedDocument FuneralCertificateGenerator::generate(const Funeral &f, const ParishConfiguration &configuration,
                                                        const DocumentContext &context) {
  const QString lang = context.language;
  const QString dash = DocumentDefaults::noValue();
  // The last argument is the number of lines for the value: one by default, two for the burial
  // place and four for the notes.
  const auto field = [&lang](const char *label, const QString &value, int lines = 1) {
    return PrintoutFieldStyles::buildField(QString::fromUtf8(label), {}, value, lang, lines);
  };
  // The weights 2 and 3 give the date the narrower part: of 500 units left after the gap, the date
  // gets 200 and the place 300.
  const auto pair = [](pdf::BoxPtr a, pdf::BoxPtr b) { return pdf::row({std::move(a), std::move(b)}, {2, 3}, 14); };
  const auto emptyDash = [&dash](const QString &v) { return v.isEmpty() ? dash : v; };
  // The deceased, the death, the burial and the priest by their roles in the description.
  const auto &fields = FuneralKind::fields();
  const auto text = [&fields, &f](registers::FieldRole role) { return registers::roleText(fields, f, role); };
  // Unlike text(), this keeps an absent value apart from an empty one, a difference that the
  // burial place and the priest below depend on.
  const auto optional = [&fields, &f](registers::FieldRole role) { return registers::roleOptional(fields, f, role); };
  const QString cause = text(registers::FieldRole::DeathCause);
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildActHeader(configuration, context, QStringLiteral("Testimonium Mortis"),
                                           QStringLiteral("ŚWIADECTWO POGRZEBU"),
                                           ActReference{text(registers::FieldRole::ActNumber),
                                                        registers::roleDate(fields, f).date().year(), {}, {}, {}}),
      pdf::spacer(20),
      field("Imię (imiona) i nazwisko zmarłego", registers::personName(fields, f)),
      pdf::spacer(14),
      pair(field("Data urodzenia", formatDate(f.birthDate)), field("Miejsce urodzenia", emptyDash(f.birthPlace))),
      pdf::spacer(14),
      pair(field("Data śmierci", formatDate(f.deathDate)), field("Miejsce śmierci", emptyDash(text(registers::FieldRole::DeathPlace)))),
      pdf::spacer(14),
  };
  // The field and its spacer are added together, so a record without a cause leaves no double gap.
  if (!cause.isEmpty()) {
    column.push_back(field("Przyczyna śmierci", cause));
    column.push_back(pdf::spacer(14));
  }
  // The place of burial as the register holds it: the place, the cemetery
  // and the grave, each once.
  const std::optional<QString> place = optional(registers::FieldRole::Place);
  QStringList burial;
  // Parts are trimmed before they are compared, and case is ignored: "Cmentarz Komunalny",
  // "cmentarz komunalny " and "B 12" give "Cmentarz Komunalny, B 12". Only whole parts are
  // compared, so a place that merely contains the cemetery's name does not suppress it.
  for (const std::optional<QString> &part : {place, f.cemeteryName, f.cemeteryPlot}) {
    const QString t = part.value_or(QString()).trimmed();
    if (!t.isEmpty() && !burial.contains(t, Qt::CaseInsensitive)) burial << t;
  }
  // With no usable part, a place that is present but blank leaves the field empty, while an absent
  // one prints the default.
  const QString burialText = !burial.isEmpty() ? burial.join(QStringLiteral(", ")) : place ? QString() : dash;
  column.push_back(pair(field("Data pogrzebu", formatDate(registers::roleDate(fields, f))),
                        field("Miejsce pochówku", burialText, 2)));
  column.push_back(pdf::spacer(14));
  // Only an absent priest gets the default; an empty text is printed as empty.
  column.push_back(field("Kapłan odprawiający", optional(registers::FieldRole::Minister).value_or(dash)));
  column.push_back(pdf::spacer(14));
  // Missing notes are replaced by a phrase in the document's language, so the field is printed in
  // either case.
  column.push_back(field("Uwagi z księgi parafialnej", printout::valueOr(f.notes, PrintoutI18n::getEmptyNotesText(lang)),
                         4));
  column.push_back(pdf::flexSpace());
  column.push_back(PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature));
  column.push_back(pdf::spacer(14));
  column.push_back(PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, lang));
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  return printout::singleSheet(QStringLiteral("ŚWIADECTWO POGRZEBU"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 400, 0.08, framed);
}

}  // namespace sarvel
