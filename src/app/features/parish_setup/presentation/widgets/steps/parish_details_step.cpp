/*
 * Edits the parish's details and measures how complete they are. Typed text passes from a line
 * edit through edited into the form model, which reaches the setup provider through its hooks;
 * provider changes come back through syncWith and are copied into the edits. The writing_ flag
 * marks text set by the code, so that it is not taken for typing. Choosing a directory entry first
 * runs an asynchronous claim check, and the form is filled only if the result does not block it. A
 * blocking result shows a warning instead, from which a verification request can be mailed.
 */
#include "features/parish_setup/presentation/widgets/steps/parish_details_step.h"

#include <algorithm>

#include <QEvent>

#include <QRegularExpression>

#include <QApplication>

#include <QDesktopServices>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include "core/config/settings.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/providers/supabase_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"
#include "platform/backend/supabase_client.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

using DetailsField = ParishDetailsForm::Field;

// Describes one line edit. The label and hint are source texts, looked up when the widgets are
// built. A maxLength of 0 means no limit.
struct DetailsFieldInfo {
  DetailsField field;
  const char *objectName;
  const char *label;
  const char *hint;
  int maxLength;
};

// The rows must stand in the order of the Field enum, because the table is read by index as
// detailsFieldInfos()[f]. A row out of place would give a field another one's label and length
// limit.
const std::array<DetailsFieldInfo, ParishDetailsForm::kFieldCount> &detailsFieldInfos() {
  static const std::array<DetailsFieldInfo, ParishDetailsForm::kFieldCount> infos{{
      {ParishDetailsForm::Name, "detailsName", QT_TRANSLATE_NOOP("DescribedTexts", "Nazwa Parafii / Kościoła*"), QT_TRANSLATE_NOOP("DescribedTexts", "np. Parafia pw. św. Barbary lub zacznij pisać..."), 0},
      {ParishDetailsForm::ShortName, "detailsShortName", QT_TRANSLATE_NOOP("DescribedTexts", "Skrócona nazwa (do menu)"), QT_TRANSLATE_NOOP("DescribedTexts", "np. Parafia św. Barbary"), 28},
      {ParishDetailsForm::Diocese, "detailsDiocese", QT_TRANSLATE_NOOP("DescribedTexts", "Diecezja"), QT_TRANSLATE_NOOP("DescribedTexts", "np. Archidiecezja Gdańska"), 0},
      {ParishDetailsForm::Deanery, "detailsDeanery", QT_TRANSLATE_NOOP("DescribedTexts", "Dekanat"), QT_TRANSLATE_NOOP("DescribedTexts", "np. Gdańsk-Śródmieście"), 0},
      {ParishDetailsForm::Street, "detailsStreet", QT_TRANSLATE_NOOP("DescribedTexts", "Ulica i numer"), QT_TRANSLATE_NOOP("DescribedTexts", "np. ul. Długa 1"), 0},
      {ParishDetailsForm::City, "detailsCity", QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość / Miasto"), QT_TRANSLATE_NOOP("DescribedTexts", "np. Gdańsk"), 0},
      {ParishDetailsForm::PostalCode, "detailsPostalCode", QT_TRANSLATE_NOOP("DescribedTexts", "Kod pocztowy"), "00-000", 0},
      {ParishDetailsForm::Country, "detailsCountry", QT_TRANSLATE_NOOP("DescribedTexts", "Kraj"), "", 0},
      {ParishDetailsForm::Phone, "detailsPhone", QT_TRANSLATE_NOOP("DescribedTexts", "Numer telefonu kancelarii"), "+48 58 123 45 67", 0},
      {ParishDetailsForm::Email, "detailsEmail", QT_TRANSLATE_NOOP("DescribedTexts", "Adres e-mail kancelarii"), "kancelaria@parafia.pl", 0},
      {ParishDetailsForm::Website, "detailsWebsite", QT_TRANSLATE_NOOP("DescribedTexts", "Strona WWW parafii"), "https://www.parafia.pl", 0},
      {ParishDetailsForm::AccountNumber, "detailsAccount", QT_TRANSLATE_NOOP("DescribedTexts", "Numer konta bankowego (IBAN)"),
       "PL 00 0000 0000 0000 0000 0000 0000", 34},
  }};
  return infos;
}

bool detailsFilled(const std::optional<QString> &v) { return v && !v->isEmpty(); }

// The label starts hidden and so takes no room in its column until validate gives it a message.
QLabel *detailsFieldError(QWidget *parent, const QString &name) {
  auto *l = setup_ui::label(QString(), parent, name, QStringLiteral("color: #b3261e; font-size: 12px;"));
  l->hide();
  return l;
}

}  // namespace

