#include "features/intentions/printouts/series_receipt_pdf_generator.h"

#include <QLocale>
#include <QStringList>

namespace sarvel {

QString toString(IntentionSeriesType type) {
  switch (type) {
    case IntentionSeriesType::gregorian: return QStringLiteral("IntentionSeriesType.gregorian");
    case IntentionSeriesType::supplicatory: return QStringLiteral("IntentionSeriesType.supplicatory");
    case IntentionSeriesType::collective: return QStringLiteral("IntentionSeriesType.collective");
  }
  return {};
}

}  // namespace sarvel

namespace sarvel::printouts {

namespace {

namespace pdf = platform::pdf;

struct SeriesReceiptTexts {
  QString title, subtitle, badge, donorLabel, contentLabel, stipendLabel, gridHeading, noteHeading, note, priestRole;
};

SeriesReceiptTexts seriesReceiptTexts(IntentionSeriesType type, bool latin) {
  SeriesReceiptTexts t;
  t.title = latin ? QStringLiteral("RECEPTUM INTENTIONIS MISSAE") : QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ");
  t.subtitle = latin ? QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ") : QStringLiteral("Receptum Intentionis Missae");
  t.badge = IntentionReceiptPdfGenerator::badgeText(type, latin ? QStringLiteral("la") : QStringLiteral("pl"));
  t.donorLabel = latin ? QStringLiteral("Offerens: ") : QStringLiteral("Ofiarodawca: ");
  t.contentLabel = latin ? QStringLiteral("Intentio: ") : QStringLiteral("Treść intencji: ");
  t.stipendLabel = latin ? QStringLiteral("Stipendium: ") : QStringLiteral("Złożona ofiara: ");
  t.gridHeading = latin ? QStringLiteral("Tabula celebrationis Missarum:") : QStringLiteral("Harmonogram odprawiania Mszy Świętych:");
  t.priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis duszpasterza");
  switch (type) {
    case IntentionSeriesType::gregorian:
      t.noteHeading = latin ? QStringLiteral("De Missis Gregorianis (can. 904 CIC):")
                            : QStringLiteral("Wskazania duszpasterskie – Msze Gregoriańskie:");
      t.note = latin ? QStringLiteral("Triginta Missae pro uno eodemque defuncto per triginta dies continuos celebrantur. Fidelis "
                                      "oratione et Sacrificio Christi animam defuncti misericordiae Divinae commendat.")
                     : QStringLiteral("Trzydzieści Mszy Świętych odprawianych jest w intencji jednego zmarłego przez kolejne 30 "
                                      "dni. Praktyka ta ma wielowiekową tradycję w Kościele i wyprasza łaskę darowania kar "
                                      "czyśćcowych.");
      break;
    case IntentionSeriesType::supplicatory:
      t.noteHeading = latin ? QStringLiteral("De Missis Supplicatoriis:")
                            : QStringLiteral("Wskazania duszpasterskie – Msze Suplikacyjne:");
      t.note = latin ? QStringLiteral("Septem Missae pro speciali intentione vel gratiarum actione celebrantur.")
                     : QStringLiteral("Cykl 7 Mszy Świętych odprawianych dzień po dniu w szczególnej intencji błagalnej lub "
                                      "dziękczynnej.");
      break;
    case IntentionSeriesType::collective:
      t.noteHeading = latin ? QStringLiteral("De Missis Collectivis:")
                            : QStringLiteral("Wskazania duszpasterskie – Intencje Zbiorcze:");
      t.note = latin ? QStringLiteral("Missa collectiva cum pluribus intentionibus fidelium celebratur.")
                     : QStringLiteral("Intencja zbiorcza łączona jest ze wspólnymi modlitwami wiernych podczas uroczystych "
                                      "nabożeństw.");
      break;
  }
  return t;
}

QColor seriesReceiptBadgeFill(IntentionSeriesType type) {
  switch (type) {
    case IntentionSeriesType::gregorian: return QColor(0x1E, 0x29, 0x3B);
    case IntentionSeriesType::supplicatory: return QColor(0x43, 0x38, 0xCA);
    case IntentionSeriesType::collective: return QColor(0x0F, 0x76, 0x6E);
  }
  return Qt::black;
}

// A bold label and its value as one text, wrapping within the panel.
pdf::BoxPtr detailRow(const QString &label, QColor labelColour, const QString &value, bool boldValue, qreal size,
                      QString id) {
  pdf::TextLook l = printout::look(size, false, QColor(0x0F, 0x17, 0x2A));
  return pdf::runs({pdf::TextRun{label, true, std::nullopt, labelColour},
                    pdf::TextRun{value, boldValue, std::nullopt, std::nullopt}},
                   l, std::move(id));
}

// Three equal columns filled row by row; a cell after the last date stays empty.
pdf::BoxPtr scheduleGrid(const QStringList &cells) {
  const QColor line(0xE2, 0xE8, 0xF0);
  std::vector<pdf::BoxPtr> rows;
  const int count = int((cells.size() + 2) / 3);
  for (int r = 0; r < count; ++r) {
    std::vector<pdf::BoxPtr> row;
    for (int c = 0; c < 3; ++c) {
      const int k = 3 * r + c;
      pdf::BoxPtr content = pdf::spacer(0);
      if (k < cells.size())
        content = pdf::runs({pdf::TextRun{QString::number(k + 1) + QStringLiteral(". "), true, std::nullopt,
                                          printout::kSlate},
                             pdf::TextRun{cells[k], false, std::nullopt, std::nullopt}},
                            printout::look(7.5, false, printout::kSlate33, Qt::AlignLeft, 0, 1),
                            QStringLiteral("mass:%1").arg(k + 1));
      int sides = Qt::RightEdge | Qt::BottomEdge;
      if (c == 0) sides |= Qt::LeftEdge;
      if (r == 0) sides |= Qt::TopEdge;
      row.push_back(pdf::frame(content, QMarginsF(4, 2, 4, 2), 0.5, line, 0, sides));
    }
    rows.push_back(pdf::row(std::move(row), {1, 1, 1}));
  }
  return pdf::column(std::move(rows), 0, QStringLiteral("schedule"));
}

}  // namespace

QString IntentionReceiptPdfGenerator::badgeText(IntentionSeriesType type, const QString &documentLanguage) {
  const bool latin = documentLanguage == QStringLiteral("la");
  switch (type) {
    case IntentionSeriesType::gregorian:
      return latin ? QStringLiteral("MISSAE GREGORIANAE (30 dies continui)")
                   : QStringLiteral("CYKL MSZY ŚWIĘTYCH GREGORIAŃSKICH (30 Mszy ciągłych)");
    case IntentionSeriesType::supplicatory:
      return latin ? QStringLiteral("MISSAE SUPPLICATORIAE (7 dies)")
                   : QStringLiteral("CYKL MSZY ŚWIĘTYCH SUPLIKACYJNYCH (7 Mszy ciągłych)");
    case IntentionSeriesType::collective:
      return latin ? QStringLiteral("INTENTIO COLLECTIVA / PERPETUA") : QStringLiteral("INTENCJA MSZALNA ZBIORCZA / WIECZYSTA");
  }
  return {};
}

QByteArray IntentionReceiptPdfGenerator::generate(const ParishConfiguration &parish, const IntentionReceiptData &data,
                                                  const QString &documentLanguage) {
  DocumentContext context;
  context.language = documentLanguage;
  return generateDocument(parish, data, context).bytes;
}

GeneratedDocument IntentionReceiptPdfGenerator::generateDocument(const ParishConfiguration &parish,
                                                                 const IntentionReceiptData &data,
                                                                 const DocumentContext &context) {
  const bool latin = context.lang() == QLatin1String("la");
  const SeriesReceiptTexts t = seriesReceiptTexts(data.seriesType, latin);

  auto badgeText = printout::label(t.badge, printout::look(9.5, true, Qt::white, Qt::AlignHCenter, 0.5),
                                   QStringLiteral("seriesBadge"));
  auto badge = pdf::frame(badgeText, QMarginsF(14, 4, 14, 4), 0, Qt::transparent, 6);
  badge->fill = seriesReceiptBadgeFill(data.seriesType);
  auto badgeLine = pdf::column({badge}, 0, {}, pdf::CrossAxis::Center);

  std::vector<pdf::BoxPtr> details{
      detailRow(t.donorLabel, printout::kSlate, data.donor, false, 9.5, QStringLiteral("donor")), pdf::spacer(4),
      detailRow(t.contentLabel, printout::kSlate, data.content, true, 9.5, QStringLiteral("content"))};
  if (data.stipend && *data.stipend > 0) {
    details.push_back(pdf::spacer(4));
    details.push_back(detailRow(t.stipendLabel, QColor(0x47, 0x55, 0x69),
                                QString::number(*data.stipend, 'f', 2) + QStringLiteral(" PLN"), false, 9,
                                QStringLiteral("stipend")));
  }
  auto detailsPanel = printout::panel(pdf::column(std::move(details)), QMarginsF(10, 10, 10, 10), 0.8, 6,
                                      QStringLiteral("details"));

  pdf::BoxPtr grid;
  if (data.dates.empty()) {
    grid = printout::label(QStringLiteral("Harmonogram ustalany indywidualnie w zakrystii."),
                           printout::look(8.5, false, printout::kGrey61), QStringLiteral("schedule"));
  } else {
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    QStringList cells;
    for (std::size_t i = 0; i < data.dates.size() && i < 30; ++i)
      cells << polish.toString(data.dates[i].toLocalTime(), QStringLiteral("dd.MM.yyyy (HH:mm)"));
    grid = scheduleGrid(cells);
  }

  pdf::TextLook noteText = printout::look(7.2, false, QColor(0x78, 0x35, 0x0F));
  noteText.lineHeight = 1.2;
  auto note = pdf::frame(pdf::column({printout::label(t.noteHeading, printout::look(8.5, true, QColor(0x92, 0x40, 0x0E))),
                                      pdf::spacer(2), printout::label(t.note, noteText)}),
                         QMarginsF(8, 8, 8, 8), 0.6, QColor(0xFD, 0xE6, 0x8A), 6, 0, QStringLiteral("pastoralNote"));
  note->fill = QColor(0xFE, 0xF3, 0xC7);

  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(parish, context, QStringLiteral("Receptum Intentionis Missae"),
                                                QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ"),
                                                std::nullopt, 52),
      pdf::spacer(10),
      badgeLine,
      pdf::spacer(12),
      detailsPanel,
      pdf::spacer(10),
      printout::label(t.gridHeading, printout::look(9.5, true, printout::kSlate)),
      pdf::spacer(4),
      grid,
      pdf::spacer(10),
      note,
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(parish, context, context.assets.signature, &t.priestRole),
      pdf::spacer(8),
      PrintoutFooterStyles::buildOfficialSarvelFooter(parish, context.language),
  };
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  return printout::singleSheet(QStringLiteral("POTWIERDZENIE PRZYJĘCIA INTENCJI MSZALNEJ"), pdf::PageFormat::A4Portrait,
                               16, context.assets.watermark, 340, 0.05, framed);
}

}  // namespace sarvel::printouts
