// First: the parish records' hash helpers look qHash up unqualified, which
// the register entities' own qHash overloads would hide.
#include "features/intentions/presentation/providers/priests_list_provider.h"

#include "features/intentions/gregorian/gregorian_series_wizard_dialog.h"

#include <QCheckBox>
#include <cmath>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUuid>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/layout/flow_layout.h"
#include "features/intentions/domain/services/intention_series.h"
#include "features/masses/data/services/mass_times_for_date.h"
#include "features/masses/domain/calendar/feast_days.h"
#include "core/widgets/visuals/sarvel_circle_logo.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/providers/test_mode_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/theme/app_theme.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/priests_table.h"
#include "features/intentions/printouts/intention_print_actions.h"
#include "features/masses/presentation/widgets/mass_time_picker.h"
#include "l10n/catalogues.h"
#include "platform/sql/database.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

const QString kGregorianDone = QStringLiteral("#10B981");
const QString kGregorianAmber = QStringLiteral("#F59E0B");
const QString kGregorianRed = QStringLiteral("#DC2626");
// The hours offered until loadScheduleChips() has read the parish's own. They stay when there is
// no active parish, when the lookup throws, or when it finds no times for that kind of day.
const QStringList kGregorianWeekdayChips = {"06:30", "07:00", "07:30", "08:00", "18:00"};
const QStringList kGregorianSundayChips = {"07:00", "08:00", "09:30", "11:00", "18:00"};

// The colours are read from the theme at the time of the call, so a chip keeps the colours it was
// created with. %3 stands in the sheet twice, for fill and border of a checked chip, and one
// argument fills both.
QString gregorianChipStyle() {
  const auto &s = currentTheme().scheme;
  return QStringLiteral(
             "QPushButton{border:1px solid %1;border-radius:12px;padding:4px 10px;background:transparent;color:%2}"
             "QPushButton:checked{background:%3;color:%4;border-color:%3}")
      .arg(s.outline.name(), s.onSurface.name(), s.primary.name(), s.onPrimary.name());
}

// The disabled colour is fixed and does not depend on the arguments; the forward button shows it
// while work is running.
QString gregorianPillStyle(const QColor &fill, const QColor &text) {
  return QStringLiteral("QPushButton{background:%1;color:%2;border-radius:16px;padding:7px 18px;font-weight:600;}"
                        "QPushButton:disabled{background:#9CA3AF;}")
      .arg(fill.name(), text.name());
}

// Rethrows the stored exception to sort it by type: what() is read as UTF-8 for anything derived
// from std::exception, and any other type gets a generic text. The pointer must not be null, which
// holds for the callers here because they pass std::current_exception() from inside a handler.
QString gregorianErrorText(const std::exception_ptr &e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception &ex) {
    return QString::fromUtf8(ex.what());
  } catch (...) {
    return QCoreApplication::translate("GregorianSeriesWizardDialog", "nieznany błąd");
  }
}

}  // namespace

// Returns a reference to one hook shared by all dialogs, so assigning to the result replaces it
// for each of them. It starts empty; once set, openPdfPreview() calls it in place of the preview.
GregorianSeriesWizardDialog::PrintHook &GregorianSeriesWizardDialog::printHook() {
  static PrintHook hook;
  return hook;
}

QString GregorianSeriesWizardDialog::newSeriesId() {
  // The braces must be left out, or the first of the six characters taken below would be "{". The
  // result has the form GREG-, the local year, a dash and six upper-case hex digits such as
  // 3F9A1C.
  const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  return QStringLiteral("GREG-") + QString::number(platform::system::nowUtc().toLocalTime().date().year()) +
         QLatin1Char('-') + uuid.left(6).toUpper();
}

// Accepts a decimal comma as well as a point: " 1500,50 " is trimmed, becomes "1500.50" and gives
// 1500.5. Text that does not parse as one number, such as an empty field, gives 0.
double GregorianSeriesWizardDialog::stipendValue(const QString &stipend) {
  QString text = stipend.trimmed();
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0.0;
}

// Shows the average with two decimals, so the preset 1500.00 reads as 50.00.
QString GregorianSeriesWizardDialog::stipendHelperText(const QString &stipend) {
  return QCoreApplication::translate("GregorianSeriesWizardDialog", "Średnie stypendium: %1 PLN / Msza Św. (30 intencji)")
      .arg(QString::number(stipendValue(stipend) / 30.0, 'f', 2));
}

QString GregorianSeriesWizardDialog::dayLabel(const QDate &day) {
  // The weekday in the interface's language.
  return QLocale(interfaceCatalogueLanguage()).toString(day, QStringLiteral("dd.MM.yyyy (dddd)"));
}

