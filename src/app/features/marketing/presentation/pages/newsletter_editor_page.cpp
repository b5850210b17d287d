/*
 * Edits a newsletter as a list of block cards, keeps recipients and a history, and can fill the
 * editor from loose notes. Blocks live in newsletterEditorProvider: the toolbox, the cards and the
 * generator change them through its notifier, and refreshBlocks redraws the cards when ids, types
 * or order differ. Recipients and history are kept in the page's own lists and redrawn after a
 * change. The builders must run before the refresh methods, which use the widgets they create.
 * Actions that tear down the widget they came from are queued until its signal has returned.
 */
#include "features/marketing/presentation/pages/newsletter_editor_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/layout/wrap_layout.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/layout/responsive.h"
#include "features/marketing/data/marketing_backend_service.h"
#include "features/marketing/domain/entities/marketing_campaign.h"
#include "features/marketing/domain/services/announcements_ai_service.h"
#include "features/marketing/presentation/providers/newsletter_editor_provider.h"
#include "features/marketing/presentation/widgets/marketing_ui.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace mu = marketing_ui;
using Lhe = LiquidHoverExpandButton;

namespace {

// Local time, because the date decides the day and the Sunday: Sunday 22:30 UTC is already Monday
// 00:30 at UTC+2, and announcementsDate then picks the following Sunday.
QDateTime editorNow() { return platform::system::nowUtc().toLocalTime(); }

// One "id:type" entry per block, in order. The text is not part of it, so refreshBlocks can
// compare two such lists to tell a change of cards from mere typing.
QStringList structureOf(const NewsletterBlocks &blocks) {
  QStringList out;
  for (const auto &b : blocks) out << blockId(b) + QLatin1Char(':') + blockTypeName(blockType(b));
  return out;
}

// Gives an empty string when the key is absent, and turns a number into text, as for the
// recipients count stored as int in a history entry.
QString recipientText(const QVariantMap &r, const char *key) { return r.value(QLatin1String(key)).toString(); }

}  // namespace

const QStringList &NewsletterEditorPage::recipientGroups() {
  // Stored under their Polish names; the form shows them in the interface language.
  static const QStringList groups = {QStringLiteral(QT_TRANSLATE_NOOP("NewsletterEditorPage", "Rada Parafialna")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("NewsletterEditorPage", "Schola")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("NewsletterEditorPage", "Lektorzy")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("NewsletterEditorPage", "Żywy Różaniec")),
                                     QStringLiteral(QT_TRANSLATE_NOOP("NewsletterEditorPage", "Parafianie"))};
  return groups;
}

// Keeps the order of the input and compares lower-cased text in name, e-mail and group. An empty
// search returns the whole list; spaces in the search count as typed, since nothing is trimmed.
std::vector<QVariantMap> NewsletterEditorPage::matchingRecipients(const std::vector<QVariantMap> &all, const QString &search) {
  const QString q = search.toLower();
  std::vector<QVariantMap> out;
  for (const auto &r : all)
    if (q.isEmpty() || recipientText(r, "name").toLower().contains(q) || recipientText(r, "email").toLower().contains(q) ||
        recipientText(r, "group").toLower().contains(q))
      out.push_back(r);
  return out;
}

// Provider changes arrive through ref_ and lead to refreshBlocks, the one refresh tied to shared
// state; the other two are called by the handlers that change their lists or the search text.
NewsletterEditorPage::NewsletterEditorPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refreshBlocks(); }) {
  setObjectName(QStringLiteral("newsletterEditorPage"));
  setAttribute(Qt::WA_StyledBackground, true);
  setStyleSheet(QStringLiteral("#newsletterEditorPage{background:#F7F8FA;}"));
  auto *root = new QVBoxLayout(this);
  root->setContentsMargins(16, 12, 16, 12);
  auto *title = mu::text(QCoreApplication::translate("NewsletterEditorPage", "Biuletyn"), 18, 800);
  title->setObjectName(QStringLiteral("editorPageTitle"));
  root->addWidget(title);
  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("editorTabs"));
  tabs_->addTab(buildEditorTab(), QStringLiteral("📝 ") + QCoreApplication::translate("NewsletterEditorPage", "Edytor"));
  tabs_->addTab(buildSubscribersTab(), QStringLiteral("👥 ") + QCoreApplication::translate("NewsletterEditorPage", "Odbiorcy"));
  tabs_->addTab(buildHistoryTab(), QStringLiteral("🕘 ") + QCoreApplication::translate("NewsletterEditorPage", "Historia"));
  root->addWidget(tabs_, 1);
  // The tabs are filled only now: canvas_, recipientsList_ and historyList_ are set by the build
  // calls above.
  refreshBlocks();
  refreshSubscribers();
  refreshHistory();
}

