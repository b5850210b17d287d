/*
 * Prints the certificates of both godparents of one baptism on a shared page, one half for each.
 * The two halves come from the same layout function, called with a different person, titles and a
 * flag for the godmother, and each is complete with its own header, attestation, signature and
 * footer. The attestation is a fixed sentence chosen by language and flag, while the name and the
 * address come from the record. The page is assembled and rendered here directly, because it joins
 * two columns instead of framing one.
 */
#include "features/printouts/presentation/services/godparent_certificate_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// Each language has two whole sentences instead of one pattern with inserted words, because the
// sex can change several words at once: Polish has "wierzącą", "katoliczką" and "ukończyła"
// against "wierzącym", "katolikiem" and "ukończył". A change of content therefore has to be made
// in both branches. The language and the flag are the only inputs; no value of the record enters
// the text.
QString godparentAttestation(const QString &lang, bool godmother) {
  if (lang == QLatin1String("en"))
    return godmother
               ? QStringLiteral("The above-mentioned person is a believing and practicing Catholic, has reached the age "
                                "of sixteen and has received the Sacrament of Confirmation; she is qualified to undertake "
                                "the role of godmother in accordance with the Code of Canon Law (can. 874 § 1 CIC).")
               : QStringLiteral("The above-mentioned person is a believing and practicing Catholic, has reached the age "
                                "of sixteen and has received the Sacrament of Confirmation; he is qualified to undertake "
                                "the role of godfather in accordance with the Code of Canon Law (can. 874 § 1 CIC).");
  // The Italian subject is the feminine noun "persona", and the French one below is "personne", so
  // the agreement is feminine for both sexes. Only the words madrina and padrino, or marraine and
  // parrain, differ.
  if (lang == QLatin1String("it"))
    return godmother
               ? QStringLiteral("La persona sopra indicata è cattolica credente e praticante, ha compiuto i sedici anni "
                                "di età e ha ricevuto il Sacramento della Confermazione; è idonea ad assumere l'ufficio "
                                "di madrina a norma del Codice di Diritto Canonico (can. 874 § 1 CIC).")
               : QStringLiteral("La persona sopra indicata è cattolica credente e praticante, ha compiuto i sedici anni "
                                "di età e ha ricevuto il Sacramento della Confermazione; è idonea ad assumere l'ufficio "
                                "di padrino a norma del Codice di Diritto Canonico (can. 874 § 1 CIC).");
  if (lang == QLatin1String("fr"))
    return godmother
               ? QStringLiteral("La personne susmentionnée est catholique croyante et pratiquante, a atteint l'âge de "
                                "seize ans et a reçu le sacrement de Confirmation ; elle est apte à assumer la charge de "
                                "marraine selon le Code de Droit Canonique (can. 874 § 1 CIC).")
               : QStringLiteral("La personne susmentionnée est catholique croyante et pratiquante, a atteint l'âge de "
                                "seize ans et a reçu le sacrement de Confirmation ; elle est apte à assumer la charge de "
                                "parrain selon le Code de Droit Canonique (can. 874 § 1 CIC).");
  // In Latin the subject itself changes, from "Supra dicta persona" to "Supra dictus", and the
  // adjectives and participles follow it.
  if (lang == QLatin1String("la"))
    return godmother
               ? QStringLiteral("Supra dicta persona est fidelis catholica, vitam congruam ducit, decimum sextum aetatis "
                                "annum explevit et Sacramento Confirmationis munita est; munus matrinae suscipere valet "
                                "ad normam can. 874 § 1 CIC.")
               : QStringLiteral("Supra dictus est fidelis catholicus, vitam congruam ducit, decimum sextum aetatis annum "
                                "explevit et Sacramento Confirmationis munitus est; munus patrini suscipere valet ad "
                                "normam can. 874 § 1 CIC.");
  // Reached for Polish and for any code not tested above, so an unknown language still gives a
  // full attestation.
  return godmother
             ? QStringLiteral("Wymieniona wyżej jest wierzącą i praktykującą katoliczką, ukończyła 16. rok życia i "
                              "przyjęła Sakrament Bierzmowania; może pełnić funkcję matki chrzestnej zgodnie z wymogami "
                              "Kodeksu Prawa Kanonicznego (kan. 874 § 1 KPK).")
             : QStringLiteral("Wymieniony wyżej jest wierzącym i praktykującym katolikiem, ukończył 16. rok życia i "
                              "przyjął Sakrament Bierzmowania; może pełnić funkcję ojca chrzestnego zgodnie z wymogami "
                              "Kodeksu Prawa Kanonicznego (kan. 874 § 1 KPK).");
}

