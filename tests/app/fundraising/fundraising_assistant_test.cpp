// The appeal assistant: its texts by language and tone, the goal's
// milestones, and the dialog's wait, its busy button, its closing during the
// wait and its hand-over of the proposal.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include "app/fundraising/fundraising_screen_support.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "features/fundraising/domain/services/fundraising_assistant_texts.h"
#include "features/fundraising/presentation/widgets/fundraising_assistant_dialog.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

const QString kHost = QStringLiteral("parafie.example");

// Keeps the amounts in their order, so one comparison checks how many milestones there are, their
// amounts and their sequence.
std::vector<double> targets(const FundraisingProposal &p) {
  std::vector<double> out;
  for (const auto &m : p.suggestedMilestones) out.push_back(m.targetAmount);
  return out;
}

TEST(FundraisingAssistantTexts, TheLanguageIsTheInterfaceCodeAndEverythingElseIsPolish) {
  // The case of the letters and the region do not matter: IT gives Italian and en_GB English.
  // Spanish and the C locale have no texts of their own and fall back to Polish.
  const std::vector<std::pair<QString, AssistantLanguage>> cases{
      {"en_GB", AssistantLanguage::en}, {"IT", AssistantLanguage::it},    {"fr_FR", AssistantLanguage::fr},
      {"de_DE", AssistantLanguage::de}, {"pl_PL", AssistantLanguage::pl}, {"es_ES", AssistantLanguage::pl},
      {"C", AssistantLanguage::pl}};
  for (const auto &[code, lang] : cases) EXPECT_EQ(assistantLanguageFor(code), lang) << code.toStdString();
}

TEST(FundraisingAssistantTexts, ThePurposeIsTrimmedIntoEveryTextOfTheTone) {
  // With an empty title the suggestion is made from the trimmed purpose. The title and goal are
  // empty here, so the texts depend on language, purpose, tone and host alone.
  const auto p = composeFundraisingProposal(AssistantLanguage::pl, "  remont dachu  ", "", "", "pastoral", kHost);
  EXPECT_EQ(p.titleSuggestion, "Zbiórka parafialna na remont dachu");
  EXPECT_EQ(p.announcementScript,
            "Drodzy Siostry i Bracia! Rozpoczynamy nową zbiórkę parafialną z przeznaczeniem na: remont dachu. Każdy "
            "gest otwartego serca buduje naszą wspólnotę. Ofiary można składać do puszek, na tacę oraz bezpiecznie "
            "przez internet na parafie.example. Bóg zapłać!");
  EXPECT_EQ(p.description, "Drodzy Parafianie i Przyjaciele naszej parafii! Pragniemy wspólnie zrealizować ważne "
                           "dzieło dla naszej świątyni: remont dachu. Wierzymy, że połączone siły i otwartość serc "
                           "pozwolą osiągnąć ten cel.");
  // Written as escapes because U+FE0F, which asks for the emoji form of the sign before it, cannot
  // be seen in the source.
  EXPECT_EQ(p.socialMediaPost, QString::fromUtf8("\u271D\uFE0F remont dachu - parafie.example"));

  const auto urgent = composeFundraisingProposal(AssistantLanguage::en, "organ", " Organ 2027 ", "", "urgent_repair", kHost);
  // A title given by the user wins over the one made from the purpose, and is trimmed too.
  EXPECT_EQ(urgent.titleSuggestion, "Organ 2027");
  EXPECT_EQ(urgent.socialMediaPost, QString::fromUtf8("\u26A0\uFE0F organ - parafie.example \u26EA"));
  EXPECT_TRUE(urgent.announcementScript.endsWith("online donations at parafie.example. God bless you!"));
  EXPECT_TRUE(urgent.description.startsWith("We earnestly ask for your help in achieving an urgent parish goal: organ. "));

  // German has the purpose inside the sentence, and the host before its last words.
  const auto german = composeFundraisingProposal(AssistantLanguage::de, "Orgel", "", "", "gratitude_focused", kHost);
  EXPECT_EQ(german.description, "Wir danken allen Wohltätern herzlich, die das Vorhaben Orgel unterstützen. Dank Ihrer "
                                "Opferbereitschaft wird dieses Werk Wirklichkeit.");
  EXPECT_EQ(german.titleSuggestion, "Pfarreispende für Orgel");
  const auto germanGeneral = composeFundraisingProposal(AssistantLanguage::de, "Orgel", "", "", "pastoral", kHost);
  EXPECT_TRUE(germanGeneral.announcementScript.endsWith("online unter parafie.example möglich. Vergelt's Gott!"));

  // In Italian the youth tone gives the same three texts as the pastoral one, so the two proposals
  // are compared with each other and not with a literal.
  const auto youth = composeFundraisingProposal(AssistantLanguage::it, "festa", "", "5000", "youth_project", kHost);
  const auto pastoral = composeFundraisingProposal(AssistantLanguage::it, "festa", "", "5000", "pastoral", kHost);
  EXPECT_EQ(youth.announcementScript, pastoral.announcementScript);
  EXPECT_EQ(youth.description, pastoral.description);
  EXPECT_EQ(youth.socialMediaPost, pastoral.socialMediaPost);
}

