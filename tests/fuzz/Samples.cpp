// Furnishes a chart, feature by feature.
#include "fuzz/Samples.h"

#include <qggraphs.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/Monitor.h"
#include "fuzz/Properties.h"

namespace qg::fuzz {
namespace {

// Dresses a chart in random but plausible settings. The shape of the data and its ranges are
// rolled once and shared, so that scales, zooms and annotations made later fall where the data
// lies. Dates may replace the x range and must therefore run before the data is filled in; the
// data and a plotting method always follow, then other features by chance, and last some
// properties picked at random. The rolls come in a fixed order, which is what lets a seed repeat a
// chart.
struct Span {
    double low;
    double high;
};

class Furnisher {
public:
    // The chart must already have its type, which is read here. Repeated entries are weights: four
    // of the fourteen y ranges are 1 to 100. The others try negative values, no spread at all, and
    // the limits of float: 1e9 to 1e9 + 0.001 becomes a single value as floats, -3e38 to 3e38 is
    // wider than the largest float, and 1e-42 is below the smallest normal one.
    Furnisher(Dice& dice, HWND chart)
        : m_dice(dice),
          m_chart(chart),
          m_type(QGnget(chart, QGP_nOBJECTTYPE)),
          m_subsets(dice.Pick({1, 2, 4, 4, 6, 12})),
          m_points(dice.Pick({1, 2, 5, 12, 12, 40})),
          m_y(dice.Pick<Span>({{1, 100},
                               {1, 100},
                               {1, 100},
                               {1, 100},
                               {-50, 50},
                               {-50, 50},
                               {0.001, 1e6},
                               {1e-7, 2e-7},
                               {-9e9, -1e9},
                               {5, 5},
                               {1e9, 1e9 + 0.001},
                               {-3e38, 3e38},
                               {1e-38, 3e38},
                               {0, 1e-42}})) {}

    // A kind refuses the properties of the features that it lacks.
    void Run() {
        // Has to precede Data, which reads the x range and the date flag that Dates sets.
        for (const auto feature : {&Furnisher::Dates, &Furnisher::Statistics}) {
            m_dice.OneIn(4) ? (this->*feature)() : void();
        }
        Data();
        Method();
        // Interaction and Styles are listed twice, so each has five chances in nine to run at
        // least once, and a second run rolls its values anew.
        for (const auto feature :
             {&Furnisher::Texts, &Furnisher::StackedAxes, &Furnisher::SecondAxes, &Furnisher::ManualScales,
              &Furnisher::Annotations, &Furnisher::Tables, &Furnisher::Paging, &Furnisher::Zoom,
              &Furnisher::Interaction, &Furnisher::Interaction, &Furnisher::Styles, &Furnisher::Styles}) {
            m_dice.OneIn(3) ? (this->*feature)() : void();
        }
        // These come last and may overrule anything set above.
        for (int count = m_dice.Pick({0, 5, 20, 80}); count > 0; --count) {
            SetProperty(m_dice, m_chart, m_dice.Pick(PropertiesOf(m_type)), Values::Plausible);
        }
    }

private:
    void Set(UINT id, int value) { CALL(QGnset, m_chart, id, value); }
    void SetReal(UINT id, double value) { CALL(QGvset, m_chart, id, &value, 1); }
    // Each gets a value below `count`.
    void Choose(std::initializer_list<UINT> ids, int count) {
        for (const UINT id : ids) {
            Set(id, m_dice.Below(count));
        }
    }
    // The element type of the list is whatever `make` returns, and QGvset sees only a pointer, so
    // `make` must return the type that the property holds. The call inside decltype is never run
    // and spends no roll. A count of 0 passes an empty list.
    template <typename Make>
    void Fill(UINT id, int count, Make make) {
        std::vector<decltype(make(0))> list;
        for (int i = 0; i < count; ++i) {
            list.push_back(make(i));
        }
        CALL(QGvset, m_chart, id, list.data(), count);
    }
    void FillInts(UINT id, int count, int below) {
        Fill(id, count, [&](int) { return m_dice.Below(below); });
    }
    void FillReals(UINT id, int count, Span span) {
        Fill(id, count, [&](int) { return In(span); });
    }
    // Plausible values for the properties whose names contain the word.
    void SetAll(std::string_view word, int oneIn = 1) {
        // The dice are rolled only for names that match, so the number of rolls depends on what
        // the type accepts.
        for (const Property& property : PropertiesOf(m_type)) {
            if (property.name.find(word) != std::string_view::npos && m_dice.OneIn(oneIn)) {
                SetProperty(m_dice, m_chart, property, Values::Plausible);
            }
        }
    }
    double In(Span span) { return m_dice.Real(span.low, span.high); }

