#include "features/sacraments/first_communions/presentation/widgets/first_communion_form_dialog.h"

#include <QPushButton>
#include <QUuid>

#include "core/dictation/inline_dictation_button.h"
#include "core/presentation/widgets/liquid_hover_expand_button.h"
#include "core/scan/record_scan_service.h"
#include "core/utils/ui_language.h"

#include "core/presentation/widgets/app_dialog.h"
#include "core/ui/app_icons.h"
#include "core/widgets/sarvel_toast.h"
#include "features/sacraments/first_communions/presentation/providers/first_communion_list_providers.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

// A section's lines: one field, or several side by side with their shares of the row.
struct FirstCommunionFormLine {
  std::vector<EntryFieldDef> fields;
  std::vector<int> stretches;
};

std::vector<std::pair<QString, std::vector<FirstCommunionFormLine>>> firstCommunionFormSections() {
  using R = EntryFieldRule;
  return {
      {QStringLiteral("Dziecko"),
       {{{{QStringLiteral("firstName"), QStringLiteral("Imię dziecka"), R::name},
          {QStringLiteral("lastName"), QStringLiteral("Nazwisko dziecka"), R::name}}},
        {{{QStringLiteral("birthDate"), QStringLiteral("Data urodzenia"), R::date},
          {QStringLiteral("birthPlace"), QStringLiteral("Miejsce urodzenia"), R::none, QStringLiteral("np. Warszawa")}}},
        {{{QStringLiteral("schoolName"), QStringLiteral("Szkoła podstawowa"), R::none,
           QStringLiteral("np. SP nr 3 w Warszawie")},
          {QStringLiteral("className"), QStringLiteral("Klasa"), R::none, QStringLiteral("np. 3A")}},
         {2, 1}}}},
      {QStringLiteral("I Komunia Święta"),
       {{{{QStringLiteral("communionDate"), QStringLiteral("Data I Komunii Świętej"), R::requiredDate}}},
        {{{QStringLiteral("placeOfCommunion"), QStringLiteral("Miejsce uroczystości"), R::none,
           QStringLiteral("np. Kościół parafialny")}}},
        {{{QStringLiteral("celebrantName"), QStringLiteral("Szafarz / Celebrans"), R::none,
           QStringLiteral("np. ks. Jan Kowalski, Proboszcz")}}}}},
      {QStringLiteral("Dane w księdze"),
       {{{{QStringLiteral("certificateNumber"), QStringLiteral("zaświadczenia"), R::requiredActNumber}}},
        {{{QStringLiteral("bookNumber"), QStringLiteral("Numer księgi"), R::none, QStringLiteral("np. 1")},
          {QStringLiteral("pageNumber"), QStringLiteral("Numer strony"), R::none, QStringLiteral("np. 15")},
          {QStringLiteral("entryNumberInBook"), QStringLiteral("Numer wpisu w księdze"), R::none,
           QStringLiteral("np. 34")}}}}},
      {QStringLiteral("Rodzice"),
       {{{{QStringLiteral("fatherName"), QStringLiteral("Imię i nazwisko ojca")}}},
        {{{QStringLiteral("motherName"), QStringLiteral("Imię matki")},
          {QStringLiteral("motherMaidenName"), QStringLiteral("Nazwisko panieńskie matki")}}}}},
      {QStringLiteral("Weryfikacja Chrztu Świętego"),
       {{{{QStringLiteral("baptismDate"), QStringLiteral("Data chrztu"), R::date},
          {QStringLiteral("baptismActNumber"), QStringLiteral("Nr aktu chrztu"), R::none,
           QStringLiteral("np. 45/2017")}}},
        {{{QStringLiteral("baptismParish"), QStringLiteral("Parafia chrztu"), R::none,
           QStringLiteral("np. Parafia św. Jana Chrzciciela w Krakowie")}}}}},
      {QStringLiteral("Uwagi"),
       {{{{QStringLiteral("notes"), QStringLiteral("Uwagi / adnotacje kanoniczne"), R::notes}}}}},
  };
}

