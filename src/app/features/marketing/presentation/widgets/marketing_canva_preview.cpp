/*
 * Shows the active draft as a mail-like card and offers the ways out of it: sending, an A4 PDF,
 * plain text for reading aloud and an embed code. The draft lives in the hub state, while view
 * mode, theme and the editing flag belong to this widget; a change to either side ends in
 * refresh(), which updates the toolbar and then calls rebuildCard(). The two edit fields are made
 * once and moved in and out of the card, and toggleEditing() writes them back to the hub. The
 * dialogs go through openCanvaDialog() and work on values taken when they open.
 */
#include "features/marketing/presentation/widgets/marketing_canva_preview.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cmath>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "core/utils/cross_platform_file_saver.h"
#include "features/marketing/data/marketing_backend_service.h"
#include "core/theme/sarvel_tokens.h"
#include "features/marketing/presentation/providers/marketing_hub_provider.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "platform/pdf/pdf_layout.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace mu = marketing_ui;
using Lhe = LiquidHoverExpandButton;

namespace {

// Whole amounts for the card and the PDF, rounded half away from zero: 12.5 gives "13". There is
// no grouping and no currency, which the callers add.
QString canvaWhole(double v) { return QString::number(static_cast<qlonglong>(std::llround(v))); }
// Converts to local time before the date is taken. At 23:30 UTC a computer two hours ahead is
// already on the next day, and that is the date the bulletin should carry.
QDate canvaToday() { return platform::system::nowUtc().toLocalTime().date(); }

// Wraps by default, because subjects and parish names of unknown length are put into these lines.
QLabel *boxLine(const QString &text, QColor colour = QColor(0x2D, 0x37, 0x48), int weight = 500) {
  auto *l = mu::text(text, 10, weight, colour);
  l->setWordWrap(true);
  return l;
}

// Frames the lines in a light shade of the tint: 8% opacity for the fill and 60 of 255, about 24%,
// for the border. The layout takes over the widgets in the list, so they must not be used in a
// second box.
QWidget *tintedBox(const QColor &tint, const QList<QWidget *> &lines) {
  auto *box = new QWidget;
  // Has the style sheet's background and border painted for this container. The selector with the
  // object name keeps that border off the lines inside.
  box->setAttribute(Qt::WA_StyledBackground, true);
  box->setObjectName(QStringLiteral("tintedBox"));
  QColor bg = tint;
  bg.setAlphaF(0.08);
  box->setStyleSheet(QStringLiteral("#tintedBox{background:%1;border:1px solid %2;border-radius:12px;}")
                         .arg(cssColor(bg), cssColor(QColor(tint.red(), tint.green(), tint.blue(), 60))));
  auto *l = new QVBoxLayout(box);
  l->setContentsMargins(12, 10, 12, 10);
  for (QWidget *w : lines) l->addWidget(w);
  return box;
}

// Opens a standard dialog; `actions` get the route to close it.
ModalRoute *openCanvaDialog(QWidget *context, const QString &title, const QString &subtitle, UiIcon icon, double width,
                            QWidget *content, const std::function<std::vector<QWidget *>(ModalRoute *)> &actions,
                            const QString &name) {
  // The builder copies its arguments, since the caller's references may be gone by the time it is
  // used. The buttons are made inside it because they need the route to close the dialog. The
  // content pointer is shared by those copies, so each call has to bring a newly made widget. The
  // name serves both as the route's name and as the dialog's object name.
  return openPremiumDialog(
      context,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = title;
        p.subtitle = subtitle;
        p.icon = icon;
        p.content = content;
        p.actions = actions(route);
        p.width = width;
        auto *d = new AppDialog(p);
        d->setObjectName(name);
        return d;
      },
      name);
}

// The theme's name in the interface language; the looks keep the Polish one.
QString themeLabelShown(const QString &label) {
  // Each label is written out again as a literal inside translate(), because the tools that
  // collect strings for translation read literals and cannot follow a variable. A renamed or added
  // theme label needs its own branch here.
  if (label == QStringLiteral("Klasyczny granat parafialny"))
    return QCoreApplication::translate("MarketingCanvaPreview", "Klasyczny granat parafialny");
  if (label == QStringLiteral("Maryjny (uroczystości Matki Bożej)"))
    return QCoreApplication::translate("MarketingCanvaPreview", "Maryjny (uroczystości Matki Bożej)");
  if (label == QStringLiteral("Wielki Post i Adwent"))
    return QCoreApplication::translate("MarketingCanvaPreview", "Wielki Post i Adwent");
  if (label == QStringLiteral("Okres zwykły")) return QCoreApplication::translate("MarketingCanvaPreview", "Okres zwykły");
  if (label == QStringLiteral("Zesłanie Ducha Świętego i męczennicy"))
    return QCoreApplication::translate("MarketingCanvaPreview", "Zesłanie Ducha Świętego i męczennicy");
  // A label without a branch is shown unchanged, so a new theme still has a name in the menu.
  return label;
}

}  // namespace

// Gives the card's maximum width in pixels for each mode. It is a ceiling and not a fixed size, so
// in a narrow window the card can still shrink below it.
int MarketingCanvaPreview::cardWidth(CanvaViewMode mode) {
  switch (mode) {
    case CanvaViewMode::desktop: return 560;
    case CanvaViewMode::mobile: return 340;
    case CanvaViewMode::printA4: return 640;
  }
  // Reached only by a value outside the three enumerators, for instance one cast from a number; it
  // gets the desktop width.
  return 560;
}

// Part of the bulletin and not of the interface, so it stays Polish in each language. The card,
// the print summary and the PDF share it, which keeps their date lines the same.
QString MarketingCanvaPreview::issueDate(const QDate &date) {
  return QStringLiteral("Wydanie: ") + marketingShortDate(date) + QStringLiteral(" r.");
}