    template <typename Make>
    void FillData(UINT useDoubles, UINT doubles, UINT floats, Make make) {
        const int cells = m_subsets * m_points;
        // Dates ask for doubles because floats near 36500 are 1/256 apart, and a range as short as
        // 0.0005 would shrink to one value. If the chart refuses the switch, the same values go in
        // as floats.
        if (m_type != QGO_PIECHART && (m_dates || m_dice.OneIn(4)) && QGnset(m_chart, useDoubles, 1)) {
            Fill(doubles, cells, make);
        } else {
            Fill(floats, cells, [&](int cell) { return static_cast<float>(make(cell)); });
        }
    }

    void Data() {
        Set(QGP_nSUBSETS, m_subsets);
        Set(QGP_nPOINTS, m_points);
        // Every subset gets the same x values, evenly spaced and stopping short of the upper end:
        // 4 points over 1 to 300 give 1, 75.75, 150.5 and 225.25.
        FillData(QGP_nDOUBLEXDATA, QGP_daXDATA, QGP_faXDATA,
                 [&](int cell) { return m_x.low + (m_x.high - m_x.low) * (cell % m_points) / m_points; });
        // One value in twelve is 0, even where the range does not contain it.
        FillData(QGP_nDOUBLEYDATA, QGP_daYDATA, QGP_faYDATA,
                 [&](int) { return m_dice.OneIn(12) ? 0 : In(m_y); });
        // Here z is the number of the cell's subset: with 5 points, cells 0 to 4 get 1 and cells 5
        // to 9 get 2.
        FillData(QGP_nDOUBLEZDATA, QGP_daZDATA, QGP_faZDATA, [&](int cell) {
            return m_type == QGO_SGRAPH3D ? 1 + cell / m_points : In({1, 50});
        });
        if (m_type == QGO_GRAPH && m_dice.OneIn(2)) {
            FillReals(QGP_daXDATA, 0, m_x);  // so that it makes up its own dates
        }
        // From here on x means the number of a point, so with 12 points the later features work
        // within 1 to 12. This must stay below the x data, which is still laid out over the former
        // range.
        if (m_type == QGO_GRAPH && !m_dates) {
            m_x = {1, 1.0 * m_points};
        }
    }

    void Dates() {
        constexpr double kSomeDay = 36500.25;
        m_dates = true;
        // Overwrites the range rolled at construction. The width varies from a sliver to
        // thousands, to bring up very different date labels.
        m_x = {kSomeDay, kSomeDay + m_dice.Pick<double>({0.0005, 0.02, 0.5, 4, 40, 400, 9000})};
        Set(QGP_nDATETIMEMODE, m_dice.Between(1, 2));
        Set(QGP_nDATEDATAINTERVAL, m_dice.Pick({QGDI_DAY, QGDI_WEEK, QGDI_MONTH, 1, 15, 60}));
        Set(QGP_nDATEPOINTSPERDAY, m_dice.Pick({1, 7, 26}));
        SetReal(QGP_dSESSIONSTART, kSomeDay);
        SetReal(QGP_dSESSIONEND, kSomeDay + 0.4);
        Choose({QGP_nSKIPWEEKENDS, QGP_nSESSIONTIMEAXIS, QGP_nDAYLIGHTSAVING, QGP_nSHOWSECONDS}, 2);
    }

    void Statistics() {
        // All three ranges are rolled before one is picked, and the braces fix their order.
        Fill(QGP_naAUTOSTATSUBSETS, m_dice.Between(1, 3), [&](int) {
            return m_dice.Pick({m_dice.Between(QGSTAT_MINALL, QGSTAT_MINUS3SDALL),
                                m_dice.Between(QGSTAT_SUMPOINT, QGSTAT_MINUS3SDPOINT),
                                m_dice.Between(QGSTAT_PARETOASCENDING, QGSTAT_PARETODESCENDING)});
        });
    }

