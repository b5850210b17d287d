#include "features/sacraments/confirmations/presentation/widgets/confirmation_form_dialog.h"

#include <QPushButton>
#include <QUuid>

#include "core/presentation/widgets/app_dialog.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/ui/app_icons.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

std::vector<std::pair<QString, std::vector<EntryFieldDef>>> confirmationFormSections(bool edit) {
  using R = EntryFieldRule;
  if (!edit)
    return {
        {QStringLiteral("Kandydat"),
         {{QStringLiteral("firstName"), QStringLiteral("Imię"), R::name},
          {QStringLiteral("lastName"), QStringLiteral("Nazwisko"), R::name},
          {QStringLiteral("confirmationName"), QStringLiteral("Imię z bierzmowania (Patron)")},
          {QStringLiteral("birthDate"), QStringLiteral("Data urodzenia"), R::date},
          {QStringLiteral("birthPlace"), QStringLiteral("Miejsce urodzenia"), R::none, QStringLiteral("np. Zakopane")}}},
        {QStringLiteral("Bierzmowanie"),
         {{QStringLiteral("confirmationDate"), QStringLiteral("Data bierzmowania"), R::requiredDate},
          {QStringLiteral("confirmationPlace"), QStringLiteral("Miejsce bierzmowania"), R::none,
           QStringLiteral("np. Katedra Wawelska")}}},
        {QStringLiteral("Dane w księdze"),
         {{QStringLiteral("certificateNumber"), QStringLiteral("świadectwa"), R::actNumber},
          {QStringLiteral("bookNumber"), QStringLiteral("Numer księgi"), R::none, QStringLiteral("np. 15")},
          {QStringLiteral("pageNumber"), QStringLiteral("Numer strony"), R::none, QStringLiteral("np. 45")},
          {QStringLiteral("entryNumberInBook"), QStringLiteral("Numer wpisu w księdze"), R::none,
           QStringLiteral("np. 123")}}},
        {QStringLiteral("Biskup udzielający"),
         {{QStringLiteral("bishopPerforming"), QStringLiteral("Biskup udzielający"), R::name}}},
        {QStringLiteral("Świadek"),
         {{QStringLiteral("witnessName"), QStringLiteral("Imię i nazwisko świadka"), R::name},
          {QStringLiteral("witnessOriginParish"), QStringLiteral("Parafia pochodzenia świadka"), R::none,
           QStringLiteral("np. Parafia Św. Marii")}}},
        {QStringLiteral("Uwagi"), {{QStringLiteral("notes"), QStringLiteral("Uwagi"), R::notes}}},
    };
  return {
      {QStringLiteral("Dane w księdze"),
       {{QStringLiteral("certificateNumber"), QStringLiteral("Numer aktu / świadectwa")},
        {QStringLiteral("bookNumber"), QStringLiteral("Numer księgi")},
        {QStringLiteral("pageNumber"), QStringLiteral("Numer strony")},
        {QStringLiteral("entryNumberInBook"), QStringLiteral("Numer wpisu w księdze")}}},
      {QStringLiteral("Bierzmowany"),
       {{QStringLiteral("firstName"), QStringLiteral("Imię bierzmowanego"), R::name},
        {QStringLiteral("lastName"), QStringLiteral("Nazwisko bierzmowanego"), R::name},
        {QStringLiteral("confirmationName"), QStringLiteral("Imię z bierzmowania (Patron)")},
        {QStringLiteral("birthDate"), QStringLiteral("Data urodzenia"), R::date},
        {QStringLiteral("birthPlace"), QStringLiteral("Miejsce urodzenia")}}},
      // The date is what the entry is filed by: a blank one is a field error, never today.
      {QStringLiteral("Uroczystość"),
       {{QStringLiteral("confirmationDate"), QStringLiteral("Data bierzmowania"), R::requiredDate},
        {QStringLiteral("confirmationPlace"), QStringLiteral("Miejsce bierzmowania"), R::none,
         QStringLiteral("nazwa, adres")},
        {QStringLiteral("bishopPerforming"), QStringLiteral("Biskup / Szafarz udzielający")}}},
      {QStringLiteral("Świadek"),
       {{QStringLiteral("witnessName"), QStringLiteral("Świadek bierzmowania")},
        {QStringLiteral("witnessOriginParish"), QStringLiteral("Parafia pochodzenia świadka")}}},
      {QStringLiteral("Uwagi"), {{QStringLiteral("notes"), QStringLiteral("Uwagi"), R::notes}}},
  };
}

}  // namespace

