#include "slides/Hotspots.h"

bool InFishHotspot(int x, int y, int width, int height)
{
    return height / 5 < y && y < (2 * height) / 5 && width / 4 < x && x < (2 * width) / 4;
}

bool InWellHotspot(int x, int y, int width, int height)
{
    return (3 * height) / 4 < y && y < height && width / 15 < x && x < width / 4;
}
