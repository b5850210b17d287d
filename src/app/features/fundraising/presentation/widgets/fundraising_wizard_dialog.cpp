/*
 * Collects the details of a new collection in one scrolling form and turns them into a
 * FundraisingCampaign for the caller. The free functions supply the presets, the bar styles and
 * the field rules; the constructor builds the fields, and open() fits the dialog to its window.
 * Presets and the assistant only write text into the fields, so their content meets the same
 * checks as typed text. The save button runs submit(), which validates, builds the campaign,
 * passes it to the callback and then pops the route. The route does the closing and may be null,
 * in which case the buttons leave the dialog open.
 */
#include "features/fundraising/presentation/widgets/fundraising_wizard_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/layout/wrap_layout.h"
#include "core/theme/app_theme.h"
#include "core/widgets/layout/glass_container.h"
#include "features/fundraising/domain/services/fundraising_assistant_texts.h"
#include "features/fundraising/presentation/widgets/fundraising_assistant_dialog.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// Starts hidden, so a field without a mistake leaves no gap below it; wizardShowError reveals it
// later. The colour is read from the theme once, when the label is made.
QLabel *wizardFieldError(const char *name, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(currentTheme().scheme.error.name()));
  label->hide();
  return label;
}

// Returns a layout that belongs to nobody yet. The caller must add it to another layout, which
// also gives the parentless caption its parent widget. Fields that are never validated pass no
// error label.
QVBoxLayout *wizardLabelled(const QString &label, QWidget *field, QLabel *error = nullptr) {
  auto *column = new QVBoxLayout;
  column->setSpacing(4);
  auto *caption = new QLabel(label);
  caption->setWordWrap(true);
  column->addWidget(caption);
  column->addWidget(field);
  if (error) column->addWidget(error);
  return column;
}

// The height is fixed from the font, so longer text scrolls inside the area instead of stretching
// the form. With a line spacing of 18 and 3 lines it is 18 * 3 + 16 = 70 pixels.
QPlainTextEdit *wizardTextArea(const char *name, const QString &hint, int lines, QWidget *parent) {
  auto *area = new QPlainTextEdit(parent);
  area->setObjectName(QLatin1String(name));
  area->setPlaceholderText(hint);
  // Tab moves on to the next field; by default a QPlainTextEdit would insert a tab character and
  // hold the keyboard focus.
  area->setTabChangesFocus(true);
  const int line = area->fontMetrics().lineSpacing();
  area->setFixedHeight(line * lines + 16);
  return area;
}

// No error both clears the text and hides the label, so a message from an earlier attempt goes
// away once the field passes.
void wizardShowError(QLabel *label, const std::optional<QString> &error) {
  label->setText(error.value_or(QString()));
  label->setVisible(error.has_value());
}

}  // namespace

// Built anew on each call, so the texts follow the translation installed at that moment. The goal
// is kept as text because it goes straight into the goal field, and it must therefore stay
// readable by fundraisingGoalValue. The order of the entries decides the object names
// wizardPreset1, wizardPreset2 and so on.
std::vector<FundraisingPreset> fundraisingPresets() {
  return {
      {QCoreApplication::translate("FundraisingWizardDialog", "Konserwacja i Renowacja Zabytkowego Dachu Świątyni"),
       QStringLiteral("45000"),
       QCoreApplication::translate("FundraisingWizardDialog", "Prace zabezpieczające poszycie dachowe kościoła przed okresem zimowym oraz wymiana rynien miedzianych."),
       QCoreApplication::translate("FundraisingWizardDialog", "Drodzy Parafianie, serdecznie dziękujemy za wszelkie ofiary złożone na renowację dachu naszej świątyni. "
           "Składamy staropolskie Bóg zapłać za Waszą troskę o wspólny dom modlitwy.")},
      {QCoreApplication::translate("FundraisingWizardDialog", "Modernizacja Ogrzewania i Termomodernizacja Kościoła"),
       QStringLiteral("28000"),
       QCoreApplication::translate("FundraisingWizardDialog", "Instalacja nowoczesnych promienników ciepła pod ławkami oraz uszczelnienie zabytkowych okien witrażowych."),
       QCoreApplication::translate("FundraisingWizardDialog", "Dziękujemy za wsparcie zbiórki na ogrzewanie kościoła. Dzięki Waszym ofiarom nasza świątynia będzie ciepła i "
           "otwarta dla wszystkich wiernych.")},
      {QCoreApplication::translate("FundraisingWizardDialog", "Wsparcie Parafialnego Koła Caritas i Osób Potrzebujących"),
       QStringLiteral("12000"),
       QCoreApplication::translate("FundraisingWizardDialog", "Zbiórka na paczki żywnościowe, zakup leków dla seniorów oraz wyprawki szkolne dla dzieci z najuboższych "
           "rodzin naszej parafii."),
       QCoreApplication::translate("FundraisingWizardDialog", "„Wszystko, co uczyniliście jednemu z tych braci moich najmniejszych, Mnieście uczynili”. Dziękujemy za każdy "
           "dar serca na rzecz potrzebujących z naszej wspólnoty.")},
  };
}

