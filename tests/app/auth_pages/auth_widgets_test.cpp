/*
 * Drives four auth widgets directly: a button's loading state, a text field's validator and submit
 * signal, the moving background with its painter, and the logo. Clicks and keys go through
 * TestInput, and signals are counted with QSignalSpy. The painter is checked first as a plain
 * value and then by the pixels it leaves, while the animation runs on a VirtualTime clock that the
 * test advances by hand.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>

#include "auth_pages_fixture.h"
#include "features/auth/presentation/widgets/animated_background.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/auth/presentation/widgets/auth_text_field.h"
#include "features/auth/presentation/widgets/login_logo.h"
#include "support/widget_input.h"

using namespace sarvel;
namespace st = sarvel::test;

TEST(AuthButton, LoadingIgnoresClicksAndShowsTheRing) {
  AuthButton button("b", "Zaloguj się");
  QSignalSpy clicks(&button, &QPushButton::clicked);
  button.resize(300, 52);
  button.show();
  button.setLoading(true);
  TestInput::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(button.text(), "");
  // A child counts as visible only when its parent is shown too, so the show() above is needed for
  // this check.
  EXPECT_TRUE(button.findChild<QWidget *>("bProgress")->isVisible());
  button.setLoading(false);
  TestInput::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(button.text(), "Zaloguj się");
}

TEST(AuthTextField, DefaultsAndValidation) {
  AuthTextField::Options o;
  o.label = "Email";
  o.keyboard = AuthKeyboard::email;
  o.validator = [](const QString &t) -> std::optional<QString> {
    if (t.isEmpty()) return QString("wymagane");
    return std::nullopt;
  };
  AuthTextField field("email", o);
  EXPECT_EQ(field.autofillHints(), QStringList{"email"});
  EXPECT_EQ(field.inputAction(), InputAction::next);
  EXPECT_FALSE(field.validate());
  EXPECT_EQ(field.errorText(), "wymagane");
  field.setText("x");
  EXPECT_TRUE(field.validate());
  // A failed run leaves the validator's message in errorText(); a passing one leaves nullopt, not
  // an empty string.
  EXPECT_EQ(field.errorText(), std::nullopt);

  AuthTextField::Options plain;
  plain.inputAction = InputAction::done;
  AuthTextField other("other", plain);
  EXPECT_TRUE(other.autofillHints().isEmpty());
  QSignalSpy submitted(&other, &AuthTextField::submitted);
  TestInput::keyClick(other.edit(), Qt::Key_Return);
  EXPECT_EQ(submitted.count(), 1);
}

TEST(AnimatedBackground, GlowCentreRadiusAndRepaints) {
  GradientPainter p{QPointF(0, 0), QPointF(0, 0), QSize(800, 600)};
  EXPECT_EQ(p.centre(), QPointF(400, 300));  // the pointer never moved
  EXPECT_DOUBLE_EQ(p.radiusFraction(), 0.35);
  p.offset = QPointF(0.1, 0.1);
  EXPECT_DOUBLE_EQ(p.radiusFraction(), 0.4);
  p.pointer = QPointF(100, 50);
  EXPECT_EQ(p.centre(), QPointF(100, 50));
  GradientPainter same = p;
  EXPECT_FALSE(same.shouldRepaint(p));
  same.size = QSize(801, 600);
  EXPECT_TRUE(same.shouldRepaint(p));

  QImage image(800, 600, QImage::Format_ARGB32);
  QPainter painter(&image);
  GradientPainter{QPointF(0, 0), QPointF(0, 0), QSize(800, 600)}.paint(painter);
  painter.end();
  // The corner lies 500 pixels from the centre (400, 300), while 0.35 of the 800-pixel side is
  // only 280, so the glow ends before it and the plain background shows.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0xFE, 0xFA, 0xF6));
  EXPECT_LT(image.pixelColor(400, 300).blue(), 0xF6);  // tinted by the glow
}

TEST(AnimatedBackground, RunsOnceForwardUnderTests) {
  st::VirtualTime time;
  AnimatedBackground bg;
  bg.resize(200, 200);
  bg.show();
  EXPECT_TRUE(bg.isAnimating());
  time.advance(10000);
  EXPECT_NEAR(bg.progress(), 0.5, 0.01);
  // 10000 + 10100 = 20100 ms, just past the 20 s run that the halfway check implies, so progress
  // stops at 1.0 instead of starting over.
  time.advance(10100);
  EXPECT_DOUBLE_EQ(bg.progress(), 1.0);
  EXPECT_FALSE(bg.isAnimating());
  EXPECT_NEAR(bg.currentPainter().offset.x(), 0.1, 1e-9);
}

TEST(LoginLogo, DecodesAtTwiceTheDisplaySize) {
  // Display width times two times the pixel ratio: 136 * 2 * 1.5 = 408.
  EXPECT_EQ(LoginLogo::decodeWidth(1.0), 272);
  EXPECT_EQ(LoginLogo::decodeWidth(1.5), 408);
  LoginLogo logo;
  EXPECT_EQ(logo.size(), QSize(136, 136));
  EXPECT_FALSE(logo.pixmap().isNull());
}