// Builds the pages once and afterwards only changes their contents through refresh(). The order at
// the end matters: refresh() writes to labels, chips and buttons and needs them all to exist, and
// watchPriests() fills the celebrant box at once. Loading the parish's hours runs detached, so the
// dialog can appear with the usual hours first.
GregorianSeriesWizardDialog::GregorianSeriesWizardDialog(platform::state::ProviderContainer &container,
                                                         std::optional<QDateTime> startDate, QWidget *parent)
    : QWidget(parent), container_(container) {
  setObjectName(QLatin1StringView("gregorianWizardDialog"));
  // Without a given date the series starts tomorrow, local time. The time of day may be left in
  // startDate_, because its users take only the local calendar date from it.
  startDate_ = startDate ? *startDate : platform::system::nowUtc().toLocalTime().addDays(1);
  seriesId_ = newSeriesId();
  const auto &scheme = currentTheme().scheme;
  setMaximumSize(860, 740);
  setMinimumWidth(720);
  setAutoFillBackground(true);
  setStyleSheet(QStringLiteral("QWidget#gregorianWizardDialog{background:%1;border-radius:18px;}")
                    .arg(scheme.surface.name()));
  // A plain QWidget subclass does not paint the background from its style sheet without this
  // attribute.
  setAttribute(Qt::WA_StyledBackground, true);

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(22, 18, 22, 18);
  outer->setSpacing(12);

  // Header
  auto *header = new QHBoxLayout;
  header->addWidget(new SarvelCircleLogo(44));
  auto *titles = new QVBoxLayout;
  auto *titleRow = new QHBoxLayout;
  auto *title = new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Kreator Mszy Świętych Gregoriańskich"));
  title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:700;"));
  titleRow->addWidget(title);
  seriesChip_ = new QLabel;
  seriesChip_->setObjectName(QLatin1StringView("gregorianSeriesId"));
  seriesChip_->setStyleSheet(QStringLiteral("border:1px solid %1;border-radius:8px;padding:1px 6px;font-size:11px;color:%1;")
                                 .arg(scheme.primary.name()));
  titleRow->addWidget(seriesChip_);
  titleRow->addStretch();
  titles->addLayout(titleRow);
  auto *subtitle = new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Cykl 30 kolejnych dni za zmarłego (Deklaracja Kongregacji Soboru 1967 r.)"));
  subtitle->setStyleSheet(QStringLiteral("color:%1;").arg(scheme.onSurfaceVariant.name()));
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  auto *close = new QPushButton(QStringLiteral("✕"));
  close->setObjectName(QLatin1StringView("gregorianClose"));
  close->setToolTip(QCoreApplication::translate("GregorianSeriesWizardDialog", "Zamknij"));
  close->setFlat(true);
  connect(close, &QPushButton::clicked, this, [this] { closeDialog(); });
  header->addWidget(close, 0, Qt::AlignTop);
  outer->addLayout(header);

  // Stepper
  auto *stepper = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      auto *line = new QFrame;
      line->setObjectName(QStringLiteral("gregorianStepLine%1").arg(i));
      line->setFixedSize(28, 2);
      stepper->addWidget(line);
    }
    auto *chip = new QLabel;
    chip->setObjectName(QStringLiteral("gregorianStep%1").arg(i));
    stepChips_.push_back(chip);
    stepper->addWidget(chip);
  }
  stepper->addStretch();
  outer->addLayout(stepper);

  // The order of the pages is fixed: refresh() uses step_ as the index for the first three and 3
  // for the working page added last.
  pages_ = new QStackedWidget;
  pages_->addWidget(buildStep1Form());
  pages_->addWidget(buildStep2Schedule());
  pages_->addWidget(buildStep3Summary());
  auto *workingPage = new QWidget;
  auto *workingColumn = new QVBoxLayout(workingPage);
  auto *spinner = new QProgressBar;
  spinner->setObjectName(QLatin1StringView("gregorianWorking"));
  // An empty range makes the bar a busy indicator without a percentage.
  spinner->setRange(0, 0);
  spinner->setMaximumWidth(240);
  workingColumn->addStretch();
  workingColumn->addWidget(spinner, 0, Qt::AlignCenter);
  workingColumn->addStretch();
  pages_->addWidget(workingPage);
  outer->addWidget(pages_, 1);

  // Footer
  auto *footer = new QHBoxLayout;
  backButton_ = new QPushButton(QCoreApplication::translate("GregorianSeriesWizardDialog", "Wstecz"));
  backButton_->setObjectName(QLatin1StringView("gregorianBack"));
  backButton_->setStyleSheet(gregorianPillStyle(scheme.surfaceContainerHighest, scheme.onSurface));
  connect(backButton_, &QPushButton::clicked, this, [this] { back(); });
  footer->addWidget(backButton_);
  footer->addStretch();
  cancelButton_ = new QPushButton;
  cancelButton_->setObjectName(QLatin1StringView("gregorianCancel"));
  cancelButton_->setStyleSheet(gregorianPillStyle(scheme.surfaceContainerHighest, scheme.onSurface));
  connect(cancelButton_, &QPushButton::clicked, this, [this] { closeDialog(); });
  footer->addWidget(cancelButton_);
  forwardButton_ = new QPushButton;
  forwardButton_->setObjectName(QLatin1StringView("gregorianForward"));
  connect(forwardButton_, &QPushButton::clicked, this, [this] { forward(); });
  footer->addWidget(forwardButton_);
  outer->addLayout(footer);

  refresh();
  watchPriests();
  platform::state::detach(loadScheduleChips());
}

