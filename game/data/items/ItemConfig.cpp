/*
 * Judges from the icon path alone whether an item can be shown.
 */
#include "game/data/items/ItemConfig.h"

#include "platform/engine/resource/FileUtils.h"

bool ItemConfig::isShowable() const { return engine::isSafeRelativePath(icon); }
