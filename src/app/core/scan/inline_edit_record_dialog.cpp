/*
 * Builds the form in which one recognised record is corrected by hand. The constructor makes a
 * hidden line edit for each text field of the record, and the layout chosen from the register code
 * then decides which of them are shown and under which captions. The edited texts are laid over a
 * copy of the original record, so values the form did not show come back with it. The modal dialog
 * around the form completes with that corrected record on confirmation and with none on cancel.
 * The tables are tied together by plain string names, so a name used in a layout has to be one the
 * constructor has registered.
 */
#include "core/scan/inline_edit_record_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

#include "core/presentation/widgets/app_dialog.h"
#include "core/presentation/widgets/liquid_hover_expand_button.h"

namespace sarvel {

namespace {

// One cell of a form row. The caption doubles as the tooltip, and the name is the key under which
// the constructor stored the line edit, not a text for the user.
struct EditorField {
  const char *caption;
  const char *name;
  // Null leaves the line edit without a placeholder.
  const char *hint = nullptr;
  // Stretch factor within the row: shares of 3, 3 and 2 give the last cell about a quarter of the
  // width.
  int share = 1;
};
using EditorRow = std::vector<EditorField>;
struct EditorSection {
  const char *title;
  std::vector<EditorRow> rows;
};

// Shown only as a placeholder; the typed date travels on as plain text.
const char *const kDateHint = "RRRR-MM-DD lub DD.MM.RRRR";

// Expects a layout name as layoutFor() returns it, not a raw register code. The record has one set
// of members for all registers, so the same member carries a different meaning under another
// caption; check the captions here before reading a member by its name.
std::vector<EditorSection> editorSections(const QString &layout) {
  if (layout == QLatin1String("chrzest"))
    return {{"Dane ochrzczonego",
             {{{"Imię ochrzczonego", "firstName"}, {"Nazwisko", "lastName"}},
              {{"Data urodzenia", "dateOfBirth", kDateHint}, {"Miejscowość / Parafia chrztu", "placeOrParish"}}}},
            {"Rodzice i szafarz",
             {{{"Ojciec (imię i nazwisko)", "fatherName"}, {"Matka (imię)", "motherName"}},
              {{"Nazwisko panieńskie matki", "motherMaidenName"}, {"Szafarz chrztu (kapłan)", "priestOrBishop"}},
              {{"Rodzice chrzestni (oddzieleni przecinkami)", "godparentsOrWitnesses"}}}}};
  if (layout == QLatin1String("bierzmowanie"))
    return {{"Dane bierzmowanego",
             {{{"Imię bierzmowanego", "firstName"}, {"Nazwisko", "lastName"}},
              {{"Imię z bierzmowania (Patron)", "confirmationName"}, {"Data urodzenia", "dateOfBirth"}}}},
            {"Świadek i szafarz sakramentu",
             {{{"Świadek bierzmowania", "godparentsOrWitnesses"}, {"Parafia pochodzenia świadka", "witnessOriginParish"}},
              {{"Szafarz (Biskup / Delegat)", "priestOrBishop"}, {"Kościół / Parafia bierzmowania", "placeOrParish"}}}}};
  // The husband sits in firstName and lastName, the wife in motherName and motherMaidenName.
  if (layout == QLatin1String("slub"))
    return {{"Narzeczony (Mąż)",
             {{{"Imię męża", "firstName", nullptr, 3}, {"Nazwisko męża", "lastName", nullptr, 3},
               {"Data ur. męża", "husbandBirthDate", nullptr, 2}}}},
            {"Narzeczona (Żona)",
             {{{"Imię żony", "motherName", nullptr, 3}, {"Nazwisko rodowe żony", "motherMaidenName", nullptr, 3},
               {"Data ur. żony", "wifeBirthDate", nullptr, 2}}}},
            {"Asystujący kapłan i świadkowie",
             {{{"Asystujący kapłan", "priestOrBishop"}, {"Parafia / Kościół ślubu", "placeOrParish"}},
              {{"Świadkowie ślubu (oddzieleni przecinkami)", "godparentsOrWitnesses"}}}}};
  // Here fatherName holds the family or the person who reported the death.
  if (layout == QLatin1String("zgon"))
    return {{"Dane zmarłego",
             {{{"Imię zmarłego", "firstName"}, {"Nazwisko zmarłego", "lastName"}},
              {{"Data zgonu", "dateOfDeath"}, {"Data urodzenia", "dateOfBirth"}},
              {{"Przyczyna zgonu", "causeOfDeath"}, {"Miejsce zgonu / Cmentarz", "placeOrParish"}}}},
            {"Ceremonia pogrzebowa",
             {{{"Kapłan prowadzący pogrzeb", "priestOrBishop"}, {"Rodzina / Zgłaszający zgon", "fatherName"}}}}};
  if (layout == QLatin1String("komunia"))
    return {{"Dane dziecka",
             {{{"Imię dziecka", "firstName"}, {"Nazwisko", "lastName"}},
              {{"Data urodzenia", "dateOfBirth"}, {"Miejsce chrztu / Parafia", "placeOrParish"}}}},
            {"Szkoła i katecheza",
             {{{"Szkoła", "schoolName"}, {"Klasa", "className"}},
              {{"Ojciec", "fatherName"}, {"Matka", "motherName"}},
              {{"Celebrans / Kapłan udzielający Komunii", "priestOrBishop"}}}}};
  // A family's street goes into placeOrParish and its town or postal code into fatherName.
  if (layout == QLatin1String("rodzina"))
    return {{"Dane rodziny",
             {{{"Nazwisko rodziny", "lastName"}, {"Imię głowy rodziny / Małżonków", "firstName"}},
              {{"Ulica i numer domu / lokalu", "placeOrParish"}, {"Miejscowość / Kod", "fatherName"}},
              {{"Domownicy / Dzieci (oddzieleni przecinkami)", "godparentsOrWitnesses"}}}}};
  // The whole wording of the intention is kept in firstName, and the person who asked for it in
  // fatherName.
  if (layout == QLatin1String("intencja"))
    return {{"Szczegóły intencji mszalnej",
             {{{"Treść intencji mszalnej", "firstName"}},
              {{"Osoba zamawiająca intencję", "fatherName"}, {"Celebrans odprawiający Mszę św.", "priestOrBishop"}}}}};
  if (layout == QLatin1String("ofiara"))
    return {{"Dane ofiary / wpłaty",
             {{{"Ofiarodawca / Darczyńca", "firstName"}, {"Tytuł wpłaty / Kategoria ofiary", "placeOrParish"}}}}};
  // Reached by "generic" and by any name without a branch above.
  return {{"Dane podmiotu aktu",
           {{{"Imię", "firstName"}, {"Nazwisko", "lastName"}},
            {{"Data urodzenia", "dateOfBirth"}, {"Miejscowość / Parafia", "placeOrParish"}}}},
          {"Osoby powiązane",
           {{{"Ojciec / Powiązany 1", "fatherName"}, {"Matka / Powiązany 2", "motherName"}},
            {{"Świadkowie / Osoby towarzyszące", "godparentsOrWitnesses"}}}}};
}

// Every text field of the record, in the editor's order.
std::vector<std::pair<const char *, std::optional<QString> ParishRecordDto::*>> editorTextFields() {
  // Pairing each name with a member pointer lets the constructor read and result() write through
  // one table, so the two cannot drift apart. A new text member needs a row here before a layout
  // may name it. The godparents or witnesses, being a list, and the notes, having a larger editor,
  // are handled separately in both places.
  return {{"actNumber", &ParishRecordDto::actNumber},
          {"dateOfSacrament", &ParishRecordDto::dateOfSacrament},
          {"firstName", &ParishRecordDto::firstName},
          {"lastName", &ParishRecordDto::lastName},
          {"dateOfBirth", &ParishRecordDto::dateOfBirth},
          {"dateOfDeath", &ParishRecordDto::dateOfDeath},
          {"causeOfDeath", &ParishRecordDto::causeOfDeath},
          {"fatherName", &ParishRecordDto::fatherName},
          {"motherName", &ParishRecordDto::motherName},
          {"motherMaidenName", &ParishRecordDto::motherMaidenName},
          {"husbandBirthDate", &ParishRecordDto::husbandBirthDate},
          {"wifeBirthDate", &ParishRecordDto::wifeBirthDate},
          {"confirmationName", &ParishRecordDto::confirmationName},
          {"witnessOriginParish", &ParishRecordDto::witnessOriginParish},
          {"priestOrBishop", &ParishRecordDto::priestOrBishop},
          {"placeOrParish", &ParishRecordDto::placeOrParish},
          {"schoolName", &ParishRecordDto::schoolName},
          {"className", &ParishRecordDto::className},
          {"bookNumber", &ParishRecordDto::bookNumber},
          {"pageNumber", &ParishRecordDto::pageNumber},
          {"entryNumberInBook", &ParishRecordDto::entryNumberInBook}};
}

QLabel *editorSectionHeader(const QString &title, QWidget *parent) {
  auto *label = new QLabel(title, parent);
  label->setStyleSheet(QStringLiteral("font-weight: 700; color: palette(highlight); border-bottom: 1px solid "
                                      "palette(mid); padding-bottom: 4px;"));
  return label;
}

}  // namespace

// Matching ignores case, and two register codes are renamed to their layout: "Pierwsza_Komunia"
// gives "komunia" and "OFIARY" gives "ofiara". A code outside the list gives "generic", so an
// unfamiliar register still gets a usable form.
QString InlineEditRecordDialog::layoutFor(const QString &registerCode) {
  const QString c = registerCode.toLower();
  if (c == QLatin1String("pierwsza_komunia")) return QStringLiteral("komunia");
  if (c == QLatin1String("ofiary")) return QStringLiteral("ofiara");
  // Keep in step with the branches of editorSections(): a layout added only there would never be
  // chosen through this function, and one added only here would show the generic form.
  static const QStringList known = {QStringLiteral("chrzest"), QStringLiteral("bierzmowanie"), QStringLiteral("slub"),
                                    QStringLiteral("zgon"),    QStringLiteral("komunia"),      QStringLiteral("rodzina"),
                                    QStringLiteral("intencja"), QStringLiteral("ofiara")};
  return known.contains(c) ? c : QStringLiteral("generic");
}

// The explicit hide() matters: Qt shows children along with their parent unless they were hidden
// themselves, and an edit that no layout places would otherwise appear in the form's corner. The
// widget belongs to the form, while fields_ only finds it by name.
QLineEdit *InlineEditRecordDialog::addField(const QString &name, const QString &text) {
  auto *edit = new QLineEdit(text, this);
  edit->setObjectName(QStringLiteral("edit_") + name);
  edit->hide();
  fields_.insert(name, edit);
  return edit;
}

InlineEditRecordDialog::InlineEditRecordDialog(ParishRecordDto record, QString registerCode, QWidget *parent)
    : QWidget(parent), record_(std::move(record)) {
  setObjectName(QStringLiteral("inlineEditRecord"));
  // Every field exists whatever the register; the layout shows its own.
  for (const auto &[name, member] : editorTextFields()) addField(QLatin1String(name), (record_.*member).value_or(QString()));
  // The list is edited as a single line; result() splits it at the commas again.
  addField(QStringLiteral("godparentsOrWitnesses"), record_.godparentsOrWitnesses.join(QStringLiteral(", ")));
  notes_ = new QPlainTextEdit(record_.notes.value_or(QString()), this);
  notes_->setObjectName(QStringLiteral("edit_notes"));
  notes_->setPlaceholderText(QStringLiteral("Wszelkie dodatkowe informacje odczytane ze strony"));
  notes_->setFixedHeight(64);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  // Places edits that already exist instead of creating new ones, which is why it must run after
  // the addField() calls.
  const auto place = [this](const EditorRow &row) {
    auto *line = new QHBoxLayout;
    line->setSpacing(12);
    for (const EditorField &f : row) {
      auto *cell = new QVBoxLayout;
      cell->setSpacing(2);
      auto *caption = new QLabel(QString::fromUtf8(f.caption), this);
      caption->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
      // value() gives null for an unregistered name and the pointer is used at once, so a misspelt
      // name in a layout table crashes here.
      QLineEdit *edit = fields_.value(QLatin1String(f.name));
      if (f.hint) edit->setPlaceholderText(QString::fromUtf8(f.hint));
      edit->setToolTip(QString::fromUtf8(f.caption));
      // Undoes the hide() from addField() for the fields this layout uses.
      edit->show();
      cell->addWidget(caption);
      cell->addWidget(edit);
      line->addLayout(cell, f.share);
    }
    return line;
  };
  column->addWidget(editorSectionHeader(QStringLiteral("Identyfikacja w księdze parafialnej"), this));
  // These two rows appear for every register, before the sections that depend on it.
  column->addLayout(place({{"Nr aktu", "actNumber", nullptr, 2}, {"Data sakramentu / zdarzenia", "dateOfSacrament", kDateHint, 3}}));
  column->addLayout(place({{"Tom / Księga", "bookNumber", "np. I, II, 1980-1990"},
                           {"Folium / Strona", "pageNumber", "np. 45"},
                           {"Pozycja w księdze", "entryNumberInBook", "np. 3"}}));
  for (const EditorSection &section : editorSections(layoutFor(registerCode))) {
    column->addWidget(editorSectionHeader(QString::fromUtf8(section.title), this));
    for (const EditorRow &row : section.rows) column->addLayout(place(row));
  }
  column->addWidget(editorSectionHeader(QStringLiteral("Uwagi i formuły kanoniczne"), this));
  auto *notesCaption = new QLabel(QStringLiteral("Uwagi / adnotacje marginesowe / formuły"), this);
  notesCaption->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
  column->addWidget(notesCaption);
  column->addWidget(notes_);
  // Takes up spare height so that a short form stays packed at the top.
  column->addStretch(1);
}

// Reads hidden edits as well as visible ones; a hidden one still holds the text it was created
// with.
ParishRecordDto InlineEditRecordDialog::result() const {
  // Starting from the original carries over members that have no editor, such as parishId.
  ParishRecordDto r = record_;
  // An emptied field keeps what was read: a copy never clears a value.
  for (const auto &[name, member] : editorTextFields()) {
    const QString t = fields_.value(QLatin1String(name))->text().trimmed();
    if (!t.isEmpty()) r.*member = t;
  }
  QStringList list;
  // Unlike the text fields, the list is replaced as a whole: "A, , B" gives A and B, and an
  // emptied line gives an empty list.
  for (const QString &piece : fields_.value(QStringLiteral("godparentsOrWitnesses"))->text().split(QLatin1Char(',')))
    if (!piece.trimmed().isEmpty()) list << piece.trimmed();
  r.godparentsOrWitnesses = list;
  const QString notes = notes_->toPlainText().trimmed();
  // Blank notes keep the original ones, as with the text fields.
  if (!notes.isEmpty()) r.notes = notes;
  // The user has now vouched for the record, so it counts as fully certain and the recogniser's
  // warnings no longer apply.
  r.confidence = 1.0;
  r.validationWarnings.clear();
  return r;
}

QCoro::Task<std::optional<ParishRecordDto>> InlineEditRecordDialog::show(QWidget *context, ParishRecordDto record,
                                                                         QString registerCode) {
  // Captures copies, so the form works on its own record and the caller's is untouched until the
  // result is returned.
  std::function<QWidget *(ModalRoute *)> builder = [record, registerCode](ModalRoute *route) -> QWidget * {
    auto *editor = new InlineEditRecordDialog(record, registerCode);
    // The fixed width has to stay below the dialog's 680, because the horizontal scroll bar is
    // switched off below and a wider form would be cut.
    editor->setFixedWidth(620);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of the editor, which was created without a parent.
    scroll->setWidget(editor);
    scroll->setMinimumHeight(460);
    auto *cancel = new LiquidHoverExpandButton(AppIcon::close, QStringLiteral("Anuluj"), [route] { route->pop(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    cancel->setObjectName(QStringLiteral("inlineEditCancel"));
    // The result is collected at the click, while the editor still exists, and travels to the
    // waiting coroutine through the route; cancel pops without a value.
    auto *confirm = new LiquidHoverExpandButton(
        WidgetIcon::check, QStringLiteral("Zatwierdź"), [route, editor] { route->pop(editor->result()); },
        LiquidHoverExpandButton::Options{.tooltip = QStringLiteral("Zapisz skorygowany wpis i oznacz jako zweryfikowany"),
                                         .isPrimary = true,
                                         .alwaysExpanded = true});
    confirm->setObjectName(QStringLiteral("inlineEditConfirm"));
    AppDialog::Params p;
    p.title = QStringLiteral("Sprawdź i popraw dane");
    // Confidence is a fraction here: 0.874 is shown as 87%.
    p.subtitle = QStringLiteral("Upewnij się, że dane są poprawne przed zapisaniem • Pewność odczytu: ") +
                 QString::number(qRound(record.confidence * 100)) + QLatin1Char('%');
    p.icon = WidgetIcon::edit;
    p.content = scroll;
    p.actions = std::vector<QWidget *>{cancel, confirm};
    p.width = 680;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("inlineEditDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<ParishRecordDto>(context, builder);
  co_return co_await showing;
}

}  // namespace sarvel
