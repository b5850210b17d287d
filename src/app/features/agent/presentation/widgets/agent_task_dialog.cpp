/*
 * Builds the task window once in the constructor and afterwards repaints it from
 * agentTaskProvider. The filter chips, the completed toggle and the tick and delete controls only
 * call the notifier; the watch held by ref_ then runs refresh(), which rewrites the counts and
 * rebuilds the cards. Typed and dictated words share one input field and become tasks in
 * submitDictation(). Whether the microphone is on is no part of the provider's state: dictating_
 * holds it, and the voice callbacks repaint by hand.
 */
#include "features/agent/presentation/widgets/agent_task_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "features/dictation/data/voice_dictation_service.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/agent/application/agent_task_provider.h"
#include "features/agent/domain/agent_task_parser.h"
#include "platform/router/router.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

QLabel *metricBadge(QWidget *parent, const char *name, const QString &colour) {
  auto *l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 8px; padding: 4px 10px;")
                       .arg(QColor(colour).lighter(185).name(), colour));
  return l;
}

}  // namespace

// The container is kept by reference and has to outlive the dialog. ref_ gets its callback before
// any child widget exists, so nothing may be watched until the end of this constructor: refresh()
// uses the widgets without null checks.
AgentTaskDialog::AgentTaskDialog(ProviderContainer &container, QWidget *parent)
    : QDialog(parent), container_(container), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("agentTaskDialog"));
  setWindowTitle(QCoreApplication::translate("AgentTaskDialog", "Zadania Kancelaryjne i Duszpasterskie"));
  resize(760, 640);
  auto *col = new QVBoxLayout(this);
  auto *title = new QLabel(QCoreApplication::translate("AgentTaskDialog", "<b>Zadania Kancelaryjne i Duszpasterskie</b>"), this);
  title->setStyleSheet(QStringLiteral("font-size: 14pt;"));
  col->addWidget(title);

  auto *metrics = new QHBoxLayout();
  pending_ = metricBadge(this, "agentTasksPending", QStringLiteral("#102C57"));
  urgent_ = metricBadge(this, "agentTasksUrgent", QStringLiteral("#EF4444"));
  done_ = metricBadge(this, "agentTasksDone", QStringLiteral("#10B981"));
  metrics->addWidget(pending_);
  metrics->addWidget(urgent_);
  metrics->addWidget(done_);
  metrics->addStretch(1);
  completedOnly_ = new QPushButton(this);
  completedOnly_->setObjectName(QStringLiteral("agentTasksCompletedOnly"));
  completedOnly_->setFlat(true);
  connect(completedOnly_, &QPushButton::clicked, this, [this] {
    auto &n = container_.notifier(agentTaskProvider);
    // The new value is the opposite of the state's flag, read at the moment of the click. The
    // button keeps no checked state of its own; refresh() draws the box in its text.
    n.toggleShowCompleted(!container_.read(agentTaskProvider).showCompletedOnly);
  });
  metrics->addWidget(completedOnly_);
  col->addLayout(metrics);

  categories_ = new QWidget(this);
  auto *cats = new QHBoxLayout(categories_);
  cats->setContentsMargins(0, 0, 0, 0);
  // An empty category means no filter. The object name also carries the chip's identity: refresh()
  // cuts off the agentTaskCategory_ prefix and compares the rest with the active filter, so the
  // prefix must stay the same in both places.
  auto addChip = [this, cats](std::optional<AgentTaskCategory> c, const QString &label, const QString &name) {
    auto *chip = new QToolButton(categories_);
    chip->setObjectName(name);
    // A single ampersand in a button text marks a shortcut letter and is not shown. Doubling it
    // turns "A & B" into "A && B", which is displayed as "A & B".
    chip->setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // A checkable button flips itself when clicked and these chips share no button group;
    // refresh() makes them exclusive by setting each one from the state.
    chip->setCheckable(true);
    connect(chip, &QToolButton::clicked, this, [this, c] { container_.notifier(agentTaskProvider).setCategoryFilter(c); });
    cats->addWidget(chip);
  };
  addChip(std::nullopt, QCoreApplication::translate("AgentTaskDialog", "Wszystkie"), QStringLiteral("agentTaskCategory_all"));
  for (AgentTaskCategory c : kAgentTaskCategories)
    addChip(c, categoryLabel(c), QStringLiteral("agentTaskCategory_") + categoryName(c));
  cats->addStretch(1);
  col->addWidget(categories_);

  inputArea_ = new QFrame(this);
  inputArea_->setObjectName(QStringLiteral("agentTaskInputArea"));
  auto *in = new QVBoxLayout(inputArea_);
  input_ = new QPlainTextEdit(inputArea_);
  input_->setObjectName(QStringLiteral("agentTaskInput"));
  input_->setFixedHeight(60);
  input_->setPlaceholderText(QCoreApplication::translate("AgentTaskDialog", "Wpisz lub podyktuj zadania, rozdzielając je przecinkami lub słowem \"oraz\"..."));
  in->addWidget(input_);
  auto *inButtons = new QHBoxLayout();
  listening_ = new QLabel(QCoreApplication::translate("AgentTaskDialog", "Słucham..."), inputArea_);
  listening_->setStyleSheet(QStringLiteral("color: #EF4444;"));
  listening_->hide();
  inButtons->addWidget(listening_);
  inButtons->addStretch(1);
  auto *cancel = new QPushButton(QCoreApplication::translate("AgentTaskDialog", "Anuluj"), inputArea_);
  cancel->setObjectName(QStringLiteral("agentTaskCancel"));
  connect(cancel, &QPushButton::clicked, this, [this] {
    input_->clear();
    showInput(false);
  });
  inButtons->addWidget(cancel);
  auto *submit = new QPushButton(QCoreApplication::translate("AgentTaskDialog", "✓ Dodaj i skategoryzuj"), inputArea_);
  submit->setObjectName(QStringLiteral("agentTaskSubmit"));
  submit->setStyleSheet(QStringLiteral("QPushButton { background: #102C57; color: white; border-radius: 6px; padding: 4px 12px; }"));
  connect(submit, &QPushButton::clicked, this, [this] { submitDictation(); });
  inButtons->addWidget(submit);
  in->addLayout(inButtons);
  // Hidden until showInput(true), which both the manual button and the start of dictation call.
  inputArea_->hide();
  col->addWidget(inputArea_);

  auto *scroll = new QScrollArea(this);
  // refresh() adds and removes cards after setWidget(); with this flag the scroll area keeps
  // fitting listBox_ to its layout instead of leaving it at its first size.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  listBox_ = new QWidget(scroll);
  listBox_->setObjectName(QStringLiteral("agentTaskList"));
  list_ = new QVBoxLayout(listBox_);
  list_->setSpacing(8);
  scroll->setWidget(listBox_);
  col->addWidget(scroll, 1);

  auto *actions = new QHBoxLayout();
  // Created without text or colour, since both depend on dictating_ and are set by refresh().
  dictate_ = new QPushButton(this);
  dictate_->setObjectName(QStringLiteral("agentTaskDictate"));
  connect(dictate_, &QPushButton::clicked, this, [this] { toggleDictation(); });
  actions->addWidget(dictate_);
  manual_ = new QPushButton(QCoreApplication::translate("AgentTaskDialog", "📝 Wpisz ręcznie"), this);
  manual_->setObjectName(QStringLiteral("agentTaskManual"));
  connect(manual_, &QPushButton::clicked, this, [this] { showInput(true); });
  actions->addWidget(manual_);
  clearDone_ = new QPushButton(QCoreApplication::translate("AgentTaskDialog", "🧹 Usuń zrobione"), this);
  clearDone_->setObjectName(QStringLiteral("agentTaskClearDone"));
  connect(clearDone_, &QPushButton::clicked, this, [this] { container_.notifier(agentTaskProvider).clearCompleted(); });
  actions->addWidget(clearDone_);
  actions->addStretch(1);
  auto *close = new QPushButton(QCoreApplication::translate("AgentTaskDialog", "✕ Zamknij"), this);
  close->setObjectName(QStringLiteral("agentTaskClose"));
  connect(close, &QPushButton::clicked, this, [this] { reject(); });
  actions->addWidget(close);
  col->addLayout(actions);

  // The watch starts only when every widget is built. The direct call then draws the tasks already
  // present, without waiting for a change.
  ref_.watch(agentTaskProvider);
  refresh();
}