    void Method() {
        // This type has its own set of modes and takes none of the settings below.
        if (m_type == QGO_SGRAPH3D) {
            Set(QGP_nPOLYMODE, m_dice.Between(QGPLY_SURFACE, QGPLY_SCATTER));
            Choose({QGP_nPLOTTINGMETHOD, QGP_nCONTOUR2D}, 5);
            Choose({QGP_nDATASHADOWS, QGP_nALLOWDATALABELS, QGP_nINCLUDEDATALABELS, QGP_nMARKDATAPOINTS}, 3);
            Choose({QGP_nDEGREEOFROTATION}, 360);
            SetAll("POLYGONDATA");
            SetAll("CONTOUR", 4);
            return;
        }
        Choose({QGP_nPOLARMODE, QGP_nGROUPING, QGP_nALLOWDATALABELS}, 4);
        Choose({QGP_nINCLUDEDATALABELS, QGP_nMARKDATAPOINTS, QGP_nDATASHADOWS, QGP_nGRAPHTABLEMODE}, 3);
        Set(QGP_nSTACKEDLATERPASS, m_dice.OneIn(10));
        Set(QGP_nHIGHLOWSTYLE, m_dice.Between(QGHL_BAR, QGHL_CANDLESTICK));
        // Raises seven in eight of these switches to at least 1: a 0 becomes 1, and a 3 stays 3.
        // It overrides a 0 that was rolled for nALLOWDATALABELS just above.
        for (const Property& property : PropertiesOf(m_type)) {
            if (property.name.starts_with("nALLOW") && !m_dice.OneIn(8)) {
                QGnset(m_chart, property.id, std::max(QGnget(m_chart, property.id), 1));
            }
        }
        Choose({QGP_nPLOTTINGMETHOD}, QGPM_CONTOURCOLORS + 1);
        if (m_dice.OneIn(5)) {
            // Each entry is a method plus an axis constant; two of the five picks add 0 and leave
            // the method as it is.
            Fill(QGP_naSUBSETPLOTTINGMETHODS, m_subsets, [&](int) {
                return m_dice.Below(QGPM_CANDLESTICK + 1) +
                       m_dice.Pick({0, 0, QGPM_RIGHTAXIS, QGPM_RIGHTTOPAXES, QGPM_TOPAXIS});
            });
        }
    }

    void Texts() {
        for (const char* word : {"szaSUBSETLABELS", "szaPOINTLABELS", "szaMULTI", "szaDATAPOINT", "LEGEND"}) {
            SetAll(word, 2);
        }
    }

    void StackedAxes() {
        // Never more axes than subsets, so each axis gets at least one. The division rounds down,
        // which keeps the sum within the number of subsets: 12 subsets on 5 axes give 2 each.
        const int axes = std::min(m_subsets, m_dice.Between(2, 6));
        Fill(QGP_naMULTIAXESSUBSETS, axes, [&](int) { return m_subsets / axes; });
        if (m_dice.OneIn(3)) {
            // The two groups add up to the number of axes. With a single axis the first group is
            // 0.
            Fill(QGP_naEXTRALEGENDSUBSETS, 2, [&](int group) { return group == 0 ? axes - 1 : 1; });
        }
        Choose({QGP_nMULTIAXISSTYLE, QGP_nALLOWAXISRESIZE}, 2);
        // Counts down so that axis 0 is the working axis when the loop ends, and stays so for the
        // features that follow.
        for (int axis = axes - 1; axis >= 0; --axis) {
            Set(QGP_nWORKINGAXIS, axis);
            Choose({QGP_nPLOTTINGMETHOD}, QGPM_CONTOURCOLORS + 1);
            Choose({QGP_nYAXISSCALECONTROL, QGP_nRYAXISCOMPARISONSUBSETS}, 3);
        }
    }