// Builds the snippet from the configured site address. Being static and free of widget state, it
// gives the dialog and its copy button the same text.
QString MarketingCanvaPreview::embedCodeText() {
  QString site = MarketingBackendService::siteUrl();
  // The order of the two tests matters. An address with the plain http scheme first has its seven
  // leading characters replaced by the https scheme; if the second test ran first, it would put
  // https in front of the old scheme and leave both. An address without a scheme is only prefixed.
  if (site.startsWith(QLatin1String("http://"))) site = QStringLiteral("https://") + site.mid(7);
  if (!site.startsWith(QLatin1String("https://"))) site = QStringLiteral("https://") + site;
  return QStringLiteral("<!-- Sarvel Biuletyn i Zbiórka Parafialna Widget -->\n"
                        "<div id=\"sarvel-parish-connect-root\" data-parish=\"parish-main\"></div>\n"
                        "<script src=\"%1/embed/widget.js\" async></script>\n"
                        "<!-- Kod na stronę parafii: [sarvel_newsletter title=\"Biuletyn Parafialny\"] -->")
      .arg(site);
}

// The filled share of the card's progress track, between 0 and 1: 3000 of 12000 gives 0.25, and
// 15000 of 12000 gives 1. A draft without a goal is measured against 10000, and a goal of 0 or
// less gives 0 before any division.
double MarketingCanvaPreview::progressOf(const MarketingCampaign &d) {
  const double goal = d.goalAmount.value_or(10000);
  if (goal <= 0) return 0;
  return std::clamp(d.currentAmount.value_or(0) / goal, 0.0, 1.0);
}

// Static, with all of its input passed in, so the download task can call it even after the preview
// has been closed. The result is the finished PDF as bytes; writing it to a file is left to the
// caller.
QByteArray MarketingCanvaPreview::noticeBoardPdf(const QString &parishName, const MarketingCampaign &draft,
                                                 const QDate &date) {
  platform::pdf::PageSetup setup;
  setup.marginsMm = QMarginsF(20, 18, 20, 18);
  platform::pdf::PdfLayout pdf(setup);
  pdf.setFontFamily(SafePdfFontHelper::family());
  pdf.setDocumentTitle(draft.subject);
  pdf.addText(parishName.toUpper(), {15, true, Qt::AlignHCenter, QColor(0x10, 0x2C, 0x57)});
  pdf.addText(QStringLiteral("Oficjalny Biuletyn Parafialny"), {10, false, Qt::AlignHCenter, QColor(0x4A, 0x55, 0x68)});
  pdf.addSpacing(6);
  pdf.addText(draft.subject, {17, true, Qt::AlignLeft, QColor(0x1A, 0x20, 0x2C)});
  pdf.addText(issueDate(date), {9, false, Qt::AlignLeft, QColor(0x71, 0x80, 0x96)});
  pdf.addSpacing(5);
  // Blank lines separate paragraphs, and each one is followed by its own gap. "A\n\nB" gives two
  // paragraphs, while a single line break stays inside its paragraph.
  for (const QString &paragraph : draft.content.split(QStringLiteral("\n\n"))) {
    // Four line breaks in a row leave an empty piece between two paragraphs; skipping it avoids a
    // doubled gap. Trimming is only for this test, and the paragraph itself is printed with its
    // spaces.
    if (paragraph.trimmed().isEmpty()) continue;
    pdf.addText(paragraph, {11.5, false, Qt::AlignLeft, QColor(0x2D, 0x37, 0x48)});
    pdf.addSpacing(3);
  }
  // The same two types get the fundraising box in rebuildCard(), so the print and the card agree
  // on when money is mentioned.
  if (draft.type == MarketingCampaignType::fundraising || draft.type == MarketingCampaignType::recurringSupport) {
    pdf.addSpacing(4);
    pdf.addText(draft.targetGoalName.value_or(QStringLiteral("Cel zbiórki parafialnej")),
                {12, true, Qt::AlignLeft, QColor(0x55, 0x3C, 0x9A)});
    // Both amounts are put in by one arg() call. Missing values use the same defaults as the card,
    // 0 raised and a goal of 10000.
    pdf.addText(QStringLiteral("Zebrano: %1 zł • Cel: %2 zł")
                    .arg(canvaWhole(draft.currentAmount.value_or(0)), canvaWhole(draft.goalAmount.value_or(10000))),
                {10, false, Qt::AlignLeft, QColor(0x2D, 0x37, 0x48)});
  }
  return pdf.render();
}

