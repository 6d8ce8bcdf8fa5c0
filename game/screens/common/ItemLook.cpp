/*
 * Looks items up in the tuning by id, and builds the count tags that lie on their icons. Both
 * lookups answer an id without a configuration with an empty string.
 */
#include "game/screens/common/ItemLook.h"

#include "game/data/items/ItemManager.h"
#include "platform/engine/widget/NineSliceSprite.h"

using namespace engine;

std::string ui::itemIcon(int itemId) {
  const ItemConfig* config = ItemManager::getInstance()->getItemConfig(itemId);
  return config && config->isShowable() ? config->icon : "";
}

std::string ui::itemDescription(int itemId) {
  const ItemConfig* config = ItemManager::getInstance()->getItemConfig(itemId);
  return config ? config->getItemDesc(config->createItemData()) : "";
}

Node* ui::addItemCount(Node* parent, int64_t count, float fontSize, Place place) {
  Node* tag = add(parent, make<NineSliceSprite>("ui/main/count_bg.png"), place);
  Node* text = addText(tag, "×" + std::to_string(count), plain(fontSize, {0, 255, 0}).within(40), {0, 0});
  // The tag is sized only after the text has been shrunk to fit, so it hugs any count: a text 20
  // wide gives a tag 26 wide.
  tag->setContentSize({text->contentSize().width + 6, fontSize + 1});
  text->setPosition(tag->contentSize().center());
  return tag;
}

void ui::addItemPile(Node* parent, const std::string& icon, Vec2 position, int64_t count, float fontSize,
                     float countDrop) {
  const float width = addSprite(parent, icon, position)->contentSize().width;
  // An icon 60 wide puts the tag's middle 25 to the right of the icon's middle.
  addItemCount(parent, count, fontSize, position + Vec2(width / 2 - 5, -countDrop));
}