QWidget *NewsletterEditorPage::buildEditorTab() {
  auto *tab = new QWidget;
  auto *col = new QVBoxLayout(tab);
  col->setContentsMargins(0, 10, 0, 0);
  auto *header = mu::card(tab, QStringLiteral("#FFFFFF"));
  auto *h = new QHBoxLayout(header);
  h->setContentsMargins(12, 10, 12, 10);
  h->setSpacing(16);
  // Adds a labelled input to the header row and returns it. It captures locals by reference, so it
  // must not be kept beyond this method.
  auto field = [&](const QString &label, const QString &value, const QString &name) {
    auto *box = new QVBoxLayout;
    box->setSpacing(2);
    box->addWidget(mu::text(label, 8.5, 600, mu::muted()));
    auto *f = new QLineEdit(value);
    f->setObjectName(name);
    f->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #CBD5E0;border-radius:8px;padding:5px 8px;}"));
    box->addWidget(f);
    h->addLayout(box, 1);
    return f;
  };
  // title_ and subject_ are used beyond this tab: the send step copies both into the history
  // entry, the preview reads the subject, and the announcement generator overwrites both.
  title_ = field(QCoreApplication::translate("NewsletterEditorPage", "Nazwa robocza biuletynu"),
                 QCoreApplication::translate("NewsletterEditorPage", "Biuletyn Niedzielny"), QStringLiteral("editorTitleField"));
  subject_ = field(QCoreApplication::translate("NewsletterEditorPage", "Temat e-maila dla parafian"),
                   QCoreApplication::translate("NewsletterEditorPage", "Słowo Proboszcza i Ogłoszenia Duszpasterskie"), QStringLiteral("editorSubjectField"));
  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  auto *kep = new Lhe(WidgetIcon::sparkle, QCoreApplication::translate("NewsletterEditorPage", "Ogłoszenia KEP"),
                      [this] { showAiAnnouncementsDialog(); }, Lhe::Options{.accentColor = QColor(0xB7, 0x8A, 0x1D)});
  kep->setObjectName(QStringLiteral("announcementsButton"));
  buttons->addWidget(kep);
  auto *preview = new Lhe(WidgetIcon::eye, QCoreApplication::translate("NewsletterEditorPage", "Podgląd wiadomości"), [this] { showPreviewModal(); });
  preview->setObjectName(QStringLiteral("previewButton"));
  buttons->addWidget(preview);
  // The third argument is a translation note that sets this text apart from the same Polish words
  // on the confirm button in sendNewsletter, so the two can be translated differently.
  auto *send = new Lhe(WidgetIcon::send, QCoreApplication::translate("NewsletterEditorPage", "Wyślij biuletyn", "Send Newsletter"),
                       [this] { sendNewsletter(); }, Lhe::Options{.isPrimary = true});
  send->setObjectName(QStringLiteral("editorSendButton"));
  buttons->addWidget(send);
  h->addLayout(buttons);
  col->addWidget(header);

  auto *bodyRow = new QHBoxLayout;
  auto *canvasHost = new QWidget;
  auto *cl = new QVBoxLayout(canvasHost);
  cl->setContentsMargins(0, 0, 0, 0);
  // Shares the canvas area with the block list; refreshBlocks shows one and hides the other.
  emptyCanvas_ = mu::text(QStringLiteral("📭\n") + QCoreApplication::translate("NewsletterEditorPage", "Dodaj pierwszy blok z przybornika po prawej stronie"),
                          12, 600, mu::muted());
  emptyCanvas_->setObjectName(QStringLiteral("emptyCanvas"));
  emptyCanvas_->setAlignment(Qt::AlignCenter);
  cl->addWidget(emptyCanvas_, 1);
  canvas_ = new QListWidget;
  canvas_->setObjectName(QStringLiteral("blockCanvas"));
  // Cards are rearranged within this list; the order shown is then carried to the provider by the
  // handler below.
  canvas_->setDragDropMode(QAbstractItemView::InternalMove);
  canvas_->setDefaultDropAction(Qt::MoveAction);
  canvas_->setSelectionMode(QAbstractItemView::SingleSelection);
  canvas_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  canvas_->setSpacing(6);
  canvas_->setStyleSheet(QStringLiteral("QListWidget{background:transparent;border:none;}QListWidget::item{background:transparent;}"
                                        "QListWidget::item:selected{background:transparent;}"));
  // Qt gives the target row as counted before the dragged row is taken out. Moving card 0 behind
  // card 2 reports start 0 and row 3, so the final index is 2; moving card 2 to the top reports
  // row 0, which is used as it is.
  connect(canvas_->model(), &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex &, int start, int, const QModelIndex &, int row) {
            // refreshBlocks sets moving_ while it rebuilds the list, so that its own changes are
            // not taken for a drag.
            if (moving_) return;
            const int to = row > start ? row - 1 : row;
            // Queued because a new order leads back to refreshBlocks, which clears the list; that
            // must not happen while the model is still reporting the move.
            QMetaObject::invokeMethod(this, [this, start, to] { ref_.notifier(newsletterEditorProvider).reorderBlocks(start, to); },
                                      Qt::QueuedConnection);
          });
  cl->addWidget(canvas_, 1);
  bodyRow->addWidget(canvasHost, 1);
  // Kept in a member for resizeEvent, which hides it on narrower screens.
  toolbox_ = buildToolbox();
  bodyRow->addWidget(toolbox_);
  col->addLayout(bodyRow, 1);
  return tab;
}