// Makes the toolbar, the edit fields and the empty card once. Texts, colours and the card's
// content are left to refresh(), which runs at the end and again whenever the watched hub state
// changes.
MarketingCanvaPreview::MarketingCanvaPreview(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("marketingCanvaPreview"));
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral("#marketingCanvaPreview{background:#F4F6F9;border:1px solid #E2E8F0;border-radius:18px;}"));
  // A plain read() is enough for the first field texts; the subscription begins with the watch()
  // in refresh().
  const MarketingHubState initial = ref_.read(marketingHubProvider);
  // The fields start without a parent and outside any layout. rebuildCard() places them in the
  // card only while editing is on, so they must not be expected among the card's children at other
  // times.
  subjectField_ = new QLineEdit(initial.activeDraft.subject);
  subjectField_->setObjectName(QStringLiteral("canvaSubjectField"));
  contentField_ = new QPlainTextEdit(initial.activeDraft.content);
  contentField_->setObjectName(QStringLiteral("canvaContentField"));

  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(10, 10, 10, 10);
  root->setSpacing(8);

  auto *barHost = new QWidget;
  barHost->setStyleSheet(QStringLiteral("background:transparent;"));
  auto *bar = new QHBoxLayout(barHost);
  bar->setContentsMargins(4, 0, 4, 0);
  bar->setSpacing(6);
  eyeIcon_ = new QLabel;
  bar->addWidget(eyeIcon_);
  bar->addWidget(mu::text(QCoreApplication::translate("MarketingCanvaPreview", "Podgląd i wysyłka"), 11, 800));
  // The order of the entries has to follow the numeric values of CanvaViewMode, because refresh()
  // compares a button's position in modeButtons_ with the current mode cast to int. Swapping two
  // entries would highlight the wrong button.
  const std::pair<CanvaViewMode, QString> modes[] = {{CanvaViewMode::desktop, QStringLiteral("🖥")},
                                                     {CanvaViewMode::mobile, QStringLiteral("📱")},
                                                     {CanvaViewMode::printA4, QStringLiteral("📄")}};
  for (const auto &[mode, icon] : modes) {
    auto *b = new QPushButton(icon);
    b->setObjectName(QStringLiteral("viewMode_%1").arg(static_cast<int>(mode)));
    b->setFixedSize(32, 28);
    b->setCursor(Qt::PointingHandCursor);
    // A plain copy for the lambda, since capturing a structured binding directly is not accepted
    // by all compilers.
    const CanvaViewMode m = mode;
    connect(b, &QPushButton::clicked, this, [this, m] { setViewMode(m); });
    modeButtons_ << b;
    bar->addWidget(b);
  }
  themeChip_ = new QPushButton;
  themeChip_->setObjectName(QStringLiteral("themeChip"));
  themeChip_->setToolTip(QCoreApplication::translate("MarketingCanvaPreview", "Szata i kolor liturgiczny"));
  themeChip_->setCursor(Qt::PointingHandCursor);
  connect(themeChip_, &QPushButton::clicked, this, [this] {
    // Built anew on each click, so the check mark follows the current theme. It can live on the
    // stack because exec() returns only after the menu has closed.
    QMenu menu(this);
    for (LiturgicalTheme t : kLiturgicalThemes) {
      const auto &look = liturgicalThemeLook(t);
      QPixmap dot(12, 12);
      dot.fill(look.primaryColor);
      QAction *a = menu.addAction(QIcon(dot), themeLabelShown(look.label));
      a->setCheckable(true);
      a->setChecked(t == theme_);
      // The theme is captured by value, so each entry keeps its own one after the loop has moved
      // on.
      connect(a, &QAction::triggered, this, [this, t] { setTheme(t); });
    }
    // Maps the chip's lower left corner to screen coordinates, which makes the menu open directly
    // beneath it.
    menu.exec(themeChip_->mapToGlobal(QPoint(0, themeChip_->height())));
  });
  bar->addWidget(themeChip_);
  editToggle_ = new QPushButton;
  editToggle_->setObjectName(QStringLiteral("editToggle"));
  editToggle_->setCursor(Qt::PointingHandCursor);
  connect(editToggle_, &QPushButton::clicked, this, [this] { toggleEditing(); });
  bar->addWidget(editToggle_);
  auto *print = new Lhe(AppIcon::print, QCoreApplication::translate("MarketingCanvaPreview", "Druk A4"), [this] { showPrintNoticeDialog(); },
                        Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Drukuj na tablicę ogłoszeń (A4)")});
  print->setObjectName(QStringLiteral("printA4Button"));
  bar->addWidget(print);
  auto *pulpit = new Lhe(WidgetIcon::copy, QCoreApplication::translate("MarketingCanvaPreview", "Na ambonę"), [this] { copyForPulpit(); },
                         Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Kopiuj ogłoszenia na ambonę")});
  pulpit->setObjectName(QStringLiteral("pulpitButton"));
  bar->addWidget(pulpit);
  auto *embed = new Lhe(WidgetIcon::document, QCoreApplication::translate("MarketingCanvaPreview", "Kod WWW"), [this] { showEmbedCodeModal(); },
                        Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Kod widgetu na stronę WWW")});
  embed->setObjectName(QStringLiteral("embedCodeButton"));
  bar->addWidget(embed);
  bar->addStretch();
  // The 0 is a placeholder; the refresh() at the end of the constructor puts in the real number of
  // recipients before the panel is shown. The button is kept in a member for that reason.
  sendButton_ = new Lhe(WidgetIcon::send, QCoreApplication::translate("MarketingCanvaPreview", "Wyślij (%1)").arg(0), [this] { handleSend(); },
                        Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Wyślij biuletyn do parafian"), .isPrimary = true,
                                     .alwaysExpanded = true});
  sendButton_->setObjectName(QStringLiteral("canvaSendButton"));
  bar->addWidget(sendButton_);
  // The toolbar sits in its own scroll area, so in a narrow panel it scrolls sideways instead of
  // forcing a minimum width on the whole preview.
  auto *barScroll = new QScrollArea;
  barScroll->setWidget(barHost);
  barScroll->setWidgetResizable(true);
  barScroll->setFrameShape(QFrame::NoFrame);
  barScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  barScroll->setFixedHeight(52);
  barScroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  root->addWidget(barScroll);

  auto *previewHost = new QWidget;
  previewHost->setStyleSheet(QStringLiteral("background:transparent;"));
  auto *centre = new QHBoxLayout(previewHost);
  centre->setContentsMargins(6, 6, 6, 12);
  card_ = new QWidget;
  card_->setObjectName(QStringLiteral("canvaCard"));
  card_->setAttribute(Qt::WA_StyledBackground, true);
  card_->setStyleSheet(QStringLiteral("#canvaCard{background:white;border:1px solid #E2E8F0;border-radius:16px;}"));
  // Set directly the first time; later changes are animated by setViewMode().
  card_->setMaximumWidth(cardWidth(viewMode_));
  cardLayout_ = new QVBoxLayout(card_);
  cardLayout_->setContentsMargins(0, 0, 0, 0);
  cardLayout_->setSpacing(0);
  // The spacers have no stretch factor and the card has one, so the card grows first until it
  // meets its maximum width. What remains goes to the spacers on both sides and keeps it centred.
  // The top alignment stops a short card from being stretched to the full height.
  centre->addStretch();
  centre->addWidget(card_, 100, Qt::AlignTop);
  centre->addStretch();
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("canvaScroll"));
  scroll->setWidget(previewHost);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
  root->addWidget(scroll, 1);
  // Has to stay last: it uses the eye icon, the mode buttons, the chip, the send button and the
  // card layout, all of which are null or empty until they are made above.
  refresh();
}

// Changes the width gradually but the content at once: refresh() rebuilds the card with the new
// mode's margins and font sizes while the width is still moving.
void MarketingCanvaPreview::setViewMode(CanvaViewMode mode) {
  viewMode_ = mode;
  // Without a start value the animation begins at the card's present maximum, so desktop to mobile
  // runs from 560 to 340. The card owns the animation, which also deletes itself when it stops.
  auto *anim = new QPropertyAnimation(card_, "maximumWidth", card_);
  anim->setDuration(250);
  anim->setEasingCurve(QEasingCurve::OutCubic);
  anim->setEndValue(cardWidth(mode));
  anim->start(QAbstractAnimation::DeleteWhenStopped);
  refresh();
}