TEST(FundraisingAssistantTexts, OnlyAPlainDecimalGoalSetsTheMilestones) {
  // The milestones are a quarter, a half and the whole of the goal: 1000.5 gives 250.125, 500.25
  // and 1000.5. Outer spaces are allowed. A decimal comma, an inner space, an exponent or letters
  // count as no goal, and then 10000 is divided instead. These amounts are exact in binary, so
  // they can be compared for equality.
  const std::vector<std::pair<QString, std::vector<double>>> cases{
      {"20000", {5000, 10000, 20000}}, {" 20000 ", {5000, 10000, 20000}}, {"1000.5", {250.125, 500.25, 1000.5}},
      {"", {2500, 5000, 10000}},       {"20000,5", {2500, 5000, 10000}},  {"20 000", {2500, 5000, 10000}},
      {"2e4", {2500, 5000, 10000}},    {"abc", {2500, 5000, 10000}}};
  for (const auto &[goal, expected] : cases)
    EXPECT_EQ(targets(composeFundraisingProposal(AssistantLanguage::pl, "dach", "", goal, "pastoral", kHost)), expected)
        << goal.toStdString();
  const auto p = composeFundraisingProposal(AssistantLanguage::fr, "toit", "", "", "pastoral", kHost);
  // Index 1 is the half and index 2 the full goal.
  EXPECT_EQ(p.suggestedMilestones[1].title, "Mi-parcours de la collecte");
  EXPECT_EQ(p.suggestedMilestones[2].rewardChallenge, "Bénédiction solennelle de l'œuvre et rencontre communautaire");
}

// Runs the dialog on a virtual clock, so its wait passes without real time, and keeps each
// proposal handed over in applied.
class FundraisingAssistantDialogTest : public ::testing::Test {
 protected:
  // The locale is set before a dialog is opened, since the expected labels are Polish. Reduced
  // motion keeps animations from mixing with the virtual time the tests count.
  FundraisingAssistantDialogTest() {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    motion::setReduceMotion(true);
    window.resize(900, 760);
    window.show();
  }
  // A test may have deleted the route already; the QPointer is then null and nothing is deleted
  // twice. The default locale and the motion setting belong to the whole process, so they are put
  // back for the tests that follow.
  ~FundraisingAssistantDialogTest() override {
    if (route) delete route.data();
    QLocale::setDefault(QLocale::c());
    motion::setReduceMotion(std::nullopt);
  }
  // Only the latest route is remembered, so a test that opens several dialogs deletes the earlier
  // one first. The callback captures this fixture and fills applied.
  FundraisingAssistantDialog *open(std::optional<double> goal, const QString &purpose, const QString &title = {}) {
    route = FundraisingAssistantDialog::open(&window, goal, purpose, title, [this](const FundraisingProposal &p) {
      applied.push_back(p);
    });
    return qobject_cast<FundraisingAssistantDialog *>(route->dialog());
  }
  // Finds a child by type and object name and gives null if either does not match, so the names
  // used in the tests must stay equal to those the dialog sets.
  template <typename T>
  T *in(FundraisingAssistantDialog *d, const char *name) {
    return d->findChild<T *>(QLatin1String(name));
  }

  // Declared first, so that the clock is in place before the window is made and is still there
  // when the window is destroyed.
  VirtualTime time;
  QWidget window;
  QPointer<ModalRoute> route;
  std::vector<FundraisingProposal> applied;
};

TEST_F(FundraisingAssistantDialogTest, TheInitialGoalIsShownInWholeUnitsAndNothingBelowOne) {
  // 12500.7 is rounded to 12501, not cut to 12500. A goal of 0 leaves the field as empty as no
  // goal at all.
  EXPECT_EQ(in<QLineEdit>(open(12500.7, "dach"), "assistantGoal")->text(), "12501");
  delete route.data();
  EXPECT_EQ(in<QLineEdit>(open(0, "dach"), "assistantGoal")->text(), "");
  delete route.data();
  auto *d = open(std::nullopt, "dach", "Dach 2026");
  EXPECT_EQ(in<QLineEdit>(d, "assistantGoal")->text(), "");
  EXPECT_EQ(in<QLineEdit>(d, "assistantTitleField")->text(), "Dach 2026");
  EXPECT_EQ(in<QLabel>(d, "assistantTitle")->text(), "Treść apelu zbiórki");
  // isVisibleTo asks about the footer relative to the dialog, so the answer does not depend on the
  // dialog itself being on screen.
  EXPECT_FALSE(in<QWidget>(d, "assistantFooter")->isVisibleTo(d)) << "no apply without a proposal";
}