QWidget *NewsletterEditorPage::buildToolbox() {
  auto *box = new QWidget;
  box->setObjectName(QStringLiteral("blockToolbox"));
  box->setFixedWidth(320);
  box->setAttribute(Qt::WA_StyledBackground, true);
  box->setStyleSheet(QStringLiteral("#blockToolbox{border-left:1px solid #E2E8F0;}"));
  auto *l = new QVBoxLayout(box);
  l->setContentsMargins(14, 8, 4, 8);
  l->setSpacing(12);
  l->addWidget(mu::text(QCoreApplication::translate("NewsletterEditorPage", "Przybornik Bloków"), 11.5, 800));
  // Adds one button; the action is moved into the connection, which ends with the page or the
  // button.
  auto item = [&](const QString &icon, const QString &label, const QString &name, std::function<void()> onTap) {
    auto *b = new QPushButton(icon + QStringLiteral("  ") + label);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(48);
    b->setStyleSheet(QStringLiteral("QPushButton{text-align:left;padding:10px 14px;background:white;border:1px solid #E2E8F0;"
                                    "border-radius:12px;font-weight:600;color:#1A202C;}QPushButton:hover{background:#F4F7FB;}"));
    connect(b, &QPushButton::clicked, this, std::move(onTap));
    l->addWidget(b);
  };
  // The buttons keep a reference to this notifier instead of asking ref_ at each click, so it must
  // live at least as long as they do.
  auto &n = ref_.notifier(newsletterEditorProvider);
  item(QStringLiteral("𝐓"), QCoreApplication::translate("NewsletterEditorPage", "Nagłówek / Tytuł"),
       QStringLiteral("toolboxHeading"), [&n] { n.addTextBlock(); });
  item(QStringLiteral("¶"), QCoreApplication::translate("NewsletterEditorPage", "Akapit Tekstu"),
       QStringLiteral("toolboxParagraph"), [&n] { n.addTextBlock(); });
  item(QStringLiteral("🖼"), QCoreApplication::translate("NewsletterEditorPage", "Zdjęcie / Grafika"),
       QStringLiteral("toolboxImage"), [&n] { n.addImageBlock(); });
  item(QStringLiteral("🔗"), QCoreApplication::translate("NewsletterEditorPage", "Przycisk Akcji / Link"),
       QStringLiteral("toolboxButton"), [&n] { n.addCampaignBlock(); });
  l->addStretch();
  return box;
}

// Makes the card for one block: a side column with the drag mark and the remove button, and a body
// chosen by the block's kind. Nothing keeps the block reference after the return; the handlers
// carry a copy of the id and name the block by it to the notifier.
QWidget *NewsletterEditorPage::buildBlockWidget(const NewsletterBlock &block) {
  auto *content = new QWidget;
  content->setStyleSheet(QStringLiteral("background:transparent;"));
  auto *row = new QHBoxLayout(content);
  row->setContentsMargins(12, 10, 12, 10);
  auto *side = new QVBoxLayout;
  auto *drag = mu::text(QStringLiteral("⠿"), 14, 400, mu::muted());
  drag->setToolTip(QStringLiteral("⇅"));
  side->addWidget(drag);
  auto *remove = new QToolButton;
  remove->setObjectName(QStringLiteral("removeBlock"));
  remove->setText(QStringLiteral("🗑"));
  remove->setStyleSheet(QStringLiteral("QToolButton{border:none;color:%1;font-size:13px;}").arg(mu::danger().name()));
  const QString id = blockId(block);
  // The button is part of the card that a removal destroys, so removeBlock runs after the click
  // has been fully handled. If the page goes first, Qt drops the queued call.
  connect(remove, &QToolButton::clicked, this, [this, id] {
    QMetaObject::invokeMethod(this, [this, id] { ref_.notifier(newsletterEditorProvider).removeBlock(id); }, Qt::QueuedConnection);
  });
  side->addWidget(remove);
  side->addStretch();
  row->addLayout(side);
  if (const auto *t = std::get_if<TextBlock>(&block)) {
    auto *edit = new QPlainTextEdit(t->content);
    edit->setObjectName(QStringLiteral("textBlockEdit"));
    edit->setProperty("blockId", id);
    edit->setPlaceholderText(QCoreApplication::translate("NewsletterEditorPage", "Wpisz treść wiadomości duszpasterskiej..."));
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit{border:none;background:transparent;font-size:13px;}"));
    // Two more than the number of line breaks: an empty text gets 2 lines, a text with 2 breaks
    // gets 4. With a line spacing of 17 pixels, 4 lines make 17 * 4 + 16 = 84; from 18 lines on
    // the limit of 320 holds.
    const int lines = std::max(2, static_cast<int>(t->content.count(QLatin1Char('\n'))) + 2);
    edit->setFixedHeight(std::min(320, edit->fontMetrics().lineSpacing() * lines + 16));
    // Typing is written to the state at once, unlike a removal. It leaves ids, types and order
    // alone, so refreshBlocks returns early and this editor, its caret and its fixed height stay.
    QPointer<QPlainTextEdit> e(edit);
    connect(edit, &QPlainTextEdit::textChanged, this, [this, id, e] {
      if (e) ref_.notifier(newsletterEditorProvider).updateTextBlock(id, e->toPlainText());
    });
    row->addWidget(edit, 1);
  } else if (std::holds_alternative<ImageBlock>(block)) {
    auto *placeholder = mu::text(QStringLiteral("🖼\n") + QCoreApplication::translate("NewsletterEditorPage", "Zdjęcie w biuletynie (dopasowane do ekranu)"),
                                 10, 500, mu::muted());
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setFixedHeight(160);
    placeholder->setStyleSheet(QStringLiteral("color:#718096;background:#EDF2F7;border-radius:12px;"));
    row->addWidget(placeholder, 1);
  } else {
    auto *button = mu::text(QCoreApplication::translate("NewsletterEditorPage", "👆 Przycisk z linkiem: %1").arg(QStringLiteral("\"Przeczytaj ogłoszenia na stronie parafii\"")), 10, 600, mu::primary());
    button->setStyleSheet(QStringLiteral("color:%1;background:#E6EDF6;border-radius:10px;padding:12px;").arg(mu::primary().name()));
    row->addWidget(button, 1);
  }
  auto *glass = new GlassContainer(content, 24, 12, 0.5, QMargins(), QMargins());
  glass->setObjectName(QStringLiteral("blockCard"));
  glass->setProperty("blockId", id);
  return glass;
}

