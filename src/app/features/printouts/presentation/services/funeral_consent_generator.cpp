/*
 * Writes the permission for a funeral outside the parish: a declaration naming the deceased, two
 * fields, a panel of tick boxes and, if there are any, pastoral notes. The name and the residence
 * are settled first, because each is used in the declaration and again as a field. The tick panel
 * is built next as a separate box, and the column then takes these pieces in reading order. The
 * declaration and the headings follow the document's language, while the captions of the fields
 * are supplied in Polish or Latin.
 */
#include "features/printouts/presentation/services/funeral_consent_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// Puts a small square and its caption in one row. The frame needs some content in either state, so
// an unticked square holds a spacer of size zero in place of the mark.
pdf::BoxPtr funeralTickBox(bool ticked, const QString &text) {
  auto square = pdf::frame(ticked ? printout::label(QStringLiteral("✓"),
                                                    printout::look(8.5, false, printout::kSlate, Qt::AlignHCenter))
                                  : pdf::spacer(0),
                           QMarginsF(0, 0, 0, 0), 0.8, printout::kSlate, 2);
  // The fixed size keeps ticked and unticked squares equal; without it, the square would follow
  // its content and the empty one would shrink.
  square->width = 12;
  square->height = 12;
  auto r = pdf::row({square, printout::label(text, printout::look(8, false, printout::kSlate33))}, {}, 5);
  // Centring across the row keeps the small caption level with the taller square.
  r->crossAxis = pdf::CrossAxis::Center;
  return r;
}

}  // namespace

