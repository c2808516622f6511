// The head of a property stream, which tells its version, and the part that every kind of chart has.
//
// One routine stores and loads each part, so the two cannot drift apart. The order of the fields is the
// format: it cannot change, and a field can only be added under a new version.
#pragma once

#include "chart/ChartState.h"
#include "core/Archive.h"

namespace qg {

enum class StreamKind {
    Empty,       // version 1: the kinds read nothing of their own; only a head without properties lacks the
                 // common part
    Headerless,  // the oldest format; its version is 0
    Versioned,   // what the library stores
};

// Sets the archive's version and transfers the common part. A kind adds its own part unless it is Empty.
StreamKind StreamCommonPart(Archive& ar, ChartState& s, bool partial);

// Whether the stream has the fields that came with a version.
inline bool Since(const Archive& ar, int version) {
    return ar.Version() >= version;
}

}  // namespace qg
