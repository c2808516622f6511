// The identifiers of the built-in cursors and bitmaps.
#pragma once

#define IDC_HOT_SPOT 1580
#define IDC_ZOOM     1581
#define IDC_NO_ZOOM  1582

#define IDB_HATCH 117

// The tiles of the quick styles. A background whose bitmap name is one of these numbers takes the tile.
#define IDB_FIRST_TILE 1700
#define IDB_LAST_TILE  1710
