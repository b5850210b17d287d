/*
 * Builds the whole page of one collection in the constructor, from the campaign copy the page
 * owns: a top bar, then a scrolled column with the summary, the two website codes, the
 * announcement if any, and the donor wall. The free helpers make the recurring pieces, and
 * campaignCodes supplies the codes to both the page and its embed dialog, so the two agree. No
 * widget is updated after construction, so a changed campaign needs a new page. Leaving is not
 * done here: the back button emits backRequested and the page's owner acts on it.
 */
#include "features/fundraising/presentation/pages/fundraising_detail_page.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/config/product_hosts.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/theme/app_theme.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/fundraising/domain/services/embed_codes.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Two of these colours are repeated further down as literals inside style sheets:
// rgba(16,185,129,...) behind the percent badge is kDetailGreen, and rgba(239,68,68,...) behind
// the heart is kDetailRed. Change both places together.
const QColor kDetailGreen(0x10, 0xB9, 0x81);
const QColor kDetailBlue(0x02, 0x84, 0xC7);
const QColor kDetailOrange(0xF5, 0x9E, 0x0B);
const QColor kDetailRed(0xEF, 0x44, 0x44);

// Rounds to whole units and adds no group separators: 1234.6 becomes "1235". The 'f' format also
// keeps large sums out of exponent form.
QString detailWhole(double amount) { return QString::number(amount, 'f', 0); }

// Plain text format is essential here, because one of the codes is HTML: with QLabel's automatic
// detection the tags could be rendered instead of shown. The text can be selected by mouse, so it
// can be copied by hand as well as with the button.
QLabel *detailCode(const QString &text, const char *name, bool small, bool bold, QWidget *parent = nullptr) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  // Unset options drop out as empty strings, so small without bold gives "font-family: monospace;
  // font-size: 8pt;".
  label->setStyleSheet(QStringLiteral("font-family: monospace;%1%2")
                           .arg(small ? QStringLiteral(" font-size: 8pt;") : QString(),
                                bold ? QStringLiteral(" font-weight: bold;") : QString()));
  return label;
}

QLabel *detailHeading(const QString &text, const char *name = nullptr) {
  auto *label = new QLabel(text);
  if (name) label->setObjectName(QLatin1String(name));
  label->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
  label->setWordWrap(true);
  return label;
}

// The summary, both code panels, the announcement and the empty-wall notice all pass through here,
// so a change to these values changes them together. Donor entries use a plain QFrame instead.
QWidget *glassPanel(QWidget *content) {
  return new GlassContainer(content, 16, 0, 0.7, QMargins(16, 16, 16, 16), QMargins());
}

// Without a code to copy the button still answers, with the reason there is none.
QPushButton *detailCopyButton(const QString &label, const char *name, const std::optional<QString> &text,
                              const QString &copied, QWidget *context, const QString &missing = QString()) {
  // The texts are captured by value in the click handler, because the click comes after the
  // caller's locals are gone.
  auto *button = new QPushButton(UiIcon(WidgetIcon::copy).icon(16, currentTheme().scheme.primary), label);
  button->setObjectName(QLatin1String(name));
  // Three cases: with a text the button copies it; without one but with a reason it stays enabled
  // and shows the reason; with neither it is disabled.
  button->setEnabled(text.has_value() || !missing.isEmpty());
  // The context is both the receiver of the connection and the anchor of the toast. When it is
  // destroyed Qt drops the connection, so the captured pointer is not used after that.
  QObject::connect(button, &QPushButton::clicked, context, [context, text, copied, missing] {
    if (!text) {
      SarvelToast::error(context, missing);
      return;
    }
    if (auto *clipboard = QGuiApplication::clipboard()) clipboard->setText(*text);
    SarvelToast::success(context, copied, SarvelToast::kLongMs);
  });
  return button;
}

