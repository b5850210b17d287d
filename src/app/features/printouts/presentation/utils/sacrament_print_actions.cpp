/*
 * Offers the printable documents of the baptism, confirmation, marriage, funeral and first
 * communion registers. Each document is a typed recipe, and printMaker hides the record type so
 * that one coroutine, printPrepare, serves them all. A dialog or the calling page supplies a
 * PrintableRecord; the recipe takes the typed record out of its `source`, binds subtitle and
 * layout to it, and only then are the parish's images loaded. The prepared document keeps all this
 * and can be laid out again for another language, style or date. The type a dialog puts into
 * `source` must be exactly the one the recipe casts to.
 */
#include "features/printouts/presentation/utils/sacrament_print_actions.h"

#include <stdexcept>

#include "core/widgets/visuals/app_icons.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/domain/first_communion_print_data.h"
#include "features/printouts/presentation/dialogs/first_communion_dialogs.h"
#include "features/printouts/presentation/dialogs/select_record_dialogs.h"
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
#include "l10n/generated/app_localizations.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// What sets one document apart from another. The recipes below are filled by position, so the
// order of these members is part of their use: title, extract, subtitle, generate.
template <typename Record>
struct PrintDocumentRecipe {
  // Already translated when the recipe is built; printPrepare hands it on unchanged as the title
  // of the prepared document.
  QString title;
  // The record the generator takes, from the printable record; throws when there is none.
  std::function<Record(const PrintableRecord &, const ParishConfiguration &)> extract;
  // Computed once per prepared document, from the extracted record, and not again when the
  // language changes.
  std::function<QString(const Record &)> subtitle;
  // `notes` is passed for every document; printWithoutNotes drops it for the generators that have
  // no such choice.
  std::function<GeneratedDocument(const Record &, const ParishConfiguration &, const DocumentContext &, bool notes)>
      generate;
};

using PrintLayout = std::function<GeneratedDocument(const DocumentContext &)>;

// Lays the document out once with the choices made in the preview. `context` is a copy of its own,
// so overwriting it here leaves the loaded context untouched for the next call. An exception from
// the generator is kept in the task and reaches whoever awaits it.
QCoro::Task<QByteArray> printLayOut(PrintLayout lay, DocumentContext context, PrintDocumentContext document) {
  // These three assignments replace what printPrepare loaded with, including its fixed "pl". The
  // assets stay as loaded, so a change of language or style reads no image again.
  context.language = document.language;
  context.style = document.style;
  context.issued = document.issued;
  // Only the written bytes go on; the page model that the generator also returns is dropped here.
  co_return lay(context).bytes;
}

// The configuration the documents read, from what the print flow read of the parish.
ParishConfiguration printConfiguration(const PrintParish &p) {
  ParishConfiguration::Fields f;
  f.id = p.id;
  f.name = p.name;
  // One present part is enough. With only a city given, the street stays empty and the address
  // line is not used; with none of the three, the whole address line goes into the street while
  // postal code and city stay empty. A part that is present but blank counts as given.
  const bool structured = p.street || p.postalCode || p.city;
  // A parish known only by its address line prints that line as its street.
  f.addressStreet = structured ? p.street : std::optional<QString>(p.address);
  f.addressPostalCode = p.postalCode;
  f.addressCity = p.city;
  f.phoneNumber = p.phone;
  f.email = p.email;
  f.website = p.website;
  // Read back in printPrepare, where it decides the style that the context is loaded with.
  f.pdfStylePreference = p.stylePreference;
  // The two paths are carried along because loadDocumentContext finds the logo and signature
  // images through the configuration.
  f.logoPath = p.logoPath;
  f.signaturePath = p.signaturePath;
  return ParishConfiguration(std::move(f));
}

// What a recipe makes of the chosen record: its subtitle and its layout, waiting for the parish's assets.
struct BoundPrintDocument {
  QString subtitle;
  // Holds its own copy of the typed record, so nothing after the binding needs to know which
  // register it came from.
  PrintLayout lay;
};
using BindPrintDocument =
    std::function<BoundPrintDocument(const PrintableRecord &, const ParishConfiguration &, bool notes)>;