// Builds the form and stores its widgets in the members that later steps read. Names and stipend
// are not copied into fields: validation, saving, summary and preview read them from the line
// edits, so the edits must keep their text after this page is left.
QWidget *GregorianSeriesWizardDialog::buildStep1Form() {
  const auto &scheme = currentTheme().scheme;
  auto *page = new QWidget;
  auto *column = new QVBoxLayout(page);
  column->setSpacing(10);

  auto *names = new QHBoxLayout;
  // edit and error are references to the member pointers, so the calls below fill deceased_,
  // orderedBy_ and their error labels. The error label's object name is the field's name with
  // "Error" added.
  auto field = [&](const QString &label, const QString &hint, const QString &name, QLineEdit *&edit, QLabel *&error) {
    auto *box = new QVBoxLayout;
    box->addWidget(new QLabel(label));
    edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(hint);
    box->addWidget(edit);
    error = new QLabel;
    error->setObjectName(name + QStringLiteral("Error"));
    error->setStyleSheet(QStringLiteral("color:%1;font-size:11px;").arg(scheme.error.name()));
    error->hide();
    box->addWidget(error);
    // The label is captured by value because the slot outlives this function. Typing hides the
    // message at once; whether the text is now acceptable is decided only at the next
    // validateForm().
    QObject::connect(edit, &QLineEdit::textChanged, error, [error] { error->hide(); });
    names->addLayout(box, 1);
  };
  field(QCoreApplication::translate("GregorianSeriesWizardDialog", "Imię i nazwisko zmarłego *"),
        QCoreApplication::translate("GregorianSeriesWizardDialog", "np. śp. Jan Kowalski"), QStringLiteral("gregorianDeceased"), deceased_,
        deceasedError_);
  field(QCoreApplication::translate("GregorianSeriesWizardDialog", "Zamawiający intencję *"),
        QCoreApplication::translate("GregorianSeriesWizardDialog", "np. Żona z dziećmi"), QStringLiteral("gregorianOrderedBy"), orderedBy_,
        orderedByError_);
  column->addLayout(names);

  auto *start = new QFrame;
  start->setObjectName(QLatin1StringView("gregorianStartPanel"));
  start->setStyleSheet(QStringLiteral("QFrame#gregorianStartPanel{border:1px solid %1;border-radius:10px;}")
                           .arg(scheme.outline.name()));
  auto *startLayout = new QHBoxLayout(start);
  auto *startTexts = new QVBoxLayout;
  startTexts->addWidget(new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Początek cyklu gregoriańskiego (Dzień 1/30):")));
  startLabel_ = new QLabel;
  startLabel_->setObjectName(QLatin1StringView("gregorianStartLabel"));
  startLabel_->setStyleSheet(QStringLiteral("font-weight:700;"));
  startTexts->addWidget(startLabel_);
  endLabel_ = new QLabel;
  endLabel_->setObjectName(QLatin1StringView("gregorianEndLabel"));
  startTexts->addWidget(endLabel_);
  startLayout->addLayout(startTexts, 1);
  auto *changeDate = new QPushButton(QCoreApplication::translate("GregorianSeriesWizardDialog", "Zmień datę"));
  changeDate->setObjectName(QLatin1StringView("gregorianChangeDate"));
  connect(changeDate, &QPushButton::clicked, this, [this] { platform::state::detach(changeStartDate()); });
  startLayout->addWidget(changeDate);
  column->addWidget(start);

  auto *times = new QHBoxLayout;
  auto timePanel = [&](bool sunday) {
    auto *panel = new QFrame;
    panel->setObjectName(sunday ? QStringLiteral("gregorianSundayPanel") : QStringLiteral("gregorianWeekdayPanel"));
    panel->setStyleSheet(QStringLiteral("QFrame#%1{border:1px solid %2;border-radius:10px;}")
                             .arg(panel->objectName(), scheme.outline.name()));
    auto *box = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(sunday ? QCoreApplication::translate("GregorianSeriesWizardDialog", "Niedziele i święta:")
                                     : QCoreApplication::translate("GregorianSeriesWizardDialog", "Dni powszednie (pn–sb):")));
    auto *shown = new QPushButton;
    shown->setObjectName(sunday ? QStringLiteral("gregorianSundayTime") : QStringLiteral("gregorianWeekdayTime"));
    shown->setFlat(true);
    shown->setStyleSheet(QStringLiteral("font-weight:700;font-size:15px;color:%1;").arg(scheme.primary.name()));
    // sunday is captured by value, since the click comes long after this builder has returned.
    connect(shown, &QPushButton::clicked, this, [this, sunday] { platform::state::detach(pickTimeModal(sunday)); });
    row->addWidget(shown);
    row->addStretch();
    box->addLayout(row);
    // The chips wrap over lines, so that a long schedule is never cut.
    auto *chipBox = new QWidget;
    chipBox->setObjectName(sunday ? QStringLiteral("gregorianSundayChips") : QStringLiteral("gregorianWeekdayChips"));
    // The layout is created with chipBox as its parent; setChips() reaches it through the box and
    // adds the chips there.
    new FlowLayout(chipBox, 6, 6, Qt::AlignLeft);
    (sunday ? sundayChipBox_ : weekdayChipBox_) = chipBox;
    box->addWidget(chipBox);
    // setChips() looks the box up through the member pointer, so that pointer and the layout must
    // be set before this call.
    setChips(sunday, sunday ? kGregorianSundayChips : kGregorianWeekdayChips);
    (sunday ? sundayTimeButton_ : weekdayTimeButton_) = shown;
    times->addWidget(panel, 1);
  };
  timePanel(false);
  timePanel(true);
  column->addLayout(times);

  auto *last = new QHBoxLayout;
  auto *celebrantBox = new QVBoxLayout;
  celebrantBox->addWidget(new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Główny celebrans (Opcjonalnie)")));
  celebrant_ = new QComboBox;
  celebrant_->setObjectName(QLatin1StringView("gregorianCelebrant"));
  celebrant_->addItem(QCoreApplication::translate("GregorianSeriesWizardDialog", "— Dowolny kapłan / wg grafiku parafii —"));
  // activated is sent for a choice by the user, not for changes made in code. The list can
  // therefore be rebuilt in watchPriests() without this slot resetting the celebrant.
  connect(celebrant_, &QComboBox::activated, this, [this](int index) {
    // Entry 0 means any celebrant, so entry n belongs to priests_[n - 1]. With three priests the
    // valid choices are 1 to 3, and anything outside that range clears the choice.
    if (index <= 0 || index > int(priests_.size())) {
      celebrantId_.reset();
      celebrantLabel_.reset();
    } else {
      celebrantId_ = priests_[index - 1].id;
      celebrantLabel_ = priests_[index - 1].label;
    }
  });
  celebrantBox->addWidget(celebrant_);
  last->addLayout(celebrantBox, 1);
  auto *stipendBox = new QVBoxLayout;
  stipendBox->addWidget(new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Suma ofiary za 30 mszy (PLN)")));
  // The text is set before textChanged is connected, so the preset amount does not trigger the
  // hint.
  stipend_ = new QLineEdit(QStringLiteral("1500.00"));
  stipend_->setObjectName(QLatin1StringView("gregorianStipend"));
  stipend_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  stipendBox->addWidget(stipend_);
  stipendHint_ = new QLabel;
  stipendHint_->setObjectName(QLatin1StringView("gregorianStipendHint"));
  stipendHint_->setStyleSheet(QStringLiteral("color:%1;font-size:11px;").arg(scheme.onSurfaceVariant.name()));
  stipendBox->addWidget(stipendHint_);
  connect(stipend_, &QLineEdit::textChanged, this,
          [this](const QString &text) { stipendHint_->setText(stipendHelperText(text)); });
  last->addLayout(stipendBox, 1);
  column->addLayout(last);

  paidBox_ = new QCheckBox(QCoreApplication::translate("GregorianSeriesWizardDialog", "Ofiara za całą serię została opłacona (stypendium przyjęte w całości)"));
  paidBox_->setObjectName(QLatin1StringView("gregorianPaid"));
  connect(paidBox_, &QCheckBox::toggled, this, [this](bool on) { paid_ = on; });
  column->addWidget(paidBox_);
  column->addStretch();
  // Fills the hint for the preset text by hand; later changes arrive through textChanged.
  stipendHint_->setText(stipendHelperText(stipend_->text()));
  return page;
}

// Builds only the frame of the page: the heading, the collision summary and an empty list.
// rebuildSchedule() fills the list from days_ through daysLayout_.
QWidget *GregorianSeriesWizardDialog::buildStep2Schedule() {
  auto *page = new QWidget;
  auto *column = new QVBoxLayout(page);
  auto *bar = new QHBoxLayout;
  auto *heading = new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Harmonogram 30 dni"));
  heading->setStyleSheet(QStringLiteral("font-weight:700;font-size:15px;"));
  bar->addWidget(heading);
  auto *count = new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "30 intencji"));
  count->setStyleSheet(QStringLiteral("border:1px solid #9CA3AF;border-radius:8px;padding:1px 6px;"));
  bar->addWidget(count);
  bar->addStretch();
  collisionSummary_ = new QLabel;
  collisionSummary_->setObjectName(QLatin1StringView("gregorianCollisionSummary"));
  bar->addWidget(collisionSummary_);
  resolveButton_ = new QPushButton(QCoreApplication::translate("GregorianSeriesWizardDialog", "Rozwiąż kolizje"));
  resolveButton_->setObjectName(QLatin1StringView("gregorianResolve"));
  connect(resolveButton_, &QPushButton::clicked, this, [this] { platform::state::detach(resolveCollisions()); });
  bar->addWidget(resolveButton_);
  column->addLayout(bar);
  auto *scroll = new QScrollArea;
  scroll->setObjectName(QLatin1StringView("gregorianDays"));
  // Rows are added after the list widget has been handed over, so the scroll area has to keep
  // resizing it to its contents and to the width of the view.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *list = new QWidget;
  daysLayout_ = new QVBoxLayout(list);
  daysLayout_->setSpacing(0);
  daysLayout_->setContentsMargins(0, 0, 0, 0);
  scroll->setWidget(list);
  column->addWidget(scroll, 1);
  return page;
}

