// What the register pages' shared dialog openings hand each dialog, over a
// probe register: the add and the dictated add for the page's parish (or
// none), the edit with the entry's record, its parish and the register's rule
// for which answers reload the list, the preview's print action only where
// the preview prints, and a register's own opening in place of the default.

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "features/sacraments/presentation/register_list/register_list_dialogs.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// Runs the shared dialog openings of RegisterPageDialogs against probe dialogs that record what
// they were handed instead of showing a window. A traits struct names the dialogs and the
// register's rules, and the structs derived from it change one rule or several, so a test can send
// the same call through different registers and compare. The form probe keeps its inputs and its
// scripted answer in static members, because its show function is static and no instance is passed
// around. That state outlives a test, so the fixture clears it on both sides of each one.
struct DialogsProbeRecord {
  QString id;
  QString parish;
};
// The list holds a wrapper of the record, as the marriage list does.
struct DialogsProbeRow {
  DialogsProbeRecord record;
};

// Stands in for the add and edit form. A test sets answer first, calls an opening, then reads the
// inputs back from opened in call order, so an index into opened identifies the call that made it.
struct DialogsProbeForm {
  struct Input {
    std::optional<DialogsProbeRecord> item;
    std::optional<QString> parishId;
    bool listen = false;
  };
  static inline std::vector<Input> opened;
  // Three states matter here: empty is a dismissed dialog, false a dialog closed without saving,
  // true a saved entry.
  static inline std::optional<bool> answer;
  static QCoro::Task<std::optional<bool>> show(QWidget *, ProviderContainer &, Input input) {
    opened.push_back(std::move(input));
    co_return answer;
  }
};

// Appends a suffix to the filter it was given, so the result proves both that the current filter
// arrived and that the dialog's choice came back. No current filter would give just "+chosen".
struct DialogsProbeFilter {
  static QCoro::Task<std::optional<QString>> show(QWidget *, std::optional<QString> current) {
    co_return current.value_or(QString()) + QStringLiteral("+chosen");
  }
};

// Takes no print callback, unlike the printing probe below. It calls onEdit straight away, so a
// test can count the call once the opening has been awaited.
struct DialogsProbePreview {
  static inline QString shown;
  static QCoro::Task<> show(QWidget *, ProviderContainer &, DialogsProbeRecord r, std::function<void()> onEdit) {
    shown = r.id;
    onEdit();
    co_return;
  }
};
// The trailing onPrint parameter is what sets this preview apart. It ignores the record and the
// edit callback, so running it leaves the edit counter and the shown id untouched.
struct DialogsProbePrintingPreview {
  static QCoro::Task<> show(QWidget *, ProviderContainer &, DialogsProbeRecord, std::function<void()>,
                            std::function<void()> onPrint) {
    onPrint();
    co_return;
  }
};

struct DialogsProbeTraits {
  using Entity = DialogsProbeRow;
  using FormDialog = DialogsProbeForm;
  using FilterDialog = DialogsProbeFilter;
  using PreviewDialog = DialogsProbePreview;
  // Pointers to members tell the shared code which input fields carry the entry and the dictation
  // flag, so a form may name those fields as it likes.
  static constexpr auto formEntry = &DialogsProbeForm::Input::item;
  static constexpr auto formDictation = &DialogsProbeForm::Input::listen;
  // Unwraps the list's row to the record that the dialogs take. It returns a reference into the
  // row, so the row must outlive its use.
  static const DialogsProbeRecord &recordOf(const DialogsProbeRow &r) { return r.record; }
};
// Overrides several defaults at once: the names declared here hide those of the base, while the
// form, the filter and recordOf are still inherited.
struct DialogsProbeOwnRules : DialogsProbeTraits {
  using PreviewDialog = DialogsProbePrintingPreview;
  static constexpr bool dictationPassesParish = false;
  static constexpr RegisterEditReload editReload = RegisterEditReload::saved;
  // The added "!" makes the result differ from the stored parish, so "p9!" in the form's input can
  // only have come through this function.
  static QString editParish(ProviderContainer &, const DialogsProbeRow &r) { return r.record.parish + QStringLiteral("!"); }
};
struct DialogsProbeAlwaysReloads : DialogsProbeTraits {
  static constexpr RegisterEditReload editReload = RegisterEditReload::always;
};
// Answers true for the parish "own" and false for others, so a true result shows that the parish
// argument reached this replacement.
struct DialogsProbeOwnAdd : DialogsProbeTraits {
  static QCoro::Task<std::optional<bool>> showAdd(QWidget *, ProviderContainer &, QString parish) {
    co_return parish == QLatin1String("own");
  }
};

class RegisterPageDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    DialogsProbeForm::opened.clear();
    DialogsProbeForm::answer.reset();
    DialogsProbePreview::shown.clear();
  }
  ProviderContainer container;
  // The outer braces build the row and the inner ones its record, with id r1 and parish p9.
  const DialogsProbeRow row{{QStringLiteral("r1"), QStringLiteral("p9")}};
};

}  // namespace

