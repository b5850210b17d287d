#pragma once

// The register books laid out again in the print style chosen in the
// preview dialog: funerals, marriages and confirmations on landscape A5, the
// baptisms list on portrait A4, each read from its register at the moment it
// runs. Overlapping runs are numbered: only the last one started writes its
// result into the PDF state, so the last style chosen wins.

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

struct StyledListInput;

class RegisterBookPreviews {
 public:
  using Container = platform::state::ProviderContainer;
  static QCoro::Task<> previewBaptismBook(Container *container);
  static QCoro::Task<> previewMarriageBook(Container *container);
  static QCoro::Task<> previewFuneralBook(Container *container);
  static QCoro::Task<> previewConfirmationBook(Container *container);
  // The preview the (lower-cased) title names; false for a title of no book.
  static bool previewByTitle(Container *container, const QString &title);
  // Whether a document of this title can be laid out in another style.
  static bool isBookTitle(const QString &title);

  // The rows of the tables; the running number first.
  static QStringList funeralRow(const Funeral &funeral, int position);
  static QStringList marriageRow(const Marriage &marriage, int position);
  static QStringList confirmationRow(const Confirmation &confirmation, int position);
  static QStringList baptismRow(const Baptism &baptism, int position);
  // Notes of more than 30 characters: their first 30 and "...".
  static QString shortNotes(const std::optional<QString> &notes);
  // The baptisms list's own page elements: the act number line, the title
  // block of a style without a header, the footer with the notice and the
  // pastor's signature place, and its table look.
  static void baptismListElements(StyledListInput &input);
};

}  // namespace sarvel
