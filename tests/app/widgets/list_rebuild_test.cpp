// The emptying of a list whose rows are rebuilt, as the portal and request
// pages do after each answer from the server.

#include <QCoreApplication>
#include <QPointer>
#include "support/widget_input.h"
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/widgets/layout/outlined_card.h"

namespace sarvel {
namespace {

TEST(ClearLayoutNow, AReplacedRowIsGoneAtOnceYetOutlivesTheClickThatReplacedIt) {
  QWidget host;
  auto *rows = new QVBoxLayout(&host);
  auto *row = outlinedCard(&host, QStringLiteral("row"));
  auto *button = new QToolButton(row);
  button->setObjectName(QStringLiteral("answer"));
  rows->addWidget(row);
  host.show();
  // A QPointer turns null when its button is destroyed, so the test can ask after the click
  // whether the button still exists without touching freed memory.
  QPointer<QToolButton> pressed(button);
  bool rebuilt = false;
  QObject::connect(button, &QToolButton::clicked, &host, [&] {
    clearLayoutNow(rows);
    rows->addWidget(outlinedCard(&host, QStringLiteral("row")));
    rebuilt = true;
  });
  TestInput::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(rebuilt);
  // Both searches start at the host, so the old row must have left the host's children even though
  // its button is still alive. The single "row" found is the new one.
  EXPECT_EQ(host.findChild<QWidget *>(QStringLiteral("answer")), nullptr) << "nothing finds the old row's button";
  EXPECT_EQ(host.findChildren<QWidget *>(QStringLiteral("row")).size(), 1);
  ASSERT_FALSE(pressed.isNull()) << "not deleted under its own click";
  EXPECT_FALSE(pressed->isVisible());
  // No event loop runs here, so the postponed deletes are delivered by hand; a null receiver means
  // those of all objects.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pressed.isNull());
}

}  // namespace
}  // namespace sarvel
