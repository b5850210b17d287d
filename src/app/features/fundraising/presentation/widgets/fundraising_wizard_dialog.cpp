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

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "core/widgets/modal_route.h"
#include "core/widgets/sarvel_circle_logo.h"
#include "core/widgets/wrap_layout.h"
#include "core/theme/app_theme.h"
#include "core/widgets/glass_container.h"
#include "features/fundraising/domain/services/fundraising_assistant_texts.h"
#include "features/fundraising/presentation/widgets/fundraising_assistant_dialog.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

QLabel *wizardFieldError(const char *name, QWidget *parent) {
  auto *label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  label->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(currentTheme().scheme.error.name()));
  label->hide();
  return label;
}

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

QPlainTextEdit *wizardTextArea(const char *name, const QString &hint, int lines, QWidget *parent) {
  auto *area = new QPlainTextEdit(parent);
  area->setObjectName(QLatin1String(name));
  area->setPlaceholderText(hint);
  area->setTabChangesFocus(true);
  const int line = area->fontMetrics().lineSpacing();
  area->setFixedHeight(line * lines + 16);
  return area;
}

void wizardShowError(QLabel *label, const std::optional<QString> &error) {
  label->setText(error.value_or(QString()));
  label->setVisible(error.has_value());
}

}  // namespace

std::vector<FundraisingPreset> fundraisingPresets() {
  return {
      {tr4("Konserwacja i Renowacja Zabytkowego Dachu Świątyni", "Conservation and restoration of the historic church roof",
           "Conservation et restauration de la toiture historique de l'église",
           "Conservazione e restauro dello storico tetto della chiesa"),
       QStringLiteral("45000"),
       tr4("Prace zabezpieczające poszycie dachowe kościoła przed okresem zimowym oraz wymiana rynien miedzianych.",
           "Work to protect the church roof before the winter and to replace the copper gutters.",
           "Travaux de protection de la toiture de l'église avant l'hiver et remplacement des gouttières en cuivre.",
           "Lavori di protezione della copertura della chiesa prima dell'inverno e sostituzione delle grondaie di rame."),
       tr4("Drodzy Parafianie, serdecznie dziękujemy za wszelkie ofiary złożone na renowację dachu naszej świątyni. "
           "Składamy staropolskie Bóg zapłać za Waszą troskę o wspólny dom modlitwy.",
           "Dear parishioners, thank you warmly for every offering given for the restoration of our church roof. May God "
           "reward you for your care for our common house of prayer.",
           "Chers paroissiens, merci de tout cœur pour chaque offrande donnée pour la restauration de la toiture de notre "
           "église. Que Dieu vous rende votre soin de notre maison de prière commune.",
           "Cari parrocchiani, grazie di cuore per ogni offerta donata per il restauro del tetto della nostra chiesa. Dio "
           "vi ricompensi per la cura della nostra comune casa di preghiera.")},
      {tr4("Modernizacja Ogrzewania i Termomodernizacja Kościoła", "New heating and insulation for the church",
           "Modernisation du chauffage et isolation de l'église", "Nuovo riscaldamento e isolamento della chiesa"),
       QStringLiteral("28000"),
       tr4("Instalacja nowoczesnych promienników ciepła pod ławkami oraz uszczelnienie zabytkowych okien witrażowych.",
           "Modern radiant heaters under the pews and sealing of the historic stained-glass windows.",
           "Installation de radiateurs modernes sous les bancs et calfeutrage des vitraux historiques.",
           "Installazione di moderni pannelli radianti sotto i banchi e sigillatura delle storiche vetrate."),
       tr4("Dziękujemy za wsparcie zbiórki na ogrzewanie kościoła. Dzięki Waszym ofiarom nasza świątynia będzie ciepła i "
           "otwarta dla wszystkich wiernych.",
           "Thank you for supporting the collection for the church heating. Thanks to your offerings our church will be "
           "warm and open to all the faithful.",
           "Merci de soutenir la collecte pour le chauffage de l'église. Grâce à vos offrandes, notre église sera chaude "
           "et ouverte à tous les fidèles.",
           "Grazie per il sostegno alla raccolta per il riscaldamento della chiesa. Grazie alle vostre offerte la nostra "
           "chiesa sarà calda e aperta a tutti i fedeli.")},
      {tr4("Wsparcie Parafialnego Koła Caritas i Osób Potrzebujących", "Support for the parish Caritas and people in need",
           "Soutien à la Caritas paroissiale et aux personnes dans le besoin",
           "Sostegno alla Caritas parrocchiale e alle persone bisognose"),
       QStringLiteral("12000"),
       tr4("Zbiórka na paczki żywnościowe, zakup leków dla seniorów oraz wyprawki szkolne dla dzieci z najuboższych "
           "rodzin naszej parafii.",
           "A collection for food parcels, medicines for the elderly and school kits for children of the poorest families "
           "of our parish.",
           "Une collecte pour des colis alimentaires, des médicaments pour les aînés et des fournitures scolaires pour les "
           "enfants des familles les plus pauvres de notre paroisse.",
           "Una raccolta per pacchi alimentari, medicine per gli anziani e corredi scolastici per i bambini delle famiglie "
           "più povere della nostra parrocchia."),
       tr4("„Wszystko, co uczyniliście jednemu z tych braci moich najmniejszych, Mnieście uczynili”. Dziękujemy za każdy "
           "dar serca na rzecz potrzebujących z naszej wspólnoty.",
           "“Whatever you did for one of the least of these brothers of mine, you did for me.” Thank you for every gift "
           "of the heart for those in need in our community.",
           "« Chaque fois que vous l'avez fait à l'un de ces plus petits de mes frères, c'est à moi que vous l'avez "
           "fait. » Merci pour chaque don du cœur en faveur des personnes dans le besoin de notre communauté.",
           "«Tutto quello che avete fatto a uno solo di questi miei fratelli più piccoli, l'avete fatto a me». Grazie "
           "per ogni dono del cuore a favore dei bisognosi della nostra comunità.")},
  };
}

