// What the Recorder's metafiles look like when they are played.
#include "win/Recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "support/Drawing.h"
#include "support/ObjectCounts.h"
#include "support/Picture.h"
#include "win/TextMeasurer.h"

namespace qg {
namespace {

using test::Picture;

// Logical units across and down every picture, whatever its pixel size. At 500 pixels ten units
// make one pixel, so logical x 2500 lands in column 250.
constexpr int kExtent = 5000;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr Size kSquare{500, 500};

using Drawer = std::function<void(Recorder&)>;

// Through a merge, as the layers of an image go.
UniqueMetafile Record(const Drawer& draw, Size pixels = kSquare) {
    // The factor 1.0 keeps the division out of integers: 400 by 1000 pixels gives 0.4, where
    // integers would give 0.
    Recorder layer(1.0 * pixels.width / pixels.height);
    draw(layer);
    Recorder image;
    image.SetWindow({kExtent, kExtent});
    // The finished layer is a temporary that lives to the end of this statement, so its handle
    // stays valid while it is played.
    image.Play(layer.Finish().Get());
    return image.Finish();
}

Picture Played(const Drawer& draw, Size pixels = kSquare) {
    return test::Play(Record(draw, pixels).Get(), pixels.width, pixels.height);
}

// Plain GDI in the same mapping.
Picture Drawn(const std::function<void(HDC)>& draw, Size pixels = kSquare) {
    return test::Draw(pixels.width, pixels.height, [&](HDC dc) {
        // The mapping mode has to come first, because GDI ignores both extent calls in its default
        // mode.
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExtEx(dc, kExtent, kExtent, nullptr);
        SetViewportExtEx(dc, pixels.width, pixels.height, nullptr);
        draw(dc);
    });
}

int Differences(const Picture& a, const Picture& b) {
    int count = 0;
    // Only the first picture's size bounds the loop, so both pictures must have the same
    // dimensions.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        count += a.pixels[i] != b.pixels[i];
    }
    return count;
}

std::vector<Point> NoisyWave(int count) {
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        // With 100,000 points about twenty share each logical x, which makes the wave dense enough
        // to thin. The y values stay between 500 and 3900, inside the window.
        points.push_back({ToInt(1.0 * kExtent * i / count),
                          ToInt(2000 + 1500 * std::sin(20.0 * i / count) + random() % 400)});
    }
    return points;
}

// GDI reads the vertices through a bare pointer. Callers take data() from the returned temporary,
// which lasts until the full call expression ends.
std::vector<POINT> ForGdi(const std::vector<Point>& points) {
    std::vector<POINT> vertices;
    for (const Point point : points) {
        vertices.push_back(ToWin32(point));
    }
    return vertices;
}

