/*
 * Manages the priests of a parish: a form for adding and editing stands above a list for
 * reordering, appointing a pastor and deleting. editingPriestId_ decides whether submitForm() adds
 * or updates; refreshForm() brings the form's controls in line with the state, and rebuildList()
 * draws the cards from the watched priest list. Changes go through the list notifier, and adding,
 * deleting or a new pastor also leads to a notice to the signed-in address, whose result nobody
 * waits for. Coroutines that ask for confirmation hold alive_ and check it after each wait.
 */
#include "features/settings/presentation/dialogs/priests_management_dialog.h"

#include "features/settings/presentation/dialogs/settings_dialog_shown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>

#include "core/widgets/app_dialog.h"
#include "core/widgets/coalesced_rebuild.h"
#include "features/mailing/data/listmonk_service.h"
#include "core/services/parish/current_parish_provider.h"
#include "features/parish_setup/presentation/providers/parish_context_providers.h"
#include "features/parish_setup/presentation/providers/priest_list_notifier.h"
#include "features/security/presentation/providers/session_email_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// The "list" text ends in an open bracket on purpose: rebuildList() appends the count and the
// closing bracket, so a translation has to keep it. In "question" the place %1 takes the priest's
// name.
const CatalogueText kPriestTexts[] = {
    {"title", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Kapłani i Duszpasterze Parafii")},
    {"adding", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Dodaj nowego kapłana")},
    {"editing", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Edycja danych kapłana")},
    {"titleField", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Tytuł")},
    {"firstName", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Imię *")},
    {"lastName", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Nazwisko *")},
    {"required", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Wymagane")},
    {"cancel", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Anuluj")},
    {"save", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Zapisz")},
    {"list", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Lista kapłanów (")},
    {"reorder", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Przeciągnij, aby zmienić kolejność")},
    {"empty", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Brak wprowadzonych kapłanów w parafii")},
    {"empty.sub", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Dodaj pierwszego kapłana w formularzu powyżej")},
    {"edit", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Edytuj")},
    {"delete", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Usuń")},
    {"question", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Czy na pewno chcesz usunąć księdza %1?\n\nTa operacja przeniesie wpis do kosza.")},
    {"pastorWarning", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Ten ksiądz jest obecnie oznaczony jako proboszcz parafii.")},
    {"close", "PriestsManagementDialog", QT_TRANSLATE_NOOP("PriestsManagementDialog", "Zamknij")},
};

// setMain() swaps these two titles for each other and leaves other titles alone; the first also
// stands in for a missing title.
const QString kDefaultTitle = QStringLiteral("ks.");
const QString kPastorTitle = QStringLiteral("ks. proboszcz");

// A missing or blank title becomes "ks.". The final trim removes the space left by an empty name:
// no title, "Jan" and an empty last name give "ks. Jan".
QString priestDisplayName(const Priest &p) {
  const QString title = p.title() && !p.title()->trimmed().isEmpty() ? *p.title() : kDefaultTitle;
  return (title + u' ' + p.firstName() + u' ' + p.lastName()).trimmed();
}

// An empty QString has no front(), hence the two checks. "Jan" with an empty last name gives "J",
// and two empty names give an empty text.
QString initialsOf(const Priest &p) {
  QString out;
  if (!p.firstName().isEmpty()) out += p.firstName().front().toUpper();
  if (!p.lastName().isEmpty()) out += p.lastName().front().toUpper();
  return out;
}

}  // namespace

// Static, so a text can be had without a dialog; the key is one from the first column of
// kPriestTexts.
QString PriestsManagementDialog::text(UiLang lang, const char *key) {
  return inlineText(kPriestTexts, lang, key);
}

namespace {

// The width a checkable button needs once chosen, when its label turns bold:
// the bold label, its icon, the style's padding of 10 a side and the frame.
int boldRoomFor(QPushButton *b) {
  QFont bold = b->font();
  bold.setWeight(QFont::ExtraBold);
  // A button without an icon needs no room for one; otherwise the icon's width and a gap of 4
  // count.
  const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
  // A bold label of 100 pixels without an icon needs 100 + 0 + 20 + 2 + 4 = 126; with an icon 16
  // wide it is 146. The normal size hint wins if it is larger, so the button never gets less than
  // its usual width.
  return std::max(b->sizeHint().width(), QFontMetrics(bold).horizontalAdvance(b->text()) + icon + 2 * 10 + 2 + 4);
}

}  // namespace

// Asks the default QLocale on each call, so nothing has to be updated in the dialog itself.
UiLang PriestsManagementDialog::lang() const { return byLocalizationClass(languageCodeOf(QLocale())); }

// The callback given to ref_ redraws the list and not the form, so a change of the list leaves
// half-typed names alone. Form and list area are built first; refreshForm() and rebuildList() come
// after, as they use the widgets made here without null checks.
PriestsManagementDialog::PriestsManagementDialog(platform::state::ProviderContainer &container, ModalRoute *route,
                                                 QWidget *parent)
    : QFrame(parent), container_(container), ref_(container, coalescedRebuild(this, &rebuildPending_, [this] { rebuildList(); })),
      route_(route) {
  setObjectName(QStringLiteral("priestsManagementDialog"));
  const UiLang l = lang();
  // Made without a parent; scroll_ takes it over in setWidget(), once its layout is filled.
  auto *content = new QWidget();
  auto *v = new QVBoxLayout(content);
  // A gutter at the right: the last glyph and the cards' frames are not drawn on the clip's edge.
  v->setContentsMargins(0, 0, 8, 0);
  v->setSpacing(12);

  auto *form = new QFrame(content);
  form->setObjectName(QStringLiteral("priestForm"));
  form->setStyleSheet(QStringLiteral("#priestForm{border:1px solid rgba(148,163,184,0.4);border-radius:14px;}"));
  auto *fv = new QVBoxLayout(form);
  fv->setContentsMargins(14, 12, 14, 12);
  fv->setSpacing(10);
  auto *headingRow = new QHBoxLayout();
  formHeading_ = new QLabel(form);
  formHeading_->setObjectName(QStringLiteral("priestFormHeading"));
  formHeading_->setStyleSheet(QStringLiteral("font-weight:800;color:#0f172a;"));
  headingRow->addWidget(formHeading_, 1);
  vicarSegment_ = new QPushButton(UiIcon(WidgetIcon::account).icon(14, QColor(0x33, 0x41, 0x55)),
                                  QCoreApplication::translate("PriestsManagementDialog", "Wikariusz / Kapłan"), form);
  vicarSegment_->setObjectName(QStringLiteral("roleVicar"));
  pastorSegment_ = new QPushButton(UiIcon(WidgetIcon::checkCircle).icon(14, QColor(0x33, 0x41, 0x55)),
                                   QCoreApplication::translate("PriestsManagementDialog", "Proboszcz (Zarządca)"), form);
  pastorSegment_->setObjectName(QStringLiteral("rolePastor"));
  // The two segments are in no button group. refreshForm() checks one and unchecks the other from
  // isMain_, which is what keeps them exclusive.
  for (QPushButton *b : {vicarSegment_, pastorSegment_}) {
    b->setCheckable(true);
    b->setStyleSheet(QStringLiteral("QPushButton{border:1px solid rgba(148,163,184,0.5);border-radius:10px;padding:5px 10px;}"
                                    "QPushButton:checked{background:#1e40af;color:white;font-weight:700;}"));
    // Room for the bold label of the chosen segment.
    b->setMinimumWidth(boldRoomFor(b));
    headingRow->addWidget(b);
  }
  // A click on the segment already chosen would uncheck it; setMain() ends in refreshForm(), which
  // sets both marks right again.
  connect(vicarSegment_, &QPushButton::clicked, this, [this] { setMain(false); });
  connect(pastorSegment_, &QPushButton::clicked, this, [this] { setMain(true); });
  fv->addLayout(headingRow);

  auto *choicesRow = new QHBoxLayout();
  choicesRow->addWidget(new QLabel(QCoreApplication::translate("PriestsManagementDialog", "Tytuł:"), form));
  auto *choicesScroll = new QScrollArea(form);
  choicesScroll->setFrameShape(QFrame::NoFrame);
  choicesScroll->setWidgetResizable(true);
  // A fixed height and no vertical bar leave sideways scrolling as the one way to reach titles
  // that do not fit.
  choicesScroll->setFixedHeight(44);
  choicesScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  choicesScroll->setMinimumWidth(120);
  titleChoices_ = new QWidget(choicesScroll);
  auto *ch = new QHBoxLayout(titleChoices_);
  ch->setContentsMargins(0, 0, 0, 0);
  ch->setSpacing(6);
  for (const QString &t : kTitles) {
    auto *chip = new QPushButton(t, titleChoices_);
    chip->setObjectName(QStringLiteral("titleChoice"));
    chip->setCheckable(true);
    chip->setStyleSheet(QStringLiteral("QPushButton{border:1px solid rgba(148,163,184,0.5);border-radius:12px;padding:3px 10px;}"
                                       "QPushButton:checked{font-weight:800;border-color:#1e40af;}"));
    chip->setMinimumWidth(boldRoomFor(chip));
    // Writes into the title field only. The chips' marks follow from that field's textChanged
    // signal, so typing a title and picking one take the same path.
    connect(chip, &QPushButton::clicked, this, [this, t] { titleField_->setText(t); });
    ch->addWidget(chip);
  }
  ch->addStretch(1);
  choicesScroll->setWidget(titleChoices_);
  choicesRow->addWidget(choicesScroll, 1);
  fv->addLayout(choicesRow);

  auto *fields = new QHBoxLayout();
  fields->setSpacing(10);
  // Makes a caption, an edit and, if error is given, a message label below. edit is a reference to
  // a pointer, so the call fills the dialog's own member; the returned layout still has to be
  // added by the caller.
  auto column = [form](const QString &label, QLineEdit *&edit, const char *name, QLabel **error) {
    auto *box = new QVBoxLayout();
    box->setSpacing(3);
    auto *caption = new QLabel(label, form);
    caption->setStyleSheet(QStringLiteral("color:#475569;font-size:12px;font-weight:600;"));
    edit = new QLineEdit(form);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumHeight(34);
    box->addWidget(caption);
    box->addWidget(edit);
    // The title passes null here: it is not required, since an empty one falls back to "ks.". The
    // label starts hidden and submitForm() shows it.
    if (error) {
      *error = new QLabel(form);
      (*error)->setObjectName(QLatin1String(name) + QStringLiteral("Error"));
      (*error)->setStyleSheet(QStringLiteral("color:#b91c1c;font-size:11px;"));
      (*error)->hide();
      box->addWidget(*error);
    }
    box->addStretch(1);
    return box;
  };
  auto *titleBox = column(text(l, "titleField"), titleField_, "priestTitleField", nullptr);
  titleField_->setFixedWidth(140);
  titleField_->setPlaceholderText(kDefaultTitle);
  titleField_->setText(kDefaultTitle);
  fields->addLayout(titleBox);
  fields->addLayout(column(text(l, "firstName"), firstNameField_, "priestFirstNameField", &firstNameError_), 1);
  fields->addLayout(column(text(l, "lastName"), lastNameField_, "priestLastNameField", &lastNameError_), 1);
  // Connected after the first setText() above, because refreshForm() also uses cancelButton_ and
  // submitButton_, which are made further down.
  connect(titleField_, &QLineEdit::textChanged, this, [this] { refreshForm(); });
  fv->addLayout(fields);

  auto *buttons = new QHBoxLayout();
  buttons->addStretch(1);
  // refreshForm() shows this button during an edit and hides it while a new priest is being
  // entered.
  cancelButton_ = new QPushButton(UiIcon(AppIcon::close).icon(14, QColor(0x33, 0x41, 0x55)), text(l, "cancel"), form);
  cancelButton_->setObjectName(QStringLiteral("priestCancelEdit"));
  submitButton_ = new QPushButton(form);
  submitButton_->setObjectName(QStringLiteral("priestSubmit"));
  submitButton_->setStyleSheet(QStringLiteral("QPushButton{background:#1e40af;color:white;border-radius:10px;padding:7px 14px;}"));
  buttons->addWidget(cancelButton_);
  buttons->addWidget(submitButton_);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { clearForm(); });
  connect(submitButton_, &QPushButton::clicked, this, [this] { submitForm(); });
  fv->addLayout(buttons);
  v->addWidget(form);

  auto *listRow = new QHBoxLayout();
  listHeading_ = new QLabel(content);
  listHeading_->setObjectName(QStringLiteral("priestListHeading"));
  listHeading_->setStyleSheet(QStringLiteral("font-weight:800;color:#0f172a;"));
  auto *hint = new QLabel(text(l, "reorder"), content);
  hint->setStyleSheet(QStringLiteral("color:#64748b;font-size:12px;"));
  listRow->addWidget(listHeading_, 1);
  listRow->addWidget(hint);
  v->addLayout(listRow);
  // Belongs to rebuildList(), which empties and refills it; the heading row above stays and just
  // gets a new count.
  listArea_ = new QVBoxLayout();
  v->addLayout(listArea_, 1);

  // Kept as a member because editPriest() scrolls it back to the form. It moves form and list
  // together.
  scroll_ = new QScrollArea();
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidget(content);
  scroll_->setMinimumHeight(480);
  // The form fits the dialog's width; only the title choices scroll sideways.
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto *close = new QPushButton(text(l, "close"));
  close->setObjectName(QStringLiteral("priestsClose"));
  // The close button reports true: changes have been handed over one by one, and nothing is left
  // to store or discard here.
  connect(close, &QPushButton::clicked, close, [this] {
    if (route_) route_->pop(true);
  });
  AppDialog::Params p;
  p.title = text(l, "title");
  p.subtitle = QCoreApplication::translate("PriestsManagementDialog", "Zarządzanie księżmi, proboszczem i personelem duszpasterskim");
  p.icon = AppIcon::people;
  p.content = scroll_;
  p.actions = std::vector<QWidget *>{close};
  p.width = 760;
  auto *frame = new AppDialog(p, this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(frame);

  // Gives the heading and the submit button their first texts, which were left empty above, and
  // sets the marks of segments and chips.
  refreshForm();
  rebuildList();
  // After the first frame, as the list loads for the current parish.
  QTimer::singleShot(0, this, [this, alive = std::weak_ptr<bool>(alive_)] {
    // The timer also has the dialog as its context, so Qt drops the call if the dialog is
    // destroyed first.
    if (alive.expired()) return;
    // Without a configured parish there is no id to load for, and the list is left as it is.
    if (const auto id = parishId())
      platform::state::detach(container_.notifier(priestListNotifierProvider).fetchPriests(*id));
  });
}

// Running coroutines share this flag. Their copies outlive the dialog, so after a wait they read
// false and stop.
PriestsManagementDialog::~PriestsManagementDialog() { *alive_ = false; }

// Gives nothing if there is no configuration or its id is empty, so callers need one check.
// submitForm(), confirmDelete() and makePastor() stop without a change in that case.
std::optional<QString> PriestsManagementDialog::parishId() {
  const auto configuration = container_.read(parishConfigurationProvider);
  if (!configuration || configuration->id().isEmpty()) return std::nullopt;
  return configuration->id();
}

// The name is for the notices alone. It falls back to a general office name, so a mail never has
// an empty parish name.
QString PriestsManagementDialog::parishName() {
  const auto parish = container_.read(currentParishProvider);
  return parish && !parish->name.isEmpty() ? parish->name : QStringLiteral("Kancelaria Parafialna");
}

// The provider yields a function, which is called here. No function, no address, an empty address
// and an exception all end as nothing, since a missing address should cost no more than the
// notice.
std::optional<QString> PriestsManagementDialog::signedInEmail() {
  try {
    if (const auto lookup = container_.read(sessionEmailProvider))
      if (auto email = lookup(); email && !email->isEmpty()) return email;
  } catch (...) {
  }
  return std::nullopt;
}

namespace {

// Not waited for: its result is not looked at. The service lives until it ends.
QCoro::Task<> sendPriestNotice(std::shared_ptr<ListmonkService> service, QCoro::Task<Json> sending) {
  // The mail task was started on a plain reference to the service. The shared pointer in this
  // frame is what keeps the service in memory during the wait, so it is given up afterwards.
  co_await sending;
  service.reset();
}

}  // namespace

// Collects what the mail calls have in common and passes service, parish name and address to send,
// which picks the actual mail. Without an address or a service it returns silently, so callers
// need not check and the change to the list goes on regardless.
void PriestsManagementDialog::sendNotice(std::function<QCoro::Task<Json>(ListmonkService &, QString, QString)> send) {
  const auto email = signedInEmail();
  if (!email) return;
  std::shared_ptr<ListmonkService> service;
  // A provider that throws counts as no service; the exception must not reach the form or the
  // delete step that called.
  try {
    service = container_.read(listmonkServiceProvider);
  } catch (...) {
  }
  if (!service) return;
  auto sending = send(*service, parishName(), *email);
  // The task can be moved but not copied, so it is handed over with std::move.
  platform::state::detach(sendPriestNotice(service, std::move(sending)));
}

// Changes the role and adapts the title if it was a standard one: "ks." or an empty field becomes
// "ks. proboszcz" for the pastor and goes back to "ks." for a vicar. A title such as "ks. dr"
// stays in both directions.
void PriestsManagementDialog::setMain(bool isMain) {
  isMain_ = isMain;
  const QString title = titleField_->text();
  if (isMain && (title == kDefaultTitle || title.isEmpty())) titleField_->setText(kPastorTitle);
  else if (!isMain && title == kPastorTitle) titleField_->setText(kDefaultTitle);
  // Needed even though setText() leads here through textChanged: with a title that does not change
  // there is no signal, and the segments would keep their old marks.
  refreshForm();
}

// Carries state to widgets in one direction. It reads the title field but never writes it, which
// is why textChanged may call it without starting a loop.
void PriestsManagementDialog::refreshForm() {
  const UiLang l = lang();
  const bool editing = editingPriestId_.has_value();
  formHeading_->setText(text(l, editing ? "editing" : "adding"));
  // setChecked() does not emit clicked, so setMain() is not called again from here.
  vicarSegment_->setChecked(!isMain_);
  pastorSegment_->setChecked(isMain_);
  cancelButton_->setVisible(editing);
  submitButton_->setText(editing ? text(l, "save") : QCoreApplication::translate("PriestsManagementDialog", "Dodaj duszpasterza"));
  submitButton_->setIcon(UiIcon(editing ? WidgetIcon::check : WidgetIcon::add).icon(14, Qt::white));
  // Compared without surrounding spaces. A title that matches no chip leaves them all unchecked.
  const QString current = titleField_->text().trimmed();
  for (auto *chip : titleChoices_->findChildren<QPushButton *>(QStringLiteral("titleChoice")))
    chip->setChecked(chip->text() == current);
}

// Loads a priest into the form and turns it into an edit form. The id is set first, since both
// refreshForm() and the card frames in rebuildList() depend on it.
void PriestsManagementDialog::editPriest(const Priest &priest) {
  editingPriestId_ = priest.id();
  firstNameField_->setText(priest.firstName());
  lastNameField_->setText(priest.lastName());
  // Setting the title can already run refreshForm() with the old isMain_; the explicit call below
  // settles the form once the role is known.
  titleField_->setText(priest.title() && !priest.title()->isEmpty() ? *priest.title() : kDefaultTitle);
  isMain_ = priest.isMain();
  refreshForm();
  rebuildList();
  // The form is at the top of the scrolled content. Deferred to the event loop, after the current
  // click and rebuild have finished.
  QTimer::singleShot(0, this, [this] { scroll_->verticalScrollBar()->setValue(0); });
}

// Brings the form back to adding a vicar with the default title. Both the cancel button and a
// finished submitForm() end here.
void PriestsManagementDialog::clearForm() {
  firstNameError_->hide();
  lastNameError_->hide();
  firstNameField_->clear();
  lastNameField_->clear();
  titleField_->setText(kDefaultTitle);
  // Cleared before the two calls below, which read it: the heading returns to adding and the card
  // loses its edit frame.
  editingPriestId_.reset();
  isMain_ = false;
  refreshForm();
  rebuildList();
}

// Checks the names, builds the record, sends it to the notifier and clears the form. It does not
// wait for the storing, so the form is free for the next entry at once.
void PriestsManagementDialog::submitForm() {
  const UiLang l = lang();
  const QString first = firstNameField_->text().trimmed();
  const QString last = lastNameField_->text().trimmed();
  firstNameError_->setText(text(l, "required"));
  lastNameError_->setText(text(l, "required"));
  // Both marks are set before the return below, so two empty names show two messages. A name of
  // spaces counts as empty because of the trim.
  firstNameError_->setVisible(first.isEmpty());
  lastNameError_->setVisible(last.isEmpty());
  if (first.isEmpty() || last.isEmpty()) return;
  const auto parish = parishId();
  if (!parish) return;
  const QString title = titleField_->text().trimmed().isEmpty() ? kDefaultTitle : titleField_->text().trimmed();
  const QDateTime now = platform::system::nowUtc();
  // A copy of the list as it is before this change; the search for the previous pastor below
  // relies on that.
  const std::vector<Priest> listed = container_.read(priestListNotifierProvider).priests;
  // The stored record of the priest being edited. It stays empty when adding and also when that
  // priest is no longer in the list.
  std::optional<Priest> before;
  if (editingPriestId_)
    for (const auto &p : listed)
      if (p.id() == *editingPriestId_) before = p;
  // An edit keeps its id even if the record was not found. The argument of value_or() is evaluated
  // in either case, so an edit also creates a UUID and throws it away.
  const QString id = editingPriestId_.value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
  // Starting from the stored record keeps what the form does not show, such as createdAt. Without
  // one a full record is made, with the same time for creation and update.
  const Priest record = before ? before->copyWith({.firstName = first,
                                                   .lastName = last,
                                                   .title = std::optional<QString>(title),
                                                   .updatedAt = now,
                                                   .isMain = isMain_})
                               : Priest({.id = id,
                                         .parishId = *parish,
                                         .firstName = first,
                                         .lastName = last,
                                         .title = title,
                                         .createdAt = now,
                                         .updatedAt = now,
                                         .isMain = isMain_});
  const QString displayName = title + u' ' + first + u' ' + last;
  auto &notifier = container_.notifier(priestListNotifierProvider);
  if (!editingPriestId_) {
    platform::state::detach(notifier.addPriest(record));
    // A new priest entered as pastor brings the notice about a changed pastor, any other the
    // notice about an added one. The previous pastor is not looked up here; a general wording
    // stands in.
    if (record.isMain())
      sendNotice([displayName](ListmonkService &s, QString parishName, QString email) {
        return s.sendPastorChangedEmail(QStringLiteral("Rejestracja w panelu kancelarii"), email,
                                                         displayName, parishName, QStringLiteral("Poprzedni zarządca"),
                                                         email);
      });
    else
      sendNotice([displayName](ListmonkService &s, QString parishName, QString email) {
        return s.sendPriestAddedEmail(parishName, displayName, email);
      });
  } else {
    // True only if this edit makes the priest pastor. Correcting the name of someone who already
    // was pastor sends nothing.
    if (record.isMain() && !(before && before->isMain())) {
      QString previous = QStringLiteral("Poprzedni proboszcz");
      // Takes the first other pastor in the list read before the update. If there is none, the
      // general wording above remains.
      for (const auto &p : listed)
        if (p.id() != record.id() && p.isMain()) {
          previous = priestDisplayName(p);
          break;
        }
      sendNotice([displayName, previous](ListmonkService &s, QString parishName, QString email) {
        return s.sendPastorChangedEmail(QStringLiteral("Aktualizacja urzędu w panelu Sarvel"), email,
                                                         displayName, parishName, previous, email);
      });
    }
    // Detached like addPriest(): the result is not looked at here, and the cards change through
    // the watched list.
    platform::state::detach(notifier.updatePriest(record));
  }
  clearForm();
}

// Takes the priest by value, so the copy lives in the coroutine's frame. A reference could point
// into a card that a rebuild removes while the question is open.
QCoro::Task<> PriestsManagementDialog::confirmDelete(Priest priest) {
  auto alive = alive_;
  const auto parish = parishId();
  if (!parish) co_return;
  const UiLang l = lang();
  QString message = text(l, "question").arg(priest.fullName());
  // The pastor's deletion gets an extra paragraph, introduced by a warning sign.
  if (priest.isMain()) message += QStringLiteral("\n\n\u26A0\uFE0F ") + text(l, "pastorWarning");
  ConfirmDialogOptions options;
  options.message = message;
  options.isDestructive = true;
  auto asking = showCustomConfirmDialog(this, text(l, "delete"), options);
  const auto confirmed = co_await asking;
  // Only an explicit yes goes on. The answer is an optional: both false and no answer at all
  // differ from true and end here.
  if (!*alive || confirmed != std::optional<bool>(true)) co_return;
  auto *container = &container_;
  auto deleting = container->notifier(priestListNotifierProvider).deletePriest(priest.id(), *parish);
  co_await deleting;
  // sendNotice() uses the dialog's members, so no notice goes out if the dialog was closed during
  // the deletion. The deletion itself was already done.
  if (!*alive) co_return;
  const QString named = priestDisplayName(priest);
  sendNotice([named](ListmonkService &s, QString parishName, QString email) {
        return s.sendPriestRemovedEmail(email, parishName, named, email);
      });
}

// Asks first, then stores a copy of the priest with the pastor flag set. As in confirmDelete(),
// the priest is a copy held across the waits.
QCoro::Task<> PriestsManagementDialog::makePastor(Priest priest) {
  auto alive = alive_;
  const auto parish = parishId();
  if (!parish) co_return;
  ConfirmDialogOptions options;
  options.message =
      QCoreApplication::translate("PriestsManagementDialog", "Czy chcesz ustanowić %1 głównym proboszczem i zarządcą parafii?\n\nOtrzyma on pełne uprawnienia autoryzacji "
          "metryk i zostanie wyznaczony jako domyślny podpisujący.")
          .arg(priest.fullName());
  options.confirmText = QCoreApplication::translate("PriestsManagementDialog", "Ustanów proboszczem");
  options.icon = WidgetIcon::checkCircle;
  options.isDestructive = false;
  auto asking = showCustomConfirmDialog(this, QCoreApplication::translate("PriestsManagementDialog", "Ustanowienie Proboszcza"), options);
  const auto confirmed = co_await asking;
  if (!*alive || confirmed != std::optional<bool>(true)) co_return;
  // Looked up before updatePriest(), while the list still shows who was pastor. Without another
  // pastor the general wording is used.
  QString previous = QStringLiteral("Poprzedni zarządca");
  for (const auto &p : container_.read(priestListNotifierProvider).priests)
    if (p.id() != priest.id() && p.isMain()) {
      previous = p.fullName();
      break;
    }
  auto *container = &container_;
  auto updating = container->notifier(priestListNotifierProvider).updatePriest(priest.copyWith({.isMain = true}));
  co_await updating;
  if (!*alive) co_return;
  const QString named = priest.fullName();
  sendNotice([named, previous](ListmonkService &s, QString parishName, QString email) {
        return s.sendPastorChangedEmail(QStringLiteral("Mianowanie proboszcza w panelu Sarvel"), email, named,
                                                     parishName, previous, email);
      });
}

// Turns a drop position into the index for reorderPriests(). dropRow counts the gaps with the
// moved card still in place. From 0 to gap 3 gives index 2; from 3 to gap 1 gives 1; from 1 to gap
// 2 gives 1, which is no move.
void PriestsManagementDialog::moveByDrop(int from, int dropRow) {
  const int count = static_cast<int>(container_.read(priestListNotifierProvider).priests.size());
  // The call comes from a timer, so the list may have changed since the drop and from is checked
  // against the present count.
  if (count == 0 || from < 0 || from >= count) return;
  // The gap below the moved card is gone once it is taken out.
  const int to = std::clamp(dropRow > from ? dropRow - 1 : dropRow, 0, count - 1);
  if (to == from) return;
  container_.notifier(priestListNotifierProvider).reorderPriests(from, to);
}

// Builds one row without a parent; rebuildList() hands it to the list widget. The look depends on
// two things, whether the priest is pastor and whether the form is editing that priest.
QWidget *PriestsManagementDialog::priestCard(const Priest &priest) {
  const UiLang l = lang();
  const bool editing = editingPriestId_ && *editingPriestId_ == priest.id();
  auto *card = new QFrame();
  card->setObjectName(QStringLiteral("priestCard"));
  card->setProperty("priestId", priest.id());
  // The edit frame wins over the pastor's frame, so a pastor being edited is marked like any other
  // priest.
  const QString border = editing ? QStringLiteral("2px solid #1e40af")
                                 : priest.isMain() ? QStringLiteral("1.5px solid rgba(30,64,175,0.45)")
                                                   : QStringLiteral("1px solid rgba(148,163,184,0.4)");
  // The #priestCard selector keeps the frame off the labels and buttons inside the card.
  card->setStyleSheet(QStringLiteral("#priestCard{border:%1;border-radius:12px;background:white;}").arg(border));
  auto *h = new QHBoxLayout(card);
  h->setContentsMargins(12, 8, 8, 8);
  h->setSpacing(10);
  auto *leading = new QLabel(card);
  leading->setFixedSize(36, 36);
  leading->setAlignment(Qt::AlignCenter);
  if (priest.isMain()) {
    leading->setPixmap(UiIcon(AppIcon::church).pixmap(18, Qt::white));
    leading->setStyleSheet(QStringLiteral("background:#1e40af;border-radius:18px;"));
  } else {
    leading->setText(initialsOf(priest));
    leading->setStyleSheet(QStringLiteral("background:#e2e8f0;border-radius:18px;font-weight:700;color:#334155;"));
  }
  h->addWidget(leading);
  auto *texts = new QVBoxLayout();
  texts->setSpacing(2);
  auto *titleRow = new QHBoxLayout();
  auto *name = new QLabel(priestDisplayName(priest), card);
  name->setObjectName(QStringLiteral("priestCardName"));
  name->setStyleSheet(priest.isMain() ? QStringLiteral("font-weight:800;color:#0f172a;") : QStringLiteral("color:#0f172a;"));
  auto *badge = new QLabel(priest.isMain() ? QCoreApplication::translate("PriestsManagementDialog", "★ Proboszcz parafii (Zarządca)")
                                           : QCoreApplication::translate("PriestsManagementDialog", "Wikariusz / Duszpasterz"),
                           card);
  badge->setObjectName(QStringLiteral("priestCardBadge"));
  badge->setStyleSheet(QStringLiteral("background:rgba(30,64,175,0.08);color:#1e40af;border-radius:6px;padding:1px 6px;"
                                      "font-size:11px;"));
  titleRow->addWidget(name);
  titleRow->addWidget(badge);
  titleRow->addStretch(1);
  auto *sub = new QLabel(priest.isMain()
                             ? QCoreApplication::translate("PriestsManagementDialog", "Główny zarządca kancelarii i domyślny podpisujący świadectwa sakramentalne")
                             : QCoreApplication::translate("PriestsManagementDialog", "Uprawniony do prowadzenia ksiąg metrykalnych i intencji mszalnych"),
                         card);
  sub->setWordWrap(true);
  sub->setStyleSheet(QStringLiteral("color:#64748b;font-size:12px;"));
  texts->addLayout(titleRow);
  texts->addWidget(sub);
  h->addLayout(texts, 1);
  // The buttons carry an icon and no text, so the tooltip is what tells their purpose.
  auto iconButton = [card](const char *objectName, UiIcon icon, const QString &tip) {
    auto *b = new QPushButton(icon.icon(16, QColor(0x33, 0x41, 0x55)), QString(), card);
    b->setObjectName(QLatin1String(objectName));
    b->setToolTip(tip);
    b->setFlat(true);
    b->setFixedSize(32, 32);
    return b;
  };
  // The pastor's own card has no button for the appointment.
  if (!priest.isMain()) {
    auto *pastor = iconButton("priestMakePastor", WidgetIcon::checkCircle, QCoreApplication::translate("PriestsManagementDialog", "Mianuj proboszczem"));
    // The lambdas in this card copy the priest, because the reference points into a local of
    // rebuildList() that is gone by the time of a click.
    connect(pastor, &QPushButton::clicked, this, [this, priest] { platform::state::detach(makePastor(priest)); });
    h->addWidget(pastor);
  }
  auto *edit = iconButton("priestEdit", WidgetIcon::edit, text(l, "edit"));
  connect(edit, &QPushButton::clicked, this, [this, priest] { editPriest(priest); });
  auto *remove = iconButton("priestDelete", WidgetIcon::deleteBin, text(l, "delete"));
  connect(remove, &QPushButton::clicked, this, [this, priest] { platform::state::detach(confirmDelete(priest)); });
  // Just a sign with a hand cursor; nothing is connected to it. The dragging is done by the list's
  // own InternalMove mode.
  auto *handle = new QLabel(QStringLiteral("⋮⋮"), card);
  handle->setObjectName(QStringLiteral("priestDragHandle"));
  handle->setStyleSheet(QStringLiteral("color:#94a3b8;font-weight:800;"));
  handle->setCursor(Qt::OpenHandCursor);
  h->addWidget(edit);
  h->addWidget(remove);
  h->addWidget(handle);
  return card;
}

// Clears the area and draws one of four things, tried in this order: loading, error, empty, cards.
// The first three return early.
void PriestsManagementDialog::rebuildList() {
  while (QLayoutItem *item = listArea_->takeAt(0)) {
    if (QWidget *w = item->widget()) {
      w->hide();
      // The rebuild can come from a click inside a card, as through editPriest(). Deleting later
      // lets that button and the priest held by its handler survive until the handler has
      // returned.
      w->deleteLater();
    }
    delete item;
  }
  // The old list is on its way to deletion, and without cards to show the pointer stays null.
  list_ = nullptr;
  const UiLang l = lang();
  const PriestListState state = ref_.watch(priestListNotifierProvider);
  // The value is not needed. Watching it makes a change of the parish configuration redraw the
  // list as well.
  ref_.watch(parishConfigurationProvider);
  // Three priests give "Lista kapłanów (3)" in Polish. Set before the early returns, so the count
  // is also shown while loading.
  listHeading_->setText(text(l, "list") + QString::number(state.priests.size()) + QLatin1Char(')'));
  if (state.isLoading) {
    auto *loading = new QLabel(QStringLiteral("…"));
    loading->setObjectName(QStringLiteral("priestListLoading"));
    loading->setAlignment(Qt::AlignCenter);
    loading->setMinimumHeight(80);
    listArea_->addWidget(loading);
    return;
  }
  if (state.error) {
    auto *error = new QLabel(QCoreApplication::translate("PriestsManagementDialog", "⚠ Błąd: %1").arg(*state.error));
    error->setObjectName(QStringLiteral("priestListError"));
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color:#b91c1c;"));
    listArea_->addWidget(error);
    return;
  }
  if (state.priests.empty()) {
    auto *empty = new QWidget();
    empty->setObjectName(QStringLiteral("priestListEmpty"));
    auto *ev = new QVBoxLayout(empty);
    auto *icon = new QLabel(empty);
    icon->setPixmap(UiIcon(AppIcon::people).pixmap(36, QColor(0x94, 0xa3, 0xb8)));
    icon->setAlignment(Qt::AlignCenter);
    auto *title = new QLabel(text(l, "empty"), empty);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight:700;color:#334155;"));
    auto *sub = new QLabel(text(l, "empty.sub"), empty);
    sub->setAlignment(Qt::AlignCenter);
    sub->setStyleSheet(QStringLiteral("color:#64748b;font-size:12px;"));
    ev->addWidget(icon);
    ev->addWidget(title);
    ev->addWidget(sub);
    listArea_->addWidget(empty);
    return;
  }
  list_ = new QListWidget();
  list_->setObjectName(QStringLiteral("priestList"));
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setFrameShape(QFrame::NoFrame);
  list_->setSpacing(4);
  // The list gets its full height below, so scrolling is left to the dialog's outer area.
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int height = 0;
  for (const auto &priest : state.priests) {
    auto *item = new QListWidgetItem(list_);
    QWidget *card = priestCard(priest);
    // A card never gets less than 64 in height.
    item->setSizeHint(QSize(100, std::max(64, card->sizeHint().height())));
    // The spacing of 4 lies around each item, above and below, hence 8 more per row. Cards of 64
    // and 80 make 72 + 88 = 160, and with the 8 added at the end the list is 168 high.
    height += item->sizeHint().height() + 8;
    // Hands the card over to the list, which deletes it along with itself.
    list_->setItemWidget(item, card);
  }
  list_->setFixedHeight(height + 8);
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex &, int start, int, const QModelIndex &, int row) {
            // Put off until the list has finished its own drop, because the reordering leads to a
            // rebuild that replaces this very list. row is counted before the card is taken out,
            // the form moveByDrop() expects.
            QTimer::singleShot(0, this, [this, start, row] { moveByDrop(start, row); });
          });
  listArea_->addWidget(list_);
}

// Opens the dialog as a modal. The builder keeps the container's address, so the container has to
// outlive the dialog, and the bool given to pop() does not reach the caller.
QCoro::Task<> PriestsManagementDialog::present(QWidget *context, platform::state::ProviderContainer &container) {
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *route) -> QWidget * {
    return new PriestsManagementDialog(*c, route);
  };
  return settingsDialogClosed(showPremiumDialog<bool>(context, builder));
}

}  // namespace sarvel