QString fundraisingPresetChipLabel(const QString &title) {
  return title.split(QLatin1Char(' ')).mid(0, 4).join(QLatin1Char(' ')) + QStringLiteral("...");
}

const std::vector<std::pair<QString, QString>> &fundraisingBarStyles() {
  // Each label in the four interface languages, "pl|en|fr|it".
  static const std::vector<std::pair<QString, QString>> styles{
      {QStringLiteral("liquid_progress"), QStringLiteral("Elegancki Pasek Liquid Glass (Zalecany)|Elegant liquid glass bar (recommended)|Barre élégante effet verre liquide (recommandée)|Barra elegante effetto vetro liquido (consigliata)")},
      {QStringLiteral("classic_meter"), QStringLiteral("Klasyczny Dostojny Miernik Kwotowy|Classic amount gauge|Jauge classique du montant|Indicatore classico dell'importo")},
      {QStringLiteral("clean_minimal"), QStringLiteral("Minimalistyczny Pasek Prosty|Simple minimal bar|Barre simple et minimaliste|Barra semplice e minimale")},
  };
  return styles;
}

std::optional<QString> fundraisingTitleError(const QString &title) {
  if (title.trimmed().isEmpty()) return tr4("Wpisz cel zbiórki", "Enter the purpose of the fundraiser", "Saisissez l'objet de la collecte", "Inserisci lo scopo della raccolta");
  return std::nullopt;
}

std::optional<double> fundraisingGoalValue(const QString &goal) {
  QString compact;
  for (const QChar c : goal)
    if (!c.isSpace()) compact += c;
  return plainDecimal(compact);
}

std::optional<QString> fundraisingGoalError(const QString &goal) {
  if (goal.trimmed().isEmpty()) return tr4("Podaj kwotę", "Enter an amount", "Saisissez un montant", "Inserisci un importo");
  const auto value = fundraisingGoalValue(goal);
  if (!value || *value <= 0) return tr4("Nieprawidłowa kwota", "Invalid amount", "Montant invalide", "Importo non valido");
  return std::nullopt;
}

