/*
 * Shows the PDF held by the generator state in a dialog as large as its route, and offers
 * printing, restyling, saving and closing. Both a change of that state and a status change of the
 * loaded document lead to refresh(), which rereads the state, sets the labels and buttons, and
 * picks one of five stacked panes. The buttons work on the state rather than on the panes, so
 * their effect comes back through the same path. The container is kept by reference and has to
 * outlive the dialog.
 */
#include "core/printouts/pdf_preview_dialog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/visuals/ui_icon.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_system_print.h"
#include "core/theme/app_theme.h"
#include "core/composition/feedback.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// The key is matched against literals in chooseStyle(); name and description are source texts that
// still have to go through translate() before they are shown.
struct PreviewStyleRow {
  const char *key;
  const char *name;
  const char *description;
};

// QT_TRANSLATE_NOOP only marks the texts for the translation tools, and its context must equal the
// one showStyleSelector() passes to translate(). A key that differs from the literals in
// chooseStyle() makes its row do nothing but close the selector, and one that differs from
// pdfStyleTypeName() is not shown as current.
const PreviewStyleRow kPreviewStyles[] = {
    {"classic", QT_TRANSLATE_NOOP("PdfPreviewDialog", "Klasyczny"),
     QT_TRANSLATE_NOOP("PdfPreviewDialog", "Tradycyjny styl z ozdobnymi elementami")},
    {"modern", QT_TRANSLATE_NOOP("PdfPreviewDialog", "Nowoczesny"),
     QT_TRANSLATE_NOOP("PdfPreviewDialog", "Czysty i elegancki design")},
    {"minimalist", QT_TRANSLATE_NOOP("PdfPreviewDialog", "Minimalistyczny"),
     QT_TRANSLATE_NOOP("PdfPreviewDialog", "Maksymalna prostota i czytelność")},
};

// The parent may stay null when the label goes straight into the layout of a widget, since that
// layout then gives it its parent.
QLabel *previewLabel(const QString &text, const QString &css, QWidget *parent = nullptr) {
  auto *label = new QLabel(text, parent);
  label->setStyleSheet(css);
  return label;
}

}  // namespace

// One instance serves the whole process, created at the first call with both functions empty.
// Callers test a function before they call it; until offers is set, the style button stays hidden.
PdfBookRestyler &pdfBookRestyler() {
  static PdfBookRestyler restyler;
  return restyler;
}

