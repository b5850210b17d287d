/*
 * Builds and runs the form that adds or edits one marriage record. The constructor lays out the
 * fields and fills in what is at hand; complete() then loads the parish and its priests and sets
 * the choices that depend on them. Dictation and scanned records share one merge path,
 * applyDictatedFields(), whose first snapshot lets undoDictation() put the form back. The text
 * controllers hold the values to be saved, while the place and priest choices decide which text is
 * proposed and which fields show. On saving, store() turns the text into a record through
 * fromForm(), writes it through the add or update use case and starts a reload of the register
 * list.
 */
#include "features/sacraments/marriages/presentation/widgets/marriage_edit_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QUuid>
#include <QVBoxLayout>

#include "core/registers/ui/act_number_proposal.h"
#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/error/form_error_state.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/validated_religion_select_field.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/utils/register_form_support.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/utils/test_environment.h"
#include "core/utils/ui_language.h"
#include "core/validation/form_validators.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/registers/new_record_parish.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"
#include "features/sacraments/marriages/presentation/providers/marriage_providers.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include "core/sync/outgoing_row.h"
#include <QCoreApplication>

namespace sarvel {

using registers::MinisterChoice;
using registers::MinisterOption;
using registers::RegisterFormSupport;

namespace {

// The answer of store() when a new record finds no parish to belong to, or when the edited record
// carries no parish id.
QString marriageNoParish() {
  return QCoreApplication::translate("MarriageEditDialog", "Brak ID parafii! Ukończ konfigurację parafii.");
}

// Both sides of a priest comparison go through the same trimming and lower-casing, so "  Nowak "
// and "nowak" count as equal.
QString marriageFormLow(const QString &s) { return s.trimmed().toLower(); }

// The spouses' one name fields: their keys and the roles a dictation names them by.
struct MarriageFormSpouse {
  // Prefix of the spouse's controller and section keys: "husband" gives "husbandName" and
  // "husbandReligion".
  const char *key;
  // Prefix of the dictation keys tried first, such as "groom_name"; the alias gives the second
  // spelling, such as "husband_name".
  const char *role;
  const char *alias;
};
const MarriageFormSpouse kMarriageFormSpouses[] = {{"husband", "groom", "husband"}, {"wife", "bride", "wife"}};

QStringList marriageFormKeys(std::initializer_list<const char *> keys) {
  QStringList out;
  for (const char *k : keys) out << QString::fromLatin1(k);
  return out;
}

}  // namespace

// The first word becomes the first name and all the rest the last name, with runs of blanks folded
// to one: "Jan  Nowak Lis" gives "Jan" and "Nowak Lis". A single word leaves the last name empty,
// and blank text leaves both empty. fillControls() joins the two parts again for display.
MarriageEditDialog::SplitName MarriageEditDialog::splitName(const QString &text) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  const QStringList words = text.trimmed().split(blanks, Qt::SkipEmptyParts);
  if (words.isEmpty()) return {};
  return {words.front(), words.mid(1).join(QLatin1Char(' '))};
}

// Accepts a priest written as MinisterChoice::fullName gives it, as "first last" or as "last
// first", so "nowak jan" finds Jan Nowak. The first match in list order wins. Blank text gives no
// match before any comparison, so an entry without a name cannot be picked by an empty field.
std::optional<MinisterOption> MarriageEditDialog::matchPriestByFullName(const std::vector<MinisterOption> &priests,
                                                                        const QString &text) {
  const QString wanted = marriageFormLow(text);
  if (wanted.isEmpty()) return std::nullopt;
  for (const auto &p : priests) {
    const QString first = p.firstName.trimmed(), last = p.lastName.trimmed();
    if (MinisterChoice::fullName(p).toLower() == wanted || (first + QLatin1Char(' ') + last).toLower() == wanted ||
        (last + QLatin1Char(' ') + first).toLower() == wanted)
      return p;
  }
  return std::nullopt;
}

// Looks for a priest's last name inside the text: "ks. Nowak" finds the first priest in the list
// called Nowak. Entries with an empty last name are passed over, because every text contains the
// empty string and such an entry would match anything.
std::optional<MinisterOption> MarriageEditDialog::matchPriestFuzzy(const std::vector<MinisterOption> &priests,
                                                                   const QString &text) {
  const QString wanted = marriageFormLow(text);
  if (wanted.isEmpty()) return std::nullopt;
  for (const auto &p : priests) {
    const QString last = marriageFormLow(p.lastName);
    if (!last.isEmpty() && wanted.contains(last)) return p;
  }
  return std::nullopt;
}

