// Plays the library's own metafiles into its own pictures.
#pragma once

#include <windows.h>

namespace qg {

// Gives the pixels that PlayMetaFile gives, and keeps the clip regions that PlayMetaFile would lose on the
// way into another recording. Into a memory context that holds a 32-bit bitmap, runs of small figures of one
// shape and one pen and brush are stamped from a copy that GDI drew once, which costs a fraction of asking
// GDI for each, and upright boxes of one colour, such as a filled contour's cells, are filled directly.
//
// A target whose pixels lie elsewhere than those the metafile was drawn for, as when only a part of a large
// image is shown, moves the figures by its viewport's origin and passes that move in `regionShift` for the
// clip regions, which are in device pixels.
void PlayMetafile(HDC dc, HMETAFILE metafile, POINT regionShift = {});

}  // namespace qg