// Its texts about success are fixed, because saveAllIntentions() moves to this page only after the
// batch has been stored. Only summary_ changes, through refreshSummary().
QWidget *GregorianSeriesWizardDialog::buildStep3Summary() {
  auto *page = new QWidget;
  auto *column = new QVBoxLayout(page);
  column->addStretch();
  auto *check = new QLabel(QStringLiteral("✔"));
  check->setAlignment(Qt::AlignCenter);
  check->setStyleSheet(QStringLiteral("font-size:56px;color:%1;").arg(kGregorianDone));
  column->addWidget(check);
  auto *done = new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Pomyślnie utworzono 30 Mszy Gregoriańskich"));
  done->setAlignment(Qt::AlignCenter);
  done->setStyleSheet(QStringLiteral("font-size:17px;font-weight:700;"));
  column->addWidget(done);
  summary_ = new QLabel;
  summary_->setObjectName(QLatin1StringView("gregorianSummary"));
  summary_->setAlignment(Qt::AlignCenter);
  column->addWidget(summary_);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  auto *print = new QPushButton(QCoreApplication::translate("GregorianSeriesWizardDialog", "Drukuj kartę PDF"));
  print->setObjectName(QLatin1StringView("gregorianPrintCard"));
  connect(print, &QPushButton::clicked, this, [this] { openPdfPreview(); });
  buttons->addWidget(print);
  auto *again = new QPushButton(QCoreApplication::translate("GregorianSeriesWizardDialog", "Nowa seria"));
  again->setObjectName(QLatin1StringView("gregorianNewSeries"));
  connect(again, &QPushButton::clicked, this, [this] { resetForNewSeries(); });
  buttons->addWidget(again);
  buttons->addStretch();
  column->addLayout(buttons);
  column->addStretch();
  return page;
}

// Brings all widgets in line with step_, working_, saved_, days_ and the chosen times. Code that
// changes one of the first four calls this afterwards, as nothing else updates the pages and the
// footer. step_ must stay within 0 to 2, since it also indexes the button texts below.
void GregorianSeriesWizardDialog::refresh() {
  seriesChip_->setText(seriesId_);
  // The working page covers the current step without changing step_, so a failed operation returns
  // to the page it was started from.
  pages_->setCurrentIndex(working_ ? 3 : step_);
  refreshStepper();
  refreshStart();
  refreshTimes();
  // The thirty rows are costly to rebuild and are needed only while the schedule is the current
  // step.
  if (step_ == 1) rebuildSchedule();
  if (step_ == 2) refreshSummary();
  const auto &scheme = currentTheme().scheme;
  // There is no way back from the first step, and none after saving, when the stored rows could no
  // longer follow changes to the form.
  backButton_->setVisible((step_ == 1 || step_ == 2) && !saved_);
  cancelButton_->setText(saved_ ? QCoreApplication::translate("GregorianSeriesWizardDialog", "Zamknij")
                                : QCoreApplication::translate("GregorianSeriesWizardDialog", "Anuluj"));
  const QString forwards[] = {QCoreApplication::translate("GregorianSeriesWizardDialog", "Generuj 30 dni"),
                              QCoreApplication::translate("GregorianSeriesWizardDialog", "Zapisz serię"),
                              QCoreApplication::translate("GregorianSeriesWizardDialog", "Drukuj kartę")};
  forwardButton_->setText(forwards[step_]);
  forwardButton_->setStyleSheet(
      gregorianPillStyle(step_ == 1 ? QColor(kGregorianDone) : scheme.primary, scheme.onPrimary));
  forwardButton_->setEnabled(!working_);
}

void GregorianSeriesWizardDialog::refreshStepper() {
  const auto &scheme = currentTheme().scheme;
  for (int i = 0; i < 3; ++i) {
    const bool done = i < step_ || saved_;
    QString style;
    if (done) style = QStringLiteral("color:%1;font-weight:600;").arg(kGregorianDone);
    else if (i == step_) style = QStringLiteral("color:%1;font-weight:700;").arg(scheme.primary.name());
    else style = QStringLiteral("color:%1;").arg(scheme.onSurfaceVariant.name());
    stepChips_[i]->setStyleSheet(style + QStringLiteral("border:1px solid;border-radius:12px;padding:4px 10px;"));
    const QString names[] = {QCoreApplication::translate("GregorianSeriesWizardDialog", "1. Dane i intencja"),
                             QCoreApplication::translate("GregorianSeriesWizardDialog", "2. Harmonogram 30 dni"),
                             QCoreApplication::translate("GregorianSeriesWizardDialog", "3. Zapis i Karta PDF")};
    stepChips_[i]->setText(done ? QStringLiteral("✔ ") + names[i] : names[i]);
    stepChips_[i]->setProperty("done", done);
    if (i > 0)
      if (auto *line = findChild<QFrame *>(QStringLiteral("gregorianStepLine%1").arg(i)))
        line->setStyleSheet(QStringLiteral("background:%1;").arg(i - 1 < step_ || saved_ ? kGregorianDone
                                                                                        : scheme.outline.name()));
  }
}

// Day 1 is the start date itself, so day 30 lies 29 days later: a start on the 1st ends on the
// 30th of the same month, if it has that many days.
void GregorianSeriesWizardDialog::refreshStart() {
  const QDate day = startDate_.toLocalTime().date();
  startLabel_->setText(dayLabel(day));
  endLabel_->setText(QCoreApplication::translate("GregorianSeriesWizardDialog", "Zakończenie (Dzień 30/30): %1").arg(dayLabel(day.addDays(29))));
}