// One coroutine for every register's documents; only the binding knows the record's type.
QCoro::Task<PreparedDocument> printPrepare(QString title, BindPrintDocument bind, PrintParish parish,
                                           PrintableRecord record, bool notes) {
  // Built from the parish as it was when the print was asked for. The layout keeps a copy of it,
  // so later changes to the parish show only in a newly prepared document.
  const ParishConfiguration configuration = printConfiguration(parish);
  // Binding comes before loading: extract throws when the record has the wrong type, and the task
  // then fails before an image is read.
  BoundPrintDocument bound = bind(record, configuration, notes);
  const std::optional<QString> &preference = configuration.pdfStylePreference();
  // Without a stored preference the modern style is used, the same default that DocumentContext
  // has.
  const PdfStyle style = preference ? PdfStyle::fromString(*preference) : PdfStyle::modern();
  // The language is only a starting value, as printLayOut sets the chosen one before each layout.
  // The configuration is passed by value, so the loading does not depend on the one in this frame.
  auto loading = loadDocumentContext(configuration, QStringLiteral("pl"), style);
  const DocumentContext context = co_await loading;
  PreparedDocument out;
  out.title = title;
  out.subtitle = std::move(bound.subtitle);
  // The closure owns both the layout and the loaded context, because this coroutine's locals are
  // gone by the time it is called. It passes copies to printLayOut and so can be called any number
  // of times, each call starting from the same context.
  out.regenerate = [lay = std::move(bound.lay), context](PrintDocumentContext document) {
    return printLayOut(lay, context, std::move(document));
  };
  co_return out;
}

// Turns a typed recipe into a maker without a record type. Two closures are nested: the outer one
// waits for parish, record and notes choice, and the inner `bind` does the typed work once
// printPrepare has built the configuration.
template <typename Record>
RecordDocumentMaker printMaker(PrintDocumentRecipe<Record> recipe) {
  BindPrintDocument bind = [extract = std::move(recipe.extract), subtitle = std::move(recipe.subtitle),
                            generate = std::move(recipe.generate)](const PrintableRecord &record,
                                                                   const ParishConfiguration &configuration,
                                                                   bool notes) {
    // Extracted once and shared by the subtitle and the layout, so both describe the same record
    // even if the layout is repeated.
    const Record chosen = extract(record, configuration);
    BoundPrintDocument bound;
    bound.subtitle = subtitle(chosen);
    // Everything is captured by value. `record` and `configuration` are references into
    // printPrepare's frame, which ends before the preview calls the layout, so a reference
    // captured here would dangle. The notes choice is fixed here too; changing it takes a new
    // preparation.
    bound.lay = [generate, chosen, configuration, notes](const DocumentContext &ctx) {
      return generate(chosen, configuration, ctx, notes);
    };
    return bound;
  };
  return [title = std::move(recipe.title), bind = std::move(bind)](PrintParish parish, PrintableRecord record,
                                                                    bool notes) {
    // This lambda is deliberately not a coroutine itself: a coroutine lambda reaches its captures
    // through the closure object, which may be gone after the first suspension. printPrepare takes
    // title and bind by value and keeps them in its own frame.
    return printPrepare(title, bind, std::move(parish), std::move(record), notes);
  };
}