const char *const kFirstCommunionTextKeys[] = {
    "birthPlace",       "schoolName",  "className",     "placeOfCommunion", "celebrantName",
    "bookNumber",       "pageNumber",  "entryNumberInBook", "fatherName",   "motherName",
    "motherMaidenName", "baptismActNumber", "baptismParish", "notes"};

}  // namespace

FirstCommunionFormDialog::FirstCommunionFormDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                   Input input, QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), fields_(this) {
  setObjectName(QStringLiteral("firstCommunionFormDialog"));
  QPointer<FirstCommunionFormDialog> self(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("first_communion");
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj treść aktu I Komunii Świętej");
  dictation.startListening = input_.autoStartDictation;
  dictation.snapshot = [self] { return self ? self->formSnapshot() : QVariantMap(); };
  dictation_ = new InlineDictationButton(dictation, this);
  dictation_->setObjectName(QStringLiteral("formDictate"));
  formColumn()->addWidget(dictation_);
  for (const auto &[title, lines] : firstCommunionFormSections()) {
    QVBoxLayout *section = addSection(title);
    for (const auto &line : lines) {
      if (line.fields.size() == 1) fields_.add(section, line.fields.front());
      else fields_.addRow(section, line.fields, line.stretches);
    }
  }
  formColumn()->addStretch(1);
  auto *scan = new LiquidHoverExpandButton(
      WidgetIcon::scanner, QStringLiteral("Wczytaj ze skanu"),
      [self] {
        if (self) platform::state::detach(self->openOcrSheet());
      },
      LiquidHoverExpandButton::Options{QStringLiteral("Wczytaj dane z dokumentu lub skanu papierowego")});
  scan->setObjectName(QStringLiteral("formScan"));
  finishActions(isEdit() ? QStringLiteral("Zapisz") : QStringLiteral("Dodaj"), scan);
  if (const auto &e = input_.entry) {
    fields_.setText(QStringLiteral("firstName"), e->firstName);
    fields_.setText(QStringLiteral("lastName"), e->lastName);
    fields_.setDate(QStringLiteral("birthDate"), e->birthDate);
    fields_.setDate(QStringLiteral("communionDate"), e->communionDate);
    fields_.setDate(QStringLiteral("baptismDate"), e->baptismDate);
    fields_.setText(QStringLiteral("certificateNumber"), e->certificateNumber);
    const std::optional<QString> *values[] = {&e->birthPlace,       &e->schoolName,   &e->className,
                                              &e->placeOfCommunion, &e->celebrantName, &e->bookNumber,
                                              &e->pageNumber,       &e->entryNumberInBook, &e->fatherName,
                                              &e->motherName,       &e->motherMaidenName, &e->baptismActNumber,
                                              &e->baptismParish,    &e->notes};
    for (std::size_t i = 0; i < std::size(kFirstCommunionTextKeys); ++i)
      fields_.setOptional(QString::fromLatin1(kFirstCommunionTextKeys[i]), *values[i]);
  } else {
    fields_.setDate(QStringLiteral("communionDate"), platform::system::nowUtc().toLocalTime());
  }
  platform::state::detach(complete());
}

QString FirstCommunionFormDialog::parishForSave() const {
  // An edit keeps the entry's own parish, wherever the dialog was opened from.
  if (isEdit() && !input_.entry->parishId.isEmpty()) return input_.entry->parishId;
  if (input_.parishId && !input_.parishId->isEmpty()) return *input_.parishId;
  return container().read(activeParishIdProvider).value_or(QString());
}

QCoro::Task<> FirstCommunionFormDialog::complete() {
  QPointer<FirstCommunionFormDialog> self(this);
  if (isEdit() || parishForSave().isEmpty()) co_return;
  auto proposing = suggestNextFirstCommunionNumber(container());
  const QString proposal = co_await proposing;
  if (!self) co_return;
  if (fields_.controller(QStringLiteral("certificateNumber"))->text().isEmpty() && !proposal.isEmpty())
    fields_.setText(QStringLiteral("certificateNumber"), proposal);
  markPristine();
}

std::optional<QString> FirstCommunionFormDialog::checkBeforeSave() {
  if (!fields_.date(QStringLiteral("communionDate"))) return QStringLiteral("Wybierz datę I Komunii Świętej");
  if (parishForSave().isEmpty()) return QStringLiteral("Nie wybrano aktywnej parafii.");
  return std::nullopt;
}

void FirstCommunionFormDialog::applyDictatedFields(const QVariantMap &map) {
  if (map.isEmpty()) return;
  if (!snapshot_) snapshot_ = fields_.snapshot();
  auto binder = DictationFormBinder::fromMap(dictated_, map);
  const auto c = [this](const char *key) { return fields_.controller(QString::fromLatin1(key)); };
  const auto list = [](std::initializer_list<const char *> keys) {
    QStringList out;
    for (const char *k : keys) out << QString::fromLatin1(k);
    return out;
  };
  DictatedNameKeys names;
  names.fullNameKeys = list({"candidate_name", "child_name", "name"});
  names.firstHighlight = QStringLiteral("firstName");
  names.lastHighlight = QStringLiteral("lastName");
  names.firstAlternatives = list({"child_first_name", "candidate_name"});
  names.lastAlternatives = list({"child_last_name", "candidate_name"});
  names.firstOwnAlternative = QStringLiteral("child_first_name");
  names.lastOwnAlternative = QStringLiteral("child_last_name");
  bindDictatedNames(binder, map, c("firstName"), c("lastName"), names);
  binder.bindDate(list({"dob", "date_of_birth"}), c("birthDate"), QStringLiteral("birth_date"), QStringLiteral("birthDate"));
  binder.bindText(c("birthPlace"), QStringLiteral("birth_place"), QStringLiteral("birthPlace"), list({"place_of_birth"}));
  binder.bindDate(list({"date_of_communion", "event_date", "date"}), c("communionDate"), QStringLiteral("communion_date"),
                  QStringLiteral("communionDate"));
  binder.bindText(c("placeOfCommunion"), QStringLiteral("place_of_communion"), QStringLiteral("placeOfCommunion"),
                  list({"communion_place", "place"}));
  binder.bindText(c("celebrantName"), QStringLiteral("celebrant_name"), QStringLiteral("celebrantName"),
                  list({"celebrant", "priest", "priest_full_name", "szafarz"}));
  binder.bindText(c("certificateNumber"), QStringLiteral("certificate_number"), QStringLiteral("certificateNumber"),
                  list({"act_number", "number", "akt_nr"}));
  binder.bindText(c("bookNumber"), QStringLiteral("book_number"), QStringLiteral("bookNumber"), list({"book", "tom"}));
  binder.bindText(c("pageNumber"), QStringLiteral("page_number"), QStringLiteral("pageNumber"), list({"page", "strona"}));
  binder.bindText(c("entryNumberInBook"), QStringLiteral("entry_number_in_book"), QStringLiteral("entryNumberInBook"),
                  list({"entry_number", "pozycja"}));
  binder.bindText(c("fatherName"), QStringLiteral("father_name"), QStringLiteral("fatherName"),
                  list({"father_first_name", "father"}));
  binder.bindText(c("motherName"), QStringLiteral("mother_name"), QStringLiteral("motherName"),
                  list({"mother_first_name", "mother"}));
  binder.bindText(c("motherMaidenName"), QStringLiteral("mother_maiden_name"), QStringLiteral("motherMaidenName"),
                  list({"maiden_name"}));
  binder.bindDate(list({"date_of_baptism"}), c("baptismDate"), QStringLiteral("baptism_date"), QStringLiteral("baptismDate"));
  binder.bindText(c("baptismParish"), QStringLiteral("baptism_parish"), QStringLiteral("baptismParish"));
  binder.bindText(c("baptismActNumber"), QStringLiteral("baptism_act_number"), QStringLiteral("baptismActNumber"));
  binder.bindText(c("schoolName"), QStringLiteral("school_name"), QStringLiteral("schoolName"), list({"school"}));
  binder.bindText(c("className"), QStringLiteral("class_name"), QStringLiteral("className"), list({"class", "klasa"}));
  binder.bindNotes(list({"comments", "uwagi"}), c("notes"));
  fields_.showHighlights(dictated_);
  const FieldMergeReport report = binder.finish();
  if (report.populated + report.corrected + report.retained == 0) return;
  const QString code = languageCodeOf(locale());
  lastMerge_ = report.generateUserMessage(code.isEmpty() ? QStringLiteral("pl") : code);
  SarvelToast::info(this, lastMerge_, 3000);
}

void FirstCommunionFormDialog::undoDictation() {
  if (!snapshot_) return;
  fields_.restore(*std::exchange(snapshot_, std::nullopt));
  dictated_.clear();
  fields_.showHighlights(dictated_);
}

QCoro::Task<> FirstCommunionFormDialog::openOcrSheet() {
  QPointer<FirstCommunionFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (self) self->applyDictatedFields(record.toDictationFields());
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("komunia"));
  co_await reading;
}

