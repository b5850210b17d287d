/*
 * Runs the parish setup wizard as a modal dialog whose current step, parish data and errors live
 * in the parish setup provider. The step buttons and chips ask that provider's notifier for a
 * change; the new state comes back through ref_ into rebuild(), which refreshes the frame and
 * calls showStep() when the step number differs. Saving and reloading run as detached coroutines
 * that hold a QPointer and the container's lifetime token, and check both after the wait. Closing
 * goes through reject() or closeDirectly(), which treat a typed but unstored name differently.
 * present() opens the dialog and ends with it.
 */
#include "features/parish_setup/presentation/wizard/parish_setup_wizard_dialog.h"

#include <QGraphicsOpacityEffect>
#include <QPixmap>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "features/parish_setup/presentation/widgets/steps/masses_step.h"
#include "features/parish_setup/presentation/widgets/steps/parish_details_step.h"
#include "features/parish_setup/presentation/widgets/steps/parish_image_steps.h"
#include "features/parish_setup/presentation/widgets/steps/priests_step.h"
#include "features/parish_setup/presentation/widgets/steps/summary_step.h"
#include "features/parish_setup/presentation/widgets/steps/welcome_step.h"
#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// Texts of one step: the header title, the shorter chip label, and the sign that stands before the
// label while the step is current.
struct WizardStepInfo {
  const char *title;
  const char *chip;
  const char *icon;
};

// The index is the step number. The same numbers are used in chipCompleted(), in showStep() and in
// the button rules of rebuild(), so a step that is moved or inserted here has to be moved there
// too. The macro only marks the texts for translation; the lookup happens when a label is asked
// for.
constexpr std::array<WizardStepInfo, ParishSetupWizardDialog::kStepCount> kWizardSteps{{
    {QT_TRANSLATE_NOOP("DescribedTexts", "Witaj w Sarvel"), QT_TRANSLATE_NOOP("DescribedTexts", "Witaj"), "•"},
    {QT_TRANSLATE_NOOP("DescribedTexts", "Dane Parafii"), QT_TRANSLATE_NOOP("DescribedTexts", "Dane"), "•"},
    {QT_TRANSLATE_NOOP("DescribedTexts", "Logo Parafii"), QT_TRANSLATE_NOOP("DescribedTexts", "Logo"), "•"},
    {QT_TRANSLATE_NOOP("DescribedTexts", "Podpis Proboszcza"), QT_TRANSLATE_NOOP("DescribedTexts", "Podpis"), "•"},
    {QT_TRANSLATE_NOOP("DescribedTexts", "Harmonogram Mszy"), QT_TRANSLATE_NOOP("DescribedTexts", "Msze"), "•"},
    {QT_TRANSLATE_NOOP("DescribedTexts", "Duszpasterze"), QT_TRANSLATE_NOOP("DescribedTexts", "Księża"), "•"},
    {QT_TRANSLATE_NOOP("DescribedTexts", "Podsumowanie"), QT_TRANSLATE_NOOP("DescribedTexts", "Podsumowanie"), "☑"},
}};

// A missing value and an empty string both count as not filled in; a string of spaces counts as
// filled in.
bool wizardPresent(const std::optional<QString> &v) { return v && !v->isEmpty(); }

// Distance in pixels that both step pictures travel during a slide.
constexpr int kWizardSlideShift = 30;

// The background keeps its alpha through HexArgb. Text colour and weight follow the current flag
// alone, so they switch at once while the background may still be fading.
QString wizardChipStyle(const QColor &background, bool current, const QPalette &palette) {
  const QColor text = current ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText);
  return QStringLiteral("background: %1; color: %2; font-weight: %3; border: 1px solid %4; border-radius: 14px; "
                        "padding: 6px 12px;")
      .arg(background.name(QColor::HexArgb), text.name(), current ? QStringLiteral("700") : QStringLiteral("400"),
           current ? background.name(QColor::HexArgb) : QStringLiteral("#d9dce3"));
}

