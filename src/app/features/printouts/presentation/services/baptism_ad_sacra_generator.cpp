/*
 * Turns one baptism record into a single A4 page for use with another sacrament. generate first
 * settles what depends on the language (the signer's role, the word joining the parents), then
 * stacks header, labelled fields, signature and footer into one column, frames it and hands it to
 * printout::singleSheet. The field captions come from the word tables below, and adSacraField
 * picks the pair for the current language.
 */
#include "features/printouts/presentation/services/baptism_ad_sacra_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;
using printout::formatDate;

namespace {

// The language's label over its Latin line (Latin over Polish in a Latin
// extract); the value wraps and its box grows, so that no word is lost.
pdf::BoxPtr adSacraField(const QString &lang, const printout::FieldWords &words, const QString &value,
                         qreal minHeight = 20) {
  // The lookup yields two texts, the main caption and the smaller line paired with it, so callers
  // pass a whole word table and never choose a language themselves.
  const auto [label, sub] = printout::fieldWords(words, lang);
  // An empty value is replaced by DocumentDefaults::noValue() here, so callers may pass an empty
  // string for a missing entry.
  return printout::smallField(label, sub, printout::valueOr(value, DocumentDefaults::noValue()), 9, 10,
                              QMarginsF(7, 4, 7, 4), minHeight, true, 2);
}

// The entries go by position: Polish caption and its Latin line, Latin caption and its Polish
// line, then English, French and Italian. The tables below keep the same order; a swapped entry
// would still compile but print under the wrong language.
const printout::FieldWords kName{"Imię (imiona) i nazwisko", "Nomen et cognomen", "Nomen et cognomen",
                                 "Imię i nazwisko", "Full name", "Prénom et nom", "Nome e cognome"};
const printout::FieldWords kParents{"Imiona rodziców", "Nomina parentum", "Nomina parentum", "Imiona rodziców",
                                    "Parents' first names", "Prénoms des parents", "Nomi dei genitori"};
const printout::FieldWords kBirth{"Data urodzenia", "Dies nativitatis", "Dies nativitatis", "Data urodzenia",
                                  "Date of birth", "Date de naissance", "Data di nascita"};
const printout::FieldWords kBaptism{"Data i miejsce chrztu", "Dies et locus baptismi", "Dies et locus baptismi",
                                    "Data i miejsce chrztu", "Date and place of baptism", "Date et lieu du baptême",
                                    "Data e luogo del battesimo"};
// The Polish caption and the Polish line under the Latin one differ in wording here, so the two
// entries cannot be merged.
const printout::FieldWords kBook{"Rok i numer aktu w księdze ochrzczonych", "Liber baptizatorum",
                                 "Annus et numerus in libro baptizatorum", "Rok i numer w księdze ochrzczonych",
                                 "Year and number in the register of baptisms",
                                 "Année et numéro au registre des baptêmes",
                                 "Anno e numero nel registro dei battezzati"};
const printout::FieldWords kNotes{"Adnotacje (bierzmowanie, małżeństwo, inne)", "Adnotationes marginales",
                                  "Adnotationes marginales", "Adnotacje", "Marginal notes (confirmation, marriage, other)",
                                  "Mentions marginales (confirmation, mariage, autres)",
                                  "Annotazioni marginali (cresima, matrimonio, altro)"};

}  // namespace

GeneratedDocument BaptismAdSacraGenerator::generate(const Baptism &b, const ParishConfiguration &configuration,
                                                    const DocumentContext &context) {
  const QString lang = context.lang();
  // Trimmed once for both uses, the header's act reference and the book field; a number made only
  // of spaces then counts as empty.
  const QString number = b.baptismNumber().trimmed();
  // The place of baptism (the parish when the record leaves it empty); the
  // record holds no place of birth.
  const QString baptismPlace = printout::valueOr(b.birthPlace(), configuration.name());
  // The year of the act is taken from the date of baptism, not from the date of birth or of
  // printing.
  const ActReference act{number, b.baptismDate().date().year(), {}, {}, {}};
  const QString year = QString::number(act.year);
  // Polish extracts keep their own caption; the others the standard one of their language.
  const QString polishRole = QStringLiteral("Podpis duszpasterza");
  const QString latinRole = QStringLiteral("Parochus");
  // Null leaves the choice of caption to the signature section. Otherwise the pointer refers to
  // one of the two local strings above, which must stay alive until that section is built.
  const QString *role = lang == QLatin1String("la") ? &latinRole : lang == QLatin1String("pl") ? &polishRole : nullptr;
  // The joining word follows the language: Jan and Anna become "Jan i Anna" in Polish and "Jan and
  // Anna" in English.
  const QString parents = (b.father().firstName().trimmed() +
                           printout::inLanguage(lang, " i ", " et ", " and ", " et ", " e ") +
                           b.mother().firstName().trimmed())
                              .trimmed();
  // The order here is the order on the page. The flexible space takes up the free height, which
  // keeps signature and footer at the bottom when the fields are short. The book field shows "2024
  // / 12" for number 12 of 2024 and just "2024" when the number is empty. The notes box starts at
  // a height of 60 instead of 20, and an empty annotation gives the language's own text for no
  // notes rather than the general placeholder.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildActHeader(configuration, context,
                                           QStringLiteral("Extractum ex Libro Baptizatorum (Ad Sacra)"),
                                           QStringLiteral("WYCIĄG Z AKTU CHRZTU (AD SACRA)"), act, 52),
      pdf::spacer(16),
      adSacraField(lang, kName, b.baptizedFirstName() + QLatin1Char(' ') + b.baptizedLastName()),
      pdf::spacer(10),
      adSacraField(lang, kParents, parents),
      pdf::spacer(10),
      pdf::row({adSacraField(lang, kBirth, printout::formatDate(b.birthDate(), QString())),
                adSacraField(lang, kBook, number.isEmpty() ? year : year + QStringLiteral(" / ") + number)},
               {2, 3}, 10),
      pdf::spacer(10),
      adSacraField(lang, kBaptism, printout::formatDate(b.baptismDate()) + QStringLiteral(", ") + baptismPlace),
      pdf::spacer(10),
      // The register's marginal annotations; the office's remarks stay in the office.
      adSacraField(lang, kNotes, printout::valueOr(b.priestEntries(), PrintoutI18n::getEmptyNotesText(lang)), 60),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, role),
      pdf::spacer(14),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, lang),
  };
  // The column is moved into the frame and must not be used after this line.
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  return printout::singleSheet(QStringLiteral("WYCIĄG Z AKTU CHRZTU (AD SACRA)"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 400, 0.08, framed);
}

}  // namespace sarvel