// The theme is held in this widget and not in the draft, so choosing one recolours the preview
// without changing the hub state.
void MarketingCanvaPreview::setTheme(LiturgicalTheme theme) {
  theme_ = theme;
  refresh();
}

// One button both opens and saves the editing. There is no path here that drops the typed text:
// leaving the mode stores both fields in the hub.
void MarketingCanvaPreview::toggleEditing() {
  if (isEditing_) {
    auto &hub = ref_.notifier(marketingHubProvider);
    // isEditing_ must stay true until both values are stored. The first update changes the hub
    // state and can bring on a refresh(); with the flag already off, that refresh would reset
    // contentField_ to the old draft, and the typed content would be lost before the second update
    // reads it.
    hub.updateDraftSubject(subjectField_->text());
    hub.updateDraftContent(contentField_->toPlainText());
    isEditing_ = false;
  } else {
    // The fields need no filling here, because each refresh() outside editing has kept them equal
    // to the draft.
    isEditing_ = true;
  }
  refresh();
}

// The one place where hub state and local state meet. It can run at any time, also while somebody
// is typing, so whatever it resets has to be guarded by isEditing_.
void MarketingCanvaPreview::refresh() {
  const MarketingHubState s = ref_.watch(marketingHubProvider);
  const auto &look = liturgicalThemeLook(theme_);
  // During editing the fields belong to the user, and a draft changed elsewhere, for example by a
  // chat answer, does not replace what is being typed. Outside editing they follow the draft.
  if (!isEditing_) {
    // Comparing first avoids setting equal text again, which would needlessly move the cursor and
    // clear the undo history.
    if (subjectField_->text() != s.activeDraft.subject) subjectField_->setText(s.activeDraft.subject);
    if (contentField_->toPlainText() != s.activeDraft.content) contentField_->setPlainText(s.activeDraft.content);
  }
  eyeIcon_->setPixmap(UiIcon(WidgetIcon::eye).pixmap(18, look.primaryColor, 2.0));
  for (int i = 0; i < modeButtons_.size(); ++i) {
    // The position in the list stands for the enumerator's number, which ties this loop to the
    // order in which the constructor made the buttons.
    const bool on = static_cast<int>(viewMode_) == i;
    modeButtons_[i]->setStyleSheet(on ? QStringLiteral("QPushButton{background:white;border:1px solid #CBD5E0;border-radius:8px;}")
                                      : QStringLiteral("QPushButton{background:transparent;border:none;border-radius:8px;color:#718096;}"));
  }
  themeChip_->setText(QStringLiteral("● ") + look.colorName + QStringLiteral(" ▾"));
  // Uses %1 twice with one arg() call, which fills both, so text and border get the same colour.
  themeChip_->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:1px solid %1;border-radius:13px;padding:4px 10px;"
                                           "background:white;font-weight:700;}")
                                .arg(look.primaryColor.name()));
  editToggle_->setText(isEditing_ ? QCoreApplication::translate("MarketingCanvaPreview", "✓ Zapisz zmiany") : QCoreApplication::translate("MarketingCanvaPreview", "✎ Edytuj ręcznie"));
  editToggle_->setStyleSheet(isEditing_ ? QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:13px;"
                                                         "padding:5px 12px;font-weight:700;}")
                                              .arg(mu::green().name())
                                        : QStringLiteral("QPushButton{background:white;color:#2D3748;border:1px solid #CBD5E0;"
                                                         "border-radius:13px;padding:5px 12px;}"));
  // The count is who the send reaches: the recorded consents, each address once.
  sendButton_->setLabel(QCoreApplication::translate("MarketingCanvaPreview", "Wyślij (%1)")
                            .arg(MarketingHubNotifier::consentedRecipients(s.subscribers).size()));
  // Comes after the fields have been brought up to date, since the rebuild may put those fields
  // into the card.
  rebuildCard(s);
}

