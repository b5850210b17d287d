/*
 * Shows the generated PDF as a full page with printing, saving, sharing, and switches for language
 * and print style. refresh() watches the generator state and derives the header, the ticks and the
 * current pane from it. The switches send their choice to the notifier, and the new document comes
 * back through refresh(). Actions read the state at the moment they run, so they use the bytes
 * held then. Language tabs and style choices are matched to their tables by index, so each pair
 * must keep the same order and length.
 */
#include "core/printouts/pdf_preview_page.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_system_print.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/composition/feedback.h"
#include "core/router/app_router.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_name_utils.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The handler is shared by the whole process and starts empty; share() tests it and falls back to
// the desktop way.
PdfPreviewPage::ShareHandler &pdfPreviewShareHandler() {
  static PdfPreviewPage::ShareHandler handler;
  return handler;
}

// Codes must be lower case, because they are compared with the state's language after that has
// been lowered. Labels and tooltips are shown as written, without translation.
struct PdfPreviewLanguage {
  const char *code;
  const char *label;
  const char *tooltip;
};

// The position matters: refresh() ticks tab i by the code in row i, so "en" in row 1 belongs to
// the second tab.
constexpr PdfPreviewLanguage kPdfPreviewLanguages[] = {
    {"pl", "PL", "Język polski (podtytuł kanoniczny: Łacina)"},
    {"en", "EN", "English version (Canonical Latin subtitle retained)"},
    {"it", "IT", "Versione italiana (Sottotitolo canonico in latino)"},
    {"fr", "FR", "Version française (Sous-titre canonique en latin)"},
    {"la", "LA", "Versio Latina (Testimonium canonicum)"},
};

// A desktop has no share sheet: the file goes to a folder of its own, the
// clipboard holds the file with the subject and text, and the folder opens
// so that the user can attach or drag it wherever it is to go.
void pdfPreviewDesktopShare(const PdfShareRequest &request) {
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(QStringLiteral("sarvel_share"));
  // mkpath() also succeeds when the folder already exists, so repeated shares pass. A failure is
  // thrown and share() turns it into a message.
  if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create " + folder.toStdString());
  const QString path = QDir(folder).filePath(request.fileName);
  CrossPlatformFileSaver::writeFile(path, request.bytes);
  // The file is written before its address goes on the clipboard, so a paste finds it there. The
  // clipboard takes ownership of the mime object, which must not be deleted here.
  auto *mime = new QMimeData;
  mime->setUrls({QUrl::fromLocalFile(path)});
  mime->setText(request.subject + QStringLiteral("\n") + request.text);
  QApplication::clipboard()->setMimeData(mime);
  QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// The type both selects the preset and decides which menu entry refresh() ticks.
struct PdfPreviewStyle {
  PdfStyleType type;
  const char *description;
};

// The names are the presets' own; the descriptions are the selector's.
constexpr PdfPreviewStyle kPdfPreviewStyles[] = {
    {PdfStyleType::classic, QT_TRANSLATE_NOOP("PdfPreviewPage", "Tradycyjny styl z ozdobnymi elementami")},
    {PdfStyleType::modern, QT_TRANSLATE_NOOP("PdfPreviewPage", "Czysty i elegancki design")},
    {PdfStyleType::minimalist, QT_TRANSLATE_NOOP("PdfPreviewPage", "Maksymalna prostota i czytelność")},
};

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
QCoro::Task<> pdfPreviewSave(QPointer<QWidget> context, QByteArray bytes, QString name) {
  // The task is detached and nobody awaits its result, so a failure has to be reported from
  // inside.
  try {
    auto saving = CrossPlatformFileSaver::saveBytes(bytes, name, {}, QStringLiteral("application/pdf"));
    // The page may be closed during the wait, so both messages test the guarded pointer while the
    // save itself goes on without the page. A result without a path ends silently.
    const std::optional<QString> path = co_await saving;
    if (path && context) showInfoSuccess(context, QCoreApplication::translate("PdfPreviewPage", "Zapisano: %1").arg(*path));
  } catch (const std::exception &e) {
    if (context)
      showInfoError(context, QCoreApplication::translate("PdfPreviewPage", "Nie udało się zapisać pliku: %1").arg(QString::fromUtf8(e.what())));
  }
}

QWidget *pdfPreviewDivider(QWidget *parent) {
  auto *line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFixedWidth(1);
  line->setStyleSheet(QStringLiteral("color: rgba(0,0,0,40);"));
  return line;
}

}  // namespace