    void SecondAxes() {
        Choose({QGP_nRYAXISCOMPARISONSUBSETS, QGP_nTXAXISCOMPARISONSUBSETS, QGP_nCOMPARISONSUBSETS}, 3);
        Choose({QGP_nFORCERIGHTYAXIS, QGP_nFORCETOPXAXIS, QGP_nSWAPYAXES, QGP_nSWAPXAXES}, 2);
        SetAll("XAXIS", 3);
        SetAll("naEXTRA", 3);
    }

    void ManualScales() {
        Choose({QGP_nMANUALSCALECONTROLY, QGP_nMANUALSCALECONTROLX, QGP_nLIMITREGIONS}, 4);
        Choose({QGP_nYAXISSCALECONTROL, QGP_nXAXISSCALECONTROL}, 3);
        Choose({QGP_nMANUALYAXISGRID, QGP_nMANUALXAXISGRID, QGP_nAUTOSCALEVISIBLEDATA}, 2);
        SetSpan(QGP_dMANUALMINY, QGP_dMANUALMAXY, m_y);
        SetSpan(QGP_dMANUALMINX, QGP_dMANUALMAXX, m_x);
        SetSpan(QGP_dLOWERLIMIT, QGP_dUPPERLIMIT, m_y);
        // Over a y range of 1 to 100 the limit is 33, so ticks are at most 16.5 apart and lines
        // between 16.5 and 33.
        SetSpan(QGP_dMANUALYAXISTICK, QGP_dMANUALYAXISLINE, {0, (m_y.high - m_y.low) / 3});
        SetSpan(QGP_dMANUALXAXISTICK, QGP_dMANUALXAXISLINE, {0, (m_x.high - m_x.low) / 3});
    }

    // The low value comes from the lower half and the high one from the upper, so they are never
    // reversed. For a range without spread, such as 5 to 5, they are equal.
    void SetSpan(UINT lowId, UINT highId, Span within) {
        const double middle = (within.low + within.high) / 2;
        SetReal(lowId, In({within.low, middle}));
        SetReal(highId, In({middle, within.high}));
    }

    void Annotations() {
        constexpr int kCount = 20;
        // Comes first because it fills these properties without regard to the data; the switches,
        // positions and types that matter are then set over it.
        SetAll("ANNOTATION");
        for (const UINT id : {QGP_nSHOWANNOTATIONS, QGP_nSHOWGRAPHANNOTATIONS}) {
            Set(id, 1);
        }
        for (const UINT id : {QGP_daGRAPHANNOTATIONX, QGP_daXAXISANNOTATION, QGP_daVERTLINEANNOTATION}) {
            FillReals(id, kCount, m_x);
        }
        for (const UINT id : {QGP_daGRAPHANNOTATIONY, QGP_daYAXISANNOTATION, QGP_daHORZLINEANNOTATION}) {
            FillReals(id, kCount, m_y);
        }
        FillInts(QGP_naGRAPHANNOTATIONAXIS, kCount, 2);
        // One chart in three has nothing but callouts, which can be clicked, and skips the mixed
        // figures below.
        if (m_dice.OneIn(3)) {
            Fill(QGP_naGRAPHANNOTATIONTYPE, kCount, [](int) { return QGAT_CALLOUT; });
            Set(QGP_nALLOWGRAPHANNOTATIONHOTSPOTS, 1);
            Set(QGP_nBUTTONDOWNHOTSPOT, 1);
            return;
        }
        // Figures and paragraphs take several entries in a row.
        const int first = m_dice.Pick({QGAT_FIRSTCORNER, QGAT_STARTPOLY, QGAT_STARTTEXT});
        Fill(QGP_naGRAPHANNOTATIONTYPE, kCount, [&](int i) {
            // Each run of five starts with `first` and the code after it, goes on with one of the
            // eight codes that follow those, and ends with two arbitrary ones. Twenty entries hold
            // four such runs.
            return i % 5 < 2    ? first + i % 5
                   : i % 5 == 2 ? first + 2 + m_dice.Below(8)
                                : m_dice.Below(QGAT_KEEPOUT + 1);
        });
    }

