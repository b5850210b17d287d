/*
 * Gives a newsletter block its id, type name and JSON form by looking at which kind the
 * NewsletterBlock variant holds.
 */
#include "features/marketing/domain/entities/newsletter_block.h"

#include <QUuid>

#include "platform/json/json.h"

namespace sarvel {

namespace {
Json blockOptionalText(const std::optional<QString> &v) { return v ? Json(*v) : Json(nullptr); }
}  // namespace

QString blockTypeName(BlockType type) {
  switch (type) {
    case BlockType::text: return QStringLiteral("text");
    case BlockType::image: return QStringLiteral("image");
    case BlockType::campaign: return QStringLiteral("campaign");
  }
  return QString();
}

QString blockId(const NewsletterBlock &block) {
  return std::visit([](const auto &b) { return b.id; }, block);
}

BlockType blockType(const NewsletterBlock &block) {
  // b is a reference, and decay_t strips that so the static type member of the held struct can be
  // named.
  return std::visit([](const auto &b) { return std::decay_t<decltype(b)>::type; }, block);
}

Json blockToJson(const NewsletterBlock &block) {
  Json j = Json::object();
  j["id"] = blockId(block);
  j["type"] = blockTypeName(blockType(block));
  // The id and type are already in the object; the branch for the held kind adds its own keys.
  // Unset optional texts are written as null, so their keys are present either way.
  if (const auto *t = std::get_if<TextBlock>(&block)) {
    j["content"] = t->content;
    j["style"] = blockOptionalText(t->style);
  } else if (const auto *i = std::get_if<ImageBlock>(&block)) {
    j["imageUrl"] = i->imageUrl;
    j["altText"] = blockOptionalText(i->altText);
    j["linkUrl"] = blockOptionalText(i->linkUrl);
  } else if (const auto *c = std::get_if<CampaignBlock>(&block)) {
    j["campaignId"] = c->campaignId;
    j["showProgressBar"] = c->showProgressBar;
  }
  return j;
}

QString newBlockId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

}  // namespace sarvel