// The dialog can be closed and the container can go while the save is running, so the coroutine
// owns weak handles and tests them before it reads the container again. The visibility test keeps
// a dialog that was closed meanwhile from being finished a second time.
QCoro::Task<> wizardSave(QPointer<ParishSetupWizardDialog> dialog, platform::state::ProviderContainer *container,
                         std::weak_ptr<bool> life) {
  auto saving = container->notifier(parishSetupNotifierProvider).saveParishConfiguration();
  co_await saving;
  if (!dialog || life.expired() || !dialog->isVisible()) co_return;
  const auto value = container->read(parishSetupNotifierProvider);
  // A save can fail in two ways: the provider itself carries an error, or its state holds an error
  // text. Either one leaves the dialog open, where rebuild() shows the message.
  const bool failed = value.hasError() || (value.valueOrNull() && value.valueOrNull()->error);
  if (!failed) dialog->done(QDialog::Accepted);
}

// Fetches the state anew once the dialog exists, then repeats the choice of the opening step,
// because the reload may have brought a configuration that was not there in the constructor.
QCoro::Task<> wizardReloadOnOpen(QPointer<ParishSetupWizardDialog> dialog, platform::state::ProviderContainer *container,
                                 std::weak_ptr<bool> life) {
  auto reloading = container->notifier(parishSetupNotifierProvider).reload();
  co_await reloading;
  if (!dialog || life.expired()) co_return;
  const auto value = container->read(parishSetupNotifierProvider);
  std::optional<ParishConfiguration> configuration;
  if (value.valueOrNull() && value.valueOrNull()->parishConfiguration)
    configuration = value.valueOrNull()->parishConfiguration;
  else
    configuration = container->read(currentParishNotifierProvider);
  // Without a state the wizard counts as standing on step 0, the same default as in rebuild().
  const int step = value.valueOrNull() ? value.valueOrNull()->currentStep : 0;
  if (wizardStartsAtDetails(configuration, step)) container->notifier(parishSetupNotifierProvider).setStep(1);
}

}  // namespace

// A step outside the table gets a general title instead of an access past the array.
QString ParishSetupWizardDialog::headerTitle(int step) {
  if (step < 0 || step >= kStepCount) return QCoreApplication::translate("ParishSetupWizardDialog", "Konfiguracja");
  return pickDescribed(QString::fromUtf8(kWizardSteps[step].title));
}

// Unlike headerTitle(), this has no range check: the caller must pass 0 to kStepCount - 1, as the
// loop in rebuild() does.
QString ParishSetupWizardDialog::chipLabel(int step) { return pickDescribed(QString::fromUtf8(kWizardSteps[step].chip)); }

// Decides whether a chip gets its tick. The details need name, city and postal code together, so a
// parish with a name and a city but no postal code stays unticked. Steps 0, 4 and 6 have no
// condition here and fall to the default.
bool ParishSetupWizardDialog::chipCompleted(int step, const std::optional<ParishConfiguration> &c, bool hasPriests) {
  if (!c) return true;
  switch (step) {
    case 1: return !c->name().isEmpty() && wizardPresent(c->addressCity()) && wizardPresent(c->addressPostalCode());
    case 2: return wizardPresent(c->logoPath());
    case 3: return wizardPresent(c->signaturePath());
    case 5: return hasPriests;
    default: return true;
  }
}

