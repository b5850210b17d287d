/*
 * Implements the edits of the newsletter's block list. Each edit copies the current state, changes
 * the copy and publishes it through setState, so the held list is not altered in place. New blocks
 * go to the end with an id from newBlockId(); later changes and removals find blocks by id, while
 * reordering works by position.
 */
#include "features/marketing/presentation/providers/newsletter_editor_provider.h"

#include <algorithm>

namespace sarvel {

const QString NewsletterEditorNotifier::kDefaultTextContent = QStringLiteral("Twój nowy tekst przewodni...");

void NewsletterEditorNotifier::addTextBlock() {
  NewsletterBlocks next = state();
  next.push_back(TextBlock{newBlockId(), kDefaultTextContent, std::nullopt});
  setState(std::move(next));
}

void NewsletterEditorNotifier::addImageBlock(const QString &imageUrl) {
  NewsletterBlocks next = state();
  next.push_back(ImageBlock{newBlockId(), imageUrl, std::nullopt, std::nullopt});
  setState(std::move(next));
}

void NewsletterEditorNotifier::addCampaignBlock(const QString &campaignId) {
  NewsletterBlocks next = state();
  next.push_back(CampaignBlock{newBlockId(), campaignId, true});
  setState(std::move(next));
}

void NewsletterEditorNotifier::updateTextBlock(const QString &id, const QString &content) {
  NewsletterBlocks next = state();
  for (NewsletterBlock &block : next) {
    auto *text = std::get_if<TextBlock>(&block);
    // get_if gives null for other block kinds, so a matching id alone is not enough. The new
    // TextBlock is complete before the assignment replaces the one `text` points into.
    if (text && text->id == id) block = TextBlock{text->id, content, text->style};
  }
  setState(std::move(next));
}

void NewsletterEditorNotifier::removeBlock(const QString &id) {
  NewsletterBlocks next = state();
  next.erase(std::remove_if(next.begin(), next.end(), [&](const NewsletterBlock &b) { return blockId(b) == id; }),
             next.end());
  setState(std::move(next));
}

void NewsletterEditorNotifier::reorderBlocks(int oldIndex, int newIndex) {
  NewsletterBlocks next = state();
  // A bad source index returns before setState, so nothing is published.
  if (oldIndex < 0 || oldIndex >= static_cast<int>(next.size())) return;
  NewsletterBlock moved = next[oldIndex];
  next.erase(next.begin() + oldIndex);
  // Clamped after the erase, when size() is the append position. Moving 0 to 2 in [A, B, C] leaves
  // [B, C] and gives [B, C, A]; a target of 9 also becomes 2.
  newIndex = std::clamp(newIndex, 0, static_cast<int>(next.size()));
  next.insert(next.begin() + newIndex, std::move(moved));
  setState(std::move(next));
}

void NewsletterEditorNotifier::setBlocks(NewsletterBlocks blocks) { setState(std::move(blocks)); }

const platform::state::NotifierProvider<NewsletterEditorNotifier> newsletterEditorProvider(
    "newsletterEditorProvider", [] { return std::make_shared<NewsletterEditorNotifier>(); });

}  // namespace sarvel