FundraisingWizardDialog::FundraisingWizardDialog(QString parishId, OnCreated onCreated, ModalRoute *route,
                                                 QWidget *parent)
    : QFrame(parent), parishId_(std::move(parishId)), onCreated_(std::move(onCreated)), route_(route) {
  setObjectName(QLatin1StringView("fundraisingWizardDialog"));
  const ColorScheme &scheme = currentTheme().scheme;
  setMaximumWidth(820);
  setAttribute(Qt::WA_TranslucentBackground);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);

  auto *form = new QWidget;
  auto *column = new QVBoxLayout(form);
  column->setSpacing(14);

  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(40, std::nullopt, 1.2, form));
  auto *church = new QLabel(form);
  church->setPixmap(UiIcon(AppIcon::church).pixmap(22, scheme.primary));
  church->setFixedSize(40, 40);
  church->setAlignment(Qt::AlignCenter);
  church->setStyleSheet(QStringLiteral("background: rgba(%1,%2,%3,0.12); border-radius: 10px;")
                            .arg(scheme.primary.red())
                            .arg(scheme.primary.green())
                            .arg(scheme.primary.blue()));
  header->addWidget(church);
  auto *titles = new QVBoxLayout;
  auto *heading = new QLabel(tr4("Nowa Zbiórka Parafialna", "New parish fundraiser", "Nouvelle collecte paroissiale", "Nuova raccolta parrocchiale"), form);
  heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16pt;"));
  auto *subtitle = new QLabel(
      tr4("Publikacja zbiórki na stronie WWW z płatnością Stripe, BLIK, Apple Pay i kartami.", "Publish the fundraiser on the website with Stripe, BLIK, Apple Pay and card payments.", "Publication de la collecte sur le site avec paiement Stripe, BLIK, Apple Pay et cartes.", "Pubblicazione della raccolta sul sito con pagamenti Stripe, BLIK, Apple Pay e carte."), form);
  subtitle->setWordWrap(true);
  subtitle->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.onSurfaceVariant.name()));
  titles->addWidget(heading);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *close = new QToolButton(form);
  close->setObjectName(QLatin1StringView("wizardClose"));
  close->setIcon(UiIcon(AppIcon::close).icon(18, scheme.onSurface));
  close->setAutoRaise(true);
  connect(close, &QToolButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  header->addWidget(close, 0, Qt::AlignTop);
  column->addLayout(header);

  auto *presetsRow = new QHBoxLayout;
  auto *presetsLabel = new QLabel(tr4("Szybkie szablony celów parafialnych (opcjonalnie):", "Quick templates of parish goals (optional):", "Modèles rapides d'objectifs paroissiaux (facultatif) :", "Modelli rapidi di obiettivi parrocchiali (facoltativo):"), form);
  presetsLabel->setStyleSheet(QStringLiteral("font-weight: 600;"));
  presetsLabel->setWordWrap(true);
  presetsRow->addWidget(presetsLabel, 1);
  auto *assistant = new LiquidHoverExpandButton(
      WidgetIcon::sparkle, tr4("Asystent apelu", "Appeal assistant", "Assistant d'appel", "Assistente per l'appello"), [this] { openAssistant(); },
      LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, false, true, std::nullopt}, form);
  assistant->setObjectName(QLatin1StringView("wizardAssistant"));
  presetsRow->addWidget(assistant);
  column->addLayout(presetsRow);

  auto *chips = new QWidget(form);
  auto *chipsLayout = new WrapLayout(8, 8, chips);
  const auto &presets = fundraisingPresets();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    auto *chip = new QPushButton(UiIcon(WidgetIcon::label).icon(14, scheme.primary),
                                 fundraisingPresetChipLabel(presets[i].title), chips);
    chip->setObjectName(QStringLiteral("wizardPreset%1").arg(i + 1));
    chip->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 14px; padding: 4px 12px; }")
                            .arg(scheme.outline.name()));
    const FundraisingPreset preset = presets[i];
    connect(chip, &QPushButton::clicked, this, [this, preset] { applyPreset(preset); });
    chipsLayout->addWidget(chip);
  }
  column->addWidget(chips);

  title_ = new QLineEdit(form);
  title_->setObjectName(QLatin1StringView("wizardTitle"));
  title_->setPlaceholderText(tr4("Np. Renowacja zabytkowego ołtarza głównego", "E.g. restoration of the historic high altar", "P. ex. restauration du maître-autel historique", "Ad es. restauro dello storico altare maggiore"));
  titleError_ = wizardFieldError("wizardTitleError", form);
  goal_ = new QLineEdit(form);
  goal_->setObjectName(QLatin1StringView("wizardGoal"));
  goal_->setPlaceholderText(tr4("Np. 35000", "E.g. 35000", "P. ex. 35000", "Ad es. 35000"));
  goal_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  auto *goalBox = new QWidget(form);
  auto *goalRow = new QHBoxLayout(goalBox);
  goalRow->setContentsMargins(0, 0, 0, 0);
  goalRow->addWidget(goal_, 1);
  auto *suffix = new QLabel(QStringLiteral("zł"), goalBox);
  suffix->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.onSurfaceVariant.name()));
  goalRow->addWidget(suffix);
  goalError_ = wizardFieldError("wizardGoalError", form);
  auto *fieldsRow = new QHBoxLayout;
  fieldsRow->addLayout(wizardLabelled(tr4("Cel zbiórki (Tytuł publiczny)", "Fundraiser purpose (public title)", "Objet de la collecte (titre public)", "Scopo della raccolta (titolo pubblico)"), title_, titleError_), 3);
  fieldsRow->addLayout(wizardLabelled(tr4("Kwota docelowa (PLN)", "Target amount (PLN)", "Montant visé (PLN)", "Importo obiettivo (PLN)"), goalBox, goalError_), 2);
  column->addLayout(fieldsRow);

  description_ = wizardTextArea(
      "wizardDescription", tr4("Krótkie wyjaśnienie dlaczego ta inwestycja jest ważna dla wspólnoty...", "A short explanation of why this project matters to the community...", "Une brève explication de l'importance de ce projet pour la communauté...", "Una breve spiegazione del perché questo progetto è importante per la comunità..."), 3,
      form);
  column->addLayout(wizardLabelled(tr4("Opis celu dla parafian (widoczny na stronie)", "Description for parishioners (shown on the website)", "Description pour les paroissiens (visible sur le site)", "Descrizione per i parrocchiani (visibile sul sito)"), description_));
  announcement_ =
      wizardTextArea("wizardAnnouncement", tr4("Tekst, który proboszcz może odczytać w niedzielę...", "A text the parish priest can read out on Sunday...", "Un texte que le curé peut lire le dimanche...", "Un testo che il parroco può leggere la domenica..."), 2, form);
  column->addLayout(wizardLabelled(tr4("Treść ogłoszenia duszpasterskiego / podziękowania z ambony", "Pastoral announcement / thanks from the pulpit", "Annonce pastorale / remerciements en chaire", "Avviso pastorale / ringraziamento dall'ambone"),
                                   announcement_));

  auto *optionsRow = new QHBoxLayout;
  style_ = new QComboBox(form);
  style_->setObjectName(QLatin1StringView("wizardStyle"));
  style_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  style_->setMinimumContentsLength(14);
  for (const auto &[value, label] : fundraisingBarStyles()) style_->addItem(pickDescribed(label), value);
  optionsRow->addLayout(wizardLabelled(tr4("Styl paska postępu na stronie WWW", "Progress bar style on the website", "Style de la barre de progression sur le site", "Stile della barra di avanzamento sul sito"), style_), 1);
  auto *switchColumn = new QVBoxLayout;
  blik_ = new QCheckBox(tr4("Aktywuj polski BLIK i karty Stripe", "Turn on Polish BLIK and Stripe cards", "Activer BLIK polonais et les cartes Stripe", "Attiva BLIK polacco e le carte Stripe"), form);
  blik_->setObjectName(QLatin1StringView("wizardBlik"));
  blik_->setChecked(true);
  switchColumn->addWidget(blik_);
  auto *switchSubtitle = new QLabel(tr4("Bezpośrednia wpłata na konto parafii", "Direct payment to the parish account", "Versement direct sur le compte de la paroisse", "Versamento diretto sul conto della parrocchia"), form);
  switchSubtitle->setStyleSheet(QStringLiteral("color: %1; font-size: 9pt;").arg(scheme.onSurfaceVariant.name()));
  switchColumn->addWidget(switchSubtitle);
  optionsRow->addLayout(switchColumn, 1);
  column->addLayout(optionsRow);

  auto *actions = new QHBoxLayout;
  actions->addStretch();
  auto *cancel = new QPushButton(tr4("Anuluj", "Cancel", "Annuler", "Annulla"), form);
  cancel->setObjectName(QLatin1StringView("wizardCancel"));
  cancel->setFlat(true);
  connect(cancel, &QPushButton::clicked, this, [this] {
    if (route_) route_->pop();
  });
  actions->addWidget(cancel);
  auto *save = new LiquidHoverExpandButton(
      WidgetIcon::send, tr4("Zapisz zbiórkę", "Save fundraiser", "Enregistrer la collecte", "Salva raccolta"), [this] { submit(); },
      LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, true, true, std::nullopt}, form);
  save->setObjectName(QLatin1StringView("wizardSave"));
  actions->addWidget(save);
  column->addLayout(actions);

  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  scroll->viewport()->setAutoFillBackground(false);
  form->setAutoFillBackground(false);
  scroll->setWidget(form);
  scroll_ = scroll;
  outer->addWidget(new GlassContainer(scroll, 24, 0, 0.96, QMargins(24, 24, 24, 24), QMargins()));
}

