// A chart's stream, whole or its look, measured before it is stored, so that it is stored once into room of
// its size rather than grown by doubling and then copied: a chart of millions of cells needs its stream's
// size in memory once, not three times.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/Archive.h"
#include "win/Handles.h"

namespace qg {

class RBaseEnt;

// The bytes that the chart would store.
std::size_t StreamLength(RBaseEnt& chart, bool partial);

struct GlobalStream {
    UniqueGlobal block;      // empty if it cannot be had or filled, or is longer than asked
    std::size_t length = 0;  // of the head and the stream, which the block may exceed
};

// A moveable block of `head` and then the stream, of at most `longest` bytes.
GlobalStream StreamInGlobal(RBaseEnt& chart, bool partial, ByteView head = {},
                            std::size_t longest = SIZE_MAX);

}  // namespace qg