// Words are split at single spaces of the translated title. "Konserwacja i Renowacja Zabytkowego
// Dachu Świątyni" gives "Konserwacja i Renowacja Zabytkowego...". A title of four words or fewer
// is kept whole and still gets the dots.
QString fundraisingPresetChipLabel(const QString &title) {
  return title.split(QLatin1Char(' ')).mid(0, 4).join(QLatin1Char(' ')) + QStringLiteral("...");
}

// The list is built once and lives until the program ends, so the reference stays valid. For that
// reason the labels are held untranslated, only marked for the translation tools, and the combo
// box translates them when it is filled. The first entry is what a new form has selected.
const std::vector<std::pair<QString, QString>> &fundraisingBarStyles() {
  // Each label a Polish source of DescribedTexts.
  static const std::vector<std::pair<QString, QString>> styles{
      {QStringLiteral("liquid_progress"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Elegancki Pasek Liquid Glass (Zalecany)"))},
      {QStringLiteral("classic_meter"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Klasyczny Dostojny Miernik Kwotowy"))},
      {QStringLiteral("clean_minimal"), QStringLiteral(QT_TRANSLATE_NOOP("DescribedTexts", "Minimalistyczny Pasek Prosty"))},
  };
  return styles;
}

// Checks the trimmed text, so a title made only of spaces is refused just like an empty one.
// submit() trims in the same way before storing.
std::optional<QString> fundraisingTitleError(const QString &title) {
  if (title.trimmed().isEmpty()) return QCoreApplication::translate("FundraisingWizardDialog", "Wpisz cel zbiórki");
  return std::nullopt;
}

// Drops white space anywhere in the text, including the non-breaking space that often comes with
// pasted amounts: "35 000" becomes "35000" and is read as 35000. What plainDecimal cannot read
// comes back as none, which the caller has to test before using the value.
std::optional<double> fundraisingGoalValue(const QString &goal) {
  QString compact;
  for (const QChar c : goal)
    if (!c.isSpace()) compact += c;
  return plainDecimal(compact);
}

// A blank field gets its own message, asking for an amount; text that cannot be read, zero and
// negative amounts share the other. So "   " is reported as missing, while "abc", "0" and "-5" are
// reported as invalid.
std::optional<QString> fundraisingGoalError(const QString &goal) {
  if (goal.trimmed().isEmpty()) return QCoreApplication::translate("FundraisingWizardDialog", "Podaj kwotę");
  const auto value = fundraisingGoalValue(goal);
  // The test for a missing value has to stand first, since the comparison dereferences it.
  if (!value || *value <= 0) return QCoreApplication::translate("FundraisingWizardDialog", "Nieprawidłowa kwota");
  return std::nullopt;
}

// Builds the whole form once; later changes only set the contents of the fields. The route is kept
// as a plain pointer and is not deleted here. The fields that submit(), applyPreset() and
// openAssistant() use are all created before the constructor returns, so those methods can rely on
// them.
FundraisingWizardDialog::FundraisingWizardDialog(QString parishId, OnCreated onCreated, ModalRoute *route,
                                                 QWidget *parent)
    : QFrame(parent), parishId_(std::move(parishId)), onCreated_(std::move(onCreated)), route_(route) {
  setObjectName(QLatin1StringView("fundraisingWizardDialog"));
  const ColorScheme &scheme = currentTheme().scheme;
  setMaximumWidth(820);
  setAttribute(Qt::WA_TranslucentBackground);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  // Has no parent at first; the scroll area takes ownership of it in setWidget further down, and
  // the widgets created with it as parent go with it.
  auto *form = new QWidget;
  auto *column = new QVBoxLayout(form);
  column->setSpacing(14);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(40, std::nullopt, 1.2, form));
  auto *church = new QLabel(form);
  church->setPixmap(UiIcon(AppIcon::church).pixmap(22, scheme.primary));
  church->setFixedSize(40, 40);
  church->setAlignment(Qt::AlignCenter);
  // The colour is written out by its parts because the tint needs an alpha of 0.12, and
  // QColor::name() would give only the opaque #rrggbb form.
  church->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,0.12); border-radius: 10px;")
                            .arg(scheme.primary.red())
                            .arg(scheme.primary.green())
                            .arg(scheme.primary.blue()));
  header->addWidget(church);
  auto *titles = new QVBoxLayout;
  auto *heading = new QLabel(QCoreApplication::translate("FundraisingWizardDialog", "Nowa Zbiórka Parafialna"), form);
  heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16pt;"));
  auto *subtitle = new QLabel(
      QCoreApplication::translate("FundraisingWizardDialog", "Publikacja zbiórki na stronie WWW z płatnością Stripe, BLIK, Apple Pay i kartami."), form);
  subtitle->setWordWrap(true);
  subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.onSurfaceVariant.name()));
  titles->addWidget(heading);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *close = new QToolButton(form);
  close->setObjectName(QLatin1StringView("wizardClose"));
  close->setIcon(UiIcon(AppIcon::close).icon(18, scheme.onSurface));
  close->setAutoRaise(true);
  // Closing goes through the route, not through QWidget::close(), and hands over no campaign. The
  // cancel button does the same.
  connect(close, &QToolButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  header->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(header);

  auto *presetsRow = new QHBoxLayout;
  auto *presetsLabel = new QLabel(QCoreApplication::translate("FundraisingWizardDialog", "Szybkie szablony celów parafialnych (opcjonalnie):"), form);
  presetsLabel->setStyleSheet(QStringLiteral("font-weight: 600;"));
  presetsLabel->setWordWrap(true);
  presetsRow->addWidget(presetsLabel, 1);
  auto *assistant = new LiquidHoverExpandButton(
      WidgetIcon::sparkle, QCoreApplication::translate("FundraisingWizardDialog", "Asystent apelu"), [this] { openAssistant(); },
      LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, false, true, std::nullopt}, form);
  assistant->setObjectName(QLatin1StringView("wizardAssistant"));
  presetsRow->addWidget(assistant);
  column->addLayout(presetsRow);

  auto *chips = new QWidget(form);
  auto *chipsLayout = new WrapLayout(8, 8, chips);
  // The reference keeps the returned temporary vector alive until the end of the constructor, but
  // no longer.
  const auto &presets = fundraisingPresets();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    auto *chip = new QPushButton(UiIcon(WidgetIcon::label).icon(14, scheme.primary),
                                 fundraisingPresetChipLabel(presets[i].title), chips);
    chip->setObjectName(QStringLiteral("wizardPreset%1").arg(i + 1));
    chip->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px 12px; }")
                            .arg(scheme.outline.name()));
    // Each chip's handler holds its own copy, because a click comes after the constructor has
    // ended and the vector is gone.
    const FundraisingPreset preset = presets[i];
    connect(chip, &QPushButton::clicked, this, [this, preset] { applyPreset(preset); });
    chipsLayout->addWidget(chip);
  }
  column->addWidget(chips);

  title_ = new QLineEdit(form);
  title_->setObjectName(QLatin1StringView("wizardTitle"));
  title_->setPlaceholderText(QCoreApplication::translate("FundraisingWizardDialog", "Np. Renowacja zabytkowego ołtarza głównego"));
  titleError_ = wizardFieldError("wizardTitleError", form);
  goal_ = new QLineEdit(form);
  goal_->setObjectName(QLatin1StringView("wizardGoal"));
  goal_->setPlaceholderText(QCoreApplication::translate("FundraisingWizardDialog", "Np. 35000"));
  // Only a hint for on-screen keyboards. It does not stop letters from being typed or pasted, so
  // the goal still has to pass fundraisingGoalError.
  goal_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  // The amount and its "zł" are put in one widget because wizardLabelled takes a widget, not a
  // layout.
  auto *goalBox = new QWidget(form);
  auto *goalRow = new QHBoxLayout(goalBox);
  goalRow->setContentsMargins(0, 0, 0, 0);
  goalRow->addWidget(goal_, 1);
  auto *suffix = new QLabel(QCoreApplication::translate("FundraisingWizardDialog", "zł"), goalBox);
  suffix->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.onSurfaceVariant.name()));
  goalRow->addWidget(suffix);
  goalError_ = wizardFieldError("wizardGoalError", form);
  auto *fieldsRow = new QHBoxLayout;
  // Stretch factors 3 and 2 give the title about three fifths of the row's width and the goal
  // about two fifths, as far as their minimum sizes allow.
  fieldsRow->addLayout(wizardLabelled(QCoreApplication::translate("FundraisingWizardDialog", "Cel zbiórki (Tytuł publiczny)"), title_, titleError_), 3);
  fieldsRow->addLayout(wizardLabelled(QCoreApplication::translate("FundraisingWizardDialog", "Kwota docelowa (PLN)"), goalBox, goalError_), 2);
  column->addLayout(fieldsRow);

  description_ = wizardTextArea(
      "wizardDescription", QCoreApplication::translate("FundraisingWizardDialog", "Krótkie wyjaśnienie dlaczego ta inwestycja jest ważna dla wspólnoty..."), 3,
      form);
  column->addLayout(wizardLabelled(QCoreApplication::translate("FundraisingWizardDialog", "Opis celu dla parafian (widoczny na stronie)"), description_));
  announcement_ =
      wizardTextArea("wizardAnnouncement", QCoreApplication::translate("FundraisingWizardDialog", "Tekst, który proboszcz może odczytać w niedzielę..."), 2, form);
  column->addLayout(wizardLabelled(QCoreApplication::translate("FundraisingWizardDialog", "Treść ogłoszenia duszpasterskiego / podziękowania z ambony"),
                                   announcement_));

  auto *optionsRow = new QHBoxLayout;
  style_ = new QComboBox(form);
  style_->setObjectName(QLatin1StringView("wizardStyle"));
  // Bases the width on 14 characters instead of the longest label, so a long translation cannot
  // force the form wider. The row's stretch can still enlarge the box.
  style_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  style_->setMinimumContentsLength(14);
  // The translated label is what the user sees; the stored value travels as item data. submit()
  // reads the data, so the saved style does not depend on the interface language.
  for (const auto &[value, label] : fundraisingBarStyles()) style_->addItem(pickDescribed(label), value);
  optionsRow->addLayout(wizardLabelled(QCoreApplication::translate("FundraisingWizardDialog", "Styl paska postępu na stronie WWW"), style_), 1);
  auto *switchColumn = new QVBoxLayout;
  blik_ = new QCheckBox(QCoreApplication::translate("FundraisingWizardDialog", "Aktywuj polski BLIK i karty Stripe"), form);
  blik_->setObjectName(QLatin1StringView("wizardBlik"));
  // Online payments are on unless the user turns them off, since submit() copies this state as it
  // stands.
  blik_->setChecked(true);
  switchColumn->addWidget(blik_);
  auto *switchSubtitle = new QLabel(QCoreApplication::translate("FundraisingWizardDialog", "Bezpośrednia wpłata na konto parafii"), form);
  switchSubtitle->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(scheme.onSurfaceVariant.name()));
  switchColumn->addWidget(switchSubtitle);
  optionsRow->addLayout(switchColumn, 1);
  column->addLayout(optionsRow);

  auto *actions = new QHBoxLayout;
  actions->addStretch();
  auto *cancel = new QPushButton(QCoreApplication::translate("FundraisingWizardDialog", "Anuluj"), form);
  cancel->setObjectName(QLatin1StringView("wizardCancel"));
  cancel->setFlat(true);
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  actions->addWidget(cancel);
  auto *save = new LiquidHoverExpandButton(
      WidgetIcon::send, QCoreApplication::translate("FundraisingWizardDialog", "Zapisz zbiórkę"), [this] { submit(); },
      LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, true, true, std::nullopt}, form);
  save->setObjectName(QLatin1StringView("wizardSave"));
  actions->addWidget(save);
  column->addLayout(actions);

  auto *scroll = new QScrollArea;
  // Lets the form follow the width of the viewport, so wrapped labels and chips reflow; without it
  // the form would keep its own size.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  scroll->viewport()->setAutoFillBackground(false);
  form->setAutoFillBackground(false);
  scroll->setWidget(form);
  // Kept as a member for open(), which sets its minimum height once the window is known.
  scroll_ = scroll;
  outer->addWidget(new GlassContainer(scroll, 24, 0, 0.96, QMargins(24, 24, 24, 24), QMargins()));
}