AgentTaskDialog::~AgentTaskDialog() {
  // Ends the watch first, so that no state change can call refresh() while the dialog is being
  // torn down. The child widgets go later, in the base class destructor.
  ref_.unwatchAll();
  // The words captured so far make no task once the dialog is gone.
  if (dictating_) VoiceDictationService::stopListening();
}

// The dialog deletes itself on closing, so the returned pointer is good only until then; a caller
// who keeps it longer needs a QPointer. Without a context it opens with no parent.
AgentTaskDialog *AgentTaskDialog::show(QWidget *context, ProviderContainer &container) {
  auto *dialog = new AgentTaskDialog(container, context ? context->window() : nullptr);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Modality has to be set before the window is shown to take effect.
  dialog->setModal(true);
  // The static show() hides the inherited one, hence the qualified name.
  dialog->QDialog::show();
  return dialog;
}

// The input area and the manual button take turns: one is shown while the other is hidden. The
// listening label lies inside the area and disappears with it.
void AgentTaskDialog::showInput(bool shown) {
  inputArea_->setVisible(shown);
  manual_->setVisible(!shown);
}

// Serves both the submit button and the end of a dictation. Text that is blank, or from which the
// parser makes no task, leaves the field open with its content, so the user can go on editing it.
void AgentTaskDialog::submitDictation() {
  const QString text = input_->toPlainText().trimmed();
  if (text.isEmpty()) return;
  const auto tasks = AgentTaskParser::parseTasks(text);
  if (tasks.empty()) return;
  container_.notifier(agentTaskProvider).addTasks(tasks);
  // Cleared only after the tasks were handed over, since the early returns above must not lose the
  // text.
  input_->clear();
  showInput(false);
  SarvelToast::success(this, QCoreApplication::translate("AgentTaskDialog", "Utworzono i skategoryzowano %1 zadań duszpasterskich.").arg(tasks.size()));
}