GeneratedDocument FuneralConsentGenerator::generate(const Funeral &f, const ParishConfiguration &configuration,
                                                    const DocumentContext &context) {
  const QString lang = context.language;
  const bool latin = lang == QLatin1String("la");
  const QString dash = DocumentDefaults::noName();
  const auto &fields = FuneralKind::fields();
  // The name is taken by role, so this code does not depend on which members of the record hold
  // its two parts.
  const QString name = printout::joinName(registers::roleText(fields, f, registers::FieldRole::FirstName),
                                          registers::roleText(fields, f, registers::FieldRole::LastName));
  const QString placeOfDeath = registers::roleText(fields, f, registers::FieldRole::DeathPlace);
  // The place of death fills the residence, and the city of the parish stands in when it is empty.
  // With an empty place and the city Tarnów, both the declaration and the field show Tarnów.
  const QString residence = !placeOfDeath.isEmpty() ? placeOfDeath : configuration.addressCity().value_or(QString());
  // An empty fallback makes absent notes testable with isEmpty(), which later decides whether
  // their field appears.
  const QString notes = printout::valueOr(f.notes, QString());
  // The name is set in the middle of a sentence, so an empty one would leave a hole there; the
  // default closes it in the declaration and in the field alike.
  const QString shownName = name.isEmpty() ? dash : name;
  // This value serves only the brackets in the declaration. When neither a place of death nor a
  // city is known it becomes the name of the parish, while the residence field shows the default.
  const QString where = residence.isEmpty() ? configuration.name() : residence;
  // The conditions are tried in order, and any language other than Latin, English, French or
  // Italian ends in Polish. The Latin sentence uses only the name; the other four also put the
  // place in brackets. Spaces, commas and brackets around the inserted values belong to the
  // literals, so an edit must keep them at the joints: "(" + "Tarnów" + "), to be held" reads
  // "(Tarnów), to be held".
  const QString paragraph =
      latin ? QStringLiteral("Hisce litteris testamur atque licentiam libenter concedimus, ut exsequiae ecclesiasticae "
                             "piae memoriae ") +
                  shownName +
                  QStringLiteral(", in hac paroecia domicilium habentis, in alia paroecia legitime ac christiano ritu "
                                 "celebrentur ad normam can. 1177 § 2 CIC.")
      : lang == QLatin1String("en")
          ? QStringLiteral("I hereby certify and give permission for the Catholic funeral of the late ") + shownName +
                QStringLiteral(", resident within this parish (") + where +
                QStringLiteral("), to be held outside the parish of permanent residence (in accordance with can. 1177 "
                               "§ 2 of the Code of Canon Law).")
      : lang == QLatin1String("fr")
          ? QStringLiteral("Je certifie et autorise par la présente que les obsèques catholiques de feu(e) ") +
                shownName + QStringLiteral(", domicilié(e) sur le territoire de cette paroisse (") + where +
                QStringLiteral("), soient célébrées hors de la paroisse de domicile (selon le can. 1177 § 2 du Code de "
                               "Droit Canonique).")
      : lang == QLatin1String("it")
          ? QStringLiteral("Con la presente attesto e autorizzo che le esequie cattoliche del defunto / della defunta ") +
                shownName + QStringLiteral(", residente nel territorio di questa parrocchia (") + where +
                QStringLiteral("), siano celebrate fuori dalla parrocchia di residenza (a norma del can. 1177 § 2 del "
                               "Codice di Diritto Canonico).")
          : QStringLiteral("Niniejszym zaświadczam i wyrażam zgodę, aby pogrzeb katolicki śp. ") + shownName +
                QStringLiteral(", zamieszkałego(ej) na terenie tutejszej parafii (") + where +
                QStringLiteral("), odbył się poza parafią stałego zamieszkania (zgodnie z kan. 1177 § 2 Kodeksu "
                               "Prawa Kanonicznego).");
  // Both pairs of captions are passed at each call and the flag picks one, so a new field needs
  // four texts. They are decoded as UTF-8 because of the Polish letters.
  const auto field = [&lang, latin](const char *pl, const char *plSub, const char *la, const char *laSub,
                                    const QString &value) {
    return PrintoutFieldStyles::buildField(QString::fromUtf8(latin ? la : pl), QString::fromUtf8(latin ? laSub : plSub),
                                           value, lang);
  };
  // The position in this list decides the mark, since the loop below ticks by index: 0, 1 and 2
  // are ticked and 3 is not. Reordering the entries, or inserting one before the last, would
  // change which captions carry a tick.
  const QStringList boxes{
      printout::inLanguage(lang, "Sakrament Pokuty", "Poenitentia (Spowiedź)", "Sacrament of Penance", "Pénitence",
                           "Penitenza"),
      printout::inLanguage(lang, "Komunia Święta", "Eucharistia (Komunia św.)", "Holy Communion", "Sainte Communion",
                           "Santa Comunione"),
      printout::inLanguage(lang, "Namaszczenie Chorych", "Unctio infirmorum", "Anointing of the Sick",
                           "Onction des malades", "Unzione degli infermi"),
      printout::inLanguage(lang, "Wiatyk", "Viaticum (Wiatyk)", "Viaticum", "Viatique", "Viatico")};
  std::vector<pdf::BoxPtr> ticks;
  // The first three are always ticked, the viaticum never: the record does not say.
  for (int i = 0; i < boxes.size(); ++i) ticks.push_back(funeralTickBox(i < 3, boxes[i]));
  // The row has no fixed gap; the free width is shared out between the boxes, so captions of
  // different length in each language still span the panel.
  auto tickRow = pdf::row(std::move(ticks), {}, 0, pdf::MainAxis::SpaceBetween);
  auto sacraments = printout::panel(
      pdf::column({printout::label(printout::inLanguage(lang, "ZAOPATRZENIE SAKRAMENTAMI ŚW. PRZED ŚMIERCIĄ",
                                                        "SACRAMENTA ANTE MORTEM RECEPTA",
                                                        "SACRAMENTS RECEIVED BEFORE DEATH",
                                                        "SACREMENTS REÇUS AVANT LA MORT",
                                                        "SACRAMENTI RICEVUTI PRIMA DELLA MORTE"),
                                   printout::look(8.5, true, printout::kSlate)),
                   pdf::spacer(6), tickRow}),
      QMarginsF(10, 10, 10, 10), 0.6, 4, QStringLiteral("sacraments"));
  // Kept as a named local because its address is passed to the signature section further down.
  const QString priestRole = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis proboszcza");
  // The part of the page that does not depend on the notes. The residence is trimmed for its test
  // here, so a value made only of blanks prints the default in the field.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context, QStringLiteral("Licentia Sepulturae Extra Paroeciam"),
                                                QStringLiteral("ZGODA NA POGRZEB POZA PARAFIĄ"), std::nullopt, 54),
      pdf::spacer(14),
      printout::declaration(printout::inLanguage(lang, "OŚWIADCZENIE I ZGODA NA POGRZEB",
                                                 "DECLARATIO ET LICENTIA SEPULTURAE",
                                                 "DECLARATION AND PERMISSION FOR THE FUNERAL",
                                                 "DÉCLARATION ET AUTORISATION D'OBSÈQUES",
                                                 "DICHIARAZIONE E AUTORIZZAZIONE ALLE ESEQUIE"),
                            paragraph, QMarginsF(12, 12, 12, 12), 0.8, 6, 9.5),
      pdf::spacer(12),
      field("Imię i nazwisko zmarłego(ej)", "Nomen et cognomen", "Nomen et cognomen defuncti", "Imię i nazwisko",
            shownName),
      pdf::spacer(8),
      field("Ostatnie miejsce zamieszkania", "Domicilium", "Domicilium defuncti", "Miejsce zamieszkania",
            residence.trimmed().isEmpty() ? dash : residence),
      pdf::spacer(10),
      sacraments,
  };
  // The gap and the field are added as a pair, so without notes the panel is followed directly by
  // the flexible space.
  if (!notes.isEmpty()) {
    column.push_back(pdf::spacer(8));
    column.push_back(field("Uwagi duszpasterskie", "Adnotationes", "Adnotationes", "Uwagi", notes));
  }
  // This must come after the optional notes: it absorbs the remaining height and so holds the
  // signature and the footer at the bottom in both cases.
  column.push_back(pdf::flexSpace());
  column.push_back(
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature, &priestRole));
  column.push_back(pdf::spacer(10));
  column.push_back(PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, lang));
  // From here on the column is empty, as its boxes have been moved into the frame.
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  return printout::singleSheet(QStringLiteral("ZGODA NA POGRZEB POZA PARAFIĄ"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 380, 0.06, framed);
}

}  // namespace sarvel