TEST_F(RegisterPageDialogsTest, TheAddAndTheDictatedAddOpenTheFormForThePagesParishUnlessTheRegisterSaysOtherwise) {
  DialogsProbeForm::answer = true;
  // Comparing the optional with true also fails on an empty answer, so this checks that the form's
  // answer is passed back.
  EXPECT_EQ(st::await(RegisterPageDialogs<DialogsProbeTraits>::showAdd(nullptr, container, QStringLiteral("p1"))), true);
  st::await(RegisterPageDialogs<DialogsProbeTraits>::showDictatedAdd(nullptr, container, QStringLiteral("p2")));
  st::await(RegisterPageDialogs<DialogsProbeOwnRules>::showDictatedAdd(nullptr, container, QStringLiteral("p3")));
  // Stops the test here if an opening is missing, since the lines below index into the list.
  ASSERT_EQ(DialogsProbeForm::opened.size(), 3u);
  const auto &add = DialogsProbeForm::opened[0];
  EXPECT_EQ(add.parishId, QStringLiteral("p1"));
  EXPECT_FALSE(add.item.has_value());
  EXPECT_FALSE(add.listen);
  EXPECT_EQ(DialogsProbeForm::opened[1].parishId, QStringLiteral("p2"));
  EXPECT_TRUE(DialogsProbeForm::opened[1].listen);
  EXPECT_EQ(DialogsProbeForm::opened[2].parishId, std::nullopt) << "the register's dictation takes no parish";
  EXPECT_TRUE(DialogsProbeForm::opened[2].listen);
  EXPECT_FALSE(DialogsProbeForm::opened[2].item.has_value());
}

TEST_F(RegisterPageDialogsTest, TheEditHandsTheRecordAndItsParishAndAnswersByTheRegistersReloadRule) {
  // One form answer and the result expected under three reload rules: the default hands the answer
  // on, always turns a dismissal into false, and saved lets true through but turns the other two
  // answers into empty.
  struct Case {
    std::optional<bool> dialog;
    std::optional<bool> answered, always, saved;
  };
  const std::vector<Case> cases = {
      {std::nullopt, std::nullopt, false, std::nullopt},
      {false, false, false, std::nullopt},
      {true, true, true, true},
  };
  for (const Case &c : cases) {
    const std::string label = c.dialog ? (*c.dialog ? "saved" : "not saved") : "dismissed";
    DialogsProbeForm::answer = c.dialog;
    EXPECT_EQ(st::await(RegisterPageDialogs<DialogsProbeTraits>::showEdit(nullptr, container, row)), c.answered) << label;
    EXPECT_EQ(st::await(RegisterPageDialogs<DialogsProbeAlwaysReloads>::showEdit(nullptr, container, row)), c.always)
        << label;
    EXPECT_EQ(st::await(RegisterPageDialogs<DialogsProbeOwnRules>::showEdit(nullptr, container, row)), c.saved) << label;
  }
  // Three cases times three registers. Within a case the default register opens first and the one
  // with its own rules third, which is why index 2 below holds the parish p9!.
  ASSERT_EQ(DialogsProbeForm::opened.size(), 9u);
  for (const auto &input : DialogsProbeForm::opened) {
    ASSERT_TRUE(input.item.has_value());
    EXPECT_EQ(input.item->id, QStringLiteral("r1")) << "the wrapped record";
    EXPECT_FALSE(input.listen);
  }
  EXPECT_EQ(DialogsProbeForm::opened[0].parishId, std::nullopt) << "no parish unless the register names one";
  EXPECT_EQ(DialogsProbeForm::opened[2].parishId, QStringLiteral("p9!"));
}

TEST_F(RegisterPageDialogsTest, ThePreviewGetsThePrintActionOnlyWhereItPrintsAndTheFilterOpensWithTheCurrentOne) {
  int edits = 0, prints = 0;
  const std::function<void()> onEdit = [&edits] { ++edits; };
  const std::function<void()> onPrint = [&prints] { ++prints; };
  // Both callbacks are passed to both registers, so the print count of 0 here and 1 after the
  // second call comes from the preview type alone.
  st::await(RegisterPageDialogs<DialogsProbeTraits>::showPreview(nullptr, container, row, onEdit, onPrint));
  EXPECT_EQ(DialogsProbePreview::shown, QStringLiteral("r1"));
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(prints, 0);
  st::await(RegisterPageDialogs<DialogsProbeOwnRules>::showPreview(nullptr, container, row, onEdit, onPrint));
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(st::await(RegisterPageDialogs<DialogsProbeTraits>::showFilter(nullptr, std::optional<QString>(QStringLiteral("f")))),
            QStringLiteral("f+chosen"));
}

TEST_F(RegisterPageDialogsTest, ARegistersOwnOpeningReplacesTheDefault) {
  EXPECT_EQ(st::await(RegisterPageDialogs<DialogsProbeOwnAdd>::showAdd(nullptr, container, QStringLiteral("own"))), true);
  EXPECT_TRUE(DialogsProbeForm::opened.empty());
}