ModalRoute *FundraisingWizardDialog::open(QWidget *context, const QString &parishId, OnCreated onCreated) {
  return openPremiumDialog(
      context,
      [parishId, onCreated](ModalRoute *route) -> QWidget * {
        auto *dialog = new FundraisingWizardDialog(parishId, onCreated, route);
        // 24 from the window's sides and 32 from its top and bottom.
        if (QWidget *window = route->parentWidget()) {
          dialog->setFixedWidth(std::min(820, std::max(320, window->width() - 48)));
          const int room = std::max(360, window->height() - 64);
          dialog->setMaximumHeight(room);
          // As tall as the form, up to the room the window gives.
          dialog->scroll_->setMinimumHeight(std::min(dialog->scroll_->widget()->sizeHint().height() + 4, room - 48));
        }
        return dialog;
      },
      QStringLiteral("fundraisingWizard"));
}

void FundraisingWizardDialog::applyPreset(const FundraisingPreset &preset) {
  title_->setText(preset.title);
  goal_->setText(preset.goal);
  description_->setPlainText(preset.desc);
  announcement_->setPlainText(preset.announcement);
}

void FundraisingWizardDialog::openAssistant() {
  const QString description = description_->toPlainText();
  const QString purpose = description.isEmpty() ? title_->text() : description;
  QPointer<FundraisingWizardDialog> self(this);
  auto apply = [self](const FundraisingProposal &p) {
    if (!self) return;
    if (!p.titleSuggestion.isEmpty()) self->title_->setText(p.titleSuggestion);
    if (!p.description.isEmpty()) self->description_->setPlainText(p.description);
    if (!p.announcementScript.isEmpty()) self->announcement_->setPlainText(p.announcementScript);
  };
  FundraisingAssistantDialog::open(this, plainDecimal(goal_->text().trimmed()), purpose, title_->text(), apply);
}

bool FundraisingWizardDialog::validate() {
  const auto titleError = fundraisingTitleError(title_->text());
  const auto goalError = fundraisingGoalError(goal_->text());
  wizardShowError(titleError_, titleError);
  wizardShowError(goalError_, goalError);
  return !titleError && !goalError;
}

void FundraisingWizardDialog::submit() {
  if (submitted_ || !validate()) return;
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  FundraisingCampaign c;
  c.id = provisionalCampaignId(now);
  c.parishId = parishId_;
  c.title = title_->text().trimmed();
  c.description = description_->toPlainText().trimmed();
  c.announcementScript = announcement_->toPlainText().trimmed();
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
  if (onCreated_) onCreated_(c);
  if (route_) route_->pop();
}

}  // namespace sarvel
