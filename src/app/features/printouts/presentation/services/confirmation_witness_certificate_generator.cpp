/*
 * Certifies that a confirmation witness is fit for the role, on one framed A4 page. witnessTexts
 * supplies the four texts that change with the language, and generate arranges them around the
 * names of witness and candidate taken from the confirmation record. The Latin and Polish titles
 * in the header stay the same in all languages.
 */
#include "features/printouts/presentation/services/confirmation_witness_certificate_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

// The certificate's own texts, by the lower-cased language.
struct WitnessTexts {
  // The first two members are field labels, the last two whole paragraphs. The returns below fill
  // them by position, so their order must not change.
  const char *sponsor;
  const char *candidate;
  const char *guidance;
  const char *attestation;
};

// Matches the language code exactly, so it needs the lower-cased form that generate passes. The
// struct holds pointers to string literals, which last for the whole run, so returning it by value
// leaves nothing dangling.
WitnessTexts witnessTexts(const QString &lang) {
  if (lang == QLatin1String("en"))
    return {"Confirmation Witness / Sponsor", "Candidate for Confirmation",
            "The sponsor for confirmation should be a person of mature faith and an example of Christian life, "
            "assisting the candidate to lead a Christian life in harmony with confirmation and to fulfill faithfully "
            "the obligations connected with it.",
            "I hereby certify that the above-mentioned person is a believing and practicing Catholic, has received the "
            "Sacrament of Confirmation and lives a life in accordance with the faith; he/she is qualified to act as a "
            "confirmation sponsor (pursuant to can. 893 of the Code of Canon Law)."};
  if (lang == QLatin1String("it"))
    return {"Testimone / Padrino della Confermazione", "Candidato(a) alla Confermazione",
            "Il testimone della confermazione deve essere una persona di fede matura ed esempio di vita cristiana, che "
            "sostenga il candidato nel professare coraggiosamente la fede e nell'adempiere fedelmente i relativi "
            "obblighi.",
            "Si certifica che la persona sopra indicata è cattolica credente e praticante, ha ricevuto il Sacramento "
            "della Confermazione e conduce una vita conforme alla fede; è idonea ad assumere l'ufficio di testimone di "
            "confermazione (a norma del can. 893 del Codice di Diritto Canonico)."};
  if (lang == QLatin1String("fr"))
    return {"Témoin / Parrain de Confirmation", "Candidat(e) à la Confirmation",
            "Le parrain de confirmation doit être une personne d'une foi mûre et un modèle de vie chrétienne, aidant le "
            "confirmé à vivre en vrai témoin du Christ et à remplir fidèlement les obligations qui s'y rattachent.",
            "Je soussigné certifie que la personne susmentionnée est catholique croyante et pratiquante, a reçu le "
            "sacrement de Confirmation et mène une vie conforme à la foi ; elle est apte à remplir la fonction de "
            "parrain/témoin de confirmation (conformément au can. 893 du Code de Droit Canonique)."};
  if (lang == QLatin1String("la"))
    return {"Testis Confirmationis", "Confirmandus / Confirmanda",
            "Testis confirmationis vir vel mulier fidei sincerae atque maturae esse debet, qui verbis et exemplo fidem "
            "catholicam coram aliis profiteri possit.",
            "Hisce litteris testamur supra dictum(am) fidelem catholicum(am) esse, Sacramento Confirmationis "
            "munitum(am), vitam congruentem ducere atque munus testis in Sacramento Confirmationis suscipere valere ad "
            "normam can. 893 CIC."};
  // Polish is the fallback as well as the answer for "pl": an unknown code such as "de" ends here,
  // so the members are never left unset.
  return {"Imię i nazwisko świadka bierzmowania", "Kandydat(ka) do bierzmowania",
          "Świadek bierzmowania winien być człowiekiem dojrzałej wiary i przykładem chrześcijańskiego życia, "
          "wspierającym kandydata w mężnym wyznawaniu wiary i postępowaniu według jej zasad.",
          "Niniejszym zaświadczam, że wyżej wymieniona osoba jest wierzącym i praktykującym katolikiem, przyjęła "
          "Sakrament Bierzmowania i prowadzi życie zgodne z zasadami wiary; może pełnić funkcję świadka bierzmowania "
          "(zgodnie z kan. 893 Kodeksu Prawa Kanonicznego)."};
}

}  // namespace

// The guidance, which says what a witness should be, comes before the names; the attestation,
// which refers to the person "above", has to stay below them.
GeneratedDocument ConfirmationWitnessCertificateGenerator::generate(const Confirmation &c,
                                                                    const ParishConfiguration &configuration,
                                                                    const DocumentContext &context) {
  // This form of the language selects the texts; the style builders receive context.language
  // unchanged.
  const QString lang = context.lang();
  const bool latin = lang == QLatin1String("la");
  const WitnessTexts texts = witnessTexts(lang);
  const QString dash = DocumentDefaults::noName();
  // Declared outside the column because a pointer to it is passed to the signature section. It is
  // used for Latin alone; for other languages a null pointer means that no role text is supplied
  // from here.
  const QString parochus = QStringLiteral("Parochus");
  // Both declarations have an empty heading and print just their paragraph. The second line of the
  // name fields is fixed by the Latin test: "la" gives "In Nomine Domini", other languages give
  // "Nomen et cognomen testis" and "Confirmandus". A missing witness or an empty candidate name
  // becomes the dash, so the page can be printed from an incomplete record. The flexible space
  // absorbs the spare height, which differs with the length of the translations, and holds
  // signature and footer at the bottom.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(configuration, context, QStringLiteral("Testimonium Testis Confirmationis"),
                                                QStringLiteral("ŚWIADECTWO ŚWIADKA BIERZMOWANIA"), std::nullopt, 56),
      pdf::spacer(18),
      printout::declaration({}, QString::fromUtf8(texts.guidance), QMarginsF(12, 12, 12, 12), 0.8, 6, 9.5),
      pdf::spacer(16),
      PrintoutFieldStyles::buildField(QString::fromUtf8(texts.sponsor),
                                      latin ? QStringLiteral("In Nomine Domini") : QStringLiteral("Nomen et cognomen testis"),
                                      printout::valueOr(c.witness, dash), context.language),
      pdf::spacer(12),
      PrintoutFieldStyles::buildField(QString::fromUtf8(texts.candidate),
                                      latin ? QStringLiteral("In Nomine Domini") : QStringLiteral("Confirmandus"),
                                      printout::valueOr(printout::joinName(c.firstName, c.lastName), dash),
                                      context.language),
      pdf::spacer(16),
      printout::declaration({}, QString::fromUtf8(texts.attestation), QMarginsF(12, 12, 12, 12), 0.8, 6, 9.5, true),
      pdf::flexSpace(),
      PrintoutSignatureStyles::buildSignatureSection(configuration, context, context.assets.signature,
                                                     latin ? &parochus : nullptr),
      pdf::spacer(10),
      PrintoutFooterStyles::buildOfficialSarvelFooter(configuration, context.language),
  };
  // Moving the column avoids copying the list of boxes; it is not to be read afterwards.
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  // The sheet title is the Polish one in all languages, the same text as in the header.
  return printout::singleSheet(QStringLiteral("ŚWIADECTWO ŚWIADKA BIERZMOWANIA"), pdf::PageFormat::A4Portrait, 16,
                               context.assets.watermark, 380, 0.06, framed);
}

}  // namespace sarvel
