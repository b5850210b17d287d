#include "features/printouts/presentation/services/baptism_ad_sacra_generator.h"

#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;
using printout::formatDate;

namespace {

// One line in a box of a fixed height; what does not fit is dropped (and reported).
pdf::BoxPtr adSacraField(bool latin, const char *pl, const char *plSub, const char *la, const char *laSub,
                         const QString &value, qreal height) {
  auto f = printout::smallField(QString::fromUtf8(latin ? la : pl), QString::fromUtf8(latin ? laSub : plSub),
                                printout::valueOr(value, DocumentDefaults::noValue()), 8.5, 8.5,
                                QMarginsF(6, 2.5, 6, 2.5), height, false, 2);
  return f;
}

}  // namespace

GeneratedDocument BaptismAdSacraGenerator::generate(const Baptism &b, const ParishConfiguration &configuration,
                                                    const DocumentContext &context) {
  const bool latin = context.language == QLatin1String("la");
  const QString number = b.baptismNumber().trimmed();
  // The place of baptism (the parish when the record leaves it empty); the
  // record holds no place of birth.
  const QString baptismPlace = printout::valueOr(b.birthPlace(), configuration.name());
  const QString year = QString::number(b.baptismDate().date().year());
  const QString priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis duszpasterza");
  auto parents = adSacraField(latin, "Imiona rodziców", "Nomina parentum", "Nomina parentum", "Imiona rodziców",
                              b.father().firstName() + QStringLiteral(" i ") + b.mother().firstName(), 18);
  auto birth = adSacraField(latin, "Data urodzenia", "Dies nativitatis", "Dies nativitatis", "Data urodzenia",
                            formatDate(b.birthDate(), QString()), 18);
  auto baptism = adSacraField(latin, "Data i parafia chrztu", "Dies et locus baptismi", "Dies et locus baptismi",
                              "Data i parafia chrztu", formatDate(b.baptismDate()) + QStringLiteral(", ") + baptismPlace,
                              18);
  auto book = adSacraField(latin, "Rok i numer z księgi ochrzczonych", "Liber baptizatorum", "Liber baptizatorum",
                           "Księga ochrzczonych", number.isEmpty() ? year : year + QStringLiteral(" / ") + number, 18);
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context,
                                                QStringLiteral("Extractum ex Libro Baptizatorum (Ad Sacra)"),
                                                QStringLiteral("WYCIĄG Z AKTU CHRZTU (AD SACRA)"),
                                                number.isEmpty() ? std::nullopt : std::optional(number), 40),
      pdf::spacer(8),
      adSacraField(latin, "Imię (imiona) i nazwisko", "Nomen et cognomen", "Nomen et cognomen", "Imię i nazwisko",
                   b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName(), 20),
      pdf::spacer(5),
      pdf::row({parents, birth}, {3, 4}, 8),
      pdf::spacer(5),
      pdf::row({baptism, book}, {4, 3}, 8),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, &priestRole),
      pdf::spacer(6),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language),
  };
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)), QMarginsF(16, 12, 16, 10));
  return printout::singleSheet(QStringLiteral("WYCIĄG Z AKTU CHRZTU (AD SACRA)"), pdf::PageFormat::A5Landscape, 12,
                               context.assets.watermark, 200, 0.06, framed);
}

}  // namespace sarvel