// Replaces the chips of one panel. None of the new chips is checked yet, so refreshTimes() has to
// follow. It is not called from here because, while the form is being built, the panel's time
// button is stored only after this call.
void GregorianSeriesWizardDialog::setChips(bool sunday, const QStringList &hours) {
  QWidget *box = sunday ? sundayChipBox_ : weekdayChipBox_;
  auto &chips = sunday ? sundayChips_ : weekdayChips_;
  // The old chips are deleted later by the event loop, but they leave the vector now, so
  // refreshTimes() does not touch them again.
  for (QPushButton *chip : chips) chip->deleteLater();
  chips.clear();
  for (const QString &t : hours) {
    auto *chip = new QPushButton(t, box);
    chip->setObjectName((sunday ? QStringLiteral("gregorianSundayChip_") : QStringLiteral("gregorianWeekdayChip_")) + t);
    chip->setCheckable(true);
    chip->setStyleSheet(gregorianChipStyle());
    connect(chip, &QPushButton::clicked, this, [this, sunday, t] {
      (sunday ? sundayTime_ : weekdayTime_) = t;
      // A click toggles a checkable button, so clicking the chosen hour would uncheck it;
      // refreshing from the stored time checks it again.
      refreshTimes();
    });
    box->layout()->addWidget(chip);
    chips.push_back(chip);
  }
}

QCoro::Task<> GregorianSeriesWizardDialog::loadScheduleChips() {
  // The dialog may be closed while a lookup is awaited. The pointer then becomes null, and the
  // members must not be used any more.
  QPointer<GregorianSeriesWizardDialog> self(this);
  const auto parish = parishId();
  if (!parish) co_return;
  auto database = container_.read(appDatabaseProvider);
  const QDate first = startDate_.toLocalTime().date();
  QStringList weekdays, sundays;
  // Two weeks from the start: every weekday and Sunday of the series' first days.
  for (int i = 0; i < 14; ++i) {
    const QDate day = first.addDays(i);
    QStringList times;
    try {
      auto reading = massTimesForDate(database, parish, QDateTime(day, QTime(0, 0), Qt::LocalTime));
      times = co_await reading;
    } catch (...) {
      co_return;  // the usual hours stay
    }
    // This check comes before the members are touched again. The lists collected so far are
    // locals, so leaving in the middle changes no chips.
    if (!self) co_return;
    (feast_days::scheduleWeekday(day) == 7 ? sundays : weekdays) << times;
  }
  // Each weekday comes up twice in the fortnight and days share hours, so the collected times
  // contain many repeats.
  weekdays = uniqueSortedTimes(weekdays);
  sundays = uniqueSortedTimes(sundays);
  // An hour the parish does not say is no choice: the nearest one it says is.
  if (!weekdays.isEmpty()) {
    setChips(false, weekdays);
    weekdayTime_ = nearestMassTime(weekdays, weekdayTime_);
  }
  if (!sundays.isEmpty()) {
    setChips(true, sundays);
    sundayTime_ = nearestMassTime(sundays, sundayTime_);
  }
  // The new chips are unchecked and the chosen times may have moved to other hours, so both have
  // to be shown again.
  refreshTimes();
}

// Chips are matched by their text. A time from the picker that equals no chip leaves all of them
// unchecked and appears on the button alone. setChecked() does not send clicked, so this does not
// run the chips' slots.
void GregorianSeriesWizardDialog::refreshTimes() {
  weekdayTimeButton_->setText(weekdayTime_);
  sundayTimeButton_->setText(sundayTime_);
  for (auto *chip : weekdayChips_) chip->setChecked(chip->text() == weekdayTime_);
  for (auto *chip : sundayChips_) chip->setChecked(chip->text() == sundayTime_);
}

// Throws all rows away and builds them anew from days_, together with the collision count. It is
// called through refresh(), so each replacement of days_ also renews the indexes that the rows'
// buttons hold.
void GregorianSeriesWizardDialog::rebuildSchedule() {
  while (QLayoutItem *item = daysLayout_->takeAt(0)) {
    // takeAt() passes the layout item to the caller but leaves its widget alive, so both have to
    // be disposed of. The widget goes through deleteLater(), because a button in it may still be
    // delivering a signal. The stretch at the end of the list has no widget.
    if (QWidget *w = item->widget()) w->deleteLater();
    delete item;
  }
  int collisions = 0;
  for (const auto &d : days_) collisions += d.hasCollision ? 1 : 0;
  if (collisions == 0) {
    collisionSummary_->setText(QCoreApplication::translate("GregorianSeriesWizardDialog", "✔ Wszystkie 30 terminów wolne"));
    collisionSummary_->setStyleSheet(QStringLiteral("color:%1;font-weight:600;").arg(kGregorianDone));
  } else {
    // translate() replaces %n with the count and uses it to choose the plural form.
    collisionSummary_->setText(QCoreApplication::translate("GregorianSeriesWizardDialog", "%n kolizji", nullptr, collisions));
    collisionSummary_->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:8px;padding:2px 8px;")
                                         .arg(kGregorianAmber));
  }
  resolveButton_->setVisible(collisions > 0);
  const auto &scheme = currentTheme().scheme;
  for (int i = 0; i < int(days_.size()); ++i) {
    const auto &d = days_[size_t(i)];
    auto *row = new QFrame;
    row->setObjectName(QStringLiteral("gregorianDay_%1").arg(d.dayNumber));
    // A collision takes precedence over a Sunday, so a colliding Sunday is shown red and not
    // amber. The badge below follows the same order.
    const QString tint = d.hasCollision ? QStringLiteral("#FEE2E2") : d.isSunday ? QStringLiteral("#FEF3C7")
                                                                                 : QStringLiteral("transparent");
    row->setStyleSheet(QStringLiteral("QFrame#%1{background:%2;border-bottom:1px solid %3;}")
                           .arg(row->objectName(), tint, scheme.outline.name()));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    auto *badge = new QLabel(QString::number(d.dayNumber));
    badge->setFixedSize(28, 28);
    badge->setAlignment(Qt::AlignCenter);
    const QString badgeColour = d.hasCollision ? kGregorianRed : d.isSunday ? kGregorianAmber : scheme.primary.name();
    badge->setStyleSheet(QStringLiteral("background:%1;color:white;border-radius:14px;font-weight:700;").arg(badgeColour));
    layout->addWidget(badge);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto *dateRow = new QHBoxLayout;
    dateRow->setSpacing(8);
    auto *date = new QLabel(dayLabel(d.date.toLocalTime().date()));
    if (d.isSunday) date->setStyleSheet(QStringLiteral("font-weight:700;"));
    dateRow->addWidget(date);
    if (d.isSunday) {
      auto *tag = new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Niedziela"));
      tag->setStyleSheet(QStringLiteral("color:%1;font-size:11px;").arg(kGregorianAmber));
      dateRow->addWidget(tag);
    }
    dateRow->addStretch();
    texts->addLayout(dateRow);
    const QString priest = d.priestName.value_or(QCoreApplication::translate("GregorianSeriesWizardDialog", "Dowolny kapłan"));
    // Both arguments go in with one arg() call, so a percent sign in a priest's name is not taken
    // for a placeholder.
    auto *line = new QLabel(QCoreApplication::translate("GregorianSeriesWizardDialog", "Godzina: %1 · %2").arg(d.time, priest));
    line->setObjectName(QStringLiteral("gregorianDayLine_%1").arg(d.dayNumber));
    if (d.hasCollision) line->setStyleSheet(QStringLiteral("color:%1;").arg(kGregorianRed));
    texts->addWidget(line);
    layout->addLayout(texts, 1);
    if (d.hasCollision) {
      auto *mark = new QLabel(QStringLiteral("⚠"));
      mark->setObjectName(QStringLiteral("gregorianDayCollision_%1").arg(d.dayNumber));
      mark->setStyleSheet(QStringLiteral("color:%1;font-size:16px;").arg(kGregorianRed));
      mark->setToolTip(QCoreApplication::translate("GregorianSeriesWizardDialog", "Na tę godzinę (%1) istnieje już inna intencja w parafii").arg(d.time));
      layout->addWidget(mark);
    }
    auto *timeButton = new QPushButton(QCoreApplication::translate("GregorianSeriesWizardDialog", "Zmień godzinę Mszy"));
    timeButton->setObjectName(QStringLiteral("gregorianDayTime_%1").arg(d.dayNumber));
    // The index into days_ is captured, not the day number used in the object names: the row of
    // day 5 calls with 4.
    connect(timeButton, &QPushButton::clicked, this, [this, i] { platform::state::detach(pickSingleDayTime(i)); });
    layout->addWidget(timeButton);
    auto *priestButton = new QPushButton(QCoreApplication::translate("GregorianSeriesWizardDialog", "Zmień kapłana"));
    priestButton->setObjectName(QStringLiteral("gregorianDayPriest_%1").arg(d.dayNumber));
    connect(priestButton, &QPushButton::clicked, this, [this, i] { platform::state::detach(changePriestForDay(i)); });
    layout->addWidget(priestButton);
    daysLayout_->addWidget(row);
  }
  // Keeps the rows at the top when they do not fill the view. The next rebuild removes this
  // stretch along with them.
  daysLayout_->addStretch();
}