// The register's own record that the page put into the printable one.
template <typename Record>
Record printSource(const PrintableRecord &record, const ParishConfiguration &) {
  // The pointer form of any_cast gives null for an empty `source` or another type, and it converts
  // nothing. A Baptism handed to a Confirmation recipe therefore ends in the exception below. The
  // configuration parameter is there only to fit the recipe's extract signature.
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

// Counterpart for generators whose static generate takes the notes choice as a fourth argument. It
// belongs with documents registered with the notes flag set to true.
template <typename Record, typename Generator>
auto printWithNotes() {
  return [](const Record &r, const ParishConfiguration &p, const DocumentContext &ctx, bool notes) {
    return Generator::generate(r, p, ctx, notes);
  };
}

QString printName(const QString &first, const QString &last) { return first + QLatin1Char(' ') + last; }

// The preview's title for where the document was asked for.
QString previewTitle(PrintPreviewNaming naming, const char *registerMenu, const char *printoutsPage) {
  // The text is chosen at run time, so the translation tools cannot find it here. Callers mark
  // both texts with QT_TRANSLATE_NOOP under this same context name; under another context the
  // lookup would miss and show the Polish source text. Any naming other than printoutsPage gives
  // the register menu's title.
  return QCoreApplication::translate("SacramentPrintActions",
                                     naming == PrintPreviewNaming::printoutsPage ? printoutsPage : registerMenu);
}

// The register's picker, when no record was given; what it gives is the record to print.
template <typename Record>
using PrintPickerShow = QCoro::Task<std::optional<Record>> (*)(QWidget *, platform::state::ProviderContainer &);

// Shows the dialog and wraps its answer. Only pointers to the widget and the container are kept
// while the dialog is open, so both must outlive it.
template <typename Record>
QCoro::Task<std::optional<PrintableRecord>> printPicked(PrintPickerShow<Record> show, QWidget *context,
                                                        platform::state::ProviderContainer *container) {
  auto showing = show(context, *container);
  std::optional<Record> chosen = co_await showing;
  // An empty answer from the dialog is passed on as no record, not as an error.
  if (!chosen) co_return std::nullopt;
  PrintableRecord r;
  // `source` now holds exactly a Record, which is what printSource<Record> looks for.
  r.source = std::move(*chosen);
  co_return r;
}

// Adapts a dialog's static show function to the common ask signature. The record offered as third
// argument is ignored, since a picker exists to choose one.
template <typename Record>
RecordDocumentAsk printPicker(PrintPickerShow<Record> show) {
  return [show](QWidget *context, platform::state::ProviderContainer &container, std::optional<PrintableRecord>) {
    return printPicked<Record>(show, context, &container);
  };
}

// Joins what the baptism documents have in common, the picker and the maker. `notes` and the
// recipe's generator must agree: true goes with printWithNotes, while with printWithoutNotes the
// choice would have no effect on the sheet.
SacramentPrintDefinition baptismDocument(const char *id, const QString &title, const QString &description, UiIcon icon,
                                         bool notes, PrintDocumentRecipe<Baptism> recipe) {
  return RecordPrintFlow::recordDocument(QString::fromUtf8(id), title, description,
                                         icon, printPicker<Baptism>(&SelectBaptismDialog::show), notes,
                                         printMaker(recipe));
}

// The description of each register's certificate.
QString official() {
  // Looked up on each call and not kept in a constant, so the text follows the translator
  // installed at that moment.
  return QCoreApplication::translate("SacramentPrintActions", "Oficjalny dokument z pieczęcią parafii (A4)");
}

QString baptismName(const Baptism &b) { return printName(b.baptizedFirstName(), b.baptizedLastName()); }
// Used for the godparent, preparation and consent documents; the certificate, the office card and
// the Ad sacra extract show the bare name.
QString baptismChild(const Baptism &b) {
  return QCoreApplication::translate("SacramentPrintActions", "Chrzest: %1").arg(baptismName(b));
}

// From a first communion record without asking, else what the form gave.
FirstCommunionData communionCertificateData(const PrintableRecord &record, const ParishConfiguration &configuration) {
  // The register's record is tried first and converted, with the parish name taken from the
  // configuration since the sheet is issued there. The values are given by position, so they must
  // follow the order of FirstCommunionData. Of the baptism date only the day is kept, and a
  // missing one stays missing.
  if (const FirstCommunion *e = std::any_cast<FirstCommunion>(&record.source))
    return {e->fullName(), e->communionDate, configuration.name(), e->celebrantName, e->baptismParish,
            e->baptismDate ? std::optional(e->baptismDate->date()) : std::nullopt};
  // Data from the form is taken as it stands; the configuration's parish name does not replace the
  // one in it.
  if (const FirstCommunionData *d = std::any_cast<FirstCommunionData>(&record.source)) return *d;
  throw std::runtime_error("Brak danych rekordu do wydruku.");
}

// The form yields FirstCommunionData and not a register record, so the result takes the second
// branch of communionCertificateData.
QCoro::Task<std::optional<PrintableRecord>> communionCertificateAsk(QWidget *context,
                                                                    platform::state::ProviderContainer *container) {
  auto showing = FirstCommunionDialog::open(context, *container);
  std::optional<FirstCommunionData> data = co_await showing;
  if (!data) co_return std::nullopt;
  PrintableRecord r;
  // Stored as FirstCommunionData itself; wrapped in the optional it would be another type and the
  // cast would not find it.
  r.source = std::move(*data);
  co_return r;
}

// `from` is the register's record the form is opened with, or empty when there is none. The result
// holds FirstCommunionConsentData, the one type the consent recipe accepts.
QCoro::Task<std::optional<PrintableRecord>> communionConsentAsk(QWidget *context,
                                                                platform::state::ProviderContainer *container,
                                                                std::optional<FirstCommunion> from) {
  auto showing = FirstCommunionConsentDialog::open(context, *container, std::move(from));
  std::optional<FirstCommunionConsentData> data = co_await showing;
  if (!data) co_return std::nullopt;
  PrintableRecord r;
  r.source = std::move(*data);
  co_return r;
}

}  // namespace

