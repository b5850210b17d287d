#include "features/ocr/presentation/dialogs/bulk_formula_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/app_dialog.h"
#include "core/widgets/liquid_hover_expand_button.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

std::optional<QString> bulkValue(const QString &text) {
  const QString t = text.trimmed();
  return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// Chips in rows of a few, wrapping by count.
QWidget *bulkChips(const QStringList &labels, const QString &prefix, const QString &namePrefix,
                   const std::function<void(const QString &)> &onChosen, QWidget *parent) {
  auto *box = new QWidget(parent);
  auto *grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  for (int i = 0; i < labels.size(); ++i) {
    auto *chip = new QPushButton(prefix + labels[i], box);
    chip->setObjectName(namePrefix + QString::number(i));
    chip->setFlat(true);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(QStringLiteral("QPushButton { font-size: 12px; padding: 3px 10px; border-radius: 11px; "
                                       "border: 1px solid palette(mid); text-align: left; }"));
    const QString value = labels[i];
    QObject::connect(chip, &QPushButton::clicked, box, [onChosen, value] { onChosen(value); });
    grid->addWidget(chip, i / 2, i % 2);
  }
  return box;
}

QLabel *bulkCaption(const QString &text, QWidget *parent) {
  auto *label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
  return label;
}

}  // namespace

QStringList BulkFormulaDialog::presetFormulas(const QString &registerCode) {
  const QString c = registerCode.toLower();
  if (c == QLatin1String("chrzest"))
    return {QStringLiteral("Chrzest z wody i Ducha Świętego"), QStringLiteral("Chrzest z ceremoniami uzupełniającymi"),
            QStringLiteral("Za pozwoleniem proboszcza parafii zamieszkania")};
  if (c == QLatin1String("bierzmowanie"))
    return {QStringLiteral("Szafarz: J.E. Biskup Diecezjalny"), QStringLiteral("Bierzmowanie w kościele parafialnym"),
            QStringLiteral("Świadek bierzmowania z kartą kwalifikacyjną")};
  if (c == QLatin1String("slub"))
    return {QStringLiteral("Wobec świadków i asystującego kapłana"),
            QStringLiteral("Po wygłoszeniu trzech zapowiedzi przedślubnych"),
            QStringLiteral("Za dyspensą od przeszkody kanonicznej")};
  if (c == QLatin1String("zgon"))
    return {QStringLiteral("Zaopatrzony Sakramentami Świętymi"), QStringLiteral("Pochowany na cmentarzu parafialnym"),
            QStringLiteral("Pochowany na cmentarzu komunalnym")};
  if (c == QLatin1String("komunia") || c == QLatin1String("pierwsza_komunia"))
    return {QStringLiteral("Po należytym przygotowaniu katechetycznym"), QStringLiteral("I Komunia Święta wczesna")};
  if (c == QLatin1String("ofiara") || c == QLatin1String("ofiary"))
    return {QStringLiteral("Ofiara na potrzeby parafii"), QStringLiteral("Ofiara na cele remontowe kościoła"),
            QStringLiteral("Ofiara złożona przez stronę internetową"),
            QStringLiteral("Ofiara powiązana z intencją mszalną")};
  if (c == QLatin1String("intencja"))
    return {QStringLiteral("Dziękczynna z prośbą o Boże błogosławieństwo i zdrowie"),
            QStringLiteral("Za śp. z prośbą o dar życia wiecznego"), QStringLiteral("W intencji Bogu wiadomej"),
            QStringLiteral("W rocznicę zawarcia sakramentu małżeństwa")};
  if (c == QLatin1String("rodzina"))
    return {QStringLiteral("Rodzina zamieszkała na terenie parafii"), QStringLiteral("Parafianie aktywni duszpastersko"),
            QStringLiteral("Wizyta duszpasterska przyjęta")};
  return {QStringLiteral("Wpis zweryfikowany kancelaryjnie"), QStringLiteral("Zgodnie z dekretem kurii")};
}