void NewsletterEditorPage::refreshBlocks() {
  // A copy, so later changes in the provider do not disturb the loop below.
  const NewsletterBlocks blocks = ref_.watch(newsletterEditorProvider);
  emptyCanvas_->setVisible(blocks.empty());
  canvas_->setVisible(!blocks.empty());
  const QStringList structure = structureOf(blocks);
  // Typing in a block changes only its text: the cards (and the caret) stay.
  if (structure == shownStructure_) return;
  // Remembered before the rebuild. Added, removed or moved blocks change this list, and so does a
  // generated newsletter, whose blocks come with new ids.
  shownStructure_ = structure;
  moving_ = true;
  // Clearing deletes the items; the widgets set on them go too, so no pointer to an old card may
  // be kept.
  canvas_->clear();
  for (const NewsletterBlock &block : blocks) {
    // Passing the list appends the item, which setItemWidget needs: the item must already belong
    // to the list.
    auto *item = new QListWidgetItem(canvas_);
    QWidget *card = buildBlockWidget(block);
    item->setData(Qt::UserRole, blockId(block));
    // An item takes no size from the widget laid over it, so without this hint the row would be
    // too low for the card; 4 pixels are added to the height.
    item->setSizeHint(card->sizeHint() + QSize(0, 4));
    canvas_->setItemWidget(item, card);
  }
  moving_ = false;
}

QWidget *NewsletterEditorPage::buildSubscribersTab() {
  auto *tab = new QWidget;
  auto *col = new QVBoxLayout(tab);
  col->setContentsMargins(0, 10, 0, 0);
  auto *row = new QHBoxLayout;
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("editorRecipientSearch"));
  search_->setPlaceholderText(QCoreApplication::translate("NewsletterEditorPage", "Szukaj subskrybenta po nazwisku, e-mailu lub grupie..."));
  search_->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #CBD5E0;border-radius:10px;padding:7px 10px;background:white;}"));
  // Each change of the text filters again; recipients_ itself is not changed by a search.
  connect(search_, &QLineEdit::textChanged, this, [this] { refreshSubscribers(); });
  row->addWidget(search_, 1);
  auto *add = new Lhe(WidgetIcon::account, QCoreApplication::translate("NewsletterEditorPage", "Nowy subskrybent"),
                      [this] { showAddSubscriberDialog(); }, Lhe::Options{.isPrimary = true, .alwaysExpanded = true});
  add->setObjectName(QStringLiteral("editorAddRecipient"));
  row->addWidget(add);
  col->addLayout(row);
  recipientsHeading_ = mu::text(QString(), 11.5, 800);
  recipientsHeading_->setObjectName(QStringLiteral("recipientsHeading"));
  col->addWidget(recipientsHeading_);
  auto *card = mu::card(tab);
  recipientsList_ = new QVBoxLayout(card);
  col->addWidget(card);
  col->addStretch();
  return tab;
}

