#include "features/printouts/presentation/utils/sacrament_print_actions.h"

#include <stdexcept>

#include "core/ui/app_icons.h"
#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "features/printouts/domain/first_communion_print_data.h"
#include "features/printouts/presentation/services/baptism_ad_sacra_generator.h"
#include "features/printouts/presentation/services/baptism_certificate_generator.h"
#include "features/printouts/presentation/services/baptism_consent_generator.h"
#include "features/printouts/presentation/services/baptism_office_card_generator.h"
#include "features/printouts/presentation/services/baptism_preparation_certificate_generator.h"
#include "features/printouts/presentation/services/confirmation_certificate_generator.h"
#include "features/printouts/presentation/services/confirmation_witness_certificate_generator.h"
#include "features/printouts/presentation/services/first_communion_certificate_generator.h"
#include "features/printouts/presentation/services/first_communion_consent_generator.h"
#include "features/printouts/presentation/services/funeral_certificate_generator.h"
#include "features/printouts/presentation/services/funeral_consent_generator.h"
#include "features/printouts/presentation/services/godparent_certificate_generator.h"
#include "features/printouts/presentation/services/marriage_certificate_generator.h"
#include "features/printouts/presentation/services/marriage_notification_generator.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

namespace {

template <typename Record>
struct PrintDocumentRecipe {
  QString title;
  // The record the generator takes, from the printable record; throws when there is none.
  std::function<Record(const PrintableRecord &, const ParishConfiguration &)> extract;
  std::function<QString(const Record &)> subtitle;
  std::function<GeneratedDocument(const Record &, const ParishConfiguration &, const DocumentContext &, bool notes)>
      generate;
};

using PrintLayout = std::function<GeneratedDocument(const DocumentContext &)>;

QCoro::Task<QByteArray> printLayOut(PrintLayout lay, DocumentContext context, PrintDocumentContext document) {
  context.language = document.language;
  context.style = document.style;
  context.issued = document.issued;
  co_return lay(context).bytes;
}

// The configuration the documents read, from what the print flow read of the parish.
ParishConfiguration printConfiguration(const PrintParish &p) {
  ParishConfiguration::Fields f;
  f.id = p.id;
  f.name = p.name;
  const bool structured = p.street || p.postalCode || p.city;
  // A parish known only by its address line prints that line as its street.
  f.addressStreet = structured ? p.street : std::optional<QString>(p.address);
  f.addressPostalCode = p.postalCode;
  f.addressCity = p.city;
  f.phoneNumber = p.phone;
  f.email = p.email;
  f.website = p.website;
  f.pdfStylePreference = p.stylePreference;
  f.logoPath = p.logoPath;
  f.signaturePath = p.signaturePath;
  return ParishConfiguration(std::move(f));
}

template <typename Record>
QCoro::Task<PreparedDocument> printPrepare(PrintDocumentRecipe<Record> recipe, PrintParish parish, PrintableRecord record,
                                           bool notes) {
  const ParishConfiguration configuration = printConfiguration(parish);
  const Record chosen = recipe.extract(record, configuration);
  const std::optional<QString> &preference = configuration.pdfStylePreference();
  const PdfStyle style = preference ? PdfStyle::fromString(*preference) : PdfStyle::modern();
  auto loading = loadDocumentContext(configuration, QStringLiteral("pl"), style);
  const DocumentContext context = co_await loading;
  PrintLayout lay = [generate = recipe.generate, chosen, configuration, notes](const DocumentContext &ctx) {
    return generate(chosen, configuration, ctx, notes);
  };
  PreparedDocument out;
  out.title = recipe.title;
  out.subtitle = recipe.subtitle(chosen);
  out.regenerate = [lay, context](PrintDocumentContext document) {
    return printLayOut(lay, context, std::move(document));
  };
  co_return out;
}

template <typename Record>
RecordDocumentMaker printMaker(PrintDocumentRecipe<Record> recipe) {
  return [recipe](PrintParish parish, PrintableRecord record, bool notes) {
    return printPrepare<Record>(recipe, std::move(parish), std::move(record), notes);
  };
}

// The register's own record that the page put into the printable one.
template <typename Record>
Record printSource(const PrintableRecord &record, const ParishConfiguration &) {
  if (const Record *r = std::any_cast<Record>(&record.source)) return *r;
  throw std::runtime_error("Brak danych rekordu do wydruku.");
}

// A generator without the notes choice.
template <typename Record, typename Generator>
auto printWithoutNotes() {
  return [](const Record &r, const ParishConfiguration &p, const DocumentContext &ctx, bool) {
    return Generator::generate(r, p, ctx);
  };
}

template <typename Record, typename Generator>
auto printWithNotes() {
  return [](const Record &r, const ParishConfiguration &p, const DocumentContext &ctx, bool notes) {
    return Generator::generate(r, p, ctx, notes);
  };
}

QString printName(const QString &first, const QString &last) { return first + QLatin1Char(' ') + last; }

QString printField(const PrintableRecord &record, const QString &label) {
  for (const auto &[l, v] : record.fields)
    if (l == label) return v.trimmed();
  return {};
}

std::optional<QString> printPresent(const QString &text) {
  return text.isEmpty() ? std::nullopt : std::optional(text);
}

std::optional<QDate> printDate(const QString &text) {
  const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
  return d.isValid() ? std::optional(d) : std::nullopt;
}

std::optional<QDateTime> printDay(const QString &text) {
  const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
  if (!d.isValid()) return std::nullopt;
  return QDateTime(d, QTime(0, 0));
}

SacramentPrintDefinition baptismDocument(const char *id, const char *title, const char *description, UiIcon icon,
                                         const PrintableRecordsSource &records, bool notes,
                                         PrintDocumentRecipe<Baptism> recipe) {
  return RecordPrintFlow::recordDocument(QString::fromUtf8(id), QString::fromUtf8(title), QString::fromUtf8(description),
                                         icon, records, notes, QStringLiteral("Wybierz chrzest"), printMaker(recipe));
}

QString baptismName(const Baptism &b) { return printName(b.baptizedFirstName(), b.baptizedLastName()); }
QString baptismChild(const Baptism &b) { return QStringLiteral("Chrzest: ") + baptismName(b); }

// The labels of the first communion forms (until the register's own dialogs ask for them).
const QStringList &communionCertificateLabels() {
  static const QStringList labels{QStringLiteral("Imię i nazwisko"), QStringLiteral("Data I Komunii"),
                                  QStringLiteral("Celebrans"), QStringLiteral("Parafia chrztu"),
                                  QStringLiteral("Data chrztu")};
  return labels;
}

const QStringList &communionConsentLabels() {
  static const QStringList labels{
      QStringLiteral("Imię i nazwisko"), QStringLiteral("Data urodzenia"),     QStringLiteral("Miejsce urodzenia"),
      QStringLiteral("Ojciec"),          QStringLiteral("Matka"),              QStringLiteral("Adres zamieszkania"),
      QStringLiteral("Data chrztu"),     QStringLiteral("Parafia chrztu"),     QStringLiteral("Nr aktu chrztu"),
      QStringLiteral("Parafia docelowa")};
  return labels;
}

FirstCommunionData communionCertificateData(const PrintableRecord &record, const ParishConfiguration &configuration) {
  if (const FirstCommunion *e = std::any_cast<FirstCommunion>(&record.source))
    return {e->fullName(), e->communionDate, configuration.name(), e->celebrantName, e->baptismParish,
            e->baptismDate ? std::optional(e->baptismDate->date()) : std::nullopt};
  const auto day = printDay(printField(record, QStringLiteral("Data I Komunii")));
  if (!day) throw std::runtime_error("Podaj datę I Komunii (dd.MM.rrrr).");
  return {printField(record, QStringLiteral("Imię i nazwisko")),
          *day,
          configuration.name(),
          printPresent(printField(record, QStringLiteral("Celebrans"))),
          printPresent(printField(record, QStringLiteral("Parafia chrztu"))),
          printDate(printField(record, QStringLiteral("Data chrztu")))};
}

FirstCommunionConsentData communionConsentData(const PrintableRecord &record, const ParishConfiguration &) {
  const auto f = [&record](const char *label) { return printPresent(printField(record, QString::fromUtf8(label))); };
  return {printField(record, QStringLiteral("Imię i nazwisko")),
          printDate(printField(record, QStringLiteral("Data urodzenia"))),
          f("Miejsce urodzenia"),
          f("Ojciec"),
          f("Matka"),
          f("Adres zamieszkania"),
          printDate(printField(record, QStringLiteral("Data chrztu"))),
          f("Parafia chrztu"),
          f("Nr aktu chrztu"),
          f("Parafia docelowa")};
}

}  // namespace

