/*
 * Builds a one-page notice of a marriage with a return slip below a cut line. Fixed wording lives
 * in a table of five languages and is picked by noticeText from the context's language, with
 * Polish as the fallback. The names, birth dates and wedding date come from the marriage; what the
 * record does not supply is printed as a writing line to be completed by hand. The pieces are
 * assembled first, then stacked in reading order, framed and placed on the sheet.
 */
#include "features/printouts/presentation/services/marriage_notification_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// The notice's own texts: la, en, it, fr, then Polish.
struct NoticeText {
  // The constants below are initialised by position, so this order must not change without
  // reordering every one of them; a swap would compile and print the wrong language. A text left
  // out at the end would be a null pointer, which fromUtf8 turns into an empty string.
  const char *la;
  const char *en;
  const char *it;
  const char *fr;
  const char *pl;
};

// The code must match exactly. "pl", an empty code, an unknown one or a longer form such as
// "en_GB" all end in the Polish text.
QString noticeText(const NoticeText &t, const QString &lang) {
  if (lang == QLatin1String("la")) return QString::fromUtf8(t.la);
  if (lang == QLatin1String("en")) return QString::fromUtf8(t.en);
  if (lang == QLatin1String("it")) return QString::fromUtf8(t.it);
  if (lang == QLatin1String("fr")) return QString::fromUtf8(t.fr);
  return QString::fromUtf8(t.pl);
}

// Printed above the table, so the wording may refer to the persons "below" in each language;
// moving the table would make it wrong.
const NoticeText kNoticeOpening{
    "Reverendo Domino Parocho notum facimus in hac paroecia matrimonium canonicum contractum esse inter personas infra "
    "scriptas (ad normam can. 1122 CIC):",
    "We hereby notify you that a canonical marriage has been contracted in this parish between the persons listed below "
    "(in accordance with can. 1122 CIC):",
    "Si notifica che in questa parrocchia è stato contratto matrimonio canonico tra le persone sotto indicate (a norma "
    "del can. 1122 CIC):",
    "Nous vous informons qu'un mariage canonique a été célébré dans cette paroisse entre les personnes soussignées "
    "(selon le can. 1122 CIC) :",
    "Uprzejmie zawiadamiam, że w tutejszej parafii zostało zawarte małżeństwo kanoniczne przez następujące osoby "
    "(zgodnie z kan. 1122 KPK):"};
// Refers to the slip underneath, and therefore has to stay above the cut line.
const NoticeText kNoticeRequest{
    "Quaesumus ut adnotationem debitam in Libro Baptizatorum inscribere et huius rei confirmationem remittere dignemini.",
    "Please enter the appropriate marginal note in the Register of Baptisms and return the confirmation slip below.",
    "Si prega di iscrivere la debita annotazione nel Registro dei Battezzati e di restituire la ricevuta di conferma "
    "sottostante.",
    "Veuillez inscrire la mention requise au Registre des Baptêmes et nous renvoyer le récépissé de confirmation "
    "ci-dessous.",
    "Uprzejmie proszę o wpisanie stosownej adnotacji w Księdze Ochrzczonych oraz o zwrotne odesłanie poniższego "
    "odcinka z potwierdzeniem dokonania wpisu."};
// Set on the cut line itself, as the heading of the slip.
const NoticeText kNoticeSection{"APODIXIS CONFIRMATIONIS ADNOTATIONIS", "CONFIRMATION SLIP OF MARGINAL NOTE",
                                "TAGLIANDO DI CONFERMA DELL'ANNOTAZIONE", "RÉCÉPISSÉ DE CONFIRMATION DE MENTION",
                                "ODCINEK ZWROTNY POTWIERDZENIA ADNOTACJI"};
// Goes with the signature of the parish that sends the notice. kNoticeSigner belongs to the slip,
// which the answering parish signs. The Polish texts are the same but the other languages differ,
// so the two cannot be merged.
const NoticeText kNoticeRole{"Parochus", "Parish Priest", "Parroco", "Curé", "Podpis proboszcza"};
const NoticeText kNoticeFirstHeading{"NOTITIA", "CANONICAL DATA", "DATI CANONICI", "DONNÉES CANONIQUES",
                                     "DANE KANONICZNE"};
// The Latin word stands in each variant, here and in kNoticeWife, so the column headings stay
// recognisable in whichever language is chosen.
const NoticeText kNoticeHusband{"SPONSUS (MĄŻ)", "HUSBAND / SPONSUS", "SPOSO / SPONSUS", "ÉPOUX / SPONSUS",
                                "MĄŻ / SPONSUS"};
const NoticeText kNoticeWife{"SPONSA (ŻONA)", "WIFE / SPONSA", "SPOSA / SPONSA", "ÉPOUSE / SPONSA", "ŻONA / SPONSA"};
const NoticeText kNoticeName{"Nomen et cognomen", "Name and surname", "Nome e cognome", "Nom et prénom",
                             "Imię i nazwisko"};
