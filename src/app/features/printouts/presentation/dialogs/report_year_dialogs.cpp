/*
 * Builds two modal dialogs from plain Qt widgets and hands the answer back through a coroutine
 * task. Each show() wraps its arguments in a builder that receives the ModalRoute, fills an
 * AppDialog and lets the buttons end the dialog by calling route->pop(). The value given to pop()
 * travels through showPremiumDialog to the awaiting caller, while a pop() without a value comes
 * out as no choice. Printing is not done here: the synthesis dialog just reports that it was asked
 * for, and the caller acts on it.
 */
#include "features/printouts/presentation/dialogs/report_year_dialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/buttons/liquid_hover_expand_button.h"
#include "core/composition/feedback.h"
#include "features/printouts/presentation/pages/printouts_page_handlers.h"

namespace sarvel {

namespace {

// Makes one full-width button per year, in the order reportYears() gives them, and ties each to
// the route, so a tap both chooses the year and closes the dialog. The box has no parent yet; the
// caller places it as the dialog's content.
QWidget *reportYearRows(ModalRoute *route, const QDate &today) {
  auto *box = new QWidget;
  auto *column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  for (int year : PrintoutsHandlers::reportYears(today)) {
    auto *button = new QPushButton(QCoreApplication::translate("ReportYearDialogs", "Rok %1   ›").arg(year));
    // The year is part of the object name, so a row can be found by it: 2024 gives
    // "reportYear_2024".
    button->setObjectName(QStringLiteral("reportYear_") + QString::number(year));
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(44);
    button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 14px; font-size: 16px; "
                                         "font-weight: 600; border: 1px solid #CBD5E1; border-radius: 10px; }"));
    // The route is also the context object of the connection, so Qt drops the connection when the
    // route is destroyed and the lambda can't run on a dead pointer. The year is captured by value
    // because the loop variable is gone by the time of the click.
    QObject::connect(button, &QPushButton::clicked, route, [route, year] { route->pop(year); });
    column->addWidget(button);
  }
  return box;
}

// Stacks a small caption over a large figure in a bordered frame. The name identifies the tile
// itself, and the figure's label gets the same name with "Value" added, as in
// "synthesisBalanceValue".
QWidget *synthesisTile(const QString &label, const QString &value, const QColor &colour, const QString &name) {
  auto *tile = new QFrame;
  tile->setObjectName(name);
  // The selector carries the object name because QLabel derives from QFrame: a bare "QFrame" rule
  // would draw the border and background around both labels too.
  tile->setStyleSheet(QStringLiteral("QFrame#") + name +
                      QStringLiteral(" { border: 1px solid #E2E8F0; border-radius: 10px; background: #F8FAFC; }"));
  auto *column = new QVBoxLayout(tile);
  auto *caption = new QLabel(label);
  caption->setStyleSheet(QStringLiteral("font-size: 11px; color: #64748B; border: none;"));
  auto *figure = new QLabel(value);
  figure->setObjectName(name + QStringLiteral("Value"));
  // colour.name() writes the colour as "#rrggbb", which a style sheet accepts; QColor(0xEF, 0x44,
  // 0x44) becomes "#ef4444".
  figure->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; border: none; color: ") + colour.name() +
                        QLatin1Char(';'));
  column->addWidget(caption);
  column->addWidget(figure);
  return tile;
}

}  // namespace

// Not a coroutine itself: it returns the task of showPremiumDialog. The builder holds its own
// copies of the texts and the date, so it does not depend on this call's parameters.
QCoro::Task<std::optional<int>> ReportYearDialog::show(QWidget *context, QString title, QString subtitle, QDate today) {
  std::function<QWidget *(ModalRoute *)> builder = [title, subtitle, today](ModalRoute *route) -> QWidget * {
    AppDialog::Params p;
    p.title = title;
    p.subtitle = subtitle;
    p.icon = WidgetIcon::calendar;
    p.width = 440;
    p.content = reportYearRows(route, today);
    // pop() without a value ends the dialog with an empty optional, which the caller must tell
    // apart from a year.
    auto *cancel = new LiquidHoverExpandButton(WidgetIcon::cancel, QCoreApplication::translate("ReportYearDialogs", "Anuluj"), [route] { route->pop(); });
    cancel->setObjectName(QStringLiteral("reportYearCancel"));
    p.actions = std::vector<QWidget *>{cancel};
    auto *dialog = new AppDialog(std::move(p));
    dialog->setObjectName(QStringLiteral("reportYearDialog"));
    return dialog;
  };
  return showPremiumDialog<int>(context, builder);
}

