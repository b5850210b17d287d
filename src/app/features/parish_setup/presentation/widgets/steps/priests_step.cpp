/*
 * Draws the wizard page for a parish's priests and the dialog that adds or edits one. The page
 * frame is built once; after that rebuild() refreshes it from the watched providers, filling the
 * parish priest's fields and replacing the rows of the others. Saved priests and deletions are
 * handed to the notifier of priestListNotifierProvider, and the dialog itself only returns a
 * finished Priest. A dialog can outlive the row that opened it, so its callbacks hold a pointer to
 * the container plus the container's lifetime token and leave the widget alone.
 */
#include "features/parish_setup/presentation/widgets/steps/priests_step.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QUuid>
#include <QVBoxLayout>

#include "l10n/generated/app_localizations.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/validation/form_validators.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"
#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Starts empty and hidden, so it takes no room in the layout until save() gives it a message and
// shows it.
QLabel *priestsFieldError(QWidget *parent, const QString &name) {
  auto *l = setup_ui::label(QString(), parent, name, QStringLiteral("color: #b3261e; font-size: 12px;"));
  l->hide();
  return l;
}

QLineEdit *priestsField(QWidget *parent, const QString &name, const QString &placeholder) {
  auto *e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setPlaceholderText(placeholder);
  return e;
}

}  // namespace

// ---- form -----------------------------------------------------------------