const NoticeText kNoticeBirth{"Dies nativitatis", "Date of birth", "Data di nascita", "Date de naissance",
                              "Data urodzenia"};
const NoticeText kNoticeBaptism{"Dies et locus baptismi", "Date and place of baptism", "Data e luogo del battesimo",
                                "Date et lieu de baptême", "Data i miejsce chrztu"};
const NoticeText kNoticeAct{"Numerus actorum bapt.", "Baptism register entry no.", "N. atto di battesimo",
                            "N° de l'acte de baptême", "Nr aktu chrztu"};
const NoticeText kNoticeMarriage{"Dies celebrationis matr.", "Date of marriage", "Data del matrimonio",
                                 "Date du mariage", "Data zawarcia ślubu"};
// The dotted gaps are part of the text: date, volume, page and entry number, in that order in each
// language. The label is centred and has no fields of its own, so the length of the dots
// determines the room for handwriting.
const NoticeText kNoticeRecording{
    "In Libro Baptizatorum adnotatum est die: ........................................, Tomus: ................., "
    "Pagina: ................., Nr: .................",
    "Recorded in the Register of Baptisms on: ........................................, Vol: ................., Page: "
    "................., No: .................",
    "Annotato nel Registro dei Battezzati il: ........................................, Tomo: ................., "
    "Pagina: ................., N.: .................",
    "Inscrit au Registre des Baptêmes le : ........................................, Tome : ................., Page : "
    "................., N° : .................",
    "Odnotowano w Księdze Ochrzczonych dnia: ........................................, Tom: ................., "
    "Strona: ................., Poz.: ................."};
const NoticeText kNoticeSeal{"Sigillum paroeciae", "Parish seal", "Sigillo della parrocchia", "Sceau de la paroisse",
                             "Pieczęć parafii"};
const NoticeText kNoticeSigner{"Subscriptio Parochi", "Signature of the Parish Priest", "Firma del Parroco",
                               "Signature du curé", "Podpis proboszcza"};

const QColor kNoticeGrid(0xCB, 0xD5, 0xE1);

// An absent date gives a writing line instead of a dash, so that it can be added by hand. The
// wedding date is not optional in the record and is wrapped as a present value when passed here.
QString noticeDate(const std::optional<QDateTime> &date) {
  return printout::formatDate(date, DocumentDefaults::writingLine(40));
}

// A cell of the couple table. Blank text is replaced by a writing line, so a spouse without a
// recorded name still gets a place to write it. Text that is not blank is shown untrimmed.
pdf::BoxPtr noticeCell(const QString &text, bool bold, qreal size, QColor colour, QColor fill, QMarginsF padding,
                       Qt::Alignment align) {
  const QString shown = text.trimmed().isEmpty() ? DocumentDefaults::writingLine(40) : text;
  auto cell = pdf::frame(printout::label(shown, printout::look(size, bold, colour, align)), padding, 0.6, kNoticeGrid);
  cell->fill = fill;
  return cell;
}

// The weights must equal those of the header row in generate, since each row is laid out on its
// own and the columns line up just because the shares agree. On a width of 410 they give 110, 150
// and 150.
pdf::BoxPtr noticeRow(const QString &label, const QString &husband, const QString &wife) {
  const QMarginsF padding(6, 3.5, 6, 3.5);
  auto r = pdf::row({noticeCell(label, true, 8, printout::kSlate33, printout::kPanelFill, padding, Qt::AlignLeft),
                     noticeCell(husband, false, 8.5, Qt::black, Qt::transparent, padding, Qt::AlignLeft),
                     noticeCell(wife, false, 8.5, Qt::black, Qt::transparent, padding, Qt::AlignLeft)},
                    {2.2, 3, 3}, 0);
  return r;
}

}  // namespace