// Draws the filtered list from scratch. Called after an addition, a removal and a change of the
// search text.
void NewsletterEditorPage::refreshSubscribers() {
  mu::clearLayout(recipientsList_);
  const auto shown = matchingRecipients(recipients_, search_->text());
  // Counts the rows shown, not all recipients: with 10 stored and 3 matching, the heading says 3.
  recipientsHeading_->setText(QCoreApplication::translate("NewsletterEditorPage", "Aktywni Subskrybenci (") +
                              QString::number(shown.size()) + QLatin1Char(')'));
  // Reached both when no recipient is stored and when the search finds none.
  if (shown.empty()) {
    auto *t = mu::text(QStringLiteral("✉\n") + QCoreApplication::translate("NewsletterEditorPage", "Brak subskrybentów na liście") +
                           QCoreApplication::translate("NewsletterEditorPage", "\nKliknij \"Dodaj subskrybenta\" powyżej, aby wprowadzić odbiorców biuletynu."),
                       10, 500, mu::muted());
    t->setObjectName(QStringLiteral("noRecipients"));
    t->setAlignment(Qt::AlignCenter);
    recipientsList_->addWidget(t);
    return;
  }
  for (const auto &r : shown) {
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("editorRecipientRow"));
    auto *l = new QHBoxLayout(row);
    const QString name = recipientText(r, "name");
    // An empty name gives an empty avatar; left(1) does not fail on it.
    auto *avatar = mu::text(name.left(1).toUpper(), 10, 800, mu::primary());
    avatar->setFixedSize(30, 30);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(QStringLiteral("color:%1;background:#E6EDF6;border-radius:15px;").arg(mu::primary().name()));
    l->addWidget(avatar);
    auto *texts = new QVBoxLayout;
    texts->addWidget(mu::text(name, 10, 600));
    texts->addWidget(mu::text(recipientText(r, "email"), 8.5, 400, mu::muted()));
    l->addLayout(texts, 1);
    auto *group = mu::text(recipientText(r, "group"), 8, 600, QColor(0x4A, 0x55, 0x68));
    group->setStyleSheet(QStringLiteral("color:#4A5568;background:#EDF2F7;border-radius:7px;padding:1px 7px;"));
    l->addWidget(group);
    auto *del = new QToolButton;
    del->setObjectName(QStringLiteral("editorRemoveRecipient"));
    del->setText(QStringLiteral("🗑"));
    del->setStyleSheet(QStringLiteral("QToolButton{border:none;color:%1;}").arg(mu::danger().name()));
    // The row carries a copy of the entry, because its position among the filtered rows says
    // nothing about its index in recipients_.
    const QVariantMap entry = r;
    connect(del, &QToolButton::clicked, this, [this, entry] {
      // Removes the first equal entry, so of two identical recipients one stays. The loop must
      // stop there: erase has made the iterator invalid.
      for (auto it = recipients_.begin(); it != recipients_.end(); ++it)
        if (*it == entry) {
          recipients_.erase(it);
          break;
        }
      // The clicked button belongs to the rows about to be cleared, so the redraw waits until the
      // click has returned.
      QMetaObject::invokeMethod(this, [this] { refreshSubscribers(); }, Qt::QueuedConnection);
    });
    l->addWidget(del);
    recipientsList_->addWidget(row);
  }
}

// Name and e-mail are trimmed, the group is stored as given. Emptiness is checked by the dialog,
// not here, and the same address can be added twice. While a search is active the new entry shows
// only if it matches.
void NewsletterEditorPage::addRecipient(const QString &name, const QString &email, const QString &group) {
  recipients_.push_back(QVariantMap{{QStringLiteral("name"), name.trimmed()},
                                    {QStringLiteral("email"), email.trimmed()},
                                    {QStringLiteral("group"), group},
                                    {QStringLiteral("status"), QStringLiteral("Aktywny")}});
  refreshSubscribers();
}

void NewsletterEditorPage::showAddSubscriberDialog() {
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *name = new QLineEdit;
  name->setObjectName(QStringLiteral("recipientName"));
  name->setPlaceholderText(QCoreApplication::translate("NewsletterEditorPage", "Imię i nazwisko"));
  auto *email = new QLineEdit;
  email->setObjectName(QStringLiteral("recipientEmail"));
  email->setPlaceholderText(QCoreApplication::translate("NewsletterEditorPage", "Adres e-mail"));
  auto *group = new QComboBox;
  group->setObjectName(QStringLiteral("recipientGroup"));
  // The label is translated, the item data keeps the stored Polish name; addRecipient gets the
  // data, so the saved group does not depend on the interface language.
  for (const QString &stored : recipientGroups())
    group->addItem(QCoreApplication::translate("NewsletterEditorPage", stored.toUtf8().constData()), stored);
  l->addWidget(mu::text(QCoreApplication::translate("NewsletterEditorPage", "Imię i nazwisko"), 9, 600, mu::muted()));
  l->addWidget(name);
  l->addWidget(mu::text(QCoreApplication::translate("NewsletterEditorPage", "Adres e-mail"), 9, 600, mu::muted()));
  l->addWidget(email);
  l->addWidget(mu::text(QCoreApplication::translate("NewsletterEditorPage", "Grupa parafialna"), 9, 600, mu::muted()));
  l->addWidget(group);
  // Guards for the confirm action, which may run when the page or the fields no longer exist.
  QPointer<NewsletterEditorPage> self(this);
  QPointer<QLineEdit> n(name), m(email);
  QPointer<QComboBox> g(group);
  // The lambda builds the dialog around the content made above. It holds plain pointers to it, so
  // a second call would put the same widget into two dialogs.
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = QCoreApplication::translate("NewsletterEditorPage", "Nowy subskrybent");
        p.subtitle = QCoreApplication::translate("NewsletterEditorPage", "Dodawanie odbiorcy do biuletynu parafialnego");
        p.icon = WidgetIcon::account;
        p.content = content;
        p.width = 480;
        auto *cancel = new Lhe(WidgetIcon::cancel, QCoreApplication::translate("NewsletterEditorPage", "Anuluj"), [route] { route->pop(); });
        auto *add = new Lhe(
            WidgetIcon::check, QCoreApplication::translate("NewsletterEditorPage", "Dodaj odbiorcę"),
            [=] {
              if (!self || !n || !m) return;
              // A blank name or address leaves the dialog open with nothing added; spaces alone
              // count as blank.
              if (n->text().trimmed().isEmpty() || m->text().trimmed().isEmpty()) return;
              self->addRecipient(n->text(), m->text(), g->currentData().toString());
              route->pop();
            },
            Lhe::Options{.isPrimary = true, .alwaysExpanded = true});
        add->setObjectName(QStringLiteral("recipientAddConfirm"));
        p.actions = std::vector<QWidget *>{cancel, add};
        auto *d = new AppDialog(p);
        d->setObjectName(QStringLiteral("editorAddRecipientDialog"));
        return d;
      },
      QStringLiteral("editorAddRecipient"));
}

