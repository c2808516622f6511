// The work values of an image build that every chart kind shares. All lengths are logical units
// unless a comment says pixels. They stay valid between builds: partial builds, hit tests and the
// data cursor work with those of the last full build.
#pragma once

#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Numeric.h"

namespace qg {

// Side of the logical square in which every image is laid out.
inline constexpr int kImageExtent = 5000;

inline constexpr int kTableAnnotationCount = 20;

// How far beyond the image a painter's positions may reach, in image units. The host's clamp margin n
// (QGP_nCLAMPMARGIN) keeps them between 10 - n and 4990 + n; the two bounds are what charts store.
struct ClampBounds {
    static constexpr int kEdge = 10;
    static constexpr int kDefaultMargin = 10'010;
    static constexpr int kWidestMargin = 2'000'000'000;

    float low = kEdge - kDefaultMargin;
    float high = kImageExtent - kEdge + kDefaultMargin;

    int Margin() const { return ToInt(double{high} - (kImageExtent - kEdge)); }
    void SetMargin(int margin) {
        margin = std::clamp(margin, 0, kWidestMargin);
        low = static_cast<float>(kEdge - margin);
        high = static_cast<float>(kImageExtent - kEdge + margin);
    }
};

// Legends beside the axes come in one group per axis; every other legend is group 0.
inline constexpr int kLegendGroupCount = 6;

// Height and average character width of a font.
struct FontSize {
    int height = 0;
    int width = 0;

    friend constexpr bool operator==(FontSize, FontSize) = default;
};

// How far a drop shadow reaches to the right and downward.
struct ShadowDepth {
    int dx = 0;
    int dy = 0;
};

// The device size an image was built for.
struct ImageSize {
    int width = kImageExtent;   // pixels
    int height = kImageExtent;  // pixels
    float aspect = 1.0F;        // width / height: turns a length along x into one along y

    Size Pixels() const { return {width, height}; }
};

// The device rectangle a host or the print job builds for, held only during that build.
struct ForcedImage {
    int left = 0;
    int top = 0;
    int width = 0;  // 0: none
    int height = 0;
    int printerDpiX = 0;  // nonzero only while printing
    int printerDpiY = 0;
};

// Size and place of one table annotation.
struct TablePlacement {
    FontSize font;                  // its height is also the height of a row
    std::vector<int> columnWidths;  // may leave out empty columns at the end
    int width = 0;
    int height = 0;
    int headerHeight = 0;  // of a turned header row, else 0
    ShadowDepth shadow;
    Rect rect{};
    bool placed = false;  // whoever sets rect sets this; a table without a place is not drawn

    int ColumnWidth(int column) const {
        return column >= 0 && column < std::ssize(columnWidths) ? columnWidths[column] : 0;
    }
};

// Where the x/y layout put the points, for the tables whose columns stand under them.
struct PointColumns {
    std::vector<int> points;   // the graphed points; needed only while tableFollowsPoints is set
    double xMin = 0.0;         // point position at the graph's left edge
    double xScale = 1.0;       // logical units per point
    double labelStep = 100.0;  // 100 times the number of points from one label to the next
    int labelledPoints = 0;    // 0 when every point has a label
    int firstLabelOffset = 0;
};

// What the small picture in front of a legend text, or in a table cell, shows.
struct Sample {
    int code = 0;  // see chart/marks/Samples.h
    COLORREF color = 0;
    COLORREF barOutline = 0;  // of a line sample drawn as bars
    bool withSymbol = false;  // a line or box sample also shows `symbol`
    int symbol = 0;
    bool hatched = false;
    int hatchStyle = 0;
};

// Identifiers from here on stand for the host's extra legend entries.
inline constexpr int kFirstExtraLegendId = 10000;

// One entry of the legend.
struct LegendItem {
    int id = 0;  // subset or slice index, or kFirstExtraLegendId + n
    int axis = 0;
    int group = 0;  // the flowing band it belongs to; negative for none
    std::string text;
    Sample sample;
    int sampleWidth = 0;  // both widths are measured by AddLegendItem
    int textWidth = 0;

    // Its sample, its text and the gaps around them, which are a character wide.
    int Width(int fontWidth) const { return SatAdd(textWidth, sampleWidth + 2 * fontWidth); }
};

// The rows of one legend band above or below the graph, or beside one axis.
struct LegendGroup {
    std::vector<int> rowItems;  // entries in each row
    int bandHeight = 0;

    int Rows() const { return static_cast<int>(rowItems.size()); }
};

struct LegendLayout {
    std::vector<LegendItem> items;  // in drawing order
    FontSize font;
    int widestItem = 100;  // sample, text and the gaps around them
    int cellWidth = 0;
    std::array<LegendGroup, kLegendGroupCount> groups;
    std::vector<int> columnItems;  // entries in each column of a legend at the left or right
    int bandWidth = 0;

    int Columns() const { return static_cast<int>(columnItems.size()); }
};

struct ChartLayout {
    ImageSize image;
    ForcedImage forced;

    FontSize baseFont;  // every other font derives from it
    FontSize mainTitleFont;
    FontSize subTitleFont;
    FontSize pointLabelFont;  // the vertical point labels of the x/y graphs
    FontSize dataTableFont;

    Rect frame{};  // the logical square less the host's margins
    Rect graph{};  // starts as the frame; titles, tables, legend and axes take their room from it
    Rect table{};  // the graph's data table

    ShadowDepth shadow;  // of the chart's own boxes
    int thinLineWidth = 0;
    int thickLineWidth = 0;

    std::array<TablePlacement, kTableAnnotationCount> tables;
    bool tableFollowsPoints = false;  // some table has a column under each graphed point
    PointColumns pointColumns;

    LegendLayout legend;

    // Results of searches, kept until the next reinitialisation sets them back to -1.
    int widestSubsetLabel = -1;
    int widestPointLabel = -1;
};

}  // namespace qg