GeneratedDocument MarriageNotificationGenerator::generate(const Marriage &m, const ParishConfiguration &configuration,
                                                          const DocumentContext &context) {
  const QString lang = context.language;
  const QMarginsF headPadding(6, 4, 6, 4);
  const QColor headFill(0xF1, 0xF5, 0xF9);
  // Built directly from cells because all three are bold, filled and centred, which noticeRow does
  // not offer. The weights repeat those of noticeRow.
  auto header = pdf::row({noticeCell(noticeText(kNoticeFirstHeading, lang), true, 8.5, printout::kSlate, headFill,
                                     headPadding, Qt::AlignHCenter),
                          noticeCell(noticeText(kNoticeHusband, lang), true, 8.5, printout::kSlate, headFill,
                                     headPadding, Qt::AlignHCenter),
                          noticeCell(noticeText(kNoticeWife, lang), true, 8.5, printout::kSlate, headFill, headPadding,
                                     Qt::AlignHCenter)},
                         {2.2, 3, 3}, 0);
  // Used for both baptism rows, in both columns: the baptism details are not taken from the
  // marriage, so the rows are there to be filled in by hand. The wedding date, by contrast, is the
  // same for both spouses and is printed twice.
  const QString dots = DocumentDefaults::writingLine(40);
  auto table = pdf::column(
      {header,
       noticeRow(noticeText(kNoticeName, lang), printout::joinName(m.husbandFirstName, m.husbandLastName),
                 printout::joinName(m.wifeFirstName, m.wifeLastName)),
       noticeRow(noticeText(kNoticeBirth, lang), noticeDate(m.husbandBirthDate), noticeDate(m.wifeBirthDate)),
       noticeRow(noticeText(kNoticeBaptism, lang), dots, dots), noticeRow(noticeText(kNoticeAct, lang), dots, dots),
       noticeRow(noticeText(kNoticeMarriage, lang), noticeDate(m.marriageDate), noticeDate(m.marriageDate))},
      0, QStringLiteral("coupleTable"));
  // look takes no italic setting here, so it is set on the finished value.
  pdf::TextLook request = printout::look(9, false, QColor(0x42, 0x42, 0x42), Qt::AlignHCenter);
  request.italic = true;
  // Needs a name of its own because its address is passed to the signature section below; a
  // temporary could not be used there.
  const QString role = noticeText(kNoticeRole, lang);
  auto captionLook = printout::look(7, false, printout::kGrey75, Qt::AlignHCenter);
  // The slip's seal place: the stamp mark in the document's language with its caption centred
  // beneath.
  auto sealGroup = pdf::column({PrintoutStampStyles::lsStamp(7, lang), pdf::spacer(2),
                                printout::label(noticeText(kNoticeSeal, lang), captionLook)},
                               0, {}, pdf::CrossAxis::Center);
  // Without content the frame has no size of its own. The height of 30 keeps room to sign above
  // the one edge that is drawn, and the width of 140 sets the length of the line.
  auto signLine = pdf::frame({}, 0, 0.6, printout::kGrey9E, 0, Qt::BottomEdge);
  signLine->width = 140;
  signLine->height = 30;
  auto signGroup = pdf::column({signLine, pdf::spacer(2), printout::label(noticeText(kNoticeSigner, lang), captionLook)},
                               0, {}, pdf::CrossAxis::Center);
  auto groups = pdf::row({sealGroup, signGroup}, {1, 1}, 0);
  // The stamp and the signing line differ in height; aligning them at the end puts the two
  // captions level with each other.
  groups->crossAxis = pdf::CrossAxis::End;
  // Holds everything the answering parish fills in and sends back, so whatever it must return has
  // to go inside this frame and not above the cut line.
  auto slip = pdf::frame(pdf::column({printout::label(noticeText(kNoticeRecording, lang),
                                                      printout::look(8, false, Qt::black, Qt::AlignHCenter)),
                                      pdf::spacer(8), groups}),
                         8, 0.6, QColor(0xE2, 0xE8, 0xF0), 4, 0, QStringLiteral("returnSlip"));
  slip->fill = QColor(0xFA, 0xFA, 0xFA);
  // The order is what makes the slip work: the part above the scissor line stays with the
  // recipient, the part below is cut off. The flexible space before the footer takes up the height
  // left over and so keeps the footer at the bottom. The two titles in the header are fixed Latin
  // and Polish texts and do not follow the language.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildActHeader(configuration, context,
                                           QStringLiteral("Notificatio de Matrimonio Contracto (can. 1122 CIC)"),
                                           QStringLiteral("ZAWIADOMIENIE O ZAWARCIU MAŁŻEŃSTWA"),
                                           ActReference{m.certificateNumber, m.marriageDate.date().year(), {}, {}, {}},
                                           52),
      pdf::spacer(12),
      printout::label(noticeText(kNoticeOpening, lang), printout::look(9.5, false, printout::kSlate)),
      pdf::spacer(10),
      table,
      pdf::spacer(10),
      printout::label(noticeText(kNoticeRequest, lang), request),
      pdf::spacer(10),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, &role),
      pdf::spacer(8),
      printout::scissorLine(19, 7, noticeText(kNoticeSection, lang), QStringLiteral("scissors")),
      pdf::spacer(6),
      slip,
      pdf::flexSpace(),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, lang),
  };
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  // The whole column goes on one A4 sheet, so longer texts or additional rows use up the flexible
  // space and have to fit within it.
  return printout::singleSheet(QStringLiteral("ZAWIADOMIENIE O ZAWARCIU MAŁŻEŃSTWA"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 380, 0.06, framed);
}

}  // namespace sarvel