// The builder receives the route before the dialog exists, so the dialog can be given the route it
// will pop. It captures the id and the callback by value, which keeps them valid whenever it runs.
ModalRoute *FundraisingWizardDialog::open(QWidget *context, const QString &parishId, OnCreated onCreated) {
  return openPremiumDialog(
      context,
      [parishId, onCreated](ModalRoute *route) -> QWidget * {
        auto *dialog = new FundraisingWizardDialog(parishId, onCreated, route);
        // 24 from the window's sides and 32 from its top and bottom.
        if (QWidget *window = route->parentWidget()) {
          // Takes 24 off each side, then holds the width between 320 and 820: a window 800 wide
          // gives 752, one 1000 wide gives 820, and one 300 wide still gives 320.
          dialog->setFixedWidth(std::min(820, std::max(320, window->width() - 48)));
          // A window 700 high leaves 700 - 64 = 636, and below 424 the lower bound of 360 applies.
          // The scroll area then asks for at most room - 48, here 588, the 48 matching the margins
          // of 24 above and below that the GlassContainer is given. A form that needs more than
          // that scrolls.
          const int room = std::max(360, window->height() - 64);
          dialog->setMaximumHeight(room);
          // As tall as the form, up to the room the window gives.
          dialog->scroll_->setMinimumHeight(std::min(dialog->scroll_->widget()->sizeHint().height() + 4, room - 48));
        }
        return dialog;
      },
      QStringLiteral("fundraisingWizard"));
}

