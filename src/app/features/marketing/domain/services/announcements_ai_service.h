#pragma once

// Turns loose notes about the coming week into the Sunday's pastoral
// announcements in four fixed sections, by keyword rules on the device.
// No model, no server, no settings; it cannot fail.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "features/marketing/domain/entities/newsletter_block.h"

namespace sarvel {

struct AnnouncementSection {
  QString title;
  QStringList items;
  bool operator==(const AnnouncementSection &) const = default;
};

struct GeneratedAnnouncements {
  QString title;
  std::vector<AnnouncementSection> sections;
  // A heading block, one paragraph block per section and the closing blessing.
  std::vector<NewsletterBlock> toNewsletterBlocks() const;
};

class AnnouncementsAiService {
 public:
  GeneratedAnnouncements generateFromNotes(const QString &notes, const QDateTime &date) const;
  static QString polishPastoralSentence(const QString &line);
  // The coming Sunday (today on a Sunday).
  static QDateTime announcementsDate(const QDateTime &now);
  static const QStringList &sampleNotes();
};

}  // namespace sarvel
