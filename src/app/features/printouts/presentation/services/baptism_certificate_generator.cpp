/*
 * Builds the baptism certificate from one record: it prepares the field rows, the optional notes
 * box and the act reference, and leaves the page around them to printout::standardCertificate. The
 * field captions are Polish whatever the language; the language is only passed on to the field and
 * notes builders.
 */
#include "features/printouts/presentation/services/baptism_certificate_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;
using printout::formatDate;

GeneratedDocument BaptismCertificateGenerator::generate(const Baptism &b, const ParishConfiguration &configuration,
                                                        const DocumentContext &context, bool includeNotes) {
  const QString lang = context.language;
  // Captures the language by reference, so it may only be used while this call runs. The empty
  // second argument means that these fields carry no secondary caption.
  const auto field = [&lang](const QString &label, const QString &value) {
    return PrintoutFieldStyles::buildField(label, {}, value, lang);
  };
  // The form fills `birthPlace` as the place of baptism, so it is printed as
  // such (the parish when empty) and no birth place is stated.
  const QString baptismPlace = printout::valueOr(b.birthPlace(), configuration.name());
  // The numbers in braces after a row's fields share out its width: 3 to 2 gives the father's name
  // three fifths of what the gap leaves. The maiden name is optional in the record, and value_or
  // covers only the unset case; a set but empty one goes on to the field builder as it is. The
  // confirmation field takes a single space instead of record data, so it prints without a value.
  std::vector<pdf::BoxPtr> lines{
      field(QStringLiteral("Imię (imiona) i nazwisko Ochrzczonego"),
            b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName()),
      pdf::spacer(14),
      pdf::row({field(QStringLiteral("Imię ojca"), b.father().firstName()),
                field(QStringLiteral("Wyznanie ojca"), b.father().religion())},
               {3, 2}, 14),
      pdf::spacer(14),
      pdf::row({field(QStringLiteral("Imię matki"), b.mother().firstName()),
                field(QStringLiteral("z domu"), b.mother().maidenName().value_or(DocumentDefaults::noValue())),
                field(QStringLiteral("Wyznanie"), b.mother().religion())},
               {2, 2, 1}, 10),
      pdf::spacer(14),
      field(QStringLiteral("Data urodzenia"), formatDate(b.birthDate(), DocumentDefaults::noValue())),
      pdf::spacer(14),
      field(QStringLiteral("Miejsce chrztu, data"), baptismPlace + QStringLiteral(", ") + formatDate(b.baptismDate())),
      pdf::spacer(14),
      field(QStringLiteral("Miejsce Bierzmowania, data"), QStringLiteral(" ")),
      pdf::spacer(14),
  };
  // The register's annotations (confirmation, marriage...), never the
  // office's own remarks, are the notes of the book.
  std::optional<pdf::BoxPtr> notes;
  // Left unset, the optional tells standardCertificate that no notes were asked for. When they
  // are, the box is built even if the register has no annotations.
  if (includeNotes) notes = printout::notesField(b.priestEntries(), lang);
  const ActReference act{b.baptismNumber(), b.baptismDate().date().year(), {}, {}, {}};
  return printout::standardCertificate(configuration, context, QStringLiteral("Testimonium Baptismatis"),
                                       QStringLiteral("ŚWIADECTWO CHRZTU ŚWIĘTEGO"), 20, std::move(lines), notes, act);
}

}  // namespace sarvel
