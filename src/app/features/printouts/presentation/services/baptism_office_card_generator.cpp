#include "features/printouts/presentation/services/baptism_office_card_generator.h"

#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// The card's field: Polish over Latin, or Latin over Polish on a Latin card;
// the value wraps and its box grows.
pdf::BoxPtr officeCardField(bool latin, const char *pl, const char *plSub, const char *la, const char *laSub,
                            const QString &value, qreal minHeight = 20) {
  return printout::smallField(QString::fromUtf8(latin ? la : pl), QString::fromUtf8(latin ? laSub : plSub),
                              printout::valueOr(value, DocumentDefaults::noName()), 8.5, 9, QMarginsF(6, 3, 6, 3),
                              minHeight, true, 2);
}

}  // namespace

GeneratedDocument BaptismOfficeCardGenerator::generate(const Baptism &b, const ParishConfiguration &configuration,
                                                       const DocumentContext &context) {
  const bool latin = context.language == QLatin1String("la");
  const QString number = b.baptismNumber().trimmed();
  const QDateTime when = b.baptismDate();
  pdf::TextLook instructionLook = printout::look(7.5, false, printout::kSlate, Qt::AlignHCenter);
  instructionLook.lineHeight = printout::kNoteSpacing;
  const QString instruction =
      latin ? QStringLiteral("Quaesumus ut ad ecclesiam 15 minutis ante Missam veniatis, vestem albam, cereum atque hanc "
                             "chartam afferentes.")
            : QStringLiteral("Prosimy o przybycie do kościoła 15 min przed Mszą Świętą i przyniesienie białej szaty, "
                             "świecy oraz niniejszej karty.");
  auto instructionBox =
      pdf::frame(printout::label(instruction, instructionLook, QStringLiteral("instruction")), QMarginsF(8, 6, 8, 6),
                 0.6, printout::kPanelBorder, 4);
  instructionBox->fill = printout::kPanelFill;
  const QString priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis proboszcza");
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context, QStringLiteral("Charta Officii Baptismatis"),
                                                QStringLiteral("KANCELARYJNA KARTA CHRZTU ŚWIĘTEGO"),
                                                number.isEmpty() ? std::nullopt : std::optional(number), 42),
      pdf::spacer(10),
      officeCardField(latin, "Nr aktu chrztu", "Numerus actorum", "Numerus actorum", "Nr aktu chrztu", number),
      pdf::spacer(6),
      officeCardField(latin, "Imię (imiona) dziecka", "Nomen infantis", "Nomen infantis", "Imię dziecka",
                      b.baptizedFirstName()),
      pdf::spacer(6),
      officeCardField(latin, "Nazwisko dziecka", "Cognomen infantis", "Cognomen infantis", "Nazwisko dziecka",
                      b.baptizedLastName()),
      pdf::spacer(6),
      pdf::row({officeCardField(latin, "Chrzest święty dnia", "Dies baptismi", "Dies baptismi", "Data chrztu",
                                when.date().toString(QStringLiteral("dd.MM.yyyy"))),
                officeCardField(latin, "Godzina", "Hora", "Hora", "Godz.", when.time().toString(QStringLiteral("HH:mm")))},
               {3, 2}, 8),
      pdf::spacer(6),
      officeCardField(latin, "Uwagi i adnotacje duszpasterskie", "Adnotationes", "Adnotationes", "Uwagi",
                      b.notes().value_or(QString()), 28),
      pdf::spacer(8),
      instructionBox,
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, &priestRole),
      pdf::spacer(6),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language),
  };
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)), QMarginsF(16, 12, 16, 10));
  return printout::singleSheet(QStringLiteral("KANCELARYJNA KARTA CHRZTU ŚWIĘTEGO"), pdf::PageFormat::A5Portrait, 12,
                               context.assets.watermark, 180, 0.06, framed);
}

}  // namespace sarvel