BulkFormulaDialog::BulkFormulaDialog(int, QString registerCode, QStringList rememberedPriests, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("bulkFormula"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto *intro = new QLabel(tr4("Wprowadź wartości, które mają zostać przypisane do zaznaczonych aktów. "
                               "Pozostaw puste pola, jeśli nie chcesz ich zmieniać.",
                               "Enter the values to give the selected entries. Leave a field empty to keep it unchanged.",
                               "Saisissez les valeurs à attribuer aux actes sélectionnés. Laissez vide un champ à ne pas modifier.",
                               "Inserisci i valori da assegnare agli atti selezionati. Lascia vuoto un campo da non modificare."),
                           this);
  intro->setWordWrap(true);
  intro->setStyleSheet(QStringLiteral("font-size: 12px; color: palette(placeholder-text);"));
  column->addWidget(intro);
  const auto lineField = [this](const char *name, const QString &hint) {
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setPlaceholderText(hint);
    edit->setStyleSheet(QStringLiteral("font-size: 13px;"));
    return edit;
  };
  auto *row = new QHBoxLayout;
  row->setSpacing(12);
  auto *left = new QVBoxLayout;
  left->setSpacing(4);
  left->addWidget(bulkCaption(tr4("Szafarz / Celebrans", "Minister / Celebrant", "Ministre / Célébrant", "Ministro / Celebrante"), this));
  celebrant_ = lineField("bulkCelebrant", tr4("np. ks. prob. Jan Kowalski", "e.g. Fr. Jan Kowalski, parish priest", "p. ex. abbé Jan Kowalski, curé", "ad es. don Jan Kowalski, parroco"));
  left->addWidget(celebrant_);
  if (!rememberedPriests.isEmpty()) {
    QLineEdit *celebrant = celebrant_;
    QWidget *chips = bulkChips(rememberedPriests, QString(), QStringLiteral("bulkPriest_"),
                               [celebrant](const QString &name) { celebrant->setText(name); }, this);
    chips->setObjectName(QStringLiteral("bulkPriests"));
    left->addWidget(chips);
  }
  left->addStretch(1);
  auto *right = new QVBoxLayout;
  right->setSpacing(4);
  right->addWidget(bulkCaption(tr4("Rok sakramentu", "Year of the sacrament", "Année du sacrement", "Anno del sacramento"), this));
  year_ = lineField("bulkYear", tr4("np. 1985", "e.g. 1985", "p. ex. 1985", "ad es. 1985"));
  right->addWidget(year_);
  right->addStretch(1);
  row->addLayout(left, 3);
  row->addLayout(right, 2);
  column->addLayout(row);
  column->addWidget(bulkCaption(tr4("Parafia / Miejscowość", "Parish / Place", "Paroisse / Localité", "Parrocchia / Località"), this));
  parish_ = lineField("bulkParish", tr4("np. Parafia pw. św. Wojciecha", "e.g. St Adalbert's Parish", "p. ex. Paroisse Saint-Adalbert", "ad es. Parrocchia di Sant'Adalberto"));
  column->addWidget(parish_);
  column->addWidget(bulkCaption(tr4("Formuła kanoniczna / Adnotacja", "Canonical formula / Annotation", "Formule canonique / Annotation", "Formula canonica / Annotazione"), this));
  formula_ = new QPlainTextEdit(this);
  formula_->setObjectName(QStringLiteral("bulkFormulaText"));
  formula_->setPlaceholderText(tr4("Wpisz lub wybierz z gotowych szablonów poniżej", "Type or pick one of the ready templates below", "Saisissez ou choisissez un des modèles ci-dessous", "Scrivi o scegli uno dei modelli pronti qui sotto"));
  formula_->setFixedHeight(56);
  column->addWidget(formula_);
  auto *presets = new QLabel(tr4("Szybkie szablony formuł dla tej księgi:", "Quick formula templates for this register:", "Modèles de formules rapides pour ce registre :", "Modelli rapidi di formule per questo registro:"), this);
  presets->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700;"));
  column->addWidget(presets);
  QPlainTextEdit *formula = formula_;
  column->addWidget(bulkChips(presetFormulas(registerCode), QStringLiteral("+ "), QStringLiteral("bulkPreset_"),
                              [formula](const QString &text) { formula->setPlainText(text); }, this));
  column->addStretch(1);
}

BulkFormulaResult BulkFormulaDialog::result() const {
  return {bulkValue(celebrant_->text()), bulkValue(parish_->text()), bulkValue(year_->text()),
          bulkValue(formula_->toPlainText())};
}

QCoro::Task<std::optional<BulkFormulaResult>> BulkFormulaDialog::show(QWidget *context, int selectedCount,
                                                                     QString registerCode, QStringList priests) {
  std::function<QWidget *(ModalRoute *)> builder = [selectedCount, registerCode, priests](ModalRoute *route) -> QWidget * {
    auto *form = new BulkFormulaDialog(selectedCount, registerCode, priests);
    form->setFixedWidth(540);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(form);
    scroll->setMinimumHeight(380);
    auto *cancel = new LiquidHoverExpandButton(AppIcon::close, tr4("Anuluj", "Cancel", "Annuler", "Annulla"), [route] { route->pop(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    cancel->setObjectName(QStringLiteral("bulkCancel"));
    auto *apply = new LiquidHoverExpandButton(
        WidgetIcon::checkCircle, tr4("Zastosuj", "Apply", "Appliquer", "Applica"), [route, form] { route->pop(form->result()); },
        LiquidHoverExpandButton::Options{.tooltip = tr4("Zastosuj te formuły do zaznaczonych pozycji", "Apply these formulas to the selected entries", "Appliquer ces formules aux entrées sélectionnées", "Applica queste formule agli atti selezionati"),
                                         .isPrimary = true,
                                         .alwaysExpanded = true});
    apply->setObjectName(QStringLiteral("bulkApply"));
    AppDialog::Params p;
    p.title = tr4("Hurtowe formuły księgi", "Bulk register formulas", "Formules groupées du registre", "Formule in blocco del registro");
    p.subtitle = tr4("Zastosuj do ", "Apply to ", "Appliquer à ", "Applica a ") + QString::number(selectedCount) + tr4(" zaznaczonych pozycji", " selected entries", " entrées sélectionnées", " atti selezionati");
    p.icon = WidgetIcon::sparkle;
    p.content = scroll;
    p.actions = std::vector<QWidget *>{cancel, apply};
    p.width = 600;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("bulkFormulaDialog"));
    return dialog;
  };
  return showPremiumDialog<BulkFormulaResult>(context, builder);
}

}  // namespace sarvel