// A godparent without a name or an address still gets a complete half, with the default text in
// the empty fields. The flag affects only the attestation, so the titles passed in must match it.
pdf::BoxPtr godparentHalf(const Godparent &person, bool godmother, const ParishConfiguration &configuration,
                          const DocumentContext &context, const QString &latinTitle, const QString &polishTitle) {
  const QString lang = context.lang();
  const bool latin = lang == QLatin1String("la");
  // Unlike buildField(), this helper is given no language, so the captions are translated with
  // getFieldLabel() before they are passed in.
  const auto field = [](const QString &label, const QString &sub, const QString &value) {
    return printout::smallField(label, sub, value, 8, 8.5, QMarginsF(6, 2.5, 6, 2.5));
  };
  pdf::TextLook attestation = printout::look(7.2, false, printout::kSlate, Qt::AlignJustify);
  // The line spacing is a separate member of the text look and is not among the values passed to
  // look(), so it is set afterwards.
  attestation.lineHeight = printout::kNoteSpacing;
  // Declared outside the column because the signature section takes its address. Only Latin passes
  // it; the other languages pass null.
  const QString parochus = QStringLiteral("Parochus");
  // The sizes and gaps are smaller than a full page would need, as two of these columns share one
  // sheet. The flexible space after the attestation keeps the signature and the footer at the foot
  // of the half, however long the sentence is in the chosen language.
  return pdf::column({
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context, latinTitle, polishTitle, std::nullopt, 36),
      pdf::spacer(6),
      field(PrintoutI18n::getFieldLabel(QStringLiteral("Imię i nazwisko"), lang),
            latin ? QStringLiteral("In Nomine Domini") : QStringLiteral("Nomen et cognomen"),
            printout::valueOr(printout::joinName(person.firstName(), person.lastName()), DocumentDefaults::noName())),
      pdf::spacer(4),
      field(PrintoutI18n::getFieldLabel(QStringLiteral("Adres zamieszkania"), lang),
            latin ? QStringLiteral("In Nomine Domini") : QStringLiteral("Domicilium"),
            printout::valueOr(person.address(), DocumentDefaults::noName())),
      pdf::spacer(5),
      printout::panel(printout::label(godparentAttestation(lang, godmother), attestation, QStringLiteral("attestation")),
                      QMarginsF(6, 4, 6, 4), 0.5, 3),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature,
                                                     latin ? &parochus : nullptr),
      pdf::spacer(4),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language),
  });
}

}  // namespace

GeneratedDocument GodparentCertificateGenerator::generate(const Baptism &b, const ParishConfiguration &configuration,
                                                          const DocumentContext &context) {
  pdf::FixedPageDocument document;
  document.setTitle(QStringLiteral("ŚWIADECTWO RODZICA CHRZESTNEGO"));
  // The person, the flag and the titles have to change together, since nothing in godparentHalf()
  // checks that they agree. The godmother's half is passed first and the godfather's second.
  document.addPage(printout::halvesSheet(
      godparentHalf(b.godmother(), true, configuration, context, QStringLiteral("Testimonium Matrinae"),
                    QStringLiteral("ŚWIADECTWO MATKI CHRZESTNEJ")),
      godparentHalf(b.godfather(), false, configuration, context, QStringLiteral("Testimonium Patrini"),
                    QStringLiteral("ŚWIADECTWO OJCA CHRZESTNEGO"))));
  // Rendering comes last, once the title and the only page are in the document.
  return printout::render(document);
}

}  // namespace sarvel