// Builds the whole frame once; later changes only update these widgets, and just the step inside
// the stage is replaced. The callback given to ref_ runs rebuild(), which uses nearly every widget
// made here, so no provider may be watched through ref_ before they all exist.
ParishSetupWizardDialog::ParishSetupWizardDialog(platform::state::ProviderContainer &container, QWidget *parent)
    : QDialog(parent), container_(container), ref_(container, [this] { rebuild(); }) {
  setObjectName(QStringLiteral("parishSetupWizard"));
  setModal(true);
  setWindowTitle(QCoreApplication::translate("ParishSetupWizardDialog", "Konfiguracja parafii"));
  QSize area(1280, 800);
  if (parent && parent->window()) area = parent->window()->size();
  else if (const QScreen *screen = QGuiApplication::primaryScreen()) area = screen->availableSize();
  // Takes 90 percent of the window or screen, with the width capped at 720: an area of 1280 by 800
  // gives 720 by 720, and one of 600 by 500 gives 540 by 450.
  resize(qMin(int(area.width() * 0.9), 720), int(area.height() * 0.9));
  setStyleSheet(QStringLiteral("QDialog#parishSetupWizard { border-radius: 20px; }"));

  auto *layout = new QVBoxLayout(this);
  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(38, std::nullopt, 1.2, this));
  auto *titles = new QVBoxLayout;
  title_ = new QLabel(this);
  title_->setObjectName(QStringLiteral("wizardTitle"));
  title_->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 20px;"));
  titles->addWidget(title_);
  titles->addWidget(new QLabel(QCoreApplication::translate("ParishSetupWizardDialog", "System Kancelarii Parafialnej Sarvel"), this));
  header->addLayout(titles, 1);
  pill_ = new QLabel(this);
  pill_->setObjectName(QStringLiteral("wizardStepPill"));
  pill_->setStyleSheet(QStringLiteral("background: #e8eaf6; border-radius: 10px; padding: 4px 10px;"));
  header->addWidget(pill_);
  closeIcon_ = new QPushButton(QStringLiteral("✕"), this);
  closeIcon_->setObjectName(QStringLiteral("wizardCloseIcon"));
  closeIcon_->setToolTip(QCoreApplication::translate("ParishSetupWizardDialog", "Zamknij"));
  closeIcon_->setFlat(true);
  connect(closeIcon_, &QPushButton::clicked, this, [this] { closeDirectly(); });
  header->addWidget(closeIcon_);
  layout->addLayout(header);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("wizardProgress"));
  // The bar is fed step + 1, so the first step already shows some progress and the last one fills
  // it.
  progress_->setRange(0, kStepCount);
  progress_->setTextVisible(false);
  progress_->setFixedHeight(4);
  layout->addWidget(progress_);

  auto *chipScroll = new QScrollArea(this);
  chipScroll->setObjectName(QStringLiteral("wizardChips"));
  chipScroll->setFrameShape(QFrame::NoFrame);
  chipScroll->setWidgetResizable(true);
  chipScroll->setFixedHeight(48);
  chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *chipRow = new QWidget(chipScroll);
  auto *chips = new QHBoxLayout(chipRow);
  chips->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < kStepCount; ++i) {
    auto *chip = new QPushButton(chipRow);
    chip->setObjectName(QStringLiteral("wizardChip%1").arg(i));
    // A chip can jump to any step in either direction, without the form check that the next button
    // makes. The index is captured by value because the loop variable is gone when the click
    // comes.
    connect(chip, &QPushButton::clicked, this, [this, i] { container_.notifier(parishSetupNotifierProvider).setStep(i); });
    chips->addWidget(chip);
    chips_[i] = chip;
  }
  chips->addStretch(1);
  chipScroll->setWidget(chipRow);
  layout->addWidget(chipScroll);

  // The stage holds one live step in its layout. The cover of a slide is also its child but stays
  // outside the layout, so it can lie over the step.
  stage_ = new QWidget(this);
  stage_->setObjectName(QStringLiteral("wizardStage"));
  contentHost_ = new QVBoxLayout(stage_);
  contentHost_->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(stage_, 1);

  error_ = new QLabel(this);
  error_->setObjectName(QStringLiteral("wizardError"));
  error_->setWordWrap(true);
  error_->setStyleSheet(QStringLiteral("color: #b3261e;"));
  layout->addWidget(error_);

  auto *bar = new QHBoxLayout;
  const auto makeButton = [this](UiIcon icon, const QString &label, const QString &tip, const QString &name,
                                 std::function<void()> action, bool primary) {
    LiquidHoverExpandButton::Options options;
    options.tooltip = tip;
    options.isPrimary = primary;
    // The emphasised step buttons keep their label and width: "Zapisz", shown
    // after the first edit, must not take the place where "Dalej" was.
    options.alwaysExpanded = primary;
    auto *b = new LiquidHoverExpandButton(std::move(icon), label, std::move(action), options, this);
    b->setObjectName(name);
    return b;
  };
  // The container outlives single callbacks of the dialog, so a plain pointer to it is captured
  // where the dialog itself is not needed.
  auto *c = &container_;
  back_ = makeButton(WidgetIcon::undo, QCoreApplication::translate("ParishSetupWizardDialog", "Wstecz"), QCoreApplication::translate("ParishSetupWizardDialog", "Wróć do poprzedniego kroku"),
                     QStringLiteral("wizardBack"), [c] { c->notifier(parishSetupNotifierProvider).previousStep(); }, false);
  close_ = makeButton(WidgetIcon::cancel, QCoreApplication::translate("ParishSetupWizardDialog", "Zamknij"), QCoreApplication::translate("ParishSetupWizardDialog", "Zamknij konfigurator"),
                      QStringLiteral("wizardClose"), [this] { closeDirectly(); }, false);
  saveButton_ = makeButton(WidgetIcon::save, QCoreApplication::translate("ParishSetupWizardDialog", "Zapisz"),
                           QCoreApplication::translate("ParishSetupWizardDialog", "Zapisz dane parafii bez przechodzenia dalej"), QStringLiteral("wizardSave"),
                           [this] { save(false); }, false);
  next_ = makeButton(WidgetIcon::chevronRight, QCoreApplication::translate("ParishSetupWizardDialog", "Dalej"), QCoreApplication::translate("ParishSetupWizardDialog", "Przejdź do następnego kroku"),
                     QStringLiteral("wizardNext"),
                     [this] {
                       // On the details step the form must exist and validate before the wizard
                       // moves on; on the other steps the request goes straight to the notifier.
                       if (shownStep_ == 1 && (!details_ || !details_->validate())) return;
                       container_.notifier(parishSetupNotifierProvider).nextStep();
                     },
                     true);
  finish_ = makeButton(WidgetIcon::checkCircle, QCoreApplication::translate("ParishSetupWizardDialog", "Zapisz i zakończ"),
                       QCoreApplication::translate("ParishSetupWizardDialog", "Zapisz konfigurację parafii i rozpocznij pracę"), QStringLiteral("wizardFinish"),
                       [this] { save(true); }, true);
  bar->addWidget(back_);
  bar->addWidget(close_);
  bar->addStretch(1);
  bar->addWidget(saveButton_);
  bar->addWidget(next_);
  bar->addWidget(finish_);
  layout->addLayout(bar);

  // This comes before the first rebuild() so that a parish that is already named can open on its
  // details without the welcome page being built first.
  jumpToDetailsWhenNamed();
  QPointer<ParishSetupWizardDialog> self(this);
  std::weak_ptr<bool> life = container_.lifetime();
  // The reload waits for the next turn of the event loop, when the constructor has returned. With
  // this as the timer's context, the call is dropped if the dialog is destroyed earlier.
  QTimer::singleShot(0, this, [self, c, life] {
    if (self) platform::state::detach(wizardReloadOnOpen(self, c, life));
  });
  // The first call also registers the watches; until then no provider change reaches the dialog.
  rebuild();
}