// dictating_ chooses the half: stop and submit at once, or open the field and start listening. The
// flag is raised by the service's status callback, not here, so the button changes to stop only
// when listening is reported.
void AgentTaskDialog::toggleDictation() {
  if (dictating_) {
    VoiceDictationService::stopListening();
    dictating_ = false;
    // Works on what the latest text callback left in the field.
    submitDictation();
  } else {
    showInput(true);
    // The callbacks belong to a static service and may be called after the dialog has deleted
    // itself. The QPointer is null by then, and each callback checks it before touching a member.
    QPointer<AgentTaskDialog> self(this);
    VoiceDictationService::startListening(
        [self](const QString &text) {
          // setPlainText() replaces the whole content, so each delivered text takes the place of
          // the previous one and of words typed before.
          if (self) self->input_->setPlainText(text);
        },
        [self](const QString &status) {
          if (!self) return;
          // Other status words leave the flag as it is and only cause a repaint.
          if (status == QLatin1String("listening")) self->dictating_ = true;
          if (status == QLatin1String("stopped")) self->dictating_ = false;
          self->refresh();
        },
        [self](const QString &error) {
          if (!self) return;
          // An error ends the dictation without submitting; the words heard so far stay in the
          // field.
          self->dictating_ = false;
          SarvelToast::warning(self, error);
          self->refresh();
        });
  }
  // dictating_ is no part of the watched state, so a change to it has to be drawn by an explicit
  // call.
  refresh();
}

