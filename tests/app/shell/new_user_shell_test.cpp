// What a new user sees first: one language on every screen, texts that do not
// run into each other at the narrowest desktop width, placeholder pages that
// say what is missing, and no controls that do nothing on this platform.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include "support/widget_input.h"

#include "core/widgets/pages/placeholder_page.h"
#include "l10n/generated/app_localizations.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// One row of expected texts. They are UTF-8 and go through fromUtf8 before a comparison, while
// code is plain ASCII. notAvailable is a fragment, matched with contains in both the placeholder's
// message and the help dialog's note.
struct Language {
  const char *code;
  const char *signInTitle;
  const char *help;
  const char *marketing;
  const char *notAvailable;
};

// The order pl, en, fr, it is a contract: AccountAndSecurityScreensSpeakTheChosenLanguage uses one
// index for this table and for Screen::titles, so a row moved or inserted here must be moved there
// too.
const Language kLanguages[] = {
    {"pl", "Witaj ponownie!", "Pomoc", "Newslettery", "nie jest jeszcze dostępna"},
    {"en", "Welcome back!", "Help", "Newsletters", "not available yet"},
    {"fr", "Bon retour !", "Aide et Assistance", "Bulletins paroissiaux", "pas encore disponible"},
    {"it", "Bentornato!", "Aiuto", "Newsletter", "non è ancora disponibile"},
};

QString shownText(const QWidget *w) {
  if (auto *l = qobject_cast<const QLabel *>(w)) return l->text();
  if (auto *b = qobject_cast<const QAbstractButton *>(w)) return b->text();
  return {};
}

// Visible texts under root that overlap another text, or whose longest word
// does not fit the label that should wrap it (it then paints over its
// neighbour).
QStringList overlappingTexts(QWidget *root) {
  QList<QWidget *> texts;
  for (QWidget *w : root->findChildren<QWidget *>()) {
    // Visibility is asked relative to root, so the state of widgets above root does not matter.
    // Texts of white space alone paint nothing that could collide.
    if (!w->isVisibleTo(root) || shownText(w).trimmed().isEmpty()) continue;
    if (!qobject_cast<QLabel *>(w) && !qobject_cast<QAbstractButton *>(w)) continue;
    texts << w;
  }
  QStringList faults;
  for (QWidget *w : texts) {
    auto *label = qobject_cast<QLabel *>(w);
    // Rich text is left out because its tags would be measured as words; the search for < also
    // catches markup in a label left on automatic format detection. Labels without word wrap are
    // not measured here but still take part in the overlap check below.
    if (label && label->wordWrap() && label->textFormat() != Qt::RichText && !label->text().contains(u'<')) {
      int longest = 0;
      // Wrapping at white space cannot narrow a single word, so the longest one sets the width the
      // label needs.
      for (const QString &word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        longest = qMax(longest, label->fontMetrics().horizontalAdvance(word));
      // One pixel is allowed for rounding: in contents 80 wide a word of 81 passes and one of 82
      // is a fault.
      if (longest > label->contentsRect().width() + 1)
        faults << QStringLiteral("\"%1\" is wider than its label").arg(label->text());
    }
  }
  for (QWidget *w : texts) {
    auto *button = qobject_cast<QAbstractButton *>(w);
    // The bare text is held against the button's full width, without padding or icon, so this
    // reports a text that cannot fit at all.
    if (button && button->fontMetrics().horizontalAdvance(button->text()) > button->width())
      faults << QStringLiteral("\"%1\" is cut by its button").arg(button->text());
  }
  for (int i = 0; i < texts.size(); ++i) {
    for (int j = i + 1; j < texts.size(); ++j) {
      QWidget *a = texts[i], *b = texts[j];
      if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
      // What is on screen: a list scrolled under the footer is clipped, not overlapping.
      const QRect ra = a->visibleRegion().boundingRect().translated(a->mapTo(root, QPoint(0, 0)));
      // visibleRegion is in the widget's own coordinates; adding the widget's position in root
      // brings both rectangles into one system before they are intersected. A text scrolled fully
      // out of view has an empty rectangle and meets nothing.
      const QRect rb = b->visibleRegion().boundingRect().translated(b->mapTo(root, QPoint(0, 0)));
      const QRect both = ra.intersected(rb);
      // Frames may touch or share a thin edge: a common strip 2 px wide passes, one of 3 by 3 is
      // reported.
      if (both.width() > 2 && both.height() > 2)
        faults << QStringLiteral("\"%1\" overlaps \"%2\"").arg(shownText(a), shownText(b));
    }
  }
  return faults;
}

class NewUserShell : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT as well, so the language one case installed does not reach the
  // next.
  void TearDown() override { AppLocalizations::install(nullptr); }
};

}  // namespace