ParishSetupWizardDialog::~ParishSetupWizardDialog() {
  // Goes first, so that a provider change during destruction cannot call rebuild() on widgets that
  // are being torn down.
  ref_.unwatchAll();
  // A running animation reports its stop while the children go: nothing may answer then.
  if (transition_) transition_->disconnect();
  // An entry stays null until its chip has faded for the first time.
  for (QVariantAnimation *animation : chipAnimations_)
    if (animation) animation->disconnect();
}

// The configuration in the wizard's state wins, because it holds the edits made here; the current
// parish serves only while that state has none. Both are watched, not just read, so a change in
// the one being used triggers rebuild().
std::optional<ParishConfiguration> ParishSetupWizardDialog::frameConfiguration() {
  const auto value = ref_.watch(parishSetupNotifierProvider);
  if (value.valueOrNull() && value.valueOrNull()->parishConfiguration) return value.valueOrNull()->parishConfiguration;
  return ref_.watch(currentParishNotifierProvider);
}

bool ParishSetupWizardDialog::closable() const {
  // Watching registers a dependency and is not const, although the question asked here changes
  // nothing the caller can see.
  auto *self = const_cast<ParishSetupWizardDialog *>(this);
  return isNamedParishConfiguration(self->frameConfiguration());
}

// Looks at the current parish first and at the wizard's state second, the reverse of
// frameConfiguration(). It reads without watching, since this is a single decision at opening and
// must not pull the user back to step 1 later.
void ParishSetupWizardDialog::jumpToDetailsWhenNamed() {
  const auto value = container_.read(parishSetupNotifierProvider);
  std::optional<ParishConfiguration> configuration = container_.read(currentParishNotifierProvider);
  if (!configuration && value.valueOrNull()) configuration = value.valueOrNull()->parishConfiguration;
  const int step = value.valueOrNull() ? value.valueOrNull()->currentStep : 0;
  if (wizardStartsAtDetails(configuration, step)) container_.notifier(parishSetupNotifierProvider).setStep(1);
}