ConfirmationFormDialog::ConfirmationFormDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                               Input input, QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), fields_(this) {
  setObjectName(isEdit() ? QStringLiteral("confirmationEditDialog") : QStringLiteral("confirmationFormDialog"));
  QPointer<ConfirmationFormDialog> self(this);
  auto *dictate = new QPushButton(QStringLiteral("Dyktuj treść aktu bierzmowania"), this);
  dictate->setObjectName(QStringLiteral("formDictate"));
  connect(dictate, &QPushButton::clicked, this, [self] {
    if (self) self->lastCapture_ = QStringLiteral("dictate");
  });
  formColumn()->addWidget(dictate);
  for (const auto &[title, defs] : confirmationFormSections(isEdit())) {
    QVBoxLayout *section = addSection(title);
    for (const auto &def : defs) fields_.add(section, def);
  }
  formColumn()->addStretch(1);
  auto *scan = new QPushButton(QStringLiteral("Wczytaj ze skanu"), this);
  scan->setObjectName(QStringLiteral("formScan"));
  scan->setToolTip(QStringLiteral("Wczytaj dane z dokumentu lub skanu papierowego"));
  connect(scan, &QPushButton::clicked, this, [self] {
    if (self) self->lastCapture_ = QStringLiteral("scan");
  });
  finishActions(isEdit() ? QStringLiteral("Zapisz") : QStringLiteral("Dodaj"), scan);

  if (const auto &e = input_.entry) {
    fields_.setText(QStringLiteral("certificateNumber"), e->certificateNumber);
    fields_.setOptional(QStringLiteral("bookNumber"), e->bookNumber);
    fields_.setOptional(QStringLiteral("pageNumber"), e->pageNumber);
    fields_.setOptional(QStringLiteral("entryNumberInBook"), e->entryNumberInBook);
    fields_.setText(QStringLiteral("firstName"), e->firstName);
    fields_.setText(QStringLiteral("lastName"), e->lastName);
    fields_.setOptional(QStringLiteral("confirmationName"), e->confirmationName);
    fields_.setDate(QStringLiteral("birthDate"), e->birthDate);
    fields_.setOptional(QStringLiteral("birthPlace"), e->birthPlace);
    fields_.setDate(QStringLiteral("confirmationDate"), e->dateOfConfirmation);
    fields_.setOptional(QStringLiteral("confirmationPlace"), e->placeOfConfirmation);
    fields_.setOptional(QStringLiteral("bishopPerforming"), e->givenBy);
    fields_.setOptional(QStringLiteral("witnessName"), e->witness);
    fields_.setOptional(QStringLiteral("witnessOriginParish"), e->witnessOriginParish);
    fields_.setOptional(QStringLiteral("notes"), e->notes);
  }
  platform::state::detach(complete());
}

ConfirmationFormDialog::~ConfirmationFormDialog() {
  if (collaboration_) collaboration_->end();
}

QCoro::Task<> ConfirmationFormDialog::complete() {
  QPointer<ConfirmationFormDialog> self(this);
  auto &c = container();
  if (isEdit()) {
    if (input_.entry->id.isEmpty()) co_return;
    collaboration_ = std::make_unique<RecordCollaborationSession>(c.read(recordCollaborationProvider),
                                                                  QStringLiteral("confirmations"), input_.entry->id);
    auto starting = collaboration_->start();
    co_await starting;
    co_return;
  }
  if (const auto parish = c.read(currentParishProvider)) {
    if (fields_.text(QStringLiteral("confirmationPlace")).isEmpty()) {
      QString place = parish->name;
      const QString city = c.read(confirmationParishCityProvider);
      if (!city.isEmpty()) place += QStringLiteral(", ") + city;
      fields_.setText(QStringLiteral("confirmationPlace"), place);
    }
  }
  auto proposing = suggestNextConfirmationNumber(c);
  const QString proposal = co_await proposing;
  if (!self) co_return;
  // A number typed before the proposal arrived stays.
  if (fields_.controller(QStringLiteral("certificateNumber"))->text().isEmpty() && !proposal.isEmpty())
    fields_.setText(QStringLiteral("certificateNumber"), proposal);
}

