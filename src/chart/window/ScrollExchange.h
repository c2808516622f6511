// The exchange with the host that surrounds every scroll, and the meaning of the scroll codes.
#pragma once

#include <windows.h>

#include <optional>

namespace qg {

class RBaseEnt;

struct ScrollRequest {
    int code = 0;      // an SB_ value
    int position = 0;  // of the thumb for the two thumb codes, else the one to step from

    bool MovesThumb() const { return code == SB_THUMBPOSITION || code == SB_THUMBTRACK; }
};

// Tells the host of a scroll that is about to happen on SB_HORZ or SB_VERT, and returns it as the host left
// it, or nothing when the host cancelled it or destroyed the chart. `barPosition` replaces the
// request's position unless the thumb is being moved.
std::optional<ScrollRequest> AnnounceScroll(RBaseEnt& chart, int reportedAs, ScrollRequest request,
                                            int barPosition);

// Passes the scroll message on to the host once the scroll has been carried out.
void PassOnScroll(const RBaseEnt& chart, int reportedAs, int code, int newPosition);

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