PdfPreviewDialog::PdfPreviewDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent)
    : QFrame(parent), container_(container), route_(route) {
  setObjectName(QStringLiteral("pdfPreviewDialog"));
  setStyleSheet(QStringLiteral("QFrame#pdfPreviewDialog { background: #F1F5F9; }"));
  column_ = new QVBoxLayout(this);
  column_->setContentsMargins(16, 12, 16, 12);
  auto *column = column_;
  headerBar_ = new QWidget(this);
  headerBar_->setObjectName(QStringLiteral("pdfPreviewDialogHeader"));
  auto *header = new QHBoxLayout(headerBar_);
  header->setContentsMargins(0, 0, 0, 0);
  // The date is taken once, in local time, so a dialog left open past midnight keeps the day on
  // which it was opened.
  const QString today = platform::system::nowUtc().toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
  header->addWidget(previewLabel(QCoreApplication::translate("PdfPreviewDialog", "WYDRUK SYSTEMOWY • %1").arg(today),
                                 QStringLiteral("font-size: 10px; font-weight: 700; color: #C5A059; border: 1px solid "
                                                "#C5A059; border-radius: 6px; padding: 2px 6px;")));
  title_ = previewLabel(QString(), QStringLiteral("font-size: 16px; font-weight: 700; color: #1E293B;"));
  title_->setObjectName(QStringLiteral("pdfPreviewDialogTitle"));
  subtitle_ = previewLabel(QString(), QStringLiteral("font-size: 13px; color: #475569;"));
  subtitle_->setObjectName(QStringLiteral("pdfPreviewDialogSubtitle"));
  header->addWidget(title_);
  header->addWidget(subtitle_, 1);
  // Label and tooltip arrive as marked source texts and are translated here, while name is a plain
  // object name. The button starts as a child of the dialog and moves to the header bar when it is
  // added to that layout.
  const auto button = [this](UiIcon icon, const char *label, const char *tooltip, const char *name, bool primary,
                             std::function<void()> action) {
    LiquidHoverExpandButton::Options o;
    o.tooltip = QCoreApplication::translate("PdfPreviewDialog", tooltip);
    o.isPrimary = primary;
    auto *b = new LiquidHoverExpandButton(icon, QCoreApplication::translate("PdfPreviewDialog", label), std::move(action), o, this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  printButton_ = button(AppIcon::print, QT_TRANSLATE_NOOP("PdfPreviewDialog", "Drukuj"), QT_TRANSLATE_NOOP("PdfPreviewDialog", "Drukuj dokument"), "pdfPreviewDialogPrint", true, [this] { print(); });
  styleButton_ = button(WidgetIcon::palette, QT_TRANSLATE_NOOP("PdfPreviewDialog", "Styl"), QT_TRANSLATE_NOOP("PdfPreviewDialog", "Zmień styl PDF"), "pdfPreviewDialogStyle", false,
                        [this] { showStyleSelector(); });
  // download() is a coroutine, so the click only starts it; detach() lets the handler return while
  // the save goes on.
  downloadButton_ = button(WidgetIcon::download, QT_TRANSLATE_NOOP("PdfPreviewDialog", "Pobierz"), QT_TRANSLATE_NOOP("PdfPreviewDialog", "Pobierz PDF"), "pdfPreviewDialogDownload", false,
                           [this] { platform::state::detach(download()); });
  header->addWidget(printButton_);
  header->addWidget(styleButton_);
  header->addWidget(downloadButton_);
  auto *divider = new QFrame(headerBar_);
  divider->setFrameShape(QFrame::VLine);
  divider->setFixedSize(1, 24);
  divider->setStyleSheet(QStringLiteral("background: #CBD5E1; border: none;"));
  header->addWidget(divider);
  header->addWidget(button(WidgetIcon::cancel, QT_TRANSLATE_NOOP("PdfPreviewDialog", "Zamknij"), QT_TRANSLATE_NOOP("PdfPreviewDialog", "Zamknij podgląd"), "pdfPreviewDialogClose", false,
                           [this] { closeDialog(); }));
  column->addWidget(headerBar_);

  // The panes share this one body, so the opening fade covers whichever of them is current.
  auto *body = new QWidget(this);
  body_ = body;
  stack_ = new QStackedLayout(body);
  errorFrame_ = new QWidget(body);
  errorFrame_->setObjectName(QStringLiteral("pdfPreviewDialogError"));
  auto *errorColumn = new QVBoxLayout(errorFrame_);
  errorColumn->addStretch(1);
  errorColumn->addWidget(previewLabel(QCoreApplication::translate("PdfPreviewDialog", "Błąd podglądu"), QStringLiteral("font-size: 18px; font-weight: 700;")),
                         0, Qt::AlignHCenter);
  errorColumn->addWidget(previewLabel(QCoreApplication::translate("PdfPreviewDialog", "Wystąpił problem z wygenerowanym dokumentem"),
                                      QStringLiteral("color: #475569;")),
                         0, Qt::AlignHCenter);
  errorColumn->addWidget(previewLabel(QCoreApplication::translate("PdfPreviewDialog", "Brak danych PDF do podglądu"), QString()), 0, Qt::AlignHCenter);
  errorColumn->addStretch(1);
  generating_ = previewLabel(QCoreApplication::translate("PdfPreviewDialog", "Generowanie gotowego dokumentu..."),
                             QStringLiteral("font-size: 14px; color: #475569;"), body);
  generating_->setObjectName(QStringLiteral("pdfPreviewDialogGenerating"));
  static_cast<QLabel *>(generating_)->setAlignment(Qt::AlignCenter);
  rendering_ = previewLabel(QCoreApplication::translate("PdfPreviewDialog", "Renderowanie podglądu..."), QStringLiteral("font-size: 14px; color: #475569;"), body);
  rendering_->setObjectName(QStringLiteral("pdfPreviewDialogRendering"));
  static_cast<QLabel *>(rendering_)->setAlignment(Qt::AlignCenter);
  displayError_ = new QWidget(body);
  displayError_->setObjectName(QStringLiteral("pdfPreviewDialogDisplayError"));
  {
    auto *c = new QVBoxLayout(displayError_);
    // The error colour is read once and written into the icon and the style sheet, so a later
    // change of theme does not recolour this pane.
    const QColor error = currentTheme().scheme.error;
    auto *icon = new QLabel(displayError_);
    icon->setPixmap(UiIcon(WidgetIcon::errorOutline).pixmap(40, error, 2.0));
    icon->setFixedSize(40, 40);
    icon->setScaledContents(true);
    c->addStretch(1);
    c->addWidget(icon, 0, Qt::AlignHCenter);
    c->addWidget(previewLabel(QCoreApplication::translate("PdfPreviewDialog", "Błąd wyświetlania PDF"),
                              QStringLiteral("font-size: 14px; font-weight: 600; color: %1;").arg(error.name())),
                 0, Qt::AlignHCenter);
    c->addStretch(1);
  }
  document_ = new QPdfDocument(this);
  // Loading changes the status outside the generator state, so without this link the rendering
  // pane would stay up after the document became ready.
  connect(document_, &QPdfDocument::statusChanged, this, [this] { refresh(); });
  // The document reads from this buffer and does not own it, so the buffer is a member and stays
  // open as long as the document is loaded.
  buffer_ = new QBuffer(this);
  view_ = new QPdfView(body);
  view_->setObjectName(QStringLiteral("pdfPreviewDialogView"));
  view_->setDocument(document_);
  view_->setPageMode(QPdfView::PageMode::MultiPage);
  view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
  view_->setDocumentMargins(QMargins(12, 12, 12, 12));
  stack_->addWidget(errorFrame_);
  stack_->addWidget(generating_);
  stack_->addWidget(rendering_);
  stack_->addWidget(displayError_);
  stack_->addWidget(view_);
  column->addWidget(body, 1);
  // The callback ignores the values it is given and lets refresh() read the state again, so both
  // triggers go through the same code.
  subscription_ = container_.listen(pdfGeneratorNotifierProvider,
                                    [this](const std::optional<PdfGeneratorState> &, const PdfGeneratorState &) { refresh(); });
  // Escape or a tap outside closes it as "Zamknij" does, so preview mode does not outlive it.
  if (route_) route_->setDismissHandler([this] { closeDialog(); });
  // This comes last but for the fade because refresh() touches the labels, buttons, panes, buffer
  // and document made above.
  refresh();
  enter();
}

// The document closes as a child of this widget, after the labels its status
// change would touch are gone.
PdfPreviewDialog::~PdfPreviewDialog() {
  // The null signal and slot match whatever links the document to this dialog; links from the
  // document to the view are left alone.
  if (document_) disconnect(document_, nullptr, this, nullptr);
}

void PdfPreviewDialog::enter() {
  // The header and its buttons fade in over 350 ms, sliding down from a
  // tenth of their height; the document fades in over 400 ms after 100 ms.
  headerFade_ = new QGraphicsOpacityEffect(headerBar_);
  headerBar_->setGraphicsEffect(headerFade_);
  bodyFade_ = new QGraphicsOpacityEffect(body_);
  body_->setGraphicsEffect(bodyFade_);
  // With reduced motion both durations below are 0 instead of 350 and 500 ms.
  const bool still = motion::reduceMotion();
  const auto showHeader = [this](double t) {
    headerFade_->setOpacity(t);
    // With a header hint of 40 the drop is 4 at t = 0, 2 at t = 0.5 and 0 at t = 1, so the top
    // margin goes 8, 10, 12 and the bottom one 16, 14, 12. Their sum stays 24, which moves the
    // contents without resizing the document pane.
    const int drop = int(std::lround(headerBar_->sizeHint().height() / 10.0 * (1.0 - t)));
    column_->setContentsMargins(16, 12 - drop, 16, 12 + drop);
  };
  // The factor 500 turns t into elapsed milliseconds and must match the duration given to bodyIn_.
  // At t = 0.2 the result is 0, at t = 0.6 it is (300 - 100) / 400 = 0.5, and at t = 1 it is 1.
  // The clamp holds the negative values of the first 100 ms at 0.
  const auto showBody = [this](double t) { bodyFade_->setOpacity(std::clamp((t * 500 - 100) / 400, 0.0, 1.0)); };
  // Both start values are set by hand, so the first paint does not show the contents at full
  // opacity before the tweens run.
  showHeader(0);
  showBody(0);
  // Once the fade has ended the effect is switched off, so the widget is painted directly again.
  // headerOpacity() takes the disabled effect as its sign that the fade is over.
  headerIn_.animateTo(1, still ? 0 : 350, QEasingCurve::OutCubic, showHeader, [this] { headerFade_->setEnabled(false); });
  // Linear over the whole 500 ms; the first 100 ms keep the document hidden.
  bodyIn_.animateTo(1, still ? 0 : 500, QEasingCurve::Linear, showBody, [this] { bodyFade_->setEnabled(false); });
}

// The fixed size is used when there is no parent, or while the parent has no width or no height
// yet.
QSize PdfPreviewDialog::sizeHint() const {
  if (const QWidget *route = parentWidget(); route && !route->size().isEmpty()) return route->size();
  return QSize(1100, 800);
}

// A disabled effect no longer changes the painting, so the answer is 1 whatever opacity it still
// stores. The constructor has already run enter(), so the pointer is set by the time a caller can
// ask.
double PdfPreviewDialog::headerOpacity() const { return headerFade_->isEnabled() ? headerFade_->opacity() : 1.0; }

double PdfPreviewDialog::documentOpacity() const { return bodyFade_->isEnabled() ? bodyFade_->opacity() : 1.0; }

// The order of the tests decides the pane: generating wins even if older bytes are still held,
// then comes a state with nothing to preview, and only then does the status of the document count.
void PdfPreviewDialog::refresh() {
  // This is a copy, so it stays the same if loading below triggers another refresh(). The title is
  // translated as a runtime text; one without a translation comes back unchanged.
  const PdfGeneratorState s = container_.read(pdfGeneratorNotifierProvider);
  // A book's title stays its key (the style switch finds the book by it); it is shown translated.
  title_->setText(s.title.isEmpty() ? QCoreApplication::translate("PdfPreviewDialog", "Świadectwo / Dokument PDF")
                                    : QCoreApplication::translate("PdfPreviewDialog", s.title.toUtf8().constData()));
  // A subtitle of blanks only counts as empty and gets no bullet; other subtitles are shown
  // untrimmed.
  subtitle_->setText(s.subtitle.trimmed().isEmpty() ? QString() : QStringLiteral("• ") + s.subtitle);
  const bool generating = s.status == PdfGenerationStatus::generating;
  // Printing and saving wait for the new layout, while closing stays possible.
  printButton_->setEnabled(!generating);
  downloadButton_->setEnabled(!generating);
  // A family card and the other documents keep their own layout.
  styleButton_->setVisible(pdfBookRestyler().offers && pdfBookRestyler().offers(s.title));
  if (generating) {
    stack_->setCurrentWidget(generating_);
    return;
  }
  // Bytes alone are not enough: a state that has left preview mode shows this pane even if it
  // still holds a document.
  if (!s.isPreviewMode || s.pdfBytes.isEmpty()) {
    stack_->setCurrentWidget(errorFrame_);
    return;
  }
  // refresh() also runs on status changes, so the revision tells a new document from the one
  // already loaded. With revision 3 shown, another call that finds 3 skips the reload; the initial
  // -1 lets the first document through.
  if (s.revision != shownRevision_) {
    // Set before the document is touched: close() and load() change the status, which calls
    // refresh() again from inside this block. That inner call must find the revisions equal, or it
    // would start loading again.
    shownRevision_ = s.revision;
    // The document lets go of the buffer before its contents change, and the buffer must be closed
    // because QBuffer ignores setData() while it is open.
    document_->close();
    buffer_->close();
    buffer_->setData(s.pdfBytes);
    buffer_->open(QIODevice::ReadOnly);
    document_->load(buffer_);
  }
  // Read after load(), so a document that is ready at once is shown at once. A status other than
  // Ready or Error, such as Loading, gives the rendering pane.
  const QPdfDocument::Status shown = document_->status();
  stack_->setCurrentWidget(shown == QPdfDocument::Status::Ready     ? view_
                           : shown == QPdfDocument::Status::Error   ? displayError_
                                                                   : rendering_);
}

// An unknown key returns before anything is stored, so neither the style nor the document changes.
void PdfPreviewDialog::chooseStyle(const QString &key) {
  PdfStyle style;
  if (key == QLatin1String("classic")) style = PdfStyle::classic();
  else if (key == QLatin1String("modern")) style = PdfStyle::modern();
  else if (key == QLatin1String("minimalist")) style = PdfStyle::minimalist();
  else return;
  auto &holder = container_.notifier(pdfGeneratorNotifierProvider);
  // The style is stored before restyle runs, because restyle gets only the container and the title
  // and has to find the style in the state. The title comes from the state too, as the label shows
  // a translated one.
  holder.updateSelectedStyle(style);
  if (pdfBookRestyler().restyle) pdfBookRestyler().restyle(container_, holder.state().title);
}

void PdfPreviewDialog::print() {
  const PdfGeneratorState s = container_.read(pdfGeneratorNotifierProvider);
  // Whatever is thrown ends here as a message, since print() runs from a click and an exception
  // must not pass into the Qt event loop.
  try {
    printPdfBytes(this, s.pdfBytes, s.title.isEmpty() ? QStringLiteral("dokument") : s.title);
  } catch (...) {
    showInfoError(this, QCoreApplication::translate("PdfPreviewDialog", "Błąd drukowania: %1").arg(describeError(std::current_exception())));
  }
}

// The dialog may be destroyed while the save is pending. What is needed after the wait is
// therefore taken beforehand: a guarded pointer to the dialog and a plain pointer to the
// container.
QCoro::Task<> PdfPreviewDialog::download() {
  QPointer<PdfPreviewDialog> self(this);
  platform::state::ProviderContainer *c = &container_;
  auto saving = c->notifier(pdfGeneratorNotifierProvider).confirmPreviewAndSave();
  co_await saving;
  if (!self) co_return;
  // The state is read afresh because the save has changed it. Three outcomes follow: an error
  // keeps the dialog open with a message, a state still in preview keeps it open silently, and
  // otherwise the file was saved and the dialog closes.
  const PdfGeneratorState s = c->read(pdfGeneratorNotifierProvider);
  if (s.status == PdfGenerationStatus::error) {
    showInfoError(self, s.errorMessage.value_or(QCoreApplication::translate("PdfPreviewDialog", "Nie udało się zapisać pliku PDF")));
    co_return;
  }
  if (s.isPreviewMode) co_return;  // the save dialog was cancelled: still previewed
  showInfoSuccess(self, QCoreApplication::translate("PdfPreviewDialog", "PDF pobrany: %1").arg(s.generatedFilePath.value_or(QString())));
  // This pops the route directly instead of calling closeDialog(), as preview mode has already
  // ended on this path.
  if (self->route_) self->route_->pop();
}

// Preview mode is ended before the route is popped, so code waiting in open() does not resume with
// the preview still on. Without a route only the state changes.
void PdfPreviewDialog::closeDialog() {
  container_.notifier(pdfGeneratorNotifierProvider).disablePreviewMode();
  if (route_) route_->pop();
}

void PdfPreviewDialog::showStyleSelector() {
  // The type is copied when the selector opens, so its marks show the style of that moment.
  const PdfStyleType selected = container_.read(pdfGeneratorNotifierProvider).selectedStyle.type;
  // The selector's callbacks can run after the preview has gone, so they hold a guarded pointer
  // and test it.
  QPointer<PdfPreviewDialog> self(this);
  openPremiumDialog(this, [self, selected](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setSpacing(8);
    column->addWidget(new QLabel(QCoreApplication::translate("PdfPreviewDialog", "Wybierz styl i przeładuj podgląd:")));
    for (const PreviewStyleRow &row : kPreviewStyles) {
      const QString key = QString::fromLatin1(row.key);
      const bool current = pdfStyleTypeName(selected) == key;
      auto *b = new QPushButton((current ? QStringLiteral("◉  ") : QStringLiteral("○  ")) + QCoreApplication::translate("PdfPreviewDialog", row.name) +
                                QStringLiteral("\n") + QCoreApplication::translate("PdfPreviewDialog", row.description));
      b->setObjectName(QStringLiteral("pdfStyle_") + key);
      b->setStyleSheet(current ? QStringLiteral("QPushButton { text-align: left; padding: 8px; font-weight: 700; border: "
                                                "1.5px solid #C5A059; border-radius: 8px; background: rgba(197,160,89,0.08); }")
                               : QStringLiteral("QPushButton { text-align: left; padding: 8px; font-weight: 500; border: "
                                                "1px solid #E2E8F0; border-radius: 8px; }"));
      // The route is the context object, so the link ends with it. The selector closes first and
      // the preview then starts the new layout uncovered. Picking the current style lays the book
      // out again as well, since chooseStyle() does not compare.
      QObject::connect(b, &QPushButton::clicked, route, [route, self, key] {
        route->pop();
        if (self) self->chooseStyle(key);
      });
      column->addWidget(b);
    }
    AppDialog::Params p;
    p.title = QCoreApplication::translate("PdfPreviewDialog", "Styl dokumentu PDF");
    p.subtitle = QCoreApplication::translate("PdfPreviewDialog", "Wybór szablonu wizualnego świadectw i wydruków");
    p.icon = WidgetIcon::palette;
    p.width = 480;
    p.content = content;
    p.actions = std::vector<QWidget *>{
        new LiquidHoverExpandButton(WidgetIcon::cancel, QCoreApplication::translate("PdfPreviewDialog", "Anuluj"), [route] { route->pop(); })};
    auto *dialog = new AppDialog(std::move(p));
    dialog->setObjectName(QStringLiteral("pdfStyleSelector"));
    return dialog;
  });
}

QCoro::Task<> PdfPreviewDialog::open(QWidget *context, platform::state::ProviderContainer &container) {
  platform::state::ProviderContainer *c = &container;
  // The builder and the task are named locals, so they live in the coroutine frame until the wait
  // is over.
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *route) -> QWidget * {
    return new PdfPreviewDialog(*c, route);
  };
  auto showing = showPremiumDialog<int>(context, builder);
  // The int result is dropped; callers learn only that the dialog has closed.
  co_await showing;
}

}  // namespace sarvel