QString ConfirmationFormDialog::parishForSave() const {
  // An edit keeps the entry's own parish, wherever the dialog was opened from.
  if (isEdit() && !input_.entry->parishId.isEmpty()) return input_.entry->parishId;
  if (input_.parishId) return *input_.parishId;
  return container().read(activeParishIdProvider).value_or(QString());
}

std::optional<QString> ConfirmationFormDialog::checkBeforeSave() {
  if (!fields_.date(QStringLiteral("confirmationDate"))) return QStringLiteral("Wybierz datę bierzmowania");
  if (parishForSave().isEmpty())
    return isEdit() ? QStringLiteral("Brak przypisanej parafii. Ukończ konfigurację parafii.")
                    : QStringLiteral("Brak ID parafii");
  return std::nullopt;
}

Confirmation ConfirmationFormDialog::entryFromForm() const {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  Confirmation e;
  e.id = isEdit() ? input_.entry->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
  e.parishId = parishForSave();
  e.firstName = fields_.text(QStringLiteral("firstName"));
  e.lastName = fields_.text(QStringLiteral("lastName"));
  e.confirmationName = fields_.optionalText(QStringLiteral("confirmationName"));
  e.birthPlace = fields_.optionalText(QStringLiteral("birthPlace"));
  e.dateOfConfirmation = fields_.date(QStringLiteral("confirmationDate")).value_or(QDateTime());
  e.birthDate = fields_.date(QStringLiteral("birthDate"));
  e.certificateNumber = fields_.text(QStringLiteral("certificateNumber"));
  // The add keeps blank texts as empty ones, the edit as none.
  const auto text = [this](const char *key) -> std::optional<QString> {
    const QString k = QString::fromLatin1(key);
    return isEdit() ? fields_.optionalText(k) : std::optional<QString>(fields_.text(k));
  };
  e.placeOfConfirmation = text("confirmationPlace");
  e.bookNumber = text("bookNumber");
  e.pageNumber = text("pageNumber");
  e.entryNumberInBook = text("entryNumberInBook");
  e.givenBy = text("bishopPerforming");
  e.witness = text("witnessName");
  e.witnessOriginParish = text("witnessOriginParish");
  e.notes = text("notes");
  e.createdAt = isEdit() ? input_.entry->createdAt : now;
  e.updatedAt = now;
  e.isSynced = false;
  e.isDeleted = false;
  return e;
}

QCoro::Task<std::optional<QString>> ConfirmationFormDialog::store() {
  QPointer<ConfirmationFormDialog> self(this);
  auto *c = &container();
  const Confirmation entry = entryFromForm();
  const bool edit = isEdit();
  auto &notifier = c->notifier(confirmationNotifierProvider);
  auto writing = edit ? notifier.update(entry) : notifier.add(entry);
  co_await writing;
  const ConfirmationState state = c->read(confirmationNotifierProvider);
  if (state.status == ConfirmationStatus::error)
    co_return state.errorMessage.value_or(QStringLiteral("Wystąpił błąd zapisu"));
  // The patch follows the local save, in the back end's column shape; its failure is only logged.
  if (edit) {
    auto collab = c->read(recordCollaborationProvider);
    const Json patch =
        SyncSchemaMapper::mapLocalToRemote(QStringLiteral("confirmations"), ConfirmationRegister::outboxPayload(entry));
    try {
      auto patching = collab->applyPatch(QStringLiteral("confirmations"), entry.id, patch);
      co_await patching;
    } catch (...) {
      platform::system::printLine(QStringLiteral("[Confirmations] applyPatch failed: ") +
                                  describeError(std::current_exception()));
    }
  }
  auto reloading = notifier.reload(entry.parishId);
  co_await reloading;
  co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> ConfirmationFormDialog::show(QWidget *context,
                                                              platform::state::ProviderContainer &container,
                                                              Input input) {
  std::function<QWidget *(ModalRoute *)> builder = [&container, input](ModalRoute *route) -> QWidget * {
    auto *content = new ConfirmationFormDialog(container, route, input);
    AppDialog::Params p;
    p.title = input.entry ? QStringLiteral("Edycja bierzmowania") : QStringLiteral("Dodaj bierzmowanie");
    p.icon = AppIcon::church;
    p.content = content;
    p.width = 640;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(input.entry ? QStringLiteral("confirmationEditFrame") : QStringLiteral("confirmationFormFrame"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