FirstCommunion FirstCommunionFormDialog::entryFromForm() const {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  FirstCommunion e;
  e.id = isEdit() ? input_.entry->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
  e.parishId = parishForSave();
  e.firstName = fields_.text(QStringLiteral("firstName"));
  e.lastName = fields_.text(QStringLiteral("lastName"));
  e.birthDate = fields_.date(QStringLiteral("birthDate"));
  e.communionDate = fields_.date(QStringLiteral("communionDate")).value_or(QDateTime());
  e.baptismDate = fields_.date(QStringLiteral("baptismDate"));
  e.certificateNumber = fields_.text(QStringLiteral("certificateNumber"));
  std::optional<QString> *targets[] = {&e.birthPlace,       &e.schoolName,   &e.className,        &e.placeOfCommunion,
                                       &e.celebrantName,    &e.bookNumber,   &e.pageNumber,       &e.entryNumberInBook,
                                       &e.fatherName,       &e.motherName,   &e.motherMaidenName, &e.baptismActNumber,
                                       &e.baptismParish,    &e.notes};
  for (std::size_t i = 0; i < std::size(kFirstCommunionTextKeys); ++i)
    *targets[i] = fields_.optionalText(QString::fromLatin1(kFirstCommunionTextKeys[i]));
  e.createdAt = isEdit() ? input_.entry->createdAt : now;
  e.updatedAt = now;
  e.isSynced = false;
  e.isDeleted = false;
  return e;
}