// store() sends this patch ahead of the local save of an edited record. It is made from the
// finished record, after fromForm() has read the form.
Json MarriageEditDialog::patchOf(const Marriage &m) {
  // The banns are not the edit form's.
  return sync::editPatchOf(QStringLiteral("marriages"), MarriageLocalDatasourceImpl::outboxPayload(m),
                           {"banns_published_dates"});
}

// The form's own controllers come first, then the two joined name fields, which are kept apart in
// names_. An unknown key gives null, and the callers here use the result unchecked, so a key must
// exist before it is asked for: "husbandName" is found only once the constructor's spouse loop has
// run.
TextEditingController *MarriageEditDialog::controller(const QString &key) const {
  if (auto *c = form_.controller(key)) return c;
  return names_.value(key);
}

// The order of steps matters. form_.build() must come before the sections are asked for, and the
// name controllers must exist before fillControls() writes to them. The settings read input_ and
// not the parameter, which has been moved from by then.
MarriageEditDialog::MarriageEditDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                                       QWidget *parent)
    : RegisterFormDialog(container, route, parent),
      input_(std::move(input)),
      isEdit_(input_.record.has_value()),
      testSwitch_(isTestEnvironment()),
      form_(this, registers::formFields(MarriageKind::fields())) {
  setObjectName(QStringLiteral("marriageEditDialog"));
  // The callbacks below hold this guarded pointer instead of the bare one, so a dictation or scan
  // that ends after the dialog is gone finds null and does nothing.
  QPointer<MarriageEditDialog> guard(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("marriage");
  dictation.onFields = [guard](const DictationFields &f) {
    if (guard) guard->applyDictatedFields(f);
  };
  dictation.onUndo = [guard] {
    if (guard) guard->undoDictation();
  };
  // The button shows its own label for the form type, in the interface language.
  dictation.label = QStringLiteral("Dyktuj treść aktu małżeństwa");
  dictation.startListening = input_.startDictation;
  dictation.snapshot = [guard] { return guard ? guard->formSnapshot() : QVariantMap(); };
  dictation_ = new InlineDictationButton(dictation, this);
  formColumn()->addWidget(dictation_);

  form_.build([this](const QString &title) { return addSection(title); });

  // The place's choice and its text light up together.
  const QString placeLabel = QCoreApplication::translate("MarriageEditDialog", "Miejsce ślubu");
  auto *placeBox = new QWidget(this);
  auto *placeColumn = new QVBoxLayout(placeBox);
  placeColumn->setContentsMargins(0, 0, 0, 0);
  // The choice's own label, shown and hidden with it: alone it stood twice above the text field.
  auto *modeLabel = new QLabel(placeLabel, placeBox);
  modeLabel->setObjectName(QStringLiteral("placeModeLabel"));
  placeColumn->addWidget(modeLabel);
  placeMode_ = new QComboBox(placeBox);
  placeMode_->setObjectName(QStringLiteral("placeMode"));
  placeMode_->addItem(QCoreApplication::translate("MarriageEditDialog", "Bieżąca parafia"), kParishPlace);
  placeMode_->addItem(QCoreApplication::translate("MarriageEditDialog", "Inne"), kOtherPlace);
  placeColumn->addWidget(placeMode_);
  // The activated signal comes only from the user's own choice, not from setCurrentIndex(). This
  // lets refreshVisibility() set the index freely; with a signal for every index change,
  // choosePlace() would run each time and could overwrite the place text. The priest list relies
  // on the same difference.
  connect(placeMode_, QOverload<int>::of(&QComboBox::activated), this,
          [this](int index) { choosePlace(placeMode_->itemData(index).toString()); });
  ValidatedTextField::Options placeOptions;
  placeOptions.hintText = QCoreApplication::translate("MarriageEditDialog", "nazwa, adres");
  placeField_ = new ValidatedTextField(QStringLiteral("placeOfMarriage"), placeLabel,
                                       controller(QStringLiteral("placeOfMarriage")), placeOptions);
  placeColumn->addWidget(placeField_);
  // The key "place" is the one applyDictatedFields() binds the merged place under, not the
  // controller's key "placeOfMarriage". The two uses of "place" have to stay the same for the
  // highlight to reach this box.
  form_.sectionOf(QStringLiteral("placeOfMarriage"))->addWidget(form_.wrap(placeBox, QStringLiteral("place")));

  const QString priestLabel = QCoreApplication::translate("MarriageEditDialog", "Kapłan udzielający");
  QVBoxLayout *priest = form_.sectionOf(QStringLiteral("priest"));
  // In test mode the priest is a plain text field and no list is created, which is why
  // rebuildPriestList() checks priestList_ first.
  if (testSwitch_) {
    priestField_ = new ValidatedTextField(QStringLiteral("priest"), priestLabel, controller(QStringLiteral("priest")),
                                          ValidatedTextField::Options{});
    priest->addWidget(form_.wrap(priestField_, QStringLiteral("priest")));
  } else {
    auto *priestBox = new QWidget(this);
    auto *priestColumn = new QVBoxLayout(priestBox);
    priestColumn->setContentsMargins(0, 0, 0, 0);
    priestColumn->addWidget(
        new QLabel(QCoreApplication::translate("MarriageEditDialog", "Kapłan (parafia)"), priestBox));
    priestList_ = new QComboBox(priestBox);
    priestList_->setObjectName(QStringLiteral("priestList"));
    priestColumn->addWidget(priestList_);
    connect(priestList_, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { choosePriest(priestList_->itemData(index).toString()); });
    priestField_ = new ValidatedNameField(QStringLiteral("priest"), priestLabel, controller(QStringLiteral("priest")));
    priestColumn->addWidget(priestField_);
    priest->addWidget(form_.wrap(priestBox, QStringLiteral("priest")));
  }

  // Each spouse's name is one field, split into first and last name when saved; it heads the spouse's section.
  for (const auto &spouse : kMarriageFormSpouses) {
    const QString k = QString::fromLatin1(spouse.key);
    const bool husband = k == QLatin1String("husband");
    // The dialog is the parent, so the controller lives as long as the form does and names_ need
    // not delete it.
    auto *names = new TextEditingController(QString(), this);
    names->setObjectName(k + QStringLiteral("NameController"));
    names_.insert(k + QStringLiteral("Name"), names);
    const QString label = husband ? QCoreApplication::translate("MarriageEditDialog", "Pan Młody (Imię i nazwisko)")
                                  : QCoreApplication::translate("MarriageEditDialog", "Panna Młoda (Imię i nazwisko)");
    auto *field = new ValidatedNameField(k + QStringLiteral("Name"), label, names);
    form_.sectionOf(k + QStringLiteral("Religion"))->insertWidget(0, form_.wrap(field, k + QStringLiteral("Name")));
  }
  formColumn()->addStretch(1);

  auto *scan = registerFormScanButton([guard] {
    if (guard) guard->openOcrSheet();
  });
  scan->setObjectName(QStringLiteral("formScan"));
  finishActions(registerFormSaveLabel(true), scan);

  // Opening, synchronous part.
  Marriage start;
  if (isEdit_) {
    start = *input_.record;
  } else {
    // A new record opens with the current local time as its wedding date; an edited one shows its
    // stored date.
    start.marriageDate = platform::system::nowUtc().toLocalTime();
  }
  fillControls(start);
  // Until the parish text is loaded, a stored place cannot be compared with it, so an edited
  // record starts under "Inne" with its own text visible. complete() moves it to the parish choice
  // if the texts agree.
  if (isEdit_) {
    selectedPlaceOption_ = kOtherPlace;
    isOtherPlace_ = true;
  } else {
    selectedPlaceOption_ = kParishPlace;
  }
  // No priests are loaded yet, so the list holds just "Inny" and the name stays open for typing
  // until complete() finds a priest.
  selectedPriestId_ = MinisterChoice::kOther;
  isOtherPriest_ = true;
  rebuildPriestList();
  refreshVisibility();
  QPointer<MarriageEditDialog> self(this);
  // A constructor cannot await, so the loading part is handed over here. The guarded pointer
  // covers a dialog destroyed before the deferred call comes.
  container.defer([self] {
    if (!self) return;
    platform::state::detach(self->completeDetached());
  });
}

MarriageEditDialog::~MarriageEditDialog() {
  // A session exists only for an edited record with an id, and only once complete() has got that
  // far.
  if (collaboration_) collaboration_->end();
}

// The names are joined and then trimmed, so a missing half leaves no stray blank: an empty first
// name with "Nowak" shows "Nowak". These two fields are written by hand because fillForm() works
// on the form's own fields, and they are not among them.
void MarriageEditDialog::fillControls(const Marriage &m) {
  registers::fillForm(form_, MarriageKind::fields(), m);
  names_.value(QStringLiteral("husbandName"))->setText((m.husbandFirstName + QLatin1Char(' ') + m.husbandLastName).trimmed());
  names_.value(QStringLiteral("wifeName"))->setText((m.wifeFirstName + QLatin1Char(' ') + m.wifeLastName).trimmed());
}

QCoro::Task<> MarriageEditDialog::completeDetached() {
  auto completing = complete();
  co_await completing;
}

// Second half of the opening. It first settles place and priest from the loaded context, then sets
// up the act number for a new record, marks the form pristine and at last joins the collaboration
// on an existing record. In test mode the place and priest stay as the constructor left them.
QCoro::Task<> MarriageEditDialog::complete() {
  QPointer<MarriageEditDialog> self(this);
  auto *container = &this->container();
  auto alive = this->alive();
  auto loading = loadRegisterFormContext(*container);
  const registers::RegisterFormContext context = co_await loading;
  // The dialog may have been closed during the wait, so both checks come before any member is
  // touched. The same check follows the wait for the act numbers; any further await that is
  // followed by member access needs it too.
  if (!self || !*alive) co_return;
  parishText_ = context.parishText.trimmed();
  priests_ = context.priests;
  if (!testSwitch_) {
    // Place.
    if (!isEdit_) {
      if (!parishText_.isEmpty()) {
        selectedPlaceOption_ = kParishPlace;
        isOtherPlace_ = false;
        controller(QStringLiteral("placeOfMarriage"))->setText(parishText_);
      } else {
        selectedPlaceOption_ = kOtherPlace;
        isOtherPlace_ = true;
      }
    } else {
      const QString stored = input_.record->marriagePlace.value_or(QString()).trimmed();
      // Both texts must be non-empty, or a record without a place in a parish without a text would
      // count as "Bieżąca parafia". Without a match the stored text stays untouched under "Inne".
      const bool parish = !parishText_.isEmpty() && !stored.isEmpty() && stored == parishText_;
      selectedPlaceOption_ = parish ? kParishPlace : kOtherPlace;
      isOtherPlace_ = !parish;
    }
    // Priest.
    if (!isEdit_) {
      // Without a default priest the constructor's choice stands: "Inny", with an open name field.
      if (const auto chosen = MinisterChoice::defaultPriest(priests_)) {
        selectedPriestId_ = chosen->id;
        isOtherPriest_ = false;
        controller(QStringLiteral("priest"))->setText(MinisterChoice::fullName(*chosen));
      }
    } else if (const auto match = matchPriestByFullName(priests_, input_.record->priestPerforming.value_or(QString()))) {
      // The name is rewritten in the usual full form, so one stored as "last first" shows the same
      // way as its list entry. A name that matches no priest keeps its stored text under "Inny".
      selectedPriestId_ = match->id;
      isOtherPriest_ = false;
      controller(QStringLiteral("priest"))->setText(MinisterChoice::fullName(*match));
    }
  }
  // Must follow the choices above, since the list selects its row by selectedPriestId_.
  rebuildPriestList();
  refreshVisibility();
  if (!isEdit_) {
    auto reading = registerActNumbersOf(*container, container->read(marriageScreenRepositoryProvider));
    const std::optional<QStringList> numbers = co_await reading;
    if (!self || !*alive) co_return;
    // A number typed before the proposal arrived stays; the proposal follows the wedding's year.
    if (numbers)
      new registers::ActNumberProposal(controller(QStringLiteral("certificateNumber")),
                                       controller(QStringLiteral("marriageDate")), *numbers, this);
  }
  completed_ = true;
  // Comes after the proposed place, priest and names are filled in, so that they belong to the
  // state marked here.
  markPristine();
  if (isEdit_ && !input_.record->id.isEmpty()) {
    // The session is stored before its start is awaited, so the destructor can end it even if the
    // dialog closes while it is still starting.
    collaboration_ = std::make_unique<RecordCollaborationSession>(container->read(recordCollaborationProvider),
                                                                  QStringLiteral("marriages"), input_.record->id, false);
    auto starting = collaboration_->start();
    co_await starting;
  }
}

// Choosing the parish replaces the text with the parish's own, or empties it when none was loaded.
// Choosing "Inne" clears the field only if it still holds the parish text, so a place typed by the
// user survives a second click on "Inne".
void MarriageEditDialog::choosePlace(const QString &mode) {
  selectedPlaceOption_ = mode;
  auto *place = controller(QStringLiteral("placeOfMarriage"));
  if (mode == kParishPlace) {
    isOtherPlace_ = false;
    place->setText(parishText_);
  } else {
    isOtherPlace_ = true;
    if (place->text().trimmed() == parishText_) place->setText(QString());
  }
  refreshVisibility();
}

// A listed priest puts his full name into the text field, which is hidden but still holds the
// value. "Inny" changes no text: the last name shown stays there as a start for editing.
void MarriageEditDialog::choosePriest(const QString &value) {
  selectedPriestId_ = value;
  isOtherPriest_ = value.isEmpty() || value == MinisterChoice::kOther;
  if (!isOtherPriest_) {
    const auto sorted = MinisterChoice::sorted(priests_);
    std::optional<MinisterOption> chosen;
    for (const auto &p : sorted)
      if (p.id == value) chosen = p;
    if (!chosen && !sorted.empty()) chosen = sorted.front();
    if (chosen) controller(QStringLiteral("priest"))->setText(MinisterChoice::fullName(*chosen));
  }
  refreshVisibility();
}

void MarriageEditDialog::rebuildPriestList() {
  if (!priestList_) return;
  priestList_->clear();
  for (const auto &p : MinisterChoice::sorted(priests_)) priestList_->addItem(MinisterChoice::fullName(p), p.id);
  priestList_->addItem(QCoreApplication::translate("MarriageEditDialog", "Inny"), MinisterChoice::kOther);
  const int index = priestList_->findData(selectedPriestId_);
  // "Inny" was added last, so it is the row at count() - 1: with three priests at 0 to 2 it stands
  // at 3. An id that is not in the list, such as that of a priest no longer offered, falls back on
  // it.
  priestList_->setCurrentIndex(index < 0 ? priestList_->count() - 1 : index);
}

// Brings the widgets in line with the choice members and changes no text. A field hidden here
// keeps its value in its controller. Call it after each change of the place or priest choice; the
// priest list's row is set by rebuildPriestList() instead.
void MarriageEditDialog::refreshVisibility() {
  priestField_->setVisible(testSwitch_ || isOtherPriest_);
  placeField_->setVisible(testSwitch_ || isOtherPlace_);
  placeMode_->setCurrentIndex(placeMode_->findData(selectedPlaceOption_));
  placeMode_->setVisible(!testSwitch_);
  if (auto *modeLabel = findChild<QLabel *>(QStringLiteral("placeModeLabel"))) modeLabel->setVisible(!testSwitch_);
}

// Holds everything undoDictation() puts back, under the same keys. A new control or choice that
// dictation can change has to be added in both places, or undo would leave it changed.
QVariantMap MarriageEditDialog::formSnapshot() const {
  QVariantMap snap = form_.snapshot();
  for (auto it = names_.cbegin(); it != names_.cend(); ++it) snap.insert(it.key(), it.value()->text());
  snap.insert(QStringLiteral("selectedPlaceOption"), selectedPlaceOption_);
  snap.insert(QStringLiteral("isOtherPlace"), isOtherPlace_);
  snap.insert(QStringLiteral("selectedPriestId"), selectedPriestId_);
  snap.insert(QStringLiteral("isOtherPriest"), isOtherPriest_);
  return snap;
}

// Merges the spoken or scanned values into the form. The generic fields are bound first; place,
// priest, spouse names and witnesses need rules of their own and follow; the report then sums up
// the merge. Empty input returns before a snapshot is taken.
void MarriageEditDialog::applyDictatedFields(const DictationFields &fields) {
  if (fields.isEmpty()) return;
  // Taken only at the first merge since the last undo. After two dictations in a row, one undo
  // goes back to the form as it was before the first.
  if (!dictationSnapshot_) dictationSnapshot_ = formSnapshot();
  DictationFormBinder binder = DictationFormBinder::fromMap(dictated_, fields);
  // In a new record the filled-in place and priest are mere proposals, while in an edited one they
  // are stored data, so the switch is on for new records only.
  binder.setReplacesProposals(!isEdit_);
  const auto ctl = [this](const char *key) { return controller(QString::fromLatin1(key)); };
  const auto nonEmpty = [](const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); };

  form_.bind(binder);

  // Place: a value naming this parish becomes the parish's own text under "Bieżąca parafia".
  const QStringList placeKeys = marriageFormKeys({"wedding_place", "marriage_place", "place_of_marriage", "event_place"});
  if (const auto place = binder.extractValue(QStringLiteral("place"), placeKeys); nonEmpty(place)) {
    QString incoming = place->trimmed();
    const QString lower = incoming.toLower();
    // The stems "tutejsz" and "bieżąc" catch the inflected forms, such as "tutejsza" or
    // "bieżącej". Part of the parish text is enough as well: "św. anny" names "Parafia św. Anny".
    // The value is known to be non-empty here, which matters because every text contains the empty
    // string.
    const bool namesParish =
        lower.contains(QStringLiteral("tutejsz")) || lower.contains(QStringLiteral("bieżąc")) ||
        (!parishText_.isEmpty() && (parishText_.compare(incoming, Qt::CaseInsensitive) == 0 ||
                                    parishText_.contains(incoming, Qt::CaseInsensitive)));
    // With no parish text loaded, "tutejsza parafia" has nothing to be replaced by and goes in as
    // spoken, under "Inne".
    const bool useParish = namesParish && !parishText_.isEmpty();
    if (useParish) incoming = parishText_;
    // The choice and the text change together inside the setter, so they cannot drift apart if the
    // binder keeps the old value and does not call it.
    binder.bindCustom(
        placeKeys, QStringLiteral("place"),
        [this, useParish](const QString &value) {
          selectedPlaceOption_ = useParish ? kParishPlace : kOtherPlace;
          isOtherPlace_ = !useParish;
          controller(QStringLiteral("placeOfMarriage"))->setText(value);
        },
        ctl("placeOfMarriage")->text().trimmed().isEmpty(), incoming, QStringLiteral("place"));
  }

  // Priest: a parish priest by full name, else by last name; otherwise typed under "Inny".
  const QStringList priestKeys =
      marriageFormKeys({"celebrant", "priest_full_name", "given_by", "priest_performing", "szafarz"});
  if (const auto priest = binder.extractValue(QStringLiteral("priest"), priestKeys); nonEmpty(priest)) {
    const QString incoming = priest->trimmed();
    // The full name goes first because the last name alone cannot tell two priests apart: with Jan
    // Nowak listed before Adam Nowak, "Adam Nowak" would give Jan by the looser match.
    std::optional<MinisterOption> match = matchPriestByFullName(priests_, incoming);
    if (!match) match = matchPriestFuzzy(priests_, incoming);
    binder.bindCustom(
        priestKeys, QStringLiteral("priest"),
        [this, match](const QString &value) {
          selectedPriestId_ = match ? match->id : MinisterChoice::kOther;
          isOtherPriest_ = !match;
          controller(QStringLiteral("priest"))->setText(match ? MinisterChoice::fullName(*match) : value);
        },
        ctl("priest")->text().trimmed().isEmpty(), incoming, QStringLiteral("priest"));
  }

  for (const auto &spouse : kMarriageFormSpouses) {
    const QString role = QString::fromLatin1(spouse.role), alias = QString::fromLatin1(spouse.alias),
                  field = QString::fromLatin1(spouse.key);
    const auto text = [&](const QStringList &keys) {
      const auto v = binder.extractValue(keys.front(), keys.mid(1));
      return nonEmpty(v) ? v->trimmed() : QString();
    };
    // A whole name is preferred; otherwise it is put together from its parts, so "Jan" and "Nowak"
    // give "Jan Nowak" and "Jan" alone stays "Jan". A last name on its own gives nothing, since
    // splitName() would later take it for a first name.
    QString full = text({role + QStringLiteral("_name"), alias + QStringLiteral("_name"), role + QStringLiteral("_full_name")});
    if (full.isEmpty()) {
      const QString first = text({role + QStringLiteral("_first_name"), alias + QStringLiteral("_first_name")});
      const QString last = text({role + QStringLiteral("_last_name"), alias + QStringLiteral("_last_name")});
      if (!first.isEmpty()) full = last.isEmpty() ? first : first + QLatin1Char(' ') + last;
    }
    if (!full.isEmpty()) {
      TextEditingController *name = controller(field + QStringLiteral("Name"));
      // Read before bindText(), which may already put a part of the name into the field.
      const bool wasEmpty = name->text().trimmed().isEmpty();
      binder.bindText(name, role + QStringLiteral("_name"), field + QStringLiteral("Name"),
                      {role + QStringLiteral("_first_name"), role + QStringLiteral("_last_name"),
                       alias + QStringLiteral("_name"), alias + QStringLiteral("_first_name"),
                       alias + QStringLiteral("_last_name")});
      // A field that was empty before this merge takes the whole name, not just the part the text bind found first.
      if (wasEmpty || name->text().trimmed().isEmpty() ||
          binder.isCorrectionIntended(role + QStringLiteral("_name"),
                                      {role + QStringLiteral("_first_name"), role + QStringLiteral("_last_name"),
                                       alias + QStringLiteral("_name")}))
        name->setText(full);
    }
  }
  // Both witnesses in one value, only into two empty fields.
  if (ctl("husbandWitness")->text().isEmpty() && ctl("wifeWitness")->text().isEmpty()) {
    const auto both = DictationFormBinder::textOf(fields.value(QStringLiteral("witnesses")));
    if (both && !both->isEmpty()) {
      // Splits at a comma or at the separate words "oraz" and "i". The Unicode option makes Polish
      // letters count as word letters; without it an "i" between "ł" and "ż" would pass for a word
      // of its own and cut a name in two.
      static const QRegularExpression separators(QStringLiteral(",|\\boraz\\b|\\bi\\b"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
      const QStringList pieces = both->split(separators);
      // The first piece goes to the husband's witness and the second to the wife's: "Jan i Anna"
      // gives "Jan" and "Anna". An empty piece is skipped but keeps its position, so ", Anna"
      // fills only the wife's. These values bypass the binder, so their keys are added to
      // dictated_ by hand.
      if (!pieces.isEmpty() && !pieces[0].trimmed().isEmpty()) {
        ctl("husbandWitness")->setText(pieces[0].trimmed());
        dictated_.insert(QStringLiteral("husbandWitness"));
      }
      if (pieces.size() >= 2 && !pieces[1].trimmed().isEmpty()) {
        ctl("wifeWitness")->setText(pieces[1].trimmed());
        dictated_.insert(QStringLiteral("wifeWitness"));
      }
    }
  }

  const FieldMergeReport report = binder.finish();
  // The setters above change only the choice members, so the list and the visible fields are
  // brought up to date here.
  rebuildPriestList();
  refreshVisibility();
  refreshHighlights();
  if (report.populated + report.corrected + report.retained > 0)
    SarvelToast::info(this, report.generateUserMessage(languageCodeOf(QLocale())));
}

// Returns the whole form to the snapshot, including whatever was typed by hand after the
// dictation. The snapshot is dropped at once: a second undo does nothing, and the next dictation
// takes a new one.
void MarriageEditDialog::undoDictation() {
  if (!dictationSnapshot_) return;
  const QVariantMap snap = *dictationSnapshot_;
  dictationSnapshot_.reset();
  dictated_.clear();
  form_.restore(snap);
  for (auto it = names_.cbegin(); it != names_.cend(); ++it) it.value()->setText(snap.value(it.key()).toString());
  selectedPlaceOption_ = snap.value(QStringLiteral("selectedPlaceOption")).toString();
  selectedPriestId_ = snap.value(QStringLiteral("selectedPriestId")).toString();
  isOtherPlace_ = snap.value(QStringLiteral("isOtherPlace"), false).toBool();
  isOtherPriest_ = snap.value(QStringLiteral("isOtherPriest"), false).toBool();
  // Needs the restored selectedPriestId_ to select the right row, so it comes after the members
  // are set.
  rebuildPriestList();
  refreshVisibility();
  refreshHighlights();
}

void MarriageEditDialog::refreshHighlights() {
  // dictated_ is the leading set and the form gets a copy, so clearing it in undoDictation() also
  // turns the highlights off.
  form_.highlights() = dictated_;
  form_.refreshHighlights();
}

void MarriageEditDialog::openOcrSheet() { platform::state::detach(openOcrSheetDetached()); }

// A scanned record is turned into dictation fields and takes the same path as speech, with the
// same snapshot and undo.
QCoro::Task<> MarriageEditDialog::openOcrSheetDetached() {
  QPointer<MarriageEditDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) {
      AiFieldHighlight::ScanFill scanFill;
      self->applyDictatedFields(record.toDictationFields());
    }
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("slub"));
  co_await reading;
}

