/*
 * Lays out a fixed welcome page: one card with a round logo, a title, a lead sentence, two icon
 * tiles and a hint box. Everything is built once in the constructor and the page reads no parish
 * data and sends nothing back, so moving on is left to whoever hosts it. Colours taken from the
 * palette are read at that moment, and a later theme change does not recolour the icons.
 */
#include "features/parish_setup/presentation/widgets/steps/welcome_step.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "l10n/generated/app_localizations.h"
#include "core/widgets/visuals/app_icons.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

QWidget *welcomeTile(AppIcon icon, const QColor &color, const QString &title, const QString &text, QWidget *parent) {
  auto *row = new QWidget(parent);
  auto *h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  auto *badge = new QLabel(row);
  badge->setFixedSize(44, 44);
  badge->setAlignment(Qt::AlignCenter);
  badge->setPixmap(iconPixmap(icon, 24, color));
  // The badge uses the icon's own colour at alpha 30 of 255, about 12 percent. HexArgb puts the
  // alpha first, as Qt style sheets expect: #c9a227 becomes #1ec9a227.
  badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(QColor(color.red(), color.green(), color.blue(), 30).name(QColor::HexArgb)));
  h->addWidget(badge, 0, Qt::AlignTop);
  auto *v = new QVBoxLayout;
  v->addWidget(setup_ui::label(title, row, {}, QStringLiteral("font-weight: 700;")));
  v->addWidget(setup_ui::label(text, row));
  // The text column takes all the spare width, so the fixed badge stays at the left.
  h->addLayout(v, 1);
  return row;
}

}  // namespace

WelcomeStep::WelcomeStep(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("welcomeStep"));
  auto *outer = new QVBoxLayout(this);
  // The card hands back its inner layout through this pointer, and everything below is added
  // there, not to the outer layout.
  QVBoxLayout *body = nullptr;
  auto *card = setup_ui::card(this, {}, &body, QStringLiteral("welcomeCard"));
  auto *logo = new QLabel(card);
  logo->setObjectName(QStringLiteral("welcomeLogo"));
  logo->setFixedSize(80, 80);
  logo->setAlignment(Qt::AlignCenter);
  // A radius of 40 is half of the 80 pixel side, which turns the square label into a circle;
  // change both together.
  logo->setStyleSheet(QStringLiteral("border: 3px solid #c9a227; border-radius: 40px; background: white;"));
  const QPixmap image(QStringLiteral(":/images/sarvel.png"));
  // A picture that cannot be loaded gives a null pixmap, and the church icon takes its place.
  if (!image.isNull())
    logo->setPixmap(image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    logo->setPixmap(iconPixmap(AppIcon::church, 40, palette().color(QPalette::Highlight)));
  body->addWidget(logo, 0, Qt::AlignHCenter);
  auto *title = setup_ui::label(QCoreApplication::translate("WelcomeStep", "Witaj w Systemie Kancelarii Sarvel"), card, QStringLiteral("welcomeTitle"),
                                QStringLiteral("font-size: 22px; font-weight: 700; color: palette(highlight);"));
  title->setAlignment(Qt::AlignCenter);
  body->addWidget(title);
  auto *lead = setup_ui::label(
      QCoreApplication::translate("WelcomeStep", "Nowoczesny, bezpieczny i intuicyjny system wspierający codzienną posługę i zarządzanie parafią."), card);
  lead->setAlignment(Qt::AlignCenter);
  body->addWidget(lead);
  body->addWidget(welcomeTile(
      AppIcon::church, palette().color(QPalette::Highlight), QCoreApplication::translate("WelcomeStep", "Błyskawiczne odnalezienie parafii"),
      QCoreApplication::translate("WelcomeStep", "Wpisz nazwę lub miejscowość – system automatycznie uzupełni dane adresowe, diecezję, dekanat, "
          "e-mail, telefon i stronę WWW z bazy 10 239 parafii w Polsce."),
      card));
  body->addWidget(welcomeTile(
      AppIcon::menuBook, QColor(0xc9, 0xa2, 0x27), QCoreApplication::translate("WelcomeStep", "Pieczęć, podpis i duszpasterze"),
      QCoreApplication::translate("WelcomeStep", "Skonfiguruj podpis proboszcza oraz zespół duszpasterski, aby automatycznie drukować gotowe "
          "metryki, zaświadczenia i pamiątki sakramentów."),
      card));
  body->addWidget(setup_ui::infoBox(
      QCoreApplication::translate("WelcomeStep", "Kliknij „Dalej”, aby rozpocząć prostą konfigurację. Zajmie to mniej niż 2 minuty."), card,
      QStringLiteral("welcomeHint")));
  outer->addWidget(card);
  // The stretch takes the spare height, so the card stays at the top.
  outer->addStretch(1);
}

}  // namespace sarvel