// Makes a fresh card for one task. Cards are never updated in place: refresh() throws them away
// and calls this again for each task.
QWidget *AgentTaskDialog::taskCard(const AgentTask &t) {
  auto *card = new QFrame(listBox_);
  card->setObjectName(QStringLiteral("agentTask_") + t.id);
  const QColor colour = priorityColour(t.priority);
  // The selector names this one card because QLabel is itself a QFrame, and a plain QFrame rule
  // would frame the labels inside too. The inner rgba text fills its own %1 to %3 before it
  // becomes the outer %2.
  card->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: 10px; }")
                          .arg(card->objectName(), t.isCompleted ? QStringLiteral("rgba(120,120,120,0.4)")
                                                                 : QStringLiteral("rgba(%1,%2,%3,0.4)")
                                                                       .arg(colour.red())
                                                                       .arg(colour.green())
                                                                       .arg(colour.blue())));
  auto *row = new QHBoxLayout(card);
  auto *check = new QCheckBox(card);
  check->setObjectName(QStringLiteral("agentTaskCheck"));
  // Set before the signal is connected. The other way round, drawing a completed task would emit
  // toggled and flip the task back on every repaint.
  check->setChecked(t.isCompleted);
  // A copy for the handlers, because t belongs to a local list in refresh() that is gone when a
  // click comes.
  const QString id = t.id;
  connect(check, &QCheckBox::toggled, this, [this, id] { container_.notifier(agentTaskProvider).toggleCompleted(id); });
  row->addWidget(check, 0, Qt::AlignTop);
  auto *col = new QVBoxLayout();
  // The label shows rich text, so the names are escaped before they go between the tags.
  QString first = QStringLiteral("<span style=\"color:%1\">%2 · %3</span>")
                      .arg(colour.name(), priorityLabel(t.priority).toHtmlEscaped(), categoryLabel(t.category).toHtmlEscaped());
  // The day is written as it is and the month with two digits, without a year: 5 March gives
  // "5.03".
  if (t.dueDate)
    first += QLatin1Char(' ') + QCoreApplication::translate("AgentTaskDialog", "<span style=\"color:%1\">📅 Termin: %2</span>")
                 .arg(colour.name(), QStringLiteral("%1.%2").arg(t.dueDate->date().day()).arg(t.dueDate->date().month(), 2, 10, QLatin1Char('0')));
  auto *meta = new QLabel(first, card);
  meta->setObjectName(QStringLiteral("agentTaskMeta"));
  col->addWidget(meta);
  auto *title = new QLabel(card);
  title->setObjectName(QStringLiteral("agentTaskTitle"));
  // Escaping makes a title such as "a < b" appear literally instead of being read as markup.
  title->setText(t.isCompleted ? QStringLiteral("<s>") + t.title.toHtmlEscaped() + QStringLiteral("</s>")
                               : QStringLiteral("<b>") + t.title.toHtmlEscaped() + QStringLiteral("</b>"));
  title->setWordWrap(true);
  if (t.isCompleted) title->setStyleSheet(QStringLiteral("color: rgba(100,100,100,0.6);"));
  col->addWidget(title);
  // A description that merely repeats the title is left out.
  if (t.description && *t.description != t.title) {
    auto *d = new QLabel(*t.description, card);
    d->setWordWrap(true);
    d->setStyleSheet(QStringLiteral("font-size: 9pt; color: gray;"));
    col->addWidget(d);
  }
  // A target that isAllowedTaskTarget() turns down gets no button, so the card offers no way to
  // open it.
  if (t.actionTarget && isAllowedTaskTarget(*t.actionTarget)) {
    auto *open = new QPushButton(QStringLiteral("→ ") + t.actionLabel.value_or(QCoreApplication::translate("AgentTaskDialog", "Otwórz moduł")), card);
    open->setObjectName(QStringLiteral("agentTaskOpen"));
    open->setFlat(true);
    const QString route = *t.actionTarget;
    // Taken out of the dialog, because the handler still needs the container after accept() has
    // closed the window and set off its deletion.
    auto *container = &container_;
    QPointer<AgentTaskDialog> self(this);
    connect(open, &QPushButton::clicked, this, [self, container, route] {
      // Closing comes first, so the modal window does not stay in front of the screen the router
      // goes to.
      if (self) self->accept();
      if (auto router = container->read(routerProvider)) router->go(route);
    });
    col->addWidget(open, 0, Qt::AlignLeft);
  }
  row->addLayout(col, 1);
  auto *remove = new QToolButton(card);
  remove->setObjectName(QStringLiteral("agentTaskDelete"));
  remove->setText(QStringLiteral("🗑"));
  remove->setAutoRaise(true);
  connect(remove, &QToolButton::clicked, this, [this, id] { container_.notifier(agentTaskProvider).deleteTask(id); });
  row->addWidget(remove, 0, Qt::AlignTop);
  return card;
}