// The chosen language holds from the sign-in page on, in the menu, the
// stand-in dialogs and the placeholder pages; at 1024 px nothing overlaps.
TEST_F(NewUserShell, OneLanguageFromTheFirstScreenOnWithoutOverlaps) {
  for (const Language &lang : kLanguages) {
    SCOPED_TRACE(lang.code);
    {
      ShellOptions signedOut;
      signedOut.user = std::nullopt;
      signedOut.drawOnceSettled = true;
      signedOut.storedLanguage = QString::fromLatin1(lang.code);
      ShellHarness h(signedOut);
      h.start(QSize(1024, 720));
      ASSERT_EQ(h.router().location(), QStringLiteral("/auth/sign-in"));
      auto *title = h.find<QLabel>(QStringLiteral("signInTitle"));
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->text(), QString::fromUtf8(lang.signInTitle));
      // Linux desktops have no biometric check to offer.
      EXPECT_FALSE(h.find<QWidget>(QStringLiteral("signInBiometric"))->isVisible());
      auto *card = h.find<QWidget>(QStringLiteral("signInCard"));
      EXPECT_EQ(overlappingTexts(card), QStringList());
      h.render(QStringLiteral("new_user_sign_in_%1").arg(QLatin1String(lang.code)));
    }
    ShellOptions o;
    o.drawOnceSettled = true;
    o.storedLanguage = QString::fromLatin1(lang.code);
    // A name that needs the whole line next to the badge.
    o.parish = CurrentParishInfo{QStringLiteral("p0"), QString(), std::nullopt, std::nullopt};
    // Declared before the harness, so it is in force when the page is built and is taken back
    // after the harness is gone.
    ScopedPageStandIn plain(QStringLiteral("MarketingHubPage"),
                            ScopedPageStandIn::placeholder(QStringLiteral("MarketingHubPage"), QStringLiteral("marketing")));
    ShellHarness h(o);
    resetShellHooks();  // the application's own stand-ins
    h.start(QSize(1024, 720));
    h.router().go(QStringLiteral("/marketing"));
    h.settle();
    auto *page = qobject_cast<PlaceholderPage *>(h.router().currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("placeholderTitle"))->text(), QString::fromUtf8(lang.marketing));
    const QString message = page->findChild<QLabel *>(QStringLiteral("placeholderMessage"))->text();
    EXPECT_TRUE(message.contains(QString::fromUtf8(lang.notAvailable))) << message.toStdString();
    for (const QLabel *l : page->findChildren<QLabel *>())
      EXPECT_FALSE(l->text().contains(QStringLiteral("Page"))) << "a class name: " << l->text().toStdString();

    auto *menu = h.find<QWidget>(QStringLiteral("sideMenu"));
    EXPECT_EQ(overlappingTexts(menu), QStringList());
    EXPECT_EQ(overlappingTexts(page), QStringList());
    h.render(QStringLiteral("new_user_shell_%1_1024").arg(QLatin1String(lang.code)));

    TestInput::mouseClick(h.find<QWidget>(QStringLiteral("side_menu_help")), Qt::LeftButton);
    h.settle();
    QDialog *help = nullptr;
    // The dialog may be a window of its own or a child in the shell, so both places are searched.
    // The visibility test skips a hidden dialog of the same name.
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("supportContactDialog") && w->isVisible()) help = qobject_cast<QDialog *>(w);
    if (!help) help = h.find<QDialog>(QStringLiteral("supportContactDialog"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QString::fromUtf8(lang.help));
    auto *note = help->findChild<QLabel *>(QStringLiteral("supportContactDialog_message"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QString::fromUtf8(lang.notAvailable)));
    help->reject();
    h.settle();
  }
}

