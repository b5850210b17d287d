/*
 * Checks the tick boxes, the bulk bar and the status badges of record lists. A small table widget
 * keeps one selection: a click on a box changes the selection, and sync() then copies it out to
 * the header, the rows and the bar, so the widgets never update one another. The bulk action tests
 * hand the bar coroutines that wait on the virtual clock, which lets them catch a button while it
 * is busy and again once it is at rest.
 */
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/widgets/lists/records_selection_widgets.h"
#include "core/widgets/feedback/error_handlers.h"
#include "widgets_test_util.h"
#include "support/widget_input.h"

namespace sarvel {
namespace {

using HeaderState = RecordsSelection::HeaderState;

// A table's selection wired as a register page wires it: row boxes, the
// header box and the bulk bar that shows while anything is ticked.
class SelectionTable : public QWidget {
 public:
  // The layout makes the header and the row boxes children of the table, so Qt deletes them with
  // it. The sync at the end gives them their first state.
  explicit SelectionTable(QStringList displayed) : displayed_(std::move(displayed)) {
    auto *column = new QVBoxLayout(this);
    header_ = new RecordsSelectAllCheckbox([this] {
      selection_.toggleAll(displayed_);
      sync();
    });
    column->addWidget(header_);
    for (const QString &id : displayed_) {
      auto *box = new RecordsSelectionCheckbox(false, [this, id](bool v) {
        selection_.setSelected(id, v);
        sync();
      });
      // The name carries the row's id: sync() cuts off the four characters of "row_", so "row_a"
      // gives back "a".
      box->setObjectName("row_" + id);
      rows_ << box;
      column->addWidget(box);
    }
    sync();
  }
  void clearForSearch() {
    selection_.clear();
    sync();
  }
  // Has to run after every change of the selection. It can be repeated without harm, as it sets
  // each widget from the selection and builds or deletes the bar only when its visibility changes.
  void sync() {
    header_->setState(selection_.headerState(int(displayed_.size())), selection_.headerTooltip(int(displayed_.size())));
    for (auto *row : rows_) row->setValue(selection_.contains(row->objectName().mid(4)));
    if (selection_.showsBulkBar() && !bar_) {
      bar_ = new RecordsBulkActionsBar(selection_.count(), {}, {}, {}, this);
      layout()->addWidget(bar_);
    } else if (!selection_.showsBulkBar() && bar_) {
      // The QPointer turns null with this delete, so the count below is not set on a dead bar and
      // the tests can compare bar_ with nullptr.
      delete bar_;
    }
    if (bar_) bar_->setSelectedCount(selection_.count());
  }
  RecordsSelectAllCheckbox *header_;
  QList<RecordsSelectionCheckbox *> rows_;
  QPointer<RecordsBulkActionsBar> bar_;
  RecordsSelection selection_;
  QStringList displayed_;
};

TEST(SelectionWidgetsTest, HeaderBoxShowsItsThreeStatesAndBarCounts) {
  test::VirtualTime time;
  SelectionTable table({"a", "b", "c"});
  table.show();
  EXPECT_EQ(table.header_->state(), HeaderState::None);
  EXPECT_EQ(table.header_->toolTip(), "Zaznacz wszystkie");
  EXPECT_EQ(table.bar_, nullptr);
  TestInput::mouseClick(table.rows_[0], Qt::LeftButton);
  EXPECT_EQ(table.header_->state(), HeaderState::Partial);
  ASSERT_NE(table.bar_, nullptr);
  EXPECT_EQ(table.bar_->findChild<QWidget *>("bulkPrintButton")->toolTip(),
            QStringLiteral("Drukuj zaznaczone rekordy (1)"));
  TestInput::mouseClick(table.rows_[1], Qt::LeftButton);
  TestInput::mouseClick(table.rows_[2], Qt::LeftButton);
  EXPECT_EQ(table.header_->state(), HeaderState::All);
  EXPECT_EQ(table.header_->toolTip(), "Odznacz wszystkie");
  EXPECT_EQ(table.bar_->findChild<QWidget *>("bulkDeleteButton")->toolTip(),
            QStringLiteral("Usuń zaznaczone rekordy (3)"));
  TestInput::mouseClick(table.rows_[1], Qt::LeftButton);
  EXPECT_EQ(table.header_->state(), HeaderState::Partial);
  // Two of three are ticked here. From the partial state the header selects all; only from the
  // full state does the next click clear.
  TestInput::mouseClick(table.header_, Qt::LeftButton);
  EXPECT_EQ(table.selection_.count(), 3);
  TestInput::mouseClick(table.header_, Qt::LeftButton);
  EXPECT_EQ(table.selection_.count(), 0);
  EXPECT_EQ(table.header_->state(), HeaderState::None);
  EXPECT_EQ(table.bar_, nullptr);
  TestInput::mouseClick(table.rows_[0], Qt::LeftButton);
  table.clearForSearch();
  EXPECT_EQ(table.bar_, nullptr);
}

TEST(SelectionWidgetsTest, RowBoxReportsTapsAndBouncesOnlyWhenTicked) {
  test::VirtualTime time;
  std::vector<bool> reported;
  RecordsSelectionCheckbox ticked(true, [&](bool v) { reported.push_back(v); });
  ticked.show();
  EXPECT_FALSE(ticked.isBouncing());
  EXPECT_EQ(ticked.toolTip(), "Odznacz wpis");
  TestInput::mouseClick(&ticked, Qt::LeftButton);
  // The box reports the value it would change to and leaves its own as it was, until the page
  // calls setValue.
  EXPECT_EQ(reported, std::vector<bool>{false});
  EXPECT_TRUE(ticked.value());  // shows what the page passes
  ticked.setValue(false);
  EXPECT_FALSE(ticked.isBouncing());
  EXPECT_EQ(ticked.toolTip(), "Zaznacz wpis");
  // Only the change from unticked to ticked starts the bounce; being built ticked, above, did not.
  ticked.setValue(true);
  EXPECT_TRUE(ticked.isBouncing());
  time.advance(99);  // 45 % of 220 ms: the peak
  EXPECT_NEAR(ticked.boxScale(), 1.14, 0.02);
  // 99 + 200 = 299 ms, past the 220 ms of the bounce.
  time.advance(200);
  EXPECT_FALSE(ticked.isBouncing());
  EXPECT_DOUBLE_EQ(ticked.boxScale(), 1.0);
  // Three quarters of the way through, the box dips below its full size before it settles at 1.
  EXPECT_NEAR(RecordsSelectionCheckbox::bounceScale(0.75), 0.96, 1e-9);
}

// Counts the run before the first wait, so a click's effect shows at once, then looks at the flag
// every 10 ms. The flag is shared and copied into the coroutine; the counter is a plain pointer
// and must outlive the run.
QCoro::Task<> waitForRelease(std::shared_ptr<bool> release, int *runs) {
  ++*runs;
  while (!*release) co_await platform::system::delay(10);
}

TEST(SelectionWidgetsTest, BulkButtonRunsOneActionAtATime) {
  test::VirtualTime time;
  auto release = std::make_shared<bool>(false);
  int runs = 0;
  RecordsBulkActionsBar bar(2, [&] { return waitForRelease(release, &runs); }, {}, {});
  bar.show();
  auto *print = bar.findChild<CircularBulkButton *>("bulkPrintButton");
  TestInput::mouseClick(print, Qt::LeftButton);
  // The first run is still waiting for its release, so this click must not start another.
  TestInput::mouseClick(print, Qt::LeftButton);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(print->isBusy());
  *release = true;
  // 20 ms is enough for the next 10 ms look at the flag, after which the run ends.
  time.advance(20);
  EXPECT_FALSE(print->isBusy());
  TestInput::mouseClick(print, Qt::LeftButton);
  EXPECT_EQ(runs, 2);
}

// Throws only after a wait, so the error arises when the coroutine is resumed, long after the
// click has returned.
QCoro::Task<> failing() {
  co_await platform::system::delay(5);
  throw std::runtime_error("drukarka niedostępna");
}

TEST(SelectionWidgetsTest, FailedBulkActionReturnsTheButtonToRest) {
  test::VirtualTime time;
  test::LogCapture log;
  RecordsBulkActionsBar bar(1, {}, [] { return failing(); }, {});
  bar.show();
  auto *remove = bar.findChild<CircularBulkButton *>("bulkDeleteButton");
  TestInput::mouseClick(remove, Qt::LeftButton);
  EXPECT_TRUE(remove->isBusy());
  time.advance(10);
  EXPECT_FALSE(remove->isBusy());
  // The action's error does not reach the test as an exception; its text is found in the log
  // instead.
  EXPECT_TRUE(log.contains(QStringLiteral("drukarka niedostępna")));
}

TEST(SelectionWidgetsTest, StatusBadgeColoursByKind) {
  // Success and warning have fixed colours, while error and neutral follow the current theme.
  EXPECT_EQ(StatusBadge::colorsFor(BadgeType::success).text, QColor(0x38, 0x8E, 0x3C));
  EXPECT_EQ(StatusBadge::colorsFor(BadgeType::warning).fill, withOpacity(QColor(0xFF, 0x98, 0x00), 0.15));
  EXPECT_EQ(StatusBadge::colorsFor(BadgeType::error).text, currentTheme().scheme.error);
  EXPECT_EQ(StatusBadge::colorsFor(BadgeType::neutral).text, currentTheme().scheme.onSurfaceVariant);
}

}  // namespace
}  // namespace sarvel
