// Loads the bitmaps of backgrounds.
#include "chart/Background.h"

#include "core/Text.h"
#include "resources/ImageIds.h"
#include "win/Resources.h"

namespace qg {
namespace {

// A number from IDB_FIRST_TILE to IDB_LAST_TILE picks a built-in bitmap; any other name, even a
// number outside that range, is taken as a file path.
UniqueBitmap LoadNamedBitmap(const std::string& name) {
    const int number = ParseInt(name);
    if (number >= IDB_FIRST_TILE && number <= IDB_LAST_TILE) {
        return ResourceBitmap(number);
    }
    return UniqueBitmap(static_cast<HBITMAP>(
        LoadImageA(nullptr, name.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

}  // namespace

SharedBitmap Background::Bitmap() const {
    if (!loaded && !bitmapName.empty()) {
        // The result aliases this owner: it points at the bitmap itself, while its last copy
        // destroys the UniqueBitmap.
        const auto owner = std::make_shared<UniqueBitmap>(LoadNamedBitmap(bitmapName));
        if (*owner) {
            loaded = SharedBitmap(owner, owner->Get());
        }
    }
    return loaded;
}

// The names stay, so the next Bitmap() loads again.
void Backgrounds::DropBitmaps() {
    desk.loaded.reset();
    table.loaded.reset();
    for (Background& axis : graph) {
        axis.loaded.reset();
    }
}

}  // namespace qg
