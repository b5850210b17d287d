/*
 * Lays out a centred column with one idea field and turns whatever ends up in that field into a
 * draft request to the marketing hub. Return, the generate button and the inspiration chips all
 * meet in handleSubmit(), while a template picked in the dialog goes to the hub directly and
 * leaves the field alone. Every change of the field's text passes through onTextChanged(), which
 * shows the rotating examples over the field while it is blank. In the other direction, refresh()
 * reads the hub state and shows or hides the row that says the assistant is working.
 */
#include "features/marketing/presentation/widgets/newsletter_hero_input_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/animated_prompt_placeholder.h"
#include "core/widgets/layout/flow_layout.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "features/marketing/presentation/widgets/newsletter_templates_dialog.h"
#include "platform/state/tasks.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include "l10n/catalogues.h"

namespace sarvel {

namespace mu = marketing_ui;

// Joins three parallel lists by index: entry 0 takes the first icon, the first label and the first
// prompt. The arrays hold the Polish source texts, which QT_TRANSLATE_NOOP only marks for
// extraction; the lookup happens below, in the catalogue of the given code rather than through the
// application's installed translators.
std::vector<PromptEntry> NewsletterHeroInputView::heroInspirations(const QString &code) {
  const QStringList icons = {QStringLiteral("📰"), QStringLiteral("🔥"), QStringLiteral("🏡"), QStringLiteral("⛪"),
                             QString::fromUtf8("\u2764\uFE0F")};
  static const char *const labels[] = {
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Biuletyn niedzielny"),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Ogrzewanie kościoła"),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Wizyta duszpasterska"),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Remont dachu"),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Paczka Caritas"),
  };
  static const char *const prompts[] = {
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Potrzebuję biuletynu na tę niedzielę ze słowem proboszcza i ogłoszeniami duszpasterskimi."),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Zbieram na ogrzewanie kościoła na zimę, przygotuj apel duszpasterski, cel zbiórki i newsletter."),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Przygotuj plan i zapowiedź wizyty duszpasterskiej (kolędy) w domach parafian."),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Przygotuj zbiórkę celową na pilny remont dachu i renowację świątyni."),
      QT_TRANSLATE_NOOP("NewsletterHeroInputView", "Stwórz apel o wsparcie świątecznej paczki Caritas dla potrzebujących rodzin."),
  };
  const Catalogue texts = catalogueOf(code);
  std::vector<PromptEntry> out;
  // The bound is written out, so an inspiration added or removed must change both arrays, the
  // icons and this number together.
  for (int i = 0; i < 5; ++i)
    out.push_back({icons.at(i), texts.translate("NewsletterHeroInputView", labels[i]), texts.translate("NewsletterHeroInputView", prompts[i])});
  return out;
}

QStringList NewsletterHeroInputView::rotatingExamples() {
  return {
      QCoreApplication::translate("NewsletterHeroInputView", "np. Zapowiedź wizyty duszpasterskiej (kolędy) i plan spotkań z rodzinami..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Apel o wsparcie zbiórki na ogrzewanie kościoła na zimowe miesiące..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Niedzielny biuletyn ze słowem proboszcza i ogłoszeniami duszpasterskimi..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Zbiórka celowa na pilny remont zabytkowego dachu i wieży kościoła..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Zaproszenie młodzieży i rodziców na rekolekcje parafialne..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Montaż paneli fotowoltaicznych – budujemy samowystarczalną eko-parafię..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Podziękowanie parafianom za ofiary na renowację organów piszczałkowych..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Świąteczna paczka Caritas i pomoc dla potrzebujących rodzin..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Informacje organizacyjne dla rodziców dzieci I Komunii Świętej i bierzmowania..."),
      QCoreApplication::translate("NewsletterHeroInputView", "np. Zaproszenie na odpust parafialny i festyn integracyjny przy plebanii...")};
}

// Only an example that starts with "np. " is changed: "np. Apel o pomoc..." loses its first four
// characters and then its dots, giving "Apel o pomoc". Text with another beginning comes back as
// it is, dots included. The removal takes out every "..." in the rest, not just one at the end.
QString NewsletterHeroInputView::exampleAsIdea(const QString &example) {
  if (!example.startsWith(QLatin1String("np. "))) return example;
  QString rest = example.mid(4);
  rest.remove(QStringLiteral("..."));
  return rest;
}

