/*
 * Builds a form whose four values are meant for many selected records at once, and opens it in a
 * modal dialog. show() wraps the form in a scroll area and an AppDialog; the apply button calls
 * result(), which turns the text fields into optionals, and pops them as the route's value, while
 * cancel pops without a value. The chips under the celebrant and formula fields write plain text
 * into those fields, so result() needs to know nothing about them. The register code serves to
 * pick the ready formulas, and the text fields hold all the state.
 */
#include "features/ocr/presentation/dialogs/bulk_formula_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// "  1985 " becomes "1985", while "" and "   " both become no value, so a field holding nothing
// but spaces counts as left empty.
std::optional<QString> bulkValue(const QString &text) {
  const QString t = text.trimmed();
  return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

// Chips in rows of a few, wrapping by count.
QWidget *bulkChips(const QStringList &labels, const QString &prefix, const QString &namePrefix,
                   const std::function<void(const QString &)> &onChosen, QWidget *parent) {
  // The parent owns the box and the box owns its chips, so deleting the box removes the chips and
  // their connections together.
  auto *box = new QWidget(parent);
  auto *grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(6);
  for (int i = 0; i < labels.size(); ++i) {
    // The prefix is for the eye only: the click handler below passes on the bare label, so "+ "
    // never reaches a field.
    auto *chip = new QPushButton(prefix + labels[i], box);
    // Names carry the index in the list, such as "bulkPreset_0", so reordering the labels also
    // moves the names.
    chip->setObjectName(namePrefix + QString::number(i));
    chip->setFlat(true);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(QStringLiteral("QPushButton { font-size: 12px; padding: 3px 10px; border-radius: 11px; "
                                       "border: 1px solid palette(mid); text-align: left; }"));
    const QString value = labels[i];
    // Both captures are copies. onChosen is a reference to the caller's function object, which may
    // be a temporary that is long gone when the user clicks.
    QObject::connect(chip, &QPushButton::clicked, box, [onChosen, value] { onChosen(value); });
    // Two chips to a row: index 3 lands in row 1, column 1, and an odd count leaves the last
    // right-hand cell empty.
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

// Compares the lower-cased code, so "Chrzest" and "chrzest" give the same list. Two registers
// answer to two spellings each, "komunia" or "pierwsza_komunia" and "ofiara" or "ofiary". The
// strings go into the formula field exactly as written here.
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
  // An unknown or empty code ends here, so the list is never empty and the form always has chips
  // under its caption.
  return {QStringLiteral("Wpis zweryfikowany kancelaryjnie"), QStringLiteral("Zgodnie z dekretem kurii")};
}

// Builds the form from top to bottom. Each field must exist before the chips that write into it,
// because their handlers copy the field's pointer at that moment.
BulkFormulaDialog::BulkFormulaDialog(int, QString registerCode, QStringList rememberedPriests, QWidget *parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("bulkFormula"));
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto *intro = new QLabel(QCoreApplication::translate("BulkFormulaDialog", "Wprowadź wartości, które mają zostać przypisane do zaznaczonych aktów. "
                               "Pozostaw puste pola, jeśli nie chcesz ich zmieniać."),
                           this);
  intro->setWordWrap(true);
  intro->setStyleSheet(QStringLiteral("font-size: 12px; color: palette(placeholder-text);"));
  column->addWidget(intro);
  // Shared by the three one-line fields, so they look alike. The form is the parent from the
  // start, and the caller still has to place the field in a layout.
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
  left->addWidget(bulkCaption(QCoreApplication::translate("BulkFormulaDialog", "Szafarz / Celebrans"), this));
  celebrant_ = lineField("bulkCelebrant", QCoreApplication::translate("BulkFormulaDialog", "np. ks. prob. Jan Kowalski"));
  left->addWidget(celebrant_);
  // Without remembered priests no chip box is made, and the celebrant can still be typed by hand.
  if (!rememberedPriests.isEmpty()) {
    // A local copy of the pointer lets the handler work without capturing the form. The field and
    // the chips are both children of the form, so no click can come after the field is gone.
    QLineEdit *celebrant = celebrant_;
    QWidget *chips = bulkChips(rememberedPriests, QString(), QStringLiteral("bulkPriest_"),
                               [celebrant](const QString &name) { celebrant->setText(name); }, this);
    chips->setObjectName(QStringLiteral("bulkPriests"));
    left->addWidget(chips);
  }
  // Takes up the spare height, so the celebrant and year fields stay level at the top even when
  // the priest chips make this column the taller one.
  left->addStretch(1);
  auto *right = new QVBoxLayout;
  right->setSpacing(4);
  right->addWidget(bulkCaption(QCoreApplication::translate("BulkFormulaDialog", "Rok sakramentu"), this));
  year_ = lineField("bulkYear", QCoreApplication::translate("BulkFormulaDialog", "np. 1985"));
  right->addWidget(year_);
  right->addStretch(1);
  // Shares the width 3 to 2. At the 540 set in show(), less the gap of 12, that is about 317 for
  // the celebrant and 211 for the year.
  row->addLayout(left, 3);
  row->addLayout(right, 2);
  column->addLayout(row);
  column->addWidget(bulkCaption(QCoreApplication::translate("BulkFormulaDialog", "Parafia / Miejscowość"), this));
  parish_ = lineField("bulkParish", QCoreApplication::translate("BulkFormulaDialog", "np. Parafia pw. św. Wojciecha"));
  column->addWidget(parish_);
  column->addWidget(bulkCaption(QCoreApplication::translate("BulkFormulaDialog", "Formuła kanoniczna / Adnotacja"), this));
  formula_ = new QPlainTextEdit(this);
  formula_->setObjectName(QStringLiteral("bulkFormulaText"));
  formula_->setPlaceholderText(QCoreApplication::translate("BulkFormulaDialog", "Wpisz lub wybierz z gotowych szablonów poniżej"));
  // The height is fixed, so a longer formula scrolls inside the field instead of pushing the
  // presets down.
  formula_->setFixedHeight(56);
  column->addWidget(formula_);
  auto *presets = new QLabel(QCoreApplication::translate("BulkFormulaDialog", "Szybkie szablony formuł dla tej księgi:"), this);
  presets->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 700;"));
  column->addWidget(presets);
  QPlainTextEdit *formula = formula_;
  // Choosing a preset replaces the whole text, including anything typed before; two presets cannot
  // be joined by clicking both.
  column->addWidget(bulkChips(presetFormulas(registerCode), QStringLiteral("+ "), QStringLiteral("bulkPreset_"),
                              [formula](const QString &text) { formula->setPlainText(text); }, this));
  column->addStretch(1);
}

// The order here is that of the struct's members, with the parish before the year, and not the
// order on screen. All four have the same type, so swapped values would compile without a warning.
// Nothing is checked beyond blankness: the year is passed on as typed.
BulkFormulaResult BulkFormulaDialog::result() const {
  return {bulkValue(celebrant_->text()), bulkValue(parish_->text()), bulkValue(year_->text()),
          bulkValue(formula_->toPlainText())};
}

QCoro::Task<std::optional<BulkFormulaResult>> BulkFormulaDialog::show(QWidget *context, int selectedCount,
                                                                     QString registerCode, QStringList priests) {
  // The builder holds its own copies of the arguments, so it does not depend on how long those of
  // show() live.
  std::function<QWidget *(ModalRoute *)> builder = [selectedCount, registerCode, priests](ModalRoute *route) -> QWidget * {
    auto *form = new BulkFormulaDialog(selectedCount, registerCode, priests);
    form->setFixedWidth(540);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // With no horizontal bar, content wider than the viewport would be cut off. The form's 540
    // therefore has to stay below the dialog's width of 600.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the form here, and the form goes away with the dialog.
    scroll->setWidget(form);
    scroll->setMinimumHeight(380);
    auto *cancel = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("BulkFormulaDialog", "Anuluj"), [route] { route->pop(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    cancel->setObjectName(QStringLiteral("bulkCancel"));
    // The fields are read at the moment of the click, before the route closes, while the form
    // still exists.
    auto *apply = new LiquidHoverExpandButton(
        WidgetIcon::checkCircle, QCoreApplication::translate("BulkFormulaDialog", "Zastosuj"), [route, form] { route->pop(form->result()); },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("BulkFormulaDialog", "Zastosuj te formuły do zaznaczonych pozycji"),
                                         .isPrimary = true,
                                         .alwaysExpanded = true});
    apply->setObjectName(QStringLiteral("bulkApply"));
    AppDialog::Params p;
    p.title = QCoreApplication::translate("BulkFormulaDialog", "Hurtowe formuły księgi");
    const int selected = selectedCount;
    // Qt puts the count in place of %n and uses it to choose the plural form in a loaded
    // translation.
    p.subtitle = QCoreApplication::translate("BulkFormulaDialog", "Zastosuj do %n zaznaczonych pozycji", nullptr, selected);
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