// Brings the frame in line with the provider state and may run at any time, even while the user
// types in a step. After closing_ is set it does nothing, so the reload that follows a discarded
// setup does not redraw a dismissed dialog.
void ParishSetupWizardDialog::rebuild() {
  if (closing_) return;
  const auto value = ref_.watch(parishSetupNotifierProvider);
  const auto configuration = frameConfiguration();
  const auto state = value.valueOrNull();
  const int step = state ? state->currentStep : 0;
  const bool hasPriests = state && !state->priests.empty();
  const bool named = isNamedParishConfiguration(configuration);

  title_->setText(headerTitle(step));
  // Steps count from 0 inside and from 1 on screen: step 2 reads "Krok 3" and sets the bar to 3.
  pill_->setText(QCoreApplication::translate("ParishSetupWizardDialog", "Krok %1 z %2").arg(step + 1).arg(kStepCount));
  closeIcon_->setVisible(named);
  progress_->setValue(step + 1);
  for (int i = 0; i < kStepCount; ++i) {
    // Being current outranks being done: the current chip shows its own sign even when its data is
    // complete, and gets the tick back once another step is chosen.
    const bool current = i == step;
    const bool done = chipCompleted(i, configuration, hasPriests);
    QString text = current ? QString::fromUtf8(kWizardSteps[i].icon) + u' ' + chipLabel(i)
                           : done ? QStringLiteral("✓ ") + chipLabel(i) : chipLabel(i);
    chips_[i]->setText(text);
    chips_[i]->setProperty("completed", done);
    // Must be set before animateChip(), which reads this property for the text style, as does each
    // later frame of the fade.
    chips_[i]->setProperty("current", current);
    animateChip(i, current ? palette().color(QPalette::Highlight)
                   : done  ? QColor(0xe8, 0xf0, 0xfe)
                           : palette().color(QPalette::Window));
  }
  // The step widget is replaced only when the number changes. Other state changes, such as an edit
  // or an error, leave the live form with its focus and input alone.
  if (step != shownStep_) showStep(step);
  // The strip is wider than the dialog: the current step's tab is scrolled into view whole.
  if (auto *strip = findChild<QScrollArea *>(QStringLiteral("wizardChips")); strip && step >= 0 && step < kStepCount) {
    // The chip texts have just changed, so their layout is not settled yet; scrolling waits one
    // turn of the event loop. The chip is held weakly in case it goes in between.
    QPointer<QPushButton> chip(chips_[step]);
    QTimer::singleShot(0, strip, [strip, chip] {
      if (chip) strip->ensureWidgetVisible(chip, 8, 0);
    });
  }

  QString error;
  // An error text in the state goes before a failure of the provider itself; with neither, the
  // label is hidden and takes no room.
  if (state && state->error) error = *state->error;
  else if (value.hasError()) error = value.errorText();
  error_->setText(error);
  error_->setVisible(!error.isEmpty());

  // Step 0 offers next, and close for a named parish. Steps 1 to 5 offer back and next, and save
  // for a named parish. Step 6 offers back and finish.
  back_->setVisible(step >= 1);
  close_->setVisible(step == 0 && named);
  saveButton_->setVisible(named && step >= 1 && step <= 5);
  next_->setVisible(step < 6);
  finish_->setVisible(step == 6);
}