QWidget *NewsletterEditorPage::buildHistoryTab() {
  auto *tab = new QWidget;
  auto *col = new QVBoxLayout(tab);
  col->setContentsMargins(0, 10, 0, 0);
  col->addWidget(mu::text(QCoreApplication::translate("NewsletterEditorPage", "Zrealizowane Kampanie i Statystyki"),
                          12, 800));
  auto *card = mu::card(tab);
  historyList_ = new QVBoxLayout(card);
  col->addWidget(card);
  col->addStretch();
  return tab;
}

// Rebuilds the rows from history_, whose first entry is the latest, since sendNewsletter inserts
// at the front.
void NewsletterEditorPage::refreshHistory() {
  mu::clearLayout(historyList_);
  if (history_.empty()) {
    auto *t = mu::text(QStringLiteral("🕘\n") + QCoreApplication::translate("NewsletterEditorPage", "Brak wysłanych biuletynów w historii") +
                           QCoreApplication::translate("NewsletterEditorPage", "\nPo zatwierdzeniu i wysłaniu biuletynu w zakładce \"Edytor\" jego statystyki pojawią się w tym miejscu."),
                       10, 500, mu::muted());
    t->setObjectName(QStringLiteral("noHistory"));
    t->setAlignment(Qt::AlignCenter);
    t->setWordWrap(true);
    historyList_->addWidget(t);
    return;
  }
  for (const auto &h : history_) {
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("editorHistoryRow"));
    auto *l = new QHBoxLayout(row);
    auto *texts = new QVBoxLayout;
    texts->addWidget(mu::text(recipientText(h, "title"), 10.5, 800));
    texts->addWidget(mu::text(QCoreApplication::translate("NewsletterEditorPage", "Temat: %1").arg(recipientText(h, "subject")), 9, 400, mu::muted()));
    // Both values go into one arg call, so a percent mark in the first is not taken as the place
    // of the second.
    texts->addWidget(mu::text(QCoreApplication::translate("NewsletterEditorPage", "Data: %1 • Status: %2").arg(recipientText(h, "date"), recipientText(h, "status")),
                              9, 400, mu::muted()));
    l->addLayout(texts, 1);
    auto *figures = new QVBoxLayout;
    auto *count = mu::text(QCoreApplication::translate("NewsletterEditorPage", "Odbiorcy: %1").arg(recipientText(h, "recipients")), 9.5, 600);
    count->setAlignment(Qt::AlignRight);
    figures->addWidget(count);
    auto *rates = mu::text(QCoreApplication::translate("NewsletterEditorPage", "Otwartość: %1 | Kliknięcia: %2").arg(recipientText(h, "openRate"), recipientText(h, "clickRate")),
                           8.5, 500, mu::primary());
    rates->setAlignment(Qt::AlignRight);
    figures->addWidget(rates);
    l->addLayout(figures);
    historyList_->addWidget(row);
  }
}