// Starts from a copy of the base, so what the form does not show, such as the id, the parish and
// the creation time, carries over unchanged.
Marriage MarriageEditDialog::fromForm(const Marriage &base) const {
  // Every field is taken from the form as it stands: an emptied optional field clears the stored value.
  Marriage m = base;
  const SplitName husband = splitName(controller(QStringLiteral("husbandName"))->text());
  const SplitName wife = splitName(controller(QStringLiteral("wifeName"))->text());
  m.husbandFirstName = husband.firstName;
  m.husbandLastName = husband.lastName;
  m.wifeFirstName = wife.firstName;
  m.wifeLastName = wife.lastName;
  // Must be saved before readForm() writes to the record; it is put back below when the date text
  // cannot be read.
  const QDateTime kept = m.marriageDate;
  registers::readForm(form_, MarriageKind::fields(), m, platform::system::nowUtc().toLocalTime(),
                      registers::FormReading::flexibleDates);
  // The field rule refused a date that does not read; the stored one stays otherwise.
  if (!RegisterFormSupport::parseFlexibleDate(controller(QStringLiteral("marriageDate"))->text()).date)
    m.marriageDate = kept;
  m.updatedAt = platform::system::nowUtc().toLocalTime();
  // Set for new and edited records alike, whatever the base held.
  m.isSynced = false;
  return m;
}