TEST(Recorder, AThinnedLineCoversTheSameGroundAtEverySize) {
    const std::vector<Point> wave = NoisyWave(100'000);
    const auto draw = [&](Recorder& recorder) {
        recorder.SelectPen(Pen::Solid(kBlack));
        recorder.Polyline(wave);
    };
    // A logical unit is 0.1 pixel wide in the first size and 0.8 in the second, so thinning that
    // only suits small pictures would show in the second.
    for (const Size pixels : {kSquare, Size{4000, 500}}) {
        const Picture expected =
            Drawn([&](HDC dc) { Polyline(dc, ForGdi(wave).data(), Saturate(wave.size())); }, pixels);
        EXPECT_LE(Differences(Played(draw, pixels), expected), 2) << pixels.width;
    }
    // A null buffer makes GDI return only the size in bytes. The limit is 4 * 5000 * 4 + 1000 =
    // 81,000, while 100,000 points of four bytes would take 400,000, so an unthinned line fails.
    EXPECT_LT(GetMetaFileBitsEx(Record(draw).Get(), 0, nullptr), 4 * kExtent * sizeof(POINTS) + 1000);
}

// The fill of a dense area needs only the ends of each column, its edge the extremes too.
TEST(Recorder, ADenseAreaIsFilledAndEdgedAsGdiWouldAtEverySize) {
    std::vector<Point> area = NoisyWave(100'000);
    // The two added corners at y 4500 lie below the whole wave and close it into an area with a
    // flat base.
    area.insert(area.begin(), {area.front().x, 4500});
    area.push_back({area.back().x, 4500});
    const auto draw = [&](Recorder& recorder) {
        recorder.SelectPen(Pen::Solid(kBlack));
        recorder.SelectBrush(Brush::Solid(kRed));
        recorder.SetPolyFillMode(WINDING);
        recorder.Polygon(area);
    };
    for (const Size pixels : {kSquare, Size{4000, 500}}) {
        const Picture expected = Drawn(
            [&](HDC dc) {
                // The brush is declared before the selection so that it is destroyed after it; GDI
                // does not delete a brush that is still selected.
                const UniqueBrush brush = MakeGdiObject(Brush::Solid(kRed));
                const ScopedSelection selection(dc, brush.Get());
                SetPolyFillMode(dc, WINDING);
                Polygon(dc, ForGdi(area).data(), Saturate(area.size()));
            },
            pixels);
        const Picture played = Played(draw, pixels);
        // Two blank pictures would also match, so the expected one must first show red on more
        // than a quarter of its pixels, 62,500 of the 250,000 in the square.
        EXPECT_GT(expected.Count(kRed), pixels.width * pixels.height / 4);
        EXPECT_LE(Differences(played, expected), 2) << pixels.width;
    }
    EXPECT_LT(GetMetaFileBitsEx(Record(draw).Get(), 0, nullptr), 6 * kExtent * sizeof(POINTS) + 1000);
}

TEST(Recorder, ALineTooLongForOneRecordIsSplitWithoutAGap) {
    const std::vector<Point> wave = NoisyWave(40'000);
    const test::Drawing drawing = test::ReadDrawing(Record([&](Recorder& recorder) {
                                                        // The comparison at the end wants all 40,000 points
                                                        // back, so unlike the solid black line above, this
                                                        // dotted one must not be thinned.
                                                        recorder.SelectPen({PS_DOT});
                                                        recorder.Polyline(wave);
                                                    }).Get());

    std::vector<Point> joined{wave.front()};
    for (const test::DrawnShape& piece : drawing.shapes) {
        // 32767 is the largest signed 16-bit number, so 40,000 points need at least two pieces.
        EXPECT_LE(piece.points.size(), 32767u);
        EXPECT_TRUE(FromWin32(piece.points.front()) == joined.back());
        // The first point of each piece repeats the last of the piece before and is skipped: A B C
        // and C D join to A B C D.
        for (const POINT point : std::span(piece.points).subspan(1)) {
            joined.push_back(FromWin32(point));
        }
    }
    EXPECT_TRUE(joined == wave);
}

TEST(Recorder, AnAreaTooLongForOneRecordIsFilledWithoutSeams) {
    // A band between two curves, and a disc whose rim is traced several times over.
    std::vector<Point> band = NoisyWave(15'000);
    // Walks the upper curve backwards, from 14,999 to 0, adding the lower edge 1000 units further
    // down. New points go behind the first 15,000, so band[i] still reads the original curve. The
    // outline ends with 30,000 points.
    for (int i = 15'000; i-- > 0;) {
        band.push_back(band[i] + Point{0, 1000});
    }
    std::vector<Point> disc;
    // 40,000 steps of 0.001 radian make 40 radians, or about 6.4 turns. The inside is wound six or
    // seven times, which WINDING fills throughout; alternate filling would leave the evenly wound
    // part blank.
    for (int i = 0; i < 40'000; ++i) {
        disc.push_back({ToInt(2500 + 2000 * std::cos(i * 0.001)), ToInt(2500 + 2000 * std::sin(i * 0.001))});
    }
    for (const std::vector<Point>& polygon : {band, disc}) {
        const Picture expected = Drawn([&](HDC dc) {
            const UniqueBrush brush = MakeGdiObject(Brush::Solid(kRed));
            const ScopedSelection selection(dc, brush.Get());
            SetPolyFillMode(dc, WINDING);
            Polygon(dc, ForGdi(polygon).data(), Saturate(polygon.size()));
        });
        const Picture played = Played([&](Recorder& recorder) {
            recorder.SelectPen(Pen::Solid(kBlack));
            recorder.SelectBrush(Brush::Solid(kRed));
            recorder.SetPolyFillMode(WINDING);
            recorder.Polygon(polygon);
        });
        EXPECT_GT(expected.Count(kRed), 10'000);
        EXPECT_LE(Differences(played, expected), 20);
    }
}

TEST(Recorder, ClipRegionsSurviveAMerge) {
    // Fills the whole window after clipping, so the number of red pixels is the area of the clip
    // region.
    const auto redPixels = [](const Drawer& clip) {
        return Played([&](Recorder& recorder) {
                   clip(recorder);
                   recorder.FillRect({0, 0, kExtent, kExtent}, Brush::Solid(kRed));
               })
            .Count(kRed);
    };
    // The region is given in pixels, not logical units: 100 by 50 here, where logical units would
    // leave only 10 by 5.
    EXPECT_EQ(redPixels([](Recorder& r) { r.SelectClipRect({10, 20, 110, 70}); }), 100 * 50);
    // A circle 200 pixels across covers pi * 100 * 100, about 31,416 pixels; the tolerance allows
    // for its stepped rim.
    EXPECT_NEAR(redPixels([](Recorder& r) { r.SelectClipEllipse({0, 0, 200, 200}); }), 31416, 500);
    // An empty rectangle must shut out all drawing, not count as having no clip.
    EXPECT_EQ(redPixels([](Recorder& r) { r.SelectClipRect({10, 10, 10, 10}); }), 0);
    EXPECT_EQ(redPixels([](Recorder& r) {
                  // The saved state ends with this lambda, before the fill, so the small clip must
                  // be gone and all 250,000 pixels red.
                  const Recorder::SavedState saved(r);
                  r.IntersectClipRect({0, 0, 10, 10});
              }),
              500 * 500);
}

TEST(Recorder, TextKeepsItsMeasuredLengthAndItsPlaceAtAnyShape) {
    const auto inkOf = [](Size pixels, int escapement) {
        // Height and width are converted from 30 and 13 pixels, so the letters keep their pixel
        // size in every picture shape: at 1250 by 400 they become 375 and 52 units. Smoothing is
        // off because the ink is found by its exact black.
        const Font font{.face = "Arial",
                        .height = 30 * kExtent / pixels.height,
                        .width = 13 * kExtent / pixels.width,
                        .escapement = escapement,
                        .quality = NONANTIALIASED_QUALITY};
        const Picture picture = Played(
            [&](Recorder& recorder) {
                recorder.SelectFont(font);
                // With TA_UPDATECP, GDI writes at the current position and advances it, so the
                // empty points passed to Text do not matter and the second string continues the
                // first.
                recorder.SetTextAlign(TA_UPDATECP);
                recorder.MoveTo({2500, 2500});
                recorder.Text({}, "Temper");
                recorder.Text({}, "ature");
                // Drawn after the text to show that writing it leaves the mapping of later figures
                // alone: y 2500 must still fall at half the height.
                recorder.FillRect({0, 2500, 500, 3000}, Brush::Solid(kRed));
            },
            pixels);
        EXPECT_EQ(picture.Bounds(kRed).top, pixels.height / 2);
        const Rect ink = FromWin32(picture.Bounds(kBlack));
        // The font is measured level even for turned text, so the width is comparable with the
        // longer side of the ink in both directions.
        const int measured = TextMeasurer({kExtent, kExtent}, pixels).Width(font.Turned(0), "Temperature");
        EXPECT_NEAR(measured * pixels.width / kExtent, std::max(ink.Width(), ink.Height()), 8);
        // Relative to the middle, where the text starts, so that pictures of different sizes can
        // be compared.
        return ink.Offset(-pixels.width / 2, -pixels.height / 2);
    };
    const Rect flat = inkOf(kSquare, 0);
    for (const Size pixels : {kSquare, Size{1250, 400}, Size{400, 1000}}) {
        EXPECT_NEAR(inkOf(pixels, 0).right, flat.right, 8) << pixels.width;
        const Rect turned = inkOf(pixels, kReadingUp);
        EXPECT_NEAR(turned.Height(), flat.Width(), 8) << pixels.width;
        // Text reading up has its top facing left, so its left edge matches the top of the level
        // text, and its bottom stays at the starting point.
        EXPECT_NEAR(turned.left, flat.top, 2) << pixels.width;
        EXPECT_NEAR(turned.bottom, 0, 3) << pixels.width;
    }
}

TEST(Recorder, FarCoordinatesDoNotWrapRound) {
    const Picture picture = Played([](Recorder& recorder) {
        // Cut to 16 bits, 65,636 becomes 100 and the line would run left. It must run right
        // instead, from column 250 to the picture's edge.
        recorder.Line({2500, 2500}, {65536 + 100, 2500});
    });
    EXPECT_TRUE(FromWin32(picture.Bounds(kBlack)) == Rect(250, 250, 500, 251));
}

TEST(Recorder, AnyNumberOfToolsKeepTheirColorsAndAreFreed) {
    constexpr int kCount = 500;
    const int objects = test::CountGdiObjects();
    const Picture picture = Played([](Recorder& recorder) {
        for (int i = 0; i < kCount; ++i) {
            recorder.SelectPen(Pen::Solid(i));
            // Ten units are one pixel, so tool number i has column i to itself: its line covers
            // row 50 and its fill row 250, the rows read back below.
            recorder.Line({i * 10, 0}, {i * 10, 1000});
            recorder.FillRect({i * 10, 2000, i * 10 + 10, 3000}, Brush::Solid(i));
        }
    });
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(picture.At(i, 50), static_cast<COLORREF>(i));
        ASSERT_EQ(picture.At(i, 250), static_cast<COLORREF>(i));
    }
    EXPECT_EQ(test::CountGdiObjects(), objects);
}

// Long runs of figures are written as records by the Recorder itself, short ones by GDI; on a device all go
// through GDI. Overlapping figures show their order, and the tools that GDI creates after a run show whether
// the run left the player's slots as GDI assumed them.
TEST(Recorder, LongRunsOfFiguresDrawAsGdiDoes) {
    // The remainders scatter the corners over the window. For i = 1 and size 300 the points are
    // (137, 311), (437, 411), (287, 611) and (137, 461).
    const auto quad = [](int i, int size) {
        const Point at{(i * 137) % 4600, (i * 311) % 4600};
        return std::vector<Point>{at, at + Point{size, size / 3}, at + Point{size / 2, size},
                                  at + Point{0, size / 2}};
    };
    const auto brushOf = [](int i) {
        // Sevens are tested first, so 77 is hatched, 11 is hollow and 3 is solid. The remainder by
        // 5 stays within GDI's hatch styles.
        return i % 7 == 0    ? Brush::Hatch(RGB(0, 0, 255), i % 5)
               : i % 11 == 0 ? Brush::Hollow()
                             : Brush::Solid(RGB(i * 5 % 256, 128, i % 3 * 100));
    };
    const auto draw = [&](Recorder& recorder) {
        recorder.SetBkColor(RGB(0, 255, 0));
        for (int i = 0; i < 100; ++i) {  // lines while no brush was ever chosen, then areas
            recorder.SelectPen(i % 2 ? Pen::Solid(RGB(200, 0, i)) : Pen{PS_DASH, 1, RGB(0, 0, i)});
            recorder.Line(quad(i, 300)[0], quad(i, 300)[2]);
        }
        for (int i = 0; i < 400; ++i) {
            if (i % 50 == 0) {
                // Multiples of 100 get the thick black pen, the fifties between them no outline at
                // all.
                recorder.SelectPen(i % 100 ? Pen::Null() : Pen::Solid(kBlack, 30));
            } else if (i == 333) {
                // No GDI pen style has this number. The choice stands until the pen changes again
                // at 350, and both ways of drawing must treat it alike.
                recorder.SelectPen({99, 1, kRed});
            }
            recorder.SelectBrush(i == 200 ? Brush::Hatch(kRed, 99) : brushOf(i));  // GDI refuses one
            recorder.Polygon(quad(i, 400));
            if (i % 9 == 0) {
                recorder.Polyline(quad(i, 250));
            }
        }
        recorder.FillRect({0, 0, 700, 700}, brushOf(3));
        {
            // Restores the clip and the drawing mode at the end of the block; otherwise the
            // rectangles below, which start at y 4000, would be clipped away.
            const Recorder::SavedState saved(recorder);
            recorder.IntersectClipRect({1000, 1000, 4000, 4000});
            // In this mode each result depends on the pixels already there, so a figure drawn
            // twice or left out shows up.
            recorder.SetROP2(R2_NOTXORPEN);
            for (int i = 0; i < 200; ++i) {
                recorder.SelectBrush(brushOf(i * 3));
                recorder.Polygon(quad(i + 7, 600));
            }
        }
        for (int i = 0; i < 30; ++i) {  // too few for a run, with tools that GDI has not made yet
            recorder.SelectBrush(Brush::Solid(RGB(255, i * 8, 0)));
            recorder.Rectangle({i * 150, 4000, i * 150 + 140, 4900});
        }
    };
    const int objects = test::CountGdiObjects();
    const Picture played = Played(draw);
    const Picture direct = Drawn([&](HDC dc) {
        Recorder recorder(dc);
        draw(recorder);
    });
    // The first of the thirty last rectangles is this red and about 14 by 90 pixels, so the count
    // shows that drawing got that far.
    EXPECT_GT(direct.Count(RGB(255, 0, 0)), 100);
    EXPECT_EQ(Differences(direct, played), 0);
    EXPECT_EQ(test::CountGdiObjects(), objects);
}

TEST(Recorder, DrawsTheSameOnADeviceAndLeavesItAsItWas) {
    const auto draw = [](Recorder& recorder) {
        recorder.SelectBrush(Brush::Hatch(kRed, HS_CROSS));
        recorder.SetBkColor(RGB(0, 255, 0));
        recorder.Pie({500, 500, 3000, 3000}, {5000, 0}, {0, 5000});
        recorder.SelectFont({.face = "Arial", .height = 300, .width = 60, .escapement = kReadingDown});
        recorder.Text({4000, 500}, "Turned");
        recorder.SelectPen(Pen::Solid(kRed, 50));
        recorder.Line({0, 4000}, {4000, 4500});
    };
    // Unequal scales, 0.16 pixels per unit across and 0.08 down, so the turned text and the pie
    // are compared under a distorted mapping.
    constexpr Size kWide{800, 400};
    const Picture direct = Drawn(
        [&](HDC dc) {
            {
                // The inner block destroys the Recorder before the checks, which expect the
                // default black pen and white background in place of the red pen and green
                // background chosen while drawing.
                Recorder recorder(dc);
                draw(recorder);
            }
            EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
            EXPECT_EQ(GetBkColor(dc), kWhite);
        },
        kWide);
    EXPECT_GT(direct.Count(kRed), 1000);
    EXPECT_EQ(Differences(direct, Played(draw, kWide)), 0);
}

}  // namespace
}  // namespace qg