NewsletterHeroInputView::NewsletterHeroInputView(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("newsletterHeroInputView"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  outer->addWidget(scroll);
  auto *host = new QWidget;
  host->setStyleSheet(QStringLiteral("background:transparent;"));
  scroll->setWidget(host);
  auto *centre = new QHBoxLayout(host);
  auto *column = new QWidget;
  column->setMaximumWidth(780);
  // The column grows up to its maximum of 780 pixels; width beyond that goes to the stretches on
  // both sides, which keeps it centred.
  centre->addStretch();
  centre->addWidget(column, 10);
  centre->addStretch();
  auto *col = new QVBoxLayout(column);
  col->setSpacing(14);
  col->addSpacing(24);
  auto *logoRow = new QHBoxLayout;
  logoRow->addStretch();
  logoRow->addWidget(new SarvelCircleLogo(54));
  logoRow->addStretch();
  col->addLayout(logoRow);
  auto *title = mu::text(QCoreApplication::translate("NewsletterHeroInputView", "Cyfrowy Asystent Biuletynu Parafialnego"),
                         20, 800);
  title->setObjectName(QStringLiteral("heroTitle"));
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  col->addWidget(title);
  auto *subtitle = mu::text(
      QCoreApplication::translate("NewsletterHeroInputView", "Tutaj wpisz własny pomysł na newsletter parafialny lub wybierz go z bazy gotowych newsletterów"),
      11, 400, mu::muted());
  subtitle->setAlignment(Qt::AlignCenter);
  subtitle->setWordWrap(true);
  subtitle->setMaximumWidth(620);
  auto *subRow = new QHBoxLayout;
  subRow->addStretch();
  subRow->addWidget(subtitle, 10);
  subRow->addStretch();
  col->addLayout(subRow);

  auto *capsule = new QWidget;
  capsule->setObjectName(QStringLiteral("ideaCapsule"));
  capsule->setAttribute(Qt::WA_StyledBackground, true);
  // The height is fixed because the ends are round only while the radius is half of it: 58 and 29
  // here, 36 and 18 for the emblem.
  capsule->setFixedHeight(58);
  capsule->setStyleSheet(QStringLiteral("#ideaCapsule{background:white;border:1px solid #D5DCE5;border-radius:29px;}"));
  auto *cap = new QHBoxLayout(capsule);
  cap->setContentsMargins(10, 6, 8, 6);
  auto *emblem = new QLabel;
  emblem->setFixedSize(36, 36);
  emblem->setAlignment(Qt::AlignCenter);
  emblem->setStyleSheet(QStringLiteral("background:#EBF0F7;border-radius:18px;"));
  emblem->setPixmap(UiIcon(WidgetIcon::sparkle).pixmap(18, mu::primary(), 2.0));
  cap->addWidget(emblem);
  field_ = new QLineEdit;
  field_->setObjectName(QStringLiteral("heroIdeaField"));
  field_->setFrame(false);
  field_->setStyleSheet(QStringLiteral("QLineEdit{border:none;background:transparent;font-size:14px;}"));
  cap->addWidget(field_, 1);
  // textChanged also fires for setText() and clear(), so text put in by an inspiration, an example
  // or a submit updates the placeholder just as typing does.
  connect(field_, &QLineEdit::textChanged, this, [this] { onTextChanged(); });
  connect(field_, &QLineEdit::returnPressed, this, [this] { handleSubmit(); });
  auto *templates = new QPushButton(QStringLiteral("📖 ") + QCoreApplication::translate("NewsletterHeroInputView", "Baza wzorców"));
  templates->setObjectName(QStringLiteral("heroTemplatesChip"));
  templates->setToolTip(QCoreApplication::translate("NewsletterHeroInputView", "Baza gotowych newsletterów parafialnych"));
  mu::styleChip(templates, false);
  connect(templates, &QPushButton::clicked, this, [this] { openTemplatesDialog(); });
  cap->addWidget(templates);
  auto *generate = new LiquidHoverExpandButton(
      WidgetIcon::upload,
      QCoreApplication::translate("NewsletterHeroInputView", "Generuj biuletyn"),
      [this] { handleSubmit(); }, LiquidHoverExpandButton::Options{.isPrimary = true});
  generate->setObjectName(QStringLiteral("heroGenerate"));
  cap->addWidget(generate);
  col->addWidget(capsule);

  auto *inspirations = new QWidget;
  auto *flow = new FlowLayout(inspirations, 8, 8);
  for (const PromptEntry &e : heroInspirations(mu::lang())) {
    auto *b = mu::chip(e.icon + QLatin1Char(' ') + e.label, false);
    b->setObjectName(QStringLiteral("heroInspiration"));
    // The handler keeps its own copy of the prompt, since the list that e refers to is gone once
    // the loop ends.
    const QString prompt = e.prompt;
    connect(b, &QPushButton::clicked, this, [this, prompt] {
      // handleSubmit() takes the idea from the field and not from an argument, so the prompt has
      // to be placed there first.
      field_->setText(prompt);
      handleSubmit();
    });
    flow->addWidget(b);
  }
  col->addWidget(inspirations);

  working_ = new QWidget;
  working_->setObjectName(QStringLiteral("heroWorking"));
  auto *w = new QHBoxLayout(working_);
  w->addStretch();
  auto *spinner = new QProgressBar;
  // An empty range turns the bar into a busy indicator without a percentage, as the length of the
  // work is not known.
  spinner->setRange(0, 0);
  spinner->setFixedSize(60, 6);
  spinner->setTextVisible(false);
  w->addWidget(spinner);
  w->addWidget(mu::text(QCoreApplication::translate("NewsletterHeroInputView", "Cyfrowy Asystent redaguje treść biuletynu..."),
                        10, 600, mu::primary()));
  w->addStretch();
  col->addWidget(working_);
  col->addStretch();

  // Both calls need widgets made above: showPlaceholder() measures field_, and refresh() sets the
  // visibility of working_. Neither may move ahead of them. The placeholder starts visible to
  // match hasText_, which starts false.
  showPlaceholder(true);
  refresh();
}

void NewsletterHeroInputView::refresh() {
  // The visibility follows isAiThinking alone, so the row needs no reset after a submit; the next
  // refresh with the flag cleared hides it.
  const MarketingHubState s = ref_.watch(marketingHubProvider);
  working_->setVisible(s.isAiThinking);
}

void NewsletterHeroInputView::showPlaceholder(bool show) {
  if (!show) {
    delete placeholder_;
    placeholder_ = nullptr;
    return;
  }
  // Asking for the placeholder when it is already there keeps the running one, so at most one
  // exists and its rotation does not start again.
  if (placeholder_) return;
  QPointer<NewsletterHeroInputView> self(this);
  placeholder_ = new AnimatedPromptPlaceholder(rotatingExamples(), 3400, [self](const QString &example) {
    if (!self) return;
    self->field_->setText(exampleAsIdea(example));
    self->field_->setFocus();
  }, field_);
  // Leaves 4 pixels free on each side: a field 300 wide gives 292. The floor of 40 covers a field
  // that is still very narrow, as it may be when the constructor calls this before the layout has
  // run.
  placeholder_->setGeometry(4, 0, std::max(40, field_->width() - 8), field_->height());
  placeholder_->show();
}

// The placeholder is in no layout, so nothing else adjusts it when the view changes size. The
// formula must stay the same as in showPlaceholder().
void NewsletterHeroInputView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (placeholder_) placeholder_->setGeometry(4, 0, std::max(40, field_->width() - 8), field_->height());
}