// Fades a chip to a new background. chipColours_ keeps the target colour, not the one on screen,
// so it can be compared with the next request even in the middle of a fade.
void ParishSetupWizardDialog::animateChip(int index, const QColor &background) {
  QPushButton *chip = chips_[index];
  const bool current = chip->property("current").toBool();
  // A reference to the slot, so the animation created further down is stored in the array and
  // reused.
  QVariantAnimation *&animation = chipAnimations_[index];
  const QColor from = chipColours_[index];
  chipColours_[index] = background;
  // The first colour of a chip, or a change while the dialog is hidden, is applied without a fade.
  // A running animation is stopped first, or its next frame would overwrite the style.
  if (!from.isValid() || !isVisible()) {
    if (animation) animation->stop();
    chip->setStyleSheet(wizardChipStyle(background, current, palette()));
    return;
  }
  // With the same colour and no running fade there is nothing to animate, but the text style is
  // still set, as the current flag may have changed. If a fade is running, the code goes on and
  // starts it again from the colour on screen.
  if (from == background && !(animation && animation->state() == QAbstractAnimation::Running)) {
    chip->setStyleSheet(wizardChipStyle(background, current, palette()));
    return;
  }
  QColor start = from;
  // A fade that is interrupted continues from its momentary colour, so the chip does not jump to
  // the old target first.
  if (animation && animation->state() == QAbstractAnimation::Running) start = animation->currentValue().value<QColor>();
  if (!animation) {
    animation = new QVariantAnimation(this);
    animation->setDuration(kChipAnimationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // The animation is reused for later changes, so the current flag is read from the chip on each
    // frame and not captured when the connection is made.
    connect(animation, &QVariantAnimation::valueChanged, chip, [this, chip](const QVariant &value) {
      chip->setStyleSheet(wizardChipStyle(value.value<QColor>(), chip->property("current").toBool(), palette()));
    });
  }
  animation->stop();
  animation->setStartValue(start);
  animation->setEndValue(background);
  // Switches the text colour and weight at once; only the background takes time.
  chip->setStyleSheet(wizardChipStyle(start, current, palette()));
  animation->start();
}

void ParishSetupWizardDialog::resizeEvent(QResizeEvent *event) {
  // The pictures of a running slide have the old size: the new step shows at once.
  if (transition_ && transition_->state() == QAbstractAnimation::Running) transition_->stop();
  QDialog::resizeEvent(event);
}

// Needs the new step already in the stage's layout and a picture of the old one, taken before that
// was removed. If it returns early, the new step is simply there without a slide.
void ParishSetupWizardDialog::slideIn(const QPixmap &leaving) {
  if (transition_) transition_->stop();  // ends the previous slide at once
  // Both steps slide as pictures on a cover over the stage: an opacity effect
  // on the live step would redraw its scroll areas black while it runs.
  contentHost_->activate();
  // The layout was activated just before, so the new step has its final size; a picture taken
  // earlier would show it unlaid.
  const QPixmap entering = content_->grab();
  // Nothing to slide on a stage without a size (not laid out yet, or hidden).
  if (!isVisible() || stage_->width() <= 0 || stage_->height() <= 0 || entering.isNull() ||
      entering.width() <= 0 || entering.height() <= 0)
    return;
  // The filled cover hides the live step, which is already in place underneath. Removing the cover
  // at the end is all that is needed to reveal it.
  cover_ = new QWidget(stage_);
  cover_->setObjectName(QStringLiteral("wizardStepCover"));
  cover_->setAutoFillBackground(true);
  cover_->setGeometry(stage_->rect());
  const auto picture = [this](const QPixmap &pixmap, const QString &name, double opacity) {
    auto *label = new QLabel(cover_);
    label->setObjectName(name);
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(QRect(QPoint(0, 0), stage_->size()));
    auto *effect = new QGraphicsOpacityEffect(label);
    effect->setOpacity(opacity);
    label->setGraphicsEffect(effect);
    return label;
  };
  // Starting state: the old picture opaque in its place, the new one transparent and 30 pixels to
  // the right.
  leaving_ = picture(leaving, QStringLiteral("wizardStepLeaving"), 1.0);
  entering_ = picture(entering, QStringLiteral("wizardStepEntering"), 0.0);
  entering_->move(kWizardSlideShift, 0);
  cover_->show();
  cover_->raise();

  // Made once and reused. Its values run from 0 to 1 for every slide, and the handlers reach the
  // pictures through members, so they work on whichever pair is current.
  if (!transition_) {
    transition_ = new QVariantAnimation(this);
    transition_->setDuration(kStepTransitionMs);
    transition_->setEasingCurve(QEasingCurve::InOutCubic);
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    // Forward and back slide the same way: out to the left, in from the right.
    connect(transition_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
      // The value is already eased. The old picture fades out over the first 0.3, the new one
      // fades in over the rest. At 0.15 the old one is at -4 pixels with opacity 0.5 and the new
      // one still invisible; at 0.65 the old one is gone and the new one is at 10 pixels with
      // opacity 0.5.
      const double t = value.toDouble();
      const auto fade = [](QLabel *label, double opacity) {
        if (auto *effect = label ? qobject_cast<QGraphicsOpacityEffect *>(label->graphicsEffect()) : nullptr)
          effect->setOpacity(opacity);
      };
      if (leaving_) {
        leaving_->move(int(-kWizardSlideShift * t), 0);
        fade(leaving_, qMax(0.0, 1.0 - t / 0.3));
      }
      if (entering_) {
        entering_->move(int(kWizardSlideShift * (1.0 - t)), 0);
        fade(entering_, qBound(0.0, (t - 0.3) / 0.7, 1.0));
      }
    });
    // Both a natural end and a call to stop() arrive here, so this is the one place that clears up
    // a slide. Deleting the cover takes both pictures with it. The pointers are cleared at once,
    // because slideIn() may build the next cover directly after its stop().
    connect(transition_, &QVariantAnimation::stateChanged, this, [this](QAbstractAnimation::State now) {
      if (now != QAbstractAnimation::Stopped) return;
      if (cover_) cover_->deleteLater();
      cover_ = nullptr;
      leaving_ = entering_ = nullptr;
    });
  }
  transition_->start();
}

