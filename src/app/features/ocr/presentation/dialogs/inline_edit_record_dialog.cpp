/*
 * Lets the user correct one record in a form whose captions and visible fields depend on the
 * register. The constructor makes a line edit for each text member of the record and keeps it in a
 * hash by member name; tables then say which of them to show, in what order and under which
 * caption. result() reads all of them, shown or hidden, over a copy of the record received at the
 * start. show() puts the form into a scrollable dialog and pops that result on confirmation. The
 * names in the tables must therefore match the keys of the hash.
 */
#include "features/ocr/presentation/dialogs/inline_edit_record_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <vector>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

// One cell of the form. The strings point at literals, which live as long as the program, so
// copying a cell is cheap. The members are filled by position, so a cell that sets a share has to
// give a hint first, nullptr if it has none. The share is the cell's stretch within its row.
struct EditorField {
  const char *caption;
  const char *name;
  const char *hint = nullptr;
  int share = 1;
};
using EditorRow = std::vector<EditorField>;
// A titled block of rows. Title and captions are kept untranslated here and are looked up when the
// widgets are built.
struct EditorSection {
  const char *title;
  std::vector<EditorRow> rows;
};

// The macro only marks the text for the translation tools and leaves the literal as it is. The
// text passes through pickDescribed() when place() sets the hint.
const char *const kDateHint = QT_TRANSLATE_NOOP("DescribedTexts", "RRRR-MM-DD lub DD.MM.RRRR");