PriestFormDialog::PriestFormDialog(std::optional<Priest> priest, QString parishId, QWidget *parent)
    : QDialog(parent), priest_(std::move(priest)), parishId_(std::move(parishId)) {
  // Whether priest_ holds a value decides the mode: with one the dialog edits, without one it
  // adds. The same test picks the window title here, the prefilling below and the id in save().
  setObjectName(QStringLiteral("priestFormDialog"));
  setModal(true);
  setFixedWidth(580);
  setWindowTitle(priest_ ? QCoreApplication::translate("PriestsStep", "Edytuj dane księdza") : QCoreApplication::translate("PriestsStep", "Dodaj księdza"));
  auto *v = new QVBoxLayout(this);
  v->addWidget(setup_ui::label(priest_ ? QCoreApplication::translate("PriestsStep", "Edytuj dane księdza") : QCoreApplication::translate("PriestsStep", "Dodaj księdza"), this,
                               QStringLiteral("priestFormTitle"), QStringLiteral("font-weight: 700; font-size: 17px;")));
  v->addWidget(setup_ui::label(QCoreApplication::translate("PriestsStep", "Ewidencja duszpasterzy posługujących w parafii"), this));
  v->addWidget(setup_ui::label(QCoreApplication::translate("PriestsStep", "Imię*"), this));
  firstName_ = priestsField(this, QStringLiteral("priestFormFirstName"), QString());
  v->addWidget(firstName_);
  firstNameError_ = priestsFieldError(this, QStringLiteral("priestFormFirstNameError"));
  v->addWidget(firstNameError_);
  v->addWidget(setup_ui::label(QCoreApplication::translate("PriestsStep", "Nazwisko*"), this));
  lastName_ = priestsField(this, QStringLiteral("priestFormLastName"), QString());
  v->addWidget(lastName_);
  lastNameError_ = priestsFieldError(this, QStringLiteral("priestFormLastNameError"));
  v->addWidget(lastNameError_);
  v->addWidget(setup_ui::label(QCoreApplication::translate("PriestsStep", "Tytuł (np. Ks., O.)"), this));
  title_ = priestsField(this, QStringLiteral("priestFormTitleField"), QString());
  v->addWidget(title_);
  isMain_ = new QCheckBox(QCoreApplication::translate("PriestsStep", "Główny Proboszcz"), this);
  isMain_->setObjectName(QStringLiteral("priestFormIsMain"));
  v->addWidget(isMain_);
  formError_ = priestsFieldError(this, QStringLiteral("priestFormError"));
  v->addWidget(formError_);
  // Prefills the form when editing. A missing title becomes an empty field, and save() turns an
  // empty field back into a missing title, so the round trip changes nothing.
  if (priest_) {
    firstName_->setText(priest_->firstName());
    lastName_->setText(priest_->lastName());
    title_->setText(priest_->title().value_or(QString()));
    isMain_->setChecked(priest_->isMain());
  }
  // Typing in a name field hides that field's own message at once. The general message in
  // formError_ stays until the next save() that passes validation.
  connect(firstName_, &QLineEdit::textChanged, firstNameError_, &QLabel::hide);
  connect(lastName_, &QLineEdit::textChanged, lastNameError_, &QLabel::hide);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto *cancel = new QPushButton(QCoreApplication::translate("PriestsStep", "Anuluj"), this);
  cancel->setObjectName(QStringLiteral("priestFormCancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  auto *save = new QPushButton(QCoreApplication::translate("PriestsStep", "Zapisz"), this);
  save->setObjectName(QStringLiteral("priestFormSave"));
  // As the default button it also reacts to Enter pressed in one of the line edits.
  save->setDefault(true);
  // The explicit this-> is needed: the local button variable named save hides the method of the
  // same name inside this constructor.
  connect(save, &QPushButton::clicked, this, [this] { this->save(); });
  buttons->addWidget(save);
  v->addLayout(buttons);
}

// Validates both names, builds the record into result_ and then closes the dialog as accepted. If
// validation fails, or building the record throws, the dialog stays open with the typed text
// intact and result_ is not handed on.
void PriestFormDialog::save() {
  const auto check = [](QLineEdit *field, QLabel *error, const QString &label) {
    // The validator returns a message when the text is rejected and an empty optional when it is
    // fine. The error label therefore follows each attempt: shown with the new message, or cleared
    // and hidden.
    const auto message = FormValidators::name(label)(field->text());
    error->setText(message.value_or(QString()));
    error->setVisible(message.has_value());
    return !message;
  };
  bool ok = check(firstName_, firstNameError_, QCoreApplication::translate("PriestsStep", "Imię"));
  // check() stands to the left of && so that it runs even if the first name has already failed.
  // With both names rejected, ok is false after the first call, the second call still sets its
  // label, and the user sees both messages at once. Written as "ok && check(...)", the last name
  // would go unchecked.
  ok = check(lastName_, lastNameError_, QCoreApplication::translate("PriestsStep", "Nazwisko")) && ok;
  if (!ok) {
    formError_->setText(QCoreApplication::translate("PriestsStep", "Proszę poprawić błędy w formularzu."));
    formError_->show();
    return;
  }
  formError_->hide();
  try {
    const QDateTime now = platform::system::nowUtc();
    const QString title = title_->text();
    // An edited priest keeps its id, linked user and creation time; a new one gets a fresh UUID
    // without braces and now as its creation time. updatedAt takes the same now in both cases, so
    // a new record starts with equal timestamps. isSynced is reset to false because the content
    // has just changed locally.
    result_ = Priest({.id = priest_ ? priest_->id() : QUuid::createUuid().toString(QUuid::WithoutBraces),
                      .parishId = parishId_,
                      .firstName = firstName_->text(),
                      .lastName = lastName_->text(),
                      .title = title.isEmpty() ? std::nullopt : std::optional<QString>(title),
                      .authUserId = priest_ ? priest_->authUserId() : std::nullopt,
                      .createdAt = priest_ ? priest_->createdAt() : now,
                      .updatedAt = now,
                      .isSynced = false,
                      .isDeleted = false,
                      .isMain = isMain_->isChecked()});
    // Must come after result_ is set: accept() emits accepted, and the handler connected in open()
    // reads the result right then.
    accept();
  } catch (const std::exception &e) {
    formError_->setText(QCoreApplication::translate("PriestsStep", "Błąd podczas zapisywania: %1").arg(QString::fromUtf8(e.what())));
    formError_->show();
  }
}

// Returns at once; the outcome arrives through onSaved. The parent is the top-level window of
// context, not context itself, because a rebuild of the step deletes the row that opened the form,
// and a child dialog would vanish with it. A null context gives a dialog without a parent.
void PriestFormDialog::open(QWidget *context, std::optional<Priest> priest, QString parishId,
                            std::function<void(const Priest &)> onSaved) {
  auto *dialog = new PriestFormDialog(std::move(priest), std::move(parishId), context ? context->window() : nullptr);
  // No caller keeps the pointer, so the dialog has to delete itself when it closes, whether saved
  // or cancelled.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Only accepted is connected, so cancelling or closing the form calls nothing. result() here is
  // the optional Priest declared by this class, which hides the integer result of QDialog.
  QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, onSaved] {
    if (dialog->result() && onSaved) onSaved(*dialog->result());
  });
  // The qualified name is required, since the static open() of this class hides the one inherited
  // from QDialog.
  dialog->QDialog::open();
}

