// The meaning of the scroll codes.
#pragma once

#include <windows.h>

#include <optional>

namespace qg {

struct ScrollRequest {
    int code = 0;      // an SB_ value
    int position = 0;  // of the thumb for the two thumb codes, else the one to step from

    bool MovesThumb() const { return code == SB_THUMBPOSITION || code == SB_THUMBTRACK; }
};

struct ScrollSteps {
    int first = 0;  // the range of positions, both ends included
    int last = 0;
    int line = 1;
    int page = 1;
};

// A line or page step that has nowhere to go.
bool IsStuck(const ScrollRequest& request, const ScrollSteps& steps);

// Where a request leads, kept within the range; nothing for SB_ENDSCROLL and unknown codes.
std::optional<int> ScrolledPosition(const ScrollRequest& request, const ScrollSteps& steps);

}  // namespace qg