QCoro::Task<std::optional<QString>> FirstCommunionFormDialog::store() {
  QPointer<FirstCommunionFormDialog> self(this);
  auto *c = &container();
  const FirstCommunion entry = entryFromForm();
  const bool edit = isEdit();
  auto &notifier = c->notifier(firstCommunionNotifierProvider);
  auto writing = edit ? notifier.update(entry) : notifier.add(entry);
  co_await writing;
  const FirstCommunionState state = c->read(firstCommunionNotifierProvider);
  if (state.status == FirstCommunionStatus::error)
    co_return state.errorMessage.value_or(QStringLiteral("Wystąpił błąd zapisu"));
  auto reloading = notifier.reload(entry.parishId);
  co_await reloading;
  if (self && !isTestEnvironment())
    SarvelToast::success(parentWidget() ? parentWidget() : this,
                         edit ? QStringLiteral("Zaktualizowano wpis I Komunii") : QStringLiteral("Zapisano wpis I Komunii"));
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> FirstCommunionFormDialog::show(QWidget *context,
                                                                platform::state::ProviderContainer &container,
                                                                Input input) {
  std::function<QWidget *(ModalRoute *)> builder = [&container, input](ModalRoute *route) -> QWidget * {
    auto *content = new FirstCommunionFormDialog(container, route, input);
    AppDialog::Params p;
    p.title = input.entry ? QStringLiteral("Edytuj I Komunię Świętą") : QStringLiteral("Dodaj I Komunię Świętą");
    p.icon = AppIcon::ihs;
    p.content = content;
    p.width = 640;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("firstCommunionFormFrame"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
