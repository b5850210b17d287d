/*
 * Lays out the consent to a baptism as a vertical list of boxes, puts the certificate frame around
 * it and hands the result to printout::singleSheet, which yields the finished document. The text
 * follows the language in two ways: field labels come as a Polish and Latin pair that swaps
 * places, while the declaration exists in five languages. Record, configuration and context are
 * only read, and nothing is kept between calls.
 */
#include "features/printouts/presentation/services/baptism_consent_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// The parents' own address: the father's, the mother's after " / " where it
// differs, whichever is there when one is empty, "—" when neither is.
QString consentParentsAddress(const Baptism &b) {
  // Trimming comes first, so an address of blanks counts as empty in the tests below.
  const QString father = b.father().address().trimmed();
  // With the flag set the mother's own text is not read at all; the empty string lets the tests
  // below fall through to the father's address.
  const QString mother = b.isMotherAddressSameAsFather() ? QString() : b.mother().address().trimmed();
  // This test has to stand before the next one, which would otherwise return the mother's empty
  // address instead of the dash.
  if (father.isEmpty() && mother.isEmpty()) return DocumentDefaults::noName();
  if (father.isEmpty()) return mother;
  // The comparison is exact, after trimming: "Polna 1" and "Polna 1 " print once, while "Polna 1"
  // and "polna 1" print as "Polna 1 / polna 1".
  if (mother.isEmpty() || mother == father) return father;
  return father + QStringLiteral(" / ") + mother;
}

}  // namespace

GeneratedDocument BaptismConsentGenerator::generate(const Baptism &b, const ParishConfiguration &configuration,
                                                    const DocumentContext &context) {
  const QString lang = context.language;
  const bool latin = lang == QLatin1String("la");
  // Takes two label pairs, the first for all languages but Latin, the second for Latin. For the
  // father, "la" gives "Pater" with "Ojciec" as its second line; "pl", "en" or "fr" give "Ojciec"
  // with "Pater". The literals hold Polish letters, hence fromUtf8.
  const auto field = [&lang, latin](const char *pl, const char *plSub, const char *la, const char *laSub,
                                    const QString &value) {
    return PrintoutFieldStyles::buildField(QString::fromUtf8(latin ? la : pl), QString::fromUtf8(latin ? laSub : plSub),
                                           value, lang);
  };
  const QString dash = DocumentDefaults::noName();
  // Kept in a named local because the signature section takes its address.
  const QString priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis proboszcza");
  // The texts go in the order Polish, Latin, English, French, Italian. All are plain strings, so a
  // swapped pair would still compile and print the wrong language.
  const QString paragraph = printout::inLanguage(
      lang,
      "Niniejszym zaświadczam i wyrażam zgodę, aby wyżej wymienione dziecko, zamieszkujące na terenie tutejszej "
      "parafii, przyjęło Sakrament Chrztu Świętego poza własną parafią zamieszkania (zgodnie z kan. 857 § 2 Kodeksu "
      "Prawa Kanonicznego).",
      "Hisce litteris testamur atque licentiam libenter concedimus, ut infans supra dictus(a), in finibus huius "
      "paroeciae domicilium habens, Sacramentum Baptismatis extra paroeciam propriam rite ac legitime recipere valeat "
      "ad normam can. 857 § 2 CIC.",
      "I hereby certify and give permission for the above-named child, resident within this parish, to receive the "
      "Sacrament of Holy Baptism outside the parish of residence (in accordance with can. 857 § 2 of the Code of Canon "
      "Law).",
      "Je certifie et autorise par la présente que l'enfant susmentionné, domicilié sur le territoire de cette "
      "paroisse, reçoive le sacrement du Saint Baptême hors de sa paroisse de domicile (selon le can. 857 § 2 du Code "
      "de Droit Canonique).",
      "Con la presente attesto e autorizzo che il bambino sopra indicato, residente nel territorio di questa "
      "parrocchia, riceva il Sacramento del Santo Battesimo fuori dalla parrocchia di residenza (a norma del can. 857 § "
      "2 del Codice di Diritto Canonico).");
  // Names are joined first and replaced by the dash after, so a parent with just a first name
  // still prints that name.
  auto parents = pdf::row(
      {field("Ojciec", "Pater", "Pater", "Ojciec",
             printout::valueOr(printout::joinName(b.father().firstName(), b.father().lastName()), dash)),
       field("Matka", "Mater", "Mater", "Matka",
             printout::valueOr(printout::joinName(b.mother().firstName(), b.mother().lastName()), dash))},
      {1, 1}, 12);
  // The cross axis is not among the arguments passed to row(), so the row is held in a local and
  // adjusted before it joins the column.
  parents->crossAxis = pdf::CrossAxis::Center;
  // The order here is the order on the page, top to bottom. The flexible space takes up the height
  // left over and so pushes signature and footer to the bottom edge. The destination parish is not
  // read from the record: its field holds a writing line.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context, QStringLiteral("Licentia Baptizandi Extra Paroeciam"),
                                                QStringLiteral("ZGODA NA CHRZEST POZA PARAFIĄ"), std::nullopt, 56),
      pdf::spacer(16),
      printout::declaration(printout::inLanguage(lang, "OŚWIADCZENIE I ZEZWOLENIE", "DECLARATIO ET LICENTIA",
                                                 "DECLARATION AND PERMISSION", "DÉCLARATION ET AUTORISATION",
                                                 "DICHIARAZIONE E AUTORIZZAZIONE"),
                            paragraph, QMarginsF(12, 12, 12, 12), 0.8, 6, 9.5),
      pdf::spacer(14),
      field("Imię i nazwisko dziecka", "Nomen infantis", "Nomen infantis", "Imię i nazwisko dziecka",
            printout::valueOr(printout::joinName(b.baptizedFirstName(), b.baptizedLastName()), dash)),
      pdf::spacer(10),
      parents,
      pdf::spacer(10),
      field("Adres zamieszkania rodziców", "Domicilium", "Domicilium parentum", "Adres zamieszkania",
            consentParentsAddress(b)),
      pdf::spacer(10),
      field("Parafia sprawowania chrztu świętego", "Paroecia destinationis", "Paroecia destinationis",
            "Parafia docelowa", DocumentDefaults::writingLine(196)),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, &priestRole),
      pdf::spacer(10),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, lang),
  };
  // The column is moved into the frame and must not be used after this.
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  return printout::singleSheet(QStringLiteral("ZGODA NA CHRZEST POZA PARAFIĄ"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 380, 0.06, framed);
}

}  // namespace sarvel