// Fills the card from top to bottom: coloured band, body, the fundraising box for drafts that
// collect money, and footer. It replaces the content on each call, so no pointer to a label or
// button in the card may be kept.
void MarketingCanvaPreview::rebuildCard(const MarketingHubState &s) {
  // The two fields survive the rebuild: they hold the text being edited.
  subjectField_->setParent(nullptr);
  contentField_->setParent(nullptr);
  // Must stay below the two setParent(nullptr) calls. The fields are detached by then, so clearing
  // away the old body does not take them with it.
  mu::clearLayout(cardLayout_);
  const auto &look = liturgicalThemeLook(theme_);
  const bool mobile = viewMode_ == CanvaViewMode::mobile;
  // The side margin shared by band, body and footer, which keeps their left edges in line in each
  // mode.
  const int side = mobile ? 16 : 24;
  const MarketingCampaign &d = s.activeDraft;

  auto *band = new QWidget;
  band->setObjectName(QStringLiteral("canvaHeaderBand"));
  band->setAttribute(Qt::WA_StyledBackground, true);
  band->setStyleSheet(QStringLiteral("#canvaHeaderBand{background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 %1,stop:1 %2);"
                                     "border-top-left-radius:16px;border-top-right-radius:16px;}")
                          .arg(look.primaryColor.name(), look.secondaryColor.name()));
  auto *bl = new QVBoxLayout(band);
  bl->setContentsMargins(side, mobile ? 14 : 20, side, mobile ? 14 : 20);
  auto *nameRow = new QHBoxLayout;
  nameRow->addStretch();
  auto *church = new QLabel;
  const int iconSize = mobile ? 18 : 22;
  church->setFixedSize(iconSize + 12, iconSize + 12);
  church->setAlignment(Qt::AlignCenter);
  // Half of the side length as radius turns the square into a circle: 22 + 12 gives 34 with radius
  // 17, and on mobile 18 + 12 gives 30 with radius 15.
  church->setStyleSheet(QStringLiteral("background:rgba(255,255,255,0.18);border-radius:%1px;").arg((iconSize + 12) / 2));
  church->setPixmap(UiIcon(AppIcon::church).pixmap(iconSize, look.accentColor, 2.0));
  nameRow->addWidget(church);
  auto *parish = mu::text(s.parishName.toUpper(), mobile ? 13.5 : 15.5, 800, Qt::white);
  parish->setObjectName(QStringLiteral("canvaParishName"));
  parish->setWordWrap(true);
  parish->setAlignment(Qt::AlignCenter);
  nameRow->addWidget(parish);
  nameRow->addStretch();
  bl->addLayout(nameRow);
  auto *city = mu::text(s.parishCity + QStringLiteral(" • Oficjalny Biuletyn Parafialny"), mobile ? 11.5 : 12.5, 500,
                        QColor(255, 255, 255, 215));
  city->setObjectName(QStringLiteral("canvaCityLine"));
  city->setAlignment(Qt::AlignCenter);
  bl->addWidget(city);
  cardLayout_->addWidget(band);

  auto *body = new QWidget;
  auto *b = new QVBoxLayout(body);
  b->setContentsMargins(side, 16, side, 16);
  b->setSpacing(10);
  // The subject has two forms: the lasting input field while editing, or a label made for this
  // rebuild. The content further down is handled in the same way.
  if (isEditing_) {
    auto *label = mu::text(QCoreApplication::translate("MarketingCanvaPreview", "Temat wiadomości e-mail"), 9, 600, mu::muted());
    b->addWidget(label);
    subjectField_->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #CBD5E0;border-radius:8px;padding:6px;}"));
    b->addWidget(subjectField_);
    // Changing a widget's parent hides it, and the field was detached at the start of this
    // rebuild. Without show() it would stay invisible inside the card.
    subjectField_->show();
  } else {
    auto *subject = mu::text(d.subject, mobile ? 16.5 : 18.5, 800, QColor(0x1A, 0x20, 0x2C));
    subject->setObjectName(QStringLiteral("canvaSubject"));
    subject->setWordWrap(true);
    b->addWidget(subject);
  }
  auto *dateRow = new QHBoxLayout;
  auto *cal = new QLabel;
  cal->setPixmap(UiIcon(WidgetIcon::calendar).pixmap(14, mu::muted(), 2.0));
  dateRow->addWidget(cal);
  // The date is read from the clock at each rebuild and is not stored with the draft, so the card
  // shows the present day.
  dateRow->addWidget(mu::text(issueDate(canvaToday()), 9.5, 500, mu::muted()));
  auto *badge = mu::text(d.type == MarketingCampaignType::fundraising ? QStringLiteral("Zbiórka Celowa")
                                                                      : QStringLiteral("Biuletyn Parafialny"),
                         8.5, 700, QColor(0x4A, 0x55, 0x68));
  badge->setObjectName(QStringLiteral("canvaTypeBadge"));
  badge->setStyleSheet(QStringLiteral("color:#4A5568;background:#EDF2F7;border-radius:8px;padding:1px 8px;"));
  dateRow->addWidget(badge);
  dateRow->addStretch();
  b->addLayout(dateRow);
  auto *divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  divider->setStyleSheet(QStringLiteral("color:#E2E8F0;"));
  b->addWidget(divider);
  if (isEditing_) {
    b->addWidget(mu::text(QCoreApplication::translate("MarketingCanvaPreview", "Treść wiadomości"), 9, 600, mu::muted()));
    // Room for eight lines of text plus 16 pixels, whatever the font: a line spacing of 17 gives
    // 152. The field can still grow beyond that.
    contentField_->setMinimumHeight(contentField_->fontMetrics().lineSpacing() * 8 + 16);
    contentField_->setStyleSheet(QStringLiteral("QPlainTextEdit{border:1px solid #CBD5E0;border-radius:8px;padding:6px;}"));
    b->addWidget(contentField_);
    contentField_->show();
  } else {
    auto *content = new QLabel;
    content->setObjectName(QStringLiteral("canvaContent"));
    content->setTextFormat(Qt::RichText);
    content->setWordWrap(true);
    QFont f = content->font();
    // Gives 10.875 points on mobile and 11.625 in the other two modes.
    f.setPointSizeF(mobile ? 14.5 * 0.75 : 15.5 * 0.75);
    content->setFont(f);
    // The text is escaped before the line breaks become tags; in the other order the inserted tags
    // would be escaped too and show as text. "a<b", a line break and "c" turn into "a&lt;b<br>c",
    // so markup typed into a draft stays visible as characters.
    content->setText(QStringLiteral("<div style=\"line-height:160%;color:#2D3748;\">") +
                     d.content.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</div>"));
    content->setStyleSheet(QStringLiteral("background:transparent;"));
    b->addWidget(content);
  }
  cardLayout_->addWidget(body);

  // Drafts of other types go straight from body to footer, so the objects named below exist only
  // for these two types.
  if (d.type == MarketingCampaignType::fundraising || d.type == MarketingCampaignType::recurringSupport) {
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("canvaFundraisingBox"));
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(QStringLiteral("#canvaFundraisingBox{background:#FAF5FF;border:1px solid #E9D8FD;border-radius:12px;}"));
    auto *fl = new QVBoxLayout(box);
    fl->setContentsMargins(14, 12, 14, 12);
    fl->addWidget(mu::text(QStringLiteral("🤝 ") + d.targetGoalName.value_or(QStringLiteral("Cel zbiórki parafialnej")), 11, 800,
                           QColor(0x55, 0x3C, 0x9A)));
    auto *amounts = new QHBoxLayout;
    auto *raised = mu::text(QStringLiteral("Zebrano: ") + canvaWhole(d.currentAmount.value_or(0)) + QStringLiteral(" zł"), 9.5, 600);
    raised->setObjectName(QStringLiteral("canvaRaised"));
    amounts->addWidget(raised);
    amounts->addStretch();
    auto *goal = mu::text(QStringLiteral("Cel: ") + canvaWhole(d.goalAmount.value_or(10000)) + QStringLiteral(" zł"), 9.5, 600);
    goal->setObjectName(QStringLiteral("canvaGoal"));
    amounts->addWidget(goal);
    fl->addLayout(amounts);
    auto *track = new QWidget;
    track->setObjectName(QStringLiteral("canvaProgress"));
    // Keeps the exact share on the widget, where it can be read without taking the style sheet
    // apart.
    track->setProperty("progress", progressOf(d));
    track->setFixedHeight(8);
    track->setAttribute(Qt::WA_StyledBackground, true);
    const double p = progressOf(d);
    // Draws the bar as a gradient with two stops so close together that the edge looks sharp. For
    // 0.25 the purple ends at 0.2499 and the grey begins at 0.2501. The limits keep both stops
    // within 0 and 1 for an empty or a full bar. arg() writes a decimal point in any language, as
    // the style sheet needs.
    track->setStyleSheet(QStringLiteral("#canvaProgress{border-radius:4px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,"
                                        "stop:0 #6B46C1,stop:%1 #6B46C1,stop:%2 #E2E8F0,stop:1 #E2E8F0);}")
                             .arg(std::max(0.0, p - 0.0001))
                             .arg(std::min(1.0, p + 0.0001)));
    fl->addWidget(track);
    auto *buttons = new QHBoxLayout;
    // An entry without a number stands for a free amount, for which the dialog suggests its own
    // default. The optional also selects the look: outlined for a fixed sum, filled for the free
    // one.
    const std::pair<QString, std::optional<int>> offers[] = {{QStringLiteral("Ofiara 20 zł"), 20},
                                                             {QStringLiteral("Ofiara 50 zł"), 50},
                                                             {QStringLiteral("BLIK / Online"), std::nullopt}};
    for (const auto &[label, amount] : offers) {
      auto *o = new QPushButton(label);
      o->setObjectName(QStringLiteral("offerButton"));
      o->setCursor(Qt::PointingHandCursor);
      o->setStyleSheet(amount ? QStringLiteral("QPushButton{border:1px solid #6B46C1;color:#553C9A;background:white;border-radius:8px;padding:6px;}")
                              : QStringLiteral("QPushButton{border:none;color:white;background:#6B46C1;border-radius:8px;padding:6px;font-weight:700;}"));
      // Copied for the same reason as the view mode in the constructor: the lambda captures an
      // ordinary variable instead of a structured binding.
      const std::optional<int> a = amount;
      connect(o, &QPushButton::clicked, this, [this, a] { showOfferingPreviewDialog(a); });
      buttons->addWidget(o, 1);
    }
    fl->addLayout(buttons);
    auto *account = mu::text(QStringLiteral("Konto parafii: ") + s.parishAccountNumber, 9, 500, QColor(0x4A, 0x55, 0x68));
    account->setFont(QFont(QStringLiteral("monospace"), 9));
    fl->addWidget(account);
    // The card's layout has no margins, so that band and footer reach its edges. This wrapper
    // gives the box its own distance from the sides and from the footer.
    auto *wrap = new QWidget;
    auto *wl = new QVBoxLayout(wrap);
    wl->setContentsMargins(mobile ? 14 : 20, 0, mobile ? 14 : 20, 14);
    wl->addWidget(box);
    cardLayout_->addWidget(wrap);
  }

  auto *footer = new QWidget;
  footer->setObjectName(QStringLiteral("canvaFooter"));
  footer->setAttribute(Qt::WA_StyledBackground, true);
  footer->setStyleSheet(QStringLiteral("#canvaFooter{background:#F7FAFC;border-top:1px solid #E2E8F0;"
                                       "border-bottom-left-radius:16px;border-bottom-right-radius:16px;}"));
  auto *fo = new QVBoxLayout(footer);
  fo->setContentsMargins(side, 12, side, 14);
  auto *made = mu::text(QStringLiteral("Wiadomość wygenerowana przez Sarvel (") + MarketingBackendService::siteUrl() +
                            QStringLiteral(") na zlecenie Parafii pw. ") + s.parishName,
                        8.5, 400, QColor(0x71, 0x80, 0x96));
  // Starts from the label's own font, so the size chosen in mu::text() is kept and only the slant
  // is added.
  QFont italic = made->font();
  italic.setItalic(true);
  made->setFont(italic);
  made->setWordWrap(true);
  made->setAlignment(Qt::AlignCenter);
  fo->addWidget(made);
  auto *consent = mu::text(QStringLiteral("Otrzymujesz tę wiadomość, ponieważ wyraziłeś zgodę na biuletyn parafialny."), 8.5, 400,
                           QColor(0x71, 0x80, 0x96));
  consent->setWordWrap(true);
  consent->setAlignment(Qt::AlignCenter);
  fo->addWidget(consent);
  auto *unsubscribe = new QPushButton(QStringLiteral("Wypisz się z newslettera (Rezygnacja)"));
  unsubscribe->setObjectName(QStringLiteral("unsubscribeLink"));
  unsubscribe->setCursor(Qt::PointingHandCursor);
  unsubscribe->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:#2B6CB0;text-decoration:underline;}"));
  // In the preview the link only shows a notice; no subscriber is changed.
  connect(unsubscribe, &QPushButton::clicked, this,
          [this] { mu::notice(this, QCoreApplication::translate("MarketingCanvaPreview", "Podgląd aktywnego linku rezygnacji (unsubscribe).")); });
  fo->addWidget(unsubscribe, 0, Qt::AlignHCenter);
  cardLayout_->addWidget(footer);
}

