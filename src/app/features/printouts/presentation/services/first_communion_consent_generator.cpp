/*
 * Turns the data of one child into a letter of permission: a fixed declaration, labelled fields
 * and a signature. The optional values are first reduced to display strings, with dates, places
 * and the act number gathered in lists so that a missing part simply drops out of the joined text.
 * Whatever is still empty then gets a substitute: a default text, the address of the parish or a
 * line to write on. The last step lays out the finished strings in one column and frames it.
 */
#include "features/printouts/presentation/services/first_communion_consent_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/domain/first_communion_print_data.h"
#include "features/printouts/presentation/utils/printout_i18n.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// An absent value and one made only of blanks both come out empty, so a single isEmpty() test
// covers the two cases below.
QString consentText(const std::optional<QString> &v) { return v ? v->trimmed() : QString(); }

}  // namespace

GeneratedDocument FirstCommunionConsentGenerator::generate(const FirstCommunionConsentData &data,
                                                           const ParishConfiguration &configuration,
                                                           const DocumentContext &context) {
  const QString lang = context.language;
  // The captions exist in two sets, Latin and Polish, so the field helper and the signature role
  // need only this flag, whereas longer texts are chosen by the full language code.
  const bool latin = lang == QLatin1String("la");
  const QString dash = DocumentDefaults::noName();
  // The parts are joined by a space: 04.03.2015 and Tarnów give "04.03.2015 w: Tarnów" in Polish,
  // and the place alone gives "w: Tarnów". With neither, the joined text is empty and the field
  // shows the default.
  QStringList birth;
  if (data.birthDate) birth << data.birthDate->toString(QStringLiteral("dd.MM.yyyy"));
  // The variants go in the order Polish, Latin, English, French, Italian. They are plain strings
  // of one type, so a swapped pair would compile and print the wrong language.
  const QString in = printout::inLanguage(lang, "w: ", "in: ", "in: ", "à : ", "a: ");
  if (!consentText(data.birthPlace).isEmpty()) birth << in + consentText(data.birthPlace);
  // These parts are joined by a comma instead: a full set reads like "12.04.2015, w: Tarnów, (akt
  // nr: 15)".
  QStringList baptism;
  if (data.baptismDate) baptism << data.baptismDate->toString(QStringLiteral("dd.MM.yyyy"));
  if (!consentText(data.baptismParish).isEmpty()) baptism << in + consentText(data.baptismParish);
  // The brackets belong to the same condition as the number, so a missing act number leaves no
  // empty pair behind.
  if (!consentText(data.baptismActNumber).isEmpty())
    baptism << printout::inLanguage(lang, "(akt nr: ", "(actus n.: ", "(record no.: ", "(acte n° : ", "(atto n.: ") +
                   consentText(data.baptismActNumber) + QLatin1Char(')');
  // Without a residence the field shows the formatted address of the parish from the
  // configuration.
  const QString address = !consentText(data.residenceAddress).isEmpty() ? consentText(data.residenceAddress)
                                                                : PrintoutFormatter::formatParishAddress(configuration);
  // An unknown destination becomes a line to be filled in by hand rather than the default text
  // used for the other fields.
  const QString target = !consentText(data.destinationParish).isEmpty() ? consentText(data.destinationParish)
                                                                    : DocumentDefaults::writingLine(196);
  // Latin selects the second pair of captions, any other language the first, and the language
  // itself is passed on to buildField(). The literals hold Polish letters, so they must be read as
  // UTF-8; fromLatin1() would garble them.
  const auto field = [&lang, latin](const char *pl, const char *plSub, const char *la, const char *laSub,
                                    const QString &value) {
    return PrintoutFieldStyles::buildField(QString::fromUtf8(latin ? la : pl), QString::fromUtf8(latin ? laSub : plSub),
                                           value, lang);
  };
  // The declaration contains no data from the record. Its English, French and Italian versions
  // refer to the parish named below, so the destination field has to stay beneath this paragraph.
  const QString paragraph = printout::inLanguage(
      lang,
      "Niniejszym zaświadczam, że wyżej wymienione dziecko, zamieszkujące na terenie tutejszej parafii, po należytym "
      "przygotowaniu katechetycznym, otrzymuje zgodę na przystąpienie do Sakramentu Pierwszej Komunii Świętej poza "
      "parafią zamieszkania (w wyznaczonej parafii docelowej).",
      "Hisce litteris testamur atque licentiam libenter concedimus, ut puer/puella supra dictus(a), in finibus huius "
      "paroeciae domicilium habens, debita catechetica praeparatione peracta, Sacramentum Primae Communionis "
      "(Sanctissimae Eucharistiae) extra paroeciam propriam rite ac legitime recipere valeat.",
      "I hereby certify that the above-named child, resident within this parish, having been duly prepared in "
      "catechesis, is given permission to receive the Sacrament of First Holy Communion outside the parish of "
      "residence (in the parish named below).",
      "Je certifie par la présente que l'enfant susmentionné, domicilié sur le territoire de cette paroisse, dûment "
      "préparé par la catéchèse, est autorisé à recevoir le sacrement de la Première Communion hors de sa paroisse de "
      "domicile (dans la paroisse indiquée ci-dessous).",
      "Con la presente attesto che il bambino sopra indicato, residente nel territorio di questa parrocchia, "
      "debitamente preparato con la catechesi, è autorizzato a ricevere il Sacramento della Prima Comunione fuori "
      "dalla parrocchia di residenza (nella parrocchia indicata sotto).");
  // The signature section receives a pointer to this string, which is why it is a named local that
  // lives past the call.
  const QString priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis proboszcza");
  // Each field keeps its place even without a value, so the form has the same rows for each child.
  // The two parents share one row with equal weights, and the flexible space sends the signature
  // and the footer to the bottom.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context,
                                                QStringLiteral("Licentia Primae Communionis Extra Paroeciam"),
                                                QStringLiteral("ZGODA NA PIERWSZĄ KOMUNIĘ POZA PARAFIĄ"), std::nullopt, 56),
      pdf::spacer(14),
      printout::declaration(printout::inLanguage(lang, "OŚWIADCZENIE I ZEZWOLENIE", "DECLARATIO ET LICENTIA",
                                                 "DECLARATION AND PERMISSION", "DÉCLARATION ET AUTORISATION",
                                                 "DICHIARAZIONE E AUTORIZZAZIONE"),
                            paragraph, QMarginsF(12, 12, 12, 12), 0.8, 6, 9.5),
      pdf::spacer(12),
      field("Imię i nazwisko dziecka", "Nomen et cognomen pueri", "Nomen et cognomen pueri", "Imię i nazwisko dziecka",
            printout::valueOr(data.childFullName, dash)),
      pdf::spacer(9),
      field("Data i miejsce urodzenia", "Natus(a) et locus", "Natus(a) et locus", "Data i miejsce urodzenia",
            printout::valueOr(birth.join(QLatin1Char(' ')), dash)),
      pdf::spacer(9),
      pdf::row({field("Ojciec", "Pater", "Pater", "Ojciec", printout::valueOr(data.fatherName, dash)),
                field("Matka", "Mater", "Mater", "Matka", printout::valueOr(data.motherName, dash))},
               {1, 1}, 12),
      pdf::spacer(9),
      field("Adres zamieszkania rodziców i dziecka", "Domicilium", "Domicilium parentum", "Adres zamieszkania", address),
      pdf::spacer(9),
      field("Chrzest święty (data, parafia chrztu)", "Baptismus", "Baptismus (datum, paroecia)", "Chrzest święty",
            printout::valueOr(baptism.join(QStringLiteral(", ")), dash)),
      pdf::spacer(9),
      field("Parafia sprawowania I Komunii Świętej", "Paroecia destinationis", "Paroecia destinationis",
            "Parafia docelowa", target),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, &priestRole),
      pdf::spacer(10),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, lang),
  };
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  // The document title is the Polish one whatever the language of the letter.
  return printout::singleSheet(QStringLiteral("ZGODA NA PIERWSZĄ KOMUNIĘ POZA PARAFIĄ"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 380, 0.06, framed);
}

}  // namespace sarvel
