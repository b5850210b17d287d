/*
 * Stacks the memorial as one vertical column of boxes and sets it in a frame on a single sheet.
 * The language code of the context picks the verse, the sentence lines, the baptism note and the
 * role under the signature, while the two titles stay Latin and Polish. The texts are resolved
 * first, then the boxes are added from top to bottom, so the order of insertion is the order on
 * paper. No state is kept between calls: the result depends on the record, the parish
 * configuration and the context passed in.
 */
#include "features/printouts/presentation/services/first_communion_certificate_generator.h"

#include <QLocale>

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/domain/first_communion_print_data.h"
#include "features/printouts/presentation/utils/printout_i18n.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// Finished sentences, with the date and the parish name already joined in, so that generate() only
// has to place and style them.
struct CommunionLines {
  QString verse;
  QString date;
  QString church;
  QString received;
};

// A language other than en, it, fr or la falls through to the Polish texts at the end, so an
// unknown or empty code still fills the four lines. The parish name is appended exactly as given.
CommunionLines communionLines(const QString &lang, const QDate &day, const QString &parish) {
  // QLocale supplies the month name in the wanted language: 12 May 2024 becomes "On 12 May 2024"
  // in English and "Dnia 12 maja 2024 roku" in Polish. An invalid date gives an empty string,
  // which leaves only the words around it.
  const auto written = [&day](const char *locale) {
    return QLocale(QString::fromLatin1(locale)).toString(day, QStringLiteral("d MMMM yyyy"));
  };
  if (lang == QLatin1String("en"))
    return {QStringLiteral("“I am the living bread that came down from heaven. Whoever eats this bread will live "
                           "forever.” (Jn 6:51)"),
            QStringLiteral("On ") + written("en_US"), QStringLiteral("in the Parish Church of: ") + parish,
            QStringLiteral("solemnly received First Holy Communion:")};
  if (lang == QLatin1String("it"))
    return {QStringLiteral("«Io sono il pane vivo, disceso dal cielo. Se uno mangia di questo pane vivrà in eterno.» "
                           "(Gv 6, 51)"),
            QStringLiteral("In data ") + written("it_IT"), QStringLiteral("nella Chiesa Parrocchiale di: ") + parish,
            QStringLiteral("ha ricevuto solennemente la Prima Comunione:")};
  if (lang == QLatin1String("fr"))
    return {QStringLiteral("« Moi, je suis le pain vivant, qui est descendu du ciel : si quelqu'un mange de ce pain, il "
                           "vivra éternellement. » (Jn 6, 51)"),
            QStringLiteral("Le ") + written("fr_FR"), QStringLiteral("en l'Église Paroissiale de : ") + parish,
            QStringLiteral("a reçu solennellement la Première Communion :")};
  // Latin takes its month name from the Polish locale, so the same day reads "Die 12 maja 2024".
  if (lang == QLatin1String("la"))
    return {QStringLiteral("„Ego sum panis vivus, qui de caelo descendi. Si quis manducaverit ex hoc pane, vivet in "
                           "aeternum.” (Io 6, 51)"),
            QStringLiteral("Die ") + written("pl_PL"), QStringLiteral("in Ecclesia Paroeciali: ") + parish,
            QStringLiteral("ad Primam Sanctam Communionem admissus(a) est:")};
  return {QStringLiteral("„Ja jestem chlebem żywym, który zstąpił z nieba. Jeśli kto spożywa ten chleb, będzie żył na "
                         "wieki.” (J 6, 51)"),
          QStringLiteral("Dnia ") + written("pl_PL") + QStringLiteral(" roku"),
          QStringLiteral("w Kościele Parafialnym pw. ") + parish,
          QStringLiteral("do Pierwszej Komunii Świętej uroczyście przystąpił(a):")};
}

