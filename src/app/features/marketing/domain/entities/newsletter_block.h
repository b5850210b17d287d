#pragma once

// The blocks of the block newsletter editor: text, image and campaign
// (an action button with a link). Immutable values compared over all their
// fields; an edit makes a new block with the same id.

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <variant>

namespace sarvel {

using Json = nlohmann::ordered_json;

enum class BlockType { text, image, campaign };
QString blockTypeName(BlockType type);

struct TextBlock {
  static constexpr BlockType type = BlockType::text;
  QString id;
  QString content;
  std::optional<QString> style;  // "heading1", "paragraph" or none
  bool operator==(const TextBlock &) const = default;
};

struct ImageBlock {
  static constexpr BlockType type = BlockType::image;
  QString id;
  QString imageUrl;
  std::optional<QString> altText;
  std::optional<QString> linkUrl;
  bool operator==(const ImageBlock &) const = default;
};

struct CampaignBlock {
  static constexpr BlockType type = BlockType::campaign;
  QString id;
  QString campaignId;
  bool showProgressBar = true;
  bool operator==(const CampaignBlock &) const = default;
};

using NewsletterBlock = std::variant<TextBlock, ImageBlock, CampaignBlock>;

QString blockId(const NewsletterBlock &block);
BlockType blockType(const NewsletterBlock &block);
// "id", "type", then the kind's fields in order; absent values as null.
Json blockToJson(const NewsletterBlock &block);
// A fresh random (version 4) id.
QString newBlockId();

}  // namespace sarvel
