#pragma once

// The frame shared by the record pickers of the printouts: a header with the
// register's icon, a search field, and below it the register's records, or
// the loading, error or empty view. A tap on a record chooses it. Each picker
// gives its texts and how its records read and are searched.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/widgets/visuals/ui_icon.h"
#include "platform/state/widget_ref.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStackedLayout;
class QToolButton;

namespace sarvel {

class RecordPickerModel;

struct RecordPickerTexts {
  QString title;
  QString subtitle;
  QString closeTooltip;
  QString searchHint;
  QString noMatchTitle;
  QString noMatchHint;
  QString emptyTitle;
  QString emptyHint;
  UiIcon headerIcon;
  UiIcon rowIcon;
};

// One record as a row: its lines, its act number (no badge when empty) and
// the texts the query is looked for in, each as one piece.
struct RecordPickerRow {
  // The record's identifier, to find it again in a new list.
  QString key;
  QString firstLine;
  QString badge;
  QString secondLine;
  QStringList searchKeys;
};

// The register's records as the picker shows them now.
struct RecordPickerSnapshot {
  bool loading = false;
  std::optional<QString> error;
  std::vector<RecordPickerRow> rows;
};

class RecordPickerView : public QWidget {
  Q_OBJECT
 public:
  // `source` reads (and watches) the register through the view's ref;
  // `choose` gets the index of the chosen record in the snapshot's rows.
  using Source = std::function<RecordPickerSnapshot(platform::state::WidgetRef &ref)>;
  RecordPickerView(platform::state::ProviderContainer &container, RecordPickerTexts texts, Source source,
                   std::function<void(int index)> choose, std::function<void()> close, QWidget *parent = nullptr);
  ~RecordPickerView() override;

  // The search field's text, trimmed and lower-cased.
  const QString &query() const { return query_; }
  // Indexes of the snapshot's rows shown for the query, in their order.
  static std::vector<int> filter(const std::vector<RecordPickerRow> &rows, const QString &query);
  // The rows shown now.
  int shownCount() const;
  // Chooses the shown row at that position (what a tap does).
  void chooseShown(int position);

 private:
  void refresh();
  platform::state::WidgetRef ref_;
  RecordPickerTexts texts_;
  Source source_;
  std::function<void(int)> choose_;
  QString query_;
  QLineEdit *search_;
  QToolButton *clear_;
  QStackedLayout *area_;
  QWidget *loading_;
  QLabel *error_;
  QWidget *empty_;
  QLabel *emptyTitle_;
  QLabel *emptyHint_;
  QListView *list_;
  RecordPickerModel *model_;
};

// A drop-down of a register's records (one entry per row, its first line),
// or a thin progress bar while they load, or one line of error.
class RecordChooserField : public QWidget {
  Q_OBJECT
 public:
  // errorText is the line shown for a failed load, its %1 the error.
  RecordChooserField(platform::state::ProviderContainer &container, QString label, QString errorText,
                     RecordPickerView::Source source, std::function<void(int index)> choose, QWidget *parent = nullptr);
  ~RecordChooserField() override;
  // Shows the entry of that key as chosen (none: no entry).
  void showChosen(const QString &key);
  int entryCount() const;
  // Chooses the entry at that position (what a pick in the drop-down does).
  void chooseEntry(int position);

 private:
  void refresh();
  platform::state::WidgetRef ref_;
  RecordPickerView::Source source_;
  std::function<void(int)> choose_;
  QString errorText_;
  QString chosenKey_;
  std::vector<QString> keys_;
  QWidget *loading_;
  QLabel *error_;
  QWidget *field_;
  QComboBox *combo_;
};

}  // namespace sarvel
