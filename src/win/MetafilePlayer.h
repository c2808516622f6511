// Plays the library's own metafiles into its own pictures.
#pragma once

#include <windows.h>

namespace qg {

// Gives the pixels that PlayMetaFile gives, and keeps the clip regions that PlayMetaFile would lose on the
// way into another recording. Into a memory context that holds a 32-bit bitmap, runs of small figures of one
// shape and one pen and brush are stamped from a copy that GDI drew once, which costs a fraction of asking
// GDI for each.
void PlayMetafile(HDC dc, HMETAFILE metafile);

}  // namespace qg