void GregorianSeriesWizardDialog::refreshSummary() {
  // An empty plan has no front() or back(), so the period is then worked out from the start date:
  // that day and 29 more.
  const QDate first = days_.empty() ? startDate_.toLocalTime().date() : days_.front().date.toLocalTime().date();
  const QDate last = days_.empty() ? first.addDays(29) : days_.back().date.toLocalTime().date();
  summary_->setText(QCoreApplication::translate("GregorianSeriesWizardDialog", "Intencja: śp. %1\nZamawiający: %2\nOkres: %3 – %4\nIdentyfikator serii: %5")
                        .arg(deceased_->text().trimmed(), orderedBy_->text().trimmed(),
                             first.toString(QStringLiteral("dd.MM.yyyy")), last.toString(QStringLiteral("dd.MM.yyyy")),
                             seriesId_));
}

// Both fields are tested before anything is returned, so two missing entries show two messages at
// the same time. A field with only spaces counts as empty.
bool GregorianSeriesWizardDialog::validateForm() {
  const bool nameOk = !deceased_->text().trimmed().isEmpty();
  const bool ordererOk = !orderedBy_->text().trimmed().isEmpty();
  deceasedError_->setText(QCoreApplication::translate("GregorianSeriesWizardDialog", "Wprowadź imię i nazwisko zmarłego"));
  deceasedError_->setVisible(!nameOk);
  orderedByError_->setText(QCoreApplication::translate("GregorianSeriesWizardDialog", "Wprowadź zamawiającego"));
  orderedByError_->setVisible(!ordererOk);
  return nameOk && ordererOk;
}

// Treats an empty id like a missing one, so callers need a single test. Without a parish,
// generating, resolving, saving and printing end without doing anything.
std::optional<QString> GregorianSeriesWizardDialog::parishId() const {
  auto parish = container_.read(activeParishIdProvider);
  if (!parish || parish->isEmpty()) return std::nullopt;
  return parish;
}

void GregorianSeriesWizardDialog::closeDialog() {
  // The value popped here is the bool that openGregorianSeriesWizard() waits for. Outside a modal
  // route nothing happens.
  if (auto *route = ModalRoute::of(this)) route->pop(std::any(saved_));
}

void GregorianSeriesWizardDialog::back() {
  // Keeps step_ from going below 0 and a saved series from being opened for editing again, even if
  // the call does not come from the visible button.
  if (step_ == 0 || saved_) return;
  step_ -= 1;
  refresh();
}

void GregorianSeriesWizardDialog::forward() {
  // generateSchedule() does not test working_ itself and relies on this check to keep a second run
  // from starting.
  if (working_) return;
  if (step_ == 0) {
    if (validateForm()) platform::state::detach(generateSchedule());
  } else if (step_ == 1) {
    // The first step needs a valid form before it moves on. Here no validation is needed, since
    // the schedule is reached only through that check.
    platform::state::detach(saveAllIntentions());
  } else {
    openPdfPreview();
  }
}

void GregorianSeriesWizardDialog::watchPriests() {
  // While the list loads, or after an error without data, the wizard books for any celebrant.
  QPointer<GregorianSeriesWizardDialog> self(this);
  priestsWatch_ = container_.listen(
      priestsListProvider,
      [self](const std::optional<platform::state::AsyncValue<std::vector<Priest>>> &,
             const platform::state::AsyncValue<std::vector<Priest>> &now) {
        // The listener may be called after the dialog has gone, so it works through the guarded
        // pointer and not through this.
        if (!self) return;
        std::vector<GregorianPriestChoice> found;
        // A state without a value gives an empty list, which leaves "any celebrant" as the only
        // entry. A blank title is replaced by the default one, so a label always starts with a
        // title.
        for (const auto &p : now.valueOrNull().value_or(std::vector<Priest>{})) {
          const QString title = p.title() && !p.title()->trimmed().isEmpty()
                                    ? *p.title()
                                    : QCoreApplication::translate("GregorianSeriesWizardDialog", "ks.");
          found.push_back({p.id(), title + QLatin1Char(' ') + p.firstName() + QLatin1Char(' ') + p.lastName()});
        }
        // priests_ and the entries of the box must change together, because the box's slot turns
        // an index straight into a position in priests_.
        self->priests_ = std::move(found);
        // Read before the entries are removed. Entry 0 was added without data, so its value is
        // invalid and nothing is selected again below. The loop then removes entry 1 until only
        // entry 0 is left.
        const QVariant chosen = self->celebrant_->currentData();
        while (self->celebrant_->count() > 1) self->celebrant_->removeItem(1);
        for (const auto &p : self->priests_) self->celebrant_->addItem(p.label, p.id);
        // The priest is found again by id, since the position may have changed. Selecting in code
        // does not send activated, so celebrantId_ and celebrantLabel_ stay as they were.
        if (const int at = self->celebrant_->findData(chosen); chosen.isValid() && at > 0) self->celebrant_->setCurrentIndex(at);
      },
      /*fireImmediately*/ true);
}