// Why a campaign has no widget code: not yet stored under an identifier of
// the application's form, or no address of the parish panel configured.
QString missingComponentReason(const FundraisingCampaign &c) {
  // The identifier is checked first, so a campaign that lacks both a suitable identifier and a
  // host is reported as not yet saved.
  if (!isEmbeddableIdentifier(c.id))
    return QCoreApplication::translate("FundraisingDetailPage", "Kod modułu będzie dostępny po zapisaniu zbiórki.");
  // This is also the answer for a campaign that has a component code, so the result means
  // something only when the component is absent. Free functions have no tr(), hence the context
  // written out by hand.
  return QCoreApplication::translate("FundraisingDetailPage", "Nie można utworzyć kodu modułu: w ustawieniach programu brak adresu panelu parafii (PRODUCT_DASHBOARD_HOST).");
}

// The codes of a campaign whose identifier is of the application's form; none otherwise.
struct CampaignCodes {
  std::optional<QString> shortCode;
  std::optional<QString> component;
};

// The short code depends on the identifier alone, while the component also needs the dashboard
// host. One can therefore be present without the other, and callers must test each separately.
CampaignCodes campaignCodes(const FundraisingCampaign &c) {
  return {campaignShortCode(c.id), campaignHtmlComponent(c.id, productDashboardHost())};
}

}  // namespace

// Anonymity is tested before the name, so a name stored with an anonymous entry is not shown. A
// missing name and an empty one both end in the general word for a parishioner.
QString donorWallName(const DonorWallEntry &entry) {
  if (entry.isAnonymous) return QCoreApplication::translate("FundraisingDetailPage", "Anonimowy Darczyńca");
  const QString name = entry.displayName.value_or(QString());
  return name.isEmpty() ? QCoreApplication::translate("FundraisingDetailPage", "Parafianin") : name;
}