// Replaces the four texts, including anything already typed, and leaves the bar style and the
// payments switch alone. Error messages already on show stay until the next validate().
void FundraisingWizardDialog::applyPreset(const FundraisingPreset &preset) {
  title_->setText(preset.title);
  goal_->setText(preset.goal);
  description_->setPlainText(preset.desc);
  announcement_->setPlainText(preset.announcement);
}

// Passes the description as the purpose, or the title when the description is empty, so the
// assistant starts from the fuller text. The goal goes along as none when it cannot be read.
void FundraisingWizardDialog::openAssistant() {
  const QString description = description_->toPlainText();
  const QString purpose = description.isEmpty() ? title_->text() : description;
  // The assistant is a separate dialog and may call back after this one has been destroyed.
  // QPointer turns null then, and the callback returns without touching the fields.
  QPointer<FundraisingWizardDialog> self(this);
  auto apply = [self](const FundraisingProposal &p) {
    if (!self) return;
    // An empty part of the proposal keeps what the user already has in that field. The goal is
    // never changed from here.
    if (!p.titleSuggestion.isEmpty()) self->title_->setText(p.titleSuggestion);
    if (!p.description.isEmpty()) self->description_->setPlainText(p.description);
    if (!p.announcementScript.isEmpty()) self->announcement_->setPlainText(p.announcementScript);
  };
  FundraisingAssistantDialog::open(this, plainDecimal(goal_->text().trimmed()), purpose, title_->text(), apply);
}

