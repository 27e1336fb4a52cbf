#pragma once

// The season table: which picture file each item of the season group shows. Does not open the files.

#include <array>
#include <optional>
#include <string_view>

namespace season_pictures {

inline constexpr int kSeasonCount = 4;

// Relative to the working directory; "/" is the directory separator of this platform (and of Qt on every
// platform). The names are exact: the first is all lower case, the item "Весна " ends in a space, its file
// name does not.
inline constexpr std::array<std::string_view, kSeasonCount> kPicturePaths{
    "ris/зима.bmp",
    "ris/Весна.bmp",
    "ris/Лето.bmp",
    "ris/Осень.bmp",
};

// What each picture is known to show: its season, as a screen reader names the picture. The pictures may
// be any files, so nothing is said of what is in them.
inline constexpr std::array<std::string_view, kSeasonCount> kSeasonNames{"Зима", "Весна", "Лето", "Осень"};

// The picture file of the season at this item index; none for any other index.
std::optional<std::string_view> PicturePathFor(int itemIndex);
// The season at this item index; none for any other index.
std::optional<std::string_view> SeasonNameFor(int itemIndex);

}  // namespace season_pictures
