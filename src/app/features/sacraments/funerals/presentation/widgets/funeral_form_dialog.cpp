#include "features/sacraments/funerals/presentation/widgets/funeral_form_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "core/dictation/ai_field_highlight.h"
#include "core/dictation/inline_dictation_button.h"
#include "core/error/exceptions.h"
#include "core/error/form_error_state.h"
#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/liquid_hover_expand_button.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/scan/record_scan_service.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/ui/app_icons.h"
#include "core/utils/iso8601_text.h"
#include "core/validation/form_validators.h"
#include "core/widgets/sarvel_toast.h"
#include "features/data_sync/domain/services/sync_tables.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/presentation/providers/funeral_providers.h"
#include "features/sacraments/funerals/presentation/widgets/funeral_form_input.h"
#include "features/sacraments/presentation/providers/register_form_context_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

const platform::state::Provider<std::function<QString()>> uuidProvider(
    "uuidProvider", [](const platform::state::Ref &) -> std::function<QString()> {
      return [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    });

namespace {

QString funeralFormDay(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString funeralFormDayTime(const QDateTime &d) { return d.toString(QStringLiteral("dd.MM.yyyy HH:mm")); }
std::optional<QString> funeralFormOptional(const QString &text) {
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

TextEditingController *FuneralFormDialog::addController(const QString &key) {
  auto *c = new TextEditingController(QString(), this);
  c->setObjectName(key + QStringLiteral("Controller"));
  controllers_.insert(key, c);
  return c;
}

TextEditingController *FuneralFormDialog::controller(const QString &key) const { return controllers_.value(key); }

QWidget *FuneralFormDialog::wrapHighlight(const QString &key, QWidget *field) {
  auto *box = new AiFieldHighlight(field, AiFieldHighlight::kDefaultBadge, this);
  box->setObjectName(key + QStringLiteral("Highlight"));
  highlightBoxes_.insert(key, box);
  return box;
}

void FuneralFormDialog::refreshHighlights() {
  for (auto it = highlightBoxes_.cbegin(); it != highlightBoxes_.cend(); ++it)
    it.value()->setLit(highlights_.contains(it.key()));
}

FuneralFormDialog::FuneralFormDialog(platform::state::ProviderContainer &container, ModalRoute *route, Input input,
                                     QWidget *parent)
    : RegisterFormDialog(container, route, parent), input_(std::move(input)), isEdit_(input_.funeral.has_value()) {
  setObjectName(QStringLiteral("funeralFormDialog"));
  // Made once: a retried save writes the same entry again, never a second one.
  id_ = isEdit_ ? input_.funeral->id : container.read(uuidProvider)();

  QPointer<FuneralFormDialog> self(this);
  InlineDictationButton::Params dictation;
  dictation.formType = QStringLiteral("funeral");
  dictation.onFields = [self](const DictationFields &f) {
    if (self) self->applyDictatedFields(f);
  };
  dictation.onUndo = [self] {
    if (self) self->undoDictation();
  };
  dictation.label = QStringLiteral("Dyktuj treść aktu zgonu / pogrzebu");
  dictation.startListening = input_.autoStartDictation;
  dictation.snapshot = [self] {
    QVariantMap out;
    if (!self) return out;
    const QMap<QString, QString> snap = self->formSnapshot();
    for (auto it = snap.cbegin(); it != snap.cend(); ++it) out.insert(it.key(), it.value());
    return out;
  };
  dictation_ = new InlineDictationButton(dictation, this);
  formColumn()->addWidget(dictation_);

  const auto pair = [this](QVBoxLayout *section, QWidget *left, QWidget *right) {
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(left, 1);
    if (right) row->addWidget(right, 1);
    section->addLayout(row);
  };
  const auto name = [this](const char *key, const char *label) {
    const QString k = QString::fromLatin1(key);
    return wrapHighlight(k, new ValidatedNameField(k, QString::fromUtf8(label), addController(k)));
  };
  const auto date = [this](const char *key, const char *label) {
    const QString k = QString::fromLatin1(key);
    return wrapHighlight(k, new ValidatedDateField(k, QString::fromUtf8(label), addController(k)));
  };
  const auto text = [this](const char *key, const char *label, const char *hint, int lines = 1) {
    const QString k = QString::fromLatin1(key);
    ValidatedTextField::Options o;
    o.maxLines = lines;
    if (hint) o.hintText = QString::fromUtf8(hint);
    return wrapHighlight(k, new ValidatedTextField(k, QString::fromUtf8(label), addController(k), o));
  };

  QVBoxLayout *s1 = addSection(QStringLiteral("Dane osoby zmarłej"));
  s1->addWidget(wrapHighlight(QStringLiteral("funeralActNumber"),
                              new ValidatedSacramentNumberField(QStringLiteral("funeralActNumber"),
                                                                QStringLiteral("aktu zgonu"),
                                                                addController(QStringLiteral("funeralActNumber")))));
  pair(s1, name("deceasedFirstName", "Imię zmarłego"), name("deceasedLastName", "Nazwisko zmarłego"));
  pair(s1, date("birthDate", "Data urodzenia"), text("birthPlace", "Miejsce urodzenia", "np. Warszawa"));
  pair(s1, date("deathDate", "Data zgonu"), text("deathPlace", "Miejsce zgonu", "np. Szpital Miejski, Gdańsk"));
  s1->addWidget(text("causeOfDeath", "Przyczyna zgonu (opcjonalnie)", "np. ze starości, niewydolność krążenia"));

  QVBoxLayout *s2 = addSection(QStringLiteral("Liturgia pogrzebowa"));
  ValidatedTextField::Options priest;
  priest.validator = FormValidators::required(QStringLiteral("Kapłan"));
  priest.hintText = QStringLiteral("np. ks. Proboszcz Jan Kowalski");
  pair(s2, date("funeralDate", "Data i godzina pogrzebu"),
       wrapHighlight(QStringLiteral("priestPerforming"),
                     new ValidatedTextField(QStringLiteral("priestPerforming"),
                                            QStringLiteral("Kapłan / Celebrans (z tytułem)"),
                                            addController(QStringLiteral("priestPerforming")), priest)));
  pair(s2, text("churchCeremonyDateTime", "Msza św. w kościele (data/godzina)", "np. 19.05.2024 11:00"),
       text("rosaryDateTime", "Modlitwa różańcowa (data/godzina)", "np. 18.05.2024 17:30"));

  QVBoxLayout *s3 = addSection(QStringLiteral("Cmentarz i miejsce pochówku"));
  s3->addWidget(text("burialPlace", "Miejsce pochówku (ogólne)", "np. Cmentarz parafialny w Pucku"));
  pair(s3, text("cemeteryName", "Nazwa cmentarza", "np. Cmentarz Komunalny"),
       text("cemeteryPlot", "Kwatera / Rząd / Grób", "np. Kwatera B, rząd 2, grób 15"));

  QVBoxLayout *s4 = addSection(QStringLiteral("Uwagi i adnotacje"));
  s4->addWidget(text("notes", "Uwagi i informacje dodatkowe", "np. Wiek, sakramenty, pozostawiona rodzina", 3));
  formColumn()->addStretch(1);

  // Hidden: never shown, carried into the entry.
  addController(QStringLiteral("priestTitle"));
  addController(QStringLiteral("diocese"));

  auto *scan = new LiquidHoverExpandButton(
      WidgetIcon::scanner, QStringLiteral("Wczytaj ze skanu"),
      [self] {
        if (self) platform::state::detach(self->openOcrSheet());
      },
      LiquidHoverExpandButton::Options{QStringLiteral("Wczytaj dane z dokumentu lub skanu papierowego")});
  scan->setObjectName(QStringLiteral("funeralFormScan"));
  finishActions(isEdit_ ? QStringLiteral("Zapisz") : QStringLiteral("Dodaj"), scan);

  if (isEdit_) {
    fillFrom(*input_.funeral);
  } else {
    const QDate today = platform::system::nowUtc().toLocalTime().date();
    controller(QStringLiteral("deathDate"))->setText(today.toString(QStringLiteral("dd.MM.yyyy")));
    controller(QStringLiteral("funeralDate"))->setText(today.toString(QStringLiteral("dd.MM.yyyy")) +
                                                       QStringLiteral(" 12:00"));
  }
  container.defer([self] {
    if (self) platform::state::detach(self->complete());
  });
}

FuneralFormDialog::~FuneralFormDialog() {
  if (collaboration_) collaboration_->end();
}

void FuneralFormDialog::fillFrom(const Funeral &f) {
  const auto set = [this](const char *key, const QString &value) { controller(QString::fromLatin1(key))->setText(value); };
  set("funeralActNumber", f.funeralActNumber);
  set("deceasedFirstName", f.deceasedFirstName);
  set("deceasedLastName", f.deceasedLastName);
  set("birthPlace", f.birthPlace);
  set("deathPlace", f.deathPlace);
  set("causeOfDeath", f.causeOfDeath);
  set("diocese", f.diocese);
  set("birthDate", funeralFormDay(f.birthDate));
  set("deathDate", funeralFormDay(f.deathDate));
  set("funeralDate", funeralFormDayTime(f.funeralDate));
  set("burialPlace", f.burialPlace.value_or(QString()));
  set("cemeteryName", f.cemeteryName.value_or(QString()));
  set("cemeteryPlot", f.cemeteryPlot.value_or(QString()));
  set("notes", f.notes.value_or(QString()));
  if (f.rosaryDateTime) set("rosaryDateTime", funeralFormDayTime(*f.rosaryDateTime));
  if (f.churchCeremonyDateTime) set("churchCeremonyDateTime", funeralFormDayTime(*f.churchCeremonyDateTime));
  set("priestPerforming", FuneralFormInput::storedPriestText(f.priestTitle, f.priestPerforming));
  allowOnline_ = f.allowOnlineIntentions;
  published_ = f.isPublishedOnWeb;
}

QCoro::Task<> FuneralFormDialog::complete() {
  QPointer<FuneralFormDialog> self(this);
  auto *container = &this->container();
  auto alive = this->alive();
  RegisterFormContextLoader loader = container->read(registerFormContextProvider);
  registers::RegisterFormContext context;
  try {
    auto loading = loader();
    context = co_await loading;
  } catch (...) {
  }
  if (!self || !*alive) co_return;
  // Read once: a priest list that arrives later is not taken.
  priests_ = context.priests;
  if (controller(QStringLiteral("diocese"))->text().trimmed().isEmpty() && !context.diocese.trimmed().isEmpty())
    controller(QStringLiteral("diocese"))->setText(context.diocese);
  if (controller(QStringLiteral("burialPlace"))->text().trimmed().isEmpty() && !context.parishName.trimmed().isEmpty())
    controller(QStringLiteral("burialPlace"))->setText(context.parishName);
  if (!isEdit_) {
    if (controller(QStringLiteral("priestPerforming"))->text().trimmed().isEmpty())
      if (const auto main = registers::MinisterChoice::defaultPriest(priests_))
        controller(QStringLiteral("priestPerforming"))->setText(FuneralFormInput::priestText(*main));
    auto suggesting = suggestNextFuneralNumber(*container);
    const QString suggestion = co_await suggesting;
    if (!self || !*alive) co_return;
    if (controller(QStringLiteral("funeralActNumber"))->text().isEmpty())
      controller(QStringLiteral("funeralActNumber"))->setText(suggestion);
  }
  completed_ = true;
  markPristine();
  if (isEdit_ && !id_.isEmpty()) {
    collaboration_ = std::make_unique<RecordCollaborationSession>(container->read(recordCollaborationProvider),
                                                                  QStringLiteral("funerals"), id_, false);
    auto starting = collaboration_->start();
    co_await starting;
  }
}

std::optional<QString> FuneralFormDialog::resolveParish() const {
  if (input_.parishId && !input_.parishId->isEmpty()) return input_.parishId;
  if (isEdit_ && !input_.funeral->parishId.isEmpty()) return input_.funeral->parishId;
  return container().read(activeParishIdProvider);
}

Funeral FuneralFormDialog::buildEntry() const {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  const auto t = [this](const char *key) { return controller(QString::fromLatin1(key))->text(); };
  Funeral f;
  f.id = id_;
  f.parishId = resolveParish().value_or(QString());
  f.funeralActNumber = t("funeralActNumber");
  f.deceasedFirstName = t("deceasedFirstName");
  f.deceasedLastName = t("deceasedLastName");
  f.birthPlace = t("birthPlace");
  f.deathPlace = t("deathPlace");
  f.causeOfDeath = t("causeOfDeath");
  f.burialPlace = funeralFormOptional(t("burialPlace"));
  f.cemeteryName = funeralFormOptional(t("cemeteryName"));
  f.cemeteryPlot = funeralFormOptional(t("cemeteryPlot"));
  f.priestPerforming = funeralFormOptional(t("priestPerforming"));
  f.notes = funeralFormOptional(t("notes"));
  const QString title = t("priestTitle"), diocese = t("diocese");
  f.priestTitle = !title.isEmpty() ? title : isEdit_ ? input_.funeral->priestTitle : QString();
  f.diocese = !diocese.isEmpty() ? diocese : isEdit_ ? input_.funeral->diocese : QString();
  f.birthDate = FuneralFormInput::readRequiredDate(t("birthDate"), now);
  f.deathDate = FuneralFormInput::readRequiredDate(t("deathDate"), now);
  f.funeralDate = FuneralFormInput::readRequiredDate(t("funeralDate"), now);
  f.rosaryDateTime = FuneralFormInput::readDateTime(t("rosaryDateTime"));
  f.churchCeremonyDateTime = FuneralFormInput::readDateTime(t("churchCeremonyDateTime"));
  f.allowOnlineIntentions = allowOnline_;
  f.isPublishedOnWeb = published_;
  f.createdAt = isEdit_ ? input_.funeral->createdAt : now;
  f.updatedAt = now;
  f.isSynced = false;
  f.isDeleted = false;
  return f;
}

Json FuneralFormDialog::patchOf(const Funeral &f) {
  // The back end's own column names and value forms, as the push sends the
  // row; what identifies or owns the row, and its deletion, are not the edit's.
  const QString table = QStringLiteral("funerals");
  Json patch = SyncSchemaMapper::mapLocalToRemote(
      table, sync::preparePayloadForSupabase(FuneralRegister::outboxPayload(f), table));
  for (const char *key : {"id", "parish_id", "is_deleted", "revision"}) patch.erase(key);
  return patch;
}

QCoro::Task<std::optional<QString>> FuneralFormDialog::store() {
  QPointer<FuneralFormDialog> self(this);
  auto *container = &this->container();
  const std::optional<QString> parish = resolveParish();
  if (!parish || parish->isEmpty()) co_return QStringLiteral("Nie udało się pobrać ID parafii. Spróbuj ponownie.");
  const Funeral entry = buildEntry();
  auto &notifier = container->notifier(funeralNotifierProvider);
  if (!isEdit_) {
    auto adding = notifier.add(entry);
    co_await adding;
  } else {
    auto updating = notifier.update(entry);
    co_await updating;
    // The patch follows the local save; its failure changes nothing here.
    if (!id_.isEmpty()) {
      try {
        auto patching = container->read(recordCollaborationProvider)->applyPatch(QStringLiteral("funerals"), id_,
                                                                                 patchOf(entry));
        co_await patching;
      } catch (...) {
        platform::system::printLine(QStringLiteral("[Funerals] applyPatch of ") + id_ + QStringLiteral(" refused: ") +
                                    describeError(std::current_exception()));
      }
    }
  }
  const FuneralState state = container->read(funeralNotifierProvider);
  if (state.status == FuneralStatus::error)
    co_return state.errorMessage.value_or(state.error.value_or(QStringLiteral("Wystąpił błąd podczas zapisu aktu zgonu.")));
  try {
    auto reloading = notifier.reload(*parish);
    co_await reloading;
  } catch (...) {
  }
  co_return std::nullopt;
}

QMap<QString, QString> FuneralFormDialog::formSnapshot() const {
  QMap<QString, QString> out;
  for (const auto &key : FuneralFormInput::snapshotKeys())
    out.insert(key, controller(FuneralFormInput::fieldKeyOf(key))->text());
  return out;
}

void FuneralFormDialog::applyDictatedFields(const QVariantMap &fields) {
  if (fields.isEmpty()) return;
  if (!snapshot_) snapshot_ = formSnapshot();
  QMap<QString, QString> current;
  for (auto it = controllers_.cbegin(); it != controllers_.cend(); ++it) current.insert(it.key(), it.value()->text());
  const FuneralFormInput::Merge merged = FuneralFormInput::merge(fields, current, priests_);
  auto &errors = container().notifier(formErrorProvider);
  for (auto it = merged.texts.cbegin(); it != merged.texts.cend(); ++it) {
    controller(it.key())->setText(it.value());
    errors.clearFieldError(it.key());
  }
  highlights_.unite(merged.highlights);
  if (merged.allowOnlineIntentions) allowOnline_ = *merged.allowOnlineIntentions;
  if (merged.isPublishedOnWeb) published_ = *merged.isPublishedOnWeb;
  refreshHighlights();
}

void FuneralFormDialog::undoDictation() {
  if (!snapshot_) return;
  const QMap<QString, QString> snap = *snapshot_;
  snapshot_.reset();
  for (const auto &key : FuneralFormInput::snapshotKeys())
    controller(FuneralFormInput::fieldKeyOf(key))->setText(snap.value(key));
  highlights_.clear();
  refreshHighlights();
}

QCoro::Task<> FuneralFormDialog::openOcrSheet() {
  QPointer<FuneralFormDialog> self(this);
  std::function<void(const ParishRecordDto &)> onRecord = [self](const ParishRecordDto &record) {
    if (!self) return;
    self->applyDictatedFields(record.toDictationFields());
    // Also when the record filled nothing: the reading itself ended.
    SarvelToast::info(self, QStringLiteral("Odczyt ze zdjęcia: Wprowadzono dane aktu zgonu do formularza."), 4000);
  };
  auto reading = pickAndProcessSingleRecordOcr(this, container(), onRecord, QStringLiteral("zgon"));
  co_await reading;
}

QCoro::Task<std::optional<bool>> FuneralFormDialog::show(QWidget *context, platform::state::ProviderContainer &container,
                                                         Input input) {
  std::function<QWidget *(ModalRoute *)> builder = [&container, input](ModalRoute *route) -> QWidget * {
    auto *content = new FuneralFormDialog(container, route, input);
    AppDialog::Params p;
    p.title = input.funeral ? QStringLiteral("Edycja pogrzebu") : QStringLiteral("Dodaj pogrzeb");
    p.icon = AppIcon::church;
    p.content = content;
    p.width = 680;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("funeralFormFrame"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
