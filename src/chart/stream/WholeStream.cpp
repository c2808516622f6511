/*
 * Stores a chart's properties in a global memory block by running the same serialisation twice,
 * first on a measuring archive to learn the length and then into the block, so both runs must
 * yield the same number of bytes.
 */
#include "chart/stream/WholeStream.h"

#include <algorithm>

#include "chart/base/RBaseEnt.h"
#include "win/Storage.h"

namespace qg {

std::size_t StreamLength(RBaseEnt& chart, bool partial) {
    Archive measuring = Archive::Measuring();
    chart.SerializeProperties(measuring, partial);
    return measuring.Position();
}

GlobalStream StreamInGlobal(RBaseEnt& chart, bool partial, ByteView head, std::size_t longest) {
    const std::size_t length = StreamLength(chart, partial);
    // The length is tested first so that the unsigned subtraction cannot wrap. With `longest` 100
    // and a length of 90, a head of 20 exceeds the 10 left and the result is empty.
    if (length > longest || head.size() > longest - length) {
        return {};
    }
    GlobalStream stream{UniqueGlobal(::GlobalAlloc(GHND, head.size() + length)), head.size() + length};
    const GlobalView view(stream.block.Get());
    if (!view || view.Get().size() < stream.length) {
        return {};
    }
    // The block may be larger than asked for, so the archive gets only the exact room behind the
    // head.
    const std::span<std::uint8_t> room = view.Get().first(stream.length);
    std::ranges::copy(head, room.begin());
    Archive archive(room.subspan(head.size()));
    chart.SerializeProperties(archive, partial);
    return stream;
}

}  // namespace qg
