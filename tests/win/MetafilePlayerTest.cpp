// The player that stamps symbols must give every pixel that PlayMetaFile gives.
#include "win/MetafilePlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/Chart.h"
#include "support/ObjectCounts.h"
#include "support/Picture.h"
#include "win/Recorder.h"

namespace qg {
namespace {

using test::Picture;

constexpr int kExtent = 5000;

// Every symbol code that a subset can take.
std::vector<int> EverySymbol() {
    std::vector<int> codes;
    for (int code = QGPT_PLUS; code < 3 * QGPT_SMALL; ++code) {
        codes.push_back(code);
    }
    codes.insert(codes.end(), {QGPT_DASH, QGPT_PIXEL});
    for (int code = QGPT_ARROWUP; code <= QGPT_ARROWUPLEFT; ++code) {
        codes.push_back(code);
    }
    return codes;
}

// How a target clips before the image is played into it.
enum class Clip { None, Box, Ellipse };

struct Target {
    int width;
    int height;
    Clip clip;
    bool compatibleBitmap;  // a device-dependent bitmap, as the window's and the exports' are
};

using Player = std::function<void(HDC, HMETAFILE)>;

void Prepare(HDC dc, const Target& target) {
    if (target.clip != Clip::None) {
        const auto make = target.clip == Clip::Box ? ::CreateRectRgn : ::CreateEllipticRgn;
        const HRGN region =
            make(target.width / 7, -target.height / 5, target.width * 5 / 6 + 1, target.height * 9 / 8);
        ::SelectClipRgn(dc, region);
        ::DeleteObject(region);
    }
    ::SetMapMode(dc, MM_ANISOTROPIC);
    ::SetViewportExtEx(dc, target.width, target.height, nullptr);
}

Picture PlayInto(const Target& target, HMETAFILE image, const Player& play) {
    if (!target.compatibleBitmap) {
        return test::Draw(target.width, target.height, [&](HDC dc) {
            Prepare(dc, target);
            play(dc, image);
        });
    }
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, target.width, target.height);
    ::ReleaseDC(nullptr, screen);
    const HGDIOBJ original = ::SelectObject(dc, bitmap);
    ::PatBlt(dc, 0, 0, target.width, target.height, WHITENESS);
    Prepare(dc, target);
    play(dc, image);
    ::SelectObject(dc, original);
    ::DeleteDC(dc);
    // Read out through a DIB section of the same size.
    Picture picture = test::Draw(target.width, target.height, [&](HDC into) {
        const HDC from = ::CreateCompatibleDC(into);
        const HGDIOBJ held = ::SelectObject(from, bitmap);
        ::BitBlt(into, 0, 0, target.width, target.height, from, 0, 0, SRCCOPY);
        ::SelectObject(from, held);
        ::DeleteDC(from);
    });
    ::DeleteObject(bitmap);
    return picture;
}

// Both ways, compared pixel by pixel; the message names the first difference.
::testing::AssertionResult PlaysAlike(HMETAFILE image, const Target& target) {
    const Picture expected =
        PlayInto(target, image, [](HDC dc, HMETAFILE metafile) { PlayMetaFile(dc, metafile); });
    const Picture stamped =
        PlayInto(target, image, [](HDC dc, HMETAFILE played) { PlayMetafile(dc, played); });
    int differences = 0;
    std::string first;
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            if (expected.At(x, y) != stamped.At(x, y) && differences++ == 0) {
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    if (differences == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << differences << " pixels differ in " << target.width << " x " << target.height << first;
}

// A merge of one layer, as the chart's images are made.
UniqueMetafile Record(const std::function<void(Recorder&)>& draw, double aspect) {
    Recorder layer(aspect);
    draw(layer);
    Recorder image;
    image.SetWindow({kExtent, kExtent});
    image.Play(layer.Finish().Get());
    return image.Finish();
}

// Odd sizes, not square, and each way of clipping. Below about 150 pixels a side, Wine's own play of these
// clipped pictures is not the same from one time to the next, so they would prove nothing.
Target RandomTarget(std::mt19937& random) {
    std::uniform_int_distribution side(151, 731);
    return {side(random), side(random), static_cast<Clip>(random() % 3), random() % 2 == 0};
}

constexpr COLORREF kColors[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(12, 200, 77),
                                RGB(1, 2, 254)};

// Many figures of few shapes, drawn the ways that symbols are drawn, over the edges of the picture.
UniqueMetafile RandomFigures(std::mt19937& random, const Target& target) {
    const int half = 8 + static_cast<int>(random() % 90);  // logical units
    const int width = static_cast<int>(random() % 6) * 24;
    const Pen pen = random() % 5 == 0 ? Pen::Null() : Pen::Solid(kColors[random() % 5], width);
    const Brush brush = random() % 4 == 0 ? Brush::Hollow() : Brush::Solid(kColors[random() % 5]);
    return Record(
        [&](Recorder& recorder) {
            std::uniform_int_distribution place(-300, kExtent + 300);
            recorder.SelectPen(pen);
            recorder.SelectBrush(brush);
            for (int figure = 0; figure < 600; ++figure) {
                const Point center{place(random), place(random)};
                const Rect box = Rect::Around(center, half, half * 3 / 4);
                const Point north{center.x, box.top};
                const Point east{box.right, center.y};
                const Point south{center.x, box.bottom};
                const Point west{box.left, center.y};
                switch (figure % 8) {
                    case 0:
                        recorder.Ellipse(box);
                        break;
                    case 1:
                        recorder.Rectangle(box);
                        break;
                    case 2:
                        recorder.Arc(box, west, west);
                        break;
                    case 3:
                        recorder.Polygon({north, east, south, west, north});
                        break;
                    case 4:
                        recorder.Polyline({north, east, south, north});
                        break;
                    case 5:
                        recorder.Line(north, south);
                        recorder.Line(west, east);
                        break;
                    case 6:
                        recorder.SetPixel(center, kColors[figure % 5]);
                        break;
                    default:
                        recorder.Ellipse(Rect::Around(center, half / 3, half / 3));
                }
                if (figure % 97 == 0) {
                    recorder.SelectPen(Pen::Solid(kColors[figure % 5], width));
                    recorder.SelectBrush(Brush::Solid(kColors[(figure + 1) % 5]));
                }
            }
        },
        1.0 * target.width / target.height);
}

// Random pictures on random targets, both ways.
void ExpectRandomPicturesPlayAlike(unsigned seed,
                                   const std::function<UniqueMetafile(std::mt19937&, const Target&)>& draw) {
    std::mt19937 random(seed);
    for (int round = 0; round < 24; ++round) {
        const Target target = RandomTarget(random);
        const UniqueMetafile image = draw(random, target);
        EXPECT_TRUE(PlaysAlike(image.Get(), target)) << "round " << round;
    }
}

TEST(MetafilePlayerTest, StampedFiguresGiveThePixelsOfPlayMetaFile) {
    ExpectRandomPicturesPlayAlike(20261229, RandomFigures);
}

// Charts of symbols as hosts make them: every kind, its sizes, colours and monochrome, with points beyond
// the axes.
TEST(MetafilePlayerTest, SymbolChartsGiveThePixelsOfPlayMetaFile) {
    std::mt19937 random(1229);
    const std::vector<int> symbols = EverySymbol();
    for (std::size_t first = 0; first < symbols.size(); first += 4) {
        const Target target = RandomTarget(random);
        test::Chart chart(QGO_SGRAPH);
        const int subsets = 4;
        const int points = 300;
        std::vector<std::vector<float>> x(subsets, std::vector<float>(points));
        std::vector<std::vector<float>> y(subsets, std::vector<float>(points));
        std::uniform_real_distribution<float> value(-5, 105);
        std::vector<int> kinds;
        std::vector<COLORREF> colors;
        for (int subset = 0; subset < subsets; ++subset) {
            kinds.push_back(symbols[(first + subset) % symbols.size()]);
            colors.push_back(RGB(random() % 256, random() % 256, random() % 256));
            for (int point = 0; point < points; ++point) {
                x[subset][point] = value(random);
                y[subset][point] = value(random);
            }
        }
        chart.Set({{QGP_nPLOTTINGMETHOD, QGPM_POINT},
                   {QGP_nPOINTSIZE, static_cast<int>(random() % 3)},
                   {QGP_nVIEWINGSTYLE, static_cast<int>(random() % 3)},
                   {QGP_nMANUALSCALECONTROLX, QGSC_MINMAX},
                   {QGP_nMANUALSCALECONTROLY, QGSC_MINMAX}});
        chart.SetDouble(QGP_dMANUALMINX, 0).SetDouble(QGP_dMANUALMAXX, 100);
        chart.SetDouble(QGP_dMANUALMINY, 0).SetDouble(QGP_dMANUALMAXY, 100);
        chart.SetInts(QGP_naSUBSETPOINTTYPES, kinds).SetColors(QGP_dwaSUBSETCOLORS, colors);
        chart.SetData(x, QGP_faXDATA).SetData(y, QGP_faYDATA);
        ASSERT_TRUE(chart.Build(target.width, target.height));
        EXPECT_TRUE(PlaysAlike(QGgetmeta(chart), target)) << "symbols from " << symbols[first];
    }
}

// Boxes as polygons, from any corner either way round, with a repeated point now and then, of every size
// from a pixel to beyond the picture, among figures of their own shapes; the pen now of the brush's colour,
// now of another, thick or null.
UniqueMetafile RandomBoxes(std::mt19937& random, const Target& target) {
    return Record(
        [&](Recorder& recorder) {
            std::uniform_int_distribution place(-400, kExtent + 400);
            std::uniform_int_distribution side(0, 3);
            const int sizes[] = {1, 9, 40, 300, 2500};
            for (int figure = 0; figure < 900; ++figure) {
                if (figure % 150 == 0) {
                    const COLORREF color = kColors[random() % 5];
                    const int width = figure % 600 == 0 ? 0 : static_cast<int>(random() % 3) * 20;
                    recorder.SelectPen(figure % 450 == 300
                                           ? Pen::Null()
                                           : Pen::Solid(random() % 4 == 0 ? kWhite : color, width));
                    recorder.SelectBrush(Brush::Solid(color));
                }
                const Point at{place(random), place(random)};
                const int scale = sizes[side(random) + (random() % 8 == 0)];
                const Point end{at.x + static_cast<int>(random() % scale),
                                at.y + static_cast<int>(random() % scale)};
                const Point corners[] = {at, {end.x, at.y}, end, {at.x, end.y}};
                std::vector<Point> polygon;
                const int first = static_cast<int>(random() % 4);
                const int turn = random() % 2 == 0 ? 1 : 3;
                for (int corner = 0; corner < 4; ++corner) {
                    polygon.push_back(corners[(first + turn * corner) % 4]);
                    if (random() % 9 == 0) {
                        polygon.push_back(polygon.back());
                    }
                }
                if (random() % 2 == 0) {
                    polygon.push_back(polygon.front());
                }
                if (figure % 5 == 4) {  // a cut cell
                    polygon[1].x = (polygon[0].x + polygon[1].x) / 2;
                } else if (figure % 7 == 6) {  // along two edges and back
                    polygon = {corners[0], corners[1], corners[2], corners[1]};
                }
                recorder.Polygon(polygon);
            }
        },
        1.0 * target.width / target.height);
}

TEST(MetafilePlayerTest, FilledBoxesGiveThePixelsOfPlayMetaFile) {
    ExpectRandomPicturesPlayAlike(29122026, RandomBoxes);
}

// A filled contour as hosts make it, its cells mostly boxes, on odd sizes.
TEST(MetafilePlayerTest, FilledContoursGiveThePixelsOfPlayMetaFile) {
    std::mt19937 random(2912);
    for (int round = 0; round < 4; ++round) {
        const Target target = RandomTarget(random);
        const int side = 40 + static_cast<int>(random() % 40);
        test::Chart chart(QGO_SGRAPH);
        std::vector<std::vector<float>> x(side, std::vector<float>(side));
        std::vector<std::vector<float>> y = x;
        std::vector<std::vector<float>> z = x;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                x[row][column] = static_cast<float>(column);
                y[row][column] = static_cast<float>(row);
                z[row][column] =
                    static_cast<float>(std::sin(column * 0.21) * std::cos(row * 0.13) * 50 + row);
            }
        }
        chart.Set({{QGP_nSUBSETS, side},
                   {QGP_nPOINTS, side},
                   {QGP_nALLOWCONTOURCOLORS, 1},
                   {QGP_nPLOTTINGMETHOD, QGPM_CONTOURCOLORS}});
        chart.SetData(x, QGP_faXDATA).SetData(y, QGP_faYDATA).SetData(z, QGP_faZDATA);
        ASSERT_TRUE(chart.Build(target.width, target.height));
        EXPECT_TRUE(PlaysAlike(QGgetmeta(chart), target)) << "round " << round;
    }
}

// A figure that cannot be stamped, among many that can, and a clip region that the image selects itself.
TEST(MetafilePlayerTest, LeavesToGdiWhatItCannotStamp) {
    const Target target{401, 263, Clip::None, true};
    const UniqueMetafile image = Record(
        [](Recorder& recorder) {
            recorder.SelectClipEllipse({40, 30, 380, 240});
            recorder.SelectBrush(Brush::Hatch(RGB(0, 0, 255), HS_DIAGCROSS));
            for (int figure = 0; figure < 400; ++figure) {
                const Point center{(figure * 613) % kExtent, (figure * 1409) % kExtent};
                if (figure == 200) {
                    recorder.SelectPen({PS_DOT, 0, RGB(200, 0, 0)});
                    recorder.SelectBrush(Brush::Solid(RGB(0, 160, 0)));
                }
                recorder.Ellipse(Rect::Around(center, 60, 60));
                if (figure % 50 == 0) {
                    recorder.Ellipse(Rect::Around(center, 900, 700));  // too large for a stamp
                }
            }
        },
        401.0 / 263);
    // The player keeps its surfaces for the next play of the same size, so the count starts after one play.
    EXPECT_TRUE(PlaysAlike(image.Get(), target));
    const int objects = test::CountGdiObjects();
    EXPECT_TRUE(PlaysAlike(image.Get(), target));
    EXPECT_EQ(test::CountGdiObjects(), objects);
}

}  // namespace
}  // namespace qg