// Draws everything from one snapshot of the state, so that counts, chips and cards agree with each
// other. It is called for each change of the provider and by hand when dictating_ changes.
void AgentTaskDialog::refresh() {
  const AgentTaskState s = container_.read(agentTaskProvider);
  pending_->setText(QCoreApplication::translate("AgentTaskDialog", "<b>%1</b> Do zrobienia").arg(s.pendingCount()));
  urgent_->setText(QCoreApplication::translate("AgentTaskDialog", "<b>%1</b> Pilne (P1)").arg(s.p1Count()));
  done_->setText(QCoreApplication::translate("AgentTaskDialog", "<b>%1</b> Zakończone").arg(s.completedCount()));
  completedOnly_->setText((s.showCompletedOnly ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + QCoreApplication::translate("AgentTaskDialog", "Tylko zakończone"));
  for (auto *chip : categories_->findChildren<QToolButton *>()) {
    // "agentTaskCategory_all" leaves "all", which is checked when no filter is set; otherwise the
    // chip whose rest equals the filter's name is checked.
    const QString name = chip->objectName().mid(QStringLiteral("agentTaskCategory_").size());
    chip->setChecked(s.categoryFilter ? name == categoryName(*s.categoryFilter) : name == QLatin1String("all"));
  }
  while (QLayoutItem *item = list_->takeAt(0)) {
    // Deferred, because refresh() may be running inside the click of a checkbox or button on one
    // of these very cards, and deleting the sender during its own signal would crash.
    if (item->widget()) item->widget()->deleteLater();
    // takeAt() hands over the layout item, which is separate from its widget. The closing stretch
    // has no widget and is freed here as well.
    delete item;
  }
  const auto tasks = s.filteredTasks();
  for (const auto &t : tasks) list_->addWidget(taskCard(t));
  if (tasks.empty()) {
    auto *empty = new QLabel(s.showCompletedOnly ? QCoreApplication::translate("AgentTaskDialog", "✔\nBrak zakończonych zadań w wybranej kategorii.")
                                                 : QCoreApplication::translate("AgentTaskDialog", "✔\nBrak bieżących zadań. Podyktuj nowe zadania Asystentowi!"),
                             listBox_);
    empty->setObjectName(QStringLiteral("agentTaskEmpty"));
    empty->setAlignment(Qt::AlignCenter);
    list_->addWidget(empty);
  }
  // Takes up the space below the cards and keeps them at the top. It must come last, and the loop
  // above removes it before the next drawing.
  list_->addStretch(1);
  dictate_->setText(dictating_ ? QCoreApplication::translate("AgentTaskDialog", "⏹ Zatrzymaj") : QCoreApplication::translate("AgentTaskDialog", "🎤 Dyktuj zadania"));
  dictate_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border-radius: 6px; padding: 4px 12px; }")
                              .arg(dictating_ ? QStringLiteral("#EF4444") : QStringLiteral("#10B981")));
  listening_->setVisible(dictating_);
  input_->setPlaceholderText(dictating_ ? QCoreApplication::translate("AgentTaskDialog", "Mów wyraźnie po polsku (np. \"W poniedziałek o 16:00 spotkanie z radą, "
                                                         "pilnie zadzwonić do organisty, przygotować chrzest dla Kowalskiego\")...")
                                        : QCoreApplication::translate("AgentTaskDialog", "Wpisz lub podyktuj zadania, rozdzielając je przecinkami lub słowem \"oraz\"..."));
  clearDone_->setVisible(s.completedCount() > 0);
}

}  // namespace sarvel