// This replaces the earlier handler; passing an empty function brings back the desktop way.
void PdfPreviewPage::setShareHandler(ShareHandler handler) { pdfPreviewShareHandler() = std::move(handler); }

// The slugs "chrzest" and "parafia" at 14:05 give a name that begins "chrzest_parafia_", goes on
// with the date and ends "-1405.pdf". A missing parish, or one whose slug is empty, is left out
// along with its underscore. Only a null subtitle gives "dokument"; an empty one that is not null
// does not.
QString PdfPreviewPage::suggestedFileName(const QString &subtitle, const std::optional<QString> &parishName,
                                          const QDateTime &localTime) {
  QString base = FileNameUtils::safeSlug(subtitle.isNull() ? QStringLiteral("dokument") : subtitle);
  const QString parish = parishName ? FileNameUtils::safeSlug(*parishName) : QString();
  if (!parish.isEmpty()) base += QStringLiteral("_") + parish;
  return base + QStringLiteral("_") + localTime.toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".pdf");
}

// The text names the subtitle, else the title, else a general word, while the subject looks only
// at the title. With the title "Chrzest" and no subtitle, both carry "Chrzest". The anchor is left
// for share() to fill in.
PdfShareRequest PdfPreviewPage::shareRequest(const PdfGeneratorState &s, const QString &fileName) {
  PdfShareRequest r;
  r.bytes = s.pdfBytes;
  r.fileName = fileName;
  r.subject = !s.title.isEmpty() ? s.title
                                 : QCoreApplication::translate("PdfPreviewPage", "Dokument PDF z systemu Sarvel");
  const QString name = !s.subtitle.isEmpty() ? s.subtitle
                       : !s.title.isEmpty()  ? s.title
                                             : QCoreApplication::translate("PdfPreviewPage", "Dokument");
  r.text = QCoreApplication::translate("PdfPreviewPage", "Załączam wygenerowany dokument PDF (") +
           name + QStringLiteral(").");
  return r;
}

