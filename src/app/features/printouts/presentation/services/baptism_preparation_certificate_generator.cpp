#include "features/printouts/presentation/services/baptism_preparation_certificate_generator.h"

#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

pdf::BoxPtr preparationHalf(const QString &firstName, const QString &lastName, const QString &plannedDate,
                            const QString &latinRole, const QString &polishRole,
                            const ParishConfiguration &configuration, const DocumentContext &context) {
  const bool latin = context.language == QLatin1String("la");
  const auto field = [](const QString &label, const QString &sub, const QString &value) {
    return printout::smallField(label, sub, value, 8, 8.5, QMarginsF(6, 2.5, 6, 2.5));
  };
  const QString role = latin ? latinRole.toUpper() + QStringLiteral(" (") + polishRole.toUpper() + QLatin1Char(')')
                             : polishRole.toUpper() + QStringLiteral(" (") + latinRole.toUpper() + QLatin1Char(')');
  auto badge = pdf::frame(printout::label(role, printout::look(8.5, true, Qt::white, Qt::AlignHCenter, 0.5),
                                          QStringLiteral("role")),
                          QMarginsF(8, 3, 8, 3), 0, Qt::transparent, 3);
  badge->fill = printout::kSlate;
  pdf::TextLook attestation = printout::look(7.2, false, printout::kSlate, Qt::AlignJustify);
  attestation.lineHeight = printout::kNoteSpacing;
  // The catechist signs, so the pastor's scanned signature is not printed.
  const QString signer = latin ? QStringLiteral("Catecheta / Parochus") : QStringLiteral("Podpis katechety / duszpasterza");
  return pdf::column({
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context,
                                                QStringLiteral("Testimonium Praeparationis ad Baptismum"),
                                                QStringLiteral("PRZYGOTOWANIE DO CHRZTU ŚWIĘTEGO"), std::nullopt, 36),
      pdf::spacer(5),
      badge,
      pdf::spacer(5),
      field(latin ? QStringLiteral("Nomen et cognomen") : QStringLiteral("Imię i nazwisko"),
            latin ? QStringLiteral("Imię i nazwisko") : QStringLiteral("Nomen et cognomen"),
            printout::valueOr(printout::joinName(firstName, lastName), DocumentDefaults::noName())),
      pdf::spacer(4),
      field(latin ? QStringLiteral("Dies baptismi") : QStringLiteral("Planowana data chrztu świętego"),
            latin ? QStringLiteral("Data chrztu") : QStringLiteral("Dies baptismi"), plannedDate),
      pdf::spacer(5),
      printout::panel(
          printout::label(latin ? QStringLiteral("Testamur supra dictum(am) catechesim praebaptismalem rite ac devote "
                                                 "complevisse atque ad celebrationem paratum(am) esse.")
                                : QStringLiteral("Zaświadcza się, że wyżej wymieniona osoba odbyła kanoniczną katechezę "
                                                 "przedchrzcielną i jest przygotowana do uczestnictwa w Sakramencie "
                                                 "Chrztu Świętego."),
                          attestation, QStringLiteral("attestation")),
          QMarginsF(6, 4, 6, 4), 0.5, 3),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, QImage(), &signer),
      pdf::spacer(4),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language),
  });
}

}  // namespace

GeneratedDocument BaptismPreparationCertificateGenerator::generate(const Baptism &b,
                                                                   const ParishConfiguration &configuration,
                                                                   const DocumentContext &context) {
  const QString planned = printout::formatDate(b.baptismDate());
  pdf::FixedPageDocument document;
  document.setTitle(QStringLiteral("PRZYGOTOWANIE DO CHRZTU ŚWIĘTEGO"));
  document.addPage(printout::halvesSheet(
      preparationHalf(b.father().firstName(), b.father().lastName(), planned, QStringLiteral("Pater infantis"),
                      QStringLiteral("Ojciec dziecka"), configuration, context),
      preparationHalf(b.mother().firstName(), b.mother().lastName(), planned, QStringLiteral("Mater infantis"),
                      QStringLiteral("Matka dziecka"), configuration, context)));
  document.addPage(printout::halvesSheet(
      preparationHalf(b.godfather().firstName(), b.godfather().lastName(), planned, QStringLiteral("Patrinus"),
                      QStringLiteral("Ojciec chrzestny"), configuration, context),
      preparationHalf(b.godmother().firstName(), b.godmother().lastName(), planned, QStringLiteral("Matrina"),
                      QStringLiteral("Matka chrzestna"), configuration, context)));
  return printout::render(document);
}

}  // namespace sarvel