void NewsletterEditorPage::showPreviewModal() {
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  // The subject is read once, when the preview opens; later edits to the field do not reach an
  // open preview.
  auto *subject = mu::text(QCoreApplication::translate("NewsletterEditorPage", "Temat: %1").arg(subject_->text()), 11, 800);
  subject->setObjectName(QStringLiteral("previewSubject"));
  subject->setWordWrap(true);
  l->addWidget(subject);
  auto *divider = new QFrame;
  divider->setFrameShape(QFrame::HLine);
  l->addWidget(divider);
  auto *greeting = mu::text(QStringLiteral("Szanowni Parafianie,\n\nPrzesyłamy cotygodniowy biuletyn nabożeństw i ogłoszeń z naszej parafii."), 10);
  greeting->setWordWrap(true);
  l->addWidget(greeting);
  auto *action = mu::text(QCoreApplication::translate("NewsletterEditorPage", "Przycisk akcji: %1").arg(QStringLiteral("Zapraszamy na stronę parafii")), 10, 600, mu::primary());
  action->setStyleSheet(QStringLiteral("color:%1;background:#E6EDF6;border-radius:10px;padding:10px;").arg(mu::primary().name()));
  l->addWidget(action);
  auto *footer = mu::text(QCoreApplication::translate("NewsletterEditorPage", "Stopka RODO: %1").arg(QStringLiteral("Wiadomość wygenerowana przez Sarvel (")) + MarketingBackendService::siteDomain() +
                              QStringLiteral(") na zlecenie Parafii."),
                          8.5, 400, mu::muted());
  footer->setWordWrap(true);
  l->addWidget(footer);
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = QCoreApplication::translate("NewsletterEditorPage", "Podgląd biuletynu");
        p.subtitle = QCoreApplication::translate("NewsletterEditorPage", "Wstępny widok przygotowanej wiadomości e-mail");
        p.icon = WidgetIcon::eye;
        p.content = content;
        p.width = 520;
        auto *close = new Lhe(WidgetIcon::cancel, QCoreApplication::translate("NewsletterEditorPage", "Zamknij"), [route] { route->pop(); },
                              Lhe::Options{.isPrimary = true, .alwaysExpanded = true});
        p.actions = std::vector<QWidget *>{close};
        auto *d = new AppDialog(p);
        d->setObjectName(QStringLiteral("editorPreviewDialog"));
        return d;
      },
      QStringLiteral("editorPreview"));
}

void NewsletterEditorPage::showAiAnnouncementsDialog() {
  // Fixed when the dialog opens and captured by the generate action, so a dialog left open over
  // midnight still uses the first date.
  const QDateTime date = AnnouncementsAiService::announcementsDate(editorNow());
  auto *content = new QWidget;
  auto *l = new QVBoxLayout(content);
  l->setContentsMargins(0, 0, 0, 0);
  auto *intro = mu::text(QCoreApplication::translate("NewsletterEditorPage", "Wprowadź luźne notatki lub punkty z życia parafii. Asystent Sarvel sformatuje je w 4 kanoniczne "
                             "sekcje Konferencji Episkopatu Polski:"),
                         10);
  intro->setWordWrap(true);
  l->addWidget(intro);
  auto *chips = new WrapLayout(6, 6);
  for (const QString &c : {QCoreApplication::translate("NewsletterEditorPage", "1. Liturgia"), QCoreApplication::translate("NewsletterEditorPage", "2. Duszpasterstwo"), QCoreApplication::translate("NewsletterEditorPage", "3. Kancelaria & Inwestycje"),
                           QCoreApplication::translate("NewsletterEditorPage", "4. Podziękowania")}) {
    auto *chip = mu::text(c, 8.5, 700, mu::primary());
    chip->setStyleSheet(QStringLiteral("color:%1;background:#E6EDF6;border-radius:9px;padding:2px 8px;").arg(mu::primary().name()));
    chips->addWidget(chip);
  }
  l->addLayout(chips);
  auto *notes = new QPlainTextEdit;
  notes->setObjectName(QStringLiteral("announcementNotes"));
  notes->setPlaceholderText(QCoreApplication::translate("NewsletterEditorPage", "Wpisz notatki (np. środa Popielec msze 8, 10, 18; piątek Droga Krzyżowa 17:15; zbiórka ministrantów "
                               "w sobotę o 10; taca na dach w niedzielę; podziękowanie za sprzątanie kościoła)..."));
  // Room for six lines plus 16 pixels: a line spacing of 17 gives 118.
  notes->setFixedHeight(notes->fontMetrics().lineSpacing() * 6 + 16);
  l->addWidget(notes);
  auto *sample = new QPushButton(QCoreApplication::translate("NewsletterEditorPage", "📋 Wklej przykładowe punkty"));
  sample->setObjectName(QStringLiteral("pasteSampleNotes"));
  sample->setStyleSheet(QStringLiteral("QPushButton{border:none;color:%1;text-align:left;font-weight:600;}").arg(mu::primary().name()));
  QPointer<QPlainTextEdit> field(notes);
  // Replaces what has been typed. The points are joined by line breaks, one of the separators
  // generateFromNotes splits on; a semicolon is the other.
  connect(sample, &QPushButton::clicked, notes, [field] {
    if (field) field->setPlainText(AnnouncementsAiService::sampleNotes().join(QLatin1Char('\n')));
  });
  l->addWidget(sample, 0, Qt::AlignLeft);
  QPointer<NewsletterEditorPage> self(this);
  openPremiumDialog(
      this,
      [=](ModalRoute *route) {
        AppDialog::Params p;
        p.title = QCoreApplication::translate("NewsletterEditorPage", "Generator Ogłoszeń");
        p.subtitle = QCoreApplication::translate("NewsletterEditorPage", "Formatowanie notatek według standardu KEP");
        p.icon = WidgetIcon::sparkle;
        p.content = content;
        p.width = 580;
        auto *cancel = new Lhe(WidgetIcon::cancel, QCoreApplication::translate("NewsletterEditorPage", "Anuluj"), [route] { route->pop(); });
        auto *generate = new Lhe(
            WidgetIcon::sparkle, QCoreApplication::translate("NewsletterEditorPage", "Generuj i wstaw"),
            [=] {
              // The page or the input may be gone by the time of the click.
              if (!self || !field) return;
              const QString text = field->toPlainText().trimmed();
              // Without this, empty notes would still produce a full newsletter, since
              // generateFromNotes fills empty sections with its fallback sentences. The dialog
              // stays open.
              if (text.isEmpty()) return;
              const GeneratedAnnouncements result = AnnouncementsAiService().generateFromNotes(text, date);
              // Six blocks arrive here: the heading, four sections and the closing blessing. Their
              // ids are new, so refreshBlocks makes new cards.
              self->ref_.notifier(newsletterEditorProvider).setBlocks(result.toNewsletterBlocks());
              // The title comes with the Sunday's date in it; the subject is the same for every
              // week.
              self->title_->setText(result.title);
              self->subject_->setText(QStringLiteral("Ogłoszenia Duszpasterskie i Kalendarz Tygodnia"));
              // The dialog is closed first, so that the notice is shown on the page.
              route->pop();
              mu::notice(self, QCoreApplication::translate("NewsletterEditorPage", "Wygenerowano ogłoszenia w 4 kanonicznych sekcjach KEP!"));
            },
            Lhe::Options{.isPrimary = true, .alwaysExpanded = true});
        generate->setObjectName(QStringLiteral("generateAnnouncements"));
        p.actions = std::vector<QWidget *>{cancel, generate};
        auto *d = new AppDialog(p);
        d->setObjectName(QStringLiteral("announcementsDialog"));
        notes->setFocus();
        return d;
      },
      QStringLiteral("announcements"));
}

