// The rows of the x/y graphs that depend on the kind, on the counts or on the chart itself.
#include "chart/image/ClientArea.h"
#include "chart/properties/Sections.h"
#include "xygraph/BaseGrph.h"
#include "xygraph/properties/XySections.h"

namespace qg {
namespace {

// Answers the property ids whose storage, limits or side effects depend on the chart's kind, its
// counts or its present state. BaseGrph::FindProperty asks the row functions in a fixed order,
// with the rows common to all charts in between, and an empty Property sends the search on. Some
// rows only adjust a value, while the append and cursor rows act on the chart once the host has
// set them. Per-axis rows follow the working axis.
constexpr int kStatisticCells = 10;

// A graph that does not offer the stacked methods takes them for a line.
Property Method(BaseGrph& chart, XyChoices& tier) {
    // Decided when the row is looked up, from the kind and the plot settings. The test below is a
    // numeric range, so it relies on the stacked methods lying together between its two constants.
    const bool unstacked = chart.ObjectType() == QGO_GRAPH && chart.Xy().plot.noStackedMethods;
    return Adjusted(tier.method[chart.Xy().workingAxis], [unstacked](int method) {
        return unstacked && method >= QGPM_AREASTACKED && method <= QGPM_BARSTACKEDPERCENT ? QGPM_LINE
                                                                                           : method;
    });
}

Property PointsPerPage(int& field, int points) {
    // A count outside 0 to `points` becomes 0. With 12 points, -1 and 13 give 0, while 12 stays.
    return Adjusted(field, [points](int count) { return count < 0 || count > points ? 0 : count; });
}

// The scientific graph accepts the polar graph's radii, and has none.
Property PolarRadius(const BaseGrph& chart, double& radius) {
    return Block{chart.ObjectType() == QGO_PGRAPH ? &radius : nullptr, sizeof radius};
}

// A graph shows its new Y values at once; the other kinds wait for the host to rebuild.
Property AppendY(BaseGrph& chart, Property append) {
    // The callback holds the chart by reference and tests noRedrawOnAppend when it runs, not at
    // lookup. With that flag set, a host can append repeatedly without a redraw each time.
    return std::move(append).Unmarked().Then([&chart] {
        if (chart.ObjectType() == QGO_GRAPH && !chart.Xy().data.noRedrawOnAppend) {
            chart.ResetImage(BuildLevel::Points);
            chart.InvalidatePointPage();
        }
    });
}

// In most modes the cursor keeps a position among the graphed subsets, and the value does not read back.
bool SetCursorSubset(BaseGrph& chart, int subset) {
    DataCursor& cursor = chart.State().cursor;
    // These modes take the subset number itself; the others need it turned into a position.
    if (cursor.mode == QGCM_POINTFREEY || cursor.mode == QGCM_FREEXY || cursor.mode == QGCM_FREEY) {
        cursor.subset = subset;
        return true;
    }
    const std::vector<int>& graphed = chart.Xy().graphed.subsets;
    // Searched from the end, so a subset listed twice gives its last position: in {4, 7, 4},
    // subset 4 gives 3 - 0 - 1 = 2 and subset 7 gives 3 - 1 - 1 = 1. A subset that is not graphed
    // gives 0.
    const auto last = std::find(graphed.rbegin(), graphed.rend(), subset);
    cursor.subsetPosition = last == graphed.rend() ? 0 : Saturate(graphed.rend() - last - 1);
    return true;
}

bool HasPoint(const ChartState& s, const XyState& xy, int subset, int point) {
    // Only defined here; the range test in the return statement comes first, so no grid is read
    // for a point outside the data. A graph needs just a Y value, the other kinds an X value as
    // well.
    const auto holds = [&](const DataGrid& values) { return !values.IsNull(values.At(subset, point)); };
    return point >= 0 && point < s.data.points && holds(YValues(s, xy)) &&
           (s.objectType == QGO_GRAPH || holds(XValues(s, xy)));
}

bool SetCursorPoint(BaseGrph& chart, int point) {
    DataCursor& cursor = chart.State().cursor;
    if (cursor.mode == QGCM_FREEXY || cursor.mode == QGCM_FREEX) {
        cursor.point = point;
        // During a key notification the new point is stored, but nothing is drawn from here.
        if (!cursor.inKeyNotification) {
            chart.DrawCursor(nullptr, CursorDraw::Move);
        }
        return true;
    }
    // The cursor keeps a place among the graphed subsets; the point must exist in the subset found there.
    // A position beyond the graphed subsets is taken as a subset number. Stored charts and hosts may hold
    // such positions, so that reading stays.
    const int position = cursor.mode <= QGCM_BOX ? cursor.subsetPosition : 0;
    // With graphed subsets {3, 5}, position 1 finds subset 5, and position 4, which is beyond
    // them, is read as subset 4.
    const int subset = chart.Xy().graphed.SubsetAt(position, position);
    if (!HasPoint(chart.State(), chart.Xy(), subset, point)) {
        // Refused before anything is stored, so the cursor stays where it was.
        return false;
    }
    cursor.pointPosition = point;
    if (!cursor.inKeyNotification) {
        chart.MoveCursor(CursorMove::Redraw);
    }
    return true;
}

Property AxisRectangle(const BaseGrph& chart) {
    const XyState& xy = chart.Xy();
    // A polar graph has one plot and ignores the working axis. Both rectangles come from the last
    // layout and are turned into pixels when the host asks.
    const Rect& area =
        chart.ObjectType() == QGO_PGRAPH ? xy.polarSquare : xy.layout.slots[xy.workingAxis].region;
    return ReadOnlyRecord(ClientArea::Of(chart.Handle()).ToPixels(area));
}

Property OwnDataRow(BaseGrph& chart, UINT id) {
    ChartData& data = chart.State().data;
    XyData& own = chart.Xy().data;
    switch (id) {
        case QGP_daXDATA: return PaddedList(own.x, data.Cells());
        case QGP_daYDATA: return PaddedList(own.y, data.Cells());
        // The null value goes with both the float and the double array, since either may hold the
        // data.
        case QGP_dNULLDATAVALUEX: return NullValue(own.nullX, data.x, own.x);
        case QGP_dNULLDATAVALUE: return NullValue(own.nullY, data.y, own.y);
        case QGP_szaDATAPOINTLABELS: return TextList(own.pointLabels, data.Cells());
        case QGP_nDOUBLEXDATA: return own.doubleX;
        case QGP_nDOUBLEYDATA: return own.doubleY;
        case QGP_naAUTOSTATSUBSETS: return PaddedList(own.statistics, kStatisticCells);
        case QGP_nAPPENDATEND: return own.appendAtEnd;
        // Carries the flag that AppendY tests before it redraws.
        case QGP_nPOLARSTORED: return own.noRedrawOnAppend;
        default: return {};
    }
}

Property AppendRow(BaseGrph& chart, UINT id) {
    ChartState& s = chart.State();
    XyData& own = chart.Xy().data;
    const bool atEnd = own.appendAtEnd != 0;
    const MatrixShape shape = s.data.Shape();
    // A graph's X values form one shared row: with 4 subsets and 12 points, Y is appended to as 4
    // by 12, X as 1 by 12.
    const MatrixShape xShape = s.objectType == QGO_GRAPH ? MatrixShape{1, shape.points} : shape;
    switch (id) {
        case QGP_faAPPENDYDATA: return AppendY(chart, Append(s.data.y, shape, atEnd));
        case QGP_daAPPENDYDATA: return AppendY(chart, Append(own.y, shape, atEnd));
        // Appending X starts no redraw, unlike Y on a graph; a host that sends both should send X
        // first.
        case QGP_faAPPENDXDATA: return Append(s.data.x, xShape, atEnd).Unmarked();
        case QGP_daAPPENDXDATA: return Append(own.x, xShape, atEnd).Unmarked();
        case QGP_szaAPPENDPOINTLABELS: return AppendLabels(s.data.pointLabels, atEnd).Unmarked();
        case QGP_dwaAPPENDPOINTCOLORS: return Append(s.subsetStyles.pointColors, shape, atEnd);
        default: return {};
    }
}

Property ChoiceRow(BaseGrph& chart, UINT id) {
    const ChartData& data = chart.State().data;
    const int axis = chart.Xy().workingAxis;
    XyChoices& host = chart.Xy().choices.host;
    XyChoices& user = chart.Xy().choices.user;
    switch (id) {
        case QGP_nPLOTTINGMETHOD: return Method(chart, host);
        case QGP_nUSERPLOTTINGMETHOD: return Method(chart, user);
        // Comparison methods are stored as given; the replacement of stacked methods in Method
        // covers only the main ones.
        case QGP_nCOMPARISONPLOTTINGMETHOD: return host.comparisonMethod[axis];
        case QGP_nUSERCOMPARISONPLOTTINGMETHOD: return user.comparisonMethod[axis];
        case QGP_nCOMPARISONASNORMAL: return host.comparisonAsNormal;
        case QGP_nUSERCOMPARISONASNORMAL: return user.comparisonAsNormal;
        case QGP_naRANDOMSUBSETSTOGRAPH: return PaddedList(host.randomSubsets, data.subsets);
        case QGP_naUSERRANDOMSUBSETSTOGRAPH: return PaddedList(user.randomSubsets, data.subsets);
        case QGP_nRANDOMPOINTSMODE: return host.randomPointsMode;
        case QGP_nUSERRANDOMPOINTSMODE: return user.randomPointsMode;
        case QGP_naRANDOMPOINTSTOGRAPH: return PaddedList(host.randomPoints, data.points);
        case QGP_naUSERRANDOMPOINTSTOGRAPH: return PaddedList(user.randomPoints, data.points);
        case QGP_nPOINTSTOGRAPH: return PointsPerPage(host.pointsToGraph, data.points);
        case QGP_nUSERPOINTSTOGRAPH: return PointsPerPage(user.pointsToGraph, data.points);
        case QGP_nTABLEWHAT: return host.tableWhat;
        case QGP_nUSERTABLEWHAT: return user.tableWhat;
        case QGP_nGRAPHTABLEMODE: return host.graphTableMode;
        case QGP_nUSERGRAPHTABLEMODE: return user.graphTableMode;
        case QGP_nGRIDLINECONTROL: return host.gridLines;
        case QGP_nUSERGRIDLINECONTROL: return user.gridLines;
        case QGP_nGRIDINFRONT: return host.gridInFront;
        case QGP_nUSERGRIDINFRONT: return user.gridInFront;
        case QGP_nINCLUDEDATALABELS: return host.includeDataLabels;
        case QGP_nUSERINCLUDEDATALABELS: return user.includeDataLabels;
        case QGP_nPOINTLABELORIENTATION: return host.pointLabelOrientation;
        case QGP_nUSERPOINTLABELORIENTATION: return user.pointLabelOrientation;
        // Another id for the host's field; the end user's choice has just one.
        case QGP_nPOINTLABELORIENTATIONALT: return host.pointLabelOrientation;
        default: return {};
    }
}

Property PolarRow(BaseGrph& chart, UINT id) {
    PolarSettings& polar = chart.Xy().polar;
    switch (id) {
        case QGP_nPOLARMODE: return Adjusted(polar.mode, ValidPolarMode);
        case QGP_nPOLARRINGOPTION: return polar.reducedGrid;
        case QGP_nPOLARAXISLINES: return polar.axisLines;
        case QGP_dPOLARGRIDVALUE1: return PolarRadius(chart, polar.minorSpokeStart);
        case QGP_dPOLARGRIDVALUE2: return PolarRadius(chart, polar.spokeStart);
        case QGP_dPOLARGRIDVALUE3: return PolarRadius(chart, polar.spokeStart30);
        default: return {};
    }
}

// All but the rectangle take the place of rows that every kind of chart has.
Property WindowRow(BaseGrph& chart, UINT id) {
    ChartState& s = chart.State();
    const int background = s.objectType == QGO_PGRAPH ? 0 : chart.Xy().workingAxis;
    switch (id) {
        case QGP_nCURSORSUBSET:
            return Number{s.cursor.subset, std::bind_front(SetCursorSubset, std::ref(chart))};
        case QGP_nCURSORPOINT:
            // Reads cursor.point, whereas outside the free modes the setter stores pointPosition,
            // so a value set there does not read back.
            return Number{s.cursor.point, std::bind_front(SetCursorPoint, std::ref(chart))};
        case QGP_naAXISRECTPIXELS: return AxisRectangle(chart);
        default: return GraphBackgroundProperty(s.backgrounds.graph[background], id);
    }
}

}  // namespace

// The first Property found wins, so the order is part of the behaviour: WindowRow has to precede
// RBaseEnt::FindProperty, or the common rows would answer the cursor and background ids in its
// place.
Property BaseGrph::FindProperty(UINT id) {
    // The data come first: hosts fill them cell by cell.
    if (Property found = FindIn(*this, id, OwnDataRow, WindowRow)) {
        return found;
    }
    if (Property found = RBaseEnt::FindProperty(id)) {
        return found;
    }
    if (Property found = FindIn(*this, id, AppendRow, ChoiceRow, PolarRow)) {
        return found;
    }
    return FindIn(m_xy, id, XyAxisProperty, XyPlotProperty);
}

}  // namespace qg
