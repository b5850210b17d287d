#pragma once

// The common frame of the register pages: the page builds its controls and
// list body and the frame places them for a narrow or a wide window, adding
// the undo and redo buttons, the notification banner and the progress of a
// document being generated. It keeps no state; the page hands it new parts.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

class GlassContainer;
class UndoRedoBar;

class SacramentListPageTemplate : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kNarrowBelow = 600;
  static constexpr int kSearchMaxWidth = 250;

  struct Sections {
    QString title;
    QString subtitle;
    QWidget *searchField = nullptr;
    QWidget *filterButton = nullptr;
    std::vector<QWidget *> actions;
    QWidget *addButton = nullptr;
    QWidget *presetsBar = nullptr;
    // Shown above the body while a document is generated; the frame's own
    // PDF progress indicator when none is given.
    QWidget *progress = nullptr;
    std::function<void()> onUndoRedo;
  };

  SacramentListPageTemplate(platform::state::ProviderContainer &container, Sections parts, QWidget *parent = nullptr);

  // The list body (table, empty state or loading view); the old one is deleted.
  void setBody(QWidget *body);
  QWidget *body() const { return body_; }
  // The bar for selected entries, or none; on a narrow window it takes the presets' place.
  void setBulkActionsBar(QWidget *bar);
  QWidget *bulkActionsBar() const { return bulk_; }
  bool isNarrow() const { return narrow_; }
  QLabel *titleLabel() const { return title_; }
  QLabel *subtitleLabel() const { return subtitle_; }
  UndoRedoBar *undoRedoBar() const { return undoRedo_; }

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void arrange();
  Sections parts_;
  QVBoxLayout *column_;
  QLabel *title_;
  QLabel *subtitle_;
  QWidget *banner_;
  UndoRedoBar *undoRedo_;
  QWidget *toolbar_;
  QWidget *barRow_;
  QHBoxLayout *barLayout_;
  QWidget *bodyHolder_;
  QVBoxLayout *bodyLayout_;
  QPointer<QWidget> body_;
  QPointer<QWidget> bulk_;
  bool narrow_ = false;
  bool arranged_ = false;
};

}  // namespace sarvel