// A missing part is replaced by three dots so that the sentence stays whole: a date without a
// parish gives "Baptized on 03.02.2015 in the parish of: ...". An invalid date counts as missing.
// A parish that is present but empty is kept as it is, because value_or() replaces only an absent
// one.
QString baptismNote(const std::optional<QDate> &date, const std::optional<QString> &parish, const QString &lang) {
  const QString d = date && date->isValid() ? date->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("...");
  const QString p = parish.value_or(QStringLiteral("..."));
  if (lang == QLatin1String("en")) return QStringLiteral("Baptized on ") + d + QStringLiteral(" in the parish of: ") + p;
  if (lang == QLatin1String("it"))
    return QStringLiteral("Battezzato(a) il ") + d + QStringLiteral(" nella parrocchia di: ") + p;
  if (lang == QLatin1String("fr"))
    return QStringLiteral("Baptisé(e) le ") + d + QStringLiteral(" dans la paroisse de : ") + p;
  if (lang == QLatin1String("la")) return QStringLiteral("Baptizatus(a) die ") + d + QStringLiteral(" in paroecia: ") + p;
  return QStringLiteral("Ochrzczony(a) dnia ") + d + QStringLiteral(" w parafii: ") + p;
}

}  // namespace

GeneratedDocument FirstCommunionCertificateGenerator::generate(const FirstCommunionData &data,
                                                               const ParishConfiguration &configuration,
                                                               const DocumentContext &context) {
  const QString lang = context.language;
  const CommunionLines lines = communionLines(lang, data.communionDate.date(), data.parishName);
  pdf::TextLook verseLook = printout::look(9.5, false, QColor(0x92, 0x40, 0x0E), Qt::AlignHCenter);
  verseLook.italic = true;
  // The box is held in a variable because its fill is set separately, after the frame with its
  // border has been made.
  auto verse = pdf::frame(printout::label(lines.verse, verseLook, QStringLiteral("verse")), QMarginsF(20, 8, 20, 8), 0.6,
                          QColor(0xFD, 0xE6, 0x8A), 6);
  verse->fill = QColor(0xFE, 0xF3, 0xC7);
  // Qt::BottomEdge limits the border to one side, which turns the frame into a rule under the
  // name.
  auto name = pdf::frame(printout::label(data.childFullName, printout::look(22, true, printout::kSlate, Qt::AlignHCenter, 0.5),
                                         QStringLiteral("childName")),
                         QMarginsF(32, 8, 32, 8), 1.5, QColor(0xFF, 0x8F, 0x00), 0, Qt::BottomEdge);
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context,
                                                QStringLiteral("Testimonium Primae Communionis Sanctae"),
                                                QStringLiteral("PAMIĄTKA PIERWSZEJ KOMUNII ŚWIĘTEJ"), std::nullopt, 52),
      pdf::spacer(14),
      verse,
      pdf::spacer(16),
      printout::label(lines.date, printout::look(12, true, printout::kSlate, Qt::AlignHCenter), QStringLiteral("dateLine")),
      pdf::spacer(6),
      printout::label(lines.church, printout::look(11, false, printout::kSlate33, Qt::AlignHCenter)),
      pdf::spacer(14),
      printout::label(lines.received, printout::look(11, false, QColor(0x47, 0x55, 0x69), Qt::AlignHCenter)),
      pdf::spacer(10),
      // The name's gold rule is as wide as the name.
      pdf::column({name}, 0, {}, pdf::CrossAxis::Center),
      pdf::spacer(14),
  };
  // One known value is enough for the note, since baptismNote() puts dots for the other. With
  // neither, the line is left out altogether.
  if (data.baptismPlace || data.baptismDate)
    column.push_back(printout::label(baptismNote(data.baptismDate, data.baptismPlace, lang),
                                     printout::look(9.5, false, printout::kGrey61, Qt::AlignHCenter),
                                     QStringLiteral("baptismNote")));
  // The flexible space takes up the height that is left, so the signature and the footer stay at
  // the foot of the page with or without the baptism note.
  column.push_back(pdf::flexSpace());
  const QString parochus = QStringLiteral("Parochus");
  // Latin prints "Parochus" even when a celebrant is recorded; the other languages pass the
  // celebrant, or null without one. The pointer refers to the local string or into the record, so
  // both must outlive the call below.
  const QString *role = lang == QLatin1String("la") ? &parochus : (data.celebrant ? &*data.celebrant : nullptr);
  column.push_back(PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, role));
  column.push_back(pdf::spacer(10));
  column.push_back(PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, lang));
  // The column is moved into the frame, so no box can be added after this point.
  auto framed = PrintoutFrameStyles::buildGoldCommunionFrame(pdf::column(std::move(column)));
  return printout::singleSheet(QStringLiteral("PAMIĄTKA PIERWSZEJ KOMUNII ŚWIĘTEJ"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 380, 0.06, framed);
}

}  // namespace sarvel