    void Tables() {
        // Makes one to three tables and ends with table 0 as the working one.
        for (int table = m_dice.Below(3); table >= 0; --table) {
            Set(QGP_nWORKINGTABLE, table);
            for (const char* word : {"nTA", "naTA", "szaTA"}) {
                SetAll(word);
            }
            // Set after the sweep above, so that the table is shown and stays within four rows and
            // four columns whatever the sweep chose.
            Set(QGP_nTASHOW, 1);
            Set(QGP_nTAROWS, m_dice.Between(1, 4));
            Set(QGP_nTACOLUMNS, m_dice.Between(1, 4));
            // Half the time the offset is 0 and the location is the plain constant; otherwise 0 to
            // 7 is added.
            Set(QGP_nTALOCATION, m_dice.Pick<int>({QGTL_TOPCENTER, QGTL_INSIDETOPCENTER, QGTL_INSIDEAXIS,
                                                   QGTL_OUTSIDEAXIS, QGTL_DATATABLE, QGTL_OVERLAPAXIS}) +
                                     m_dice.Below(m_dice.Pick({1, 8})));
        }
        Set(QGP_nSHOWTABLEANNOTATIONS, 1);
    }

    void Paging() {
        Choose({QGP_nSUBSETSTOGRAPH, QGP_nPOINTSTOGRAPH, QGP_nFIRSTPOINT}, 6);
        Choose({QGP_nRANDOMPOINTSMODE, QGP_nSTARTATLASTPOINT, QGP_nPARTIALSCROLLREDRAW, QGP_nTABLEWHAT}, 2);
        // Either list may be empty. Its entries are always indices of subsets or points that
        // exist.
        FillInts(QGP_naRANDOMSUBSETSTOGRAPH, m_dice.Below(3), m_subsets);
        FillInts(QGP_naRANDOMPOINTSTOGRAPH, m_dice.Below(5), m_points);
    }

    void Zoom() {
        Set(QGP_nZOOMSTYLE, m_dice.Between(QGZS_HORIZONTAL, QGZS_BOTH));
        Choose({QGP_nSCROLLINGHORZZOOM, QGP_nSCROLLINGVERTZOOM, QGP_nZOOMED}, 2);
        // The zoomed window always contains the middle of the range, so it never lies wholly
        // outside the data's range.
        SetSpan(QGP_dZOOMMINX, QGP_dZOOMMAXX, m_x);
        SetSpan(QGP_dZOOMMINY, QGP_dZOOMMAXY, m_y);
    }

    void Interaction() {
        SetAll("HOTSPOT", 2);
        SetAll("CUSTOMMENU", 2);
        SetAll("nCUSTOMGRIDNUMBERS", 2);
        Choose({QGP_nCURSORMODE}, QGCM_FREEY + 1);
        // Runs after Zoom, and so may replace the zoom style chosen there.
        Choose({QGP_nCURSORPROMPTSTYLE, QGP_nZOOMSTYLE}, 4);
        Choose({QGP_nMOUSECURSORCONTROL, QGP_nCURSORPROMPTTRACKING, QGP_nDBLCLKSHOWVALUE,
                QGP_nUSEMODALDIALOGS, QGP_nMEMORYBUFFERING, QGP_nKEEPMEMORYBITMAP},
               2);
    }

    void Styles() {
        Choose({QGP_nQUICKSTYLE}, 13);
        // Data shadows were already rolled in Method; this roll replaces that one.
        Choose({QGP_nVIEWINGSTYLE, QGP_nFONTSIZE, QGP_nDATASHADOWS}, 3);
        Choose({QGP_nLEGENDLOCATION, QGP_nLEGENDSTYLE, QGP_nPOINTLABELORIENTATION, QGP_nBORDERSTYLE}, 4);
        Choose({QGP_nBITMAPGRADIENTMODE, QGP_nFIXEDFONTS}, 2);
    }

    Dice& m_dice;
    HWND m_chart;
    int m_type;
    int m_subsets;
    int m_points;
    Span m_y;
    // One chart in four uses the y range for x as well. The initializer reads m_dice and m_y, so
    // both must stay declared above it.
    Span m_x = m_dice.OneIn(4) ? m_y : Span{1, 300};
    bool m_dates = false;
};

}  // namespace

// Only sets properties; building the chart is left to the caller, as StoreSamples does.
void Furnish(Dice& dice, HWND chart) {
    Furnisher(dice, chart).Run();
}

}  // namespace qg::fuzz