// ---- row ------------------------------------------------------------------

QString PriestListTile::displayName(const Priest &p) {
  return p.title().value_or(QString()) + u' ' + p.firstName() + u' ' + p.lastName();
}

PriestListTile::PriestListTile(platform::state::ProviderContainer &container, Priest priest, QString parishId,
                               QWidget *parent)
    : QWidget(parent), container_(container), priest_(std::move(priest)), parishId_(std::move(parishId)) {
  // The id makes the name unique per priest, and the style sheet at the end of the constructor
  // selects the row by this same name.
  setObjectName(QStringLiteral("priestTile_") + priest_.id());
  auto *h = new QHBoxLayout(this);
  auto *v = new QVBoxLayout;
  v->addWidget(setup_ui::label(displayName(priest_) + (priest_.isMain() ? QStringLiteral(" ★") : QString()), this,
                               QStringLiteral("priestTileName"), QStringLiteral("font-weight: 700;")));
  v->addWidget(setup_ui::label(priest_.isMain() ? QCoreApplication::translate("PriestsStep", "Proboszcz") : QCoreApplication::translate("PriestsStep", "Kapłan"), this,
                               QStringLiteral("priestTileRole")));
  h->addLayout(v, 1);
  auto *edit = new QPushButton(QCoreApplication::translate("PriestsStep", "Edytuj"), this);
  edit->setObjectName(QStringLiteral("priestTileEdit"));
  edit->setToolTip(QCoreApplication::translate("PriestsStep", "Edytuj"));
  // The callbacks below may run after this row is gone, so they take the container's address and
  // not the container_ member, which would need this. The weak token tells whether that address
  // may still be used: it has to be tested before each use of c in a delayed callback.
  auto *c = &container_;
  std::weak_ptr<bool> life = c->lifetime();
  connect(edit, &QPushButton::clicked, this, [this, c, life] {
    // The row's widget and its copies of the priest and parish id are read at the moment of the
    // click, while the row surely exists. The inner callback captures neither this nor priest_.
    PriestFormDialog::open(this, priest_, parishId_, [c, life](const Priest &edited) {
      if (!life.expired()) platform::state::detach(c->notifier(priestListNotifierProvider).updatePriest(edited));
    });
  });
  h->addWidget(edit);
  auto *remove = new QPushButton(QCoreApplication::translate("PriestsStep", "Usuń"), this);
  remove->setObjectName(QStringLiteral("priestTileDelete"));
  remove->setToolTip(QCoreApplication::translate("PriestsStep", "Usuń"));
  connect(remove, &QPushButton::clicked, this, [this, c, life] {
    // Copied out of the row now, because the row can be replaced while the confirmation is open
    // and the deletion still needs both ids.
    const QString id = priest_.id();
    const QString parish = parishId_;
    ConfirmDialogOptions options;
    options.message = QCoreApplication::translate("PriestsStep", "Czy na pewno chcesz usunąć księdza %1?\n\nTa operacja przeniesie wpis do kosza.")
                          .arg(priest_.firstName() + u' ' + priest_.lastName());
    options.isDestructive = true;
    // The coroutine lambda captures nothing and gets all it needs as parameters. Parameters are
    // copied into the coroutine frame and survive each suspension, while captures live in the
    // lambda object, a temporary that is destroyed at the end of this statement, when the
    // coroutine may still be waiting for the answer. Keep new inputs as by-value parameters. The
    // QPointer turns null by itself if the row is deleted.
    platform::state::detach([](QPointer<QWidget> context, ConfirmDialogOptions o, platform::state::ProviderContainer *pc,
                               std::weak_ptr<bool> alive, QString priestId, QString parishId) -> QCoro::Task<> {
      auto asking = showCustomConfirmDialog(context, QCoreApplication::translate("PriestsStep", "Usuń kapłana"), o);
      const auto answer = co_await asking;
      // A dialog closed without an answer yields an empty optional and counts as no. The token is
      // checked only after the wait, since the container could have gone while the question was
      // open, and it must come before the use of pc below.
      if (!answer.value_or(false) || alive.expired()) co_return;
      auto deleting = pc->notifier(priestListNotifierProvider).deletePriest(priestId, parishId);
      co_await deleting;
    }(QPointer<QWidget>(this), options, c, life, id, parish));
  });
  h->addWidget(remove);
  // A plain QWidget subclass does not paint a style sheet background or border without this
  // attribute. The #name selector limits the border to the row itself; a bare QWidget rule would
  // also outline the labels and buttons inside.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("QWidget#%1 { border: 1px solid #d9dce3; border-radius: 10px; background: palette(base); }")
                    .arg(objectName()));
}