// Acts only when the field passes between blank and filled. Typing "a" and then "ab" calls
// showPlaceholder() once, for the "a". Spaces alone count as blank, by the same trimming that
// handleSubmit() uses.
void NewsletterHeroInputView::onTextChanged() {
  const bool has = !field_->text().trimmed().isEmpty();
  if (has == hasText_) return;
  hasText_ = has;
  showPlaceholder(!has);
}

void NewsletterHeroInputView::handleSubmit() {
  // This is a copy, so it survives the clear() below. A blank idea starts nothing and only moves
  // the focus to the field.
  const QString idea = field_->text().trimmed();
  if (idea.isEmpty()) {
    field_->setFocus();
    return;
  }
  // Clearing runs onTextChanged() at once, which brings the rotating examples back before the
  // draft is asked for.
  field_->clear();
  // The result goes to detach() instead of being waited for here; progress comes back to this view
  // only through the hub state read in refresh().
  platform::state::detach(ref_.notifier(marketingHubProvider).startDraftFromPrompt(idea));
}

void NewsletterHeroInputView::openTemplatesDialog() {
  // The callback holds the container and a weak mark of its lifetime, not this view, because
  // starting a draft may replace the view. If the container has gone by the time a template is
  // chosen, the mark has expired and the pointer is not touched.
  platform::state::ProviderContainer *c = &ref_.container();
  std::weak_ptr<bool> alive = c->lifetime();
  showNewsletterTemplatesDialog(this, [c, alive](const MarketingTemplate &t) {
    if (alive.expired()) return;
    c->notifier(marketingHubProvider).startDraftFromTemplate(t);
  });
}

}  // namespace sarvel
