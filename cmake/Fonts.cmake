# Finds the system's fonts once, here, so that the game does not search for them each time it starts.
set(font_places PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/liberation2 truetype/wqy)
find_file(SLOTS_PLAIN_FONT LiberationSans-Regular.ttf ${font_places} REQUIRED)
find_file(SLOTS_BOLD_FONT LiberationSans-Bold.ttf ${font_places} REQUIRED)
find_file(SLOTS_CJK_FONT wqy-microhei.ttc ${font_places} REQUIRED)

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/config/Fonts.h" @ONLY CONTENT [[
#pragma once

namespace fonts {

inline constexpr char kPlain[] = "@SLOTS_PLAIN_FONT@";
inline constexpr char kBold[] = "@SLOTS_BOLD_FONT@";
inline constexpr char kCjk[] = "@SLOTS_CJK_FONT@";

}  // namespace fonts
]])
