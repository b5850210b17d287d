#pragma once

// What the families list shows: the presets that filter it, the orders that
// sort it, the address line of a row, and the index that keeps each
// household's keys and cells between two answers of the search.

#include <QDateTime>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/widgets/lists/saved_view_preset.h"
#include "features/families/domain/entities/family.h"

namespace sarvel {

enum class FamiliesSort { surnameAsc, surnameDesc, cityAsc, cityDesc, updatedDesc };

struct FamiliesListBody {
  static QString sortLabel(FamiliesSort sort);
  static std::vector<FamiliesSort> sorts();
  // Street, house/apartment, postal code and city, joined by ", ".
  static QString formatAddress(const Family &family);
  static int compare(const Family &a, const Family &b, FamiliesSort sort);
  // "all" and any unknown id admit everything.
  static bool admits(const QString &presetId, const Family &family);
  static std::vector<Family> shown(const std::vector<Family> &families, const QString &presetId, FamiliesSort sort);
  // The bar's entries with their counts; "all" alone (count 0) while loading.
  static std::vector<SavedViewPreset> presets(const std::vector<Family> &families, bool loaded);
};

// What the list needs of each household of the latest answer: folded sort
// keys, the shown cells, the row's fingerprint and the preset flags. A
// household seen before keeps what was made for it while its shown fields
// stay the same, so an answer of thousands (one per keystroke) costs a
// look-up per household, not a remake of its texts. The look-up and the
// comparison read a compact slot per household, not its row: the rows of
// thousands are spread over the heap, and reading each of them again is
// what an answer cost.
class FamiliesListIndex {
 public:
  struct Row {
    // What the keys were made from.
    Family family;
    QString nameKey;
    QString cityKey;
    // Name, address and notes as the table shows them.
    QString cells[3];
    // The three cells joined: another text whenever a shown cell changes.
    QString fingerprint;
  };

  // Takes an answer in its order; false when it holds the last one's households as they were.
  bool take(const std::vector<Family> &families);
  // Positions in the last answer of the households the preset admits, in the sort's order.
  std::vector<int> shown(const QString &presetId, FamiliesSort sort) const;
  std::vector<SavedViewPreset> presets(bool loaded) const;
  // How many households the last answer holds.
  int size() const { return int(at_.size()); }
  // The keys of the household at a position of the last answer.
  const Row &row(int at) const { return *slots_[std::size_t(at_[std::size_t(at)])].row; }
  // Another number whenever the keys of that position are made again; never reused.
  quint64 serial(int at) const { return slots_[std::size_t(at_[std::size_t(at)])].serial; }

 private:
  // Where a text's characters are and how many: the row holds the text, so
  // while the row lives no other text has its characters there, and the same
  // place and length is the same text without reading it.
  struct TextMark {
    const QChar *data = nullptr;
    qsizetype size = -1;
    bool operator==(const TextMark &) const = default;
  };
  static constexpr int kMarks = 8;
  struct Slot {
    std::shared_ptr<const Row> row;
    // The shown fields of the row's household as marks, then its revision,
    // attention flag and last change.
    TextMark marks[kMarks];
    qint64 revision = 0;
    QDateTime updatedAt;
    bool attention = false;
    // Which of the bar's presets admit the household, a bit each in the bar's order.
    quint32 admitted = 0;
    quint64 serial = 0;
    // The instant of the last change, made once and only for that order.
    mutable std::optional<qint64> updatedMs;
    // Places among every household the index knows, equal keys alike.
    mutable int nameRank = 0;
    mutable int cityRank = 0;
  };
  static void markShown(const Family &family, TextMark (&marks)[kMarks]);
  void forget();
  void rank() const;
  std::vector<Slot> slots_;
  // The slot of each household of the last answer, in its order.
  std::vector<int> at_;
  // How many of the last answer's households each preset admits, in the bar's order.
  std::vector<int> admittedCounts_;
  // Slots by id, and by where their own id's characters are (no text hashed).
  QHash<QString, int> byId_;
  QHash<const QChar *, int> byIdData_;
  quint64 serials_ = 0;
  // The ranks are made again only after a household was added or changed.
  mutable bool ranked_ = false;
  // The last order asked for, kept while the answer stays the same.
  mutable std::optional<std::pair<QString, FamiliesSort>> orderFor_;
  mutable std::vector<int> order_;
};

}  // namespace sarvel