PdfPreviewPage::PdfPreviewPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("PdfPreviewPage"));
  // The page has to accept focus for the setFocus() call at the end of the constructor to work.
  setFocusPolicy(Qt::StrongFocus);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(24, 20, 24, 16);

  header_ = new QWidget(this);
  auto *bar = new QHBoxLayout(header_);
  bar->setContentsMargins(0, 0, 0, 0);
  auto *texts = new QVBoxLayout;
  badge_ = new QLabel(header_);
  badge_->setObjectName(QStringLiteral("pdfPreviewBadge"));
  QFont small = badge_->font();
  small.setPointSizeF(11);
  small.setBold(true);
  badge_->setFont(small);
  badge_->setStyleSheet(QStringLiteral("color: #6B7280;"));
  title_ = new QLabel(header_);
  title_->setObjectName(QStringLiteral("pdfPreviewTitle"));
  QFont big = title_->font();
  big.setPointSizeF(13.5);
  big.setBold(true);
  title_->setFont(big);
  subtitle_ = new QLabel(header_);
  subtitle_->setObjectName(QStringLiteral("pdfPreviewSubtitle"));
  texts->addWidget(badge_);
  texts->addWidget(title_);
  texts->addWidget(subtitle_);
  bar->addLayout(texts, 1);

  // The document language: five tabs, the held language selected.
  languageBox_ = new QWidget(header_);
  languageBox_->setObjectName(QStringLiteral("pdfLanguageToggle"));
  auto *tabs = new QHBoxLayout(languageBox_);
  tabs->setContentsMargins(4, 4, 4, 4);
  tabs->setSpacing(2);
  // The sheet finds the box by its object name, so a change to one needs the same change in the
  // other.
  languageBox_->setStyleSheet(QStringLiteral(
      "#pdfLanguageToggle { background: rgba(0,0,0,12); border-radius: 14px; }"
      "QToolButton { border: none; border-radius: 10px; padding: 4px 10px; font-size: 12pt; font-weight: 600;"
      " background: transparent; }"
      "QToolButton:checked { background: #2563EB; color: white; font-weight: 700; }"));
  for (const auto &lang : kPdfPreviewLanguages) {
    auto *tab = new QToolButton(languageBox_);
    const QString code = QString::fromLatin1(lang.code);
    tab->setObjectName(QStringLiteral("pdfLanguage_") + code);
    tab->setText(QString::fromLatin1(lang.label));
    tab->setToolTip(QString::fromUtf8(lang.tooltip));
    // A checkable button flips its own tick before the clicked signal arrives, and no group keeps
    // the tabs exclusive. refresh() is what brings the ticks back in line with the state.
    tab->setCheckable(true);
    tab->setCursor(Qt::PointingHandCursor);
    // The code is captured by value, as the loop variable is gone by the time of the click.
    connect(tab, &QToolButton::clicked, this, [this, code] { chooseLanguage(code); });
    tabs->addWidget(tab);
    languageTabs_.push_back(tab);
  }
  bar->addWidget(languageBox_);
  languageDivider_ = pdfPreviewDivider(header_);
  bar->addWidget(languageDivider_);

  // The print style of a document that can be laid out again in another one:
  // a drop-down of the three presets, so that the bar keeps its room.
  auto *styleButton = new QToolButton(header_);
  styleButton->setObjectName(QStringLiteral("pdfStyleToggle"));
  // A click opens the menu at once; the button has no action of its own.
  styleButton->setPopupMode(QToolButton::InstantPopup);
  styleButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  styleButton->setToolTip(QCoreApplication::translate("PdfPreviewPage", "Zmień styl PDF"));
  styleButton->setCursor(Qt::PointingHandCursor);
  styleButton->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 14px; padding: 6px 12px;"
                                            " background: rgba(0,0,0,12); font-size: 12pt; font-weight: 600; }"));
  auto *styleMenu = new QMenu(styleButton);
  // QMenu does not show the tooltips of its actions unless this is switched on, and the
  // descriptions appear only there.
  styleMenu->setToolTipsVisible(true);
  for (const auto &style : kPdfPreviewStyles) {
    const PdfStyleType type = style.type;
    QAction *choice = styleMenu->addAction(PdfStyle::ofType(type).name);
    choice->setObjectName(QStringLiteral("pdfStyle_") + pdfStyleTypeName(type));
    choice->setToolTip(QCoreApplication::translate("PdfPreviewPage", style.description));
    choice->setCheckable(true);
    connect(choice, &QAction::triggered, this, [this, type] { chooseStyle(type); });
    // Entries are added in table order, which refresh() relies on when it ticks them by index.
    styleTabs_.push_back(choice);
  }
  styleButton->setMenu(styleMenu);
  // The box is the button itself, kept as a plain widget; refresh() casts it back to set its text,
  // so it must stay a QToolButton.
  styleBox_ = styleButton;
  bar->addWidget(styleBox_);
  styleDivider_ = pdfPreviewDivider(header_);
  bar->addWidget(styleDivider_);

  const QString printLabel = QCoreApplication::translate("PdfPreviewPage", "Drukuj");
  const QString downloadLabel = QCoreApplication::translate("PdfPreviewPage", "Pobierz");
  LiquidHoverExpandButton::Options primary;
  primary.isPrimary = true;
  primary.tooltip = printLabel + QStringLiteral(" (⌘+P)");
  print_ = new LiquidHoverExpandButton(AppIcon::print, printLabel, [this] { print(); }, primary, header_);
  print_->setObjectName(QStringLiteral("pdfPreviewPrint"));
  LiquidHoverExpandButton::Options plain;
  plain.tooltip = downloadLabel + QStringLiteral(" PDF (⌘+S)");
  download_ = new LiquidHoverExpandButton(WidgetIcon::download, downloadLabel, [this] { download(); }, plain, header_);
  download_->setObjectName(QStringLiteral("pdfPreviewDownload"));
  plain.tooltip = QCoreApplication::translate("PdfPreviewPage", "Udostępnij dokument");
  share_ = new LiquidHoverExpandButton(WidgetIcon::send, QCoreApplication::translate("PdfPreviewPage", "Udostępnij"),
                                       [this] { share(); }, plain, header_);
  share_->setObjectName(QStringLiteral("pdfPreviewShare"));
  plain.tooltip = QCoreApplication::translate("PdfPreviewPage", "Zamknij podgląd (Esc)");
  auto *back = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("PdfPreviewPage", "Wróć"), [this] { close(); },
                                           plain, header_);
  back->setObjectName(QStringLiteral("pdfPreviewBack"));
  // The buttons grow under the pointer, and one may stay grown while a save
  // dialog holds the pointer: they keep the room of two of them grown, so
  // that the language and style switches never move under a click.
  auto *actions = new QWidget(header_);
  actions->setObjectName(QStringLiteral("pdfPreviewActions"));
  auto *actionRow = new QHBoxLayout(actions);
  actionRow->setContentsMargins(0, 0, 0, 0);
  actionRow->setSpacing(6);
  actionRow->addStretch(1);
  QWidget *backDivider = pdfPreviewDivider(actions);
  // The room starts with the divider and the four gaps between the five widgets of the row: three
  // buttons, the divider and the Back button. The leading stretch adds no gap.
  int room = backDivider->sizeHint().width() + 4 * actionRow->spacing();
  // These keep the two largest growths seen so far. Growths of 40, 60, 50 and 30 lead to 60 and
  // 50. With four buttons 36 wide at rest, a divider hint of 3 and gaps of 6, the room is 3 + 24 +
  // 144 + 110 = 281.
  int growth = 0, secondGrowth = 0;
  for (QAbstractButton *b : {print_, download_, share_, static_cast<QAbstractButton *>(back)}) {
    // The divider goes in just before the Back button, which sets it apart from the actions on the
    // document.
    if (b == back) actionRow->addWidget(backDivider);
    b->setParent(actions);
    actionRow->addWidget(b);
    const int rest = b->sizeHint().width();
    // The cast requires that each button in the list is a LiquidHoverExpandButton; one of another
    // type needs its own way of measuring.
    const int grown = static_cast<LiquidHoverExpandButton *>(b)->expandedSizeHint().width() - rest;
    room += rest;
    if (grown > growth) {
      secondGrowth = growth;
      growth = grown;
    } else if (grown > secondGrowth) {
      secondGrowth = grown;
    }
  }
  room += growth + secondGrowth;
  // The width is fixed for good, and the stretch on the left takes up what the buttons do not use,
  // so they stay at the right edge as they grow.
  actions->setFixedWidth(room);
  bar->addWidget(actions);
  column->addWidget(header_);

  stack_ = new QStackedLayout;
  // No document: a card with the text and a Back button.
  empty_ = new QWidget(this);
  empty_->setObjectName(QStringLiteral("pdfPreviewEmpty"));
  auto *emptyColumn = new QVBoxLayout(empty_);
  emptyColumn->addStretch(1);
  auto *emptyText = new QLabel(QCoreApplication::translate("PdfPreviewPage", "Brak wygenerowanego dokumentu PDF"),
                               empty_);
  emptyText->setObjectName(QStringLiteral("pdfPreviewEmptyText"));
  emptyText->setAlignment(Qt::AlignCenter);
  LiquidHoverExpandButton::Options shown;
  shown.isPrimary = true;
  shown.alwaysExpanded = true;
  // The header is hidden and the keys are off when there is no document, so this pane needs its
  // own way out.
  auto *emptyBack = new LiquidHoverExpandButton(AppIcon::close, QCoreApplication::translate("PdfPreviewPage", "Wróć"),
                                                [this] { close(); }, shown, empty_);
  emptyBack->setObjectName(QStringLiteral("pdfPreviewEmptyBack"));
  emptyColumn->addWidget(emptyText);
  emptyColumn->addWidget(emptyBack, 0, Qt::AlignHCenter);
  emptyColumn->addStretch(1);
  // One label serves two cases, a layout in progress and a document that cannot be displayed;
  // refresh() sets its text before showing it.
  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("pdfPreviewMessage"));
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  document_ = new QPdfDocument(this);
  // The document reads from the buffer without owning it, so the buffer must stay open and
  // unchanged while the document is loaded.
  buffer_ = new QBuffer(this);
  view_ = new QPdfView(this);
  view_->setObjectName(QStringLiteral("pdfPreviewView"));
  view_->setDocument(document_);
  view_->setPageMode(QPdfView::PageMode::MultiPage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  view_->setDocumentMargins(QMargins(12, 12, 12, 12));
  stack_->addWidget(empty_);
  stack_->addWidget(message_);
  stack_->addWidget(view_);
  column->addLayout(stack_, 1);

  // The keys act anywhere in the window while the page shows a document,
  // also once a dialog it opened (save, print) has closed and given the
  // keyboard back to the window rather than to the page.
  const auto bind = [this](const QKeySequence &keys, std::function<void()> run) {
    // Each shortcut is also kept in keys_, so that refresh() can switch them off together.
    auto *key = new QShortcut(keys, this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, std::move(run));
    keys_.push_back(key);
  };
  // Qt maps CTRL to the Command key on macOS and META to Control, and elsewhere META is the
  // Windows key. Binding both lets either modifier work on each platform.
  bind(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
  bind(QKeySequence(Qt::META | Qt::Key_P), [this] { print(); });
  bind(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { download(); });
  bind(QKeySequence(Qt::META | Qt::Key_S), [this] { download(); });
  bind(QKeySequence(Qt::Key_Escape), [this] { close(); });
  // The first call also sets up the watch on the state. It must come after the tabs, panes and
  // shortcuts exist, because it goes through all of them.
  refresh();
  setFocus();
}

// The document is closed while the view and the buffer still exist, before Qt deletes the
// children.
PdfPreviewPage::~PdfPreviewPage() { document_->close(); }

int PdfPreviewPage::pageCount() const { return document_->pageCount(); }

void PdfPreviewPage::refresh() {
  // watch() returns the present state and has refresh() run again when it changes; the actions use
  // read(), which sets up no such link.
  const PdfGeneratorState s = ref_.watch(pdfGeneratorNotifierProvider);
  const bool hasBytes = !s.pdfBytes.isEmpty();
  header_->setVisible(hasBytes);
  // The shortcuts act window-wide, so without a document they are disabled and do not take the
  // keys from other widgets.
  for (QShortcut *key : keys_) key->setEnabled(hasBytes);
  // Returning here leaves the loaded document and shownRevision_ as they are; only the pane
  // changes.
  if (!hasBytes) {
    stack_->setCurrentWidget(empty_);
    return;
  }
  badge_->setText(QCoreApplication::translate("PdfPreviewPage", "WYDRUK SYSTEMOWY") +
                  QStringLiteral(" • ") + platform::system::nowUtc().toLocalTime().toString(QStringLiteral("dd.MM.yyyy")));
  title_->setText(!s.title.isEmpty() ? s.title
                                     : QCoreApplication::translate("PdfPreviewPage", "Świadectwo / Dokument PDF"));
  subtitle_->setText(QStringLiteral("• ") + s.subtitle);
  subtitle_->setVisible(!s.subtitle.trimmed().isEmpty());
  // Changing the language means making the document again, so the tabs appear only for a sacrament
  // document whose notifier holds a callback for that.
  const bool canSwitch = s.isSacramentDocument && static_cast<bool>(ref_.container().notifier(pdfGeneratorNotifierProvider).regenerateCallback());
  languageBox_->setVisible(canSwitch);
  languageDivider_->setVisible(canSwitch);
  // A held "PL" becomes "pl" and ticks the first tab; a code that is not in the table leaves the
  // tabs unticked.
  const QString held = s.documentLanguage.toLower();
  for (std::size_t i = 0; i < languageTabs_.size(); ++i)
    languageTabs_[i]->setChecked(held == QString::fromLatin1(kPdfPreviewLanguages[i].code));
  // The style has a condition of its own, so either switch can be visible without the other.
  const bool canRestyle = s.isSacramentDocument && ref_.container().notifier(pdfGeneratorNotifierProvider).canRestyle();
  styleBox_->setVisible(canRestyle);
  styleDivider_->setVisible(canRestyle);
  for (std::size_t i = 0; i < styleTabs_.size(); ++i) styleTabs_[i]->setChecked(s.selectedStyle.type == kPdfPreviewStyles[i].type);
  static_cast<QToolButton *>(styleBox_)->setText(QStringLiteral("Styl: ") + s.selectedStyle.name);

  if (s.status == PdfGenerationStatus::generating) {
    // A new layout is being made; the actions still act on the held bytes.
    message_->setText(QCoreApplication::translate("PdfPreviewPage", "Generowanie gotowego dokumentu..."));
    // Returning before the revision test keeps the previous document loaded while the new one is
    // being made, so print() still finds it ready.
    stack_->setCurrentWidget(message_);
    return;
  }
  // The state can change without a new document, for instance in its status. Comparing revisions
  // avoids loading the same bytes again, and the view keeps its place.
  if (s.revision != shownRevision_) {
    shownRevision_ = s.revision;
    // The document releases the buffer first, and the buffer is closed because setData() has no
    // effect on an open QBuffer.
    document_->close();
    buffer_->close();
    buffer_->setData(s.pdfBytes);
    buffer_->open(QIODevice::ReadOnly);
    document_->load(buffer_);
  }
  // The status is read straight after load(), and whatever is not Ready shows the message instead
  // of the view.
  if (document_->status() == QPdfDocument::Status::Ready) {
    stack_->setCurrentWidget(view_);
  } else {
    message_->setText(QCoreApplication::translate("PdfPreviewPage", "Nie można wyświetlić dokumentu."));
    stack_->setCurrentWidget(message_);
  }
}

// An empty subtitle is passed on as a null string, because suggestedFileName() tests for null and
// would otherwise miss its "dokument" fallback. Without a current parish that part of the name
// drops out.
QString PdfPreviewPage::suggestedName(const PdfGeneratorState &s) {
  const auto parish = ref_.read(currentParishProvider);
  return suggestedFileName(s.subtitle.isEmpty() ? QString() : s.subtitle,
                           parish ? std::optional<QString>(parish->name) : std::nullopt,
                           platform::system::nowUtc().toLocalTime());
}

void PdfPreviewPage::download() {
  const PdfGeneratorState s = ref_.read(pdfGeneratorNotifierProvider);
  if (s.pdfBytes.isEmpty()) return;
  // The task gets its own copy of the bytes and the name, so a new layout or leaving the page does
  // not affect a save under way.
  platform::state::detach(pdfPreviewSave(QPointer<QWidget>(this), s.pdfBytes, suggestedName(s)));
}

void PdfPreviewPage::print() {
  const PdfGeneratorState s = ref_.read(pdfGeneratorNotifierProvider);
  // Printing also requires a document that loaded properly, whereas saving and sharing need only
  // the bytes.
  if (s.pdfBytes.isEmpty() || document_->status() != QPdfDocument::Status::Ready) return;
  try {
    // Without a title the suggested file name is used, including its time and ending.
    printPdfBytes(this, s.pdfBytes, s.title.isEmpty() ? suggestedName(s) : s.title);
  } catch (const std::exception &e) {
    showInfoError(this, QCoreApplication::translate("PdfPreviewPage", "Błąd drukowania: %1").arg(QString::fromUtf8(e.what())));
  }
}

void PdfPreviewPage::share() {
  const PdfGeneratorState s = ref_.read(pdfGeneratorNotifierProvider);
  if (s.pdfBytes.isEmpty()) return;
  PdfShareRequest request = shareRequest(s, suggestedName(s));
  // The anchor is the share button's rectangle in window coordinates: a button of 36 by 32 at
  // (600, 12) in the window gives exactly that rectangle. If the button is hidden, the anchor
  // keeps its default value.
  if (share_->isVisible()) request.anchor = QRect(share_->mapTo(window(), QPoint(0, 0)), share_->size());
  // Errors from an installed handler and from the desktop way both end in the same message.
  try {
    if (pdfPreviewShareHandler()) pdfPreviewShareHandler()(request);
    else pdfPreviewDesktopShare(request);
  } catch (const std::exception &e) {
    showInfoError(this, QCoreApplication::translate("PdfPreviewPage", "Błąd udostępniania: %1").arg(QString::fromUtf8(e.what())));
  }
}

// This only goes back one step in the router and leaves the generator state as it is. Without a
// router nothing happens.
void PdfPreviewPage::close() {
  if (const auto router = ref_.read(routerProvider)) router->pop();
}

void PdfPreviewPage::chooseLanguage(const QString &code) {
  const PdfGeneratorState s = ref_.read(pdfGeneratorNotifierProvider);
  if (s.documentLanguage.toLower() == code) {
    refresh();  // a tap on the selected tab would untick it
    return;
  }
  // The clicked tab has already ticked itself, and the former one loses its tick when the changed
  // state runs refresh().
  platform::state::detach(ref_.container().notifier(pdfGeneratorNotifierProvider).setDocumentLanguage(code));
}

}  // namespace sarvel

namespace sarvel {

// Works as chooseLanguage() does, but compares preset types, so a held style of the same type
// counts as already chosen.
void PdfPreviewPage::chooseStyle(PdfStyleType type) {
  const PdfGeneratorState s = ref_.read(pdfGeneratorNotifierProvider);
  if (s.selectedStyle.type == type) {
    refresh();  // a tap on the selected tab would untick it
    return;
  }
  // The notifier gets the complete preset for the type and makes the new layout; the page itself
  // stores nothing.
  platform::state::detach(ref_.container().notifier(pdfGeneratorNotifierProvider).setDocumentStyle(PdfStyle::ofType(type)));
}

}  // namespace sarvel