// Replaces the live step. The order matters: stop a running slide, picture the old step, remove
// it, build the new one, then slide. The first step has nothing to leave and appears without a
// slide.
void ParishSetupWizardDialog::showStep(int step) {
  shownStep_ = step;
  // Points into the step that is about to go; it is set again only when the details step is built.
  details_ = nullptr;
  QWidget *leaving = content_ && content_->isVisible() ? content_ : nullptr;
  if (transition_) transition_->stop();
  QPixmap leavingPicture;
  // Has to be taken while the old step is still shown and laid out.
  if (leaving && leaving->width() > 0 && leaving->height() > 0) leavingPicture = leaving->grab();
  if (content_) {
    content_->hide();
    // Losing its parent takes the widget out of the stage's layout at once, while deleteLater()
    // keeps the object valid until the event loop runs, in case one of its own handlers led here.
    content_->setParent(nullptr);
    content_->deleteLater();
    content_ = nullptr;
  }
  switch (step) {
    case 0: content_ = new WelcomeStep(this); break;
    case 1: content_ = details_ = new ParishDetailsStep(container_, this); break;
    case 2: content_ = new LogoStep(container_, this); break;
    case 3: content_ = new SignatureStep(container_, this); break;
    case 4: content_ = new MassesStep(container_, this); break;
    case 5: content_ = new PriestsStep(container_, this); break;
    case 6: content_ = new SummaryStep(container_, this); break;
    // An unknown step gets an empty page, so content_ is set whatever the number is.
    default: content_ = new QWidget(this); break;
  }
  content_->setProperty("stepIndex", step);
  contentHost_->addWidget(content_);
  if (!leavingPicture.isNull()) slideIn(leavingPicture);
}

// The flag only decides whether the details form is checked first; finishing skips that check.
// Both ways start the same save, and its success closes the dialog as accepted.
void ParishSetupWizardDialog::save(bool finish) {
  if (!finish && shownStep_ == 1 && details_ && !details_->validate()) return;
  platform::state::detach(wizardSave(QPointer<ParishSetupWizardDialog>(this), &container_, container_.lifetime()));
}

// True when the wizard holds a real name for a parish whose stored copy is absent, has another id
// or still carries a placeholder name. Renaming a parish that is already stored under a real name
// does not count: with the same id and any real stored name the answer is false.
bool ParishSetupWizardDialog::namesAnUnstoredParish() {
  const auto value = container_.read(parishSetupNotifierProvider);
  const auto &state = value.valueOrNull();
  if (!state || !state->parishConfiguration || isPlaceholderParishName(state->parishConfiguration->name())) return false;
  // Two levels of optional: the outer one is empty while the stream has no value, the inner one
  // when it reports no parish.
  const auto streamed = container_.read(parishConfigStreamProvider).valueOrNull();
  return !(streamed && *streamed && (*streamed)->id() == state->parishConfiguration->id() &&
           !isPlaceholderParishName((*streamed)->name()));
}

