#pragma once

#include <QImage>

namespace season_pictures {

// The picture that ships for the season at this index of the season table (0 winter .. 3 autumn).
QImage PaintSeason(int season, QSize size);

}  // namespace season_pictures