QCoro::Task<> GregorianSeriesWizardDialog::changeStartDate() {
  QPointer<GregorianSeriesWizardDialog> self(this);
  auto picking = ValidatedDateField::picker()(this, startDate_.toLocalTime().date(), QDate(2020, 1, 1), QDate(2035, 1, 1));
  const auto chosen = co_await picking;
  // self comes first in the test: the dialog may have been closed while the picker was open. A
  // cancelled picker leaves the date as it was.
  if (!self || !chosen || !chosen->isValid()) co_return;
  startDate_ = QDateTime(*chosen, QTime(0, 0), Qt::LocalTime);
  // The labels show the new date at once; the hours follow when the lookup is done, because
  // another fortnight may have other masses. An existing plan is not changed here, but moving on
  // from the form plans anew.
  refresh();
  auto loading = loadScheduleChips();
  co_await loading;
}

QCoro::Task<> GregorianSeriesWizardDialog::pickTimeModal(bool sunday) {
  QPointer<GregorianSeriesWizardDialog> self(this);
  auto picking = massTimePicker()(this, massTimeInitial(sunday ? sundayTime_ : weekdayTime_));
  const auto chosen = co_await picking;
  if (!self || !chosen) co_return;
  (sunday ? sundayTime_ : weekdayTime_) = massTimeText(*chosen);
  refreshTimes();
}

QCoro::Task<> GregorianSeriesWizardDialog::pickSingleDayTime(int index) {
  QPointer<GregorianSeriesWizardDialog> self(this);
  if (index < 0 || index >= int(days_.size())) co_return;
  auto picking = massTimePicker()(this, massTimeInitial(days_[size_t(index)].time));
  const auto chosen = co_await picking;
  // The index is tested again after the await, because days_ may have been replaced or emptied
  // while the picker was open.
  if (!self || !chosen || index >= int(days_.size())) co_return;
  // The change is made on a copy and reaches days_ only after the check has succeeded, so an error
  // leaves the shown plan untouched.
  auto copy = days_;
  copy[size_t(index)] = copy[size_t(index)].copyWith(massTimeText(*chosen));
  const auto parish = parishId();
  if (!parish) {
    // Without a parish there are no booked slots to compare with, so the new time is taken as it
    // is.
    days_ = std::move(copy);
    refresh();
    co_return;
  }
  std::optional<QString> failure;
  std::vector<GregorianDayEntry> checked;
  try {
    auto scheduler = container_.read(gregorianSeriesSchedulerProvider);
    // All thirty days are checked again, not just the changed one, so bookings made since the plan
    // was generated show up too.
    auto checking = scheduler->recheckCollisions(*parish, copy);
    checked = co_await checking;
  } catch (...) {
    // The handler only records the text. The toast needs a living dialog, and that is tested after
    // the handler.
    failure = gregorianErrorText(std::current_exception());
  }
  if (!self) co_return;
  if (failure) {
    SarvelToast::error(this, QCoreApplication::translate("GregorianSeriesWizardDialog", "Błąd sprawdzania kolizji: %1").arg(*failure));
    co_return;
  }
  days_ = std::move(checked);
  refresh();
}

QCoro::Task<> GregorianSeriesWizardDialog::changePriestForDay(int index) {
  QPointer<GregorianSeriesWizardDialog> self(this);
  if (index < 0 || index >= int(days_.size())) co_return;
  // The builder gets its own copies of the day and the priests, so a change of the list while the
  // dialog is open does not affect its buttons.
  const GregorianDayEntry day = days_[size_t(index)];
  const auto priests = priests_;
  std::function<QWidget *(ModalRoute *)> builder = [day, priests](ModalRoute *route) -> QWidget * {
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    auto add = [&](const QString &id, const QString &label, bool marked) {
      auto *choice = new QPushButton((marked ? QStringLiteral("● ") : QStringLiteral("○ ")) + label);
      choice->setObjectName(QStringLiteral("gregorianPriestChoice_") + (id.isEmpty() ? QStringLiteral("any") : id));
      choice->setFlat(true);
      choice->setStyleSheet(QStringLiteral("text-align:left;padding:6px;"));
      // An empty id stands for any priest. It differs from closing the dialog without a choice,
      // which gives no value at all and changes nothing.
      QObject::connect(choice, &QPushButton::clicked, route, [route, id] { route->pop(std::any(id)); });
      column->addWidget(choice);
    };
    add(QString(), QCoreApplication::translate("GregorianSeriesWizardDialog", "Dowolny kapłan / wg grafiku"), !day.priestId);
    // An unset priestId equals no id, so exactly the "any" entry is marked for a day without a
    // priest.
    for (const auto &p : priests) add(p.id, p.label, day.priestId == p.id);
    AppDialog::Params params;
    params.title = QCoreApplication::translate("GregorianSeriesWizardDialog", "Dzień %1/30: Wybór celebransa").arg(day.dayNumber);
    params.icon = WidgetIcon::account;
    params.content = content;
    params.width = 380;
    auto *dialog = new AppDialog(std::move(params));
    dialog->setObjectName(QLatin1StringView("gregorianPriestDialog"));
    return dialog;
  };
  auto asking = showPremiumDialog<QString>(this, builder);
  const auto chosen = co_await asking;
  if (!self || !chosen || index >= int(days_.size())) co_return;
  if (chosen->isEmpty()) {
    // An empty std::optional<QString> becomes a given outer value with nothing inside, which
    // clears the priest. Passing std::nullopt, as for the time, would keep the old one.
    days_[size_t(index)] = days_[size_t(index)].copyWith(std::nullopt, std::optional<QString>(), std::optional<QString>());
  } else {
    // The id is looked up in the present list, not in the copy shown in the dialog. If it is no
    // longer there, the day keeps its priest.
    for (const auto &p : priests_)
      if (p.id == *chosen)
        days_[size_t(index)] = days_[size_t(index)].copyWith(std::nullopt, std::optional<QString>(p.id),
                                                             std::optional<QString>(p.label));
  }
  // No new collision check is needed, because a slot consists of day and time and does not depend
  // on the priest.
  refresh();
}

