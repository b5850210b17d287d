#pragma once

// The block list of the newsletter editor, kept for the life of the
// application (not reset at sign-out, not stored anywhere). Every operation
// publishes a new list.

#include <memory>
#include <vector>

#include "features/marketing/domain/entities/newsletter_block.h"
#include "platform/state/provider_container.h"

namespace sarvel {

using NewsletterBlocks = std::vector<NewsletterBlock>;

class NewsletterEditorNotifier : public platform::state::Notifier<NewsletterBlocks> {
 public:
  static const QString kDefaultTextContent;  // "Twój nowy tekst przewodni..."

  NewsletterBlocks build() override { return {}; }

  void addTextBlock();
  void addImageBlock(const QString &imageUrl = QString());
  void addCampaignBlock(const QString &campaignId = QString());
  // Only a text block with that id changes; its style stays.
  void updateTextBlock(const QString &blockId, const QString &content);
  void removeBlock(const QString &blockId);
  // Removes the block at `oldIndex`, then inserts it at `newIndex` of the shortened list.
  void reorderBlocks(int oldIndex, int newIndex);
  void setBlocks(NewsletterBlocks blocks);
};

extern const platform::state::NotifierProvider<NewsletterEditorNotifier> newsletterEditorProvider;

}  // namespace sarvel
