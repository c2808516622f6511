// Sizes the pie by trial: the labels that reach furthest out of one trial set the margins of the next.
#include "pie/PieFit.h"

#include <array>
#include <vector>

#include "pie/SliceLabels.h"

namespace qg {
namespace {

constexpr int kMaxTrials = 11;
constexpr int kGuessedLines = 3;  // of text above and below the first trial

constexpr double kLeastLeftMargin = 150;
constexpr double kLeastRightMargin = 300;
constexpr double kLeastTopMargin = 150;
constexpr double kLeastBottomMargin = 450;

// Of a pie whose labels leave it no room at all.
constexpr int kEmergencyRadius = kImageExtent / 20;

// The label that reaches furthest toward one side.
struct Extreme {
    int edge = kImageExtent / 2;
    double direction = 0.0;
    int width = 0;
};

// What a label takes at one side: its own size, and the share of the radius that lies toward that side.
struct Demand {
    double size;
    double share;
};

struct MarginPair {
    double low;
    double high;
};

// The margins at both ends of a length, round the largest radius that the two labels allow.
MarginPair MarginsFor(double length, Demand low, Demand high) {
    const double shares = low.share + high.share;
    const double room = length - low.size - high.size;
    // A label at right angles to the length may come out with a share a hair below 0.
    const double radius = std::min(shares > 0.0 ? room / shares : room, length / 2);
    const auto margin = [&](Demand label) {
        return radius * label.share + label.size - (radius - kLeaderLength);
    };
    return {margin(low), margin(high)};
}

class Fitter {
public:
    explicit Fitter(const PieScene& scene)
        : m_scene(scene),
          m_lineHeight(scene.LabelSize().height),
          m_topRoom(scene.chart.work.scrollSubsets ? m_lineHeight : 0),
          m_bottomRoom(scene.row.omitted.empty() ? 0 : m_lineHeight),
          m_area(scene.chart.layout.graph) {
        m_area.top = SatAdd(m_area.top, m_topRoom);
        m_labels.reserve(scene.row.slices.size());
        for (const Slice& slice : scene.row.slices) {
            const SliceLabel label = LabelOf(scene, slice);
            m_labels.push_back({&slice, label.onLeft, label.above, MeasureLabel(scene, label)});
        }
    }

    Rect GuessedRoom(int labelWidth) const {
        const double side = labelWidth + kLeaderLength;
        const double end = kGuessedLines * m_lineHeight + kLeaderLength;
        return {ToInt(m_area.left + side), ToInt(m_area.top + end + m_topRoom), ToInt(m_area.right - side),
                ToInt(m_area.bottom - end - m_bottomRoom)};
    }

    Rect MeasuredRoom() const {
        const auto sideways = [](const Extreme& label, double sign) {
            return Demand{1.0 * label.width, label.width != 0 ? sign * std::cos(label.direction) : 0.0};
        };
        const auto upright = [&](const Extreme& label, double sign) {
            return Demand{1.0 * m_lineHeight, sign * std::sin(label.direction)};
        };
        const MarginPair x = MarginsFor(m_area.Width(), sideways(m_left, -1), sideways(m_right, 1));
        const MarginPair y = MarginsFor(m_area.Height(), upright(m_top, -1), upright(m_bottom, 1));
        const auto atLeast = [](double margin, double least) {
            return ToInt(std::max({margin, least, 0.0}));
        };
        return {SatAdd(m_area.left, atLeast(x.low, kLeastLeftMargin)),
                SatAdd(m_area.top, atLeast(y.low, 2 * m_topRoom + kLeastTopMargin)),
                SatSub(m_area.right, atLeast(x.high, kLeastRightMargin)),
                SatSub(m_area.bottom, atLeast(y.high, 2 * m_bottomRoom + kLeastBottomMargin))};
    }

    // A square in the middle of the room, flattened on a tall image so that it looks round.
    Disc DiscIn(const Rect& room) const {
        const int excess = SatSub(room.Height(), room.Width()) / 2;
        const Rect square = excess > 0 ? room.Inflated(0, -excess) : room.Inflated(excess, 0);
        if (m_scene.Flattening() >= 1.0)
            return {square};
        const double width = square.Width();
        const double height = square.Height();
        const double stretch = 1 / (width / height * m_scene.Flattening());
        return {stretch <= 1 ? square.Inflated(ToInt((stretch * width - width) / 2), 0)
                             : square.Inflated(0, ToInt((height / stretch - height) / 2))};
    }

    // The extremes only ever move outward, which is what makes the trials settle.
    void Try(const Rect& room) {
        const Disc disc = DiscIn(room);
        for (const Label& label : m_labels) {
            const Disc::Reach end = LeaderEnd(m_scene, disc, *label.slice);
            const auto note = [&](Extreme& extreme, bool lowIsFurther, int edge) {
                if (lowIsFurther ? edge < extreme.edge : edge > extreme.edge)
                    extreme = {edge, label.slice->direction, label.width};
            };
            note(label.onLeft ? m_left : m_right, label.onLeft,
                 ToInt(label.onLeft ? end.x - label.width : end.x + label.width));
            note(label.above ? m_top : m_bottom, label.above,
                 SatAdd(ToInt(end.y), label.above ? -2 * m_lineHeight : m_lineHeight));
        }
    }

    // In whole radians: the trials end once no extreme has moved to another part of the circle.
    std::array<int, 4> RoughDirections() const {
        return {ToInt(m_left.direction), ToInt(m_right.direction), ToInt(m_top.direction),
                ToInt(m_bottom.direction)};
    }

private:
    struct Label {
        const Slice* slice;
        bool onLeft;
        bool above;
        int width;
    };

    const PieScene& m_scene;
    int m_lineHeight;
    int m_topRoom;     // for the row's caption
    int m_bottomRoom;  // for the caption of the omitted values
    Rect m_area;
    std::vector<Label> m_labels;
    Extreme m_left;
    Extreme m_right;
    Extreme m_top;
    Extreme m_bottom;
};

}  // namespace

Disc FitPie(const PieScene& scene, int labelWidth) {
    Fitter fitter(scene);
    fitter.Try(fitter.GuessedRoom(labelWidth));
    for (int trial = 1; trial < kMaxTrials; ++trial) {
        const std::array before = fitter.RoughDirections();
        fitter.Try(fitter.MeasuredRoom());
        if (fitter.RoughDirections() == before)
            break;
    }
    const Rect room = fitter.MeasuredRoom();
    return fitter.DiscIn(
        room.IsEmpty() ? Rect::Around(scene.chart.layout.graph.Center(), kEmergencyRadius, kEmergencyRadius)
                       : room);
}

}  // namespace qg