// Takes the saved draft from the hub and not the edit fields, so changes still being typed are
// left out until toggleEditing() has stored them. Subject and content are joined by a blank line.
void MarketingCanvaPreview::copyForPulpit() {
  const MarketingCampaign d = ref_.read(marketingHubProvider).activeDraft;
  QApplication::clipboard()->setText(d.subject + QStringLiteral("\n\n") + d.content);
  mu::notice(this, QCoreApplication::translate("MarketingCanvaPreview", "Skopiowano treść ogłoszeń do schowka!"), mu::success);
}

// Checks that there is somebody to write to, then asks, and sends only from the confirm button.
// What goes out is the hub's draft, not text still open in the edit fields.
void MarketingCanvaPreview::handleSend() {
  const MarketingHubState s = ref_.read(marketingHubProvider);
  // An empty list and a list without consents are told apart because the remedy differs: adding
  // people in the first case, recording consents in the second.
  if (s.subscribers.empty()) {
    mu::notice(this, QCoreApplication::translate("MarketingCanvaPreview", "Brak odbiorców na liście wysyłkowej. Dodaj odbiorców lub zaimportuj ich z kartoteki parafialnej."));
    return;
  }
  // Addresses offered without a recorded consent are not mailed, so they are not counted.
  const int n = int(MarketingHubNotifier::consentedRecipients(s.subscribers).size());
  if (n == 0) {
    mu::notice(this, QCoreApplication::translate("MarketingCanvaPreview", "Żaden odbiorca na liście nie ma zapisanej zgody RODO. Uzupełnij zgody w zakładce odbiorców."));
    return;
  }
  const auto &look = liturgicalThemeLook(theme_);
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *question = mu::text(QCoreApplication::translate("MarketingCanvaPreview", "Czy na pewno chcesz wysłać tę wiadomość do %1 aktywnych odbiorców parafii?").arg(n), 10.5, 600);
  question->setWordWrap(true);
  l->addWidget(question);
  l->addWidget(tintedBox(look.primaryColor, {boxLine(QCoreApplication::translate("MarketingCanvaPreview", "• Temat: \"") + s.activeDraft.subject + QStringLiteral("\"")),
                                             boxLine(QCoreApplication::translate("MarketingCanvaPreview", "• Szata graficzna: %1").arg(themeLabelShown(look.label))),
                                             boxLine(QCoreApplication::translate("MarketingCanvaPreview", "• Zgodność z RODO i stopka Sarvel: Tak (100%)"), mu::green(), 700)}));
  // The confirm button may be pressed after the preview has been destroyed, so its lambda holds a
  // guarded pointer and not this.
  QPointer<MarketingCanvaPreview> self(this);
  openCanvaDialog(
      this, QCoreApplication::translate("MarketingCanvaPreview", "Potwierdzenie wysyłki"), QCoreApplication::translate("MarketingCanvaPreview", "Wysyłka biuletynu do bazy parafian"), WidgetIcon::send, 520,
      content,
      [self, n](ModalRoute *route) -> std::vector<QWidget *> {
        auto *cancel = new QPushButton(QCoreApplication::translate("MarketingCanvaPreview", "Anuluj"));
        cancel->setObjectName(QStringLiteral("sendCancel"));
        QObject::connect(cancel, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *confirm = new Lhe(
            WidgetIcon::send, QCoreApplication::translate("MarketingCanvaPreview", "Zatwierdź i wyślij"),
            [self, route, n] {
              // Closes the dialog first, so the question cannot be confirmed a second time while
              // the sending is under way.
              route->pop();
              if (!self) return;
              // View and count are parameters and not captures, because the coroutine outlives the
              // lambda object it was started from. The first use of view needs no test of its own:
              // self was checked just before, and nothing is awaited in between.
              platform::state::detach([](QPointer<MarketingCanvaPreview> view, int count) -> QCoro::Task<> {
                auto sending = view->ref_.notifier(marketingHubProvider).sendCampaign();
                const bool sent = co_await sending;
                // The preview can disappear during the sending. The campaign is handled by the hub
                // in any case; only the message is dropped.
                if (!view) co_return;
                // The result decides the message, so success is announced only when the notifier
                // reports that the bulletin was sent.
                if (sent)
                  mu::notice(view, QCoreApplication::translate("MarketingCanvaPreview", "Biuletyn został pomyślnie wysłany do %1 parafian!").arg(count), mu::success);
                else
                  mu::notice(view, QCoreApplication::translate("MarketingCanvaPreview", "Biuletyn nie został wysłany: żaden kanał pocztowy go nie przyjął (symulacja lokalna)."),
                             mu::failure);
              }(self, n));
            },
            Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Wyślij biuletyn do parafian"), .isPrimary = true, .alwaysExpanded = true});
        confirm->setObjectName(QStringLiteral("sendConfirm"));
        return {cancel, confirm};
      },
      QStringLiteral("sendConfirmDialog"));
}

// Takes parish name, draft and date once and passes copies on, so the PDF matches the summary in
// the dialog even if the draft changes or midnight passes while it is open.
void MarketingCanvaPreview::showPrintNoticeDialog() {
  const MarketingHubState s = ref_.read(marketingHubProvider);
  const MarketingCampaign draft = s.activeDraft;
  const QDate date = canvaToday();
  auto *summary = tintedBox(QColor(0x1A, 0x36, 0x5D), {boxLine(QCoreApplication::translate("MarketingCanvaPreview", "Parafia: %1").arg(s.parishName), QColor(0x1A, 0x20, 0x2C), 800),
                                                       boxLine(QCoreApplication::translate("MarketingCanvaPreview", "Tytuł: %1").arg(draft.subject)),
                                                       boxLine(issueDate(date), mu::muted())});
  QPointer<MarketingCanvaPreview> self(this);
  const QString parishName = s.parishName;
  openCanvaDialog(
      this, QCoreApplication::translate("MarketingCanvaPreview", "Druk na tablicę ogłoszeń"), QCoreApplication::translate("MarketingCanvaPreview", "Format A4 do gabloty lub kruchty kościoła"), AppIcon::print,
      500, summary,
      [self, parishName, draft, date](ModalRoute *route) -> std::vector<QWidget *> {
        auto *close = new QPushButton(QCoreApplication::translate("MarketingCanvaPreview", "Zamknij"));
        QObject::connect(close, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *download = new Lhe(
            WidgetIcon::download, QCoreApplication::translate("MarketingCanvaPreview", "Pobierz PDF (A4)"),
            [self, route, parishName, draft, date] {
              // The dialog is guarded as well as the preview, since the user can close either
              // while the file is being saved. The remaining values are copied into the coroutine
              // and need neither of them.
              platform::state::detach([](QPointer<MarketingCanvaPreview> view, QPointer<ModalRoute> r, QString parish,
                                         MarketingCampaign d, QDate day) -> QCoro::Task<> {
                // Rendered in full before the save begins, so the saver is given finished bytes
                // and the draft is not looked at again.
                const QByteArray bytes = noticeBoardPdf(parish, d, day);
                auto saving = CrossPlatformFileSaver::saveBytes(bytes, QStringLiteral("Biuletyn_A4.pdf"), {QStringLiteral("pdf")},
                                                                QStringLiteral("application/pdf"));
                const std::optional<QString> path = co_await saving;
                // Closes the dialog whether or not a file was written. The notice needs a path as
                // well, so a save that gives none ends without a success message.
                if (r) r->pop();
                if (view && path)
                  mu::notice(view, QCoreApplication::translate("MarketingCanvaPreview", "Przygotowano wydruk PDF biuletynu A4 do pobrania!"), mu::success);
              }(self, route, parishName, draft, date));
            },
            Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Pobierz plik PDF"), .isPrimary = true, .alwaysExpanded = true});
        download->setObjectName(QStringLiteral("downloadPdf"));
        return {close, download};
      },
      QStringLiteral("printNoticeDialog"));
}

// Shows the snippet for copying by hand or by button. It depends only on the site address, not on
// the draft, the theme or the view mode.
void MarketingCanvaPreview::showEmbedCodeModal() {
  auto *code = new QTextBrowser;
  code->setObjectName(QStringLiteral("embedCodeText"));
  // Set as plain text, so the browser widget shows the tags of the snippet as characters instead
  // of interpreting them as HTML.
  code->setPlainText(embedCodeText());
  code->setReadOnly(true);
  code->setFixedHeight(120);
  code->setStyleSheet(QStringLiteral("QTextBrowser{background:#1A202C;color:#68D391;font-family:monospace;border-radius:10px;padding:8px;}"));
  QPointer<MarketingCanvaPreview> self(this);
  openCanvaDialog(
      this, QCoreApplication::translate("MarketingCanvaPreview", "Kod modułu na stronę www"),
      QCoreApplication::translate("MarketingCanvaPreview", "Wklej ten kod na stronę parafii, aby automatycznie zbierać zgłoszenia parafian"), WidgetIcon::document, 560, code,
      [self](ModalRoute *route) -> std::vector<QWidget *> {
        auto *copy = new Lhe(
            WidgetIcon::copy, QCoreApplication::translate("MarketingCanvaPreview", "Kopiuj kod"),
            [self, route] {
              // Asks for the text again instead of reading it from the widget, so the clipboard
              // gets the snippet unchanged by the display. This works without the preview, which
              // is needed only for the notice.
              QApplication::clipboard()->setText(embedCodeText());
              route->pop();
              if (self) mu::notice(self, QCoreApplication::translate("MarketingCanvaPreview", "Skopiowano kod widgetu do schowka!"), mu::success);
            },
            Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Skopiuj kod widgetu do schowka"), .isPrimary = true, .alwaysExpanded = true});
        copy->setObjectName(QStringLiteral("copyEmbedCode"));
        auto *close = new QPushButton(QCoreApplication::translate("MarketingCanvaPreview", "Zamknij"));
        QObject::connect(close, &QPushButton::clicked, route, [route] { route->pop(); });
        return {copy, close};
      },
      QStringLiteral("embedCodeDialog"));
}

// Shows what a parishioner would see after clicking an offer in the bulletin. The buttons of the
// fundraising box pass 20, 50 or no amount.
void MarketingCanvaPreview::showOfferingPreviewDialog(std::optional<int> amount) {
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *intro = mu::text(QCoreApplication::translate("MarketingCanvaPreview", "Tak wygląda formularz wpłaty dla parafianina po kliknięciu w link w biuletynie:"), 10);
  intro->setWordWrap(true);
  l->addWidget(intro);
  l->addWidget(mu::text(QCoreApplication::translate("MarketingCanvaPreview", "Kwota ofiary (PLN)"), 9, 600, mu::muted()));
  // An offer without a fixed sum starts at 100; the 20 button opens the field with "20". The value
  // can be changed before the simulation.
  auto *field = new QLineEdit(QString::number(amount.value_or(100)));
  field->setObjectName(QStringLiteral("offeringAmount"));
  field->addAction(QIcon(), QLineEdit::LeadingPosition);
  field->setPlaceholderText(QStringLiteral("PLN"));
  field->setTextMargins(0, 0, 0, 0);
  auto *amountRow = new QHBoxLayout;
  amountRow->addWidget(mu::text(QStringLiteral("PLN "), 10, 700));
  amountRow->addWidget(field, 1);
  l->addLayout(amountRow);
  l->addWidget(tintedBox(mu::violet(), {boxLine(QCoreApplication::translate("MarketingCanvaPreview", "• Płatność: BLIK / Szybki Przelew")),
                                        boxLine(QCoreApplication::translate("MarketingCanvaPreview", "• Bezpośrednio na rachunek parafii")),
                                        boxLine(QCoreApplication::translate("MarketingCanvaPreview", "• Automatyczne podziękowanie i potwierdzenie"), mu::green(), 700)}));
  QPointer<MarketingCanvaPreview> self(this);
  // The field belongs to the dialog, not to the preview, so it gets its own guarded pointer.
  QPointer<QLineEdit> amountField(field);
  openCanvaDialog(
      this, QCoreApplication::translate("MarketingCanvaPreview", "Wsparcie online / BLIK"), QCoreApplication::translate("MarketingCanvaPreview", "Podgląd formularza wpłaty dla parafianina"),
      AppIcon::volunteerActivism, 480, content,
      [self, amountField](ModalRoute *route) -> std::vector<QWidget *> {
        auto *close = new QPushButton(QCoreApplication::translate("MarketingCanvaPreview", "Zamknij"));
        QObject::connect(close, &QPushButton::clicked, route, [route] { route->pop(); });
        auto *simulate = new Lhe(
            WidgetIcon::timer, QCoreApplication::translate("MarketingCanvaPreview", "Symuluj wpłatę BLIK"),
            [self, route, amountField] {
              // Read before pop(), because closing the dialog can take the field with it and the
              // message still needs the amount. If the field is gone already, the text is empty.
              const QString typed = amountField ? amountField->text() : QString();
              route->pop();
              // The simulation ends with this message: no payment is started, and the draft's
              // raised amount stays as it was.
              if (self)
                mu::notice(self, QCoreApplication::translate("MarketingCanvaPreview", "Symulacja wpłaty %1 zł zakończona pomyślnie!").arg(typed), mu::success);
            },
            Lhe::Options{.tooltip = QCoreApplication::translate("MarketingCanvaPreview", "Symulacja płatności"), .isPrimary = true, .alwaysExpanded = true});
        simulate->setObjectName(QStringLiteral("simulateBlik"));
        return {close, simulate};
      },
      QStringLiteral("offeringPreviewDialog"));
}

}  // namespace sarvel