// Gives nothing on success and the message to show on failure. A failed add or update returns
// before the list is reloaded.
QCoro::Task<std::optional<QString>> MarriageEditDialog::store() {
  QPointer<MarriageEditDialog> self(this);
  // Fetched before the first await. After the waits below only locals are used, so the rest of the
  // save does not reach into the dialog's members.
  auto *container = &this->container();
  Marriage record;
  if (!isEdit_) {
    // The caller's parish comes first, then the fixed one in test mode, then the one found for new
    // records. A parish id that is given but empty is not replaced: it ends in the message.
    std::optional<QString> parishId = input_.parishId;
    if (!parishId && testSwitch_) parishId = QStringLiteral("test-parish-id");
    if (!parishId) parishId = registers::newRecordParishId(*container);
    if (!parishId || parishId->isEmpty()) co_return marriageNoParish();
    Marriage fresh;
    fresh.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    fresh.parishId = *parishId;
    fresh.createdAt = platform::system::nowUtc().toLocalTime();
    fresh.isDeleted = false;
    record = fromForm(fresh);
    // fromForm() reads the clock again, a little later than the line that filled createdAt;
    // copying its time makes both stamps of a new record equal.
    record.createdAt = record.updatedAt;
    const auto add = container->read(addMarriageProvider);
    auto adding = add->call(record);
    const Result<Unit> result = co_await adding;
    if (result.isFailure()) co_return result.failure().message();
  } else {
    if (input_.record->parishId.isEmpty()) co_return marriageNoParish();
    record = fromForm(*input_.record);
    // The back end takes the edit's patch first; the local save follows whatever it answers.
    auto patching = sendEditPatch(container->read(recordCollaborationProvider), QStringLiteral("marriages"), record.id,
                                  patchOf(record));
    co_await patching;
    const auto update = container->read(updateMarriageProvider);
    auto updating = update->call(record);
    const Result<Unit> result = co_await updating;
    if (result.isFailure()) co_return result.failure().message();
  }
  // Started without waiting, so the save's answer does not depend on how long the list takes to
  // load.
  platform::state::detach(container->notifier(marriageNotifierProvider).reload(record.parishId));
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> MarriageEditDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                          Input input) {
  RegisterFormFrame frame;
  frame.title = input.record
                    ? QCoreApplication::translate("MarriageEditDialog", "Edytuj wpis ślubu")
                    : QCoreApplication::translate("MarriageEditDialog", "Dodaj wpis ślubu");
  frame.icon = AppIcon::favoriteBorder;
  frame.width = 640;
  frame.objectName = QStringLiteral("marriageEditFrame");
  // The input is copied into the function, which may be called after show() has returned. The
  // container is held by reference and has to outlive the form.
  std::function<RegisterFormDialog *(ModalRoute *)> make = [&container, input](ModalRoute *route) {
    return new MarriageEditDialog(container, route, input);
  };
  return showRegisterForm(context, std::move(frame), std::move(make));
}

}  // namespace sarvel
