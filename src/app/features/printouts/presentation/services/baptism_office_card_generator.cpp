/*
 * Prints the card by turning the record's values into labelled boxes, stacking them in one column
 * and rendering that as a single framed A5 sheet. The label tables at file scope hold the wording
 * for the languages, and officeCardField picks the pair for the current one, so generate deals
 * with values and order alone. A value that is missing reaches officeCardField as an empty string
 * and is printed there as the dash.
 */
#include "features/printouts/presentation/services/baptism_office_card_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// The card's field: the language's label over its Latin line (Latin over
// Polish on a Latin card); the value wraps and its box grows.
pdf::BoxPtr officeCardField(const QString &lang, const printout::FieldWords &words, const QString &value,
                            qreal minHeight = 20) {
  // The first word is the label and the second the smaller line with it, both chosen by language.
  // The dash for an empty value is put in here, so callers can pass raw values.
  const auto [label, sub] = printout::fieldWords(words, lang);
  return printout::smallField(label, sub, printout::valueOr(value, DocumentDefaults::noName()), 8.5, 9,
                              QMarginsF(6, 3, 6, 3), minHeight, true, 2);
}

// The tables share one order: Polish label and its second line, Latin label and its second line,
// then English, French and Italian. The last three have no second line of their own and use the
// Latin one.
const printout::FieldWords kCardAct{"Nr aktu chrztu", "Numerus actorum", "Numerus actorum", "Nr aktu chrztu",
                                    "Baptism record no.", "N° de l'acte de baptême", "N. dell'atto di battesimo"};
const printout::FieldWords kCardFirstNames{"Imię (imiona) dziecka", "Nomen infantis", "Nomen infantis", "Imię dziecka",
                                           "Child's first name(s)", "Prénom(s) de l'enfant", "Nome del bambino"};
const printout::FieldWords kCardSurname{"Nazwisko dziecka", "Cognomen infantis", "Cognomen infantis", "Nazwisko dziecka",
                                        "Child's surname", "Nom de l'enfant", "Cognome del bambino"};
const printout::FieldWords kCardDay{"Chrzest święty dnia", "Dies baptismi", "Dies baptismi", "Data chrztu",
                                    "Date of baptism", "Date du baptême", "Data del battesimo"};
// With this table "pl" prints "Godzina" over "Hora", "la" prints "Hora" over "Godz." and "en"
// prints "Time" over "Hora".
const printout::FieldWords kCardHour{"Godzina", "Hora", "Hora", "Godz.", "Time", "Heure", "Ora"};
const printout::FieldWords kCardNotes{"Uwagi i adnotacje duszpasterskie", "Adnotationes", "Adnotationes", "Uwagi",
                                      "Pastoral notes", "Remarques pastorales", "Note pastorali"};

}  // namespace

GeneratedDocument BaptismOfficeCardGenerator::generate(const Baptism &b, const ParishConfiguration &configuration,
                                                       const DocumentContext &context) {
  const QString lang = context.lang();
  const bool latin = lang == QLatin1String("la");
  // The trimmed number serves both the header's act reference and the first field, so the two
  // cannot differ.
  const QString number = b.baptismNumber().trimmed();
  // Year, day and hour all come from this one value: 5 April 2026, 11:30 gives 2026, "05.04.2026"
  // and "11:30". An invalid date or time formats to an empty string, which the field shows as the
  // dash.
  const QDateTime when = b.baptismDate();
  // The line spacing is not an argument of this look() call, so the look stays non-const and gets
  // it afterwards.
  pdf::TextLook instructionLook = printout::look(7.5, false, printout::kSlate, Qt::AlignHCenter);
  instructionLook.lineHeight = printout::kNoteSpacing;
  const QString instruction = printout::inLanguage(
      lang,
      "Prosimy o przybycie do kościoła 15 min przed Mszą Świętą i przyniesienie białej szaty, świecy oraz niniejszej "
      "karty.",
      "Quaesumus ut ad ecclesiam 15 minutis ante Missam veniatis, vestem albam, cereum atque hanc chartam afferentes.",
      "Please come to the church 15 minutes before Holy Mass, bringing a white garment, a candle and this card.",
      "Merci de venir à l'église 15 minutes avant la Sainte Messe avec un vêtement blanc, un cierge et cette fiche.",
      "Si prega di venire in chiesa 15 minuti prima della Santa Messa portando una veste bianca, una candela e questa "
      "scheda.");
  auto instructionBox =
      pdf::frame(printout::label(instruction, instructionLook, QStringLiteral("instruction")), QMarginsF(8, 6, 8, 6),
                 0.6, printout::kPanelBorder, 4);
  // The fill is set through the pointer before the box is placed in the column.
  instructionBox->fill = printout::kPanelFill;
  // Must live until the column is built, since the signature section is given its address.
  const QString priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis proboszcza");
  // The act reference carries number and year; its book, page and entry stay empty. First names
  // and surname are separate fields, so one can show the dash while the other is filled. Day and
  // hour share a row in the ratio 3 to 2, and the notes box starts at a minimum height of 28
  // instead of the default 20. The flexible space keeps signature and footer at the bottom.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildActHeader(configuration, context, QStringLiteral("Charta Officii Baptismatis"),
                                           QStringLiteral("KANCELARYJNA KARTA CHRZTU ŚWIĘTEGO"),
                                           ActReference{number, when.date().year(), {}, {}, {}}, 42),
      pdf::spacer(10),
      officeCardField(lang, kCardAct, number),
      pdf::spacer(6),
      officeCardField(lang, kCardFirstNames, b.baptizedFirstName()),
      pdf::spacer(6),
      officeCardField(lang, kCardSurname, b.baptizedLastName()),
      pdf::spacer(6),
      pdf::row({officeCardField(lang, kCardDay, when.date().toString(QStringLiteral("dd.MM.yyyy"))),
                officeCardField(lang, kCardHour, when.time().toString(QStringLiteral("HH:mm")))},
               {3, 2}, 8),
      pdf::spacer(6),
      officeCardField(lang, kCardNotes, b.notes().value_or(QString()), 28),
      pdf::spacer(8),
      instructionBox,
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, &priestRole),
      pdf::spacer(6),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language),
  };
  // This card passes its own margins to the frame instead of relying on the default.
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)), QMarginsF(16, 12, 16, 10));
  return printout::singleSheet(QStringLiteral("KANCELARYJNA KARTA CHRZTU ŚWIĘTEGO"), pdf::PageFormat::A5Portrait, 12,
                               context.assets.watermark, 180, 0.06, framed);
}

}  // namespace sarvel