QCoro::Task<> GregorianSeriesWizardDialog::generateSchedule() {
  QPointer<GregorianSeriesWizardDialog> self(this);
  const auto parish = parishId();
  // This comes before working_ is set; otherwise the dialog would stay on the working page.
  if (!parish) co_return;
  // Set before refresh(), which then shows the working page and disables the forward button.
  working_ = true;
  refresh();
  std::optional<QString> failure;
  std::vector<GregorianDayEntry> planned;
  try {
    auto scheduler = container_.read(gregorianSeriesSchedulerProvider);
    auto planning = scheduler->generate30DaysSchedule(celebrantId_, celebrantLabel_, sundayTime_, weekdayTime_, *parish,
                                                      startDate_);
    planned = co_await planning;
  } catch (...) {
    failure = gregorianErrorText(std::current_exception());
  }
  if (!self) co_return;
  working_ = false;
  if (failure) {
    refresh();
    SarvelToast::error(this, QCoreApplication::translate("GregorianSeriesWizardDialog", "Błąd generowania harmonogramu: %1").arg(*failure));
    co_return;
  }
  // Only a successful run replaces the plan and moves on; after an error the form stays open with
  // its entries.
  days_ = std::move(planned);
  step_ = 1;
  refresh();
}

// Lets the scheduler move the colliding days and reports how many are left. It tests working_
// itself, because its button does not go through forward().
QCoro::Task<> GregorianSeriesWizardDialog::resolveCollisions() {
  QPointer<GregorianSeriesWizardDialog> self(this);
  const auto parish = parishId();
  if (!parish || working_) co_return;
  working_ = true;
  refresh();
  std::optional<QString> failure;
  std::vector<GregorianDayEntry> fixed;
  try {
    auto scheduler = container_.read(gregorianSeriesSchedulerProvider);
    auto repairing = scheduler->resolveCollisionsAutomatically(*parish, days_);
    fixed = co_await repairing;
  } catch (...) {
    failure = gregorianErrorText(std::current_exception());
  }
  if (!self) co_return;
  working_ = false;
  if (failure) {
    refresh();
    SarvelToast::error(this, QCoreApplication::translate("GregorianSeriesWizardDialog", "Błąd rozwiązywania kolizji: %1").arg(*failure));
    co_return;
  }
  days_ = std::move(fixed);
  // Days stay flagged when all candidate hours for them are booked: seven hours on a Sunday, six
  // on another day. Those need an hour picked by hand.
  int left = 0;
  for (const auto &d : days_) left += d.hasCollision ? 1 : 0;
  refresh();
  if (left > 0)
    SarvelToast::warning(this, QCoreApplication::translate("GregorianSeriesWizardDialog", "Pozostało %n kolizji wymagających ręcznej zmiany godziny", nullptr, left));
  else
    SarvelToast::success(this, QCoreApplication::translate("GregorianSeriesWizardDialog", "Wszystkie kolizje zostały pomyślnie rozwiązane"));
}

// Stores the plan as it stands, with the trimmed names and the stipend read from the form. The
// series id is the one already shown in the header. After an error step, plan and id are
// unchanged, so the same series can be saved again with the forward button.
QCoro::Task<> GregorianSeriesWizardDialog::saveAllIntentions() {
  QPointer<GregorianSeriesWizardDialog> self(this);
  const auto parish = parishId();
  if (!parish || working_) co_return;
  working_ = true;
  refresh();
  std::optional<QString> failure;
  try {
    auto scheduler = container_.read(gregorianSeriesSchedulerProvider);
    // The empty string is the extra note, so the stored notes hold just the series id.
    auto saving = scheduler->saveGregorianSeries(deceased_->text().trimmed(), paid_, QString(),
                                                 orderedBy_->text().trimmed(), *parish, stipendValue(stipend_->text()),
                                                 days_, seriesId_);
    co_await saving;
  } catch (...) {
    failure = gregorianErrorText(std::current_exception());
  }
  if (!self) co_return;
  working_ = false;
  if (failure) {
    refresh();
    SarvelToast::error(this, QCoreApplication::translate("GregorianSeriesWizardDialog", "Błąd zapisu serii: %1").arg(*failure));
    co_return;
  }
  // Both are set before refresh(): saved_ hides the back button and turns the cancel text to
  // "Zamknij", and step_ makes the forward button print.
  saved_ = true;
  step_ = 2;
  refresh();
  // In test mode the success toast is left out; the error toast above does not depend on it.
  if (!container_.read(testModeProvider))
    SarvelToast::success(this, QCoreApplication::translate("GregorianSeriesWizardDialog", "Pomyślnie zaplanowano i zapisano cykl 30 Mszy Gregoriańskich"));
}

// Serves both the print button on the summary and the forward button in the last step. It works
// from the form's texts and days_, which is why they are kept after saving until
// resetForNewSeries() clears them.
void GregorianSeriesWizardDialog::openPdfPreview() {
  if (!parishId()) return;
  if (const auto &hook = printHook()) hook(*this);
  else
    showGregorianSchedulePreview(this, container_, deceased_->text().trimmed(), orderedBy_->text().trimmed(), celebrantLabel_,
                                 days_, seriesId_);
}

// Clears the names, plan, stipend and payment for another series. The start date, the two times
// and the celebrant stay as chosen and serve as the starting point for the next one.
void GregorianSeriesWizardDialog::resetForNewSeries() {
  step_ = 0;
  saved_ = false;
  days_.clear();
  deceased_->clear();
  orderedBy_->clear();
  // Sends textChanged if the amount was different, which brings the hint back to 50.00 as well.
  stipend_->setText(QStringLiteral("1500.00"));
  paid_ = false;
  paidBox_->setChecked(false);
  deceasedError_->hide();
  orderedByError_->hide();
  // A new id is needed because the stored notes carry it, and two series would otherwise share
  // one.
  seriesId_ = newSeriesId();
  refresh();
}

QCoro::Task<bool> openGregorianSeriesWizard(QWidget *context, platform::state::ProviderContainer &container,
                                            std::optional<QDateTime> startDate) {
  // The container is handed on by address, not copied, so it must still exist when the builder
  // runs.
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c, startDate](ModalRoute *) -> QWidget * {
    return new GregorianSeriesWizardDialog(*c, startDate);
  };
  auto waiting = showPremiumDialog<bool>(context, builder);
  const auto result = co_await waiting;
  // Closing without a result, for instance when no value was popped, counts as not saved.
  co_return result.value_or(false);
}

}  // namespace sarvel
