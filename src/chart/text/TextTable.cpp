// Walks the chosen subsets and points as a list or as a table.
#include "chart/text/TextTable.h"

#include <numeric>

#include "chart/ChartState.h"
#include "core/Text.h"

namespace qg {
namespace {

// Turns the selected subsets and points into delimited text. BuildTextTable resolves each
// selection to indexes plus a label lookup, then hands both to ListText, which writes a line per
// value, or to TableText, which writes a line per row. Both fetch cell texts through the callbacks
// in TextCells and put their lines together with Join.
constexpr char kLineEnd[] = "\r\n";

using Fields = std::vector<std::string>;

std::string Join(const Fields& fields, std::string_view separator) {
    std::string line;
    for (const std::string& field : fields) {
        // The first field is recognised by its address, not its content, so empty or equal fields
        // keep their separators: "a", "", "b" become "a,,b".
        if (&field != fields.data()) {
            line += separator;
        }
        line += field;
    }
    return line;
}

// The subsets or the points, in the order of output.
struct Dimension {
    std::vector<int> indexes;
    std::function<std::string(int)> label;
};

// An empty selection stands for all: a count of 3 gives 0, 1, 2, and a negative count gives none.
// The label function keeps a reference to `labels`, which must outlive the Dimension.
Dimension Chosen(std::vector<int> indexes, int count, const CLabelArray& labels) {
    if (indexes.empty()) {
        indexes.resize(std::max(count, 0));
        std::iota(indexes.begin(), indexes.end(), 0);
    }
    return {std::move(indexes), [&labels](int index) { return labels.GetLabel(index); }};
}

std::string ListText(const Dimension& subsets, const Dimension& points, const TextExportOptions& options,
                     const TextCells& cells) {
    std::string text;
    for (const int subset : subsets.indexes) {
        for (const int point : points.indexes) {
            Fields fields = cells.values(subset, point);
            if (options.withLabels) {
                fields.insert(fields.begin(), {subsets.label(subset), points.label(point)});
            }
            text += Join(fields, options.commaDelimited ? "," : "\t") + kLineEnd;
        }
    }
    return text;
}

std::string TableText(const Dimension& rows, const Dimension& columns, const TextExportOptions& options,
                      const TextCells& cells) {
    std::string text;
    const auto addLine = [&](std::string heading, const auto& cellAt) {
        Fields fields;
        if (options.withLabels) {
            fields.push_back(std::move(heading));
        }
        for (const int column : columns.indexes) {
            fields.push_back(cellAt(column));
        }
        text += Join(fields, "\t") + kLineEnd;
    };
    if (options.withLabels) {
        // The blank heading fills the corner above the row labels, so that each column label
        // stands over its own column.
        addLine(" ", columns.label);
    }
    for (const int row : rows.indexes) {
        addLine(rows.label(row), [&](int column) {
            // `values` takes the subset first, so the arguments swap when the rows are points. The
            // flag must agree with the order in which BuildTextTable passes the dimensions.
            return Join(options.subsetRows ? cells.values(row, column) : cells.values(column, row), ", ");
        });
    }
    return text;
}

}  // namespace

std::string BuildTextTable(const ChartData& data, const TextExportOptions& options, const TextCells& cells) {
    const Dimension subsets = Chosen(options.subsets, data.subsets, data.subsetLabels);
    Dimension points = Chosen(options.points, data.points, data.pointLabels);
    if (cells.pointLabel) {
        points.label = cells.pointLabel;
    }
    if (options.list) {
        return ListText(subsets, points, options, cells);
    }
    return options.subsetRows ? TableText(subsets, points, options, cells)
                              : TableText(points, subsets, options, cells);
}

std::string FormatExportValue(const ChartState& state, const TextExportOptions& options, double value) {
    return LocalizeDecimalPoint(
        options.maxPrecision ? FormatGeneral(value) : FormatFixed(value, state.look.working.dataPrecision),
        state.intl);
}

}  // namespace qg