std::vector<SacramentPrintDefinition> SacramentPrintActions::baptisms(PrintableRecordsSource records) {
  const auto recipe = [](const char *title, auto generate, QString (*subtitle)(const Baptism &)) {
    return PrintDocumentRecipe<Baptism>{QString::fromUtf8(title), printSource<Baptism>, subtitle, generate};
  };
  return {
      baptismDocument("baptism_certificate", "Świadectwo chrztu", "Oficjalny dokument z pieczęcią parafii (A4)",
                      AppIcon::waterDrop, records, true,
                      recipe("Świadectwo Chrztu", printWithNotes<Baptism, BaptismCertificateGenerator>(), baptismName)),
      baptismDocument("baptism_office_card", "Kancelaryjna karta chrztu świętego", "Prosty formularz kancelaryjny (A5)",
                      AppIcon::print, records, false,
                      recipe("Kancelaryjna Karta Chrztu Świętego",
                           printWithoutNotes<Baptism, BaptismOfficeCardGenerator>(), baptismName)),
      baptismDocument("baptism_ad_sacra", "Ad sacra", "Wyciąg z aktu chrztu (A4)", AppIcon::menuBook, records, false,
                      recipe("AD SACRA Wyciąg z aktu chrztu", printWithoutNotes<Baptism, BaptismAdSacraGenerator>(),
                           baptismName)),
      baptismDocument("godparent_certificate", "Świadectwo rodzica chrzestnego",
                      "Dokument dla rodziców chrzestnych (2x A5)", AppIcon::people, records, false,
                      recipe("Świadectwo Rodzica Chrzestnego",
                           printWithoutNotes<Baptism, GodparentCertificateGenerator>(), baptismChild)),
      baptismDocument("baptism_preparation", "Przygotowanie do chrztu świętego",
                      "Dokumenty dla rodziców i rodziców chrzestnych (4x A5)", AppIcon::familyRestroom, records, false,
                      recipe("Przygotowanie do Chrztu Świętego",
                           printWithoutNotes<Baptism, BaptismPreparationCertificateGenerator>(), baptismChild)),
      baptismDocument("baptism_consent", "Zgoda na chrzest poza parafią zamieszkania",
                      "Dokument zgody na przyjęcie chrztu poza parafią (A4)", AppIcon::church, records, false,
                      recipe("Zgoda na przyjęcie Sakramentu Chrztu poza parafią zamieszkania",
                           printWithoutNotes<Baptism, BaptismConsentGenerator>(), baptismChild)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::confirmations(PrintableRecordsSource records) {
  const QString choose = QStringLiteral("Wybierz bierzmowanie");
  PrintDocumentRecipe<Confirmation> certificate{
      QStringLiteral("Świadectwo Bierzmowania"), printSource<Confirmation>,
      [](const Confirmation &c) { return printName(c.firstName, c.lastName); },
      printWithNotes<Confirmation, ConfirmationCertificateGenerator>()};
  PrintDocumentRecipe<Confirmation> witness{
      QStringLiteral("Świadectwo Świadka Kandydata do Bierzmowania"), printSource<Confirmation>,
      [](const Confirmation &c) {
        return QStringLiteral("Świadek: ") + (c.witness ? *c.witness : QStringLiteral("Brak danych"));
      },
      printWithoutNotes<Confirmation, ConfirmationWitnessCertificateGenerator>()};
  return {
      RecordPrintFlow::recordDocument(QStringLiteral("confirmation_certificate"), QStringLiteral("Świadectwo bierzmowania"),
                                      QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)"), AppIcon::church,
                                      records, true, choose, printMaker(certificate)),
      RecordPrintFlow::recordDocument(QStringLiteral("confirmation_witness_certificate"),
                                      QStringLiteral("Zaświadczenie dla świadka bierzmowania"),
                                      QStringLiteral("Zaświadczenie dla świadka bierzmowania (2x A5)"), AppIcon::people,
                                      records, false, choose, printMaker(witness)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::marriages(PrintableRecordsSource records) {
  const QString choose = QStringLiteral("Wybierz małżeństwo");
  const auto couple = [](const Marriage &m) {
    return printName(m.husbandFirstName, m.husbandLastName) + QStringLiteral(" i ") +
           printName(m.wifeFirstName, m.wifeLastName);
  };
  PrintDocumentRecipe<Marriage> certificate{QStringLiteral("Świadectwo Ślubu"), printSource<Marriage>, couple,
                                          printWithNotes<Marriage, MarriageCertificateGenerator>()};
  PrintDocumentRecipe<Marriage> notice{QStringLiteral("Zawiadomienie o zawarciu małżeństwa"), printSource<Marriage>, couple,
                                     printWithoutNotes<Marriage, MarriageNotificationGenerator>()};
  return {
      RecordPrintFlow::recordDocument(QStringLiteral("marriage_certificate"), QStringLiteral("Świadectwo ślubu"),
                                      QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)"),
                                      AppIcon::favoriteBorder, records, true, choose, printMaker(certificate)),
      RecordPrintFlow::recordDocument(QStringLiteral("marriage_notification"),
                                      QStringLiteral("Zawiadomienie o zawarciu małżeństwa"),
                                      QStringLiteral("Zawiadomienie dla parafii chrztu małżonków (A4)"),
                                      AppIcon::markEmailRead, records, false, choose, printMaker(notice)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::funerals(PrintableRecordsSource records) {
  const QString choose = QStringLiteral("Wybierz pogrzeb");
  const auto deceased = [](const Funeral &f) { return printName(f.deceasedFirstName, f.deceasedLastName); };
  PrintDocumentRecipe<Funeral> certificate{QStringLiteral("Świadectwo Pogrzebu"), printSource<Funeral>, deceased,
                                         printWithoutNotes<Funeral, FuneralCertificateGenerator>()};
  PrintDocumentRecipe<Funeral> consent{QStringLiteral("Zgoda na pogrzeb poza parafią mieszkania"), printSource<Funeral>,
                                     deceased, printWithoutNotes<Funeral, FuneralConsentGenerator>()};
  return {
      RecordPrintFlow::recordDocument(QStringLiteral("funeral_certificate"), QStringLiteral("Akt zgonu (Świadectwo pogrzebu)"),
                                      QStringLiteral("Oficjalny dokument z pieczęcią parafii (A4)"), AppIcon::church,
                                      records, false, choose, printMaker(certificate)),
      RecordPrintFlow::recordDocument(QStringLiteral("funeral_consent"),
                                      QStringLiteral("Zgoda na pogrzeb poza parafią zamieszkania"),
                                      QStringLiteral("Dokument zgody na pogrzeb w innej parafii (A4)"), AppIcon::menuBook,
                                      records, false, choose, printMaker(consent)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::firstCommunions(PrintableRecordsSource) {
  PrintDocumentRecipe<FirstCommunionData> certificate{
      QStringLiteral("Pamiątka I Komunii Świętej"), communionCertificateData,
      [](const FirstCommunionData &d) { return d.childFullName; },
      printWithoutNotes<FirstCommunionData, FirstCommunionCertificateGenerator>()};
  PrintDocumentRecipe<FirstCommunionConsentData> consent{
      QStringLiteral("Zgoda na I Komunię poza parafią"), communionConsentData,
      [](const FirstCommunionConsentData &d) { return QStringLiteral("Zgoda: ") + d.childFullName; },
      printWithoutNotes<FirstCommunionConsentData, FirstCommunionConsentGenerator>()};
  const RecordDocumentAsk askCertificate = [](QWidget *context, std::optional<PrintableRecord> record) {
    return askPrintFields(context, QStringLiteral("Pamiątka I Komunii Świętej"), communionCertificateLabels(),
                          std::move(record));
  };
  const RecordDocumentAsk askConsent = [](QWidget *context, std::optional<PrintableRecord> record) {
    return askPrintFields(context, QStringLiteral("Zgoda na I Komunię poza parafią"), communionConsentLabels(),
                          std::move(record));
  };
  return {
      RecordPrintFlow::askedDocument(QStringLiteral("first_communion_certificate"),
                                     QStringLiteral("Pamiątka I Komunii Świętej"),
                                     QStringLiteral("Elegancka pamiątka I Komunii Świętej (A4)"),
                                     AppIcon::volunteerActivism, askCertificate, false, printMaker(certificate)),
      RecordPrintFlow::askedDocument(QStringLiteral("first_communion_consent"),
                                     QStringLiteral("Zgoda na I Komunię poza parafią"),
                                     QStringLiteral("Zgoda proboszcza na przystąpienie do I Komunii poza parafią (A4)"),
                                     AppIcon::church, askConsent, true, printMaker(consent)),
  };
}

}  // namespace sarvel