// ---- step -----------------------------------------------------------------

Priest PriestsStep::displayedMainPriest(const std::vector<Priest> &priests, const QString &parishId) {
  // The first main priest in list order wins if there are several.
  for (const auto &p : priests)
    if (p.isMain()) return p;
  // The blank priest's empty id is a marker meaning that no main priest exists yet.
  // saveMainPriest() tests for it to decide between creating an id and reusing one, so it must not
  // be replaced with a generated id here.
  const QDateTime now = platform::system::nowUtc();
  return Priest({.id = QString(), .parishId = parishId, .firstName = QString(), .lastName = QString(),
                 .title = QString(), .createdAt = now, .updatedAt = now, .isSynced = false, .isDeleted = false,
                 .isMain = true});
}

PriestsStep::PriestsStep(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("priestsStep"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // The status label sits beside the scroll area and not in it, so rebuild() can show it while
  // content_ is hidden.
  status_ = setup_ui::label(QString(), this, QStringLiteral("priestsStatus"));
  status_->setAlignment(Qt::AlignCenter);
  status_->hide();
  outer->addWidget(status_);
  auto *scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  content_ = new QWidget(scroll);
  auto *column = new QVBoxLayout(content_);
  scroll->setWidget(content_);
  outer->addWidget(scroll);

  QVBoxLayout *header = nullptr;
  column->addWidget(setup_ui::card(content_, QCoreApplication::translate("PriestsStep", "Zespół Duszpasterski"), &header, QStringLiteral("priestsHeader")));
  header->addWidget(setup_ui::label(
      QCoreApplication::translate("PriestsStep", "Zdefiniuj dane księdza proboszcza oraz pozostałych wikariuszy i rezydentów. Dane te są wykorzystywane przy wystawianiu dokumentów kancelaryjnych."),
      content_));

  QVBoxLayout *main = nullptr;
  column->addWidget(setup_ui::card(content_, QCoreApplication::translate("PriestsStep", "Proboszcz parafii"), &main, QStringLiteral("priestsMainCard")));
  auto *fields = new QHBoxLayout;
  firstName_ = priestsField(content_, QStringLiteral("mainPriestFirstName"), QCoreApplication::translate("PriestsStep", "Imię"));
  lastName_ = priestsField(content_, QStringLiteral("mainPriestLastName"), QCoreApplication::translate("PriestsStep", "Nazwisko"));
  title_ = priestsField(content_, QStringLiteral("mainPriestTitle"), QCoreApplication::translate("PriestsStep", "Tytuł (np. Ks., O.)"));
  fields->addWidget(firstName_);
  fields->addWidget(lastName_);
  fields->addWidget(title_);
  main->addLayout(fields);
  noParishInfo_ = setup_ui::infoBox(QCoreApplication::translate("PriestsStep", "Zapisz konfigurację parafii, aby móc zapisać proboszcza."), content_,
                                    QStringLiteral("priestsNoParish"));
  main->addWidget(noParishInfo_);
  auto *saveRow = new QHBoxLayout;
  saveRow->addStretch(1);
  saveMain_ = setup_ui::button(WidgetIcon::save, QCoreApplication::translate("PriestsStep", "Zapisz proboszcza"), QCoreApplication::translate("PriestsStep", "Zapisz dane proboszcza"),
                               QStringLiteral("priestsSaveMain"), [this] { saveMainPriest(); }, content_, true);
  saveRow->addWidget(saveMain_);
  main->addLayout(saveRow);

  QVBoxLayout *othersCard = nullptr;
  column->addWidget(setup_ui::card(content_, QCoreApplication::translate("PriestsStep", "Pozostali księża i wikariusze"), &othersCard,
                                   QStringLiteral("priestsOthersCard")));
  auto *addRow = new QHBoxLayout;
  addPriest_ = setup_ui::button(
      WidgetIcon::add, QCoreApplication::translate("PriestsStep", "Dodaj księdza"), QCoreApplication::translate("PriestsStep", "Dodaj wikariusza lub rezydenta"),
      QStringLiteral("priestsAdd"),
      [this] {
        // Same pattern as in the rows: the form's callback uses the container only after testing
        // its lifetime token. parishId() is read at the click, so the new priest belongs to the
        // parish configured at that moment, not the one present when the page was built.
        auto *c = &container_;
        std::weak_ptr<bool> life = c->lifetime();
        PriestFormDialog::open(this, std::nullopt, parishId(), [c, life](const Priest &p) {
          if (!life.expired()) platform::state::detach(c->notifier(priestListNotifierProvider).addPriest(p));
        });
      },
      content_);
  addRow->addWidget(addPriest_);
  addRow->addStretch(1);
  othersCard->addLayout(addRow);
  others_ = new QVBoxLayout;
  othersCard->addLayout(others_);
  column->addStretch(1);
  // Has to stay last, since rebuild() uses the widgets created above without null checks. This
  // first call also subscribes to the providers through ref_.watch(); without it no later change
  // would reach the page.
  rebuild();
}

// Drops the subscriptions while the members are still alive, so that a provider change cannot call
// rebuild() on a step that is being torn down.
PriestsStep::~PriestsStep() { ref_.unwatchAll(); }

// Reads the current value without subscribing, which suits click handlers. Without a configuration
// the result is an empty string, the value rebuild() also treats as having no parish.
QString PriestsStep::parishId() const {
  const auto c = container_.read(parishConfigurationProvider);
  return c ? c->id() : QString();
}

void PriestsStep::rebuild() {
  // Blocks re-entry: a notification that arrives while the page is being refreshed is dropped, not
  // queued. Any early return added below must reset the flag, or the page would stop refreshing.
  if (rebuilding_) return;
  rebuilding_ = true;
  const auto setup = ref_.watch(parishSetupNotifierProvider);
  const auto configuration = ref_.watch(parishConfigurationProvider);
  // list supplies the loading and error state of the fetch, while priests below supplies the
  // entries that are drawn.
  const auto list = ref_.watch(priestListNotifierProvider);
  const auto priests = ref_.watch(activePriestsProvider);
  const QString parish = configuration ? configuration->id() : QString();
  const bool hasParish = !parish.isEmpty();

  const Priest main = displayedMainPriest(priests, parish);
  // The refill decision sees just two ids: the priest to show and the one the fields were last
  // filled from. It lets half-typed text survive refreshes caused by other providers, which an
  // unconditional setText() would wipe out. On the first run filledFrom_ holds no value at all,
  // which differs from the empty id of a blank priest.
  const std::optional<QString> mainId = main.id();
  if (priestFieldsNeedRefill(mainId, filledFrom_)) {
    firstName_->setText(main.firstName());
    lastName_->setText(main.lastName());
    title_->setText(main.title().value_or(QString()));
    filledFrom_ = mainId;
  }
  // Loading hides the page only when there is no earlier value. A reload that still carries one
  // leaves the form visible, so the user does not lose sight of it.
  if (setup.isLoading() && !setup.hasValue()) {
    status_->setText(QStringLiteral("…"));
    status_->show();
    content_->setVisible(false);
  } else if (setup.hasError()) {
    status_->setText(QCoreApplication::translate("PriestsStep", "Błąd: %1").arg(setup.errorText()));
    status_->setStyleSheet(QStringLiteral("color: #b3261e;"));
    status_->show();
    content_->setVisible(false);
  } else {
    status_->hide();
    content_->setVisible(true);
  }
  // Without a parish id both ways to store a priest are disabled, because the record would be
  // built with an empty parishId. saveMainPriest() and the add handler rely on this and do not
  // test for it again.
  noParishInfo_->setVisible(!hasParish);
  saveMain_->setEnabled(hasParish);
  addPriest_->setEnabled(hasParish);

  // Empties just the rows; the add button is in its own layout and stays. Rows are rebuilt from
  // scratch because each keeps a copy of its priest and would otherwise show old data.
  setup_ui::clear(others_);
  QWidget *host = content_;
  if (list.isLoading) {
    others_->addWidget(setup_ui::label(QStringLiteral("…"), host, QStringLiteral("priestsLoading")));
  } else if (list.error) {
    others_->addWidget(setup_ui::errorBox(QCoreApplication::translate("PriestsStep", "Błąd: %1").arg(*list.error), host, QStringLiteral("priestsError")));
  } else {
    // Counts drawn rows, since priests.empty() would not do: a list holding only the parish priest
    // is not empty, yet draws no row and must show the message. With one main priest and two
    // others, the loop skips one and adds two rows.
    bool any = false;
    for (const auto &p : priests) {
      if (p.isMain()) continue;
      any = true;
      others_->addWidget(new PriestListTile(container_, p, parish, host));
    }
    if (!any)
      others_->addWidget(setup_ui::label(QCoreApplication::translate("PriestsStep", "Brak dodanych pozostałych księży."), host,
                                         QStringLiteral("priestsNoOthers")));
  }
  rebuilding_ = false;
}

// Stores the three fields as the parish priest. Unlike the dialog, it trims the input and insists
// on a title, so a field with only spaces counts as empty and nothing is saved.
void PriestsStep::saveMainPriest() {
  const QString first = firstName_->text().trimmed();
  const QString last = lastName_->text().trimmed();
  const QString title = title_->text().trimmed();
  if (first.isEmpty() || last.isEmpty() || title.isEmpty()) {
    SarvelToast::error(this, QCoreApplication::translate("PriestsStep", "Uzupełnij wszystkie dane proboszcza!"));
    return;
  }
  const QString parish = parishId();
  // Looks the main priest up again at the time of saving. An existing one keeps its id, linked
  // user and creation time, so the upsert addresses the same record; the blank one has an empty
  // id, which is replaced by a new UUID, and its creation time is the moment of this call.
  const Priest main = displayedMainPriest(container_.read(activePriestsProvider), parish);
  const Priest priest({.id = main.id().isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : main.id(),
                       .parishId = parish,
                       .firstName = first,
                       .lastName = last,
                       .title = title,
                       .authUserId = main.authUserId(),
                       .createdAt = main.createdAt(),
                       .updatedAt = platform::system::nowUtc(),
                       .isSynced = false,
                       .isDeleted = false,
                       .isMain = true});
  platform::state::detach(container_.notifier(priestListNotifierProvider).upsertMainPriest(priest));
  SarvelToast::success(this, QCoreApplication::translate("PriestsStep", "Proboszcz zapisany"), SarvelToast::kLongMs);
}

}  // namespace sarvel
