#include "season_table.h"

namespace season_pictures {

std::optional<std::string_view> PicturePathFor(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= kSeasonCount) return std::nullopt;
  return kPicturePaths[itemIndex];
}

std::optional<std::string_view> SeasonNameFor(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= kSeasonCount) return std::nullopt;
  return kSeasonNames[itemIndex];
}

}  // namespace season_pictures