// Both fields are checked before either message is shown, so a user with two mistakes sees both at
// once. Joining the checks in one short-circuiting condition would hide the second.
bool FundraisingWizardDialog::validate() {
  const auto titleError = fundraisingTitleError(title_->text());
  const auto goalError = fundraisingGoalError(goal_->text());
  wizardShowError(titleError_, titleError);
  wizardShowError(goalError_, goalError);
  return !titleError && !goalError;
}

// The flag is tested first, so a second click after saving does nothing. A failed validation
// leaves it unset and the dialog open, and the user can correct the fields and try again.
void FundraisingWizardDialog::submit() {
  if (submitted_ || !validate()) return;
  // Taken once, so the provisional id and both timestamps come from the same instant, expressed in
  // local time.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  FundraisingCampaign c;
  c.id = provisionalCampaignId(now);
  c.parishId = parishId_;
  c.title = title_->text().trimmed();
  c.description = description_->toPlainText().trimmed();
  c.announcementScript = announcement_->toPlainText().trimmed();
  // validate() has just accepted this same text through the same reader, so a positive value is
  // present at this point.
  c.goalAmount = fundraisingGoalValue(goal_->text()).value_or(10000);
  c.currentAmount = 0;
  c.currency = QStringLiteral("PLN");
  c.status = CampaignStatus::active;
  c.donorsCount = 0;
  c.visualStyle = style_->currentData().toString();
  c.enableBlik = blik_->isChecked();
  c.createdAt = c.updatedAt = now;
  // One dialog saves once: it closes on saving.
  submitted_ = true;
  // The flag is already set here, so a callback that leads back into submit() cannot save twice.
  // The pop comes last because it may bring the dialog to its end, and no member is used after it.
  if (onCreated_) onCreated_(c);
  if (route_) route_->pop();
}

}  // namespace sarvel