// Asks for confirmation and adds a queue entry to the history; the block list itself is left as it
// is.
void NewsletterEditorPage::sendNewsletter() {
  // Checked before asking, so an empty newsletter never reaches the history.
  if (ref_.read(newsletterEditorProvider).empty()) {
    mu::notice(this, QCoreApplication::translate("NewsletterEditorPage", "Dodaj przynajmniej jeden blok treści przed wysyłką."));
    return;
  }
  QPointer<NewsletterEditorPage> self(this);
  // The lambda captures nothing and takes the page as a parameter. A coroutine copies its
  // parameters into its own frame, while captures would stay in the temporary closure, which is
  // destroyed before the answer comes.
  platform::state::detach([](QPointer<NewsletterEditorPage> page) -> QCoro::Task<> {
    // Taken before the question, so the number the user confirms is the number stored, even if the
    // list changes meanwhile.
    const int n = static_cast<int>(page->recipients_.size());
    ConfirmDialogOptions o;
    o.content = QCoreApplication::translate("NewsletterEditorPage", "Czy na pewno chcesz wysłać newsletter do %1 aktywnych subskrybentów?").arg(n);
    o.confirmText = QCoreApplication::translate("NewsletterEditorPage", "Wyślij biuletyn");
    o.icon = WidgetIcon::send;
    o.isDestructive = false;
    auto asking = showCustomConfirmDialog(page, QCoreApplication::translate("NewsletterEditorPage", "Wysyłka biuletynu"), o);
    const std::optional<bool> answer = co_await asking;
    // No answer, an optional without a value, compares unequal to true and ends here like a
    // refusal. The page is tested again because it may have been closed during the wait.
    if (answer != true || !page) co_return;
    // The newest entry goes first. Title and subject are read after the answer, so they are what
    // the fields hold at that moment.
    page->history_.insert(page->history_.begin(),
                          QVariantMap{{QStringLiteral("title"), page->title_->text()},
                                      {QStringLiteral("subject"), page->subject_->text()},
                                      {QStringLiteral("date"), marketingShortDate(editorNow().date())},
                                      {QStringLiteral("recipients"), n},
                                      {QStringLiteral("openRate"), QStringLiteral("0%")},
                                      {QStringLiteral("clickRate"), QStringLiteral("0%")},
                                      {QStringLiteral("status"), QStringLiteral("Kolejkowanie")}});
    page->refreshHistory();
    // Nothing has reached a mail provider yet: the entry waits in the queue.
    mu::notice(page, QCoreApplication::translate("NewsletterEditorPage", "Newsletter dodano do kolejki – nie został jeszcze wysłany do odbiorców."), mu::success);
  }(self));
}

void NewsletterEditorPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The toolbox appears at desktop width only; hidden, it leaves its 320 pixels to the canvas. The
  // pointer test covers a resize that comes before the toolbox exists.
  if (toolbox_) toolbox_->setVisible(isDesktop(screenWidth(this)));
}

}  // namespace sarvel
