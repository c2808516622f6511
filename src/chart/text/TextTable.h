// Lays a chart's data out as delimited text; the chart kinds supply only the cells.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qg {

struct ChartData;
struct ChartState;

// What the end user chose in the text-export dialog.
struct TextExportOptions {
    std::vector<int> subsets;  // ascending; empty for all
    std::vector<int> points;
    bool withLabels = true;
    bool list = true;             // a line per value; else a table
    bool commaDelimited = false;  // lists only; else tabs
    bool subsetRows = true;       // tables only; else a row per point
    int type = 0;                 // index into TextExportTypes::captions
    bool maxPrecision = false;
};

// What a chart kind offers in that dialog.
struct TextExportTypes {
    std::vector<std::string> captions;  // up to three
    bool selectable = false;            // the type radios are enabled
    bool pointSelectionLocked = false;
    bool offered = true;  // the export dialog shows the text format
};

struct TextCells {
    // The texts of one value: fields of a list line, or joined by ", " in a table cell.
    std::function<std::vector<std::string>(int subset, int point)> values;
    // Replaces the chart's point labels when set.
    std::function<std::string(int point)> pointLabel;
};

// Every line ends with CR LF.
std::string BuildTextTable(const ChartData& data, const TextExportOptions& options, const TextCells& cells);

// A value in the chart's precision, or as "%g" at maximum precision, with the local decimal point.
std::string FormatExportValue(const ChartState& state, const TextExportOptions& options, double value);

}  // namespace qg