// A coroutine, unlike the year dialog, because it has to turn the optional answer into a plain
// bool. The texts and the summary come by value, so they live in the coroutine's frame across the
// wait.
QCoro::Task<bool> PastoralSynthesisDialog::show(QWidget *context, int year, QString parishName,
                                                CuriaReportSummary summary) {
  std::function<QWidget *(ModalRoute *)> builder = [year, parishName, summary](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    // Only a negative balance is red: -3 gives red, while 0 and 5 give green.
    const QColor balanceColour = summary.naturalBalance < 0 ? QColor(0xEF, 0x44, 0x44) : QColor(0x10, 0xB9, 0x81);
    tiles->addWidget(synthesisTile(QCoreApplication::translate("ReportYearDialogs", "Bilans chrztów do pogrzebów"),
                                   PrintoutsHandlers::balanceTileText(summary.naturalBalance), balanceColour,
                                   QStringLiteral("synthesisBalance")));
    tiles->addWidget(synthesisTile(QCoreApplication::translate("ReportYearDialogs", "Chrzty niemowląt"),
                                   CuriaAnnualReportService::percentOrDash(summary.infantBaptismPercent),
                                   QColor(0x1E, 0x29, 0x3B), QStringLiteral("synthesisInfants")));
    // The percent sign is added here because percent() is joined with it for display; the infants'
    // tile shows the text of percentOrDash() just as it is returned.
    tiles->addWidget(synthesisTile(QCoreApplication::translate("ReportYearDialogs", "Zmarli zaopatrzeni sakramentami"),
                                   CuriaAnnualReportService::percent(summary.sacramentsBeforeDeathPercent) +
                                       QLatin1Char('%'),
                                   QColor(0x1E, 0x29, 0x3B), QStringLiteral("synthesisSacraments")));
    column->addLayout(tiles);
    column->addSpacing(16);
    auto *narrative = new QLabel(summary.narrativeText);
    narrative->setObjectName(QStringLiteral("synthesisNarrative"));
    narrative->setWordWrap(true);
    narrative->setTextInteractionFlags(Qt::TextSelectableByMouse);
    narrative->setStyleSheet(QStringLiteral("font-size: 13px; padding: 12px; border: 1px solid #CBD5E1; "
                                            "border-radius: 8px;"));
    auto *scroll = new QScrollArea;
    // The label follows the width of the viewport, which lets its word wrap work; a narrative
    // taller than the 520 limit then scrolls instead of stretching the dialog.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(520);
    scroll->setWidget(narrative);
    column->addWidget(scroll);

    auto *close = new LiquidHoverExpandButton(WidgetIcon::cancel, QCoreApplication::translate("ReportYearDialogs", "Zamknij"), [route] { route->pop(false); });
    close->setObjectName(QStringLiteral("synthesisClose"));
    // The copy button does not close the dialog, but its handler must not rely on the content
    // still being there. The QPointer turns null once the widget is destroyed, and the message is
    // then skipped while the text is still copied.
    QPointer<QWidget> guard(content);
    const QString clipboardText = PrintoutsHandlers::synthesisClipboardText(summary);
    LiquidHoverExpandButton::Options primary;
    primary.isPrimary = true;
    auto *copy = new LiquidHoverExpandButton(
        WidgetIcon::copy, QCoreApplication::translate("ReportYearDialogs", "Kopiuj tekst"),
        [guard, clipboardText] {
          if (auto *clipboard = QGuiApplication::clipboard()) clipboard->setText(clipboardText);
          if (guard) showInfoSuccess(guard, QCoreApplication::translate("ReportYearDialogs", "Synteza duszpasterska została skopiowana do schowka"));
        },
        primary);
    copy->setObjectName(QStringLiteral("synthesisCopy"));
    // Closes with true and leaves the printing to the caller, so the document is made after this
    // dialog is gone.
    auto *print = new LiquidHoverExpandButton(WidgetIcon::document, QCoreApplication::translate("ReportYearDialogs", "Drukuj PDF"),
                                              [route] { route->pop(true); });
    print->setObjectName(QStringLiteral("synthesisPrint"));
    AppDialog::Params p;
    p.title = QCoreApplication::translate("ReportYearDialogs", "Synteza duszpasterska do Kurii");
    // Both values go into one arg() call, which fills the placeholders in a single pass: a parish
    // name that happened to contain "%1" would stay as written. That overload takes strings, hence
    // QString::number for the year.
    p.subtitle = QCoreApplication::translate("ReportYearDialogs", "Analiza kanoniczno-statystyczna za rok %1 · Parafia %2")
                     .arg(QString::number(year), parishName);
    p.icon = WidgetIcon::list;
    p.width = 720;
    p.content = content;
    p.actions = std::vector<QWidget *>{close, copy, print};
    auto *dialog = new AppDialog(std::move(p));
    dialog->setObjectName(QStringLiteral("pastoralSynthesisDialog"));
    return dialog;
  };
  auto showing = showPremiumDialog<bool>(context, builder);
  const std::optional<bool> printed = co_await showing;
  // A dialog dismissed without any button gives no value, and that counts as not printing, the
  // same as the close button.
  co_return printed.value_or(false);
}

}  // namespace sarvel
