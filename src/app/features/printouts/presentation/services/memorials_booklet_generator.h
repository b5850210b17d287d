#pragma once

// The memorials booklet ("Księga wypominkowa"): the dead commended to the
// parish's prayers, grouped under their headings in the order each heading
// first occurs, with the prayer for the dead, on portrait A4 pages that the
// groups flow over. Polish only; no print style.

#include <QByteArray>
#include <QString>
#include <vector>

namespace sarvel {

class ParishConfiguration;

struct MemorialEntry {
  QString memorialText;
  QString orderedBy;
  QString group;
  bool operator==(const MemorialEntry &) const = default;
};

struct MemorialGroup {
  QString heading;
  std::vector<MemorialEntry> entries;
};

class MemorialsBookletGenerator {
 public:
  // Headings compared as exact texts; groups in the order of first occurrence.
  static std::vector<MemorialGroup> group(const std::vector<MemorialEntry> &entries);
  // Throws when the PDF cannot be written.
  static QByteArray generate(const std::vector<MemorialEntry> &entries, const ParishConfiguration &configuration);
};

}  // namespace sarvel