// Counts the name and nine optional fields, so the result runs from 0 to 10; the country and
// website are not counted. The default name "Moja Parafia" counts as missing. A real name, a city
// and an e-mail give 3, shown as 30%. Adding a field here also means changing the bar's range, the
// percentage and the "/10" text.
int ParishDetailsStep::completenessCount(const ParishConfiguration &c) {
  int n = 0;
  if (!c.name().isEmpty() && c.name() != QLatin1String("Moja Parafia")) ++n;
  // Pointers are collected to avoid copying the values, which works only while these accessors
  // return references.
  for (const auto *v : {&c.shortName(), &c.diocese(), &c.deanery(), &c.addressStreet(), &c.addressCity(),
                        &c.addressPostalCode(), &c.phoneNumber(), &c.email(), &c.accountNumber()})
    if (detailsFilled(*v)) ++n;
  return n;
}

// Drops everything except digits before formatting, so a hyphen from the previous pass is not
// doubled: "80-2a3" reaches the formatter as "8023".
QString ParishDetailsStep::postalCodeEdit(const QString &typed) {
  QString digits;
  for (QChar ch : typed)
    if (ch.isDigit()) digits += ch;
  return formatPostalCodeInput(digits);
}

// Builds the widgets, then subscribes, then refreshes. The form model knows no provider: its hooks
// read the configuration, store a changed one and search the directory on its behalf. The hooks
// capture this, so the form must not be used beyond the step's life.
ParishDetailsStep::ParishDetailsStep(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent),
      ref_(container, [this] { refresh(); }),
      form_(ParishDetailsForm::Hooks{
          .configuration = [this] { return configuration(); },
          .update = [this](const ParishConfiguration &c) {
            ref_.notifier(parishSetupNotifierProvider).updateParishConfiguration(c);
          },
          .search = [](const QString &q) { return ParishPolishDirectory::searchAdvanced(q); }}) {
  setObjectName(QStringLiteral("parishDetailsStep"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  status_ = setup_ui::label(QString(), this, QStringLiteral("detailsStatus"));
  status_->setAlignment(Qt::AlignCenter);
  status_->hide();
  outer->addWidget(status_);
  auto *scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("detailsScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  formArea_ = new QWidget(scroll);
  auto *column = new QVBoxLayout(formArea_);
  // The scroll area puts its viewport between itself and formArea_. That is why refresh goes up
  // two parents to hide or show the whole area.
  scroll->setWidget(formArea_);
  outer->addWidget(scroll);

  // Completeness bar.
  completeness_ = new QWidget(formArea_);
  completeness_->setObjectName(QStringLiteral("detailsCompleteness"));
  auto *bar = new QHBoxLayout(completeness_);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(setup_ui::label(QCoreApplication::translate("ParishDetailsStep", "Kompletność danych:"), completeness_));
  completenessBar_ = new QProgressBar(completeness_);
  completenessBar_->setObjectName(QStringLiteral("detailsCompletenessBar"));
  // The upper end equals the highest result of completenessCount.
  completenessBar_->setRange(0, 10);
  completenessBar_->setTextVisible(false);
  completenessBar_->setFixedHeight(6);
  bar->addWidget(completenessBar_, 1);
  completenessText_ = setup_ui::label(QString(), completeness_, QStringLiteral("detailsCompletenessText"));
  completenessText_->setWordWrap(false);
  bar->addWidget(completenessText_);
  column->addWidget(completeness_);

  // All edits are made before any is placed, so the layout code below can pick them by field in
  // whatever order a card needs.
  for (const auto &info : detailsFieldInfos()) {
    auto *edit = new QLineEdit(formArea_);
    edit->setObjectName(QString::fromLatin1(info.objectName));
    edit->setPlaceholderText(pickDescribed(QString::fromUtf8(info.hint)));
    // The first text is set before the signal is connected, so opening the step is not reported as
    // an edit.
    edit->setText(form_.text(info.field));
    const DetailsField f = info.field;
    connect(edit, &QLineEdit::textChanged, this, [this, f](const QString &text) {
      // Skips changes made by the code itself; only typing, or a call such as clear(), goes on to
      // edited.
      if (!writing_) edited(f, text);
    });
    fields_[info.field] = edit;
  }
  // Moves an existing edit into a new box under its label and returns the box with its column, so
  // that a caller can add an error line below. Call it once per field, since a second call would
  // pull the edit out of its first box.
  const auto labelled = [this](DetailsField f, QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    v->addWidget(setup_ui::label(pickDescribed(QString::fromUtf8(detailsFieldInfos()[f].label)), box, {}, QStringLiteral("font-size: 12px;")));
    fields_[f]->setParent(box);
    v->addWidget(fields_[f]);
    return std::pair{box, v};
  };

  // Basic data.
  QVBoxLayout *basic = nullptr;
  column->addWidget(setup_ui::card(formArea_, QCoreApplication::translate("ParishDetailsStep", "Dane podstawowe"), &basic, QStringLiteral("detailsBasicCard")));
  claimWarning_ = new QWidget(formArea_);
  claimWarning_->setObjectName(QStringLiteral("detailsClaimWarning"));
  claimWarning_->setStyleSheet(QStringLiteral("background: #fde7e9; border-radius: 10px;"));
  {
    auto *v = new QVBoxLayout(claimWarning_);
    v->addWidget(setup_ui::label(QCoreApplication::translate("ParishDetailsStep", "Parafia jest już zarejestrowana w Sarvel"), claimWarning_, {},
                                 QStringLiteral("font-weight: 700; color: #8c1d18;")));
    v->addWidget(setup_ui::label(QCoreApplication::translate("ParishDetailsStep", "Konto dla tej parafii zostało już utworzone przez innego administratora."),
                                 claimWarning_, {}, QStringLiteral("color: #8c1d18;")));
    auto *row = new QHBoxLayout;
    LiquidHoverExpandButton::Options report;
    report.tooltip = QCoreApplication::translate("ParishDetailsStep", "Skontaktuj się z administratorem w celu weryfikacji tożsamości");
    report.isPrimary = true;
    report.alwaysExpanded = true;
    report.accentColor = QColor(0xb3, 0x26, 0x1e);
    auto *reportButton = new LiquidHoverExpandButton(WidgetIcon::shield, QCoreApplication::translate("ParishDetailsStep", "Zgłoś do Superadmina"),
                                                     [this] { openContactDialog(); }, report, claimWarning_);
    reportButton->setObjectName(QStringLiteral("detailsClaimReport"));
    row->addWidget(reportButton);
    auto *change = new QPushButton(QCoreApplication::translate("ParishDetailsStep", "Zmień dane"), claimWarning_);
    change->setObjectName(QStringLiteral("detailsClaimChange"));
    change->setFlat(true);
    // Forgets the claim result but leaves the fields as they are. The warning disappears, and
    // validate no longer treats the name as blocked.
    connect(change, &QPushButton::clicked, this, [this] {
      claim_.reset();
      refresh();
    });
    row->addWidget(change);
    row->addStretch(1);
    v->addLayout(row);
  }
  claimWarning_->hide();
  basic->addWidget(claimWarning_);
  {
    auto [box, v] = labelled(ParishDetailsForm::Name, formArea_);
    auto *trailing = new QHBoxLayout;
    trailing->setContentsMargins(0, 0, 0, 0);
    // The edit leaves the column for a row of its own with the clear button. Only its place in the
    // layout changes; the box remains its parent.
    v->removeWidget(fields_[ParishDetailsForm::Name]);
    trailing->addWidget(fields_[ParishDetailsForm::Name], 1);
    nameTrailing_ = new QPushButton(QStringLiteral("✕"), box);
    nameTrailing_->setObjectName(QStringLiteral("detailsNameClear"));
    nameTrailing_->setFlat(true);
    nameTrailing_->setFixedWidth(28);
    // While a claim check runs, this button serves as the progress sign "…" and a click must not
    // clear the name.
    connect(nameTrailing_, &QPushButton::clicked, this, [this] {
      if (claimRunning_) return;
      // Clearing counts as an edit and runs through edited, which may bring suggestions up. They
      // are therefore hidden afterwards, not before.
      fields_[ParishDetailsForm::Name]->clear();
      form_.hideSuggestions();
      refreshSuggestions();
    });
    trailing->addWidget(nameTrailing_);
    v->addLayout(trailing);
    nameError_ = detailsFieldError(box, QStringLiteral("detailsNameError"));
    v->addWidget(nameError_);
    basic->addWidget(box);
    nameBox_ = box;
  }
  suggestionPanel_ = new QFrame(formArea_);
  suggestionPanel_->setObjectName(QStringLiteral("detailsSuggestions"));
  suggestionPanel_->setStyleSheet(
      QStringLiteral("QFrame#detailsSuggestions { background: #ffffff; border: 1px solid #c5cae9; border-radius: 10px; }"));
  suggestionPanel_->setMaximumHeight(220);
  {
    auto *v = new QVBoxLayout(suggestionPanel_);
    auto *header = new QHBoxLayout;
    suggestionHeader_ = setup_ui::label(QString(), suggestionPanel_, QStringLiteral("detailsSuggestionsHeader"));
    header->addWidget(suggestionHeader_, 1);
    auto *close = new QPushButton(QStringLiteral("✕"), suggestionPanel_);
    close->setObjectName(QStringLiteral("detailsSuggestionsClose"));
    close->setFlat(true);
    // Hiding goes through the form first, because refreshSuggestions shows the panel according to
    // the form's state and would otherwise open it again.
    connect(close, &QPushButton::clicked, this, [this] {
      form_.hideSuggestions();
      refreshSuggestions();
    });
    header->addWidget(close);
    v->addLayout(header);
    auto *rowsScroll = new QScrollArea(suggestionPanel_);
    // Room for two entries at least: the panel now takes its place in the column.
    rowsScroll->setMinimumHeight(120);
    rowsScroll->setWidgetResizable(true);
    rowsScroll->setFrameShape(QFrame::NoFrame);
    auto *rows = new QWidget(rowsScroll);
    suggestionRows_ = new QVBoxLayout(rows);
    suggestionRows_->setContentsMargins(0, 0, 0, 0);
    rowsScroll->setWidget(rows);
    v->addWidget(rowsScroll);
  }
  suggestionPanel_->hide();
  suggestionPanel_->setAutoFillBackground(true);
  // In the column under the name, not over the fields below it: they move
  // down while it is shown and stay where a click or typing can reach them.
  basic->addWidget(suggestionPanel_);
  // Leaving the name for another field closes the suggestions.
  fields_[ParishDetailsForm::Name]->installEventFilter(this);
  {
    auto *row = new QHBoxLayout;
    for (auto f : {ParishDetailsForm::ShortName, ParishDetailsForm::Diocese, ParishDetailsForm::Deanery})
      row->addWidget(labelled(f, formArea_).first);
    basic->addLayout(row);
  }

  QVBoxLayout *address = nullptr;
  column->addWidget(setup_ui::card(formArea_, QCoreApplication::translate("ParishDetailsStep", "Adres i lokalizacja"), &address, QStringLiteral("detailsAddressCard")));
  {
    auto *row = new QHBoxLayout;
    for (auto f : {ParishDetailsForm::Street, ParishDetailsForm::PostalCode, ParishDetailsForm::City})
      row->addWidget(labelled(f, formArea_).first);
    address->addLayout(row);
    address->addWidget(labelled(ParishDetailsForm::Country, formArea_).first);
  }

  QVBoxLayout *contact = nullptr;
  column->addWidget(setup_ui::card(formArea_, QCoreApplication::translate("ParishDetailsStep", "☎ Kontakt i finanse"), &contact, QStringLiteral("detailsContactCard")));
  {
    auto *row = new QHBoxLayout;
    row->addWidget(labelled(ParishDetailsForm::Phone, formArea_).first);
    // The e-mail and account boxes are unpacked so that their error labels land directly under the
    // edit they belong to.
    auto [emailBox, emailColumn] = labelled(ParishDetailsForm::Email, formArea_);
    emailError_ = detailsFieldError(emailBox, QStringLiteral("detailsEmailError"));
    emailColumn->addWidget(emailError_);
    row->addWidget(emailBox);
    contact->addLayout(row);
    auto *row2 = new QHBoxLayout;
    row2->addWidget(labelled(ParishDetailsForm::Website, formArea_).first);
    auto [accountBox, accountColumn] = labelled(ParishDetailsForm::AccountNumber, formArea_);
    accountError_ = detailsFieldError(accountBox, QStringLiteral("detailsAccountError"));
    accountColumn->addWidget(accountError_);
    row2->addWidget(accountBox);
    contact->addLayout(row2);
  }
  column->addStretch(1);

  // A loading or failed state carries no configuration and is passed over, so the fields keep
  // their text.
  ref_.listen(parishSetupNotifierProvider,
              [this](const auto &, const platform::state::AsyncValue<ParishSetupState> &next) {
                if (next.valueOrNull() && next.valueOrNull()->parishConfiguration)
                  syncWith(next.valueOrNull()->parishConfiguration);
              });
  // The current parish is followed too, as configuration() falls back to it when the setup holds
  // none.
  ref_.listen(currentParishNotifierProvider, [this](const auto &, const std::optional<ParishConfiguration> &next) {
    if (next) syncWith(next);
  });
  // The directory loads in the background and the step may be closed meanwhile. The guarded
  // pointer is a parameter, so it lives in the coroutine frame and can be tested after the wait.
  QPointer<ParishDetailsStep> self(this);
  platform::state::detach([](QPointer<ParishDetailsStep> step) -> QCoro::Task<> {
    auto loading = ParishPolishDirectory::load10kDatabase();
    co_await loading;
    if (step) step->refresh();
  }(self));
  // Runs once control is back in the event loop, to catch a configuration that was there before
  // the listeners were. It acts only if the name is still empty, so it does not replace a name
  // already shown. With this as the context, the call is dropped if the step is destroyed first.
  QTimer::singleShot(0, this, [this] {
    const auto c = configuration();
    if (c && fields_[ParishDetailsForm::Name]->text().isEmpty() && !c->name().isEmpty()) syncWith(c);
  });
  refresh();
}

// Ends the subscriptions before the members go, so that a late provider change cannot call refresh
// on a half-destroyed step.
ParishDetailsStep::~ParishDetailsStep() { ref_.unwatchAll(); }

// Prefers the configuration being set up and falls back to the current parish when the setup is
// loading, failed or has none. It reads without subscribing; the subscriptions are made in
// refresh. The const_cast is there because read is not a const method.
std::optional<ParishConfiguration> ParishDetailsStep::configuration() const {
  auto &ref = const_cast<platform::state::WidgetRef &>(ref_);
  const auto setup = ref.read(parishSetupNotifierProvider);
  if (setup.valueOrNull() && setup.valueOrNull()->parishConfiguration) return setup.valueOrNull()->parishConfiguration;
  return ref.read(currentParishNotifierProvider);
}

// Handles one typed change: correct the text, hand it to the form, then show what the form made of
// it. The form must receive the corrected value, or pullFromForm would write the uncorrected one
// back.
void ParishDetailsStep::edited(DetailsField f, const QString &text) {
  QString value = text;
  // The limits bind what is typed; a directory entry is written whole.
  const int limit = detailsFieldInfos()[f].maxLength;
  // Formatting comes before the length test, so a limit would apply to the formatted code.
  if (f == ParishDetailsForm::PostalCode) value = postalCodeEdit(text);
  // A short name of 30 characters is cut to its first 28; a limit of 0 skips the cut.
  if (limit > 0 && value.size() > limit) value = value.left(limit);
  {
    if (value != text) {
      // setText emits textChanged at once, and without the flag that would enter edited again from
      // inside itself. The cursor ends up behind the last character, even if the change was made
      // in the middle.
      writing_ = true;
      fields_[f]->setText(value);
      fields_[f]->setCursorPosition(int(value.size()));
      writing_ = false;
    }
  }
  form_.setText(f, value);
  // Storing one field may alter others in the form, so all of them are compared, not just the one
  // typed in.
  pullFromForm();
  refreshSuggestions();
}

// Copies the form's texts into the edits that differ. The comparison matters: setText moves the
// cursor to the end even when the text is the same, which would disturb typing. The flag is
// cleared unconditionally at the end, so a caller must not rely on writing_ staying true across
// this call.
void ParishDetailsStep::pullFromForm() {
  writing_ = true;
  for (int f = 0; f < ParishDetailsForm::kFieldCount; ++f)
    if (fields_[f]->text() != form_.text(DetailsField(f))) fields_[f]->setText(form_.text(DetailsField(f)));
  writing_ = false;
}

// Takes a configuration from outside into the form and then into the edits. Nothing is written
// back to the provider from the edits, since pullFromForm silences their signals; this keeps an
// update from going round in a circle.
void ParishDetailsStep::syncWith(const std::optional<ParishConfiguration> &configuration) {
  if (!configuration) return;
  form_.syncWithConfiguration(*configuration);
  pullFromForm();
  refreshCompleteness();
}

// Brings the visible state in line with the providers and the claim check. Watching here is what
// makes later provider changes call this method again.
void ParishDetailsStep::refresh() {
  const auto setup = ref_.watch(parishSetupNotifierProvider);
  ref_.watch(currentParishNotifierProvider);
  // Only a first load hides the form. A reload that still has its earlier value leaves the fields
  // in view.
  if (setup.isLoading() && !setup.hasValue()) {
    status_->setText(QStringLiteral("…"));
    status_->show();
    formArea_->parentWidget()->parentWidget()->hide();
    return;
  }
  // An error hides the form even if an older value is still held.
  if (setup.hasError()) {
    status_->setText(QCoreApplication::translate("ParishDetailsStep", "Błąd: %1").arg(setup.errorText()));
    status_->show();
    formArea_->parentWidget()->parentWidget()->hide();
    return;
  }
  status_->hide();
  formArea_->parentWidget()->parentWidget()->show();
  // The warning needs a finished check that blocks. With no check made, or after claim_ was reset,
  // it stays hidden.
  claimWarning_->setVisible(claim_ && claim_->blocks());
  // One button has two roles: a progress sign during the check, shown even beside an empty name,
  // and otherwise a clear button that appears only when there is something to clear.
  if (claimRunning_) {
    nameTrailing_->setText(QStringLiteral("…"));
    nameTrailing_->setVisible(true);
  } else {
    nameTrailing_->setText(QStringLiteral("✕"));
    nameTrailing_->setVisible(!fields_[ParishDetailsForm::Name]->text().isEmpty());
  }
  refreshSuggestions();
  refreshCompleteness();
}

// Without a configuration the bar is hidden and nothing else is touched.
void ParishDetailsStep::refreshCompleteness() {
  const auto c = configuration();
  completeness_->setVisible(c.has_value());
  if (!c) return;
  const int n = completenessCount(*c);
  // Each filled field is worth ten points, so 7 of 10 gives 70.
  const int percent = int(std::lround(n * 100.0 / 10));
  completenessBar_->setValue(n);
  completenessText_->setText(QString::number(percent) + QStringLiteral("% (") + QString::number(n) + QStringLiteral("/10)"));
  // Green is kept for all ten, blue covers 5 to 9, and red stands for 4 or fewer.
  const QString colour = n == 10 ? QStringLiteral("#2e7d32") : percent >= 50 ? QStringLiteral("#1a5fb4") : QStringLiteral("#b3261e");
  completenessBar_->setProperty("barColour", colour);
  completenessBar_->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: #e0e0e0; border-radius: 3px; } "
                                                 "QProgressBar::chunk { background: %1; border-radius: 3px; }")
                                      .arg(colour));
  // Repeated from refresh because syncWith calls this method alone and may just have filled or
  // emptied the name.
  nameTrailing_->setVisible(claimRunning_ || !fields_[ParishDetailsForm::Name]->text().isEmpty());
}

// Closes the suggestions when the name loses the focus. By the time FocusOut arrives,
// focusWidget() already tells where the focus went. If that is inside the panel, as with its close
// button, the panel stays, or it would vanish before the click could finish. The suggestion rows
// take no focus at all.
bool ParishDetailsStep::eventFilter(QObject *watched, QEvent *event) {
  if (watched == fields_[ParishDetailsForm::Name] && event->type() == QEvent::FocusOut && suggestionPanel_->isVisible()) {
    QWidget *next = QApplication::focusWidget();
    if (!next || !suggestionPanel_->isAncestorOf(next)) {
      form_.hideSuggestions();
      suggestionPanel_->hide();
    }
  }
  // The event is passed on, so the edit still does its own work on losing the focus.
  return QWidget::eventFilter(watched, event);
}

// Rebuilds the panel from the form's list. The old rows are removed even when the panel is about
// to be hidden, and an empty list hides it although the form wants it shown.
void ParishDetailsStep::refreshSuggestions() {
  setup_ui::clear(suggestionRows_);
  const auto &list = form_.suggestions();
  const bool shown = form_.suggestionsShown() && !list.empty();
  suggestionPanel_->setVisible(shown);
  if (!shown) return;
  suggestionHeader_->setText(QCoreApplication::translate("ParishDetailsStep", "Podpowiedzi z bazy (%1):").arg(list.size()));
  QWidget *rows = suggestionRows_->parentWidget();
  int i = 0;
  for (const auto &entry : list) {
    const QString display = entry.shortName.isEmpty() ? entry.name : entry.shortName;
    QString second;
    // A directory street that names its kind ("ul. Długa", "al. Jana Pawła II") is shown as it stands.
    static const QRegularExpression named(QStringLiteral("^(ul|al|pl|os|rondo|skwer)\\b\\.?\\s*"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    // "Długa 1" becomes "ul. Długa 1, ", while a street that names its kind gets no prefix. The
    // word boundary in the pattern keeps "Osiedlowa 3" from matching "os", so it is prefixed as
    // well. The Unicode option makes letters such as "ę" count as part of a word; otherwise
    // "Osęki" would be taken for "os". An entry without a street begins with its postal code.
    if (!entry.street.isEmpty())
      second = (named.match(entry.street.trimmed()).hasMatch() ? QString() : QStringLiteral("ul. ")) + entry.street.trimmed() +
               QStringLiteral(", ");
    second += entry.postalCode + u' ' + entry.city + QStringLiteral(" • ") + entry.diocese;
    auto *row = new QPushButton(rows);
    row->setObjectName(QStringLiteral("detailsSuggestion%1").arg(i++));
    row->setText((entry.isSarvelActive ? QString() : QString()) + display + QStringLiteral(" (") +
                 entry.city + QStringLiteral(")  [") + entry.effectiveCode() + QStringLiteral("]\n") + QCoreApplication::translate("ParishDetailsStep", "%1   Wybierz").arg(second));
    row->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
    row->setFlat(true);
    // A tap chooses without taking the focus from the name.
    row->setFocusPolicy(Qt::NoFocus);
    // The handler keeps its own copy of the entry, because the form may replace its list while the
    // button exists.
    connect(row, &QPushButton::clicked, this, [this, entry] { chooseEntry(entry); });
    suggestionRows_->addWidget(row);
  }
}

// Starts the claim check without filling in anything yet. The running flag is set before refresh,
// so the progress sign shows at once. The service is handed over as a shared pointer, which keeps
// it alive until the check ends.
void ParishDetailsStep::chooseEntry(const PolishParishDirectoryEntry &entry) {
  form_.hideSuggestions();
  claimRunning_ = true;
  refresh();
  platform::state::detach(runClaimCheck(QPointer<ParishDetailsStep>(this), ref_.read(parishClaimServiceProvider), entry));
}

// A static coroutine that owns all it needs: a guarded pointer to the step, the service and a copy
// of the entry. None of them depends on the button or the step lasting through the wait.
QCoro::Task<> ParishDetailsStep::runClaimCheck(QPointer<ParishDetailsStep> self, std::shared_ptr<ParishClaimService> service,
                                               PolishParishDirectoryEntry entry) {
  ParishClaimStatus status;
  // Without a service there is no lookup, and the default status goes on to finishClaimCheck like
  // a real one.
  if (service) {
    auto checking = service->checkClaimStatus(entry.name, entry.city, entry.id);
    status = co_await checking;
  }
  // The step may have been closed during the wait; the result is then dropped.
  if (!self) co_return;
  self->finishClaimCheck(status, entry);
}

// Ends the check begun in chooseEntry. The running flag falls first, so that the refresh on either
// path puts the clear button back in place of the progress sign.
void ParishDetailsStep::finishClaimCheck(const ParishClaimStatus &status, const PolishParishDirectoryEntry &entry) {
  claimRunning_ = false;
  claim_ = status;
  // A blocked parish leaves the fields untouched; only the warning appears.
  if (status.blocks()) {
    refresh();
    return;
  }
  // The entry goes into the form and from there into the edits with their signals silenced. The
  // typing limits therefore do not apply: a directory short name longer than 28 characters stays
  // whole until the user edits that field.
  form_.applyEntry(entry);
  pullFromForm();
  refresh();
  const QString shortName = entry.shortName.isEmpty() ? entry.name : entry.shortName;
  SarvelToast::success(this, QCoreApplication::translate("ParishDetailsStep", "Uzupełniono dane: %1").arg(shortName) + QStringLiteral(" (") + entry.city +
                                 QStringLiteral(") [") + entry.effectiveCode() + QStringLiteral("]"));
}

// Checks name, e-mail and account number and shows each error under its field. The texts are read
// from the edits, and a blocking claim result is passed to the name check.
bool ParishDetailsStep::validate() {
  // Returns true when there is no error, and in that case also removes a message left from an
  // earlier attempt.
  const auto show = [](QLabel *label, const std::optional<QString> &error) {
    label->setText(error.value_or(QString()));
    label->setVisible(error.has_value());
    return !error.has_value();
  };
  bool ok = show(nameError_, validateParishName(fields_[ParishDetailsForm::Name]->text(), claim_ && claim_->blocks()));
  // The call stands before "&& ok" on purpose. The other way round, an invalid name would skip
  // this check, and the user would see the errors one at a time.
  ok = show(emailError_, validateParishEmail(fields_[ParishDetailsForm::Email]->text())) && ok;
  ok = show(accountError_, validateAccountNumber(fields_[ParishDetailsForm::AccountNumber]->text())) && ok;
  return ok;
}

namespace {
// One launcher for the whole process, empty until set. While it is empty, the request goes to the
// desktop's mail handler.
ParishDetailsStep::MailLauncher &parishDetailsMailLauncher() {
  static ParishDetailsStep::MailLauncher launcher;
  return launcher;
}
}  // namespace

// Passing an empty launcher brings back the desktop's mail handler.
void ParishDetailsStep::setMailLauncher(MailLauncher launcher) { parishDetailsMailLauncher() = std::move(launcher); }

// Lets the user request verification by mail. The name and city are read once, when the dialog
// opens, and the same values go into the text shown and into the message.
void ParishDetailsStep::openContactDialog() {
  const QString name = fields_[ParishDetailsForm::Name]->text();
  const QString city = fields_[ParishDetailsForm::City]->text();
  const QString contactAddress = resolve(QStringLiteral("PARISH_VERIFICATION_EMAIL")).value_or(QStringLiteral("weryfikacja@sarvel.app"));
  // The dialog belongs to the window, not to the step, so it can outlive the step; it deletes
  // itself on closing.
  auto *dialog = new QDialog(window());
  dialog->setObjectName(QStringLiteral("parishVerificationDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QCoreApplication::translate("ParishDetailsStep", "Weryfikacja parafii"));
  dialog->setMaximumWidth(480);
  auto *v = new QVBoxLayout(dialog);
  v->addWidget(setup_ui::label(QCoreApplication::translate("ParishDetailsStep", "Weryfikacja parafii"), dialog, {}, QStringLiteral("font-weight: 700; font-size: 16px;")));
  v->addWidget(setup_ui::label(QCoreApplication::translate("ParishDetailsStep", "Zgłoszenie do Superadministratora Sarvel"), dialog));
  v->addWidget(setup_ui::label(QCoreApplication::translate("ParishDetailsStep", "Jeśli jesteś prawowitym administratorem lub proboszczem parafii:"), dialog));
  v->addWidget(setup_ui::infoBox(name + QStringLiteral(", ") + city, dialog, QStringLiteral("verificationParish")));
  v->addWidget(setup_ui::label(QCoreApplication::translate("ParishDetailsStep", "Superadministrator Sarvel po weryfikacji dekretu biskupa / tożsamości "
                                   "odblokuje rejestrację konta parafii na Twój adres e-mail."),
                               dialog));
  v->addWidget(setup_ui::infoBox(QString() + contactAddress, dialog, QStringLiteral("verificationAddress")));
  // Stays hidden until a launch fails, then tells the user where to write by hand.
  auto *mailFailed = setup_ui::label(QString(), dialog, QStringLiteral("verificationMailFailed"),
                                     QStringLiteral("color: #8c1d18;"));
  mailFailed->setWordWrap(true);
  mailFailed->hide();
  v->addWidget(mailFailed);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto *close = new QPushButton(QCoreApplication::translate("ParishDetailsStep", "Zamknij"), dialog);
  close->setObjectName(QStringLiteral("verificationClose"));
  connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
  buttons->addWidget(close);
  auto *send = new QPushButton(QCoreApplication::translate("ParishDetailsStep", "Wyślij zgłoszenie"), dialog);
  send->setObjectName(QStringLiteral("verificationSend"));
  send->setDefault(true);
  // Guards the toast below, since the step may be gone while the dialog is still open.
  QPointer<QWidget> context(this);
  connect(send, &QPushButton::clicked, dialog, [dialog, context, name, city, contactAddress, mailFailed] {
    // The account stays empty when there is no client or no signed-in user; the request is still
    // prepared, with nothing after "Konto: ".
    QString account;
    if (auto client = currentSupabaseClient())
      if (auto user = client->auth().currentUser()) account = user->email;
    // The request goes out through the office's own mail program.
    QUrl mail(QStringLiteral("mailto:") + contactAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Weryfikacja parafii: ") + name);
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("Parafia: ") + name + QStringLiteral(", ") + city +
                                                   QStringLiteral("\nKonto: ") + account);
    mail.setQuery(query);
    const auto &launcher = parishDetailsMailLauncher();
    // Nothing is passed on while no mail program took the message: the
    // dialog stays, with the address to write to.
    if (!(launcher ? launcher(mail) : QDesktopServices::openUrl(mail))) {
      mailFailed->setText(QCoreApplication::translate("ParishDetailsStep", "Nie udało się otworzyć programu pocztowego, więc zgłoszenie nie zostało wysłane. Napisz na "
                              "adres %1, podając nazwę parafii, miejscowość i adres konta.")
                              .arg(contactAddress));
      mailFailed->show();
      return;
    }
    // The dialog closes first, and the confirmation then appears on the step, if it is still
    // there.
    dialog->accept();
    if (context)
      SarvelToast::success(context, QCoreApplication::translate("ParishDetailsStep", "Zgłoszenie weryfikacji zostało przekazane do Superadmina."),
                           SarvelToast::kLongMs);
  });
  buttons->addWidget(send);
  v->addLayout(buttons);
  // open() returns at once and leaves the dialog running. This is why it lives on the heap and the
  // send handler captures its texts by value.
  dialog->open();
}

}  // namespace sarvel