// The parameter is moved into campaign_ in the initialiser list, so the body must read campaign_
// and not campaign, which has been emptied by then.
FundraisingDetailPage::FundraisingDetailPage(FundraisingCampaign campaign, QWidget *parent)
    : QWidget(parent), campaign_(std::move(campaign)) {
  setObjectName(QLatin1StringView("FundraisingDetailPage"));
  // A plain QWidget paints no background of its own, and this page may lie on top of another;
  // without the fill the content below could show through.
  setAutoFillBackground(true);
  const ColorScheme &scheme = currentTheme().scheme;
  const CampaignCodes codes = campaignCodes(campaign_);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto *bar = new QHBoxLayout;
  bar->setContentsMargins(12, 8, 12, 8);
  auto *back = new QToolButton(this);
  back->setObjectName(QLatin1StringView("fundraisingDetailBack"));
  back->setText(QStringLiteral("←"));
  back->setToolButtonStyle(Qt::ToolButtonTextOnly);
  back->setAutoRaise(true);
  connect(back, &QToolButton::clicked, this, [this] { emit backRequested(); });
  bar->addWidget(back);
  auto *title = new QLabel(campaign_.title, this);
  title->setObjectName(QLatin1StringView("fundraisingDetailTitle"));
  // The title comes from the campaign's data, so it is shown literally, even when it contains
  // characters that look like markup.
  title->setTextFormat(Qt::PlainText);
  title->setWordWrap(true);
  title->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold;"));
  // The stretch gives the title all the spare width, which keeps the share button at the right
  // edge and leaves long titles room to wrap.
  bar->addWidget(title, 1);
  auto *share = new QToolButton(this);
  share->setObjectName(QLatin1StringView("fundraisingShare"));
  share->setIcon(UiIcon(WidgetIcon::send).icon(20, scheme.primary));
  share->setToolTip(QCoreApplication::translate("FundraisingDetailPage", "Udostępnij kod na stronę"));
  share->setAutoRaise(true);
  connect(share, &QToolButton::clicked, this, [this] { showEmbedDialog(); });
  bar->addWidget(share);
  layout->addLayout(bar);

  auto *scroll = new QScrollArea(this);
  // The body follows the width of the viewport, so the wrapping labels break their lines anew on a
  // resize.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *body = new QWidget;
  auto *column = new QVBoxLayout(body);
  column->setContentsMargins(24, 16, 24, 24);
  column->setSpacing(16);

  // Summary.
  auto *summary = new QWidget;
  auto *summaryColumn = new QVBoxLayout(summary);
  auto *summaryRow = new QHBoxLayout;
  auto *collected = new QVBoxLayout;
  auto *collectedLabel = new QLabel(QCoreApplication::translate("FundraisingDetailPage", "Zebrano dotychczas"));
  collectedLabel->setStyleSheet(QStringLiteral("color: %1;").arg(scheme.onSurfaceVariant.name()));
  collected->addWidget(collectedLabel);
  // The collected sum keeps two decimals while the goal below is rounded: 1234.5 against 5000
  // reads "1234.50 PLN" and "Cel: 5000 PLN".
  auto *amount = new QLabel(QString::number(campaign_.currentAmount, 'f', 2) + QStringLiteral(" PLN"));
  amount->setObjectName(QLatin1StringView("fundraisingCollected"));
  amount->setStyleSheet(QStringLiteral("font-size: 24pt; font-weight: bold; color: %1;").arg(scheme.primary.name()));
  collected->addWidget(amount);
  summaryRow->addLayout(collected, 1);
  // The percent sign belongs to the translated suffix, so a translation has to keep it.
  auto *badge = new QLabel(campaignProgressPercentText(campaign_) + QCoreApplication::translate("FundraisingDetailPage", "% celu"));
  badge->setObjectName(QLatin1StringView("fundraisingPercentBadge"));
  badge->setStyleSheet(QStringLiteral("background: rgba(16,185,129,0.15); color: %1; border-radius: 12px; "
                                      "padding: 6px 12px; font-weight: bold;")
                           .arg(kDetailGreen.darker(130).name()));
  summaryRow->addWidget(badge, 0, Qt::AlignTop);
  summaryColumn->addLayout(summaryRow);
  auto *progress = new QProgressBar;
  progress->setObjectName(QLatin1StringView("fundraisingProgress"));
  // QProgressBar counts in integers, so the fraction is scaled by 1000 for steps of a tenth of a
  // percent: 0.4567 becomes 457. The range must be set before the value, because a value outside
  // the current range is ignored and the default range ends at 100. For the same reason the
  // fraction has to lie between 0 and 1.
  progress->setRange(0, 1000);
  progress->setValue(int(std::lround(campaignProgress(campaign_) * 1000)));
  progress->setTextVisible(false);
  // The radius of 8 in the style sheet is half of this height, which gives the bar its round ends;
  // change both together.
  progress->setFixedHeight(16);
  progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; border-radius: 8px; background: rgba(%1,%2,%3,0.15); }"
                                         "QProgressBar::chunk { border-radius: 8px; background: %4; }")
                              .arg(scheme.primary.red())
                              .arg(scheme.primary.green())
                              .arg(scheme.primary.blue())
                              .arg(scheme.primary.name()));
  summaryColumn->addWidget(progress);
  auto *goalRow = new QHBoxLayout;
  auto *goal = new QLabel(QCoreApplication::translate("FundraisingDetailPage", "Cel: %1").arg(detailWhole(campaign_.goalAmount)) + QStringLiteral(" PLN"));
  goal->setObjectName(QLatin1StringView("fundraisingGoal"));
  goalRow->addWidget(goal, 1);
  auto *style = new QLabel(QCoreApplication::translate("FundraisingDetailPage", "Styl: %1").arg(campaign_.visualStyle));
  style->setObjectName(QLatin1StringView("fundraisingStyle"));
  style->setTextFormat(Qt::PlainText);
  style->setStyleSheet(QStringLiteral("font-size: 9pt; font-style: italic;"));
  goalRow->addWidget(style);
  summaryColumn->addLayout(goalRow);
  column->addWidget(glassPanel(summary));

  // Codes.
  column->addWidget(detailHeading(QCoreApplication::translate("FundraisingDetailPage", "Udostępnianie na stronie parafii")));
  auto *codesRow = new QHBoxLayout;
  codesRow->setSpacing(16);
  // The label and the copy button arrive without a parent and get one through the panel's layout,
  // so the caller need not delete them.
  const auto codePanel = [](UiIcon icon, const QColor &colour, const QString &heading, QLabel *code,
                                QPushButton *copy) {
    auto *panel = new QWidget;
    auto *panelColumn = new QVBoxLayout(panel);
    auto *headingRow = new QHBoxLayout;
    auto *iconLabel = new QLabel;
    iconLabel->setPixmap(icon.pixmap(20, colour));
    headingRow->addWidget(iconLabel);
    auto *headingLabel = new QLabel(heading);
    headingLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    headingRow->addWidget(headingLabel, 1);
    panelColumn->addLayout(headingRow);
    panelColumn->addWidget(code);
    // The stretch pushes the copy button to the bottom, so the buttons of the two neighbouring
    // panels line up although one code is longer than the other.
    panelColumn->addStretch();
    panelColumn->addWidget(copy, 0, Qt::AlignLeft);
    return glassPanel(panel);
  };
  // No reason for a missing code is passed here, so without a short code the label is empty and
  // the copy button is disabled.
  codesRow->addWidget(codePanel(WidgetIcon::document, kDetailBlue, QCoreApplication::translate("FundraisingDetailPage", "Kod na stronę parafii"),
                                detailCode(codes.shortCode.value_or(QString()), "fundraisingShortCode", false, false),
                                detailCopyButton(QCoreApplication::translate("FundraisingDetailPage", "Kopiuj kod"), "fundraisingCopyShortCode",
                                                 codes.shortCode, QCoreApplication::translate("FundraisingDetailPage", "Skopiowano kod zbiórki!"), this)),
                      1);
  // Here the reason is passed, so the button can be clicked even without a code and then explains
  // why there is none. The reason is worked out for every campaign but is used only when the
  // component is absent.
  codesRow->addWidget(codePanel(AppIcon::dns, kDetailOrange, QCoreApplication::translate("FundraisingDetailPage", "Moduł na stronę parafii"),
                                detailCode(codes.component.value_or(QString()), "fundraisingComponent", true, false),
                                detailCopyButton(QCoreApplication::translate("FundraisingDetailPage", "Kopiuj kod modułu"), "fundraisingCopyComponent",
                                                 codes.component, QCoreApplication::translate("FundraisingDetailPage", "Skopiowano kod modułu!"), this,
                                                 missingComponentReason(campaign_))),
                      1);
  column->addLayout(codesRow);

  // Announcement, when there is one.
  const QString announcement = campaign_.announcementScript.value_or(QString());
  // A missing script and an empty one are treated alike: neither the heading nor the panel is
  // created.
  if (!announcement.isEmpty()) {
    column->addWidget(detailHeading(QCoreApplication::translate("FundraisingDetailPage", "Wygenerowany apel na niedzielne msze"), "fundraisingAppealHeading"));
    auto *panel = new QWidget;
    auto *panelColumn = new QVBoxLayout(panel);
    auto *text = new QLabel(announcement);
    text->setObjectName(QLatin1StringView("fundraisingAnnouncement"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panelColumn->addWidget(text);
    // The string becomes an optional that holds a value, so this button is enabled and needs no
    // reason for a missing text.
    auto *copy = detailCopyButton(QCoreApplication::translate("FundraisingDetailPage", "Kopiuj na ogłoszenia"), "fundraisingCopyAnnouncement", announcement,
                                  QCoreApplication::translate("FundraisingDetailPage", "Skopiowano treść apelu!"), this);
    copy->setFlat(true);
    panelColumn->addWidget(copy, 0, Qt::AlignRight);
    column->addWidget(glassPanel(panel));
  }

  // Donor wall.
  column->addWidget(detailHeading(QCoreApplication::translate("FundraisingDetailPage", "Ściana Darczyńców i Intencji (%1)").arg(campaign_.donorWallEntries.size()),
                                  "fundraisingWallHeading"));
  // The heading above is shown even for an empty wall, with a count of 0, and this notice takes
  // the place of the entries.
  if (campaign_.donorWallEntries.isEmpty()) {
    auto *empty = new QLabel(
        QCoreApplication::translate("FundraisingDetailPage", "Brak wpłat online. Pierwsza wpłata pojawi się tutaj natychmiast po jej dokonaniu!"));
    empty->setObjectName(QLatin1StringView("fundraisingWallEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    column->addWidget(glassPanel(empty));
  }
  // Entries appear in the order the campaign holds them. Each card and its labels reuse the same
  // object names, so a lookup by name has to use findChildren and go through the results.
  for (const auto &entry : campaign_.donorWallEntries) {
    auto *card = new QFrame;
    card->setObjectName(QLatin1StringView("donorWallEntry"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(card);
    auto *heart = new QLabel;
    heart->setPixmap(UiIcon(AppIcon::favoriteBorder).pixmap(18, kDetailRed));
    // A square of 36 with a radius of 18 is drawn as a circle; the two numbers belong together.
    heart->setFixedSize(36, 36);
    heart->setAlignment(Qt::AlignCenter);
    heart->setStyleSheet(QStringLiteral("background: rgba(239,68,68,0.12); border-radius: 18px;"));
    row->addWidget(heart);
    auto *texts = new QVBoxLayout;
    auto *name = new QLabel(donorWallName(entry));
    name->setObjectName(QLatin1StringView("donorName"));
    // Names and intentions are free text from the entries, so both are shown literally and not
    // read as markup.
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(QStringLiteral("font-weight: bold;"));
    texts->addWidget(name);
    // An entry without an intention, or with an empty one, shows just the name and leaves no blank
    // line.
    const QString message = entry.messageOrIntention.value_or(QString());
    if (!message.isEmpty()) {
      auto *intention = new QLabel(QCoreApplication::translate("FundraisingDetailPage", "Intencja: \"") + message + QStringLiteral("\""));
      intention->setObjectName(QLatin1StringView("donorIntention"));
      intention->setTextFormat(Qt::PlainText);
      intention->setWordWrap(true);
      texts->addWidget(intention);
    }
    row->addLayout(texts, 1);
    // Gifts are rounded like the goal, so 149.7 reads "+150 PLN".
    auto *gift = new QLabel(QStringLiteral("+") + detailWhole(entry.amount) + QStringLiteral(" PLN"));
    gift->setObjectName(QLatin1StringView("donorAmount"));
    gift->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(kDetailGreen.name()));
    row->addWidget(gift);
    column->addWidget(card);
  }
  // On a short page the stretch takes the spare height, so the panels stay at the top instead of
  // spreading out.
  column->addStretch();
  // The body is handed over once its layout is in place, as QScrollArea requires, and from then on
  // the scroll area owns it.
  scroll->setWidget(body);
  layout->addWidget(scroll, 1);
}

// Works out the codes again and copies them, with the reason for a missing component, into the
// function that builds the dialog. That function does not touch the page or campaign_, and the
// returned route lets the caller follow the dialog.
ModalRoute *FundraisingDetailPage::showEmbedDialog() {
  const CampaignCodes codes = campaignCodes(campaign_);
  const QString missing = missingComponentReason(campaign_);
  return openPremiumDialog(
      this,
      [codes, missing](ModalRoute *route) -> QWidget * {
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        auto *shortLabel = new QLabel(QCoreApplication::translate("FundraisingDetailPage", "Kod krótki (WordPress / Joomla / CMS):"));
        shortLabel->setStyleSheet(QStringLiteral("font-weight: 600;"));
        column->addWidget(shortLabel);
        auto *shortBox = new QFrame;
        shortBox->setFrameShape(QFrame::StyledPanel);
        auto *shortRow = new QHBoxLayout(shortBox);
        shortRow->addWidget(detailCode(codes.shortCode.value_or(QString()), "embedShortCode", false, true), 1);
        auto *copyShort = new QToolButton;
        copyShort->setObjectName(QLatin1StringView("embedCopyShortCode"));
        copyShort->setIcon(UiIcon(WidgetIcon::copy).icon(18, currentTheme().scheme.primary));
        copyShort->setToolTip(QCoreApplication::translate("FundraisingDetailPage", "Kopiuj kod krótki"));
        // Without a short code this button is disabled, while the module's button below stays
        // enabled to give its reason.
        copyShort->setEnabled(codes.shortCode.has_value());
        // The button is its own receiver and toast anchor, so the handler lives exactly as long as
        // the button and does not involve the page.
        QObject::connect(copyShort, &QToolButton::clicked, copyShort, [copyShort, codes] {
          // Keeps the dereference below valid on its own, without relying on the disabled state.
          if (!codes.shortCode) return;
          if (auto *clipboard = QGuiApplication::clipboard()) clipboard->setText(*codes.shortCode);
          SarvelToast::success(copyShort, QCoreApplication::translate("FundraisingDetailPage", "Skopiowano kod do schowka"), SarvelToast::kLongMs);
        });
        shortRow->addWidget(copyShort);
        column->addWidget(shortBox);

        auto *moduleLabel = new QLabel(QCoreApplication::translate("FundraisingDetailPage", "Kod modułu HTML (dowolna strona www):"));
        moduleLabel->setStyleSheet(QStringLiteral("font-weight: 600;"));
        column->addWidget(moduleLabel);
        auto *moduleBox = new QFrame;
        moduleBox->setFrameShape(QFrame::StyledPanel);
        auto *moduleColumn = new QVBoxLayout(moduleBox);
        moduleColumn->addWidget(detailCode(codes.component.value_or(QString()), "embedComponent", true, false));
        // The context is the box inside the dialog and not the page, so the connection ends with
        // the dialog's content.
        auto *copyModule = detailCopyButton(QCoreApplication::translate("FundraisingDetailPage", "Kopiuj kod modułu"), "embedCopyComponent", codes.component,
                                            QCoreApplication::translate("FundraisingDetailPage", "Skopiowano kod modułu do schowka"), moduleBox, missing);
        copyModule->setFlat(true);
        moduleColumn->addWidget(copyModule, 0, Qt::AlignRight);
        column->addWidget(moduleBox);

        // The button closes the dialog by popping the route given to the builder, and it is passed
        // as an action of the dialog, not placed in the content column.
        auto *close = new LiquidHoverExpandButton(
            AppIcon::close, QCoreApplication::translate("FundraisingDetailPage", "Zamknij"), [route] { route->pop(); },
            LiquidHoverExpandButton::Options{std::nullopt, std::nullopt, std::nullopt, true, true, std::nullopt});
        close->setObjectName(QLatin1StringView("embedClose"));
        AppDialog::Params params;
        params.title = QCoreApplication::translate("FundraisingDetailPage", "Kod udostępnienia zbiórki");
        params.subtitle = QCoreApplication::translate("FundraisingDetailPage", "Integracja z witryną internetową parafii");
        params.icon = WidgetIcon::document;
        params.content = content;
        params.actions = std::vector<QWidget *>{close};
        params.width = 560;
        return new AppDialog(params);
      },
      QStringLiteral("fundraisingEmbed"));
}

}  // namespace sarvel