std::vector<SacramentPrintDefinition> SacramentPrintActions::baptismsFor(Naming naming) {
  // `title` is for the register's menu and `shortTitle` for the printouts page: "Kancelaryjna
  // Karta Chrztu Świętego" in the first is "Karta chrztu" in the second. `generate` is auto
  // because every adapter returns a lambda type of its own; the subtitle can be a plain function
  // pointer as both choices are free functions.
  const auto recipe = [naming](const char *title, const char *shortTitle, auto generate,
                               QString (*subtitle)(const Baptism &)) {
    return PrintDocumentRecipe<Baptism>{previewTitle(naming, title, shortTitle), printSource<Baptism>, subtitle,
                                        generate};
  };
  // Only the certificate offers the notes choice, and it alone uses printWithNotes; the two must
  // be changed together.
  return {
      baptismDocument("baptism_certificate", QCoreApplication::translate("SacramentPrintActions", "Świadectwo chrztu"),
                      official(),
                      AppIcon::waterDrop, true,
                      recipe(QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo Chrztu"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo chrztu"), printWithNotes<Baptism, BaptismCertificateGenerator>(), baptismName)),
      baptismDocument("baptism_office_card",
                      QCoreApplication::translate("SacramentPrintActions", "Kancelaryjna karta chrztu świętego"),
                      QCoreApplication::translate("SacramentPrintActions", "Prosty formularz kancelaryjny (A5)"),
                      AppIcon::print, false,
                      recipe(QT_TRANSLATE_NOOP("SacramentPrintActions", "Kancelaryjna Karta Chrztu Świętego"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Karta chrztu"),
                           printWithoutNotes<Baptism, BaptismOfficeCardGenerator>(), baptismName)),
      baptismDocument("baptism_ad_sacra", QStringLiteral("Ad sacra"),
                      QCoreApplication::translate("SacramentPrintActions", "Wyciąg z aktu chrztu (A4)"),
                      AppIcon::menuBook, false,
                      recipe(QT_TRANSLATE_NOOP("SacramentPrintActions", "AD SACRA Wyciąg z aktu chrztu"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Ad Sacra"), printWithoutNotes<Baptism, BaptismAdSacraGenerator>(),
                           baptismName)),
      baptismDocument("godparent_certificate",
                      QCoreApplication::translate("SacramentPrintActions", "Świadectwo rodzica chrzestnego"),
                      QCoreApplication::translate("SacramentPrintActions", "Dokument dla rodziców chrzestnych (2x A5)"), AppIcon::people, false,
                      recipe(QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo Rodzica Chrzestnego"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo chrzestnego"),
                           printWithoutNotes<Baptism, GodparentCertificateGenerator>(), baptismChild)),
      baptismDocument("baptism_preparation",
                      QCoreApplication::translate("SacramentPrintActions", "Przygotowanie do chrztu świętego"),
                      QCoreApplication::translate("SacramentPrintActions", "Dokumenty dla rodziców i rodziców chrzestnych (4x A5)"), AppIcon::familyRestroom, false,
                      recipe(QT_TRANSLATE_NOOP("SacramentPrintActions", "Przygotowanie do Chrztu Świętego"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Przygotowanie chrztu"),
                           printWithoutNotes<Baptism, BaptismPreparationCertificateGenerator>(), baptismChild)),
      baptismDocument("baptism_consent",
                      QCoreApplication::translate("SacramentPrintActions", "Zgoda na chrzest poza parafią zamieszkania"),
                      QCoreApplication::translate("SacramentPrintActions", "Dokument zgody na przyjęcie chrztu poza parafią (A4)"), AppIcon::church, false,
                      recipe(QT_TRANSLATE_NOOP("SacramentPrintActions", "Zgoda na przyjęcie Sakramentu Chrztu poza parafią zamieszkania"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Zgoda na chrzest"),
                           printWithoutNotes<Baptism, BaptismConsentGenerator>(), baptismChild)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::confirmationsFor(Naming naming) {
  // Both documents start from a confirmation record, so they share one picker.
  const RecordDocumentAsk choose = printPicker<Confirmation>(&SelectConfirmationDialog::show);
  PrintDocumentRecipe<Confirmation> certificate{
      previewTitle(naming, QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo Bierzmowania"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo bierzmowania")), printSource<Confirmation>,
      [](const Confirmation &c) { return printName(c.firstName, c.lastName); },
      printWithNotes<Confirmation, ConfirmationCertificateGenerator>()};
  PrintDocumentRecipe<Confirmation> witness{
      previewTitle(naming, QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo Świadka Kandydata do Bierzmowania"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadek bierzmowania")),
      printSource<Confirmation>,
      [](const Confirmation &c) {
        // The subtitle names the witness and not the confirmed person, as the sheet is made out
        // for the witness. Without one it reads "Świadek: Brak danych", so the preview still
        // opens.
        return QCoreApplication::translate("SacramentPrintActions", "Świadek: %1")
            .arg(c.witness ? *c.witness : QCoreApplication::translate("SacramentPrintActions", "Brak danych"));
      },
      printWithoutNotes<Confirmation, ConfirmationWitnessCertificateGenerator>()};
  return {
      RecordPrintFlow::recordDocument(QStringLiteral("confirmation_certificate"),
                                      QCoreApplication::translate("SacramentPrintActions", "Świadectwo bierzmowania"),
                                      official(), AppIcon::church,
                                      choose, true, printMaker(certificate)),
      RecordPrintFlow::recordDocument(QStringLiteral("confirmation_witness_certificate"),
                                      QCoreApplication::translate("SacramentPrintActions", "Zaświadczenie dla świadka bierzmowania"),
                                      QCoreApplication::translate("SacramentPrintActions", "Zaświadczenie dla świadka bierzmowania (2x A5)"), AppIcon::people,
                                      choose, false, printMaker(witness)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::marriagesFor(Naming naming) {
  const RecordDocumentAsk choose = printPicker<Marriage>(&SelectMarriageDialog::show);
  // Both names go into one arg call, which fills %1 and %2 in a single pass. With two chained
  // calls, a "%2" inside the first name would be replaced as well.
  const auto couple = [](const Marriage &m) {
    return QCoreApplication::translate("SacramentPrintActions", "%1 i %2")
        .arg(printName(m.husbandFirstName, m.husbandLastName), printName(m.wifeFirstName, m.wifeLastName));
  };
  PrintDocumentRecipe<Marriage> certificate{previewTitle(naming, QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo Ślubu"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo ślubu")),
                                          printSource<Marriage>, couple,
                                          printWithNotes<Marriage, MarriageCertificateGenerator>()};
  // This title is the same wherever the document is asked for, so it is translated directly and
  // does not go through previewTitle.
  PrintDocumentRecipe<Marriage> notice{QCoreApplication::translate("SacramentPrintActions", "Zawiadomienie o zawarciu małżeństwa"), printSource<Marriage>, couple,
                                     printWithoutNotes<Marriage, MarriageNotificationGenerator>()};
  return {
      RecordPrintFlow::recordDocument(QStringLiteral("marriage_certificate"),
                                      QCoreApplication::translate("SacramentPrintActions", "Świadectwo ślubu"),
                                      official(),
                                      AppIcon::favoriteBorder, choose, true, printMaker(certificate)),
      RecordPrintFlow::recordDocument(QStringLiteral("marriage_notification"),
                                      QCoreApplication::translate("SacramentPrintActions", "Zawiadomienie o zawarciu małżeństwa"),
                                      QCoreApplication::translate("SacramentPrintActions", "Zawiadomienie dla parafii chrztu małżonków (A4)"),
                                      AppIcon::markEmailRead, choose, false, printMaker(notice)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::funeralsFor(Naming naming) {
  const RecordDocumentAsk choose = printPicker<Funeral>(&SelectFuneralDialog::show);
  // The names are found by their role in the funeral field table and not by member name, so this
  // subtitle follows the table if the fields behind the roles change.
  const auto deceased = [](const Funeral &f) {
    const auto &fields = FuneralKind::fields();
    return printName(registers::roleText(fields, f, registers::FieldRole::FirstName),
                     registers::roleText(fields, f, registers::FieldRole::LastName));
  };
  // Unlike the certificates of baptism, confirmation and marriage, this one has no notes choice,
  // hence printWithoutNotes here and false in its definition below.
  PrintDocumentRecipe<Funeral> certificate{previewTitle(naming, QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo Pogrzebu"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Świadectwo pogrzebu")),
                                         printSource<Funeral>, deceased,
                                         printWithoutNotes<Funeral, FuneralCertificateGenerator>()};
  PrintDocumentRecipe<Funeral> consent{previewTitle(naming, QT_TRANSLATE_NOOP("SacramentPrintActions", "Zgoda na pogrzeb poza parafią mieszkania"), QT_TRANSLATE_NOOP("SacramentPrintActions", "Zgoda pogrzebowa")),
                                     printSource<Funeral>, deceased, printWithoutNotes<Funeral, FuneralConsentGenerator>()};
  return {
      RecordPrintFlow::recordDocument(QStringLiteral("funeral_certificate"),
                                      QCoreApplication::translate("SacramentPrintActions", "Akt zgonu (Świadectwo pogrzebu)"),
                                      official(), AppIcon::church,
                                      choose, false, printMaker(certificate)),
      RecordPrintFlow::recordDocument(QStringLiteral("funeral_consent"),
                                      QCoreApplication::translate("SacramentPrintActions", "Zgoda na pogrzeb poza parafią zamieszkania"),
                                      QCoreApplication::translate("SacramentPrintActions", "Dokument zgody na pogrzeb w innej parafii (A4)"), AppIcon::menuBook,
                                      choose, false, printMaker(consent)),
  };
}

std::vector<SacramentPrintDefinition> SacramentPrintActions::firstCommunionsFor(Naming naming) {
  // Uses communionCertificateData in place of printSource, because its `source` may hold either a
  // register record or the form's data.
  PrintDocumentRecipe<FirstCommunionData> certificate{
      QCoreApplication::translate("SacramentPrintActions", "Pamiątka I Komunii Świętej"), communionCertificateData,
      [](const FirstCommunionData &d) { return d.childFullName; },
      printWithoutNotes<FirstCommunionData, FirstCommunionCertificateGenerator>()};
  // Accepts only the form's data. A bare FirstCommunion in `source` would make printSource throw,
  // so the form has to be answered before this maker runs.
  PrintDocumentRecipe<FirstCommunionConsentData> consent{
      QCoreApplication::translate("SacramentPrintActions", "Zgoda na I Komunię poza parafią"), printSource<FirstCommunionConsentData>,
      [naming](const FirstCommunionConsentData &d) {
        // Here the naming changes the subtitle and not the title: "Dziecko: " on the printouts
        // page, "Zgoda: " elsewhere. It is captured by value because the recipe outlives this
        // call.
        return (naming == Naming::printoutsPage ? QCoreApplication::translate("SacramentPrintActions", "Dziecko: %1")
                                                : QCoreApplication::translate("SacramentPrintActions", "Zgoda: %1"))
            .arg(d.childFullName);
      },
      printWithoutNotes<FirstCommunionConsentData, FirstCommunionConsentGenerator>()};
  // Ignores the record it is offered; a register record can be printed as it is and needs no form.
  const RecordDocumentAsk askCertificate = [](QWidget *context, platform::state::ProviderContainer &container,
                                              std::optional<PrintableRecord>) {
    return communionCertificateAsk(context, &container);
  };
  const RecordDocumentAsk askConsent = [](QWidget *context, platform::state::ProviderContainer &container,
                                          std::optional<PrintableRecord> record) {
    // Stays empty when no record is given or when it holds another type; the form then opens
    // without a record instead of failing.
    std::optional<FirstCommunion> from;
    if (record)
      if (const FirstCommunion *e = std::any_cast<FirstCommunion>(&record->source)) from = *e;
    return communionConsentAsk(context, &container, std::move(from));
  };
  // The certificate is a recordDocument, since a register record is enough for it. The consent is
  // an askedDocument, which takes no notes flag: even with a record at hand its form supplies the
  // data to print.
  return {
      RecordPrintFlow::recordDocument(QStringLiteral("first_communion_certificate"),
                                      QCoreApplication::translate("SacramentPrintActions", "Pamiątka I Komunii Świętej"),
                                      QCoreApplication::translate("SacramentPrintActions", "Elegancka pamiątka I Komunii Świętej (A4)"),
                                      AppIcon::volunteerActivism, askCertificate, false, printMaker(certificate)),
      RecordPrintFlow::askedDocument(QStringLiteral("first_communion_consent"),
                                     QCoreApplication::translate("SacramentPrintActions", "Zgoda na I Komunię poza parafią"),
                                     QCoreApplication::translate("SacramentPrintActions", "Zgoda proboszcza na przystąpienie do I Komunii poza parafią (A4)"),
                                     AppIcon::church, askConsent, printMaker(consent)),
  };
}

}  // namespace sarvel
