// The intention form filled without typing: dictated and scanned field maps
// (applied, highlighted, undone as one), the sentence assistant and the
// liturgical formula assistant; the page's search field, its presets, and the
// card swipes; the priests offered to the Gregorian wizard.

#include "intentions_page_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include "support/widget_input.h"

#include "core/registers/ui/ai_field_highlight.h"
#include "features/dictation/presentation/inline_dictation_button.h"
#include "core/widgets/buttons/liquid_search_field.h"
#include "core/widgets/lists/saved_views_filter_bar.h"
#include "features/csv_import/import_export_menu_button.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "features/intentions/presentation/providers/priests_list_provider.h"
#include "features/intentions/presentation/state/intention_form_state.h"
#include "features/intentions/presentation/widgets/intention_day_view.h"
#include "features/intentions/presentation/widgets/intention_form_assistants.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "support/scan_files.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Each case gives a text and a kind and expects the finished wording. A bare name is put into the
// formula of its kind, a text that already opens with the formula does not get that opening twice,
// and a blank text gets a wording of its own, with "N.N." for the four kinds that name someone.
TEST(LiturgicalForm, WordingOfEachKind) {
  struct Case {
    const char *text, *kind, *expected;
  };
  // For the dead, "za sp." without Polish letters becomes "Za śp.", while "ZA ŚP." keeps its
  // capitals and only loses the blanks around it. The closing petition is added unless the text
  // already asks for eternal life. The blank wordings are not just the named ones with "N.N." put
  // in: the blank jubilee gives thanks for the years together, the named one asks for health and
  // care.
  const Case cases[] = {
      {"vod vuzuvazu", "za_zmarlego", "Za śp. Vod vuzuvazu z prośbą o łaskę nieba i życie wieczne"},
      {"za sp. Anny", "za_zmarlego", "Za śp. Anny z prośbą o łaskę nieba i życie wieczne"},
      {"Za śp. Anny o życie wieczne", "za_zmarlego", "Za śp. Anny o życie wieczne"},
      {"  ZA ŚP. Jana  ", "za_zmarlego", "ZA ŚP. Jana z prośbą o łaskę nieba i życie wieczne"},
      {"", "za_zmarlego", "Za śp. N.N. z prośbą o łaskę nieba i życie wieczne"},
      {"rodziny Nowaków", "dziekczynna",
       "W intencji Rodziny Nowaków z podziękowaniem za otrzymane łaski i prośbą o dalsze Boże błogosławieństwo"},
      {"w intencji Marii", "dziekczynna", "W intencji Marii"},
      {" ", "dziekczynna",
       "W intencji N.N. z podziękowaniem za otrzymane łaski i z prośbą o dalsze Boże błogosławieństwo"},
      {"", "zdrowie", "O zdrowie, Boże błogosławieństwo i opiekę Matki Bożej dla N.N."},
      {"Jana", "zdrowie", "O zdrowie, Boże błogosławieństwo i opiekę Matki Bożej dla Jana"},
      {"o zdrowie dla Ewy", "zdrowie", "O zdrowie dla Ewy"},
      {"Anny i Piotra", "jubileusz", "W intencji Anny i Piotra z okazji Jubileuszu z prośbą o dar zdrowia i opieki Bożej"},
      {"", "jubileusz", "W intencji N.N. z okazji Jubileuszu z podziękowaniem za wspólnie przeżyte lata"},
      {"", "inna", "W intencji Bogu wiadomej"},
      {"dla parafii", "inna", "Dla parafii"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(generateLiturgicalForm(QString::fromUtf8(c.text), QString::fromUtf8(c.kind)), QString::fromUtf8(c.expected))
        << c.text << " / " << c.kind;
  QStringList values;
  // The kind "inna" has a wording in the table above but is not among the kinds offered for
  // choice.
  for (const auto &k : liturgicalKinds()) values << k.value;
  EXPECT_EQ(values, (QStringList{"za_zmarlego", "dziekczynna", "zdrowie", "jubileusz"}));
}

// Maps one full and one nearly empty entry, so both the use of each field and what stands in for a
// missing one are covered.
TEST(ParishRecordMapper, AScannedBookEntryAsAnIntention) {
  ParishRecordDto named;
  named.sacramentType = QStringLiteral("intencja");
  named.firstName = QStringLiteral("Jan");
  named.lastName = QStringLiteral("Kowalski");
  named.notes = QStringLiteral("w rocznicę, godz. 7:30, ofiara 80,50 zł");
  named.dateOfSacrament = QStringLiteral("31.02.2023");  // rolls over to 3 March
  named.fatherName = QStringLiteral("  Syn  ");
  const Intention a = ParishRecordMapper::toIntention(named, QStringLiteral("p1"));
  EXPECT_EQ(a.parishId, "p1");
  // February 2023 has 28 days, so day 31 lies three days past its end. The entry below gives its
  // date in ISO form, so both ways of writing are read.
  EXPECT_EQ(a.intentionDate.date(), QDate(2023, 3, 3));
  EXPECT_EQ(a.time, std::optional<QString>("7:30"));
  // The description is the full name followed by the whole notes in brackets. With neither a name
  // nor notes, a fixed text takes its place, as in the second entry.
  EXPECT_EQ(a.description, QStringLiteral("Jan Kowalski (w rocznicę, godz. 7:30, ofiara 80,50 zł)"));
  EXPECT_EQ(a.orderedBy, "Syn");
  // The first figures in these notes belong to the hour 7:30, and reading stops at the colon; the
  // 80,50 further on is not reached.
  EXPECT_DOUBLE_EQ(a.amount, 7) << "the first number of the notes is taken, whatever it stands for";
  // The payment flag goes with the amount: 7 was read here, so the intention counts as paid, while
  // the second entry has no amount and stays unpaid.
  EXPECT_TRUE(a.isPaid && a.isRecorded && !a.isSynced && !a.isDeleted);
  EXPECT_EQ(a.notes, std::optional<QString>("Zeskanowano automatycznie z księgi parafialnej"));

  ParishRecordDto bare;
  bare.placeOrParish = QStringLiteral("Parafia św. Anny");
  bare.dateOfSacrament = QStringLiteral("2026-03-08");
  const Intention b = ParishRecordMapper::toIntention(bare, QStringLiteral("p1"));
  EXPECT_EQ(b.description, QStringLiteral("Intencja ze zdjęcia"));
  // Without a father's name the place is taken as the person who ordered the Mass.
  EXPECT_EQ(b.orderedBy, QStringLiteral("Parafia św. Anny"));
  EXPECT_FALSE(b.time.has_value()) << "no hour read, none made up";
  EXPECT_DOUBLE_EQ(b.amount, 0.0);
  EXPECT_FALSE(b.isPaid) << "no amount read, nothing paid";
  // A date without an hour is kept as midnight in local time.
  EXPECT_EQ(b.intentionDate, QDateTime(QDate(2026, 3, 8), QTime(0, 0), Qt::LocalTime));
  EXPECT_NE(a.id, b.id);
}

// The page with three priests for the form's priest choice; the first has no
// last name, which must not match every spoken name.
class IntentionInput : public IntentionsPageTest {
 public:
  std::vector<Priest> priests() const override {
    return {Priest({.id = "pr0", .parishId = "p1", .firstName = "Marek", .lastName = ""}),
            Priest({.id = "pr1", .parishId = "p1", .firstName = "Jan", .lastName = "Kowalski"}),
            Priest({.id = "pr2", .parishId = "p1", .firstName = "Piotr", .lastName = "Nowak"})};
  }
  // Opens the form through the page's own button. Waiting for the kinds matters because a dictated
  // kind is matched by its name against those listed. Returns null if no form appeared.
  IntentionFormDialog *openNew() {
    in<QAbstractButton>(page, "intentionsAddButton")->click();
    auto *form = waitForForm();
    // The kinds are listed once the form has read them.
    if (form) processEventsUntil([&] { return in<QComboBox>(form, "intentionTypeField")->count() > 2; });
    return form;
  }
  // Returns a copy, so a state kept in a variable is a snapshot and does not follow later changes
  // to the form.
  IntentionFormState state() { return container->read(intentionFormStateNotifierProvider); }
  // Collects the keys of the lit highlights from their object names, "highlight_amount" giving
  // "amount". They are sorted because child widgets come in the order of the widget tree, and the
  // tests compare with a fixed list.
  QStringList lit(IntentionFormDialog *form) {
    QStringList out;
    for (auto *h : form->findChildren<AiFieldHighlight *>())
      if (h->isLit()) out << h->objectName().mid(QStringLiteral("highlight_").size());
    out.sort();
    return out;
  }
  // Turns the chosen kind's id into its name, so that tests can compare readable text. No id, or
  // an id without a row, gives an empty text.
  QString typeName(const std::optional<QString> &id) {
    const auto rows = id ? column("SELECT name FROM intention_types WHERE id = ?", {*id}) : QStringList{};
    return rows.isEmpty() ? QString() : rows.front();
  }
};

// One form takes all the cases in turn. The marks therefore add up from case to case, and the
// amount keeps its last text when a case does not touch it. That gives the single undo at the end
// several dictations to take back.
TEST_F(IntentionInput, DictatedFieldsApplyHighlightAndUndoAsOne) {
  auto *form = openNew();
  ASSERT_NE(form, nullptr);
  auto *description = in<QLineEdit>(form, "descriptionField");
  auto *amount = in<QLineEdit>(form, "amountField");
  typeText(description, QStringLiteral("Za śp. Marię"));
  // Kept from before the first dictation, to compare with the date after the undo.
  const QDateTime opened = state().intentionDate;

  struct Case {
    const char *name;
    DictationFields fields;
    QString amount;           // the amount field afterwards
    QStringList keys;         // the dictated keys afterwards (cumulative)
  };
  // An amount may come as a number or as text, under several keys. The number 50 is shown as "50"
  // and 12.5 as "12.50"; "100 zł" loses its currency; " sto " is trimmed and left as a word. In
  // the last case the surname is found in "ks. nowak" despite the title and the small letter, and
  // the hour loses its blanks.
  const Case cases[] = {
      {"a whole number", {{"ofiara", 50}}, "50", {"amount"}},
      {"a fraction", {{"ofiara", 12.5}}, "12.50", {"amount"}},
      {"a text with its currency", {{"kwota", QStringLiteral("100 zł")}, {"ordered_by", QStringLiteral(" Córka ")}},
       "100", {"amount", "orderedBy"}},
      {"a text without figures", {{"amount", QStringLiteral(" sto ")}}, "sto", {"amount", "orderedBy"}},
      {"the book entry lights the payment section", {{"is_recorded", true}, {"oplacona", QStringLiteral("TRUE")}},
       "sto", {"amount", "isPaid", "orderedBy"}},
      {"an unreadable date and an unknown priest mark nothing",
       {{"mass_date", QStringLiteral("w przyszłym tygodniu")}, {"priest", QStringLiteral("Wiśniewski")}},
       "sto", {"amount", "isPaid", "orderedBy"}},
      {"a date, a time, a priest by surname, a kind in list order",
       {{"data", QStringLiteral("2026-04-12")}, {"godzina", QStringLiteral(" 08:00 ")},
        {"celebrant", QStringLiteral("ks. nowak")}, {"rodzaj", QStringLiteral("błagalna")},
        {"description", QStringLiteral("  ")}, {"intencja", QStringLiteral("nie ta")}},
       "sto", {"amount", "intentionType", "isPaid", "massDate", "massTime", "orderedBy", "priest"}},
  };
  for (const auto &c : cases) {
    // Each map is applied on top of what the earlier ones left behind.
    form->applyDictatedFields(c.fields);
    settleEvents();
    EXPECT_EQ(amount->text(), c.amount) << c.name;
    QStringList keys = form->dictatedKeys().values();
    // The keys come in no fixed order, so they are sorted before the comparison.
    keys.sort();
    EXPECT_EQ(keys, c.keys) << c.name;
  }
  const auto s = state();
  EXPECT_DOUBLE_EQ(s.amount, 0) << "\"sto\" is no number";
  EXPECT_EQ(in<QLineEdit>(form, "orderedByField")->text(), "Córka");
  // Both flags came from one case, is_paid as the text "TRUE" and is_recorded as a real boolean.
  // They share one mark, "isPaid", as they sit in the same section.
  EXPECT_TRUE(s.isPaid && s.isRecorded);
  EXPECT_TRUE(in<QCheckBox>(form, "recordedSwitch")->isChecked());
  EXPECT_EQ(s.intentionDate, QDateTime(QDate(2026, 4, 12), QTime(0, 0), Qt::LocalTime));
  EXPECT_EQ(s.massTime, "08:00");
  EXPECT_EQ(s.priestId, std::optional<QString>("pr2"));
  EXPECT_EQ(typeName(s.intentionTypeId), QStringLiteral("Błagalna")) << "the first kind holding the word wins";
  EXPECT_EQ(description->text(), QStringLiteral("Za śp. Marię")) << "the first present key is blank: not applied";
  // The highlights on the screen have to agree with the keys the form reports, so this is the same
  // list as in the last case.
  EXPECT_EQ(lit(form), (QStringList{"amount", "intentionType", "isPaid", "massDate", "massTime", "orderedBy", "priest"}));
  EXPECT_EQ(in<QComboBox>(form, "priestField")->currentText(), QStringLiteral("Piotr Nowak"));
  render(window.findChild<QWidget *>("intentionFormFrame"), "intentions/form_dictated.png");

  // One undo returns to the form before the first dictation; a second does nothing.
  form->undoDictation();
  settleEvents();
  const auto back = state();
  EXPECT_EQ(amount->text(), "");
  EXPECT_EQ(in<QLineEdit>(form, "orderedByField")->text(), "");
  // This text was typed before the first dictation, so it belongs to the state that the undo
  // brings back.
  EXPECT_EQ(description->text(), QStringLiteral("Za śp. Marię"));
  EXPECT_FALSE(back.priestId.has_value()) << "no priest before, none after";
  EXPECT_FALSE(back.intentionTypeId.has_value());
  EXPECT_FALSE(back.isPaid || back.isRecorded);
  EXPECT_EQ(back.intentionDate, opened);
  EXPECT_EQ(back.massTime, "");
  EXPECT_TRUE(form->dictatedKeys().isEmpty());
  EXPECT_TRUE(lit(form).isEmpty());
  // The undo uses up the snapshot, which is why the second call finds nothing to restore.
  EXPECT_FALSE(form->hasDictationSnapshot());
  form->undoDictation();
  // Compares the whole state, so a change in a field not named above would show too.
  EXPECT_EQ(state(), back);

  // The kind "dziękczynna" names its own kind, not the thanksgiving-and-petition one listed before it.
  form->applyDictatedFields({{"typ", QStringLiteral("Dziękczynna")}});
  EXPECT_EQ(typeName(state().intentionTypeId), QStringLiteral("Dziękczynna"));
  form->applyDictatedFields({});
  EXPECT_TRUE(form->hasDictationSnapshot()) << "an empty map takes nothing away";
}

// Follows a sentence from the page's button to the form: the form opens, its dictation control
// listens, the sentence ends up in the fields, and the control's undo takes it all back.
TEST_F(IntentionInput, ADictatedSentenceFillsTheFormThroughTheMicrophoneButton) {
  // "Dyktuj intencję" opens the form listening already.
  in<QAbstractButton>(page, "intentionsDictateButton")->click();
  auto *form = waitForForm();
  ASSERT_NE(form, nullptr);
  auto *dictation = form->dictationButton();
  ASSERT_NE(dictation, nullptr);
  // Listening starts by itself after the form has opened, so it is waited for and not started
  // here.
  ASSERT_TRUE(processEventsUntil([&] { return dictation->isListening(); }));
  EXPECT_TRUE(dictation->stopButton()->isVisible());
  // The words are typed into the transcript and Return hands them over, so no sound is needed to
  // reach the reading of the sentence.
  typeText(dictation->transcript(), QStringLiteral("O 8:00 za śp. Józefa od syna, ofiara 70 zł"));
  TestInput::keyClick(dictation->transcript(), Qt::Key_Return);
  settleEvents();
  const auto s = state();
  // The spoken "8:00" is stored with two digits for the hour.
  EXPECT_EQ(s.massTime, "08:00");
  EXPECT_EQ(in<QLineEdit>(form, "amountField")->text(), "70");
  EXPECT_FALSE(in<QLineEdit>(form, "descriptionField")->text().isEmpty());
  EXPECT_TRUE(s.isPaid) << "an offering was named";
  EXPECT_TRUE(form->dictatedKeys().contains("massDate")) << "no day was named: the sentence reader gives today";
  EXPECT_TRUE(form->dictatedKeys().contains("massTime"));
  // The control's own undo goes through the form's.
  ASSERT_TRUE(dictation->undoButton()->isVisible());
  dictation->undoButton()->click();
  settleEvents();
  EXPECT_EQ(in<QLineEdit>(form, "amountField")->text(), "");
  EXPECT_EQ(state().massTime, "");
  // The label is back to its first wording, so the control is ready for another dictation.
  EXPECT_EQ(dictation->button()->text(), QStringLiteral("Dyktuj intencję mszalną"));
}

TEST_F(IntentionInput, AScanFillsTheFormThroughTheRecognitionOfTheIntentionRegister) {
  ParishRecordDto record;
  record.firstName = QStringLiteral("Za śp. Stanisława");
  record.fatherName = QStringLiteral("Wnuczka Ola");
  record.priestOrBishop = QStringLiteral("Jan Kowalski");
  record.dateOfSacrament = QStringLiteral("2026-05-03");
  record.notes = QStringLiteral("ofiara 60 zł, godz. 18:00");
  recognition->records = {record};
  // This is the answer to the file question, so it has to be set before the scan button is
  // clicked.
  dialogs.openPath = files.file("intencja.jpg");
  auto *form = openNew();
  ASSERT_NE(form, nullptr);
  in<QAbstractButton>(form, "scanButton")->click();
  // Recognition runs asynchronously. The snapshot is taken when the fields are applied, which
  // makes it a good sign that the scan has arrived.
  ASSERT_TRUE(processEventsUntil([&] { return form->hasDictationSnapshot(); }));
  EXPECT_EQ(recognition->codes, QStringList{"intencja"});
  const auto s = state();
  EXPECT_EQ(in<QLineEdit>(form, "descriptionField")->text(), QStringLiteral("Za śp. Stanisława"));
  EXPECT_EQ(in<QLineEdit>(form, "orderedByField")->text(), QStringLiteral("Wnuczka Ola"));
  // The amount and the hour both come out of the notes. Since 60 is also the first number in them,
  // this check alone does not tell whether the offering or simply the first number was looked for.
  EXPECT_EQ(in<QLineEdit>(form, "amountField")->text(), "60");
  EXPECT_EQ(s.massTime, "18:00");
  EXPECT_EQ(s.priestId, std::optional<QString>("pr1"));
  EXPECT_EQ(s.intentionDate.date(), QDate(2026, 5, 3));
  // "isPaid" is missing from the list: a scanned amount does not light the payment section.
  EXPECT_EQ(lit(form), (QStringList{"amount", "description", "massDate", "massTime", "orderedBy", "priest"}));
  ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Odczyt ze zdjęcia: Wprowadzono dane intencji do formularza."));
  render(window.findChild<QWidget *>("intentionFormFrame"), "intentions/form_scanned.png");
  // Besides emptying the fields this removes the snapshot, so the check at the end can tell that
  // the second try made no new one.
  form->undoDictation();
  EXPECT_EQ(in<QLineEdit>(form, "descriptionField")->text(), "");
  EXPECT_FALSE(state().priestId.has_value());

  // No file chosen: nothing is recognised and nothing changes.
  dialogs.openPath.clear();
  in<QAbstractButton>(form, "scanButton")->click();
  settleEvents();
  // The count is still the one from the first scan, so the recognition was not called again.
  EXPECT_EQ(recognition->codes.size(), 1);
  EXPECT_FALSE(form->hasDictationSnapshot());
}

// The page's scan does not open the intention form: the recognised entries are shown for review,
// and saving there writes them straight to the table.
TEST_F(IntentionInput, ScannedBookPagesAreAddedFromThePageAfterTheReview) {
  ParishRecordDto record;
  record.firstName = QStringLiteral("Za śp. Teresę");
  record.fatherName = QStringLiteral("Mąż");
  // The entry is dated to a day that already holds an intention, so the calendar badge can be seen
  // to rise.
  record.dateOfSacrament = otherDay().toString(Qt::ISODate);
  record.notes = QStringLiteral("ofiara 40 zł, godz. 08:00");
  recognition->records = {record};
  const QString path = writeScanFile(files.file("strona.jpg"));
  dialogs.openPath = path;
  auto *io = qobject_cast<ImportExportMenuButton *>(in<QWidget>(page, "intentionsDataMenuButton"));
  ASSERT_NE(io, nullptr);
  io->openMenu()->choose(QStringLiteral("scan_ocr"));
  auto *save = waitFor<QAbstractButton>(QStringLiteral("scanReviewSave"));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(recognition->codes, QStringList{"intencja"});
  save->click();
  // The message comes once the save is over, so the query after it finds the row.
  ASSERT_TRUE(processEventsUntil(
      [&] { return page->feedbackLine() == QStringLiteral("Pomyślnie dodano 1 intencję mszalną ze skanu."); }));
  // Here the notes are part of the description, in brackets, whereas the scan into the form above
  // filled in the name alone. The amount of 40 also makes the row count as paid.
  EXPECT_EQ(column("SELECT parish_id || '|' || time || '|' || amount || '|' || is_paid FROM intentions "
                   "WHERE description = 'Za śp. Teresę (ofiara 40 zł, godz. 08:00)'"),
            QStringList{"p1|08:00|40.0|1"});
  // The new intention is counted together with the one already on that day.
  ASSERT_TRUE(processEventsUntil([&] { return badge(otherDay()) == "2"; }));
}

// Two assistants work on the same form. The first reads a whole sentence into several fields, the
// second only rewrites the description, starting from the text that is there.
TEST_F(IntentionInput, TheSentenceAssistantAndTheLiturgicalFormula) {
  auto *form = openNew();
  ASSERT_NE(form, nullptr);
  in<QAbstractButton>(form, "autocompleteButton")->click();
  auto *field = waitFor<QPlainTextEdit>("aiParserField");
  ASSERT_NE(field, nullptr);
  typeText(field, QStringLiteral("   "));
  in<QAbstractButton>(&window, "aiParserApply")->click();
  settleEvents();
  EXPECT_NE(window.findChild<QWidget *>("aiParserDialog"), nullptr) << "blanks leave the dialog open";
  in<QAbstractButton>(&window, "aiParserExampleDeceased")->click();
  // The text equals the example exactly, so the example has replaced the blanks typed before and
  // was not added after them.
  EXPECT_EQ(field->toPlainText(), QStringLiteral("W niedzielę o 11:30 za śp. Jana Kowalskiego od rodziny, ofiara 100 zł"));
  in<QAbstractButton>(&window, "aiParserApply")->click();
  // The hour reaching the state is the sign that the sentence was applied.
  ASSERT_TRUE(processEventsUntil([&] { return state().massTime == "11:30"; }));
  // A closed dialog can still be found until it is really deleted, so this wait lets pending
  // deletions run.
  EXPECT_TRUE(processDeletionsUntil([&] {
    return window.findChild<QWidget *>("aiParserDialog") == nullptr;
  }));
  const auto s = state();
  EXPECT_EQ(in<QLineEdit>(form, "amountField")->text(), "100");
  EXPECT_TRUE(s.isPaid);
  // The sentence says "on Sunday" without a date, so the result depends on the day the test runs;
  // only the weekday can be checked.
  EXPECT_EQ(s.intentionDate.date().dayOfWeek(), Qt::Sunday);
  EXPECT_TRUE(in<QLineEdit>(form, "descriptionField")->text().contains(QStringLiteral("Jana Kowalskiego")));
  EXPECT_TRUE(form->dictatedKeys().isEmpty()) << "the sentence assistant marks nothing";
  // Without a snapshot there is no undo for this assistant, unlike for dictation and scanning.
  EXPECT_FALSE(form->hasDictationSnapshot());
  ASSERT_TRUE(SarvelToast::activeNotification().value().has_value());
  EXPECT_EQ(SarvelToast::activeNotification().value()->message,
            QStringLiteral("Pomyślnie uzupełniono formularz przez Asystenta Kancelarii!"));

  // The liturgical formula: choosing a kind rewrites the text at once; "Użyj tej intencji" keeps it.
  auto *description = in<QLineEdit>(form, "descriptionField");
  // The sentence assistant has just filled this field, so it is emptied to give the formula a
  // plain name to work with.
  description->clear();
  typeText(description, QStringLiteral("Anny"));
  in<QAbstractButton>(form, "liturgicalFormulaButton")->click();
  auto *text = waitFor<QPlainTextEdit>("liturgicalText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->toPlainText(), "Anny");
  auto *kind = in<QComboBox>(&window, "liturgicalKind");
  EXPECT_EQ(kind->itemText(0), QStringLiteral("Za zmarłych (Za śp. ... z prośbą o łaskę nieba)"));
  kind->setCurrentIndex(2);
  // Qt sends activated only when a user picks an entry, not when setCurrentIndex is called, so the
  // test sends it itself. Index 2 is the wish for health, as index 0 is the kind for the dead.
  emit kind->activated(2);
  EXPECT_EQ(text->toPlainText(), QStringLiteral("O zdrowie, Boże błogosławieństwo i opiekę Matki Bożej dla Anny"));
  render(window.findChild<QWidget *>("liturgicalAssistantDialog"), "intentions/liturgical_assistant.png");
  in<QAbstractButton>(&window, "liturgicalUse")->click();
  ASSERT_TRUE(processEventsUntil([&] { return description->text().startsWith(QStringLiteral("O zdrowie")); }));
  // The form's state has to hold the new wording too, not just the visible field.
  EXPECT_EQ(state().description, QStringLiteral("O zdrowie, Boże błogosławieństwo i opiekę Matki Bożej dla Anny"));
  // Cancelled: the description stays.
  in<QAbstractButton>(form, "liturgicalFormulaButton")->click();
  ASSERT_NE(waitFor<QPlainTextEdit>("liturgicalText"), nullptr);
  // Changes the text inside the assistant, so the cancel below has something to throw away.
  in<QAbstractButton>(&window, "liturgicalExample")->click();
  in<QAbstractButton>(&window, "liturgicalCancel")->click();
  settleEvents();
  EXPECT_TRUE(description->text().startsWith(QStringLiteral("O zdrowie")));
}

// The search field and the filter on payment each narrow the calendar. The day badges show the
// number of intentions left, so they are read after each change; the bar of presets and the filter
// menu must agree whichever of them was used.
TEST_F(IntentionInput, TheSearchFieldAndThePaidPresets) {
  auto *search = in<LiquidSearchField>(page, "intentionsSearch");
  typeText(search->input(), "kowalsk");
  settleEvents();
  EXPECT_EQ(container->read(intentionsSearchQueryProvider), "kowalsk");
  // The field widens step by step after the typing, hence a wait with a limit of its own.
  EXPECT_TRUE(processEventsUntil([&] { return search->width() == 200; }, 2000)) << "expanded, at most 200 wide";
  // Part of a word is enough: "kowalsk" leaves one of today's two intentions and none on the other
  // day.
  EXPECT_EQ(badge(today()), "1");
  EXPECT_TRUE(badge(otherDay()).isEmpty());
  in<QAbstractButton>(search, "liquidSearchClear")->click();
  settleEvents();
  EXPECT_EQ(container->read(intentionsSearchQueryProvider), "");
  EXPECT_EQ(badge(today()), "2");

  auto *presets = in<SavedViewsFilterBar>(page, "intentionsPresets");
  QStringList labels;
  // The id and the label are joined into one text, so one comparison covers both along with the
  // order. The ids are what chip() is asked for below.
  for (const auto &p : presets->presets()) labels << p.id + "=" + p.label;
  EXPECT_EQ(labels, (QStringList{"all=Wszystkie", "paid=Opłacone", "unpaid=Nieopłacone"}));
  EXPECT_EQ(presets->selectedPresetId(), "all");
  presets->chip("unpaid")->click();
  settleEvents();
  EXPECT_EQ(container->read(paidFilterProvider), PaidFilter::unpaid);
  EXPECT_EQ(badge(today()), "1") << "the paid one is left out";
  EXPECT_EQ(in<QAbstractButton>(page, "intentionsPaidFilter")->text(), "Tylko nieopłacone") << "the menu follows";
  EXPECT_TRUE(in<QAction>(page, "paidFilterUnpaid")->isChecked());
  // The bar is looked up again after the filter has changed, so the test does not depend on the
  // old one still being there.
  presets = in<SavedViewsFilterBar>(page, "intentionsPresets");
  presets->chip("paid")->click();
  settleEvents();
  EXPECT_EQ(container->read(paidFilterProvider), PaidFilter::paid);
  EXPECT_EQ(badge(today()), "1");
  EXPECT_TRUE(badge(otherDay()).isEmpty());
  // The filter menu moves the bar too.
  choosePaidFilter("paidFilterAll");
  EXPECT_EQ(in<SavedViewsFilterBar>(page, "intentionsPresets")->selectedPresetId(), "all");
  // Narrow windows name the presets as the filter menu does.
  window.resize(500, 1000);
  // The page is not resized along with the window, so it is given the new size by hand.
  page->resize(window.size());
  settleEvents();
  labels.clear();
  // Only the labels are compared, since it is their wording that changes with the width.
  for (const auto &p : in<SavedViewsFilterBar>(page, "intentionsPresets")->presets()) labels << p.label;
  EXPECT_EQ(labels, (QStringList{"Wszystkie", "Tylko opłacone", "Tylko nieopłacone"}));
  window.resize(1280, 900);
  page->resize(window.size());
  settleEvents();
}

// A swipe to the right flips the payment, one to the left asks about deleting, and a short one
// does nothing. What the card shows is checked while the button is still down, what was written is
// checked in the table after the release.
TEST_F(IntentionInput, CardSwipesTogglePaymentAndAskBeforeDeleting) {
  // Looks the card up anew at each call, as the day view may have built new cards after a write.
  // Gives null when there is no day view or no such card.
  const auto card = [&](const QString &id) {
    return dayView() ? dayView()->findChild<IntentionCard *>(QStringLiteral("intentionCard_") + id) : nullptr;
  };
  // Drags from the middle of the card by a share of its width: on a card 300 wide, 0.6 is 180 to
  // the right and -0.6 is 180 to the left. Returns the offset and the panel text as they were
  // before the release.
  const auto drag = [&](IntentionCard *c, double share) {
    const QPoint from(c->width() / 2, c->height() / 2);
    const QPoint to(from.x() + int(c->width() * share), from.y());
    TestInput::mousePress(c, Qt::LeftButton, Qt::NoModifier, from);
    // A stop halfway makes the drag arrive as a movement and not as a single jump.
    TestInput::mouseMove(c, QPoint(from.x() + (to.x() - from.x()) / 2, from.y()));
    TestInput::mouseMove(c, to);
    // Read before the release, because after it the offset of a short drag is back at 0.
    const int during = c->swipeOffset();
    const QString panel = c->swipePanel()->isVisible() ? c->swipePanel()->text().trimmed() : QString();
    TestInput::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
    return std::make_pair(during, panel);
  };
  const auto paidInDb = [&] { return column("SELECT is_paid FROM intentions WHERE id = 'seed-paid'"); };
  auto *paid = card("seed-paid");
  ASSERT_NE(paid, nullptr);

  {
    // This drag goes only a third of the width and is made step by step, so that the picture can
    // be taken with the card half open.
    const QPoint from(paid->width() / 2, paid->height() / 2);
    TestInput::mousePress(paid, Qt::LeftButton, Qt::NoModifier, from);
    TestInput::mouseMove(paid, from + QPoint(paid->width() / 6, 0));
    TestInput::mouseMove(paid, from + QPoint(paid->width() / 3, 0));
    render(dayView(), "intentions/card_swipe.png");
    TestInput::mouseRelease(paid, Qt::LeftButton, Qt::NoModifier, from + QPoint(paid->width() / 3, 0));
    EXPECT_EQ(paid->swipeOffset(), 0);
  }
  // A short drag comes back and changes nothing.
  const auto [shortOffset, shortPanel] = drag(paid, 0.2);
  EXPECT_GT(shortOffset, 0);
  // The seeded intention is paid, so the panel offers to mark it as unpaid.
  EXPECT_EQ(shortPanel, QStringLiteral("✔ Oznacz jako nieopłacone"));
  EXPECT_EQ(paid->swipeOffset(), 0);
  settleEvents();
  // Covers both drags so far, a third and a fifth of the width: both stay below the threshold.
  EXPECT_EQ(paidInDb(), QStringList{"1"});

  // To the right past the threshold: the payment flips and the card stays.
  drag(paid, 0.6);
  // The table and the message are waited for one after the other, as both follow the release
  // asynchronously.
  ASSERT_TRUE(processEventsUntil([&] { return paidInDb() == QStringList{"0"}; }));
  ASSERT_TRUE(processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Stypendium oznaczone jako NIEOPŁACONE."); }));
  ASSERT_NE(card("seed-paid"), nullptr);

  // To the left: the question; cancelled, the card comes back.
  paid = card("seed-paid");
  const auto [leftOffset, leftPanel] = drag(paid, -0.6);
  EXPECT_LT(leftOffset, 0);
  EXPECT_EQ(leftPanel, QStringLiteral("Usuń intencję 🗑"));
  auto *no = waitFor<QAbstractButton>(QStringLiteral("confirmDialogCancel"));
  ASSERT_NE(no, nullptr);
  // The question names the intention: its text, day and hour.
  EXPECT_EQ(in<QLabel>(&window, "confirmDialogBody")->text(),
            QStringLiteral("Czy na pewno chcesz usunąć tę intencję?\n\n„Za śp. Jana Kowalskiego” (") +
                today().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(", 18:00)"));
  no->click();
  ASSERT_TRUE(processEventsUntil([&] { return paid->swipeOffset() == 0; }));
  // The question has to be gone before the next swipe brings up a new one.
  closeDialogs();
  EXPECT_EQ(column("SELECT is_deleted FROM intentions WHERE id = 'seed-paid'"), QStringList{"0"});

  // Confirmed: deleted with an undo.
  paid = card("seed-paid");
  ASSERT_NE(paid, nullptr);
  drag(paid, -0.6);
  confirm();
  ASSERT_TRUE(processEventsUntil([&] { return page->feedbackLine() == QStringLiteral("Intencja usunięta."); }));
  // The row is marked as deleted and stays in the table, so an undo has something to bring back.
  EXPECT_EQ(column("SELECT is_deleted FROM intentions WHERE id = 'seed-paid'"), QStringList{"1"});
  ASSERT_TRUE(processEventsUntil([&] { return card("seed-paid") == nullptr; }));
  EXPECT_TRUE(container->read(commandHistoryProvider).canUndo());
}

// The order expected is by last name and then by first name: c comes first, while b and a share a
// last name and are ordered by first name. The deleted d and e from the other parish are left out.
TEST_F(IntentionInput, PriestsListedForTheWizardByNameWithoutTheDeletedOrOtherParishes) {
  // The second parish is set up first, so that priest e has a parish to belong to.
  addParish("p2");
  addConfiguration("p2", 100);
  insertRow(*db, "priests", {{"id", "a"}, {"parish_id", "p1"}, {"first_name", "Zenon"}, {"last_name", "Nowak"}});
  insertRow(*db, "priests", {{"id", "b"}, {"parish_id", "p1"}, {"first_name", "Adam"}, {"last_name", "Nowak"}});
  insertRow(*db, "priests", {{"id", "c"}, {"parish_id", "p1"}, {"first_name", "Jan"}, {"last_name", "Kowal"},
                             {"title", "o."}});
  insertRow(*db, "priests", {{"id", "d"}, {"parish_id", "p1"}, {"first_name", "Usunięty"}, {"last_name", "A"},
                             {"is_deleted", true}});
  insertRow(*db, "priests", {{"id", "e"}, {"parish_id", "p2"}, {"first_name", "Obcy"}, {"last_name", "B"}});
  std::optional<std::vector<Priest>> listed;
  auto watch = container->listen(
      priestsListProvider,
      [&](const auto &, const platform::state::AsyncValue<std::vector<Priest>> &v) {
        // Loading and error states also pass through here; only real data counts as listed.
        if (v.isData()) listed = v.valueOrNull();
      },
      true);
  ASSERT_TRUE(processEventsUntil([&] { return listed.has_value(); }));
  QStringList ids;
  for (const auto &p : *listed) ids << p.id();
  EXPECT_EQ(ids, (QStringList{"c", "b", "a"}));
  // The callback writes to a local variable by reference, so the watch is ended here, as soon as
  // the list has been checked.
  watch.cancel();

  // The wizard offers the same priests, labelled with their title or "ks.".
  auto *form = openNew();
  ASSERT_NE(form, nullptr);
  in<QAbstractButton>(form, "seriesGregorian")->click();
  in<QAbstractButton>(form, "gregorianWizardButton")->click();
  auto *celebrant = waitFor<QComboBox>(QStringLiteral("gregorianCelebrant"));
  ASSERT_NE(celebrant, nullptr);
  // Three priests and one entry before them, so the priests start at index 1. They are the rows
  // from the table, not those that priests() returns.
  ASSERT_TRUE(processEventsUntil([&] { return celebrant->count() == 4; }));
  EXPECT_EQ(celebrant->itemText(1), QStringLiteral("o. Jan Kowal"));
  EXPECT_EQ(celebrant->itemText(2), QStringLiteral("ks. Adam Nowak"));
  // The entry carries the priest's id as its data, and the last place belongs to a, as in the list
  // above.
  EXPECT_EQ(celebrant->itemData(3).toString(), "a");
}

}  // namespace