void ParishSetupWizardDialog::closeDirectly() {
  // The frame already shows a name typed here as the parish's: closing keeps it
  // rather than leave a parish without a name behind that name.
  if (namesAnUnstoredParish()) {
    // The dialog is not closed here: wizardSave() does that on success, and a failure leaves it
    // open with the error shown.
    save(true);
    return;
  }
  // Set before done() so that notifications arriving during or after the close no longer rebuild
  // the frame. The close goes through done() because reject() is overridden here and would lead
  // back to this method.
  closing_ = true;
  QDialog::done(QDialog::Rejected);
}

// Qt calls this for Escape and for the window's own close button. When the question has to be
// asked, the dialog stays visible, which makes Qt refuse the close until there is an answer.
void ParishSetupWizardDialog::reject() {
  // A name typed here and not stored yet is neither saved nor dropped by a
  // stray Escape: the office is asked first.
  const bool unstored = namesAnUnstoredParish();
  if (closable() && !unstored) {
    closeDirectly();
    return;
  }
  // One question at a time: another Escape while it is open is ignored.
  if (asking_) return;
  asking_ = true;
  ConfirmDialogOptions options;
  options.message = QCoreApplication::translate("ParishSetupWizardDialog", "Zamykając konfigurator nie będziesz mógł korzystać z aplikacji, dopóki podstawowa "
                        "konfiguracja parafii nie zostanie ukończona.");
  options.confirmLabel = QCoreApplication::translate("ParishSetupWizardDialog", "Przerwij i zamknij");
  options.cancelLabel = QCoreApplication::translate("ParishSetupWizardDialog", "Wróć do konfiguratora");
  options.isDestructive = true;
  options.icon = WidgetIcon::warning;
  // The lambda captures nothing and gets its data as parameters on purpose. A coroutine keeps its
  // parameters in its own frame, while captures would vanish with the temporary lambda at the
  // first wait.
  platform::state::detach([](QPointer<ParishSetupWizardDialog> self, ConfirmDialogOptions o, bool unstored) -> QCoro::Task<> {
    auto asking = showCustomConfirmDialog(self, QCoreApplication::translate("ParishSetupWizardDialog", "Przerwanie konfiguracji"), o);
    const auto answer = co_await asking;
    if (!self) co_return;
    // Cleared before the answer is examined, so that the next Escape can ask again after a
    // refusal.
    self->asking_ = false;
    // A question dismissed without an answer counts as a no. The dialog may also have been closed
    // meanwhile, for instance by a save that finished.
    if (!answer.value_or(false) || !self->isVisible()) co_return;
    if (unstored) {
      // Stopping drops what was typed: the stored copy comes back.
      auto *container = &self->container_;
      // Set before the reload is started, whose new state would otherwise rebuild the page. The
      // reload runs on the container, taken out beforehand, and does not need the dialog any more.
      self->closing_ = true;
      self->QDialog::done(QDialog::Rejected);
      platform::state::detach(container->notifier(parishSetupNotifierProvider).reload());
      co_return;
    }
    // Checks for an unstored name once more: one that has appeared since the question was opened
    // is saved here, not dropped.
    self->closeDirectly();
  }(QPointer<ParishSetupWizardDialog>(this), options, unstored));
}

// Opens the dialog without blocking and completes when it is over, whether it was accepted or
// rejected. The dialog deletes itself on close, so it is held through a QPointer.
QCoro::Task<> ParishSetupWizardDialog::present(platform::state::ProviderContainer &container, QWidget *window) {
  QPointer<ParishSetupWizardDialog> dialog(new ParishSetupWizardDialog(container, window));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Shared between the signal handler and this coroutine, since either of them may be the last to
  // use it.
  auto ended = std::make_shared<bool>(false);
  QObject::connect(dialog.data(), &QDialog::finished, [ended] { *ended = true; });
  dialog->open();
  // Kept as a token because the container reference itself must not be used once the container is
  // gone. The loop looks at it every 50 ms, as its end sends the dialog no signal.
  std::weak_ptr<bool> life = container.lifetime();
  // Ends with the dialog, also when it goes with its window or its container.
  while (!*ended && dialog && !life.expired()) co_await platform::system::delay(50);
  // The container went first: the dialog is only hidden, as its step requests and saves would need
  // the container.
  if (life.expired() && dialog) dialog->hide();
}

}  // namespace sarvel