// Expects a name already normalised by layoutFor(); a raw code such as "ofiary" would fall through
// to the general layout at the end. Registers share the record's members and give them other
// captions. Within one layout a name may appear only once, and none from the two identification
// rows, because there is one widget per name and a second use would move it out of its first cell.
std::vector<EditorSection> editorSections(const QString &layout) {
  if (layout == QLatin1String("chrzest"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Dane ochrzczonego"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Imię ochrzczonego"), "firstName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko"), "lastName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia"), "dateOfBirth", kDateHint}, {QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość / Parafia chrztu"), "placeOrParish"}}}},
            {QT_TRANSLATE_NOOP("DescribedTexts", "Rodzice i szafarz"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Ojciec (imię i nazwisko)"), "fatherName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Matka (imię)"), "motherName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko panieńskie matki"), "motherMaidenName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Szafarz chrztu (kapłan)"), "priestOrBishop"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Rodzice chrzestni (oddzieleni przecinkami)"), "godparentsOrWitnesses"}}}}};
  if (layout == QLatin1String("bierzmowanie"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Dane bierzmowanego"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Imię bierzmowanego"), "firstName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko"), "lastName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Imię z bierzmowania (Patron)"), "confirmationName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia"), "dateOfBirth"}}}},
            {QT_TRANSLATE_NOOP("DescribedTexts", "Świadek i szafarz sakramentu"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Świadek bierzmowania"), "godparentsOrWitnesses"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Parafia pochodzenia świadka"), "witnessOriginParish"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Szafarz (Biskup / Delegat)"), "priestOrBishop"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Kościół / Parafia bierzmowania"), "placeOrParish"}}}}};
  // The bride is kept in the members named for the mother: motherName holds her first name and
  // motherMaidenName her family name at birth. Shares of 3, 3 and 2 divide the 596 left of 620
  // after two gaps of 12 into about 224, 224 and 149.
  if (layout == QLatin1String("slub"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Narzeczony (Mąż)"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Imię męża"), "firstName", nullptr, 3}, {QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko męża"), "lastName", nullptr, 3},
               {QT_TRANSLATE_NOOP("DescribedTexts", "Data ur. męża"), "husbandBirthDate", nullptr, 2}}}},
            {QT_TRANSLATE_NOOP("DescribedTexts", "Narzeczona (Żona)"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Imię żony"), "motherName", nullptr, 3}, {QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko rodowe żony"), "motherMaidenName", nullptr, 3},
               {QT_TRANSLATE_NOOP("DescribedTexts", "Data ur. żony"), "wifeBirthDate", nullptr, 2}}}},
            {QT_TRANSLATE_NOOP("DescribedTexts", "Asystujący kapłan i świadkowie"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Asystujący kapłan"), "priestOrBishop"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Parafia / Kościół ślubu"), "placeOrParish"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Świadkowie ślubu (oddzieleni przecinkami)"), "godparentsOrWitnesses"}}}}};
  // fatherName holds the family or the person who reported the death, and placeOrParish the place
  // of death or the cemetery.
  if (layout == QLatin1String("zgon"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Dane zmarłego"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Imię zmarłego"), "firstName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko zmarłego"), "lastName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Data zgonu"), "dateOfDeath"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia"), "dateOfBirth"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Przyczyna zgonu"), "causeOfDeath"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce zgonu / Cmentarz"), "placeOrParish"}}}},
            {QT_TRANSLATE_NOOP("DescribedTexts", "Ceremonia pogrzebowa"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Kapłan prowadzący pogrzeb"), "priestOrBishop"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Rodzina / Zgłaszający zgon"), "fatherName"}}}}};
  if (layout == QLatin1String("komunia"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Dane dziecka"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Imię dziecka"), "firstName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko"), "lastName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia"), "dateOfBirth"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Miejsce chrztu / Parafia"), "placeOrParish"}}}},
            {QT_TRANSLATE_NOOP("DescribedTexts", "Szkoła i katecheza"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Szkoła"), "schoolName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Klasa"), "className"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Ojciec"), "fatherName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Matka"), "motherName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Celebrans / Kapłan udzielający Komunii"), "priestOrBishop"}}}}};
  // A family has no members of its own in the record: the street goes into placeOrParish, the town
  // or postal code into fatherName, and the household into the comma-separated list.
  if (layout == QLatin1String("rodzina"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Dane rodziny"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko rodziny"), "lastName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Imię głowy rodziny / Małżonków"), "firstName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Ulica i numer domu / lokalu"), "placeOrParish"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość / Kod"), "fatherName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Domownicy / Dzieci (oddzieleni przecinkami)"), "godparentsOrWitnesses"}}}}};
  // The full text of the intention is stored in firstName, and the person who asked for it in
  // fatherName.
  if (layout == QLatin1String("intencja"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Szczegóły intencji mszalnej"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Treść intencji mszalnej"), "firstName"}},
              {{QT_TRANSLATE_NOOP("DescribedTexts", "Osoba zamawiająca intencję"), "fatherName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Celebrans odprawiający Mszę św."), "priestOrBishop"}}}}};
  if (layout == QLatin1String("ofiara"))
    return {{QT_TRANSLATE_NOOP("DescribedTexts", "Dane ofiary / wpłaty"),
             {{{QT_TRANSLATE_NOOP("DescribedTexts", "Ofiarodawca / Darczyńca"), "firstName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Tytuł wpłaty / Kategoria ofiary"), "placeOrParish"}}}}};
  // Reached for "generic", and for any other name without a branch above.
  return {{QT_TRANSLATE_NOOP("DescribedTexts", "Dane podmiotu aktu"),
           {{{QT_TRANSLATE_NOOP("DescribedTexts", "Imię"), "firstName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Nazwisko"), "lastName"}},
            {{QT_TRANSLATE_NOOP("DescribedTexts", "Data urodzenia"), "dateOfBirth"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Miejscowość / Parafia"), "placeOrParish"}}}},
          {QT_TRANSLATE_NOOP("DescribedTexts", "Osoby powiązane"),
           {{{QT_TRANSLATE_NOOP("DescribedTexts", "Ojciec / Powiązany 1"), "fatherName"}, {QT_TRANSLATE_NOOP("DescribedTexts", "Matka / Powiązany 2"), "motherName"}},
            {{QT_TRANSLATE_NOOP("DescribedTexts", "Świadkowie / Osoby towarzyszące"), "godparentsOrWitnesses"}}}}};
}

QLabel *editorSectionHeader(const QString &title, QWidget *parent) {
  auto *label = new QLabel(title, parent);
  label->setStyleSheet(QStringLiteral("font-weight: 700; color: palette(highlight); border-bottom: 1px solid "
                                      "palette(mid); padding-bottom: 4px;"));
  return label;
}

}  // namespace

// Brings register codes to the names that editorSections() compares with. "Pierwsza_Komunia" gives
// "komunia", "OFIARY" gives "ofiara", and an empty or unknown code gives "generic".
QString InlineEditRecordDialog::layoutFor(const QString &registerCode) {
  const QString c = registerCode.toLower();
  if (c == QLatin1String("pierwsza_komunia")) return QStringLiteral("komunia");
  if (c == QLatin1String("ofiary")) return QStringLiteral("ofiara");
  // Must agree with the branches of editorSections(). A layout added there but not here would
  // never be chosen, since its code would come back as "generic".
  static const QStringList known = {QStringLiteral("chrzest"), QStringLiteral("bierzmowanie"), QStringLiteral("slub"),
                                    QStringLiteral("zgon"),    QStringLiteral("komunia"),      QStringLiteral("rodzina"),
                                    QStringLiteral("intencja"), QStringLiteral("ofiara")};
  return known.contains(c) ? c : QStringLiteral("generic");
}

// Creates the field hidden and files it under the bare member name; the "edit_" prefix belongs to
// the object name alone. A field that no layout places stays hidden but keeps its text for
// result().
QLineEdit *InlineEditRecordDialog::addField(const QString &name, const QString &text) {
  auto *edit = new QLineEdit(text, this);
  edit->setObjectName(QStringLiteral("edit_") + name);
  edit->hide();
  fields_.insert(name, edit);
  return edit;
}

// Works in two passes: first all fields are made and filled from the record, then the rows for
// this register are placed. place() looks the fields up by name, so the order cannot be turned
// round.
InlineEditRecordDialog::InlineEditRecordDialog(ParishRecordDto record, QString registerCode, QWidget *parent)
    : QWidget(parent), record_(std::move(record)) {
  setObjectName(QStringLiteral("inlineEditRecord"));
  // Every field exists whatever the register; the layout shows its own.
  for (const auto &[name, member] : ParishRecordDto::textFields()) addField(QLatin1String(name), (record_.*member).value_or(QString()));
  // The list is edited as one line, so "Jan" and "Anna" show as "Jan, Anna". result() splits at
  // the commas again, which means a single entry containing a comma comes back as two.
  addField(QStringLiteral("godparentsOrWitnesses"), record_.godparentsOrWitnesses.join(QStringLiteral(", ")));
  notes_ = new QPlainTextEdit(record_.notes.value_or(QString()), this);
  notes_->setObjectName(QStringLiteral("edit_notes"));
  notes_->setPlaceholderText(QCoreApplication::translate("InlineEditRecordDialog", "Wszelkie dodatkowe informacje odczytane ze strony"));
  notes_->setFixedHeight(64);

  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  // Builds one row and reveals its fields. The returned layout has no owner until the caller adds
  // it to the column.
  const auto place = [this](const EditorRow &row) {
    auto *line = new QHBoxLayout;
    line->setSpacing(12);
    for (const EditorField &f : row) {
      auto *cell = new QVBoxLayout;
      cell->setSpacing(2);
      auto *caption = new QLabel(pickDescribed(QString::fromUtf8(f.caption)), this);
      caption->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
      // An unknown name gives a null pointer, which the next lines would use, so each name in the
      // tables has to be a text member of the record or "godparentsOrWitnesses".
      QLineEdit *edit = fields_.value(QLatin1String(f.name));
      if (f.hint) edit->setPlaceholderText(pickDescribed(QString::fromUtf8(f.hint)));
      // The caption is repeated as a tooltip, so it can still be read in full when a narrow column
      // cuts it off.
      edit->setToolTip(pickDescribed(QString::fromUtf8(f.caption)));
      // Needed because addField() hid the field explicitly, and Qt does not show such a child
      // along with its parent.
      edit->show();
      cell->addWidget(caption);
      cell->addWidget(edit);
      // The share acts as a stretch factor: shares of 2 and 3 give the act number about two fifths
      // of the row and the date three fifths.
      line->addLayout(cell, f.share);
    }
    return line;
  };
  column->addWidget(editorSectionHeader(QCoreApplication::translate("InlineEditRecordDialog", "Identyfikacja w księdze parafialnej"), this));
  // These two rows are the same for all registers and stand above the sections chosen by the code.
  column->addLayout(place({{QT_TRANSLATE_NOOP("DescribedTexts", "Nr aktu"), "actNumber", nullptr, 2}, {QT_TRANSLATE_NOOP("DescribedTexts", "Data sakramentu / zdarzenia"), "dateOfSacrament", kDateHint, 3}}));
  column->addLayout(place({{QT_TRANSLATE_NOOP("DescribedTexts", "Tom / Księga"), "bookNumber", QT_TRANSLATE_NOOP("DescribedTexts", "np. I, II, 1980-1990")},
                           {QT_TRANSLATE_NOOP("DescribedTexts", "Folium / Strona"), "pageNumber", QT_TRANSLATE_NOOP("DescribedTexts", "np. 45")},
                           {QT_TRANSLATE_NOOP("DescribedTexts", "Pozycja w księdze"), "entryNumberInBook", QT_TRANSLATE_NOOP("DescribedTexts", "np. 3")}}));
  // The returned vector lives until the loop ends, so the references to sections and rows stay
  // valid throughout.
  for (const EditorSection &section : editorSections(layoutFor(registerCode))) {
    column->addWidget(editorSectionHeader(pickDescribed(QString::fromUtf8(section.title)), this));
    for (const EditorRow &row : section.rows) column->addLayout(place(row));
  }
  column->addWidget(editorSectionHeader(QCoreApplication::translate("InlineEditRecordDialog", "Uwagi i formuły kanoniczne"), this));
  auto *notesCaption = new QLabel(QCoreApplication::translate("InlineEditRecordDialog", "Uwagi / adnotacje marginesowe / formuły"), this);
  notesCaption->setStyleSheet(QStringLiteral("font-size: 11px; color: palette(placeholder-text);"));
  column->addWidget(notesCaption);
  column->addWidget(notes_);
  column->addStretch(1);
}

// Starts from a copy of the stored record, so members without a field pass through unchanged.
// record_ itself is not altered, and calling this again after further typing gives a fresh result.
ParishRecordDto InlineEditRecordDialog::result() const {
  ParishRecordDto r = record_;
  // An emptied field keeps what was read: a copy never clears a value.
  for (const auto &[name, member] : ParishRecordDto::textFields()) {
    // Runs over the same textFields() list as the constructor, so each lookup finds a field.
    // Hidden ones are read too and give back the text they were filled with, trimmed.
    const QString t = fields_.value(QLatin1String(name))->text().trimmed();
    // With "Nowak" read earlier, " Nowacki " gives "Nowacki", while an emptied field leaves
    // "Nowak" in place.
    if (!t.isEmpty()) r.*member = t;
  }
  // Unlike the text members, the list is rebuilt from the field alone: "Jan, , Anna," gives two
  // entries, and an emptied field gives an empty list.
  QStringList list;
  for (const QString &piece : fields_.value(QStringLiteral("godparentsOrWitnesses"))->text().split(QLatin1Char(',')))
    if (!piece.trimmed().isEmpty()) list << piece.trimmed();
  r.godparentsOrWitnesses = list;
  const QString notes = notes_->toPlainText().trimmed();
  // The notes follow the rule of the text members, so clearing them leaves the earlier notes in
  // the record.
  if (!notes.isEmpty()) r.notes = notes;
  // Set on every call, even when no field was changed: confirming is what counts as the check, not
  // editing.
  r.confidence = 1.0;
  r.validationWarnings.clear();
  return r;
}

QCoro::Task<std::optional<ParishRecordDto>> InlineEditRecordDialog::show(QWidget *context, ParishRecordDto record,
                                                                         QString registerCode) {
  // Record and code are captured by value, so the builder does not depend on the arguments of
  // show().
  std::function<QWidget *(ModalRoute *)> builder = [record, registerCode](ModalRoute *route) -> QWidget * {
    auto *editor = new InlineEditRecordDialog(record, registerCode);
    editor->setFixedWidth(620);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The editor's fixed 620 has to fit inside the dialog's 680, since nothing can be scrolled
    // sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(editor);
    scroll->setMinimumHeight(460);
    // Pops without a value, so the caller receives no record and the edits are dropped with the
    // form.
    auto *cancel = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("InlineEditRecordDialog", "Anuluj"), [route] { route->pop(); },
                                               LiquidHoverExpandButton::Options{.alwaysExpanded = true});
    cancel->setObjectName(QStringLiteral("inlineEditCancel"));
    // The result is taken before the route closes, while the editor and its fields still exist.
    auto *confirm = new LiquidHoverExpandButton(
        WidgetIcon::check, QCoreApplication::translate("InlineEditRecordDialog", "Zatwierdź"), [route, editor] { route->pop(editor->result()); },
        LiquidHoverExpandButton::Options{.tooltip = QCoreApplication::translate("InlineEditRecordDialog", "Zapisz skorygowany wpis i oznacz jako zweryfikowany"),
                                         .isPrimary = true,
                                         .alwaysExpanded = true});
    confirm->setObjectName(QStringLiteral("inlineEditConfirm"));
    AppDialog::Params p;
    p.title = QCoreApplication::translate("InlineEditRecordDialog", "Sprawdź i popraw dane");
    // A confidence of 0.874 becomes 87.4, is rounded to 87 and shows as "87%". The figure is that
    // of the incoming record, and the percent sign is added after the translated text.
    p.subtitle = QCoreApplication::translate("InlineEditRecordDialog", "Upewnij się, że dane są poprawne przed zapisaniem • Pewność odczytu: %1").arg(QString::number(qRound(record.confidence * 100))) + QLatin1Char('%');
    p.icon = WidgetIcon::edit;
    p.content = scroll;
    p.actions = std::vector<QWidget *>{cancel, confirm};
    p.width = 680;
    auto *dialog = new AppDialog(p);
    dialog->setObjectName(QStringLiteral("inlineEditDialog"));
    return dialog;
  };
  return showPremiumDialog<ParishRecordDto>(context, builder);
}

}  // namespace sarvel