// The account and security screens and their titles follow the same
// language; at 1024 px nothing on them overlaps.
TEST_F(NewUserShell, AccountAndSecurityScreensSpeakTheChosenLanguage) {
  // One screen and the state the user must be in to reach it. root names the widget the overlap
  // check is confined to, title the label compared with the entry of titles.
  struct Screen {
    const char *path;
    enum { signedOut, signedIn, awaitingSecondFactor } who;
    const char *root;
    const char *title;
    const char *titles[4];  // pl, en, fr, it
  };
  const Screen screens[] = {
      {"/auth/sign-up", Screen::signedOut, "signUpCard", "signUpTitle",
       {"Rejestracja parafii", "Parish registration", "Inscription de la paroisse", "Registrazione della parrocchia"}},
      {"/auth/verify-2fa", Screen::awaitingSecondFactor, "verify2faCard", "verify2faTitle",
       {"Weryfikacja dwuskładnikowa", "Two-factor verification", "Vérification à deux facteurs",
        "Verifica a due fattori"}},
      {"/security/settings", Screen::signedIn, "securitySettingsFrame", "securitySettingsTitle",
       {"Bezpieczeństwo i logowanie", "Security and sign-in", "Sécurité et connexion", "Sicurezza e accesso"}},
      {"/security/setup-2fa", Screen::signedIn, "setup2faFrame", "setup2faTitle",
       {"Konfiguracja 2FA", "2FA setup", "Configuration 2FA", "Configurazione 2FA"}},
  };
  // Four languages by four screens, each with a harness of its own, so no sign-in state carries
  // over from one screen to the next.
  for (int l = 0; l < 4; ++l) {
    const Language &lang = kLanguages[l];
    for (const Screen &screen : screens) {
      SCOPED_TRACE(std::string(lang.code) + " " + screen.path);
      ShellOptions o;
      o.drawOnceSettled = true;
      o.storedLanguage = QString::fromLatin1(lang.code);
      // signedIn needs no branch: the default options already have a user.
      if (screen.who == Screen::signedOut) o.user = std::nullopt;
      if (screen.who == Screen::awaitingSecondFactor) o.twoFactor = TwoFactorState::on;
      ShellHarness h(o);
      h.start(QSize(1024, 720));
      h.router().go(QString::fromLatin1(screen.path));
      h.settle();
      // A redirect to another page would otherwise show up as a missing title; this names the real
      // cause.
      ASSERT_EQ(h.router().location(), QString::fromLatin1(screen.path));
      auto *title = h.find<QLabel>(QString::fromLatin1(screen.title));
      ASSERT_NE(title, nullptr);
      EXPECT_EQ(title->text(), QString::fromUtf8(screen.titles[l]));
      auto *root = h.find<QWidget>(QString::fromLatin1(screen.root));
      ASSERT_NE(root, nullptr);
      EXPECT_EQ(overlappingTexts(root), QStringList());
      // section with -1 keeps what follows the last slash: /auth/sign-up in Polish is drawn as
      // new_user_sign-up_pl.
      h.render(QStringLiteral("new_user_%1_%2")
                   .arg(QString::fromLatin1(screen.path).section(QLatin1Char('/'), -1), QLatin1String(lang.code)));
    }
  }
}

// Linux has no command key; the parish chip shows because the parish switch exists.
TEST_F(NewUserShell, NoControlsThatDoNothingHere) {
  ShellHarness h;
  h.start(QSize(1380, 920));
  for (const QLabel *l : h.find<QWidget>(QStringLiteral("sideMenu"))->findChildren<QLabel *>())
    EXPECT_FALSE(l->text().contains(QStringLiteral("⌘"))) << l->text().toStdString();
  auto *chip = h.find<QWidget>(QStringLiteral("liquidParishSelector"));
  ASSERT_NE(chip, nullptr);
  EXPECT_TRUE(chip->isVisible());

  // Once the parish switch exists, the chip shows and opens it.
  QStringList opened;
  ShellHarness withSwitch;
  // The hook only notes that it was called. It is set before start, and the comparison with
  // exactly one entry fails if the click opens nothing or opens the dialog twice.
  shellHooks().showParishSwitchDialog = [&](QWidget *) { opened << QStringLiteral("switch"); };
  withSwitch.start(QSize(1380, 920));
  auto *shown = withSwitch.find<QWidget>(QStringLiteral("liquidParishSelector"));
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  TestInput::mouseClick(shown, Qt::LeftButton);
  EXPECT_EQ(opened, QStringList{QStringLiteral("switch")});
}
