/*
 * Produces four near-identical certificates, one per A5 half, and pairs them on two sheets:
 * parents on the first, godparents on the second. preparationHalf builds a complete half with its
 * own header, attestation, signature and footer, so the halves do not depend on each other.
 * generate supplies what differs, the name and the role, and passes the same planned date to all
 * four.
 */
#include "features/printouts/presentation/services/baptism_preparation_certificate_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// Whom a half is for, in the five languages: Polish, Latin, English, French, Italian.
struct PreparationRole {
  // The order matters because callers fill the struct with bare braces: two swapped languages
  // would still compile. The pointers are borrowed; the callers here pass string literals, which
  // outlive any use.
  const char *pl, *la, *en, *fr, *it;
};

// Seven words in fixed order: Polish label and second line, Latin label and second line, then
// English, French and Italian.
const printout::FieldWords kPreparationName{"Imię i nazwisko", "Nomen et cognomen", "Nomen et cognomen",
                                            "Imię i nazwisko", "Full name", "Prénom et nom", "Nome e cognome"};
const printout::FieldWords kPreparationDate{"Planowana data chrztu świętego", "Dies baptismi", "Dies baptismi",
                                            "Data chrztu", "Planned date of baptism", "Date prévue du baptême",
                                            "Data prevista del battesimo"};

// Builds one half as a plain column without the certificate frame. Sizes and gaps are small so
// that the whole certificate fits half a sheet; a longer text or larger gap has to be checked
// against that height.
pdf::BoxPtr preparationHalf(const QString &firstName, const QString &lastName, const QString &plannedDate,
                            const PreparationRole &who, const ParishConfiguration &configuration,
                            const DocumentContext &context) {
  const QString lang = context.lang();
  const bool latin = lang == QLatin1String("la");
  // Prints the value as it comes, with no dash for an empty one; the caller has to replace a
  // missing name itself.
  const auto field = [&lang](const printout::FieldWords &words, const QString &value) {
    const auto [label, sub] = printout::fieldWords(words, lang);
    return printout::smallField(label, sub, value, 8, 8.5, QMarginsF(6, 2.5, 6, 2.5));
  };
  const QString latinRole = QString::fromUtf8(who.la).toUpper();
  // The role is shown in the document's language with Latin in brackets, and in Latin with Polish
  // in brackets. For the father, "fr" gives "PÈRE DE L'ENFANT (PATER INFANTIS)" and "la" gives
  // "PATER INFANTIS (OJCIEC DZIECKA)". Upper-casing happens on the decoded QString, so accented
  // letters are converted too.
  const QString role =
      latin ? latinRole + QStringLiteral(" (") + QString::fromUtf8(who.pl).toUpper() + QLatin1Char(')')
            : printout::inLanguage(lang, who.pl, who.la, who.en, who.fr, who.it).toUpper() + QStringLiteral(" (") +
                  latinRole + QLatin1Char(')');
  // The badge has no border and white lettering, so it depends on the fill set below.
  auto badge = pdf::frame(printout::label(role, printout::look(8.5, true, Qt::white, Qt::AlignHCenter, 0.5),
                                          QStringLiteral("role")),
                          QMarginsF(8, 3, 8, 3), 0, Qt::transparent, 3);
  // Without this dark fill the white role text would vanish on white paper.
  badge->fill = printout::kSlate;
  pdf::TextLook attestation = printout::look(7.2, false, printout::kSlate, Qt::AlignJustify);
  attestation.lineHeight = printout::kNoteSpacing;
  // The catechist signs, so the pastor's scanned signature is not printed.
  const QString signer = printout::inLanguage(lang, "Podpis katechety / duszpasterza", "Catecheta / Parochus",
                                              "Catechist / pastor signature", "Signature du catéchiste / du prêtre",
                                              "Firma del catechista / del sacerdote");
  // An empty QImage takes the place of the scanned signature, and the signer's wording is passed
  // by address, which is valid because the local outlives the call. The flexible space moves
  // signature and footer to the bottom of the half.
  return pdf::column({
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context,
                                                QStringLiteral("Testimonium Praeparationis ad Baptismum"),
                                                QStringLiteral("PRZYGOTOWANIE DO CHRZTU ŚWIĘTEGO"), std::nullopt, 36),
      pdf::spacer(5),
      badge,
      pdf::spacer(5),
      field(kPreparationName, printout::valueOr(printout::joinName(firstName, lastName), DocumentDefaults::noName())),
      pdf::spacer(4),
      field(kPreparationDate, plannedDate),
      pdf::spacer(5),
      printout::panel(
          printout::label(printout::inLanguage(
                              lang,
                              "Zaświadcza się, że wyżej wymieniona osoba odbyła kanoniczną katechezę przedchrzcielną i "
                              "jest przygotowana do uczestnictwa w Sakramencie Chrztu Świętego.",
                              "Testamur supra dictum(am) catechesim praebaptismalem rite ac devote complevisse atque "
                              "ad celebrationem paratum(am) esse.",
                              "This is to certify that the above-named person has completed the canonical "
                              "pre-baptismal catechesis and is prepared to take part in the Sacrament of Holy Baptism.",
                              "Il est certifié que la personne susmentionnée a suivi la catéchèse canonique "
                              "pré-baptismale et est préparée à participer au sacrement du Saint Baptême.",
                              "Si attesta che la persona sopra indicata ha frequentato la catechesi canonica "
                              "prebattesimale ed è preparata a partecipare al Sacramento del Santo Battesimo."),
                          attestation, QStringLiteral("attestation")),
          QMarginsF(6, 4, 6, 4), 0.5, 3),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, QImage(), &signer),
      pdf::spacer(4),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language),
  });
}

}  // namespace

// A person without a name still gets a half, with the placeholder in the name field, so the
// document has two pages even when no godparent is recorded.
GeneratedDocument BaptismPreparationCertificateGenerator::generate(const Baptism &b,
                                                                   const ParishConfiguration &configuration,
                                                                   const DocumentContext &context) {
  // Formatted once, so the four halves cannot show different dates.
  const QString planned = printout::formatDate(b.baptismDate());
  // Built page by page here, since singleSheet, used by the one-page printouts, takes one framed
  // body. Title and both pages have to be in place before render.
  pdf::FixedPageDocument document;
  document.setTitle(QStringLiteral("PRZYGOTOWANIE DO CHRZTU ŚWIĘTEGO"));
  // The father takes the first half and the mother the second; the godparents' sheet keeps the
  // same order.
  document.addPage(printout::halvesSheet(
      preparationHalf(b.father().firstName(), b.father().lastName(), planned,
                      {"Ojciec dziecka", "Pater infantis", "Father of the child", "Père de l'enfant",
                       "Padre del bambino"},
                      configuration, context),
      preparationHalf(b.mother().firstName(), b.mother().lastName(), planned,
                      {"Matka dziecka", "Mater infantis", "Mother of the child", "Mère de l'enfant",
                       "Madre del bambino"},
                      configuration, context)));
  // The role texts follow the struct's order, so "it" prints "PADRINO (PATRINUS)" for the
  // godfather.
  document.addPage(printout::halvesSheet(
      preparationHalf(b.godfather().firstName(), b.godfather().lastName(), planned,
                      {"Ojciec chrzestny", "Patrinus", "Godfather", "Parrain", "Padrino"}, configuration, context),
      preparationHalf(b.godmother().firstName(), b.godmother().lastName(), planned,
                      {"Matka chrzestna", "Matrina", "Godmother", "Marraine", "Madrina"}, configuration, context)));
  return printout::render(document);
}

}  // namespace sarvel