TEST_F(FundraisingAssistantDialogTest, AProposalComesSixHundredMillisecondsAfterAskingAndIsHandedOver) {
  // A purpose of spaces alone counts as empty: the dialog shows the hint and never becomes busy.
  auto *d = open(20000, "   ");
  d->compose();
  EXPECT_FALSE(d->busy());
  EXPECT_EQ(lastToast(), "Wpisz cel zbiórki, aby przygotować treść.");

  in<QLineEdit>(d, "assistantPurpose")->setText("organy");
  auto *tone = in<QComboBox>(d, "assistantTone");
  // The tone is chosen by the code stored with the item, not by its translated label or position.
  tone->setCurrentIndex(tone->findData("urgent_repair"));
  in<LiquidHoverExpandButton>(d, "assistantCompose")->click();
  EXPECT_TRUE(d->busy());
  in<LiquidHoverExpandButton>(d, "assistantCompose")->click();  // ignored while busy
  // The purpose is read after the wait.
  in<QLineEdit>(d, "assistantPurpose")->setText("  organy i dach ");
  // 599 ms is the last moment without a proposal; one more makes the 600.
  time.advance(599);
  EXPECT_FALSE(d->proposal());
  time.advance(1);
  ASSERT_TRUE(d->proposal());
  EXPECT_FALSE(d->busy());
  // The title shows the purpose typed after the click, and trimmed, not the word that stood there
  // when the button was pressed.
  EXPECT_EQ(d->proposal()->titleSuggestion, "Zbiórka parafialna na organy i dach");
  // The opening goal of 20000 went through the text field and was read back as a plain number,
  // giving a quarter, a half and the whole.
  EXPECT_EQ(targets(*d->proposal()), (std::vector<double>{5000, 10000, 20000}));
  EXPECT_TRUE(in<QLabel>(d, "assistantAnnouncement")->text().startsWith(
      "Drodzy Parafianie! Stajemy przed pilną potrzebą wykonania niezbędnych prac: organy i dach. "));
  EXPECT_TRUE(in<QWidget>(d, "assistantFooter")->isVisibleTo(d));

  in<QToolButton>(d, "assistantCopy")->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), d->proposal()->announcementScript);
  EXPECT_EQ(lastToast(), "Skopiowano tekst ogłoszeń!");
  d->resize(750, 700);
  saveWidgetRender(d, QStringLiteral("/tmp/campaigns-assistant.png"));

  in<LiquidHoverExpandButton>(d, "assistantApply")->click();
  // One click hands over exactly one proposal and also starts closing the dialog.
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].titleSuggestion, "Zbiórka parafialna na organy i dach");
  EXPECT_TRUE(route->isClosing());
}

TEST_F(FundraisingAssistantDialogTest, ClosedDuringTheWaitItProposesAndHandsOverNothing) {
  auto *d = open(std::nullopt, "dach");
  // Closing may delete the dialog while time advances, so it is watched through a QPointer, and a
  // deleted dialog passes the check as well as one without a proposal.
  QPointer<FundraisingAssistantDialog> dialog(d);
  d->compose();
  in<QToolButton>(d, "assistantClose")->click();
  // The full wait is let through, to reach the moment at which the proposal would have come.
  time.advance(600);
  EXPECT_TRUE(!dialog || !dialog->proposal());
  EXPECT_TRUE(applied.empty());
}

TEST_F(FundraisingAssistantDialogTest, GermanForDeAlthoughTheInterfaceHasNone) {
  // Replaces the Polish locale of the constructor and has to come before the dialog is opened, as
  // its title is checked in German. The destructor resets it.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  auto *d = open(std::nullopt, "Orgel");
  EXPECT_EQ(in<QLabel>(d, "assistantTitle")->text(), "Text des Spendenaufrufs");
  d->compose();
  time.advance(600);
  ASSERT_TRUE(d->proposal());
  // Index 0 is the first quarter; with no goal given the milestones exist all the same, on the
  // default amount.
  EXPECT_EQ(d->proposal()->suggestedMilestones[0].title, "Erstes Viertel des Ziels");
}

}  // namespace
