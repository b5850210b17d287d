#include "features/parish_setup/presentation/widgets/steps/welcome_step.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "l10n/generated/app_localizations.h"
#include "core/widgets/app_icons.h"
#include "features/parish_setup/presentation/widgets/steps/setup_step_ui.h"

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
  badge->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(QColor(color.red(), color.green(), color.blue(), 30).name(QColor::HexArgb)));
  h->addWidget(badge, 0, Qt::AlignTop);
  auto *v = new QVBoxLayout;
  v->addWidget(setup_ui::label(title, row, {}, QStringLiteral("font-weight: 700;")));
  v->addWidget(setup_ui::label(text, row));
  h->addLayout(v, 1);
  return row;
}

}  // namespace

WelcomeStep::WelcomeStep(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("welcomeStep"));
  auto *outer = new QVBoxLayout(this);
  QVBoxLayout *body = nullptr;
  auto *card = setup_ui::card(this, {}, &body, QStringLiteral("welcomeCard"));
  auto *logo = new QLabel(card);
  logo->setObjectName(QStringLiteral("welcomeLogo"));
  logo->setFixedSize(80, 80);
  logo->setAlignment(Qt::AlignCenter);
  logo->setStyleSheet(QStringLiteral("border: 3px solid #c9a227; border-radius: 40px; background: white;"));
  const QPixmap image(QStringLiteral(":/images/sarvel.png"));
  if (!image.isNull())
    logo->setPixmap(image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    logo->setPixmap(iconPixmap(AppIcon::church, 40, palette().color(QPalette::Highlight)));
  body->addWidget(logo, 0, Qt::AlignHCenter);
  auto *title = setup_ui::label(tr4("Witaj w Systemie Kancelarii Sarvel", "Welcome to the Sarvel office system", "Bienvenue dans le système de secrétariat Sarvel", "Benvenuto nel sistema di segreteria Sarvel"), card, QStringLiteral("welcomeTitle"),
                                QStringLiteral("font-size: 22px; font-weight: 700; color: palette(highlight);"));
  title->setAlignment(Qt::AlignCenter);
  body->addWidget(title);
  auto *lead = setup_ui::label(
      tr4("Nowoczesny, bezpieczny i intuicyjny system wspierający codzienną posługę i zarządzanie parafią.", "A modern, safe and intuitive system for the daily ministry and running of the parish.", "Un système moderne, sûr et intuitif pour le ministère quotidien et la gestion de la paroisse.", "Un sistema moderno, sicuro e intuitivo per il ministero quotidiano e la gestione della parrocchia."), card);
  lead->setAlignment(Qt::AlignCenter);
  body->addWidget(lead);
  body->addWidget(welcomeTile(
      AppIcon::church, palette().color(QPalette::Highlight), tr4("Błyskawiczne odnalezienie parafii", "Find your parish at once", "Trouvez votre paroisse en un instant", "Trova subito la tua parrocchia"),
      tr4("Wpisz nazwę lub miejscowość – system automatycznie uzupełni dane adresowe, diecezję, dekanat, "
          "e-mail, telefon i stronę WWW z bazy 10 239 parafii w Polsce.",
          "Type the name or the town: the address, diocese, deanery, e-mail, telephone and website are filled in "
          "from the directory of 10,239 parishes in Poland.",
          "Saisissez le nom ou la localité : l'adresse, le diocèse, le doyenné, l'e-mail, le téléphone et le site "
          "sont remplis depuis l'annuaire des 10 239 paroisses de Pologne.",
          "Scrivi il nome o la località: indirizzo, diocesi, decanato, e-mail, telefono e sito vengono compilati "
          "dall'elenco delle 10.239 parrocchie in Polonia."),
      card));
  body->addWidget(welcomeTile(
      AppIcon::menuBook, QColor(0xc9, 0xa2, 0x27), tr4("Pieczęć, podpis i duszpasterze", "Seal, signature and clergy", "Sceau, signature et prêtres", "Timbro, firma e sacerdoti"),
      tr4("Skonfiguruj podpis proboszcza oraz zespół duszpasterski, aby automatycznie drukować gotowe "
          "metryki, zaświadczenia i pamiątki sakramentów.",
          "Set up the parish priest's signature and the clergy to print ready certificates and sacrament keepsakes.",
          "Configurez la signature du curé et l'équipe pastorale pour imprimer des actes, certificats et souvenirs "
          "de sacrements prêts.",
          "Configura la firma del parroco e il gruppo dei sacerdoti per stampare certificati e ricordi dei "
          "sacramenti pronti."),
      card));
  body->addWidget(setup_ui::infoBox(
      tr4("Kliknij „Dalej”, aby rozpocząć prostą konfigurację. Zajmie to mniej niż 2 minuty.", "Click “Next” to start a simple set-up. It takes less than 2 minutes.", "Cliquez sur « Suivant » pour commencer une configuration simple. Cela prend moins de 2 minutes.", "Fai clic su «Avanti» per iniziare una semplice configurazione. Ci vorranno meno di 2 minuti."), card,
      QStringLiteral("welcomeHint")));
  outer->addWidget(card);
  outer->addStretch(1);
}

}  // namespace sarvel
