#pragma once

// The register books of the parish archive: the whole register of one
// sacrament as one table on A4 landscape pages, with a running header (the
// parish, the book's title and "Strona: n / N"), a running footer and the
// column header row at the top of every page (or only the first, by option).
// Each generator is stateless and takes only its input and the font family,
// so that it can run on a thread of its own.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "features/printouts/domain/entities/register_book_inputs.h"

namespace sarvel {

struct RegisterBookOptions {
  // The family of the registered document font ("DejaVu Sans" when empty).
  QString fontFamily;
  // The column header row on every page; off: once, at the top of the table.
  bool repeatHeaderRow = true;
  // The day printed in the footers that name it.
  QDate printedOn;
};

// One laid-out book: its bytes and its number of pages.
struct RegisterBook {
  QByteArray bytes;
  int pages = 0;
};

class BaptismsBookGenerator {
 public:
  static QStringList headers();
  static QStringList row(const Baptism &entry);
  static RegisterBook generateInIsolate(const BaptismsListData &data, const RegisterBookOptions &options);
};

class MarriagesBookGenerator {
 public:
  static QStringList headers();
  static QStringList row(const Marriage &entry);
  static RegisterBook generateInIsolate(const MarriagesListData &data, const RegisterBookOptions &options);
};

class FuneralsBookGenerator {
 public:
  static QStringList headers();
  static QStringList row(const Funeral &entry);
  static RegisterBook generateInIsolate(const FuneralsListData &data, const RegisterBookOptions &options);
};

class ConfirmationsBookGenerator {
 public:
  static QStringList headers();
  // `position` counts from 1; it numbers an entry without a book number.
  static QStringList row(const Confirmation &entry, int position);
  static RegisterBook generateInIsolate(const ConfirmationsListData &data, const RegisterBookOptions &options);
};

class FirstCommunionsBookGenerator {
 public:
  static QStringList headers();
  static QStringList row(const FirstCommunion &entry, int position);
  static RegisterBook generateInIsolate(const FirstCommunionsListData &data, const RegisterBookOptions &options);
};

}  // namespace sarvel
